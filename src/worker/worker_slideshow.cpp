#include "worker/worker.h"

int Worker::parse_msc(unsigned char*, unsigned short) { return 0; }
long Worker::reset_msc() { return 0; }
QString Worker::getFinishedContentName() { return QString(); }
