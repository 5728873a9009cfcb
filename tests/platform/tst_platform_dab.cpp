// The DAB side of the simulated tuner through the device library: band scan, service
// listing, lock and status, and the programme-associated data of request 119 (dynamic
// labels, and slideshow objects checked with an independent CRC and MOT reassembly).
#include "librarycalls.h"
#include "support/driverservice.h"

#include <QtTest>

#include <cstring>
#include <map>
#include <memory>

namespace {

// Centre frequencies in kHz of Band III channels 5A, 5C and 11D, in the unit that
// dab_tune.frequency and dab_scan_status.frequency carry.
constexpr uint32_t Frequency5A = 174928;
constexpr uint32_t Frequency5C = 178352;
constexpr uint32_t Frequency11D = 222064;

// One listed service. operator== lets QCOMPARE compare whole lists of services, and toString below
// prints each one when a comparison fails.
struct ListedService {
    int index;
    QString label;
    quint32 id;
    QList<int> components;
    bool operator==(const ListedService& other) const
    {
        return index == other.index && label == other.label && id == other.id && components == other.components;
    }
};

struct FoundEnsemble {
    quint32 frequency;
    int channelIndex;
    QString label;
    QList<ListedService> services;
};

// QCOMPARE finds this overload for ListedService and prints it as index, quoted label, hex id and
// comma-joined component ids. QTest::toString returns a string that QtTest releases.
char* toString(const ListedService& service)
{
    QStringList components;
    for (int component : service.components)
        components << QString::number(component);
    return QTest::toString(QString("%1 \"%2\" %3 [%4]").arg(service.index).arg(service.label)
                               .arg(service.id, 0, 16).arg(components.join(',')));
}

// Lists the services and the label of the ensemble just locked, as the program does.
void listEnsemble(int handle, FoundEnsemble& ensemble)
{
    // The same record is reused for every index, and only its index field is set before each call.
    quandrel::dab_service record {};
    // The loop ends at the first request that fails, or after 256 indices, since the index is sent
    // as one byte.
    for (int index = 0; index < 256; ++index) {
        record.index = uint8_t(index);
        if (call(handle, quandrel::RequestDabService, record) != 0)
            break;
        // At most 17 bytes of the label are read, stopping at the first zero byte.
        ListedService service { record.index, QString::fromUtf8(record.label, int(strnlen(record.label, 17))),
                                record.serviceId, {} };
        for (int component = 0; component < record.componentCount; ++component)
            service.components << record.componentIds[component];
        ensemble.services << service;
    }
    quandrel::ensemble_info info {};
    // The result of this call is ignored. If it fails, info stays zeroed, strnlen finds length 0,
    // and the label comes out empty.
    call(handle, quandrel::RequestEnsembleInfo, info);
    ensemble.label = QString::fromUtf8(info.label, int(strnlen(info.label, 17)));
}

bool waitForLock(int handle)
{
    // Uses waitUntil's default of 5000 ms. A failed status request simply counts as not locked
    // yet.
    return waitUntil([handle] {
        quandrel::dab_status status {};
        // Only the low 8 bits of lock are taken as the lock indication.
        return call(handle, quandrel::RequestDabStatus, status) == 0 && (status.lock & 0xFF) != 0;
    });
}

void tune(int handle, uint32_t frequency, uint32_t serviceId)
{
    quandrel::dab_tune tune {};
    tune.frequency = frequency;
    // serviceIdValid is set so that the tune request carries serviceId.
    tune.serviceIdValid = 1;
    tune.serviceId = serviceId;
    // QCOMPARE in a void helper returns only from the helper on failure; the failure is recorded,
    // but the calling test goes on.
    QCOMPARE(call(handle, quandrel::RequestDabTune, tune), 0);
}

// CRC-16 of MSC data groups: polynomial 0x1021, preset to ones, result inverted.
quint16 dataGroupCrc(const uint8_t* data, size_t length)
{
    // The register starts at 0xFFFF. Each byte is XORed into the high byte and shifted out MSB
    // first, 8 steps per byte, and the result is inverted. For empty data this gives ~0xFFFF =
    // 0x0000.
    quint16 crc = 0xFFFF;
    for (size_t index = 0; index < length; ++index) {
        crc ^= quint16(data[index] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return quint16(~crc);
}

// Collects MOT objects from MSC data groups: header and body segments by transport id.
class MotCollector
{
public:
    // Takes one data group; false when its CRC or framing is wrong.
    bool add(const QByteArray& group)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(group.constData());
        const int length = group.size();
        // Fewer than 4 bytes cannot hold a group header together with the 2-byte CRC.
        if (length < 4)
            return false;
        if (!(bytes[0] & 0x40))
            return false;  // MOT data groups always carry a CRC
        // The CRC is stored big-endian in the last two bytes and covers every byte before them.
        const quint16 sent = quint16(bytes[length - 2] << 8 | bytes[length - 1]);
        if (sent != dataGroupCrc(bytes, size_t(length - 2)))
            return false;
        // The low nibble is the group type: 3 is handled as a MOT header, 4 as a MOT body.
        const int type = bytes[0] & 0x0F;
        // When bit 0x80 of the first byte is set, the group header is 4 bytes instead of 2, and
        // the session header starts after it.
        int position = (bytes[0] & 0x80) ? 4 : 2;
        if (!(bytes[0] & 0x20) || !(bytes[0] & 0x10))
            return false;  // MOT needs the segment field and the transport id
        // Session header: the top bit marks the last segment, and the remaining 15 bits are the
        // segment number.
        const bool last = bytes[position] & 0x80;
        const int segment = (bytes[position] & 0x7F) << 8 | bytes[position + 1];
        position += 2;
        // User access field: the low nibble gives how many bytes follow it, and the transport id
        // is the first two of them. For example, with an indicator of 2, position moves 3 bytes,
        // past the length byte and the two id bytes.
        const int indicator = bytes[position] & 0x0F;
        const int transportId = bytes[position + 1] << 8 | bytes[position + 2];
        position += 1 + indicator;
        // Segment header: the low 13 bits of these two bytes are the segment's data size.
        const int segmentSize = (bytes[position] & 0x1F) << 8 | bytes[position + 1];
        position += 2;
        // The segment data must end exactly where the CRC starts, otherwise the framing is
        // rejected.
        if (position + segmentSize != length - 2)
            return false;
        const QByteArray data = group.mid(position, segmentSize);
        // Type 3 segments go to headers and any other type to bodies, keyed by transport id. A
        // repeated segment number overwrites the earlier data.
        Part& part = (type == 3 ? headers : bodies)[transportId];
        part.segments[segment] = data;
        if (last)
            part.lastSegment = segment;
        return type == 3 || type == 4;
    }

    // The complete body of the object named `contentName`, or a null array.
    QByteArray body(const QString& contentName) const
    {
        // Headers are searched in transport-id order, and only fully reassembled headers are
        // matched by content name.
        for (const auto& [transportId, header] : headers) {
            const QByteArray headerBytes = header.joined();
            if (headerBytes.isNull() || this->contentName(headerBytes) != contentName)
                continue;
            const auto body = bodies.find(transportId);
            // The first header with a matching name decides the result. Without a body under the
            // same transport id, the answer is null.
            if (body == bodies.end())
                return {};
            const QByteArray bodyBytes = body->second.joined();
            const auto* core = reinterpret_cast<const uint8_t*>(headerBytes.constData());
            // The body size is the first 28 bits of the header core. For example, core bytes 00 02
            // 32 8x give 0x2328 = 9000.
            const int bodySize = core[0] << 20 | core[1] << 12 | core[2] << 4 | core[3] >> 4;
            // A body whose length differs from the size in the header counts as incomplete.
            return bodyBytes.size() == bodySize ? bodyBytes : QByteArray();
        }
        return {};
    }

private:
    struct Part {
        std::map<int, QByteArray> segments;
        int lastSegment = -1;
        QByteArray joined() const
        {
            // Completeness is judged by count alone: once segment 2 is flagged as last, three
            // stored segments make the part complete.
            if (lastSegment < 0 || int(segments.size()) != lastSegment + 1)
                return {};
            // Starting from "" rather than a null array keeps a complete but empty part
            // distinguishable from an incomplete one, which returns null.
            QByteArray all("");
            // std::map iterates in ascending segment number, so the data joins in order.
            for (const auto& [number, data] : segments)
                all += data;
            return all;
        }
    };

    // The ContentName parameter of a MOT header (after the 7-byte core).
    static QString contentName(const QByteArray& header)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(header.constData());
        int position = 7;
        while (position < header.size()) {
            // The top two bits (PLI) give the data length: 0 means none, 1 means one byte, 2 means
            // four bytes, and 3 means a length field follows.
            const int pli = bytes[position] >> 6;
            const int id = bytes[position] & 0x3F;
            ++position;
            int length = pli == 0 ? 0 : pli == 1 ? 1 : pli == 2 ? 4 : -1;
            if (length < 0) {
                if (position >= header.size())
                    return {};
                // The length field holds 7 bits, or 15 bits when its top bit is set and the next
                // byte adds the low 8 bits.
                length = bytes[position] & 0x7F;
                if (bytes[position] & 0x80)
                    length = length << 8 | bytes[++position];
                ++position;
            }
            // Parameter 0x0C is the content name. Its first data byte is skipped, so a length of
            // 14 yields a 13-character name such as "picture-1.jpg".
            if (id == 0x0C && length > 1)
                return QString::fromLatin1(header.mid(position + 1, length - 1));
            position += length;
        }
        return {};
    }

    std::map<int, Part> headers;
    std::map<int, Part> bodies;
};

} // namespace

