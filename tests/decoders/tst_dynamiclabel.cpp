// The dynamic label: text segments as the worker stores them, and DL Plus command segments
// that tag the label's artist and title, from hand-made payloads, the standard's worked
// example and the stand-in's carousel.
#include "broadcast.h"
#include "decoders/dynamiclabel.h"
#include "decoders/ebulatin.h"
#include "decoders/nowplaying.h"

#include <QtTest>

namespace {

using Payloads = QVector<QByteArray>;

// A text segment as request 119 hands it out: the prefix (toggle, first, last, field 1),
// then the whole label in EBU Latin.
QByteArray text(const QByteArray& label, bool toggle = false)
{
    // The field value is one less than the label's byte count, capped at 15. So "Hello" gives 4
    // and the prefix byte 0x64, or 0xE4 with the toggle. A label of 16 bytes or more gets 0x6F
    // (0xEF), while all its bytes still follow the prefix.
    const int field = qMin(label.size(), 16) - 1;
    return QByteArray(1, char((toggle ? 0x80 : 0) | 0x60 | field)) + label;
}

// QByteArray::fromHex skips the spaces, so the rows can write payloads byte by byte, as in "72 06
// 05".
QByteArray hex(const char* bytes)
{
    return QByteArray::fromHex(bytes);
}

// A DL Plus command: item toggle and running, then tags as (type, start, length).
QByteArray dlPlusCommand(bool link, bool itemToggle, bool itemRunning, const std::vector<broadcast::TextTag>& tags)
{
    // The same link value goes to both of the first two parameters of broadcast::dlPlusCommand.
    // The tags are (type, start, length) in characters of the label: {1, 8, 17} is "Bohemian
    // Rhapsody" after the 8 characters of "Queen - ".
    const std::vector<uint8_t> bytes = broadcast::dlPlusCommand(link, link, itemToggle, itemRunning, tags);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

int feed(DynamicLabel& label, const Payloads& payloads)
{
    // Only the flags of the last payload are returned, since each call overwrites the one before;
    // an empty list gives NoChange. Rows such as "repeated: no change" rely on this to judge just
    // the final command.
    int last = DynamicLabel::NoChange;
    for (const QByteArray& payload : payloads)
        last = label.handlePayload(reinterpret_cast<const unsigned char*>(payload.constData()), payload.size());
    return last;
}

// The worked example of the DL Plus standard: "Queen - Bohemian Rhapsody" with ITEM.ARTIST
// and ITEM.TITLE, item toggle 0, item running 1.
const QByteArray Queen = text("Queen - Bohemian Rhapsody");
// Three rows below feed payloads that differ from these bytes in one place and must be ignored:
// the link bit row changes the second byte (06 to 86), "other DL Plus command" the third (05 to
// 15) and "another command code" the first (72 to 73).
const QByteArray QueenTags = hex("72 06 05 04 00 04 01 08 10");

} // namespace

class DynamicLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void textSegments_data();
    void textSegments();
    void dlPlus_data();
    void dlPlus();
    void truncatedCommandsChangeNothing_data();
    void truncatedCommandsChangeNothing();
    void standInCarousel();
    void reset();
};

