// What recording a capture costs while the radio plays against the virtual driver service
// (default scenario): the radio's session with its worker thread, tuned to a DAB service and
// then to an FM station with RDS, each measured for a while without a capture and for as long
// with one, twice in turn. For each capture: its size per minute compressed, and without the
// DAB slideshow's data groups; the CPU of the worker thread (which writes the capture) and of
// the whole process. Then what one recorded request costs, from a tight loop of the capturing
// library over a library that answers at once, against the events per second of the captures.
//
//   bench_capture [seconds]      (each measured stretch; 60 by default)
#include "app/radiosession.h"
#include "common/wakeups.h"
#include "device/capturingdevicelibrary.h"
#include "device/requests.h"
#include "stations/radioviewmodel.h"
#include "support/capturelines.h"
#include "support/driverservice.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct Cpu {
    double process = 0;  // seconds
    double worker = 0;
};

Cpu cpuNow()
{
    Cpu cpu;
    cpu.process = bench::processCpuSeconds();
    const QMap<QString, bench::ThreadSwitches> threads = bench::threadsContextSwitches();
    for (const bench::ThreadSwitches& thread : threads)
        if (thread.name == QLatin1String("QThread"))
            cpu.worker += double(thread.cpuNs) / 1e9;
    return cpu;
}

// Runs the event loop for `seconds` and returns the CPU used, in percent of one core.
Cpu run(int seconds)
{
    const Cpu before = cpuNow();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const Cpu after = cpuNow();
    return {100.0 * (after.process - before.process) / elapsed, 100.0 * (after.worker - before.worker) / elapsed};
}

QByteArray gzipped(const QByteArray& text, const QString& path)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb6");
    gzwrite(file, text.constData(), unsigned(text.size()));
    gzclose(file);
    return fileBytes(path);
}

// The capture's lines without the DAB data fetches that carried slideshow data groups.
QByteArray withoutSlideshow(const QByteArray& text, int* slideshowLines)
{
    QByteArray kept;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QByteArray record = QByteArray::fromHex(event.value("record").toString().toLatin1());
        if (event.value("kind").toString() == QLatin1String("ioctl")
            && event.value("request").toInt() == quandrel::RequestDabData && record.size() > 5
            && quint8(record[1]) == quandrel::DabDataGroup) {
            ++*slideshowLines;
            continue;
        }
        kept += line + '\n';
    }
    return kept;
}

struct Measured {
    double eventsPerSecond = 0;
    double slideshowFetchesPerSecond = 0;
};

Measured measureBand(RadioSession& session, const char* band, int seconds, const QTemporaryDir& folder)
{
    Measured measured;
    for (int round = 1; round <= 2; ++round) {
        const Cpu off = run(seconds);
        const QString path = folder.filePath(QStringLiteral("%1-%2.jsonl.gz").arg(QLatin1String(band)).arg(round));
        session.startCapture(path);
        const Cpu on = run(seconds);
        session.stopCapture();

        const QByteArray compressed = fileBytes(path);
        const QByteArray text = captureText(path);
        const CaptureLines lines = captureLines(text);
        int slideshowLines = 0;
        const QByteArray rest = withoutSlideshow(text, &slideshowLines);
        const QByteArray restCompressed = gzipped(rest, folder.filePath(QStringLiteral("rest.gz")));
        const double minutes = seconds / 60.0;
        measured.eventsPerSecond = double(lines.events.size()) / seconds;
        measured.slideshowFetchesPerSecond = double(slideshowLines) / seconds;
        std::printf("%-4s round %d: capture %7.1f kB/min compressed (%7.1f kB/min as text), "
                    "%6.1f kB/min without %d slideshow fetches; %5.1f events/s\n",
                    band, round, compressed.size() / 1000.0 / minutes, text.size() / 1000.0 / minutes,
                    restCompressed.size() / 1000.0 / minutes, slideshowLines, measured.eventsPerSecond);
        std::printf("%-4s round %d: CPU without / with the capture: worker %.3f / %.3f %%, process %.3f / %.3f %% of one core\n",
                    band, round, off.worker, on.worker, off.process, on.process);
        std::fflush(stdout);
    }
    return measured;
}

double threadCpuSecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A library that answers every request at once with a fixed record, to time the recording.
class InstantLibrary final : public DeviceLibrary
{
public:
    int connect(int) override { return 3; }
    void* deviceEnum(int, int*, int) override { return nullptr; }
    int open(const char*, int) override { return 7; }
    void close(int) override {}
    int ioctl(int, unsigned long request, void* record) override
    {
        if (request == quandrel::RequestRdsGroup)
            std::memcpy(record, "\x01\0\0\0\0\0\xd3\x18\x05\x40\xc1\xd3\x4e\x4c", 14);
        return 0;
    }
};

