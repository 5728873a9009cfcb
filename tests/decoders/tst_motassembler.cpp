// The MOT assembler and the readers of its layers: which runs of MSC data groups give which
// pictures (segment order, repetitions, gaps, damaged groups, bodies without their header,
// sizes, interleaved objects), how a header's ContentName is read in its every form, how the
// data group and session headers are read, and that no cut of a group is read past its end.
#include "dabdata/motgroups.h"
#include "decoders/motassembler.h"
#include "decoders/mscdatagroup.h"

#include <QtTest>

#include <cstring>
#include <memory>

using namespace groups;
using Outcome = mot::MotAssembler::Outcome;
using Groups = QVector<QByteArray>;

namespace {

// A picture the assembler completed: the group that completed it, its name and body.
struct Picture {
    // Index, within the list given to feed, of the group whose outcome was Complete; each call to
    // feed counts from 0.
    int at;
    QByteArray name;
    QByteArray body;
};
using Pictures = QVector<Picture>;

// Pictures are compared as these lines, so a failed QCOMPARE prints index, name and body in hex.
QStringList described(const Pictures& pictures)
{
    QStringList lines;
    for (const Picture& p : pictures)
        lines << QStringLiteral("group %1: \"%2\" %3").arg(p.at).arg(QString::fromLatin1(p.name), QString::fromLatin1(p.body.toHex()));
    return lines;
}

// An exact-size heap copy, so that the address sanitizer sees any read past its end.
struct ExactCopy {
    // At least one byte is allocated, so a zero size still yields a pointer. size must not exceed
    // bytes.size(), since memcpy reads that many bytes from it.
    ExactCopy(const QByteArray& bytes, int size) : bytes(new unsigned char[size_t(qMax(size, 1))]), size(size)
    {
        std::memcpy(this->bytes.get(), bytes.constData(), size_t(size));
    }
    std::unique_ptr<unsigned char[]> bytes;
    int size;
};

// A length of -1 hands over the whole group; any other value hands over only its first length
// bytes, as the cut tests need.
Outcome add(mot::MotAssembler& assembler, const QByteArray& group, int length = -1)
{
    const ExactCopy copy(group, length < 0 ? group.size() : length);
    return assembler.addDataGroup(copy.bytes.get(), copy.size);
}

// Feeds `groups`; the pictures completed, and the outcome of each group.
Pictures feed(mot::MotAssembler& assembler, const Groups& groups, QVector<Outcome>* outcomes = nullptr)
{
    Pictures pictures;
    for (int i = 0; i < groups.size(); ++i) {
        const Outcome outcome = add(assembler, groups[i]);
        if (outcomes)
            outcomes->append(outcome);
        // takeObject is called right after each Complete, before the next group is added.
        if (outcome == Outcome::Complete) {
            const mot::MotObject object = assembler.takeObject();
            pictures.append({i, object.name, object.body});
        }
    }
    return pictures;
}

// Three body segments that differ, so that a segment out of its place shows.
const QByteArray BodyA = "01234567" "89abcdef" "ghij";
const QByteArray BodyB = "BBBBBBBB" "bbbbbbbb" "B";
const int Segment = 8;

} // namespace

// Registering these types lets them serve as data columns in QTest::addColumn.
Q_DECLARE_METATYPE(Pictures)
Q_DECLARE_METATYPE(groups::Layout)

class MotAssemblerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs of data groups: the pictures they give, and at which group.
    void objects_data()
    {
        // pictures lists what feed returns, each with the index of the group that completed it.
        QTest::addColumn<Groups>("groups");
        QTest::addColumn<Pictures>("pictures");

        const ObjectGroups a = picture(7, "a.jpg", BodyA, Segment);
        const ObjectGroups b = picture(8, "b.jpg", BodyB, Segment);
        const QByteArray& h = a.header[0];
        const QByteArray& b0 = a.body[0];
        const QByteArray& b1 = a.body[1];
        const QByteArray& b2 = a.body[2];
        // a.all() is the header followed by the three body segments, so the last body segment, at
        // index 3, completes the picture.
        const Picture pictureA{3, "a.jpg", BodyA};
        const auto at = [](Picture p, int index) {
            p.at = index;
            return p;
        };

        QTest::newRow("in order") << a.all() << Pictures{pictureA};
        // The header goes out as several segments, with indices up to 2, and header and body
        // segments arrive mixed and out of order. The last group, at index 5, completes the
        // object.
        const ObjectGroups split = object(7, pictureHeader(BodyA.size(), "a.jpg"), BodyA, Segment, 7);
        QTest::newRow("header in segments, everything out of order")
            << Groups{split.header[2], split.body[2], split.header[0], split.body[0], split.header[1], split.body[1]}
            << Pictures{at(pictureA, 5)};
        // In h, h, b1, b0, b1, b0, b2, all three body segments are first present at index 6; the
        // repeats before that do no harm.
        QTest::newRow("every segment twice") << Groups{h, h, b1, b0, b1, b0, b2, b2} << Pictures{at(pictureA, 6)};
        QTest::newRow("a segment missing") << Groups{h, b0, b2} << Pictures{};
        // b2 from the first round is kept when the same header comes again, so b1 at index 5
        // completes the body.
        QTest::newRow("a missing segment in the next round") << Groups{h, b0, b2, h, b0, b1} << Pictures{at(pictureA, 5)};
        QTest::newRow("a damaged body segment is dropped") << Groups{h, b0, damaged(b1), b2} << Pictures{};
        // The damaged copy of b1 was dropped, so the whole b1 at index 4 completes the picture.
        QTest::newRow("the damaged segment sent whole") << Groups{h, b0, damaged(b1), b2, b1} << Pictures{at(pictureA, 4)};
        // Body segments that arrive with no header in hand are not kept, so the header at the end
        // has no body.
        QTest::newRow("a damaged header is dropped, its body with it")
            << Groups{damaged(h), b0, b1, b2, h} << Pictures{};
        QTest::newRow("a body before its header") << Groups{b0, b1, b2, h} << Pictures{};
        // Only the second round of body segments, after the header at 3, counts; b2 at index 6
        // completes it.
        QTest::newRow("a body before its header, taken in the next round")
            << Groups{b0, b1, b2, h, b0, b1, b2} << Pictures{at(pictureA, 6)};
        // This header declares 19 bytes for the 20 sent, and the next row declares 21; neither
        // gives a picture.
        QTest::newRow("a body larger than declared")
            << object(7, pictureHeader(BodyA.size() - 1, "a.jpg"), BodyA, Segment).all() << Pictures{};
        QTest::newRow("a body smaller than declared")
            << object(7, pictureHeader(BodyA.size() + 1, "a.jpg"), BodyA, Segment).all() << Pictures{};
        // The same object sent again right after it completed gives no second picture.
        QTest::newRow("the object just completed, sent again") << a.all() + a.all() << Pictures{pictureA};
        // Once another object has completed in between, a re-sent object gives a picture again: b
        // completes at 7 (4 + 3) and the second a at 11.
        QTest::newRow("an object sent again after another one")
            << a.all() + b.all() + a.all() << Pictures{pictureA, {7, "b.jpg", BodyB}, at(pictureA, 11)};
        // b's header arrives while a is unfinished; a's later b1 and b2 complete nothing, and only
        // b completes, at 7.
        QTest::newRow("a newer header drops the unfinished object")
            << Groups{h, b0, b.header[0], b1, b2, b.body[0], b.body[1], b.body[2]}
            << Pictures{{7, "b.jpg", BodyB}};
        // The first five groups plus b's three body segments complete b at 7; a's four groups at 8
        // to 11 then complete a at 11.
        QTest::newRow("the dropped object in the next round")
            << Groups{h, b0, b.header[0], b1, b2} + b.body + a.all() << Pictures{{7, "b.jpg", BodyB}, at(pictureA, 11)};
        // A body of two segments: 0 and 1, the last.
        const QByteArray short0 = dataGroup(BodyType, 7, 0, false, "01234567");
        const QByteArray short1 = dataGroup(BodyType, 7, 1, true, "89abcdef");
        const QByteArray stray2 = dataGroup(BodyType, 7, 2, false, "ghij");
        const QByteArray shortHeader = dataGroup(HeaderType, 7, 0, true, pictureHeader(16, "a.jpg"));
        // Segment 1 is flagged last, so stray2 is ignored and short0 at index 3 completes the 16
        // bytes.
        QTest::newRow("a segment numbered past the last one is not taken")
            << Groups{shortHeader, short1, stray2, short0} << Pictures{{3, "a.jpg", BodyA.left(16)}};
        // stray2 (number 2) arrives at index 2. short1 at 3 names 1 as the last, below that, so
        // the body starts over with short1 alone, and short0 at 4 completes it. The repeated
        // header and segments after that give nothing, as for any object just completed.
        QTest::newRow("a last segment below one received starts the body over")
            << Groups{shortHeader, short0, stray2, short1, short0, shortHeader, short0, short1}
            << Pictures{{4, "a.jpg", BodyA.left(16)}};
        // A group of type 6, even with the last segment number, does not complete a.
        QTest::newRow("groups of other types carry no segment")
            << Groups{h, b0, b1, dataGroup(6, 7, 2, true, "ghij")} << Pictures{};
        // With this layout dataGroups reads no transport id (its "no user access field" row), so
        // nothing is assembled.
        QTest::newRow("groups without a transport id are not taken")
            << object(7, pictureHeader(BodyA.size(), "a.jpg"), BodyA, Segment, 8189, Layout{false, false, 0}).all()
            << Pictures{};
        QTest::newRow("extension field and end user address")
            << object(7, pictureHeader(BodyA.size(), "a.jpg"), BodyA, Segment, 8189, Layout{true, true, 5}).all()
            << Pictures{pictureA};
        // Groups stripped of their CRC are still taken.
        QTest::newRow("groups without CRC")
            << Groups{withoutCrc(h), withoutCrc(b0), withoutCrc(b1), withoutCrc(b2)} << Pictures{pictureA};
        const ObjectGroups unnamed = object(8, motHeader(quint32(BodyB.size()), triggerNow()), BodyB, Segment);
        // The unnamed object completes at 7 under the name carried over, "a.jpg", with its own
        // body.
        QTest::newRow("a header without ContentName takes the last name seen")
            << a.all() + unnamed.all() << Pictures{pictureA, {7, "a.jpg", BodyB}};
        // With no name seen yet, an unnamed header gives no picture.
        QTest::newRow("a header without ContentName before any name") << unnamed.all() << Pictures{};
        // A ContentName with PLI 0 gives no picture and does not borrow "a.jpg", unlike a header
        // that has no ContentName at all.
        QTest::newRow("a ContentName without a data field names nothing")
            << a.all() + object(8, motHeader(quint32(BodyB.size()), parameter(0, 0x0C)), BodyB, Segment).all()
            << Pictures{pictureA};
    }

    void objects()
    {
        QFETCH(Groups, groups);
        QFETCH(Pictures, pictures);
        mot::MotAssembler assembler;
        QCOMPARE(described(feed(assembler, groups)), described(pictures));
    }

    // How a header's parameters are read, and what picture its object gives after a picture
    // named "before": the ContentName's, the last name seen, or none.
    void contentNameForms_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("walk");
        QTest::addColumn<QByteArray>("name");     // as read; null: the header has none
        QTest::addColumn<QByteArray>("picture");  // the picture's name; null: no picture

        // Each header here declares BodyB's 17 bytes and differs only in its parameters.
        const auto h = [](const QByteArray& parameters) { return motHeader(quint32(BodyB.size()), parameters); };
        const int ended = int(mot::HeaderWalk::Ended);
        const int absent = int(mot::HeaderWalk::NameAbsent);
        const int outside = int(mot::HeaderWalk::OutOfBounds);
        const QByteArray none;
        const QByteArray longest(255, 'n');

        QTest::newRow("short length form") << h(contentName("a.jpg")) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        // 126 name bytes plus the character set byte make a data field of 127 bytes.
        QTest::newRow("short form of 127 bytes")
            << h(contentName(longest.left(126))) << ended << longest.left(126) << longest.left(126);
        QTest::newRow("15-bit length form") << h(contentName("a.jpg", true)) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        // 255 name bytes plus the character set byte make 256, still read. One more name byte in
        // the next row makes 257, and the name then counts as absent.
        QTest::newRow("15-bit form of 256 bytes") << h(contentName(longest, true)) << ended << longest << longest;
        QTest::newRow("15-bit form over 256 bytes") << h(contentName(longest + "n", true)) << absent << none << none;
        // A data field of length 0 lacks even the character set byte, so the name is absent.
        QTest::newRow("length 0") << h(variableParameter(0x0C, QByteArray())) << absent << none << none;
        QTest::newRow("15-bit length 0") << h(variableParameter(0x0C, QByteArray(), true)) << absent << none << none;
        // The ContentName after the PLI 0 one does not name the object.
        QTest::newRow("PLI 0 ends the header unnamed")
            << h(parameter(0, 0x0C) + contentName("a.jpg")) << absent << none << none;
        // A name is read here, yet it is empty and no picture follows; the same holds below for a
        // name that starts with a NUL byte.
        QTest::newRow("PLI 1: the character set byte alone")
            << h(parameter(1, 0x0C, QByteArray(1, '\0'))) << ended << QByteArray("") << none;
        // The fixed 4-byte field of PLI 2 holds one character set byte and three name bytes.
        QTest::newRow("PLI 2: a 4-byte field holds 3 characters")
            << h(parameter(2, 0x0C, QByteArray("\0vQ7", 4))) << ended << QByteArray("vQ7") << QByteArray("vQ7");
        QTest::newRow("a NUL byte ends the name")
            << h(contentName(QByteArray("a.jpg\0junk", 10))) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        QTest::newRow("a NUL byte first: an empty name")
            << h(contentName(QByteArray("\0a.jpg", 6))) << ended << QByteArray("") << none;
        QTest::newRow("other parameters are stepped over")
            << h(parameter(0, 0x01) + parameter(1, 0x0A, "\x01") + triggerNow() + variableParameter(0x10, "image/jpeg")
                 + variableParameter(0x27, QByteArray(300, 'u'), true) + contentName("a.jpg"))
            << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        QTest::newRow("the last of two names")
            << h(contentName("b.jpg") + contentName("a.jpg")) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        QTest::newRow("a shorter name after a longer one")
            << h(contentName("a.jpg.longer-name") + contentName("a.jpg")) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        // The walk ends without a name and the picture takes the last name seen, "before". The
        // NameAbsent rows give no picture instead.
        QTest::newRow("a name running past the header")
            << h(QByteArray("\xCC\x3C\x00", 3) + "a.jpg") << ended << none << QByteArray("before");
        // A parameter cut short after the name does not lose the name already read.
        QTest::newRow("a 4-byte field running past the header")
            << h(contentName("a.jpg") + parameter(2, 0x0D, "\x01")) << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        // The declared size covers the 7 core bytes plus the first ContentName; the second
        // ContentName lies past it and is not read.
        QTest::newRow("parameters past the declared header size are not read")
            << headerCore(quint32(BodyB.size()), 7 + contentName("a.jpg").size()) + contentName("a.jpg") + contentName("b.jpg")
            << ended << QByteArray("a.jpg") << QByteArray("a.jpg");
        // Only 3 parameter bytes fall within the declared size, too few for the name, so the
        // picture takes "before".
        QTest::newRow("the declared header size cuts the name")
            << headerCore(quint32(BodyB.size()), 7 + 3) + contentName("a.jpg") << ended << none << QByteArray("before");
        // An indicator out of bounds keeps the name read before it but gives no picture, and the
        // assembler reports HeaderOutOfBounds for the header group.
        QTest::newRow("a length indicator past the header")
            << h(contentName("a.jpg") + "\xD0") << outside << QByteArray("a.jpg") << none;
        QTest::newRow("a 15-bit length indicator cut by the header's end")
            << h(contentName("a.jpg") + "\xCC\x80") << outside << QByteArray("a.jpg") << none;
        QTest::newRow("a ContentName whose length indicator is past the header")
            << h(QByteArray("\xCC")) << outside << none << none;
    }

    void contentNameForms()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, walk);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, picture);

        const mot::MotHeader read = mot::readMotHeader(header);
        // coreRead and bodySize hold in every row; only the parameter walk differs.
        QVERIFY(read.coreRead);
        QCOMPARE(read.bodySize, quint32(BodyB.size()));
        QCOMPARE(int(read.walk), walk);
        QCOMPARE(read.hasName, !name.isNull());
        QCOMPARE(read.name, name.isNull() ? QByteArray() : name);

        mot::MotAssembler assembler;
        // The first object leaves "before" as the last name seen, so a header that borrows a name
        // can be told apart from one that gives no picture.
        feed(assembler, groups::picture(7, "before", BodyA, Segment).all());
        const ObjectGroups next = object(8, header, BodyB, Segment);
        QVector<Outcome> outcomes;
        const Pictures pictures = feed(assembler, next.all(), &outcomes);
        // Only the first group's outcome is checked: it must be HeaderOutOfBounds exactly in the
        // OutOfBounds rows.
        QCOMPARE(outcomes.first() == Outcome::HeaderOutOfBounds, walk == int(mot::HeaderWalk::OutOfBounds));
        // The second feed counts from 0, so BodyB's picture completes at index 3.
        QCOMPARE(described(pictures), described(picture.isNull() ? Pictures{} : Pictures{{3, picture, BodyB}}));
    }

    // The stand-in's header tells the content type and the name's character set: EBU Latin
    // for a name that reads the same there, UTF-8 for others.
    void headerFields_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("contentSubType");
        QTest::addColumn<int>("characterSet");
        QTest::newRow("JPEG, ASCII name") << QByteArray("slide.jpg") << 1 << 0;
        QTest::newRow("PNG, name in UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e.png") << 3 << 15;
    }

    void headerFields()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, contentSubType);
        QFETCH(int, characterSet);
        // The header here comes from broadcast::motHeader, turned into a QByteArray by bytesOf.
        // Transport id 0x4321 must come back unchanged in the object.
        const QByteArray header = bytesOf(broadcast::motHeader(size_t(BodyA.size()), contentSubType, name.toStdString()));
        mot::MotAssembler assembler;
        Outcome outcome = Outcome::Nothing;
        for (const QByteArray& group : object(0x4321, header, BodyA, Segment).all())
            outcome = add(assembler, group);
        QCOMPARE(outcome, Outcome::Complete);
        const mot::MotObject picture = assembler.takeObject();
        QCOMPARE(picture.transportId, quint16(0x4321));
        QCOMPARE(picture.name, name);
        QCOMPARE(int(picture.characterSet), characterSet);
        QCOMPARE(int(picture.contentType), 2);
        QCOMPARE(int(picture.contentSubType), contentSubType);
        // lastName then holds this name, the one a later unnamed header would take.
        QCOMPARE(assembler.lastName(), name);
    }

    // A body of 16 MiB is the largest taken.
    void bodySizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        // MaxBodySize is accepted exactly; one byte more gives no picture.
        QTest::newRow("16 MiB") << mot::MotAssembler::MaxBodySize << true;
        QTest::newRow("one byte more") << mot::MotAssembler::MaxBodySize + 1 << false;
    }

    void bodySizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, taken);
        const QByteArray body(size, 'p');
        mot::MotAssembler assembler;
        const ObjectGroups big = picture(9, "big.jpg", body);
        const Pictures pictures = feed(assembler, big.all());
        QCOMPARE(pictures.size(), taken ? 1 : 0);
        if (taken)
            QVERIFY(pictures.first().body == body);
    }

    // A reset (a new service) forgets the unfinished object, the name seen last and the
    // object completed last.
    void resetForgetsTheService()
    {
        const ObjectGroups a = picture(7, "a.jpg", BodyA, Segment);
        const ObjectGroups unnamed = object(8, motHeader(quint32(BodyB.size()), triggerNow()), BodyB, Segment);
        mot::MotAssembler assembler;
        // a completes, while unnamed gets its header and the first two of its three body segments,
        // and stays unfinished.
        QCOMPARE(feed(assembler, a.all() + unnamed.header + unnamed.body.mid(0, 2)).size(), 1);
        QCOMPARE(assembler.lastName(), QByteArray("a.jpg"));
        assembler.reset();
        QVERIFY(assembler.lastName().isEmpty());
        // The third body segment alone completes nothing, since the unfinished object went with
        // the reset.
        QVERIFY(feed(assembler, unnamed.body.mid(2)).isEmpty());
        // Even sent whole, unnamed gives nothing, because no name has been seen since the reset.
        QVERIFY(feed(assembler, unnamed.all()).isEmpty());

        mot::MotAssembler again;
        QCOMPARE(feed(again, a.all()).size(), 1);
        again.reset();
        // Without the reset, the re-sent object would give no picture, as in the row "the object
        // just completed, sent again". After it, a completes again at 3.
        QCOMPARE(described(feed(again, a.all())), described(Pictures{{3, "a.jpg", BodyA}}));
    }

    // The data group and session headers, in the forms found on the air.
    void dataGroups_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("crcFailed");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("segmented");
        QTest::addColumn<int>("segmentNumber");
        QTest::addColumn<bool>("last");
        QTest::addColumn<int>("transportId");  // -1: none
        QTest::addColumn<QByteArray>("segment");

        // The arguments to dataGroup are type, transport id, segment number, last flag and
        // segment, as the values checked against them in this row show.
        QTest::newRow("body segment") << dataGroup(4, 0x1234, 5, false, "abc") << true << false << 4 << true << 5 << false
                                      << 0x1234 << QByteArray("abc");
        QTest::newRow("last header segment, highest number")
            << dataGroup(3, 0xFFFF, 0x7FFF, true, "hdr") << true << false << 3 << true << 0x7FFF << true << 0xFFFF
            << QByteArray("hdr");
        QTest::newRow("extension field") << dataGroup(4, 7, 1, true, "ext", Layout{true, true, 0}) << true << false << 4
                                         << true << 1 << true << 7 << QByteArray("ext");
        QTest::newRow("end user address of 13 bytes")
            << dataGroup(4, 7, 2, false, "eua", Layout{false, true, 13}) << true << false << 4 << true << 2 << false << 7
            << QByteArray("eua");
        QTest::newRow("no user access field") << dataGroup(4, 7, 0, true, "nua", Layout{false, false, 0}) << true << false
                                              << 4 << true << 0 << true << -1 << QByteArray("nua");
        // This row and the next few are written as raw bytes rather than built by dataGroup.
        QTest::newRow("user access without the transport id flag")
            << QByteArray("\x34\x00\x00\x01\x02\x12\x34\x00\x02" "ab", 11) << true << false << 4 << true << 1 << false
            << -1 << QByteArray("ab");
        QTest::newRow("user access with a transport id flag and one byte")
            << QByteArray("\x34\x00\x00\x01\x11\x12\x00\x02" "ab", 10) << true << false << 4 << true << 1 << false << -1
            << QByteArray("ab");
        QTest::newRow("no segment field") << QByteArray("\x14\x00\x12\x00\x07\x00\x02" "ab", 9) << true << false << 4
                                          << false << 0 << false << 7 << QByteArray("ab");
        QTest::newRow("without CRC") << withoutCrc(dataGroup(4, 9, 3, false, "raw")) << true << false << 4 << true << 3
                                     << false << 9 << QByteArray("raw");
        QTest::newRow("repetition count above the segment size")
            << QByteArray("\x34\x00\x00\x00\x12\x00\x07\xE0\x02" "ab", 11) << true << false << 4 << true << 0 << false
            << 7 << QByteArray("ab");
        // The segment ends at its declared size; the four bytes after it are not part of it.
        QTest::newRow("bytes after the segment are not in it")
            << withoutCrc(dataGroup(4, 9, 3, false, "raw")) + "tail" << true << false << 4 << true << 3 << false << 9
            << QByteArray("raw");
        // On a CRC failure the test stops after the first two columns, so the rest of this row is
        // not checked.
        QTest::newRow("a wrong CRC") << damaged(dataGroup(4, 9, 3, false, "raw")) << false << true << 0 << false << 0
                                     << false << -1 << QByteArray();
        QByteArray past = withoutCrc(dataGroup(4, 9, 3, false, "raw"));
        past[past.size() - 4] = 4;  // the segment size, one more than there is
        // The header fields are still read here, but the group is not readable and its segment is
        // not compared.
        QTest::newRow("a segment size past the group's end") << past << false << false << 4 << true << 3 << false << 9
                                                             << QByteArray();
    }

    void dataGroups()
    {
        QFETCH(QByteArray, group);
        QFETCH(bool, readable);
        QFETCH(bool, crcFailed);
        QFETCH(int, type);
        QFETCH(bool, segmented);
        QFETCH(int, segmentNumber);
        QFETCH(bool, last);
        QFETCH(int, transportId);
        QFETCH(QByteArray, segment);

        const ExactCopy copy(group, group.size());
        const mot::DataGroup read = mot::readDataGroup(copy.bytes.get(), copy.size);
        QCOMPARE(read.readable, readable);
        QCOMPARE(read.crcFailed, crcFailed);
        if (crcFailed)
            return;
        QCOMPARE(int(read.type), type);
        QCOMPARE(read.segmented, segmented);
        QCOMPARE(int(read.segmentNumber), segmentNumber);
        QCOMPARE(read.lastSegment, last);
        QCOMPARE(read.hasTransportId, transportId >= 0);
        if (transportId >= 0)
            QCOMPARE(int(read.transportId), transportId);
        // The segment is only meaningful, and only compared, when the group is readable.
        if (readable)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.segment), read.segmentLength), segment);
    }

    // Every cut of a group is read within its bytes (the sanitizer build sees any read past
    // them) and is no segment; the assembler fed every cut of an object's groups before the
    // groups themselves gives the picture once, whole.
    void cutGroupsAreReadWithinTheirBytes_data()
    {
        // Each row builds the same object's groups in another layout, with or without CRC.
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<bool>("crc");
        QTest::newRow("plain") << Layout() << true;
        QTest::newRow("extension field") << Layout{true, true, 0} << true;
        QTest::newRow("end user address") << Layout{false, true, 4} << true;
        QTest::newRow("plain, without CRC") << Layout() << false;
        QTest::newRow("extension field, without CRC") << Layout{true, true, 3} << false;
    }

    void cutGroupsAreReadWithinTheirBytes()
    {
        QFETCH(Layout, layout);
        QFETCH(bool, crc);
        // The 300-byte parameter in 15-bit form makes the header long, which gives many cut points
        // in its groups.
        const QByteArray header = motHeader(quint32(BodyA.size()), triggerNow()
                                            + variableParameter(0x27, QByteArray(300, 'u'), true) + contentName("cut.jpg"));
        ObjectGroups whole = object(11, header, BodyA, Segment, 100, layout);
        Groups groups = whole.all();
        if (!crc) {
            for (QByteArray& group : groups)
                group = withoutCrc(group);
        }

        mot::MotAssembler assembler;
        for (const QByteArray& group : groups) {
            // n covers every length short of the whole group, starting at 0.
            for (int n = 0; n < group.size(); ++n) {
                const ExactCopy copy(group, n);
                const mot::DataGroup read = mot::readDataGroup(copy.bytes.get(), n);
                QVERIFY2(!read.readable, qPrintable(QString::number(n)));
                // Every cut must yield Nothing, even without a CRC, so the length checks alone
                // reject it. No cut may leave state that spoils the object.
                QCOMPARE(add(assembler, group, n), Outcome::Nothing);
            }
        }
        // The whole groups then complete the picture once, at the last group, unaffected by the
        // cuts fed before them.
        QCOMPARE(described(feed(assembler, groups)), described(Pictures{{int(groups.size()) - 1, "cut.jpg", BodyA}}));
    }

    // Every cut of a header is read up to the cut only: the name is there only whole, and a
    // cut right after a variable-length parameter's first byte, or in its 15-bit length,
    // leaves the length indicator out of bounds.
    void cutHeadersAreReadUpToTheCut()
    {
        const QByteArray header = motHeader(quint32(BodyA.size()), triggerNow()
                                            + variableParameter(0x27, QByteArray(300, 'u'), true) + contentName("cut.jpg"));
        // nameParameter is the offset where the ContentName parameter starts, so a cut at
        // nameParameter + 1 keeps only its first byte.
        const int nameParameter = header.size() - contentName("cut.jpg").size();
        const QVector<int> outOfBounds{13, 14, nameParameter + 1};
        // n runs up to header.size() inclusive, so the whole header is among the cases.
        for (int n = 0; n <= header.size(); ++n) {
            const mot::MotHeader read = mot::readMotHeader(header.left(n));
            const QByteArray at = QByteArray::number(n);
            // The header's core is read only when all 7 of its bytes are present.
            QVERIFY2(read.coreRead == (n >= 7), at);
            QVERIFY2(read.hasName == (n == header.size()), at);
            // Cuts inside the 300-byte data field, or after the name's length indicator, are not
            // OutOfBounds; only the three listed cuts are.
            QVERIFY2((read.walk == mot::HeaderWalk::OutOfBounds) == outOfBounds.contains(n), at);
        }
    }
};

// Builds a main that runs the slots without a GUI application.
QTEST_GUILESS_MAIN(MotAssemblerTest)
#include "tst_motassembler.moc"
