// Soak and fault runs of the whole program (the window, its channel list and the worker
// thread, in this process on the offscreen platform) against the virtual driver service
// with the default scenario, and of the station list's saves. Prints figures; fails nothing.
//
//   bench_soak [plug cycles, 1000] [unplugs per band, 50] [program kills, 200] [--only LIST]
//
// LIST names the runs to make, separated by commas (default all): plug, service, scan,
// kills, disk.
//
// plug     Plug cycles while DAB plays: the tuner unplugged and plugged in again as fast as
//          tunerctl can. Resident memory, open descriptors and threads along the way; once
//          the cycles stop, how long until the tuner is shown and the station plays again,
//          whether it keeps playing for 10 s (a late detach message would close the node),
//          and ten slow plug cycles after that, each timed the same way.
// service  The driver service stopped with TERM and with KILL and started again, while DAB
//          plays and in the middle of an FM scan: when the window says the service is gone,
//          when the scan ends, and after the restart when the tuner is shown again and the
//          station plays again (by itself: the window tunes it anew).
// scan     Unplugs in the middle of DAB and FM scans started from the channel list: how
//          long each scan takes to end; afterwards the channel list and its file are checked
//          against the scenario (no repeats, only stations that are on the air).
// kills    The station list's saves killed at random moments (see stationkills.h).
// disk     The station list on a full disk: the home folder is a tmpfs of 2 MB of this
//          process's own (as root: a mount namespace of its own) that is filled up; then
//          changes in the channel list, space freed, and another change.
#include "soakservice.h"
#include "stationtext.h"
#include "stationkills.h"

#include "stations/radioviewmodel.h"
#include "stations/stationdocument.h"
#include "stations/stationfile.h"
#include "app/radiosession.h"
#include "ui/orbino.h"
#include "ui/scanwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <vector>

namespace {

constexpr const char* TunerId = "velmora-0001";
const QString TunerName = QStringLiteral("Velmora DR-1");
const QString DabStationName = QStringLiteral("Lumen Radio");
constexpr int DabFrequency = 178352;  // 5C
constexpr int DabComponent = 1;
constexpr int DabServiceId = 0xD210;
constexpr const char* HomeTmpfsSize = "size=2m,mode=0700";

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds; the milliseconds it took, or -1 after `limitMs`.
qint64 waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return -1;
        runEvents(2);
    }
    return timer.elapsed();
}

struct ProcessFigures {
    long rssKb = 0;
    int descriptors = 0;
    int threads = 0;
};

ProcessFigures processFigures()
{
    ProcessFigures figures;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                figures.rssKb = line.mid(6).trimmed().split(' ').first().toLong();
            if (line.startsWith("Threads:"))
                figures.threads = line.mid(8).trimmed().toInt();
        }
    }
    figures.descriptors = int(QDir(QStringLiteral("/proc/self/fd"))
                                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                  .size());
    return figures;
}

QString milliseconds(qint64 ms)
{
    return ms < 0 ? QStringLiteral("never") : QStringLiteral("%1 ms").arg(ms);
}

// Times of several rounds: median, worst, and how many passed a limit or never came.
struct Spread {
    std::vector<qint64> values;
    int never = 0;
    void add(qint64 value)
    {
        if (value < 0)
            ++never;
        else
            values.push_back(value);
    }
    QString text(qint64 limitMs)
    {
        if (values.empty())
            return QStringLiteral("never (%1 times)").arg(never);
        std::sort(values.begin(), values.end());
        const auto over = std::count_if(values.begin(), values.end(), [&](qint64 v) { return v > limitMs; });
        return QStringLiteral("median %1 ms, worst %2 ms; %3 over %4 ms, %5 never")
            .arg(values[values.size() / 2])
            .arg(values.back())
            .arg(over)
            .arg(limitMs)
            .arg(never);
    }
};

