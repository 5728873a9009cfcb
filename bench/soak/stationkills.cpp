#include "stationkills.h"
#include "stationtext.h"

#include "stations/stationdocument.h"
#include "stations/stationfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

// A list of a size that makes a save take a while: 40 ensembles of 20 services and 400 FM
// stations, some with the listener's names, some favourites.
StationListData startingList()
{
    StationListData list;
    for (int e = 0; e < 40; ++e) {
        DabEnsemble ensemble;
        ensemble.frequency = quint32(174928 + e * 16);
        ensemble.label = QStringLiteral("Ensemble %1").arg(e);
        for (int s = 0; s < 20; ++s) {
            DabService service;
            service.index = quint8(s);
            service.serviceId = quint32(0xD000 + e * 64 + s);
            service.componentCount = 1;
            service.componentIds[0] = quint16(e * 64 + s);
            service.setLabel(QStringLiteral("Service %1-%2").arg(e).arg(s));
            if (s % 7 == 0)
                service.userName = QStringLiteral("Mine %1-%2").arg(e).arg(s);
            ensemble.services.append(service);
        }
        list.ensembles.append(ensemble);
    }
    for (int i = 0; i < 400; ++i) {
        FmStation station;
        station.frequency = quint32(87500 + i * 50);
        station.name = i % 2 ? QString() : QStringLiteral("Station %1").arg(i);
        if (i % 9 == 0)
            station.userName = QStringLiteral("My FM %1").arg(i);
        list.stations.append(station);
    }
    for (int e = 0; e < 40; e += 8)
        list.favourites.append(StationKey::dab(list.ensembles.at(e).frequency, list.ensembles.at(e).services.at(3).serviceId));
    for (int i = 0; i < 400; i += 50)
        list.favourites.append(StationKey::fmStation(list.stations.at(i).frequency));
    return list;
}

// What an older version wrote: the same ensembles and stations listed twice, and a
// favourite of a station the list does not hold. The program merges it at start and
// writes the file back once.
StationListData withRepeats(const StationListData& list)
{
    StationListData repeated = list;
    for (int e = 0; e < list.ensembles.size(); e += 5)
        repeated.ensembles.append(list.ensembles.at(e));
    for (int i = 0; i < list.stations.size(); i += 5)
        repeated.stations.append(list.stations.at(i));
    repeated.favourites.append(StationKey::fmStation(107950));
    return repeated;
}

struct FileContent {
    QString problem;   // empty: the file is whole
    StationListData list;
};

FileContent readFile(const QString& path)
{
    FileContent content;
    QByteArray text;
    switch (readStationText(path, &text)) {
    case StationFile::ReadStatus::Missing:
        content.problem = QStringLiteral("no file");
        return content;
    case StationFile::ReadStatus::Empty:
        content.problem = QStringLiteral("an empty file");
        return content;
    case StationFile::ReadStatus::Unreadable:
        content.problem = QStringLiteral("a broken container");
        return content;
    case StationFile::ReadStatus::TooLarge:
        content.problem = QStringLiteral("a file too large to be read");
        return content;
    case StationFile::ReadStatus::Read:
        break;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        content.problem = QStringLiteral("JSON that does not parse: %1 at %2").arg(error.errorString()).arg(error.offset);
        return content;
    }
    content.list = StationDocument::read(text).list;
    return content;
}

// Every station of a list with the listener's name for it.
QHash<StationKey, QString> namedStations(const StationListData& list)
{
    QHash<StationKey, QString> stations;
    for (const DabEnsemble& ensemble : list.ensembles)
        for (const DabService& service : ensemble.services)
            stations.insert(StationKey::dab(ensemble.frequency, service.serviceId), service.userName);
    for (const FmStation& station : list.stations)
        stations.insert(StationKey::fmStation(station.frequency), station.userName);
    return stations;
}

// What the killed run said it was doing: the stations it deleted and had not brought back,
// the stations it renamed, and the step it was in when it was killed.
struct Announced {
    QSet<StationKey> deleted;
    QSet<StationKey> renamed;
    QString lastStep = QStringLiteral("(before loading)");
};

Announced readAnnouncements(const QByteArray& output)
{
    Announced announced;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        const QString step = text.section(QLatin1Char(' '), 0, 0);
        const StationKey key = StationKey::fromText(text.section(QLatin1Char(' '), 1));
        if (step == QLatin1String("delete"))
            announced.deleted.insert(key);
        else if (step == QLatin1String("restored"))
            announced.deleted.remove(key);
        else if (step == QLatin1String("rename"))
            announced.renamed.insert(key);
        announced.lastStep = step;
    }
    return announced;
}

