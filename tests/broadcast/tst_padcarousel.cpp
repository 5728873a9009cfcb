// The programme-associated data carousel of a DAB service, taken apart as a receiver would.
#include "broadcast.h"

#include <QtTest>

#include <map>
#include <random>

namespace {

// The EBU Latin letters of the tagged test labels, the rest as ASCII.
QString decodeEbuLatin(const QByteArray& bytes)
{
    // Three byte values map to letters. Every other byte becomes the code point of the same value,
    // which keeps ASCII as it is.
    QString text;
    for (char c : bytes)
        text += uint8_t(c) == 0x82 ? QChar(0x00E9) : uint8_t(c) == 0x8D ? QChar(0x00DF)
              : uint8_t(c) == 0x99 ? QChar(0x00FC) : QChar(uint8_t(c));
    return text;
}

QByteArray toBytes(const std::vector<uint8_t>& data)
{
    // Wraps the bytes for comparison with QByteArray results; an empty vector gives an empty
    // array.
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// The same seed yields the same bytes on every run, so failures reproduce. Each byte keeps the low
// 8 bits of one 32-bit draw.
std::vector<uint8_t> noise(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& byte : bytes)
        byte = uint8_t(random());
    return bytes;
}

// One MSC data group of a MOT object, checked and taken apart.
struct DataGroup {
    // 3 for a MOT header group, 4 for a body group; walk counts any other type as bad.
    int type = 0;
    int continuity = 0;
    int repetition = 0;
    bool last = false;
    int segmentNumber = 0;
    uint16_t transportId = 0;
    QByteArray segment;
};

// Layout: g[0] holds the flags and type, g[1] continuity and repetition, g[2..3] the last flag and
// segment number, g[4] user access, g[5..6] the transport id, g[7..8] the segment header, then the
// segment and a two-byte CRC. Eleven bytes is the smallest group, holding an empty segment. On a
// false return, out may already hold some fields and must be ignored.
bool parseDataGroup(const std::vector<uint8_t>& g, DataGroup& out)
{
    if (g.size() < 11)
        return false;
    // The CRC covers everything but its own two bytes, stored high byte first at the end.
    const uint16_t crc = broadcast::crc16(g.data(), g.size() - 2);
    if (g[g.size() - 2] != crc >> 8 || g[g.size() - 1] != (crc & 0xFF))
        return false;
    if ((g[0] & 0xF0) != 0x70 || g[4] != 0x12)  // CRC, segment and user access fields
        return false;
    out.type = g[0] & 0x0F;
    out.continuity = g[1] >> 4;
    out.repetition = g[1] & 0x0F;
    // Bit 0x80 of g[2] marks the last segment, and the other 15 bits with g[3] give the number:
    // bytes 80 01 are segment 1 and the last.
    out.last = g[2] & 0x80;
    out.segmentNumber = ((g[2] & 0x7F) << 8) | g[3];
    out.transportId = uint16_t((g[5] << 8) | g[6]);
    // The 13-bit size must account for every byte between the 9-byte head and the CRC: a 4096-byte
    // segment makes a 4107-byte group. The top three bits of g[7] must be zero.
    const int size = ((g[7] & 0x1F) << 8) | g[8];
    if ((g[7] & 0xE0) != 0 || size_t(size) != g.size() - 11)
        return false;
    // Copies the segment out of the group, so the DataGroup does not depend on g after return.
    out.segment = QByteArray(reinterpret_cast<const char*>(g.data()) + 9, size);
    return true;
}

struct MotHeader {
    int bodySize = -1;
    int headerSize = -1;
    int contentType = -1;
    int subType = -1;
    bool triggerNow = false;
    int nameCharset = -1;
    QByteArray contentName;
};

// The first 7 bytes hold a 28-bit body size, a 13-bit header size, a 6-bit content type and a
// 9-bit subtype. Parameters follow until the end, each led by a 2-bit length indicator and a 6-bit
// id.
MotHeader parseHeader(const QByteArray& h)
{
    MotHeader m;
    const auto u = [&](int i) { return int(uint8_t(h.at(i))); };
    // The body size spans four bytes: a 10000-byte body is stored as 00 02 71 with a top nibble of
    // 0 in byte 3, and (2<<12)|(0x71<<4) gives 10000.
    m.bodySize = (u(0) << 20) | (u(1) << 12) | (u(2) << 4) | (u(3) >> 4);
    m.headerSize = ((u(3) & 0x0F) << 9) | (u(4) << 1) | (u(5) >> 7);
    m.contentType = (u(5) >> 1) & 0x3F;
    m.subType = ((u(5) & 1) << 8) | u(6);
    int p = 7;
    while (p < h.size()) {
        const int pli = u(p) >> 6;
        const int id = u(p) & 0x3F;
        ++p;
        // Length indicator 0 means no data, 1 one byte, 2 four bytes. Indicator 3 reads a length
        // byte: its low 7 bits, extended by the next byte when 0x80 is set, so 81 02 gives 258.
        int length = pli == 0 ? 0 : pli == 1 ? 1 : 4;
        if (pli == 3) {
            length = u(p) & 0x7F;
            if (u(p++) & 0x80)
                length = (length << 8) | u(p++);
        }
        const QByteArray field = h.mid(p, length);
        // Only parameter 0x05 with four zero bytes sets triggerNow; any other value leaves it
        // false.
        if (id == 0x05 && field == QByteArray(4, '\0'))
            m.triggerNow = true;
        // Parameter 0x0C: the first byte is the character set and the rest is the name. An empty
        // field leaves both at their defaults.
        if (id == 0x0C && length > 0) {
            m.nameCharset = uint8_t(field.at(0));
            m.contentName = field.mid(1);
        }
        p += length;
    }
    return m;
}

// Everything one pass of the carousel holds for one transport id.
struct ObjectSeen {
    QVector<int> order;  // 3 for a header group, 4 for a body group, in arrival order
    QByteArray header;
    // Becomes false as soon as a header group of this transport id differs from the header before
    // it.
    bool headersIdentical = true;
    // Keyed by segment number, so a repeated segment overwrites the earlier copy and reassembly
    // goes by number whatever the arrival order.
    std::map<int, QByteArray> bodySegments;
    // Stays -1 until a segment flagged last arrives; reassembledBody then returns an empty body.
    int lastSegment = -1;
};

struct LabelSeen {
    // The first payload byte of a label item. As the tests read it, 0x80 is the toggle, 0x60 the
    // first and last flags, 0x10 a command, and the low nibble a length or command code.
    uint8_t prefix;
    QByteArray text;
};

struct CarouselContents {
    std::map<uint16_t, ObjectSeen> objects;
    // Transport ids in the order their first group arrives.
    QVector<uint16_t> objectOrder;
    QVector<LabelSeen> labels;
    int badDataGroups = 0;
    int otherItems = 0;
};

// Covers one pass, items 0 to size-1, without wrapping. Type 1 items go to labels, type 2 items
// are parsed as data groups, and everything else is counted.
CarouselContents walk(const broadcast::PadCarousel& carousel)
{
    CarouselContents contents;
    for (size_t i = 0; i < carousel.size(); ++i) {
        const broadcast::PadItem& item = carousel.item(i);
        if (item.type == 1) {
            // payload.at(0) throws on an empty payload instead of reading past the end.
            contents.labels.append({item.payload.at(0), toBytes(item.payload).mid(1)});
            continue;
        }
        if (item.type != 2) {
            ++contents.otherItems;
            continue;
        }
        DataGroup group;
        if (!parseDataGroup(item.payload, group) || (group.type != 3 && group.type != 4)) {
            ++contents.badDataGroups;
            continue;
        }
        ObjectSeen& object = contents.objects[group.transportId];
        if (object.order.isEmpty())
            contents.objectOrder << group.transportId;
        object.order << group.type;
        if (group.type == 3) {
            if (!object.header.isEmpty() && object.header != group.segment)
                object.headersIdentical = false;
            // Always keeps the latest header; the mismatch has already been noted above.
            object.header = group.segment;
        } else {
            object.bodySegments[group.segmentNumber] = group.segment;
            if (group.last)
                object.lastSegment = group.segmentNumber;
        }
    }
    return contents;
}

// Joins segments 0 to lastSegment in order. Any gap returns the marker text instead of a partial
// body.
QByteArray reassembledBody(const ObjectSeen& object)
{
    QByteArray body;
    for (int n = 0; n <= object.lastSegment; ++n) {
        if (!object.bodySegments.count(n))
            return QByteArray("missing segment");
        body += object.bodySegments.at(n);
    }
    return body;
}

// The toggle bit changes exactly when the label content does, also where the stream wraps.
void verifyToggles(const QVector<LabelSeen>& labels)
{
    // A ring: element 0 is compared with the last, because the carousel repeats. For A0, B1, C0
    // the wrap from C to A changes content but not the toggle, so the check fails; that is why
    // three labels need a second pass. An empty list never enters the loop.
    for (int i = 0; i < labels.size(); ++i) {
        const LabelSeen& label = labels[i];
        const LabelSeen& previous = labels[(i + labels.size() - 1) % labels.size()];
        // Content is the prefix without its toggle bit plus the text. % 0x80 drops bit 0x80 of the
        // byte.
        const bool sameContent = previous.prefix % 0x80 == label.prefix % 0x80 && previous.text == label.text;
        QCOMPARE(bool((previous.prefix ^ label.prefix) & 0x80), !sameContent);
    }
}

broadcast::PadService sampleService()
{
    broadcast::PadService service;
    service.labels = {"Jetzt: Morgenmagazin mit Łucja Weiß und Zoë Brenner - Tickets ab 12 €",
                      "Das Wetter: sonnig, bis 24 °C",
                      "Verkehr: freie Fahrt",
                      "Gleich: Nachrichten"};
    // Three slides of different sizes: 10000 bytes needs three segments of up to 4096, 4096 bytes
    // fills exactly one, and a single byte needs one. Only the second name has a non-ASCII
    // character.
    service.slides = {{"velmora/studio.jpg", noise(10000, 1), 1},
                      {"velmora/grüße.png", noise(4096, 2), 3},
                      {"velmora/tiny.jpg", noise(1, 3), 1}};
    return service;
}

} // namespace