// The whole program as the listener sees it: the status bar's tuner field, the state the
// pages show, and the channel list's buttons.
class Radio
{
public:
    Radio() : window(&session)
    {
        window.show();
        tunerField = window.findChild<QLabel*>(QStringLiteral("tunerStatus"));
        // The station the soak plays, as a scan would have listed it.
        DabEnsemble ensemble;
        ensemble.frequency = DabFrequency;
        DabService service;
        service.serviceId = DabServiceId;
        service.componentIds[0] = DabComponent;
        service.componentCount = 1;
        service.setLabel(DabStationName);
        ensemble.services = {service};
        session.stations()->setDABData({ensemble});
        // Counted in this thread, as the windows hear them.
        QObject::connect(&session, &RadioSession::scanChanged, &window, [this] {
            if (scanBand == Band::Dab && session.scanBand() == Band::None)
                ++dabScansEnded;
            if (scanBand == Band::Fm && session.scanBand() == Band::None)
                ++fmScansEnded;
            scanBand = session.scanBand();
        });
        QObject::connect(&session, &RadioSession::tunerChanged, &window, [this] {
            const TunerStatus& tuner = session.tuner();
            if (tuner.scan.isRunning() && tuner.scan != lastProgress)
                ++scanSteps;
            lastProgress = tuner.scan;
            // The tuner took the chosen station (again): after each tune.
            const bool onChosen = tuner.tuned.isValid() && tuner.tuned == session.chosenStation();
            if (onChosen && !wasOnChosen)
                ++tunes;
            wasOnChosen = onChosen;
        });
    }

    Activity activity() const { return session.activity(); }
    QString tunerText() const { return tunerField->text(); }
    bool tunerShown() const { return tunerText() == TunerName; }
    bool playing() const { return activity() == Activity::Playing && session.tuner().locked; }
    bool serviceShownGone() const { return activity() == Activity::NoService; }
    QString statusMessage() const { return window.statusBar()->currentMessage(); }
    int scansEnded(bool dab) const { return dab ? dabScansEnded : fmScansEnded; }
    // Channels or frequencies that scans reported reaching.
    int scanStepCount() const { return scanSteps; }
    // How often the tuner took the chosen station (after each tune).
    int unmuteCount() const { return tunes; }

    // As a double-click in the channel list tunes it.
    void tuneDab() { session.tune(StationKey::dab(DabFrequency, DabServiceId)); }
    // The Scan button of the channel list, with the band chosen.
    bool startScan(bool dab)
    {
        channelList()->findChild<QRadioButton*>(dab ? QStringLiteral("dabMode") : QStringLiteral("fmMode"))
            ->setChecked(true);
        QPushButton* button = scanButton();
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
    bool channelListIdle() const { return scanButton()->text() == QLatin1String("Scan"); }
    RadioViewModel* model() const { return session.stations(); }
    QTreeView* tree() const { return channelList()->findChild<QTreeView*>(QStringLiteral("radioTreeView")); }
    QPushButton* button(const char* name) const { return channelList()->findChild<QPushButton*>(QLatin1String(name)); }

private:
    scanwindow* channelList() const { return window.channelList(); }
    QPushButton* scanButton() const { return button("scanButton"); }

    RadioSession session;
    orbino window;
    QLabel* tunerField = nullptr;
    Band scanBand = Band::None;
    ScanProgress lastProgress;
    bool wasOnChosen = false;
    int dabScansEnded = 0;
    int fmScansEnded = 0;
    int tunes = 0;
    int scanSteps = 0;
};

// ---- plug cycles

void plugCycles(Radio& radio, SoakService& service, int cycles)
{
    radio.tuneDab();
    if (waitFor([&] { return radio.playing(); }, 10000) < 0) {
        std::printf("plug cycles: the station did not play before the cycles\n");
        return;
    }
    runEvents(2000);

    const ProcessFigures before = processFigures();
    QStringList along;
    QElapsedTimer cycling;
    cycling.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        service.control({"detach", TunerId});
        service.control({"attach", TunerId});
        QCoreApplication::processEvents();
        if (cycle % std::max(1, cycles / 4) == 0) {
            const ProcessFigures now = processFigures();
            along.append(QStringLiteral("%1: %2 kB/%3/%4").arg(cycle).arg(now.rssKb).arg(now.descriptors).arg(now.threads));
        }
    }
    const qint64 cyclingMs = cycling.elapsed();
    const qint64 shownMs = waitFor([&] { return radio.tunerShown(); }, 30000);
    const qint64 playingMs = waitFor([&] { return radio.playing(); }, 30000);
    // Playing on: a late detach message would close the node and the lock would go.
    int losses = 0;
    bool wasPlaying = radio.playing();
    QElapsedTimer holding;
    holding.start();
    while (holding.elapsed() < 10000) {
        runEvents(20);
        const bool now = radio.playing();
        if (wasPlaying && !now)
            ++losses;
        wasPlaying = now;
    }
    const ProcessFigures after = processFigures();