class PlatformDabTest : public QObject
{
    Q_OBJECT

private slots:
    void bandScanFindsEnsemblesAndServices_data();
    void bandScanFindsEnsemblesAndServices();
    void tuneLocksOnlyWhereAnEnsembleIs();
    void slideshowObjectsReassembleToThePicture();
    void dataFetchStaysInsideTheRecord_data();
    void dataFetchStaysInsideTheRecord();
};

void PlatformDabTest::bandScanFindsEnsemblesAndServices_data()
{
    QTest::addColumn<int>("pollPauseMs");
    // The first pause is the row's value and every later pause is 10 ms.
    QTest::newRow("polled as the program does") << 10;
    // The whole band (36 x 4 ms + 2 x 12 ms) passes before the first poll: both
    // ensembles are still reported, one per poll.
    QTest::newRow("first poll after the band") << 400;
}

void PlatformDabTest::bandScanFindsEnsemblesAndServices()
{
    QFETCH(int, pollPauseMs);
    DriverService service(DriverService::scenario("test-basic.json"));
    QVERIFY(service.isRunning());
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());

    quandrel::dab_scan_start start {};
    // A zeroed scan-start record starts the scan with all fields left at zero.
    QCOMPARE(call(node.handle, quandrel::RequestDabScanStart, start), 0);
    QList<FoundEnsemble> found;
    int lastBusyChannel = -1;
    quandrel::dab_scan_status status {};
    // The cap of 10000 polls at 10 ms each bounds the loop; the check after the loop tells a
    // timeout apart from a finished scan.
    for (int poll = 0; poll < 10000; ++poll) {
        QThread::msleep(poll == 0 ? pollPauseMs : 10);
        QCOMPARE(call(node.handle, quandrel::RequestDabScanStatus, status), 0);
        if (status.status == quandrel::ScanFinished)
            break;
        if (status.status == quandrel::ScanBusy) {
            // While busy, the reported channel index may repeat but must never go back.
            QVERIFY(status.channelIndex >= lastBusyChannel);
            lastBusyChannel = status.channelIndex;
        } else {
            // Any status other than busy or finished must be locked. The ensemble is listed right
            // away, while the scan holds that lock.
            QCOMPARE(int(status.status), int(quandrel::ScanLocked));
            FoundEnsemble ensemble { status.frequency, status.channelIndex, {}, {} };
            listEnsemble(node.handle, ensemble);
            found << ensemble;
        }
    }
    QCOMPARE(int(status.status), int(quandrel::ScanFinished));
    QCOMPARE(call(node.handle, quandrel::RequestDabScanStatus, status), 0);
    QCOMPARE(int(status.status), int(quandrel::ScanFinished));  // and on every later poll

    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].frequency, Frequency5C);
    // Channel indices count from 5A as 0, so 5C is 2, consistent with the frequencies above.
    QCOMPARE(found[0].channelIndex, 2);
    QCOMPARE(found[0].label, QString("Velmora Süd"));
    QCOMPARE(found[0].services, (QList<ListedService> {
        { 0, "Velmora Eins", 0xD210, { 1 } },
        { 1, "Velmora Zwölf 1", 0xD211, { 2, 12 } } }));
    QCOMPARE(found[1].frequency, Frequency11D);
    QCOMPARE(found[1].channelIndex, 27);
    QCOMPARE(found[1].label, QString("Test Mux"));
    QCOMPARE(found[1].services, (QList<ListedService> { { 0, "Test Jazz", 0xE1C0, {} } }));
}

