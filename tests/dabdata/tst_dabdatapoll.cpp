// The DAB data poll (request 119): the query and fetch records, the label text and its
// signal, the hand-over of data groups to the slideshow, the `more` byte and the label timer,
// and items too long for the payload area.
#include "dabdatafixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// One item waiting in the tuner, as the scripted request 119 hands it out.
struct PendingItem {
    quint8 type = quandrel::DabDataLabel;
    QByteArray payload;
    quint8 more = 0;
    int queriedLength = -1;  // what the query reports; -1: the payload's length
    int fetchedLength = -1;  // what the fetch leaves in `length`; -1: the bytes copied
    bool fetchFails = false;
};

PendingItem label(const QByteArray& payload, quint8 more = 0)
{
    PendingItem item;
    item.payload = payload;
    item.more = more;
    return item;
}

// A label item from a literal that may hold NUL bytes (the prefix byte often is one).
template <int N>
PendingItem label(const char (&payload)[N], quint8 more = 0)
{
    return label(QByteArray(payload, N - 1), more);
}

// A worker on the double with its node open; request 119 serves `pending` in order.
struct PollFixture {
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker{&library, &clock};
    QVector<PendingItem> pending;
    bool queryFails = false;
    QVector<qint64> queryTimes;  // the clock at each query

    // With `openNode` the tests call pollDabData() themselves; without, the worker loop
    // finds a tuner and opens it.
    explicit PollFixture(bool openNode = true)
    {
        if (openNode)
            WorkerTestAccess::openNode(worker, library);
        library.on(quandrel::RequestDabData, [this](QByteArray& record) { return serve(record); });
    }

    int serve(QByteArray& record)
    {
        auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
        if (head->mode == quandrel::DabDataQuery) {
            queryTimes.append(clock.now);
            if (queryFails)
                return -1;
            const PendingItem* next = pending.isEmpty() ? nullptr : &pending.first();
            head->length = !next ? 0
                                 : quint16(next->queriedLength >= 0 ? next->queriedLength
                                                                    : next->payload.size());
            return 0;
        }
        if (pending.isEmpty())
            return -1;
        const PendingItem item = pending.takeFirst();
        if (item.fetchFails)
            return -1;
        // The double's record is sized from the head the worker sent: never more.
        const int copied = qMin(item.payload.size(), record.size() - 5);
        std::memcpy(record.data() + 5, item.payload.constData(), size_t(copied));
        head->type = item.type;
        head->more = item.more;
        head->length = quint16(item.fetchedLength >= 0 ? item.fetchedLength : copied);
        return 0;
    }

    QVector<RecordedRequest> dataRequests() const
    {
        return library.requestsOf(quandrel::RequestDabData);
    }
};

} // namespace

Q_DECLARE_METATYPE(PendingItem)

class DabDataPollTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pictureFolder(); }  // pictures go under a temporary folder
    void cleanup() { removeScratchFiles(); }

    // Which label items replace the text (and say so), and which leave it alone.
    void labels_data()
    {
        QTest::addColumn<PendingItem>("item");
        QTest::addColumn<QString>("text");  // null: the previous text stays, nothing emitted

        const auto cut = [](int length) {
            PendingItem item = label("\x00" "AB");
            item.fetchedLength = length;
            return item;
        };
        QTest::newRow("length 0") << cut(0) << QString();
        QTest::newRow("length 1") << cut(1) << QString();
        QTest::newRow("length 2") << cut(2) << QString();
        QTest::newRow("length 3") << cut(3) << QStringLiteral("AB");
        QTest::newRow("command segment") << label("\x10" "AB") << QString();
        QTest::newRow("command flag among other prefix bits") << label("\x1A" "AB") << QString();
        QTest::newRow("other prefix bits") << label("\x2F" "AB") << QStringLiteral("AB");
        QTest::newRow("dollar sign and l with stroke")
            << label("\x00\xAB\x24") << QString::fromUtf8("$\xC5\x82");
        QTest::newRow("a whole label")
            << label("\x00Velmora \x80\x8D\xA9\x0A")
            << QString::fromUtf8("Velmora \xC3\xA1\xC3\x9F\xE2\x82\xAC\n");
        PendingItem other = label("\x00" "AB");
        other.type = 3;
        QTest::newRow("neither label nor data group") << other << QString();
    }

    void labels()
    {
        QFETCH(PendingItem, item);
        QFETCH(QString, text);

        PollFixture f;
        f.pending = {label("\x00" "before"), item};
        QSignalSpy updated(&f.worker, &Worker::dlsUpdated);
        f.worker.pollDabData();
        QCOMPARE(f.worker.getDLS(), QStringLiteral("before"));
        QCOMPARE(updated.count(), 1);

        f.worker.pollDabData();
        QCOMPARE(f.worker.getDLS(), text.isNull() ? QStringLiteral("before") : text);
        QCOMPARE(updated.count(), text.isNull() ? 1 : 2);
    }

    void sameTextTwiceEmitsTwice()
    {
        PollFixture f;
        f.pending = {label("\x00" "News"), label("\x00" "News")};
        QSignalSpy updated(&f.worker, &Worker::dlsUpdated);
        f.worker.pollDabData();
        f.worker.pollDabData();
        QCOMPARE(updated.count(), 2);
        QCOMPARE(f.worker.getDLS(), QStringLiteral("News"));
    }

    // The query is a cleared 5-byte record with mode 1; the fetch asks for the queried length
    // in the one buffer that lives as long as the worker; nothing pending or a failing query
    // makes no fetch.
    void requestRecords()
    {
        PollFixture f;
        f.worker.pollDabData();
        QCOMPARE(f.dataRequests().size(), 1);
        QCOMPARE(f.dataRequests()[0].sent, QByteArray("\x01\x00\x00\x00\x00", 5));
        const unsigned char* buffer = WorkerTestAccess::dabDataBuffer(f.worker);
        QVERIFY(buffer);

        f.pending = {label("\x00" "Hello")};
        f.worker.pollDabData();
        const QVector<RecordedRequest> requests = f.dataRequests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[1].sent, QByteArray("\x01\x00\x00\x00\x00", 5));
        const auto* fetch = reinterpret_cast<const quandrel::dab_data_request*>(requests[2].sent.constData());
        QCOMPARE(int(fetch->mode), 0);
        QCOMPARE(int(fetch->type), 0);
        QCOMPARE(int(fetch->length), 6);
        QCOMPARE(WorkerTestAccess::dabDataBuffer(f.worker), buffer);

        f.queryFails = true;
        f.pending = {label("\x00" "Lost")};
        f.worker.pollDabData();
        QCOMPARE(f.dataRequests().size(), 4);
        QCOMPARE(f.worker.getDLS(), QStringLiteral("Hello"));
    }

    // The label timer restarts only when the last successful fetch said nothing more waits.
    void moreByteHoldsTheTimer()
    {
        PollFixture f;
        const auto pollAfterIdle = [&f]() {
            f.clock.advance(5000);
            f.worker.pollDabData();
            return WorkerTestAccess::labelTimerElapsed(f.worker) == 0;  // restarted
        };
        QVERIFY(pollAfterIdle());  // nothing pending

        f.pending = {label("\x00" "One", 1)};
        QVERIFY(!pollAfterIdle());
        f.queryFails = true;
        QVERIFY(!pollAfterIdle());  // a failing query does not clear `more`
        f.queryFails = false;
        QVERIFY(!pollAfterIdle());  // nor does an empty queue
        PendingItem failing = label("\x00" "Two", 0);
        failing.fetchFails = true;
        f.pending = {failing};
        QVERIFY(!pollAfterIdle());  // nor a failing fetch
        f.pending = {label("\x00" "Three", 0)};
        QVERIFY(pollAfterIdle());
        QCOMPARE(f.worker.getDLS(), QStringLiteral("Three"));
    }

    // An item longer than the payload area is fetched cut to the area, so that it leaves the
    // queue, and then dropped; the next item comes through.
    void itemLongerThanPayloadArea()
    {
        PollFixture f;
        PendingItem huge = label(QByteArray(12000, 'x'));
        huge.payload[0] = '\0';
        huge.more = 1;
        f.pending = {huge, label("\x00" "After")};
        QSignalSpy updated(&f.worker, &Worker::dlsUpdated);

        f.worker.pollDabData();
        const QVector<RecordedRequest> requests = f.dataRequests();
        QCOMPARE(requests.size(), 2);
        const auto* fetch = reinterpret_cast<const quandrel::dab_data_request*>(requests[1].sent.constData());
        QCOMPARE(int(fetch->length), quandrel::DabDataPayloadCapacity);
        QCOMPARE(updated.count(), 0);
        QVERIFY(f.worker.getDLS().isEmpty());

        f.worker.pollDabData();
        QCOMPARE(f.worker.getDLS(), QStringLiteral("After"));
    }

    // Data groups go to the slideshow; the poll emits finished() when a header closes a picture.
    void dataGroupsReachTheSlideshow()
    {
        using namespace groups;
        PollFixture f;
        const QByteArray name = scratchName("poll.jpg");
        const auto group = [](const QByteArray& bytes) {
            PendingItem item;
            item.type = quandrel::DabDataGroup;
            item.payload = bytes;
            return item;
        };
        f.pending = {group(header(5, contentName(name))), group(body(5, "JPEG")),
                     label("\x00" "Between"), group(body(5, "DATA")),
                     group(header(5, contentName(name)))};
        QSignalSpy finished(&f.worker, &Worker::finished);
        for (int i = 0; i < 4; ++i)
            f.worker.pollDabData();
        QCOMPARE(finished.count(), 0);
        f.worker.pollDabData();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.worker.getFinishedContentName(), scratchPath("poll.jpg"));
        QCOMPARE(fileContents(scratchPath("poll.jpg")), QByteArray("JPEGDATA"));
        QCOMPARE(f.worker.getDLS(), QStringLiteral("Between"));
    }

    // Through the worker loop in DAB mode: no data poll without lock; with lock one poll a
    // little over a second apart, and the next at once while the tuner reports more.
    void loopCadence_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QVector<quint8>>("moreBytes");  // one label item each
        QTest::addColumn<QVector<qint64>>("gaps");       // between queries, in ms

        QTest::newRow("not locked") << false << QVector<quint8>{1, 0} << QVector<qint64>{};
        QTest::newRow("locked, nothing waiting")
            << true << QVector<quint8>{} << QVector<qint64>{1001, 1001, 1001};
        QTest::newRow("locked, items waiting")
            << true << QVector<quint8>{1, 1, 1, 0} << QVector<qint64>{0, 0, 0, 1001, 1001};
    }

    void loopCadence()
    {
        QFETCH(bool, locked);
        QFETCH(QVector<quint8>, moreBytes);
        QFETCH(QVector<qint64>, gaps);

        PollFixture f(false);
        f.library.enumeration.append(FakeDeviceLibrary::makeDevice(
            "velmora-0001", "Velmora Tuner", "/dev/velmora-radio0", "/dev/velmora-dab0"));
        f.library.on(quandrel::RequestDabStatus, [locked](QByteArray& record) {
            record[4] = locked ? 1 : 0;
            return 0;
        });
        for (quint8 more : moreBytes)
            f.pending.append(label("\x00" "Text", more));
        f.worker.startLoop();
        f.worker.runPass();
        f.worker.tuneDabChannel(197648, 4, true, 0xE304, true);
        const qint64 end = f.clock.now + 4500;
        for (int pass = 0; pass < 1000 && f.clock.now < end; ++pass)
            f.worker.runPass();

        if (!locked) {
            QVERIFY(f.library.requestsOf(quandrel::RequestDabData).isEmpty());
            return;
        }
        QVERIFY(f.queryTimes.size() > gaps.size());
        for (int i = 0; i < gaps.size(); ++i)
            QCOMPARE(f.queryTimes[i + 1] - f.queryTimes[i], gaps[i]);
        QVERIFY(f.pending.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DabDataPollTest)
#include "tst_dabdatapoll.moc"