void DynamicLabelTest::textSegments_data()
{
    QTest::addColumn<Payloads>("payloads");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("changes");

    // Each row gives the payloads fed in order, the text expected afterwards and the flags
    // returned for the last payload alone.
    QTest::newRow("one label") << Payloads{text("Hello")} << "Hello" << int(DynamicLabel::TextStored);
    // Three bytes is the shortest payload that is stored: one prefix byte and two characters. The
    // next two rows show that two bytes or one change nothing.
    QTest::newRow("length 3 gives two characters") << Payloads{hex("00 41 42")} << "AB" << int(DynamicLabel::TextStored);
    QTest::newRow("length 2 keeps the label") << Payloads{text("Hello"), hex("00 41")} << "Hello" << 0;
    QTest::newRow("length 1 keeps the label") << Payloads{text("Hello"), hex("00")} << "Hello" << 0;
    QTest::newRow("empty keeps the label") << Payloads{text("Hello"), QByteArray()} << "Hello" << 0;
    // Storing the same text again still reports TextStored, so the flag tells that a text segment
    // was taken, not that the text differs.
    QTest::newRow("the same text is stored again") << Payloads{text("Hello"), text("Hello")} << "Hello"
                                                   << int(DynamicLabel::TextStored);
    QTest::newRow("replaced whole") << Payloads{text("Hello world"), text("Hi")} << "Hi" << int(DynamicLabel::TextStored);
    // Bytes are read through the EBU Latin table, so these bytes give other characters than they
    // would in ASCII.
    QTest::newRow("EBU Latin, not ASCII") << Payloads{hex("00 24 AB 5E")} << QStringLiteral("\u0142$\u0141")
                                          << int(DynamicLabel::TextStored);
    // Bytes below 0x20 are not dropped: each still gives one character, and the table maps some of
    // them to other code points.
    QTest::newRow("control codes pass through") << Payloads{hex("00 41 0A 42 0B 43 1F")}
                                                << QString::fromUtf16(u"A\u000aB\u000bC\u0082") << int(DynamicLabel::TextStored);
    // A payload with a command prefix, here and in the next row, leaves the stored text alone and
    // reports 0.
    QTest::newRow("clear display command keeps the label") << Payloads{text("Hello"), hex("71 00")} << "Hello" << 0;
    QTest::newRow("any command keeps the label") << Payloads{text("Hello"), hex("1A 41 42")} << "Hello" << 0;
}

void DynamicLabelTest::textSegments()
{
    QFETCH(Payloads, payloads);
    QFETCH(QString, label);
    QFETCH(int, changes);
    DynamicLabel dynamicLabel;
    QCOMPARE(feed(dynamicLabel, payloads), changes);
    QCOMPARE(dynamicLabel.text(), label);
    // What the worker stores for a text segment: one character per byte after the prefix.
    const QByteArray& last = payloads.last();
    // Only when the last payload was stored does it hold the label; in the rows that keep "Hello"
    // the last payload is a command or too short. The check pins down the rule of one character
    // per byte after a single prefix byte.
    if (changes & DynamicLabel::TextStored) {
        QCOMPARE(label, ebuLatinToQString(reinterpret_cast<const unsigned char*>(last.constData()) + 1,
                                          last.size() - 1));
    }
}