void PlatformDabTest::tuneLocksOnlyWhereAnEnsembleIs()
{
    DriverService service(DriverService::scenario("test-basic.json"));
    QVERIFY(service.isRunning());
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());

    tune(node.handle, Frequency5C, 0xD210);
    QVERIFY(waitForLock(node.handle));
    quandrel::dab_status status {};
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, status), 0);
    // FIC quality must fall between 90 and 94; on failure, QVERIFY2 prints the value actually
    // read.
    QVERIFY2(status.ficQuality >= 90 && status.ficQuality <= 94, QByteArray::number(status.ficQuality));
    FoundEnsemble tuned { Frequency5C, 2, {}, {} };
    listEnsemble(node.handle, tuned);
    QCOMPARE(tuned.label, QString("Velmora Süd"));
    QCOMPARE(tuned.services.size(), 2);
    quandrel::dab_time time {};
    QCOMPARE(call(node.handle, quandrel::RequestDabTime, time), 0);
    // The tuner's clock must report the host's current year.
    QCOMPARE(int(time.year), QDate::currentDate().year());

    // An empty channel never locks, and then no ensemble answers.
    tune(node.handle, Frequency5A, 0);
    QThread::msleep(200);  // five times the scenario's lock time
    status = {};
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, status), 0);
    // After tuning to 5A, lock must read 0, and the service at index 0 must then be refused.
    QCOMPARE(int(status.lock), 0);
    quandrel::dab_service first {};
    QVERIFY(call(node.handle, quandrel::RequestDabService, first) != 0);
}

