// Placeholder: every call fails until the library lands.
#include "device/quandrel.h"

extern "C" {
int net_connect(int) { return -1; }
void* net_device_enum(int, int*, int) { return nullptr; }
int net_open(const char*, int) { return -1; }
void net_close(int) {}
int net_ioctl(int, unsigned long, void*) { return -1; }
}
