// The one seam through which the worker reaches the tuner: the five functions of the
// device library behind a small interface, so that tests can put a scripted double in
// place of the real library.
#pragma once

#include <cstddef>

class DeviceLibrary
{
public:
    virtual ~DeviceLibrary() = default;

    virtual int connect(int reserved) = 0;
    virtual void* deviceEnum(int connection, int* group, int index) = 0;
    virtual int open(const char* path, int flags) = 0;
    virtual void close(int handle) = 0;
    virtual int ioctl(int handle, unsigned long request, void* record) = 0;
    // The bytes the program received on a connection (hot-plug messages), told after each
    // read so that a capture holds them too. The library itself has nothing to do with them.
    virtual void notified(const void* /*data*/, size_t /*size*/) {}

    // The library the program is linked against (libquandrel.so).
    static DeviceLibrary& system();
};
