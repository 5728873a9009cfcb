// The EBU Latin based character set of DAB labels: the positions where it differs from
// ASCII, a sample of its letters, and the whole table against the character set's repertoire.
#include "decoders/ebulatin.h"

#include <QFile>
#include <QtTest>

// Qt Test pairs each `_data` slot with the slot of the same name without the suffix: the data slot
// adds rows, and the test slot runs once per row and reads the row's columns with QFETCH by name.
class EbuLatinTest : public QObject
{
    Q_OBJECT

private slots:
    void positions_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        // Some of these bytes lie outside 0x20 to 0x7F, so only part of this list is repeated in
        // `different` in asciiRange.
        const QVector<QPair<int, int>> positions{
            {0x00, 0x0000}, {0x0A, 0x000A}, {0x0B, 0x000B}, {0x1F, 0x0082}, {0x24, 0x0142},
            {0x5C, 0x016E}, {0x5E, 0x0141}, {0x60, 0x0104}, {0x7B, 0x00AB}, {0x7C, 0x016F},
            {0x7D, 0x00BB}, {0x7E, 0x013D}, {0x7F, 0x0126}, {0x01, 0x0118}, {0x80, 0x00E1},
            {0x8D, 0x00DF}, {0xA9, 0x20AC}, {0xAB, 0x0024}, {0xFF, 0x0127},
        };
        for (const auto& p : positions)
            QTest::addRow("0x%02X", p.first) << p.first << p.second;
    }

    void positions()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        // The table is indexed by the raw byte, 0 to 255. Converting the entry to int lets
        // QCOMPARE compare two values of the same type.
        QCOMPARE(int(ebuLatinToUnicode[byte]), unicode);
    }

    // Every position of 0x20 to 0x7F not listed above is plain ASCII.
    void asciiRange()
    {
        // These must be exactly the bytes of 0x20 to 0x7F listed in positions_data. A byte missing
        // here would fail the ASCII check below.
        const QVector<int> different{0x24, 0x5C, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F};
        for (int byte = 0x20; byte <= 0x7F; ++byte) {
            if (!different.contains(byte))
                QVERIFY2(ebuLatinToUnicode[byte] == byte, qPrintable(QString::number(byte, 16)));
        }
    }

    // The whole table against the repertoire list of the character set (byte, code point),
    // when the reference list is at hand.
    void wholeRepertoire()
    {
        QFile list(QStringLiteral(VELMORA_SOURCE_DIR "/../shared/reference/ebu-latin.tsv"));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("the repertoire list is not available here");
        int rows = 0;
        while (!list.atEnd()) {
            // Lines with fewer than two fields, such as blank lines, and lines starting with '#'
            // are skipped and are not counted as rows.
            const QList<QByteArray> fields = list.readLine().split('\t');
            if (fields.size() < 2 || fields[0].startsWith('#'))
                continue;
            bool byteOk = false;
            bool codeOk = false;
            const int byte = fields[0].toInt(&byteOk, 16);
            // mid(2) drops the "U+" prefix, so "U+0142" is parsed as hex 0142, giving 0x142.
            const int code = fields[1].mid(2).toInt(&codeOk, 16);
            QVERIFY(byteOk && codeOk && fields[1].startsWith("U+"));
            QVERIFY2(ebuLatinToUnicode[byte] == code, fields[0].constData());
            ++rows;
        }
        // The list must hold one row for each of the 256 byte values.
        QCOMPARE(rows, 256);
    }

    void conversion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("Velmora 1") << QStringLiteral("Velmora 1");
        QTest::newRow("dollar and l with stroke")
            << QByteArray("\xAB\x24", 2) << QString::fromUtf8("$\xC5\x82");
        QTest::newRow("letters and euro")
            << QByteArray("\x80\x8D\xA9\x01", 4) << QString::fromUtf8("\xC3\xA1\xC3\x9F\xE2\x82\xAC\xC4\x98");
        QTest::newRow("control codes pass through")
            << QByteArray("A\x0A" "B\x0B\x1F", 5) << QString::fromUtf8("A\nB\x0B\xC2\x82");
        // The NUL is added as a QChar because a string literal would end at it.
        QTest::newRow("NUL is one code unit") << QByteArray("A\0B", 3) << QString(QStringLiteral("A") + QChar(0) + "B");
    }

    void conversion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString converted =
            ebuLatinToQString(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
        QCOMPARE(converted, text);
        // Each byte gives exactly one UTF-16 code unit. The NUL row shows the conversion uses the
        // length it is given rather than stopping at a zero byte.
        QCOMPARE(converted.size(), bytes.size());
    }
};

QTEST_GUILESS_MAIN(EbuLatinTest)
#include "tst_ebulatin.moc"
