// Measures the DAB data path on the worker thread:
//  - parse_msc on MOT body data groups, with the picture file on a memory-backed file so that
//    the disk does not count (and, for comparison, groups that are read and dropped);
//  - the EBU Latin label conversion, per character.
// Run: bench_dabdata [seconds per measurement, default 1]
#include "broadcast.h"
#include "decoders/ebulatin.h"
#include "worker/worker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

// Reaches the worker's picture file; the worker befriends this class.
class WorkerTestAccess
{
public:
    static int pictureFile(const Worker& worker) { return worker.mscFile; }
    static void forgetWrittenBytes(Worker& worker) { worker.mscFileBytes = 0; }
};

namespace {

// MOT data groups from the stand-in's encoder, as the driver service sends them.
QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

QByteArray bodyGroup(quint16 transportId, int segmentSize)
{
    const std::vector<uint8_t> bytes(size_t(segmentSize), 'j');
    return bytesOf(broadcast::mscDataGroup(4, 0, 0, 0, true, transportId, bytes));
}

QByteArray headerGroup(quint16 transportId, const QByteArray& name)
{
    return bytesOf(broadcast::mscDataGroup(3, 0, 0, 0, true, transportId,
                                           broadcast::motHeader(0, 1, name.toStdString())));
}

struct Throughput {
    qint64 groups = 0;
    qint64 bytes = 0;
    qint64 nanoseconds = 0;
};

// Body groups of `segmentSize` bytes until `seconds` have passed. The picture file is replaced
// by a memory file before the first body; it is emptied every 1000 groups so that the 16 MiB
// cap never cuts the measurement short.
Throughput measureBodies(int segmentSize, bool matchingTransportId, double seconds)
{
    Worker worker;
    const QByteArray name = "velmora-bench-" + QByteArray::number(qint64(getpid())) + ".jpg";
    QByteArray header = headerGroup(1, name);
    worker.parse_msc(reinterpret_cast<unsigned char*>(header.data()), quint16(header.size()));
    const int file = WorkerTestAccess::pictureFile(worker);
    const int memory = memfd_create("bench-picture", MFD_CLOEXEC);
    if (file < 0 || memory < 0 || dup2(memory, file) < 0) {
        std::fprintf(stderr, "cannot set up the picture file\n");
        return {};
    }
    ::close(memory);
    QFile::remove(QString::fromUtf8("/tmp/" + name));

    QByteArray body = bodyGroup(matchingTransportId ? 1 : 2, segmentSize);
    auto* data = reinterpret_cast<unsigned char*>(body.data());
    const quint16 length = quint16(body.size());
    const qint64 budget = qint64(seconds * 1e9);

    Throughput result;
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() < budget) {
        for (int i = 0; i < 1000; ++i)
            worker.parse_msc(data, length);
        result.groups += 1000;
        ::ftruncate(file, 0);
        ::lseek(file, 0, SEEK_SET);
        WorkerTestAccess::forgetWrittenBytes(worker);
    }
    result.nanoseconds = timer.nsecsElapsed();
    result.bytes = result.groups * segmentSize;
    worker.reset_msc();
    return result;
}

void reportBodies(const char* what, int segmentSize, bool matching, double seconds)
{
    const Throughput t = measureBodies(segmentSize, matching, seconds);
    if (!t.groups)
        return;
    const double secondsTaken = t.nanoseconds / 1e9;
    std::printf("parse_msc %-32s segment %5d B: %9.0f groups/s  %8.1f MB/s  %7.0f ns/group\n",
                what, segmentSize, t.groups / secondsTaken, t.bytes / secondsTaken / 1e6,
                double(t.nanoseconds) / double(t.groups));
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
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));  // the parser's lines

    reportBodies("body, written (memory file)", 4096, true, seconds);
    reportBodies("body, written (memory file)", 8189, true, seconds);
    reportBodies("body, other object (dropped)", 8189, false, seconds);
    reportLabelConversion(16, seconds);
    reportLabelConversion(128, seconds);
    return 0;
}
