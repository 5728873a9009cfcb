// The DAB data poll (request 119) through the worker's loop: the query and fetch records, the
// label text and its signal, the hand-over of data groups to the slideshow, the cadence with
// and without lock and while the tuner reports more items waiting, and items too long for
// the payload area.
#include "dabdatafixture.h"

#include <QSignalSpy>
#include <QtTest>

using Items = QVector<PendingItem>;

namespace {

const QByteArray QueryRecord("\x01\x00\x00\x00\x00", 5);

const quandrel::dab_data_request& head(const RecordedRequest& request)
{
    return *reinterpret_cast<const quandrel::dab_data_request*>(request.sent.constData());
}

} // namespace

Q_DECLARE_METATYPE(PendingItem)
Q_DECLARE_METATYPE(Items)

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
            PendingItem item = PendingItem::label("\x00" "AB");
            item.fetchedLength = length;
            return item;
        };
        QTest::newRow("length 0") << cut(0) << QString();
        QTest::newRow("length 1") << cut(1) << QString();
        QTest::newRow("length 2") << cut(2) << QString();
        QTest::newRow("length 3") << cut(3) << QStringLiteral("AB");
        QTest::newRow("the fetch reports more than was asked for") << cut(4) << QString();
        QTest::newRow("the same text again is told again") << PendingItem::label("\x00" "before") << QStringLiteral("before");
        QTest::newRow("command segment") << PendingItem::label("\x10" "AB") << QString();
        QTest::newRow("command flag among other prefix bits") << PendingItem::label("\x1A" "AB") << QString();
        QTest::newRow("other prefix bits") << PendingItem::label("\x2F" "AB") << QStringLiteral("AB");
        QTest::newRow("dollar sign and l with stroke")
            << PendingItem::label("\x00\xAB\x24") << QString::fromUtf8("$\xC5\x82");
        QTest::newRow("a whole label")
            << PendingItem::label("\x00Velmora \x80\x8D\xA9\x0A") << QString::fromUtf8("Velmora \xC3\xA1\xC3\x9F\xE2\x82\xAC\n");
        PendingItem other = PendingItem::label("\x00" "AB");
        other.type = 3;
        QTest::newRow("neither label nor data group") << other << QString();
    }

    void labels()
    {
        QFETCH(PendingItem, item);
        QFETCH(QString, text);

        DabDataRig f;
        QSignalSpy updated(&f.worker(), &Worker::dlsUpdated);
        f.pending = {PendingItem::label("\x00" "before")};
        QVERIFY(f.deliver());
        QCOMPARE(f.worker().getDLS(), QStringLiteral("before"));
        QCOMPARE(updated.count(), 1);

        f.pending = {item};
        QVERIFY(f.deliver());
        QCOMPARE(f.worker().getDLS(), text.isNull() ? QStringLiteral("before") : text);
        QCOMPARE(f.worker().nowPlaying().dynamicLabel, f.worker().getDLS());
        QCOMPARE(updated.count(), text.isNull() ? 1 : 2);
    }

    // The query is a cleared 5-byte record with mode 1; the fetch after it asks for the
    // queried length; a query that fails or finds nothing is followed by no fetch.
    void requestRecords()
    {
        DabDataRig f;
        f.pending = {PendingItem::label("\x00" "Hello")};
        QVERIFY(f.deliver());
        QVector<RecordedRequest> requests = f.dataRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].sent, QueryRecord);
        QCOMPARE(int(head(requests[1]).mode), int(quandrel::DabDataFetch));
        QCOMPARE(int(head(requests[1]).type), 0);
        QCOMPARE(int(head(requests[1]).length), 6);
        QCOMPARE(requests[1].returned.size(), 5 + 6);

        f.pending = {PendingItem::failingQuery(), PendingItem::nothing()};
        QVERIFY(f.deliver());
        requests = f.dataRequests().mid(2);
        QCOMPARE(requests.size(), 2);
        for (const RecordedRequest& query : requests)
            QCOMPARE(query.sent, QueryRecord);
        QCOMPARE(f.worker().getDLS(), QStringLiteral("Hello"));
    }

    // No data poll without lock; with lock one poll a little over a second after the last
    // one that said nothing more is waiting, the next at once while the tuner says more is,
    // and retries 15 ms apart while it said so and nothing could be fetched.
    void cadence_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<Items>("items");
        QTest::addColumn<QVector<qint64>>("gaps");  // between queries, in ms

        const auto more = [](quint8 flag) { return PendingItem::label("\x00" "Text", flag); };
        PendingItem failingFetch = more(0);
        failingFetch.fetchFails = true;

        QTest::newRow("not locked") << false << Items{more(1), more(0)} << QVector<qint64>{};
        QTest::newRow("locked, nothing waiting") << true << Items{} << QVector<qint64>{1001, 1001, 1001};
        QTest::newRow("locked, items waiting")
            << true << Items{more(1), more(1), more(1), more(0)} << QVector<qint64>{0, 0, 0, 1001, 1001};
        QTest::newRow("more waiting, but a failing query, an empty queue and a failing fetch")
            << true << Items{more(1), PendingItem::failingQuery(), PendingItem::nothing(), failingFetch, more(0)}
            << QVector<qint64>{0, 15, 15, 15, 1001};
    }

    void cadence()
    {
        QFETCH(bool, locked);
        QFETCH(Items, items);
        QFETCH(QVector<qint64>, gaps);

        DabDataRig f(locked);
        f.pending = items;
        f.rig.runFor(6000);
        if (!locked) {
            QVERIFY(f.dataRequests().isEmpty());
            return;
        }
        QVERIFY(f.pending.isEmpty());
        QVERIFY(f.queryTimes.size() > gaps.size());
        QVector<qint64> measured;
        for (int i = 0; i < gaps.size(); ++i)
            measured << f.queryTimes[i + 1] - f.queryTimes[i];
        QCOMPARE(measured, gaps);
    }

    // An item longer than the payload area is fetched cut to the area, so that it leaves the
    // queue, and then dropped, label or data group; the next item comes through.
    void tooLongItemsAreDropped_data()
    {
        QTest::addColumn<PendingItem>("item");
        QTest::addColumn<PendingItem>("next");
        QTest::addColumn<QString>("label");  // what `next` makes the label; null: it completes a picture

        PendingItem label = PendingItem::label(QByteArray(12000, 'x'), 1);
        label.payload[0] = '\0';
        QTest::newRow("label") << label << PendingItem::label("\x00" "After") << QStringLiteral("After");

        // The last group of a picture, said to be longer than it is.
        const QByteArray last = groups::picture(7, scratchName("long.jpg"), "tiny").body.last();
        PendingItem group = PendingItem::dataGroup(last, 1);
        group.queriedLength = quandrel::DabDataPayloadCapacity + 1;
        QTest::newRow("data group") << group << PendingItem::dataGroup(last) << QString();
    }

    void tooLongItemsAreDropped()
    {
        QFETCH(PendingItem, item);
        QFETCH(PendingItem, next);
        QFETCH(QString, label);

        DabDataRig f;
        f.addGroups(groups::picture(7, scratchName("long.jpg"), "tiny").header);
        QVERIFY(f.deliver());
        QSignalSpy updated(&f.worker(), &Worker::dlsUpdated);
        QSignalSpy finished(&f.worker(), &Worker::finished);
        const int before = f.dataRequests().size();

        f.pending = {item};
        QVERIFY(f.deliver());
        const QVector<RecordedRequest> requests = f.dataRequests().mid(before);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(int(head(requests[1]).length), quandrel::DabDataPayloadCapacity);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.worker().getDLS().isEmpty());

        f.pending = {next};
        QVERIFY(f.deliver());
        QCOMPARE(f.worker().getDLS(), label.isNull() ? QString() : label);
        QCOMPARE(updated.count(), label.isNull() ? 0 : 1);
        QCOMPARE(finished.count(), label.isNull() ? 1 : 0);
    }

    // Data groups go to the slideshow, labels between them to the label; the poll emits
    // finished() when the group that completes a picture arrives.
    void dataGroupsReachTheSlideshow()
    {
        const groups::ObjectGroups picture = groups::picture(5, scratchName("poll.jpg"), "JPEGDATA", 4);
        DabDataRig f;
        QSignalSpy finished(&f.worker(), &Worker::finished);
        f.pending = {PendingItem::dataGroup(picture.header[0]), PendingItem::dataGroup(picture.body[0]),
                     PendingItem::label("\x00" "Between")};
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 0);
        f.pending = {PendingItem::dataGroup(picture.body[1])};
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.worker().getFinishedContentName(), scratchPath("poll.jpg"));
        QCOMPARE(fileContents(scratchPath("poll.jpg")), QByteArray("JPEGDATA"));
        QCOMPARE(f.worker().getDLS(), QStringLiteral("Between"));
    }
};

QTEST_GUILESS_MAIN(DabDataPollTest)
#include "tst_dabdatapoll.moc"