void PlatformDabTest::slideshowObjectsReassembleToThePicture()
{
    // A scenario of its own with a picture that needs several body segments.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // 9000 bytes drawn from a generator with the fixed seed 7, so every run builds the same
    // picture.
    QByteArray picture(9000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : picture)
        byte = char(generator.bounded(256));
    QFile pictureFile(directory.filePath("picture-1.jpg"));
    QVERIFY(pictureFile.open(QIODevice::WriteOnly));
    pictureFile.write(picture);
    pictureFile.close();
    QFile scenarioFile(directory.filePath("slides.json"));
    QVERIFY(scenarioFile.open(QIODevice::WriteOnly));
    // A 20 ms lock time and a very high data rate let the whole slideshow arrive well within the
    // 10 s wait below.
    scenarioFile.write(R"({"devices":[{"id":"velmora-0001","dabNode":"/dev/velmora/dab0","fmNode":""}],
        "timing":{"dabLockMs":20,"padBytesPerSecond":1000000},
        "ensembles":[{"channel":"5C","label":"Slides","services":[{"id":"0xD210","label":"Pictures",
        "components":[1],"labels":["Slide test label"],"slides":["picture-1.jpg"]}]}]})");
    scenarioFile.close();

    DriverService service(scenarioFile.fileName());
    QVERIFY(service.isRunning());
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());
    tune(node.handle, Frequency5C, 0xD210);
    QVERIFY(waitForLock(node.handle));

    MotCollector collector;
    QStringList labels;
    // Room for the head plus DabDataPayloadCapacity bytes, so any fetch fits into the buffer.
    std::vector<uint8_t> buffer(sizeof(quandrel::dab_data_request) + quandrel::DabDataPayloadCapacity);
    const bool complete = waitUntil([&] {
        // Each round drains the waiting items one by one. Returning false ends the round, and
        // waitUntil tries again after 2 ms until 10 s have passed.
        for (;;) {
            quandrel::dab_data_request query {};
            query.mode = quandrel::DabDataQuery;
            // The query reports the length of the next waiting item; 0 means nothing is waiting.
            if (call(node.handle, quandrel::RequestDabData, query) != 0 || query.length == 0)
                return false;
            quandrel::dab_data_request head {};
            head.mode = quandrel::DabDataFetch;
            // The fetch asks for exactly the length the query reported.
            head.length = query.length;
            std::memcpy(buffer.data(), &head, sizeof(head));
            if (net_ioctl(node.handle, quandrel::RequestDabData, buffer.data()) != 0)
                return false;
            // The head is read back because the service fills in the item's type and actual
            // length.
            std::memcpy(&head, buffer.data(), sizeof(head));
            const QByteArray payload(reinterpret_cast<const char*>(buffer.data()) + sizeof(head), head.length);
            // Only payloads whose first byte lacks bit 0x10 are taken as label text, which starts
            // after that first byte.
            if (head.type == quandrel::DabDataLabel && payload.size() > 1 && !(payload[0] & 0x10))
                labels << QString::fromLatin1(payload.mid(1));
            if (head.type == quandrel::DabDataGroup && !collector.add(payload))
                return false;  // a data group that fails its CRC or framing
            // After every item, the collector is checked to see whether the picture is complete.
            if (!collector.body("picture-1.jpg").isNull())
                return true;
        }
    }, 10000);
    QVERIFY(complete);
    QCOMPARE(collector.body("picture-1.jpg"), picture);
    QVERIFY(labels.contains("Slide test label"));
}

