#include "worker/worker.h"

void Worker::process() {}
void Worker::startLoop() {}
void Worker::runPass() {}
void Worker::executeCommand(const workercmd&) {}
void Worker::watchHotplug() {}
void Worker::closeNotificationConnection() {}
void Worker::pollDab() {}
void Worker::pollFm() {}
