#include "app/servicehint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ServiceHint {
namespace {

// The texts of this file, in the translations under "ServiceHint" (lupdate finds them by tr).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ServiceHint)
};

} // namespace

QString notRunningText(const QString& programDir)
{
    const QDir program(programDir);
    // A build tree has its cache one folder above bin/; an installed program has none.
    if (QFileInfo::exists(program.absoluteFilePath(QStringLiteral("../CMakeCache.txt"))))
        return Texts::tr("Tuner service not running: start it with ./run.sh");

    // Installed as <prefix>/lib/velmora-radio/velmora-radio, the simulator beside it and its
    // user unit in <prefix>/lib/systemd/user.
    const QString simulator = program.absoluteFilePath(QStringLiteral("quandreld"));
    if (!QFileInfo(simulator).isExecutable())
        return Texts::tr("Tuner service not running: start the tuner maker's driver service");
    const QString unit = program.absoluteFilePath(QStringLiteral("../systemd/user/%1.service")
                                                      .arg(QLatin1String(SimulatorUnit)));
    // Short enough for the status bar of the window at its smallest.
    if (QFileInfo::exists(unit))
        return Texts::tr("Tuner service not running: start ours with systemctl --user start %1")
            .arg(QLatin1String(SimulatorUnit));
    return Texts::tr("Tuner service not running: start ours, %1").arg(QDir::toNativeSeparators(QDir::cleanPath(simulator)));
}

} // namespace ServiceHint
