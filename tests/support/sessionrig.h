// A radio session on a worker that runs on the scripted device library and the manual clock,
// in a home folder of its own. The worker's passes run in the test's thread, so what it
// publishes reaches the session (and any window on it) before runFor() returns. Tests script
// the tuner's answers (lock, statistics, RDS groups, dynamic labels, slideshow data groups)
// and look at what the session and the windows make of them.
#pragma once

#include "app/radiosession.h"
#include "stations/radioviewmodel.h"
#include "support/workerrig.h"

#include "broadcast.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QVector>

#include <cstring>
#include <deque>
#include <memory>

// A home of its own for everything the session keeps: the station list, its settings, the
// title history and the slideshow pictures. Made before the session, removed after it.
class PrivateHome
{
public:
    PrivateHome()
    {
        qputenv("HOME", QFile::encodeName(folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(".config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(".local/share")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(".cache")));
        QDir(folder.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("runtime"))));
    }
    QString path() const { return folder.path(); }
    QString filePath(const QString& name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
};

// Request 119 as a tuner answers it: the items waiting, handed out one per query and fetch.
class DabDataQueue
{
public:
    explicit DabDataQueue(FakeDeviceLibrary& library)
    {
        library.on(quandrel::RequestDabData, [this](QByteArray& record) { return serve(record); });
    }

    void addLabel(const QString& text, bool toggle = false)
    {
        const std::vector<uint8_t> bytes = broadcast::encodeEbuLatin(text.toStdString());
        QByteArray payload(1, char(toggle ? 0x80 : 0x00));
        payload.append(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
        items.push_back({quandrel::DabDataLabel, payload});
    }

    // A slideshow picture as one header and one body data group.
    void addPicture(quint16 transportId, const QString& name, const QByteArray& body, int contentSubType = 1)
    {
        const std::vector<uint8_t> header = broadcast::motHeader(size_t(body.size()), contentSubType, name.toStdString());
        addGroup(broadcast::mscDataGroup(3, 0, 0, 0, true, transportId, header));
        addGroup(broadcast::mscDataGroup(4, 0, 0, 0, true, transportId,
                                         std::vector<uint8_t>(body.begin(), body.end())));
    }

    bool isEmpty() const { return items.empty(); }

private:
    struct Item {
        quint8 type;
        QByteArray payload;
    };

    void addGroup(const std::vector<uint8_t>& group)
    {
        items.push_back({quandrel::DabDataGroup,
                         QByteArray(reinterpret_cast<const char*>(group.data()), int(group.size()))});
    }

    int serve(QByteArray& record)
    {
        auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
        if (head->mode == quandrel::DabDataQuery) {
            head->length = items.empty() ? 0 : quint16(items.front().payload.size());
            return 0;
        }
        if (items.empty())
            return -1;
        const Item item = items.front();
        items.pop_front();
        std::memcpy(record.data() + sizeof(quandrel::dab_data_request), item.payload.constData(),
                    size_t(item.payload.size()));
        head->type = item.type;
        head->length = quint16(item.payload.size());
        head->more = items.empty() ? 0 : 1;
        return 0;
    }

    std::deque<Item> items;
};

struct SessionRig {
    // Two ensembles' worth of stations and three FM stations, in the list from the start.
    static constexpr quint32 Ensemble = 178352;   // 5C
    static constexpr quint32 Kiosk = 0xD301;
    static constexpr quint32 Halcyon = 0xD302;
    static constexpr quint32 Lumen = 88800;
    static constexpr quint32 Jazz = 104650;
    static constexpr quint32 Quiet = 99500;

    std::shared_ptr<PrivateHome> home;
    WorkerRig tuner;
    std::unique_ptr<RadioSession> session;
    DabDataQueue dabData{tuner.library};

    // FmOnly: the tuner plugged in has an FM node only.
    enum Start { Plugged = 0x1, WithStations = 0x2, FmOnly = 0x4 };

    // The session starts on a tuner that is plugged in (or not), with the stations above in
    // its list (or not). A later run of the radio shares the home of an earlier one. Its
    // timers run on the given clock (a ManualWallClock that outlives the rig, for a test that
    // advances the time instead of waiting), the system's clock by default.
    explicit SessionRig(int start = Plugged | WithStations, std::shared_ptr<PrivateHome> sharedHome = nullptr,
                        const WallClock* clock = WallClock::system())
        : home(sharedHome ? sharedHome : std::make_shared<PrivateHome>())
    {
        if ((start & Plugged) && (start & FmOnly))
            tuner.addFmOnlyTuner();
        else if (start & Plugged)
            tuner.addTuner();
        session = std::make_unique<RadioSession>(&tuner.worker, &tuner.capture, clock);
        if (start & WithStations)
            addStations();
        tuner.worker.startLoop();
        tuner.worker.runPass();
    }

    RadioSession& radio() { return *session; }
    RadioViewModel& stations() { return *session->stations(); }

    void addStations()
    {
        DabEnsemble ensemble;
        ensemble.frequency = Ensemble;
        ensemble.label = QStringLiteral("Brightwater Mux");
        ensemble.services = {service(0, Kiosk, "Kiosk 24", 0x4001), service(1, Halcyon, "Halcyon Hits", 0x4002)};
        stations().setDABData({ensemble});
        stations().setFMData({fmStation(Lumen, QStringLiteral("Lumen")), fmStation(Jazz), fmStation(Quiet)});
    }

    static DabService service(int index, quint32 serviceId, const char* label, quint16 componentId)
    {
        DabService service;
        service.index = quint8(index);
        service.serviceId = serviceId;
        service.componentIds[0] = componentId;
        service.componentCount = 1;
        service.setLabel(QString::fromUtf8(label));
        return service;
    }

    static FmStation fmStation(quint32 frequency, const QString& name = QString())
    {
        FmStation station;
        station.frequency = frequency;
        station.name = name;
        return station;
    }

    static StationKey dab(quint32 serviceId = Kiosk) { return StationKey::dab(Ensemble, serviceId); }
    static StationKey fm(quint32 frequency = Jazz) { return StationKey::fmStation(frequency); }

    // Runs the worker's passes for `ms` on its clock.
    void run(qint64 ms) { tuner.runFor(ms); }

    // The listener chooses a DAB service, which the tuner locks on. (A switch of band takes the
    // tuner one and a half seconds.)
    void playDab(quint32 serviceId = Kiosk, quint8 quality = 87)
    {
        tuner.setDabStatus(true, quality);
        session->tune(dab(serviceId));
        run(2500);
    }

    // The listener chooses an FM station, whose signal the tuner reads.
    void playFm(quint32 frequency = Jazz, qint8 rssi = 42, qint8 snr = 17)
    {
        tuner.setFmStatistics(rssi, snr);
        session->tune(fm(frequency));
        run(2500);
    }

    // The tuner is unplugged (or plugged in again), and the worker hears of it.
    void unplug()
    {
        tuner.unplug();
        run(100);
    }
    void plug()
    {
        tuner.plugIn(QLatin1String(WorkerRig::TunerId), QStringLiteral("Velmora Tuner"));
        run(100);
    }

    // The requests the worker made since the last forget(), by number.
    QVector<RecordedRequest> requests(unsigned long request) const { return tuner.library.requestsOf(request); }
};