// The record sizes assume a 5-byte head. The last row asks for 65535 bytes but provides only 5 +
// 10000, so it passes only if writes stop within DabDataPayloadCapacity.
void PlatformDabTest::dataFetchStaysInsideTheRecord_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("askedLength");
    QTest::addColumn<int>("recordSize");
    QTest::newRow("query") << int(quandrel::DabDataQuery) << 0 << 5;
    QTest::newRow("fetch shorter than the item") << int(quandrel::DabDataFetch) << 3 << 5 + 3;
    QTest::newRow("fetch of nothing") << int(quandrel::DabDataFetch) << 0 << 5;
    QTest::newRow("fetch beyond the payload area") << int(quandrel::DabDataFetch) << 65535 << 5 + 10000;
}

void PlatformDabTest::dataFetchStaysInsideTheRecord()
{
    QFETCH(int, mode);
    QFETCH(int, askedLength);
    QFETCH(int, recordSize);
    DriverService service(DriverService::scenario("test-basic.json"));
    QVERIFY(service.isRunning());
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());
    tune(node.handle, Frequency5C, 0xD210);  // sends a dynamic label of 18 bytes
    QVERIFY(waitForLock(node.handle));
    // Waits until an item longer than 3 bytes is waiting, so a fetch of 3 is shorter than that
    // item.
    QVERIFY(waitUntil([&] {
        quandrel::dab_data_request query {};
        query.mode = quandrel::DabDataQuery;
        return call(node.handle, quandrel::RequestDabData, query) == 0 && query.length > 3;
    }));

    constexpr int GuardSize = 64;
    // The 0x5A fill after recordSize is a guard; any byte written past the record changes it and
    // fails the comparison below.
    QByteArray memory(recordSize + GuardSize, char(0x5A));
    quandrel::dab_data_request head {};
    head.mode = uint8_t(mode);
    head.length = uint16_t(askedLength);
    std::memcpy(memory.data(), &head, sizeof(head));
    // Every row must succeed, including a fetch of nothing and a fetch beyond the payload area.
    QCOMPARE(net_ioctl(node.handle, quandrel::RequestDabData, memory.data()), 0);
    QCOMPARE(memory.mid(recordSize), QByteArray(GuardSize, char(0x5A)));
    std::memcpy(&head, memory.constData(), sizeof(head));
    // A fetch reports no more than it asked for and never more than the capacity. A query reports
    // the full length of the waiting item.
    if (mode == quandrel::DabDataFetch)
        QVERIFY(head.length <= qMin(askedLength, quandrel::DabDataPayloadCapacity));
    else
        QVERIFY(head.length > 3);
}

QTEST_GUILESS_MAIN(PlatformDabTest)
#include "tst_platform_dab.moc"