    std::printf("plug cycles while playing DAB: %d cycles in %.1f s\n", cycles, cyclingMs / 1000.0);
    std::printf("  resident memory %ld -> %ld kB, descriptors %d -> %d, threads %d -> %d\n", before.rssKb,
                after.rssKb, before.descriptors, after.descriptors, before.threads, after.threads);
    std::printf("  along the way (cycle: memory/descriptors/threads): %s\n", qPrintable(along.join(QStringLiteral(", "))));
    std::printf("  after the last plug-in: tuner shown after %s, playing after %s; playing stopped %d times in "
                "the next 10 s\n",
                qPrintable(milliseconds(shownMs)), qPrintable(milliseconds(playingMs)), losses);
    std::fflush(stdout);

    // Slow cycles: each plug-in timed on its own.
    Spread shown;
    Spread unmuted;
    Spread back;
    for (int cycle = 0; cycle < 10; ++cycle) {
        service.control({"detach", TunerId});
        waitFor([&] { return !radio.tunerShown(); }, 5000);
        runEvents(500);
        const int unmutesBefore = radio.unmuteCount();
        service.control({"attach", TunerId});
        QElapsedTimer sincePlug;
        sincePlug.start();
        waitFor([&] { return radio.tunerShown(); }, 10000);
        shown.add(radio.tunerShown() ? sincePlug.elapsed() : -1);
        unmuted.add(waitFor([&] { return radio.unmuteCount() > unmutesBefore; }, 10000) < 0 ? -1 : sincePlug.elapsed());
        waitFor([&] { return radio.playing(); }, 10000);
        back.add(radio.playing() ? sincePlug.elapsed() : -1);
        runEvents(1000);
    }
    std::printf("  10 slow plug cycles after that: tuner shown %s; tuned and unmuted %s; the lock shown (playing) "
                "%s\n",
                qPrintable(shown.text(1000)), qPrintable(unmuted.text(2000)), qPrintable(back.text(2000)));
    std::fflush(stdout);
}

// ---- the service stopped and started again

void serviceRestarts(Radio& radio, SoakService& service)
{
    for (const bool scanning : {false, true}) {
        for (const int signal : {SIGTERM, SIGKILL}) {
            radio.tuneDab();
            waitFor([&] { return radio.playing(); }, 10000);
            runEvents(1000);
            const int scansBefore = radio.scansEnded(false);
            if (scanning) {
                const int stepsBefore = radio.scanStepCount();
                radio.startScan(false);
                // Once the tuner searches (after the switch of node), about a quarter of the band.
                waitFor([&] { return radio.scanStepCount() > stepsBefore; }, 10000);
                runEvents(500);
            }
            QElapsedTimer sinceStop;
            sinceStop.start();
            service.stop(signal);
            qint64 goneMs = -1;
            qint64 scanEndMs = scanning ? -1 : 0;
            while (sinceStop.elapsed() < 10000 && (goneMs < 0 || scanEndMs < 0)) {
                runEvents(2);
                if (goneMs < 0 && radio.serviceShownGone())
                    goneMs = sinceStop.elapsed();
                if (scanEndMs < 0 && radio.scansEnded(false) > scansBefore)
                    scanEndMs = sinceStop.elapsed();
            }
            const bool stillScanning = scanning && !radio.channelListIdle();
            runEvents(500);
            const int unmutesBefore = radio.unmuteCount();
            if (!service.start())
                return;
            QElapsedTimer sinceStart;
            sinceStart.start();
            const qint64 shownMs = waitFor([&] { return radio.tunerShown(); }, 10000);
            const qint64 unmutedMs = waitFor([&] { return radio.unmuteCount() > unmutesBefore; }, 10000) < 0
                ? -1 : sinceStart.elapsed();
            const qint64 playingMs = waitFor([&] { return radio.playing(); }, 10000);
            const qint64 playingSinceStart = playingMs < 0 ? -1 : sinceStart.elapsed();
            std::printf("service stopped with %s %s: shown gone after %s%s; after the restart tuner shown after %s, "
                        "tuned and unmuted after %s, the lock shown (playing) after %s\n",
                        signal == SIGTERM ? "TERM" : "KILL", scanning ? "during an FM scan" : "while DAB plays",
                        qPrintable(milliseconds(goneMs)),
                        scanning ? qPrintable(QStringLiteral(", scan ended after %1%2")
                                                  .arg(milliseconds(scanEndMs))
                                                  .arg(stillScanning ? " (channel list still scanning)" : ""))
                                 : "",
                        qPrintable(milliseconds(shownMs)), qPrintable(milliseconds(unmutedMs)),
                        qPrintable(milliseconds(playingSinceStart)));
            std::fflush(stdout);
            runEvents(1000);
        }
    }
}