void DynamicLabelTest::dlPlus_data()
{
    QTest::addColumn<Payloads>("payloads");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("changes");

    using broadcast::TextTag;
    // TagsChanged is expected wherever a command changed the item's tags or its running state,
    // even when the new tags are empty.
    const int tags = DynamicLabel::TagsChanged;
    // Sent with the toggle set, so it counts as a label other than Queen, which goes out with it
    // clear; waterlooTags sets its link to match.
    const QByteArray waterloo = text("ABBA - Waterloo", true);
    const QByteArray waterlooTags = dlPlusCommand(true, true, true, {{4, 0, 4}, {1, 7, 8}});

    // The raw bytes and the same tags built by broadcast::dlPlusCommand must give the same item.
    QTest::newRow("the standard's example") << Payloads{Queen, QueenTags} << "Queen" << "Bohemian Rhapsody" << true << tags;
    QTest::newRow("the stand-in composes the example")
        << Payloads{Queen, dlPlusCommand(false, false, true, {{4, 0, 5}, {1, 8, 17}})} << "Queen" << "Bohemian Rhapsody" << true << tags;
    // feed reports only the second QueenTags, which repeats tags already applied, hence 0.
    QTest::newRow("repeated: no change") << Payloads{Queen, QueenTags, Queen, QueenTags}
                                         << "Queen" << "Bohemian Rhapsody" << true << 0;
    // A command before any label tags nothing and leaves the item not running.
    QTest::newRow("no label yet") << Payloads{QueenTags} << "" << "" << false << 0;
    // Queen went out with its toggle clear; this command differs from QueenTags only in the top
    // bit of its second byte, and it is dropped whole.
    QTest::newRow("link bit of another label") << Payloads{Queen, hex("72 86 05 04 00 04 01 08 10")}
                                               << "" << "" << false << 0;
    // waterloo replaced Queen before QueenTags arrived, so the command no longer matches the label
    // shown and tags nothing.
    QTest::newRow("tags of a label that was replaced") << Payloads{Queen, waterloo, QueenTags}
                                                       << "" << "" << false << 0;
    QTest::newRow("next item") << Payloads{Queen, QueenTags, waterloo, waterlooTags}
                               << "ABBA" << "Waterloo" << true << tags;
    // A new label with no command after it changes only the text: the earlier item stays, so
    // TextStored alone is returned.
    QTest::newRow("a new label alone keeps the item") << Payloads{Queen, QueenTags, text("Call 0800 123", true)}
                                                      << "Queen" << "Bohemian Rhapsody" << true << int(DynamicLabel::TextStored);
    // The item toggle differs from the previous command's, so the old artist and title go. The
    // empty tag list leaves them empty while running stays true.
    QTest::newRow("item toggle flips: the old item's tags go")
        << Payloads{Queen, QueenTags, text("Nachrichten", true), dlPlusCommand(true, true, true, {})}
        << "" << "" << true << tags;
    // With item running clear, the tags go and running turns false.
    QTest::newRow("item stops running") << Payloads{Queen, QueenTags, dlPlusCommand(false, false, false, {})}
                                        << "" << "" << false << tags;
    // Tags sent while no item runs are not applied at all, so nothing changes.
    QTest::newRow("no item tags while none runs")
        << Payloads{Queen, dlPlusCommand(false, false, false, {{4, 0, 5}, {1, 8, 17}})} << "" << "" << false << 0;
    // "Queen - Bohemian Rhapsody" has 25 characters, and the title tag's 8 + 18 = 26 runs one past
    // it. Only the title is dropped; the artist stays.
    QTest::newRow("a tag past the end of the label is dropped")
        << Payloads{Queen, dlPlusCommand(false, false, true, {{4, 0, 5}, {1, 8, 18}})} << "Queen" << "" << true << tags;
    // {4, 0, 6} takes "Queen " and {1, 7, 18} takes " Bohemian Rhapsody" (7 + 18 = 25); the spaces
    // at either end are trimmed.
    QTest::newRow("a tag ending on a space is trimmed")
        << Payloads{Queen, dlPlusCommand(false, false, true, {{4, 0, 6}, {1, 7, 18}})} << "Queen" << "Bohemian Rhapsody" << true << tags;
    // The label has 47 bytes, more than the prefix can count, so text() caps the field. The album
    // tag covers 28 to 32 and the type 32 tag covers 36 to 46; dlPlus checks both by row name.
    QTest::newRow("four tags") << Payloads{text("Queen - Bohemian Rhapsody - Opera - Radio Mille"),
                                           dlPlusCommand(false, false, true, {{4, 0, 5}, {1, 8, 17}, {2, 28, 5}, {32, 36, 11}})}
                               << "Queen" << "Bohemian Rhapsody" << true << tags;
    QTest::newRow("other DL Plus command") << Payloads{Queen, hex("72 06 15 04 00 04 01 08 10")}
                                           << "" << "" << false << 0;
    QTest::newRow("another command code") << Payloads{Queen, hex("73 06 05 04 00 04 01 08 10")}
                                          << "" << "" << false << 0;
    // An empty tag list still counts as a change: the item runs, with no artist or title.
    QTest::newRow("dummy tag only") << Payloads{Queen, dlPlusCommand(false, false, true, {})} << "" << "" << true << tags;
}

void DynamicLabelTest::dlPlus()
{
    QFETCH(Payloads, payloads);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(bool, running);
    QFETCH(int, changes);
    DynamicLabel label;
    QCOMPARE(feed(label, payloads), changes);
    // writeTo fills a fresh NowPlaying, copying the label text into it as well, as the last
    // compare checks.
    NowPlaying now;
    label.writeTo(now);
    QCOMPARE(now.item.artist, artist);
    QCOMPARE(now.item.title, title);
    QCOMPARE(now.item.running, running);
    QCOMPARE(now.dynamicLabel, label.text());
    // The album and long station name are checked only for the row named "four tags", so renaming
    // that row silently drops the check.
    if (QByteArray(QTest::currentDataTag()) == "four tags") {
        QCOMPARE(now.item.album, QStringLiteral("Opera"));
        QCOMPARE(now.item.stationNameLong, QStringLiteral("Radio Mille"));
    }
}

