// CRC-16, MSC data group framing and the two character sets of broadcast texts.
#include "broadcast.h"

#include <QtTest>

namespace {

// Checks the broadcast helpers against fixed byte strings: a CRC-16 over sample buffers, MSC data
// groups built by mscDataGroup, and two encoders that turn UTF-8 text into single-byte EBU Latin
// or RDS text. Each table-driven slot pairs a _data method that fills named columns with a slot
// that fetches them row by row. The helpers work on std::vector<uint8_t> and raw pointers, so
// toBytes and fromHex convert to and from QByteArray, which QCOMPARE can compare and print on
// failure. The data group checks reuse the CRC: a group's last two bytes must equal crc16 of the
// bytes before them.
QByteArray toBytes(const std::vector<uint8_t>& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// Spaces are removed first so hex can be written in groups such as "FF D8 FF D9"; the decoded
// bytes are then copied into a vector.
std::vector<uint8_t> fromHex(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

} // namespace

class BroadcastCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void crcMatchesPublishedValues_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("crc");
        QTest::newRow("check string") << QByteArray("123456789") << 0xD64E;
        QTest::newRow("label Hello") << QByteArray::fromHex("64004865 6C6C6F") << 0xB73B;
        QTest::newRow("clear display") << QByteArray::fromHex("7100") << 0xD998;
        QTest::newRow("label segment 0")
            << QByteArray::fromHex("4F00517565656E202D20426F68656D69616E") << 0x6B23;
        QTest::newRow("label segment 1") << QByteArray::fromHex("2810205268617073 6F6479") << 0x3586;
        QTest::newRow("DL Plus tags") << QByteArray::fromHex("720605040004010810") << 0x13A5;
        QTest::newRow("MOT body group") << QByteArray::fromHex("741080001200010004FFD8FFD9") << 0x776B;
        QTest::newRow("empty") << QByteArray() << 0x0000;
    }

