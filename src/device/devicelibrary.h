// The one seam through which the worker reaches the tuner: the five functions of the
// device library behind a small interface, so that tests can put a scripted double in
// place of the real library.
#pragma once

class DeviceLibrary
{
public:
    virtual ~DeviceLibrary() = default;

    virtual int connect(int reserved) = 0;
    virtual void* deviceEnum(int connection, int* group, int index) = 0;
    virtual int open(const char* path, int flags) = 0;
    virtual void close(int handle) = 0;
    virtual int ioctl(int handle, unsigned long request, void* record) = 0;

    // The library the program is linked against (libquandrel.so).
    static DeviceLibrary& system();
};