class PadCarouselTest : public QObject
{
    Q_OBJECT

private slots:
    void slidesReassembleToThePictures()
    {
        const broadcast::PadService service = sampleService();
        const broadcast::PadCarousel carousel(service, 4096);
        const CarouselContents contents = walk(carousel);
        QCOMPARE(contents.badDataGroups, 0);
        QCOMPARE(contents.otherItems, 0);

        const std::vector<uint16_t>& ids = carousel.transportIds();
        QCOMPARE(ids.size(), service.slides.size());
        // The set collapses duplicates, so an equal size means every transport id is distinct.
        QCOMPARE(QSet<uint16_t>(ids.begin(), ids.end()).size(), int(ids.size()));
        QVERIFY(std::find(ids.begin(), ids.end(), 0) == ids.end());
        // Objects are first sent in slide order: the order of first arrival equals the order of
        // transportIds.
        QCOMPARE(contents.objectOrder, QVector<uint16_t>(ids.begin(), ids.end()));

        for (size_t i = 0; i < service.slides.size(); ++i) {
            const broadcast::Slide& slide = service.slides[i];
            const ObjectSeen& object = contents.objects.at(ids[i]);
            QVERIFY(object.headersIdentical);
            const MotHeader header = parseHeader(object.header);
            // headerSize must count the whole header, core and parameters alike.
            QCOMPARE(header.headerSize, object.header.size());
            QCOMPARE(header.bodySize, int(slide.bytes.size()));
            QCOMPARE(header.contentType, 2);
            QCOMPARE(header.subType, slide.contentSubType);
            QVERIFY(header.triggerNow);
            QCOMPARE(header.contentName, QByteArray(slide.contentName.c_str()));
            // Plain ASCII names travel in EBU Latin, others in UTF-8.
            QCOMPARE(header.nameCharset, i == 1 ? 0xF0 : 0x00);
            QCOMPARE(reassembledBody(object), toBytes(slide.bytes));
            // Every body segment is at most the 4096 bytes passed to the constructor.
            QVERIFY(std::all_of(object.bodySegments.begin(), object.bodySegments.end(),
                                [](const auto& segment) { return segment.second.size() <= 4096; }));
        }
    }

