#include "worker/worker.h"

int Worker::checkDevices() { return 0; }
void Worker::removeDevice(char*) {}
void Worker::connectDevice() {}