// ---- unplugs in the middle of scans, and the list they leave

struct OnAir {
    QHash<quint32, QSet<quint32>> services;  // ensemble frequency -> service ids
    QVector<quint32> fm;
};

OnAir scenarioStations()
{
    OnAir onAir;
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/platform/scenarios/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return onAir;
    const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : scenario.value(QStringLiteral("ensembles")).toArray()) {
        const QJsonObject ensemble = value.toObject();
        quint32 frequency = 0;
        for (const dab_channel& channel : dab_frequency_list)
            if (ensemble.value(QStringLiteral("channel")).toString() == QLatin1String(channel.name))
                frequency = channel.frequency;
        for (const QJsonValue& service : ensemble.value(QStringLiteral("services")).toArray())
            onAir.services[frequency].insert(service.toObject().value(QStringLiteral("id")).toString().toUInt(nullptr, 16));
    }
    for (const QJsonValue& value : scenario.value(QStringLiteral("fm")).toArray())
        onAir.fm.append(quint32(value.toObject().value(QStringLiteral("frequency")).toInt()));
    return onAir;
}

// What is wrong with the channel list and its file; empty when nothing.
QStringList listProblems(const StationList& list, const OnAir& onAir)
{
    QStringList problems;
    QByteArray text;
    if (readStationText(StationFile::path(), &text) != StationFile::ReadStatus::Read)
        problems.append(QStringLiteral("the file cannot be read"));
    else if (StationDocument::build(StationDocument::read(text).list) != StationDocument::build(list.data()))
        problems.append(QStringLiteral("the file does not hold the list on screen"));
    QSet<quint32> frequencies;
    for (const DabEnsemble& ensemble : list.ensembles()) {
        if (frequencies.contains(ensemble.frequency))
            problems.append(QStringLiteral("ensemble %1 twice").arg(ensemble.frequency));
        frequencies.insert(ensemble.frequency);
        QSet<quint32> ids;
        for (const DabService& service : ensemble.services) {
            if (ids.contains(service.serviceId))
                problems.append(QStringLiteral("service %1 twice").arg(service.serviceId, 0, 16));
            ids.insert(service.serviceId);
            if (!onAir.services.value(ensemble.frequency).contains(service.serviceId))
                problems.append(QStringLiteral("service %1 on %2 is not on the air").arg(service.serviceId, 0, 16).arg(ensemble.frequency));
        }
    }
    QSet<quint32> fm;
    for (const FmStation& station : list.stations()) {
        if (fm.contains(station.frequency))
            problems.append(QStringLiteral("FM %1 twice").arg(station.frequency));
        fm.insert(station.frequency);
        // A station is found at the first 100 kHz step at or above its frequency.
        if (std::none_of(onAir.fm.begin(), onAir.fm.end(), [&](quint32 f) { return station.frequency >= f && station.frequency - f < 100; }))
            problems.append(QStringLiteral("FM %1 is not on the air").arg(station.frequency));
    }
    return problems;
}

