// Measures the DAB data path on the worker thread:
//  - parse_msc on MOT body data groups, with the picture file on a memory-backed file so that
//    the disk does not count (and, for comparison, groups that are read and dropped);
//  - the EBU Latin label conversion, per character.
// Run: bench_dabdata [seconds per measurement, default 1]
#include "worker/ebulatin.h"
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

// A MOT data group: flags (CRC, segment, user access), transport id, segmentation header,
// the bytes, and two CRC bytes.
QByteArray dataGroup(quint8 type, quint16 transportId, const QByteArray& bytes)
{
    QByteArray group;
    group.append(char(0x70 | type));
    group.append('\0');
    group.append("\x80\x00", 2);
    group.append(char(0x12));
    group.append(char(transportId >> 8));
    group.append(char(transportId & 0xFF));
    group.append(char((bytes.size() >> 8) & 0x1F));
    group.append(char(bytes.size() & 0xFF));
    group.append(bytes);
    group.append("\xC1\xC2", 2);
    return group;
}

QByteArray headerGroup(quint16 transportId, const QByteArray& name)
{
    QByteArray parameters("\x00\x00\x30\x00\x0C\x84\x01", 7);       // header core
    parameters.append("\x85\x00\x00\x00\x00", 5);                    // TriggerTime "Now"
    parameters.append(char(0xCC));
    parameters.append(char(name.size() + 1));
    parameters.append('\0');
    parameters.append(name);
    return dataGroup(3, transportId, parameters);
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

    QByteArray body = dataGroup(4, matchingTransportId ? 1 : 2, QByteArray(segmentSize, 'j'));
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
