// The device library against a service that answers wrongly: a success that carries fewer
// bytes than the request's record (or none at all) is a failure, and the caller's record
// is left as it was; an answer is never copied past the record.
#include "librarycalls.h"
#include "scriptedservice.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds the raw bytes of a dab_data_request head, fields in the order mode, type, length, more,
// so that a data row can hold a caller's record or a scripted answer as plain bytes; its size is
// sizeof(dab_data_request).
QByteArray dataHead(quint8 mode, quint8 type, quint16 length, quint8 more = 0)
{
    const quandrel::dab_data_request head { mode, type, length, more };
    return QByteArray(reinterpret_cast<const char*>(&head), sizeof(head));
}

} // namespace

class PlatformAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void requestTakesOnlyWholeAnswers_data();
    void requestTakesOnlyWholeAnswers();
    void enumerationTakesOnlyWholeRecords_data();
    void enumerationTakesOnlyWholeRecords();
};

void PlatformAnswersTest::requestTakesOnlyWholeAnswers_data()
{
    QTest::addColumn<qulonglong>("request");
    QTest::addColumn<QByteArray>("record");     // as the caller passes it (its whole size)
    QTest::addColumn<int>("status");            // the service's answer
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QByteArray>("expected");   // the record afterwards

    // The rows assume dab_status is 12 bytes: a 6-byte answer is half of it, and a 20-byte answer
    // must end up cut to its first 12 bytes.
    const QByteArray status(int(sizeof(quandrel::dab_status)), '\0');
    const qulonglong statusRequest = quandrel::RequestDabStatus;
    const qulonglong dataRequest = quandrel::RequestDabData;
    // Status 0 with an empty payload still fails, and the zeroed record is expected back
    // unchanged.
    QTest::newRow("success without a body") << statusRequest << status << 0 << QByteArray() << false << status;
    QTest::newRow("success with half a record")
        << statusRequest << status << 0 << QByteArray(6, '\x11') << false << status;
    QTest::newRow("success with the whole record")
        << statusRequest << status << 0 << QByteArray(12, '\x22') << true << QByteArray(12, '\x22');
    // A longer answer to the status request succeeds, but only the first 12 bytes reach the
    // caller's record.
    QTest::newRow("success with more than the record")
        << statusRequest << status << 0 << QByteArray(20, '\x33') << true << QByteArray(12, '\x33');
    // A failing status rejects even a full payload, so the record stays zeroed.
    QTest::newRow("failure status") << statusRequest << status << -3 << QByteArray(12, '\x44') << false << status;

    // A query record is only the head, and a head-sized answer fills it completely.
    const QByteArray query = dataHead(quandrel::DabDataQuery, 0, 0);
    QTest::newRow("data query without a body") << dataRequest << query << 0 << QByteArray() << false << query;
    QTest::newRow("data query with its head")
        << dataRequest << query << 0 << dataHead(1, 2, 7) << true << dataHead(1, 2, 7);

    // A fetch asks for 10 payload bytes; the item may be shorter, never longer.
    const QByteArray fetch = dataHead(quandrel::DabDataFetch, 0, 10) + QByteArray(10, '\0');
    QTest::newRow("data fetch without a body") << dataRequest << fetch << 0 << QByteArray() << false << fetch;
    // The answer's head says 3 bytes and carries "abc": the head and those 3 bytes are copied, and
    // the caller's last 7 zero bytes stay as they were.
    QTest::newRow("data fetch of a shorter item")
        << dataRequest << fetch << 0 << dataHead(0, 1, 3, 1) + "abc" << true
        << dataHead(0, 1, 3, 1) + "abc" + QByteArray(7, '\0');
    QTest::newRow("data fetch of an empty item")
        << dataRequest << fetch << 0 << dataHead(0, 0, 0) << true << dataHead(0, 0, 0) + QByteArray(10, '\0');
    // The answer's head claims 8 bytes but only 3 follow, so the call fails and nothing of the
    // answer lands in the record.
    QTest::newRow("data fetch whose head promises more than it carries")
        << dataRequest << fetch << 0 << dataHead(0, 2, 8) + "abc" << false << fetch;
    // The caller asked for 4 payload bytes and the answer's head claims 6. Unlike the status
    // request, this whole answer is refused rather than cut down.
    QTest::newRow("data fetch of more than was asked")
        << dataRequest << dataHead(0, 0, 4) + QByteArray(4, '\0') << 0 << dataHead(0, 2, 6) + "abcdef" << false
        << dataHead(0, 0, 4) + QByteArray(4, '\0');
}

void PlatformAnswersTest::requestTakesOnlyWholeAnswers()
{
    QFETCH(qulonglong, request);
    QFETCH(QByteArray, record);
    QFETCH(int, status);
    QFETCH(QByteArray, payload);
    QFETCH(bool, succeeds);
    QFETCH(QByteArray, expected);

    // Only the ioctl gets the row's status and payload; every other request gets status 0 with no
    // payload, which is enough for the open to succeed.
    ScriptedService service([&](uint8_t opcode, const QByteArray&) {
        if (opcode == wire::OpIoctl)
            return ScriptedAnswer { status, payload };
        return ScriptedAnswer {};  // the open succeeds
    });
    QVERIFY(service.isListening());
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());

    // A heap block of exactly the record's size: a copy past it shows in sanitizer runs.
    std::unique_ptr<char[]> bytes(new char[size_t(record.size())]);
    std::memcpy(bytes.get(), record.constData(), size_t(record.size()));
    // net_ioctl is called directly because the record here is raw bytes, not a typed structure.
    const int result = net_ioctl(node.handle, request, bytes.get());
    QCOMPARE(result == 0, succeeds);
    QCOMPARE(QByteArray(bytes.get(), record.size()), expected);
    // The service must have answered exactly two requests in the order the string gives. A retried
    // or extra request would make the string longer.
    QCOMPARE(service.opcodes(), QByteArray("OI"));
}

void PlatformAnswersTest::enumerationTakesOnlyWholeRecords_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("listed");
    // Only a payload of exactly this size is listed. A longer payload is refused, unlike a longer
    // answer to the status request.
    const int size = int(sizeof(quandrel::device_enum_record));
    QTest::newRow("no body") << QByteArray() << false;
    QTest::newRow("part of a record") << QByteArray(100, 'x') << false;
    QTest::newRow("a whole record") << QByteArray(size, 'x') << true;
    QTest::newRow("more than a record") << QByteArray(size + 1, 'x') << false;
}

void PlatformAnswersTest::enumerationTakesOnlyWholeRecords()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, listed);
    // Every request, including the enumeration itself, gets status 0 and the row's payload.
    ScriptedService service([&](uint8_t, const QByteArray&) { return ScriptedAnswer { 0, payload }; });
    QVERIFY(service.isListening());
    const int connection = net_connect(0);
    QVERIFY(connection >= 0);
    int group = 0;
    void* record = net_device_enum(connection, &group, 0);
    QCOMPARE(record != nullptr, listed);
    if (record)
        QCOMPARE(QByteArray(static_cast<const char*>(record), payload.size()), payload);
    // The record is released with std::free; for a null record this does nothing.
    std::free(record);
    net_close(connection);
}

QTEST_GUILESS_MAIN(PlatformAnswersTest)
#include "tst_platform_answers.moc"