    void crcMatchesPublishedValues()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, crc);
        QCOMPARE(int(broadcast::crc16(reinterpret_cast<const uint8_t*>(data.constData()),
                                      static_cast<size_t>(data.size()))),
                 crc);
    }

    void dataGroupMatchesWorkedExample()
    {
        const auto group = broadcast::mscDataGroup(4, 1, 0, 0, true, 0x0001, fromHex("FF D8 FF D9"));
        // The expected bytes are the MOT body group row of the CRC table followed by that row's
        // CRC, 776B, so header, size field, payload and trailing CRC are checked in one
        // comparison.
        QCOMPARE(toBytes(group), QByteArray::fromHex("741080001200010004FFD8FFD9776B"));
    }

    void dataGroupFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("continuity");
        QTest::addColumn<int>("repetition");
        QTest::addColumn<int>("segmentNumber");
        QTest::addColumn<bool>("last");
        QTest::addColumn<int>("transportId");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("header, repeated once more") << 3 << 5 << 1 << 0 << true << 0xBEEF
                                                    << QByteArray::fromHex("7351800012BEEF");
        QTest::newRow("middle body segment") << 4 << 15 << 0 << 0x1234 << false << 0x0102
                                             << QByteArray::fromHex("74F01234120102");
        // Continuity, repetition, segment number and transport id all overflow their fields here;
        // the expected head shows the group is still built with only the bits that fit, not
        // refused.
        QTest::newRow("fields wider than allowed are masked") << 4 << 0x1F << 0x13 << 0xFFFF << true
                                                              << 7 << QByteArray::fromHex("74F3FFFF120007");
    }

    void dataGroupFields()
    {
        QFETCH(int, type);
        QFETCH(int, continuity);
        QFETCH(int, repetition);
        QFETCH(int, segmentNumber);
        QFETCH(bool, last);
        QFETCH(int, transportId);
        QFETCH(QByteArray, head);
        // A 300-byte payload puts a nonzero value in the high byte of the two-byte size field,
        // which a payload under 256 bytes would leave at zero.
        const std::vector<uint8_t> segment(300, 0xA5);
        const auto group = broadcast::mscDataGroup(uint8_t(type), uint8_t(continuity), uint8_t(repetition),
                                                   uint16_t(segmentNumber), last, uint16_t(transportId), segment);
        const QByteArray bytes = toBytes(group);
        // Seven header bytes, two size bytes, the payload, then two CRC bytes.
        QCOMPARE(bytes.size(), 7 + 2 + 300 + 2);
        QCOMPARE(bytes.left(7), head);
        QCOMPARE(bytes.mid(7, 2), QByteArray::fromHex("012C"));  // segment size 300
        const uint16_t crc = broadcast::crc16(group.data(), group.size() - 2);
        // The CRC covers every byte before it and is stored high byte first.
        QCOMPARE(int(group[group.size() - 2]), crc >> 8);
        QCOMPARE(int(group[group.size() - 1]), crc & 0xFF);
    }

    void dataGroupRefusesOversizedSegment()
    {
        // 8189 payload bytes is the largest size accepted, with 11 bytes of framing added; one
        // byte more yields an empty vector instead of a group.
        QCOMPARE(broadcast::mscDataGroup(4, 0, 0, 0, true, 1, std::vector<uint8_t>(8189)).size(), size_t(8189 + 11));
        QVERIFY(broadcast::mscDataGroup(4, 0, 0, 0, true, 1, std::vector<uint8_t>(8190)).empty());
    }

    void ebuLatinEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << "Radio 1!" << QByteArray("Radio 1!");
        QTest::newRow("accents") << "éüÄÖ" << QByteArray::fromHex("8299D1D7");
        QTest::newRow("sharp s") << "Fluß" << QByteArray::fromHex("466C758D");
        QTest::newRow("l with stroke") << "łŁ" << QByteArray::fromHex("245E");
        QTest::newRow("euro and dollar") << "€$" << QByteArray::fromHex("A9AB");
        QTest::newRow("guillemets") << "«»" << QByteArray::fromHex("7B7D");
        QTest::newRow("control codes") << "a\nb\x0B" << QByteArray::fromHex("610A620B");
        // Each character without a code becomes exactly one space, so the CJK character and the
        // tilde each give one byte and the output has as many bytes as the text has characters.
        QTest::newRow("no code: space") << "a中b~" << QByteArray("a b ");
        QTest::newRow("no code: rds-only sign") << "‖" << QByteArray(" ");
    }

    void ebuLatinEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(toBytes(broadcast::encodeEbuLatin(text.toStdString())), expected);
    }

    // The RDS set shares the accented letters, € and $ with EBU Latin but not every position: ß
    // and ł, coded in EBU Latin, become spaces here, while ‖, a space in EBU Latin, has a code.
    void rdsEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << "Radio 1!" << QByteArray("Radio 1!");
        QTest::newRow("accents") << "éüÄÖ" << QByteArray::fromHex("8299D1D7");
        QTest::newRow("euro and dollar") << "€$" << QByteArray::fromHex("A9AB");
        QTest::newRow("rds-only signs") << "¤―‖¯β" << QByteArray::fromHex("245E607E8D");
        QTest::newRow("ascii signs without code") << "^`~" << QByteArray("   ");
        QTest::newRow("no sharp s, no l with stroke") << "ßł" << QByteArray("  ");
        QTest::newRow("braces as in ASCII") << "{|}" << QByteArray("{|}");
        QTest::newRow("line break") << "a\nb" << QByteArray::fromHex("610A62");
    }

    void rdsEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(toBytes(broadcast::encodeRdsText(text.toStdString())), expected);
    }

    // Each bad byte becomes one space: the two-byte overlong form gives two spaces, and a lead
    // byte followed by an ASCII letter still lets the letter through.
    void brokenUtf8BecomesSpaces_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << QByteArray("a b");
        QTest::newRow("truncated sequence") << QByteArray("a\xC3") << QByteArray("a ");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("  ");
        QTest::newRow("lead without continuation") << QByteArray("\xC3" "a") << QByteArray(" a");
    }

    void brokenUtf8BecomesSpaces()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, expected);
        // QByteArray::toStdString passes the bytes unchanged, so the broken sequences reach both
        // encoders as written; going through QString would replace them while decoding.
        QCOMPARE(toBytes(broadcast::encodeEbuLatin(utf8.toStdString())), expected);
        QCOMPARE(toBytes(broadcast::encodeRdsText(utf8.toStdString())), expected);
    }
};

// Runs under QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(BroadcastCodesTest)
#include "tst_broadcastcodes.moc"