void unplugsDuringScans(Radio& radio, SoakService& service, int unplugs)
{
    const OnAir onAir = scenarioStations();
    for (const bool dab : {true, false}) {
        Spread ends;
        int notStarted = 0;
        int endedFirst = 0;
        int stuck = 0;
        for (int round = 0; round < unplugs; ++round) {
            waitFor([&] { return radio.tunerShown() && radio.channelListIdle(); }, 10000);
            const int endedBefore = radio.scansEnded(dab);
            const int stepsBefore = radio.scanStepCount();
            if (!radio.startScan(dab) || waitFor([&] { return radio.scanStepCount() > stepsBefore; }, 10000) < 0) {
                ++notStarted;
                continue;
            }
            // Once the tuner searches: a DAB scan of the default scenario takes about 3 s, an
            // FM scan about 2 s.
            runEvents(int(QRandomGenerator::global()->bounded(dab ? 2500 : 1500)));
            if (radio.scansEnded(dab) > endedBefore) {
                ++endedFirst;
                continue;
            }
            qInfo("soak: unplugged");
            service.control({"detach", TunerId});
            const qint64 endedMs = waitFor([&] { return radio.scansEnded(dab) > endedBefore; }, 10000);
            ends.add(endedMs);
            if (waitFor([&] { return radio.channelListIdle(); }, 3000) < 0)
                ++stuck;
            service.control({"attach", TunerId});
            waitFor([&] { return radio.tunerShown(); }, 10000);
            runEvents(300);
        }
        std::printf("unplugged mid-scan, %s, %d times: scan ended %s after the unplug; channel list still "
                    "scanning 3 s later %d times (scans not started %d, ended before the unplug %d)\n",
                    dab ? "DAB" : "FM", unplugs, qPrintable(ends.text(3000)), stuck, notStarted, endedFirst);
        std::fflush(stdout);
    }
    const StationList& list = *radio.model()->stations();
    int services = 0;
    for (const DabEnsemble& ensemble : list.ensembles())
        services += ensemble.services.size();
    const QStringList problems = listProblems(list, onAir);
    std::printf("  the list afterwards: %d ensembles, %d services, %d FM stations; %s\n", int(list.ensembles().size()),
                services, int(list.stations().size()),
                problems.isEmpty() ? "valid (file = list on screen, no repeats, all on the air)"
                                   : qPrintable(problems.mid(0, 8).join(QStringLiteral("; "))));
    std::fflush(stdout);
}

// ---- a full disk

