/*
 * Binds the interface to the linked C functions: each override forwards its arguments and result
 * unchanged, and notified keeps the base class's empty default. system() hands out one
 * function-local static instance, created on first use.
 */
#include "devicelibrary.h"

#include "quandrel.h"

namespace {

class LinkedLibrary final : public DeviceLibrary
{
public:
    int connect(int reserved) override { return net_connect(reserved); }
    void* deviceEnum(int connection, int* group, int index) override
    {
        return net_device_enum(connection, group, index);
    }
    int open(const char* path, int flags) override { return net_open(path, flags); }
    void close(int handle) override { net_close(handle); }
    int ioctl(int handle, unsigned long request, void* record) override
    {
        return net_ioctl(handle, request, record);
    }
};

} // namespace

DeviceLibrary& DeviceLibrary::system()
{
    static LinkedLibrary library;
    return library;
}