void DynamicLabelTest::truncatedCommandsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("command");
    // Every prefix of QueenTags, from zero bytes up to one short of its nine, must be rejected.
    for (int length = 0; length < QueenTags.size(); ++length)
        QTest::newRow(qPrintable(QStringLiteral("first %1 bytes").arg(length))) << QueenTags.left(length);
    QTest::newRow("field too short for its tags") << hex("72 03 05 04 00 04");
    QTest::newRow("field length beyond the payload") << hex("72 0F 05 04 00 04 01 08 10");
}

// A command cut short leaves both the label and its item as they were.
void DynamicLabelTest::truncatedCommandsChangeNothing()
{
    QFETCH(QByteArray, command);
    const QByteArray waterloo = text("ABBA - Waterloo");
    DynamicLabel label;
    // After this setup the label is Queen but the item is still ABBA – Waterloo, because a new
    // label alone keeps the item. The cut commands are all prefixes of QueenTags, which applied in
    // full after Queen in dlPlus's first row.
    feed(label, {waterloo, dlPlusCommand(false, true, true, {{4, 0, 4}, {1, 7, 8}}), Queen});
    QCOMPARE(feed(label, {command}), int(DynamicLabel::NoChange));
    QCOMPARE(label.text(), QStringLiteral("Queen - Bohemian Rhapsody"));
    // itemText joins artist and title with an en dash between spaces.
    QCOMPARE(label.itemTags().itemText(), QStringLiteral("ABBA \u2013 Waterloo"));
    QVERIFY(label.itemTags().running);
}

// The stand-in's carousel of a DAB service with tagged and untagged labels: every tagged
// label brings its own artist and title, never those of another label.
void DynamicLabelTest::standInCarousel()
{
    broadcast::PadService service;
    service.labels = {"Queen - Bohemian Rhapsody", "Radio Mille: Abendshow", "ABBA - Waterloo"};
    service.labelTags = {{{broadcast::TagItemArtist, 0, 5}, {broadcast::TagItemTitle, 8, 17}},
                         {},
                         {{broadcast::TagItemArtist, 0, 4}, {broadcast::TagItemTitle, 7, 8}}};
    const broadcast::PadCarousel carousel(service);
    DynamicLabel label;
    QStringList items;
    // Walks the carousel once, in its order, over each item.
    for (size_t i = 0; i < carousel.size(); ++i) {
        const broadcast::PadItem& item = carousel.item(i);
        // Items whose type is not 1 are skipped; only the rest are handed to the label as
        // payloads.
        if (item.type != 1)
            continue;
        label.handlePayload(item.payload.data(), int(item.payload.size()));
        const QString now = label.itemTags().itemText();
        // Consecutive equal item texts collapse into one entry, so the list records each change of
        // item rather than each payload.
        if (items.isEmpty() || items.last() != now)
            items.append(now);
    }
    // Empty texts are removed only after collapsing, so an empty text between two equal ones
    // leaves both in the list.
    items.removeAll(QString());
    const QString queen = QStringLiteral("Queen \u2013 Bohemian Rhapsody");
    const QString abba = QStringLiteral("ABBA \u2013 Waterloo");
    // Queen and ABBA each appear twice in turn, and the untagged middle label contributes no
    // entry.
    QCOMPARE(items, QStringList({queen, abba, queen, abba}));
}

void DynamicLabelTest::reset()
{
    DynamicLabel label;
    feed(label, {Queen, QueenTags});
    label.reset();
    NowPlaying now;
    label.writeTo(now);
    // After reset, writeTo yields the same as a default-constructed NowPlaying: no text and no
    // item.
    QCOMPARE(now, NowPlaying());
    // The tags of the label before the reset are not applied to nothing.
    QCOMPARE(feed(label, {QueenTags}), int(DynamicLabel::NoChange));
}

// Builds a main that runs the slots without a GUI application.
QTEST_GUILESS_MAIN(DynamicLabelTest)
#include "tst_dynamiclabel.moc"