// CPU time of `calls` requests through the library, in seconds.
template <typename Request>
double timed(int calls, Request request)
{
    const double start = threadCpuSecondsNow();
    for (int i = 0; i < calls; ++i)
        request(i);
    return threadCpuSecondsNow() - start;
}

// CPU time of one recorded request, in microseconds: an RDS read (the most frequent), and a
// DAB data fetch of an 8000-byte slideshow data group (a picture's bytes do not compress).
struct EventCost {
    double small = 0;
    double slideshowFetch = 0;
};
EventCost microsecondsPerEvent(const QTemporaryDir& folder)
{
    InstantLibrary instant;
    CapturingDeviceLibrary library(instant);
    const int node = library.open("/dev/velmora/radio0", quandrel::OpenReadWrite);
    constexpr int Calls = 200000;
    constexpr int Fetches = 2000;
    constexpr int Payload = 8000;
    quandrel::rds_record rds{};
    // Other bytes in every fetch, as a picture's are: deflate finds nothing to repeat.
    QVector<QByteArray> fetches(Fetches, QByteArray(5 + Payload, '\0'));
    std::srand(7);
    for (QByteArray& fetch : fetches) {
        for (int i = 5; i < fetch.size(); ++i)
            fetch[i] = char(std::rand());
        auto* head = reinterpret_cast<quandrel::dab_data_request*>(fetch.data());
        head->type = quandrel::DabDataGroup;
        head->length = Payload;
    }
    const auto readRds = [&](int) { library.ioctl(node, quandrel::RequestRdsGroup, &rds); };
    const auto fetchData = [&](int i) { library.ioctl(node, quandrel::RequestDabData, fetches[i].data()); };

    const double passedOn = timed(Calls, readRds);
    library.startCapture(folder.filePath(QStringLiteral("loop.jsonl.gz")));
    EventCost cost;
    cost.small = (timed(Calls, readRds) - passedOn) * 1e6 / Calls;
    cost.slideshowFetch = timed(Fetches, fetchData) * 1e6 / Fetches;
    library.stopCapture();
    std::printf("one request through the capturing library: %.3f us passed on; recorded: %.2f us an RDS read, "
                "%.1f us a slideshow fetch of %d bytes\n",
                passedOn * 1e6 / Calls, cost.small, cost.slideshowFetch, Payload);
    return cost;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qunsetenv("VELMORA_CAPTURE");
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 60;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    DriverService service(DriverService::scenario(QStringLiteral("default.json")));
    if (!service.isRunning()) {
        std::fprintf(stderr, "bench_capture: the driver service did not start\n");
        return 1;
    }
    QTemporaryDir captures;
    RadioSession session;
    if (!QTest::qWaitFor([&] { return session.tuner().devicePresent; }, 20000)) {
        std::fprintf(stderr, "bench_capture: no tuner found\n");
        return 1;
    }

    // Lumen Radio on 5C and 88.8 MHz of the default scenario, as a scan would list them.
    DabEnsemble ensemble;
    ensemble.frequency = 178352;
    DabService lumen;
    lumen.serviceId = 0xD210;
    lumen.componentIds[0] = 1;
    lumen.componentCount = 1;
    lumen.setLabel(QStringLiteral("Lumen Radio"));
    ensemble.services = {lumen};
    session.stations()->setDABData({ensemble});
    FmStation station;
    station.frequency = 88800;
    session.stations()->setFMData({station});

    session.tune(StationKey::dab(178352, 0xD210));
    QTest::qWait(5000);
    const Measured dab = measureBand(session, "DAB", seconds, captures);
    session.tune(StationKey::fmStation(88800));
    QTest::qWait(5000);
    const Measured fm = measureBand(session, "FM", seconds, captures);

    const EventCost cost = microsecondsPerEvent(captures);
    const auto share = [&cost](const Measured& band) {
        return ((band.eventsPerSecond - band.slideshowFetchesPerSecond) * cost.small
                + band.slideshowFetchesPerSecond * cost.slideshowFetch) / 1e4;
    };
    std::printf("recording at the captures' pace: DAB %.4f %% (without the slideshow %.4f %%), FM %.4f %% of one core\n",
                share(dab), dab.eventsPerSecond * cost.small / 1e4, share(fm));
    return 0;
}
