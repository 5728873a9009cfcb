#include "worker/worker.h"

int Worker::set_dab_channel(unsigned int, unsigned int, unsigned char, unsigned int, unsigned char) { return 0; }
void Worker::readDabStatus() {}
void Worker::readDABTime() {}
int Worker::getDabDetails(int&, char&, char&, char&, char&) { return -1; }
