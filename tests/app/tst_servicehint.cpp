// What the status bar names to start a tuner service when none answers, for a program in the
// build tree and for installed ones, with or without our simulator and its user unit.
#include "app/servicehint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders, then an empty file, then sets permissions; the default has no
// execute bit, so only files marked "*" count as runnable.
void touch(const QString& path, QFileDevice::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class ServiceHintTest : public QObject
{
    Q_OBJECT

private slots:
    void namesHowToStartOne_data();
    void namesHowToStartOne();
};

void ServiceHintTest::namesHowToStartOne_data()
{
    QTest::addColumn<QStringList>("files");      // below the temporary folder; "*" marks a program
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QStringList>("named");      // what the text holds
    QTest::addColumn<QStringList>("notNamed");

    // A CMakeCache.txt above the program's folder marks a build tree, so the hint is the run
    // script and not systemctl.
    QTest::newRow("build tree") << QStringList{"build/CMakeCache.txt", "*build/bin/quandreld"} << "build/bin"
                                << QStringList{"./run.sh"} << QStringList{"systemctl", "maker"};
    // A runnable simulator and its user unit together lead to the systemctl command.
    QTest::newRow("installed with the simulator and its unit")
        << QStringList{"*usr/lib/velmora-radio/quandreld", "usr/lib/systemd/user/velmora-radio-simulator.service"}
        << "usr/lib/velmora-radio"
        << QStringList{"systemctl --user start velmora-radio-simulator"} << QStringList{"run.sh", "maker"};
    // A runnable simulator without a unit: the hint names the program by its path.
    QTest::newRow("installed with the simulator, no unit")
        << QStringList{"*opt/radio/lib/velmora-radio/quandreld"} << "opt/radio/lib/velmora-radio"
        << QStringList{"opt/radio/lib/velmora-radio/quandreld"} << QStringList{"run.sh", "systemctl", "maker"};
    // A unit without the program falls back to the maker's driver service.
    QTest::newRow("installed without the simulator")
        << QStringList{"usr/lib/systemd/user/velmora-radio-simulator.service"} << "usr/lib/velmora-radio"
        << QStringList{"maker's driver service"} << QStringList{"run.sh", "systemctl", "quandreld"};
    // The program exists but is not executable, so it counts as absent and is not named.
    QTest::newRow("a simulator that cannot run")
        << QStringList{"usr/lib/velmora-radio/quandreld"} << "usr/lib/velmora-radio"
        << QStringList{"maker's driver service"} << QStringList{"quandreld"};
}

void ServiceHintTest::namesHowToStartOne()
{
    QFETCH(QStringList, files);
    QFETCH(QString, programDir);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);

    QTemporaryDir root;
    // The program folder is made even when no file lies in it, as in the row without the
    // simulator.
    QDir(root.path()).mkpath(programDir);
    for (const QString& file : files) {
        if (file.startsWith(QLatin1Char('*')))
            touch(root.filePath(file.mid(1)), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            touch(root.filePath(file));
    }
    // The hint is derived from the program's folder alone; the files above were placed relative to
    // the temporary root.
    const QString text = ServiceHint::notRunningText(root.filePath(programDir));
    QVERIFY2(text.startsWith(QLatin1String("Tuner service not running")), qPrintable(text));
    for (const QString& part : named)
        QVERIFY2(text.contains(part), qPrintable(text));
    for (const QString& part : notNamed)
        QVERIFY2(!text.contains(part), qPrintable(text));
}

QTEST_MAIN(ServiceHintTest)
#include "tst_servicehint.moc"
