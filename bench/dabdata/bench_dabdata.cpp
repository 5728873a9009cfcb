// Measures the DAB data path on the worker thread:
//  - the MOT assembler on the data groups of whole pictures of the scenarios' size (the
//    stand-in's encoder, body segments of 4096 and 8189 bytes, every picture completed and
//    taken), and on body groups of an object whose header never came (read, CRC checked and
//    dropped);
//  - whole pictures through the worker's loop on the device library double and a manual
//    clock: the data poll, the assembler, the file written into the picture folder (under a
//    temporary $XDG_RUNTIME_DIR: memory when /tmp is a tmpfs) and the picture announced;
//  - the EBU Latin label conversion, per character.
// Run: bench_dabdata [seconds per measurement, default 1]
#include "broadcast.h"
#include "decoders/ebulatin.h"
#include "decoders/motassembler.h"
#include "support/workerrig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>
#include <cstring>

namespace {

constexpr int PictureSize = 22 * 1024;  // the scenarios' slides are 20 to 24 KiB

QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// The data groups of one picture: the header, then the body in segments of `segmentSize`.
QVector<QByteArray> pictureGroups(quint16 transportId, int segmentSize)
{
    std::vector<uint8_t> body(static_cast<size_t>(PictureSize));
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = uint8_t(i * 31 + 7);
    const std::string name = "velmora/bench-" + std::to_string(transportId % 8) + ".jpg";
    QVector<QByteArray> groups{bytesOf(broadcast::mscDataGroup(3, 0, 0, 0, true, transportId,
                                                               broadcast::motHeader(body.size(), 1, name)))};
    const int segments = (PictureSize + segmentSize - 1) / segmentSize;
    for (int n = 0; n < segments; ++n) {
        const auto begin = body.begin() + n * segmentSize;
        const auto end = body.begin() + qMin(PictureSize, (n + 1) * segmentSize);
        groups.append(bytesOf(broadcast::mscDataGroup(4, 0, 0, quint16(n), n + 1 == segments, transportId,
                                                      std::vector<uint8_t>(begin, end))));
    }
    return groups;
}

struct Throughput {
    qint64 groups = 0;
    qint64 bytes = 0;
    qint64 pictures = 0;
    qint64 nanoseconds = 0;
};

// Pictures one after another (each with a transport id of its own, so that each completes),
// or, with `headerless`, their body groups alone.
Throughput measureAssembler(int segmentSize, bool headerless, double seconds)
{
    QVector<QVector<QByteArray>> pictures;
    for (quint16 id = 1; id <= 16; ++id) {
        QVector<QByteArray> groups = pictureGroups(id, segmentSize);
        if (headerless)
            groups.removeFirst();
        pictures.append(groups);
    }
    mot::MotAssembler assembler;
    const qint64 budget = qint64(seconds * 1e9);
    Throughput result;
    QElapsedTimer timer;
    timer.start();
    do {
        for (const QVector<QByteArray>& groups : qAsConst(pictures)) {
            for (const QByteArray& group : groups) {
                const auto* data = reinterpret_cast<const unsigned char*>(group.constData());
                if (assembler.addDataGroup(data, group.size()) == mot::MotAssembler::Outcome::Complete) {
                    result.bytes += assembler.takeObject().body.size();
                    ++result.pictures;
                }
                ++result.groups;
            }
        }
    } while (timer.nsecsElapsed() < budget);
    result.nanoseconds = timer.nsecsElapsed();
    return result;
}

// Whole pictures through the worker's loop: request 119 hands out their groups one per poll,
// always saying more is waiting, so that every pass polls.
Throughput measureWorker(int segmentSize, double seconds)
{
    QVector<QByteArray> groups;
    for (quint16 id = 1; id <= 16; ++id)
        groups += pictureGroups(id, segmentSize);

    WorkerRig rig;
    int next = 0;
    Throughput result;
    rig.library.on(quandrel::RequestDabData, [&](QByteArray& record) {
        auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
        const QByteArray& group = groups.at(next);
        if (head->mode == quandrel::DabDataQuery) {
            head->length = quint16(group.size());
            return 0;
        }
        std::memcpy(record.data() + sizeof *head, group.constData(), size_t(group.size()));
        head->type = quandrel::DabDataGroup;
        head->length = quint16(group.size());
        head->more = 1;
        next = (next + 1) % groups.size();
        ++result.groups;
        return 0;
    });
    QObject::connect(&rig.worker, &Worker::finished, [&result]() { ++result.pictures; });
    rig.setDabStatus(true, 90);
    rig.startInDab();
    rig.runUntil([&result] { return result.groups > 0; });  // locked, polling
    result.groups = 0;
    result.pictures = 0;

    const qint64 budget = qint64(seconds * 1e9);
    QElapsedTimer timer;
    timer.start();
    do {
        rig.passes(1000);
        rig.forget();  // the double's record of requests
    } while (timer.nsecsElapsed() < budget);
    result.nanoseconds = timer.nsecsElapsed();
    result.bytes = result.pictures * PictureSize;
    return result;
}

void report(const char* what, int segmentSize, const Throughput& t)
{
    const double secondsTaken = t.nanoseconds / 1e9;
    std::printf("%-40s segment %5d B: %9.0f groups/s  %7.0f ns/group  %8.0f pictures/s  %7.1f MB/s\n", what,
                segmentSize, t.groups / secondsTaken, double(t.nanoseconds) / double(qMax<qint64>(t.groups, 1)),
                t.pictures / secondsTaken, t.bytes / secondsTaken / 1e6);
}

void reportLabelConversion(int characters, double seconds)
{
    QByteArray label(characters, 'a');
    for (int i = 0; i < characters; ++i)
        label[i] = char(0x20 + (i * 37) % 224);  // letters, signs and accented letters
    const auto* bytes = reinterpret_cast<const unsigned char*>(label.constData());
    const qint64 budget = qint64(seconds * 1e9);

    qint64 converted = 0;
    qint64 checksum = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() < budget) {
        for (int i = 0; i < 10000; ++i) {
            const QString text = ebuLatinToQString(bytes, characters);
            checksum += text.at(i % characters).unicode();
        }
        converted += 10000;
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("label conversion %3d characters: %7.2f ns/character  %7.1f ns/label  (checksum %lld)\n",
                characters, double(nanoseconds) / double(converted * characters),
                double(nanoseconds) / double(converted), static_cast<long long>(checksum));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 1.0;
    QTemporaryDir runtime;  // the worker's picture folder goes under it
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    for (int segmentSize : {4096, 8189})
        report("MotAssembler, whole pictures", segmentSize, measureAssembler(segmentSize, false, seconds));
    report("MotAssembler, bodies without header", 8189, measureAssembler(8189, true, seconds));
    for (int segmentSize : {4096, 8189})
        report("worker loop, pictures written", segmentSize, measureWorker(segmentSize, seconds));
    reportLabelConversion(16, seconds);
    reportLabelConversion(128, seconds);
    return 0;
}
