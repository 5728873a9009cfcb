#include "worker/worker.h"

void Worker::pollDabData() {}
void Worker::storeDynamicLabel(const unsigned char*, int) {}
QString Worker::getDLS() { return QString(); }
