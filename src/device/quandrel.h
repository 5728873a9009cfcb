// The five C functions of the tuner maker's device library, libquandrel.so.
// The program is linked against the library found in lib/ beside the executable;
// replacing that one file swaps in another build of it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Opens a connection to the driver service (argument always 0). Returns a socket
// descriptor usable with send, recv and poll, negative on failure.
int net_connect(int reserved);

// Returns a malloc'd enumeration record for (group, index), or null when there is none.
// The caller releases it with free().
void* net_device_enum(int connection, int* group, int index);

// Opens a tuner node by path (flags 2: read and write). Returns a handle, negative on failure.
int net_open(const char* path, int flags);

// Closes a node handle or a connection.
void net_close(int handle);

// Carries one request on a node handle; the record is read and written in place.
// Returns 0 on success.
int net_ioctl(int handle, unsigned long request, void* record);

#ifdef __cplusplus
}
#endif