    void headerFollowsEveryBody()
    {
        // 4 labels over 3 slides: two passes over the slides, each object sent as header,
        // body segments, header.
        const broadcast::PadCarousel carousel(sampleService(), 4096);
        const CarouselContents contents = walk(carousel);
        const std::vector<uint16_t>& ids = carousel.transportIds();
        // 10000 bytes in 4096-byte segments gives 4096 + 4096 + 1808, which is three body groups.
        // The other two slides need one body group each. once[i] + once[i] is one pass repeated.
        const QVector<int> once[] = {{3, 4, 4, 4, 3}, {3, 4, 3}, {3, 4, 3}};
        for (size_t i = 0; i < ids.size(); ++i)
            QCOMPARE(contents.objects.at(ids[i]).order, once[i] + once[i]);
    }

    void labelItems()
    {
        const broadcast::PadService service = sampleService();
        const broadcast::PadCarousel carousel(service, 4096);
        const CarouselContents contents = walk(carousel);

        QSet<QByteArray> texts;
        int commands = 0;
        for (int i = 0; i < contents.labels.size(); ++i) {
            const LabelSeen& label = contents.labels[i];
            QCOMPARE(label.prefix & 0x60, 0x60);  // first and last segment
            if (label.prefix & 0x10) {
                QCOMPARE(label.prefix & 0x0F, 0x01);  // clear display
                QVERIFY(label.text.isEmpty());
                ++commands;
            } else {
                // The low nibble holds the length minus one, up to 16 bytes: a 5-byte label shows
                // 4, and a 20-byte label shows 15.
                QCOMPARE(label.prefix & 0x0F, std::min(int(label.text.size()), 16) - 1);
                texts << label.text;
            }
        }
        // The clear commands stay in the list, so they take part in the toggle ring too.
        verifyToggles(contents.labels);
        QVERIFY(commands > 0);
        QSet<QByteArray> expected;
        for (const std::string& text : service.labels)
            expected << toBytes(broadcast::encodeEbuLatin(text));
        // Compared as sets, so each label must arrive whole and encoded, while order and repeats
        // are not checked here.
        QCOMPARE(texts, expected);
    }