// What was lost from `before` in `after`, given what the run announced; empty when nothing.
QStringList losses(const StationListData& before, const StationListData& after, const Announced& announced)
{
    QStringList lost;
    const QHash<StationKey, QString> had = namedStations(before);
    const QHash<StationKey, QString> has = namedStations(after);
    for (auto it = had.cbegin(); it != had.cend(); ++it) {
        if (announced.deleted.contains(it.key()))
            continue;
        if (!has.contains(it.key()))
            lost.append(QStringLiteral("station ") + it.key().toText());
        else if (!announced.renamed.contains(it.key()) && has.value(it.key()) != it.value())
            lost.append(QStringLiteral("the name of ") + it.key().toText());
    }
    // A favourite of a station the list does not hold (an older version's file) names nothing.
    for (const StationKey& favourite : before.favourites)
        if (had.contains(favourite) && !announced.deleted.contains(favourite) && !after.favourites.contains(favourite))
            lost.append(QStringLiteral("favourite ") + favourite.toText());
    return lost;
}

// Temporary files beside the list that a kill in the middle of a save left (QSaveFile writes
// into an unnamed file where the file system allows it, so there should be none).
QStringList leftTemporaryFiles(const QString& home)
{
    return QDir(home).entryList({QStringLiteral(".radio_stations.json.*")}, QDir::Files | QDir::Hidden);
}

} // namespace

int runStationKills(int kills, const QString& home)
{
    const QString path = QDir(home).filePath(QStringLiteral(".radio_stations.json"));
    StationFile::write(path, StationDocument::build(startingList()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    QRandomGenerator* random = QRandomGenerator::global();

    int faults = 0;
    int litter = 0;
    int startRuns = 0;
    QMap<QString, int> moments;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int kill = 0; kill < kills; ++kill) {
        // Every fourth run starts from a file with repeats, which the start writes back, and
        // is killed early: while the program starts, loads and writes.
        const bool startRun = kill % 4 == 0;
        FileContent before = readFile(path);
        if (!before.problem.isEmpty()) {
            std::printf("  kill %d: the file before the run is %s; starting again from the list\n", kill,
                        qPrintable(before.problem));
            before.list = startingList();
            StationFile::write(path, StationDocument::build(before.list));
        }
        if (startRun) {
            ++startRuns;
            StationFile::write(path, StationDocument::build(withRepeats(before.list)));
        }

        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.setProcessChannelMode(QProcess::SeparateChannels);
        saver.start(QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath(QStringLiteral("soak_stationsaver")),
                    {QString::number(random->generate())});
        if (!saver.waitForStarted(5000)) {
            std::fprintf(stderr, "soak_stationsaver did not start\n");
            return kills;
        }
        QThread::msleep(random->bounded(startRun ? 250u : 1500u));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished(5000);
        const Announced announced = readAnnouncements(saver.readAllStandardOutput());
        ++moments[announced.lastStep];

        const QStringList temporary = leftTemporaryFiles(home);
        if (!temporary.isEmpty()) {
            litter += temporary.size();
            std::printf("  kill %d (in step \"%s\"): left beside the list: %s\n", kill, qPrintable(announced.lastStep),
                        qPrintable(temporary.join(QStringLiteral(", "))));
            for (const QString& name : temporary)
                QFile::remove(QDir(home).filePath(name));
        }
        const FileContent after = readFile(path);
        QStringList problems;
        if (!after.problem.isEmpty())
            problems.append(after.problem);
        else
            problems = losses(before.list, after.list, announced);
        if (!problems.isEmpty()) {
            ++faults;
            std::printf("  kill %d (%s, in step \"%s\"): %s\n", kill, startRun ? "at start" : "while changing",
                        qPrintable(announced.lastStep), qPrintable(problems.mid(0, 5).join(QStringLiteral(", "))));
        }
    }

    const FileContent last = readFile(path);
    int services = 0;
    for (const DabEnsemble& ensemble : last.list.ensembles)
        services += ensemble.services.size();
    QStringList momentTexts;
    for (auto it = moments.cbegin(); it != moments.cend(); ++it)
        momentTexts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    std::printf("kills of the station list's saves: %d kills in %.1f s (%d at start on a file with repeats); "
                "temporary files left beside the list: %d\n",
                kills, elapsed.elapsed() / 1000.0, startRuns, litter);
    std::printf("  killed in step: %s\n", qPrintable(momentTexts.join(QStringLiteral(", "))));
    std::printf("  file whole and nothing lost after %d of %d kills; at the end %d ensembles, %d services, "
                "%d FM stations, %d favourites\n",
                kills - faults, kills, int(last.list.ensembles.size()), services, int(last.list.stations.size()),
                int(last.list.favourites.size()));
    std::fflush(stdout);
    return faults;
}
