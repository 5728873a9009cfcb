#include "worker/worker.h"

int Worker::scan_fmfrequencies() { return 0; }
QVector<fmfrequency*> Worker::fmResultsSnapshot() { return {}; }