// Fills the file system of `folder` with a file of that name; returns its size.
qint64 fillUp(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return 0;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last bytes one at a time, until not even one fits.
    while (filler.write("x", 1) == 1 && filler.flush()) {
    }
    filler.close();
    return QFileInfo(path).size();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first service of the list, as its row in the channel list.
QModelIndex firstService(RadioViewModel* model)
{
    for (int section = 0; section < model->rowCount(); ++section) {
        const QModelIndex heading = model->index(section, 0);
        if (heading.data(RadioViewModel::KindRole).toInt() == radioTreeItem::DabHeader && model->rowCount(heading) > 0)
            return model->index(0, 0, model->index(0, 0, heading));
    }
    return QModelIndex();
}

void fullDisk(Radio& radio, const QString& home)
{
    RadioViewModel* model = radio.model();
    const QString path = StationFile::path();
    if (!firstService(model).isValid()) {
        std::printf("full disk: the channel list is empty; run it after the scans\n");
        return;
    }
    const QByteArray savedBefore = fileBytes(path);
    const QString filler = QDir(home).filePath(QStringLiteral("filler"));
    const qint64 filled = fillUp(filler);

    // A rename, as the view's editor sets it, and a deletion with the Delete button.
    const QModelIndex renamed = firstService(model);
    const StationKey renamedKey = model->keyAt(renamed);
    model->setData(renamed, QStringLiteral("Renamed on a full disk"));
    const bool fileKeptAfterRename = fileBytes(path) == savedBefore;
    const QString toldAfterRename = radio.statusMessage();
    QModelIndex deleted = model->index(1, 0, renamed.parent());
    if (!deleted.isValid())
        deleted = renamed;
    const StationKey deletedKey = model->keyAt(deleted);
    radio.tree()->setCurrentIndex(deleted);
    radio.button("deleteButton")->click();
    const bool fileKeptAfterDelete = fileBytes(path) == savedBefore;
    const bool listKept = model->data(model->indexOf(renamedKey), RadioViewModel::UserNameRole).toString()
            == QLatin1String("Renamed on a full disk")
        && !model->indexOf(deletedKey).isValid() && model->stations()->hasUnsavedChanges();
    const bool litter = !QDir(home).entryList({QStringLiteral(".radio_stations.json.*")}, QDir::Files | QDir::Hidden).isEmpty();

    // Space again, and one more change: a favourite starred with its button.
    QFile::remove(filler);
    radio.tree()->setCurrentIndex(model->indexOf(renamedKey));
    radio.button("favouriteButton")->click();
    const QString toldAfterFreeing = radio.statusMessage();
    QByteArray text;
    const bool readable = readStationText(path, &text) == StationFile::ReadStatus::Read;
    StationList reread;
    reread.load();
    const bool everyChangeSaved = readable && reread.service(renamedKey)
        && reread.service(renamedKey)->userName == QLatin1String("Renamed on a full disk")
        && !reread.contains(deletedKey) && reread.favourites().contains(renamedKey)
        && !model->stations()->hasUnsavedChanges();

    std::printf("full disk (home on a %s tmpfs, filled with %lld bytes):\n", HomeTmpfsSize, filled);
    std::printf("  rename: file left whole and unchanged: %s; the window says: \"%s\"\n",
                fileKeptAfterRename ? "yes" : "NO", qPrintable(toldAfterRename));
    std::printf("  delete: file left whole and unchanged: %s; list on screen keeps both changes, marked unsaved: "
                "%s; temporary files left: %s\n",
                fileKeptAfterDelete ? "yes" : "NO", listKept ? "yes" : "NO", litter ? "YES" : "none");
    std::printf("  space freed, a favourite starred: every change saved: %s; the window says: \"%s\"\n",
                everyChangeSaved ? "yes" : "NO", qPrintable(toldAfterFreeing));
    std::fflush(stdout);
}

// A tmpfs of this process's own on `folder` (root, or a user namespace, is needed).
bool mountPrivateTmpfs(const QString& folder)
{
    if (unshare(CLONE_NEWNS) != 0)
        return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return mount("soak-home", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, HomeTmpfsSize) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList runs = {"plug", "service", "scan", "kills", "disk"};
    QVector<int> counts = {1000, 50, 200};
    int countIndex = 0;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--only" && i + 1 < argc)
            runs = QString::fromLatin1(argv[++i]).split(QLatin1Char(','));
        else if (countIndex < counts.size())
            counts[countIndex++] = std::max(1, argument.toInt());
    }

    // Private folders, made before any thread starts (a mount namespace needs that).
    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString killHome = folder.filePath(QStringLiteral("kills"));
    const QString runtime = folder.filePath(QStringLiteral("run"));
    for (const QString& path : {home, killHome, runtime})
        QDir().mkpath(path);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const bool homeOnTmpfs = runs.contains(QStringLiteral("disk")) && mountPrivateTmpfs(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Debug lines only when asked for (QT_LOGGING_RULES), with the time since the start.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    else
        qSetMessagePattern(QStringLiteral("%{time process} %{category}: %{message}"));

    QApplication app(argc, argv);
    const QString socket = folder.filePath(QStringLiteral("driver.sock"));
    qputenv("QUANDREL_SOCKET", QFile::encodeName(socket));
    SoakService service(socket);
    if (!folder.isValid() || !service.start())
        return 1;

    {
        Radio radio;
        if (waitFor([&] { return radio.tunerShown(); }, 20000) < 0) {
            std::fprintf(stderr, "no tuner appeared\n");
            return 1;
        }
        if (runs.contains(QStringLiteral("plug")))
            plugCycles(radio, service, counts[0]);
        if (runs.contains(QStringLiteral("service")))
            serviceRestarts(radio, service);
        if (runs.contains(QStringLiteral("scan")) || runs.contains(QStringLiteral("disk")))
            unplugsDuringScans(radio, service, runs.contains(QStringLiteral("scan")) ? counts[1] : 1);
        if (runs.contains(QStringLiteral("disk"))) {
            if (homeOnTmpfs)
                fullDisk(radio, home);
            else
                std::printf("full disk: not run (no private tmpfs: needs root or user namespaces)\n");
        }
    }
    if (runs.contains(QStringLiteral("kills")))
        runStationKills(counts[2], killHome);
    if (homeOnTmpfs)
        umount2(QFile::encodeName(home).constData(), MNT_DETACH);
    return 0;
}
