// The program's debug output, one category per layer. All of it is off by default and
// switched on with QT_LOGGING_RULES="velmora.*=true" (or per layer, e.g. velmora.worker).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDevice)    // velmora.device: the device library, captures
Q_DECLARE_LOGGING_CATEGORY(lcDecoders)  // velmora.decoders: RDS, labels, slideshow objects
Q_DECLARE_LOGGING_CATEGORY(lcWorker)    // velmora.worker: loop, devices, mode, tuning, data
Q_DECLARE_LOGGING_CATEGORY(lcScan)      // velmora.scan: DAB and FM band scans
Q_DECLARE_LOGGING_CATEGORY(lcStations)  // velmora.stations: station list, model and file
Q_DECLARE_LOGGING_CATEGORY(lcHistory)   // velmora.history: the title history
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // velmora.app: the session and its tuning policy
Q_DECLARE_LOGGING_CATEGORY(lcUi)        // velmora.ui: window, channel list, dialogs
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)   // velmora.desktop: media controls on the session bus
