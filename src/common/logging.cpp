#include "common/logging.h"

// Debug and info lines are off unless a logging rule switches them on; warnings stay on.
Q_LOGGING_CATEGORY(lcDevice, "velmora.device", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDecoders, "velmora.decoders", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWorker, "velmora.worker", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScan, "velmora.scan", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStations, "velmora.stations", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHistory, "velmora.history", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "velmora.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "velmora.ui", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDesktop, "velmora.desktop", QtWarningMsg)