    void toggleStaysConsistentForSingleLabel()
    {
        broadcast::PadService service = sampleService();
        service.labels = {"Nur ein Text, der lang genug zum Laufen ist"};
        // A lone label meets itself across the wrap. Wherever the content is the same, the toggle
        // must stay the same, clear commands included.
        verifyToggles(walk(broadcast::PadCarousel(service, 4096)).labels);
    }

    void longLabelIsCutTo128Bytes()
    {
        broadcast::PadService service;
        // 100 a and 20 b fill bytes 0 to 119, ä is byte 120, and € follows from byte 121. Cut at
        // 128, payload byte 1+k is text byte k, so payload[121] is ä and payload[128] is the
        // seventh €.
        service.labels = {std::string(100, 'a') + std::string(20, 'b') + "äöü€€€€€€€€€€€€€€€"};
        const broadcast::PadCarousel carousel(service);
        QCOMPARE(carousel.size(), size_t(1));
        const auto& payload = carousel.item(0).payload;
        QCOMPARE(payload.size(), size_t(1 + 128));
        QCOMPARE(int(payload[1 + 120]), 0x91);  // ä
        QCOMPARE(int(payload[128]), 0xA9);      // €
    }

    void serviceWithoutSlides_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("items");
        QTest::newRow("nothing") << QStringList{} << 0;
        QTest::newRow("one label") << QStringList{"Einzig"} << 1;
        QTest::newRow("two labels") << QStringList{"Eins", "Zwei"} << 2;
        // The empty label is left out and sends nothing.
        QTest::newRow("empty label left out") << QStringList{"Eins", ""} << 1;
        // An odd number of changes per pass: a second pass with inverted toggles follows.
        QTest::newRow("three labels") << QStringList{"Eins", "Zwei", "Drei"} << 6;
    }

    void serviceWithoutSlides()
    {
        QFETCH(QStringList, labels);
        QFETCH(int, items);
        broadcast::PadService service;
        for (const QString& label : labels)
            service.labels.push_back(label.toStdString());
        const broadcast::PadCarousel carousel(service);
        QCOMPARE(carousel.size(), size_t(items));
        for (size_t i = 0; i < carousel.size(); ++i) {
            QCOMPARE(int(carousel.item(i).type), 1);
            // Without slides there are no clear commands: bit 0x10 is clear in every item.
            QCOMPARE(int(carousel.item(i).payload[0] & 0x10), 0);
        }
        verifyToggles(walk(carousel).labels);
    }

    void slidesWithoutLabels()
    {
        broadcast::PadService service = sampleService();
        service.labels.clear();
        const broadcast::PadCarousel carousel(service, 4096);
        const CarouselContents contents = walk(carousel);
        QVERIFY(contents.labels.isEmpty());
        QCOMPARE(int(contents.objects.size()), 3);
        QCOMPARE(contents.objects.at(carousel.transportIds()[0]).order, (QVector<int>{3, 4, 4, 4, 3}));
    }

    void pictureWithoutBytesIsNotSent()
    {
        broadcast::PadService service;
        // The empty picture still takes transport id 1, so ids follow slide positions, but none of
        // its groups is sent.
        service.slides = {{"leer.jpg", {}, 1}, {"voll.jpg", noise(100, 5), 1}};
        const broadcast::PadCarousel carousel(service, 4096);
        QCOMPARE(carousel.transportIds(), (std::vector<uint16_t>{1, 2}));
        const CarouselContents contents = walk(carousel);
        QCOMPARE(contents.objectOrder, QVector<uint16_t>{2});
        QCOMPARE(reassembledBody(contents.objects.at(2)), toBytes(service.slides[1].bytes));
    }

    void headerMatchesWorkedExample()
    {
        // A 12345-byte JPEG named "slide1.jpg" in segments of at most 8189 bytes.
        broadcast::PadService service;
        service.slides = {{"slide1.jpg", noise(12345, 4), 1}};
        const broadcast::PadCarousel carousel(service, 8189);
        // 12345 bytes in 8189-byte segments is 8189 + 4156, so the carousel sends a header, two
        // body groups and a header again, 11 bytes of group overhead each.
        QCOMPARE(carousel.size(), size_t(4));
        QCOMPARE(carousel.transportIds(), std::vector<uint16_t>{1});
        const QByteArray expected = QByteArray::fromHex(
            "7300 8000 120001 0019 0003 0390 0C84 01 8500000000 CC0B00736C696465312E6A7067 9264");
        // The repetition after the body has repetition index 0, as in the example.
        QCOMPARE(toBytes(carousel.item(3).payload), expected);
        // Byte 1 of the first header is continuity 0 with repetition 1.
        QCOMPARE(int(carousel.item(0).payload[1]), 0x01);
        // Segment numbers: 00 00 is segment 0, not last; 80 01 is segment 1 with the last flag.
        QCOMPARE(toBytes(carousel.item(1).payload).mid(2, 2), QByteArray::fromHex("0000"));
        QCOMPARE(toBytes(carousel.item(2).payload).mid(2, 2), QByteArray::fromHex("8001"));
        QCOMPARE(carousel.item(1).payload.size(), size_t(8189 + 11));
        QCOMPARE(carousel.item(2).payload.size(), size_t(4156 + 11));
    }

    void dlPlusCommandMatchesWorkedExample()
    {
        // "Queen - Bohemian Rhapsody": ITEM.ARTIST "Queen", ITEM.TITLE "Bohemian Rhapsody".
        const std::vector<uint8_t> command = broadcast::dlPlusCommand(
            false, false, false, true,
            {{broadcast::TagItemArtist, 0, 5}, {broadcast::TagItemTitle, 8, 17}});
        QCOMPARE(toBytes(command), QByteArray::fromHex("720605040004010810"));
        QCOMPARE(broadcast::crc16(command.data(), command.size()), uint16_t(0x13A5));

        // No tags: one DUMMY tag; more than four: the first four.
        QCOMPARE(toBytes(broadcast::dlPlusCommand(true, true, true, false, {})),
                 QByteArray::fromHex("F2830800" "0000"));
        const std::vector<broadcast::TextTag> five(5, broadcast::TextTag{1, 2, 3});
        const std::vector<uint8_t> four = broadcast::dlPlusCommand(false, false, false, true, five);
        // Only the first four of five tags remain: two head bytes, one command byte and four tags
        // of three bytes.
        QCOMPARE(four.size(), size_t(2 + 1 + 4 * 3));
        // 12 is the length minus one: 15 bytes less the two head bytes is 13.
        QCOMPARE(four[1] & 0x0F, 12);
        // The low two bits hold the tag count minus one, 3 for four tags.
        QCOMPARE(four[2] & 0x03, 3);
    }

    void taggedLabelIsFollowedByItsDlPlusCommand_data()
    {
        QTest::addColumn<int>("untaggedLabels");
        // With one untagged label the label toggles change an even number of times per pass;
        // with none the stream needs a second pass with inverted toggles to wrap cleanly.
        QTest::newRow("tagged and untagged labels") << 1;
        QTest::newRow("tagged labels only") << 0;
    }

    void taggedLabelIsFollowedByItsDlPlusCommand()
    {
        QFETCH(int, untaggedLabels);
        // Each tagged label with the artist and title its tags must name.
        const QMap<QString, QStringList> songs = {
            {"Jetzt: Mira Vélez - Süße Stunden", {"Mira Vélez", "Süße Stunden"}},
            {"Jetzt: Jonas Brandt - Nachtzug", {"Jonas Brandt", "Nachtzug"}}};
        broadcast::PadService service = sampleService();
        // QMap keeps its keys sorted, so the two tagged labels go in key order.
        service.labels = {songs.firstKey().toStdString(), songs.lastKey().toStdString()};
        if (untaggedLabels)
            service.labels.push_back("Gleich: Nachrichten");
        for (const std::string& label : service.labels) {
            const QString text = QString::fromStdString(label);
            std::vector<broadcast::TextTag> tags;
            // An untagged label has no entry, so value() returns an empty list and gets no tags.
            // labelTags stays aligned with labels by index.
            for (const QString& part : songs.value(text))
                tags.push_back({uint8_t(part == songs.value(text).first() ? broadcast::TagItemArtist
                                                                          : broadcast::TagItemTitle),
                                uint8_t(text.indexOf(part)), uint8_t(part.size())});
            service.labelTags.push_back(tags);
        }
        const CarouselContents contents = walk(broadcast::PadCarousel(service, 4096));

        QVector<LabelSeen> labelsAndClears;
        QSet<bool> itemToggles;
        int commands = 0;
        for (int i = 0; i < contents.labels.size(); ++i) {
            const LabelSeen& seen = contents.labels[i];
            if ((seen.prefix & 0x1F) != 0x12) {  // not a DL Plus command
                labelsAndClears << seen;
                continue;
            }
            ++commands;
            const LabelSeen& label = contents.labels[i - 1];  // the text it tags comes right before
            QCOMPARE(label.prefix & 0x10, 0);
            const QString text = decodeEbuLatin(label.text);
            QVERIFY2(songs.contains(text), qPrintable(text));
            const QByteArray& field = seen.text;  // link bit and length, then the command field
            // The link bit in the command's first field byte must equal the toggle of the label it
            // tags.
            QCOMPARE(bool(field[0] & 0x80), bool(label.prefix & 0x80));
            QCOMPARE(field[0] & 0x0F, field.size() - 2);
            QCOMPARE(uint8_t(field[1]) >> 4, 0);  // the tags command
            QVERIFY(field[1] & 0x04);             // item running
            itemToggles << bool(field[1] & 0x08);
            QCOMPARE(field[1] & 0x03, 1);         // two tags
            QCOMPARE(int(field[2]), int(broadcast::TagItemArtist));
            QCOMPARE(text.mid(field[3], field[4] + 1), songs.value(text).at(0));
            QCOMPARE(int(field[5]), int(broadcast::TagItemTitle));
            QCOMPARE(text.mid(field[6], field[7] + 1), songs.value(text).at(1));
        }
        QVERIFY(commands >= 2);
        // Two different songs in the ring must show both values of the item toggle.
        QCOMPARE(itemToggles.size(), 2);  // the next song flips the item toggle
        // The toggle ring is checked on texts and clears alone, with the commands taken out.
        verifyToggles(labelsAndClears);
    }

    // The item toggle of the DL Plus commands flips once per new tagged item, also where the
    // stream wraps: a tagged label that does not go on with the same tagged label right before
    // it. An untagged label ends the item; a clear command does not. Labels starting with
    // "Song" are tagged, the others are not.
    void itemToggleFlipsPerNewItem_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("slides");
        QTest::newRow("song, untagged, song") << QStringList{"Song A", "News", "Song B"} << false;
        QTest::newRow("two songs, then untagged") << QStringList{"Song A", "Song B", "News"} << false;
        QTest::newRow("one song and untagged") << QStringList{"Song A", "News"} << false;
        QTest::newRow("three songs") << QStringList{"Song A", "Song B", "Song C"} << false;
        QTest::newRow("a song twice in a row") << QStringList{"Song A", "Song A", "News", "Song B"} << false;
        QTest::newRow("with slides and clear commands") << QStringList{"Song A", "News", "Song B"} << true;
        QTest::newRow("one song, with slides and clear commands") << QStringList{"Song A"} << true;
    }

    void itemToggleFlipsPerNewItem()
    {
        QFETCH(QStringList, labels);
        QFETCH(bool, slides);
        broadcast::PadService service = sampleService();
        if (!slides)
            service.slides.clear();
        service.labels.clear();
        for (const QString& label : labels) {
            service.labels.push_back(label.toStdString());
            service.labelTags.push_back({});
            if (label.startsWith("Song"))
                service.labelTags.back().push_back({broadcast::TagItemTitle, 0, uint8_t(label.size())});
        }
        const CarouselContents contents = walk(broadcast::PadCarousel(service, 4096));

        // The text labels in broadcast order (clear commands left out), each with the item
        // toggle of the DL Plus command that follows it, if any.
        struct Text {
            QByteArray text;
            int itemToggle = -1;
        };
        QVector<Text> texts;
        for (const LabelSeen& seen : contents.labels) {
            // Sets the item toggle of the text collected just before. The clear commands at bit
            // 0x10 are skipped entirely.
            if ((seen.prefix & 0x1F) == 0x12)  // DL Plus: tags the text right before it
                texts.last().itemToggle = (seen.text[1] & 0x08) ? 1 : 0;
            else if (!(seen.prefix & 0x10))
                texts.append(Text{seen.text});
        }
        QVERIFY(!texts.isEmpty());
        // As a ring: each tagged text against the tagged text before it and the text right before it.
        int commands = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // A text carries a command exactly when it starts with "Song".
            QCOMPARE(texts[i].itemToggle >= 0, texts[i].text.startsWith("Song"));
            if (texts[i].itemToggle < 0)
                continue;
            ++commands;
            // Walks back around the ring to the nearest tagged text. With a single tagged text in
            // the ring, it comes back to i itself.
            int tagged = i;
            do
                tagged = (tagged + texts.size() - 1) % texts.size();
            while (texts[tagged].itemToggle < 0);
            const Text& before = texts[(i + texts.size() - 1) % texts.size()];
            // Example: in Song A, News, Song B, Song B follows News, so it is a new item and its
            // toggle must differ from Song A's. Song A directly after Song A is not new.
            const bool newItem = before.itemToggle < 0 || before.text != texts[i].text;
            QVERIFY2((texts[tagged].itemToggle != texts[i].itemToggle) == newItem,
                     qPrintable(QString("text %1 of %2").arg(i).arg(texts.size())));
        }
        QVERIFY(commands >= 1);
    }

    void itemIndexWrapsAround()
    {
        const broadcast::PadCarousel carousel(sampleService(), 4096);
        QVERIFY(carousel.size() > 0);
        // item() takes the index modulo the size: index size+2 returns the very same object as
        // index 2.
        QCOMPARE(&carousel.item(carousel.size() + 2), &carousel.item(2));
    }
};

QTEST_GUILESS_MAIN(PadCarouselTest)
#include "tst_padcarousel.moc"
