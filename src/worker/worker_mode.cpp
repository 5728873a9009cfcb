#include "worker/worker.h"

int Worker::setRadioMode(int) { return -1; }
int Worker::set_mute(bool) { return 0; }
