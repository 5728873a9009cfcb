#include "worker/worker.h"

int Worker::scan_dabfrequencies() { return 0; }
long Worker::scan_dabservices(dabtransponder*) { return 0; }
QVector<dabtransponder*> Worker::dabResultsSnapshot() { return {}; }
