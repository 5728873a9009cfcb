#include "worker/worker.h"

void Worker::set_radio_channel(int) {}
void Worker::readFmStatistics() {}
Worker::RdsResult Worker::readRdsGroup() { return RdsResult::NoGroup; }
void Worker::handleRdsGroup(const quint8*) {}
void Worker::reset_rds() {}
int Worker::getFMStat(int&, int&, int&) { return 0; }
int Worker::getRDS(QString&, QString&) { return 0; }
