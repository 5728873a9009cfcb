// Reading captures (docs/capture-format.md): the events of each kind as written, plain and
// gzip-compressed, and the damaged captures refused with the number of the line at fault.
#include "device/capturereader.h"

#include <QtTest>

#include <zlib.h>

namespace {

const QByteArray Header = R"({"format":"velmora-capture","version":1})" "\n";

// A capture of the header and `lines`, each ended by a newline.
QByteArray capture(const QList<QByteArray>& lines)
{
    QByteArray text = Header;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

class CaptureReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKind();
    void refusesDamagedCaptures_data();
    void refusesDamagedCaptures();
    void readsFiles_data();
    void readsFiles();
};

void CaptureReaderTest::readsEveryKind()
{
    CaptureReader reader;
    // The parser takes the whole capture as one byte array and reports its fault through
    // errorString. The open line carries an extra member, "later", and a record may be null;
    // neither causes a refusal.
    QVERIFY2(reader.parse(capture({
        R"({"t":0,"kind":"connect","ok":true})",
        R"({"t":1,"kind":"enum","group":0,"index":0,"record":"2f64"})",
        R"({"t":1,"kind":"enum","group":0,"index":1,"record":null})",
        R"({"t":1004,"kind":"open","path":"/dev/radio0","handle":1,"ok":true,"later":"ignored"})",
        R"({"t":1010,"kind":"ioctl","handle":1,"request":1076909625,"rc":-1,"record":"00FF10"})",
        R"({"t":1010,"kind":"notify","data":"4802"})",
        R"({"t":2000,"kind":"close","handle":1})",
    })), qPrintable(reader.errorString()));

    const std::vector<CaptureEvent>& events = reader.events();
    // There are seven lines after the header and seven events, one per line. The line with a null
    // record is kept too.
    QCOMPARE(events.size(), size_t(7));
    using Kind = CaptureEvent::Kind;
    QCOMPARE(events[0].kind, Kind::Connect);
    QVERIFY(events[0].ok);
    QCOMPARE(events[1].kind, Kind::Enum);
    QCOMPARE(events[1].line, 3);
    // hasBytes tells a hex record apart from a null one. The next enum line, whose record is null,
    // has it false.
    QVERIFY(events[1].hasBytes);
    QCOMPARE(events[1].bytes, QByteArray("/d"));
    QCOMPARE(events[2].index, 1);
    QVERIFY(!events[2].hasBytes);
    QCOMPARE(events[3].kind, Kind::Open);
    QCOMPARE(events[3].path, QStringLiteral("/dev/radio0"));
    QCOMPARE(events[3].handle, 1);
    QCOMPARE(events[4].kind, Kind::Ioctl);
    // t is read as a 64-bit whole number. Events with equal t, such as the two at 1010, are
    // accepted.
    QCOMPARE(events[4].t, int64_t(1010));
    QCOMPARE(events[4].request, uint64_t(1076909625));
    QCOMPARE(events[4].rc, -1);
    // The capture spells this record in uppercase hex, and it still reads. The lowercase hex
    // helper makes the comparison independent of case.
    QCOMPARE(hex(events[4].bytes), QStringLiteral("00ff10"));
    QCOMPARE(events[5].kind, Kind::Notify);
    QCOMPARE(events[5].bytes, QByteArray("H\x02"));
    QCOMPARE(events[6].kind, Kind::Close);
    // The close line is 8, because the header plus seven event lines ends there.
    QCOMPARE(events[6].line, 8);
}

// Each row pairs a damaged text with the start of the message the reader must give. The message
// names the line at fault.
void CaptureReaderTest::refusesDamagedCaptures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QByteArray connect = R"({"t":0,"kind":"connect","ok":true})";
    QTest::newRow("empty") << QByteArray() << "capture line 1: the capture is empty";
    QTest::newRow("another format") << capture({}).replace("velmora-capture", "other") << "capture line 1: not a velmora-capture";
    QTest::newRow("unknown version") << capture({connect}).replace("\"version\":1", "\"version\":2")
                                     << "capture line 1: version 2 is not known";
    // This line ends early but still has its newline, so it reads as "not a JSON object". Compare
    // the two "cut short" rows below, where the last line has no newline.
    QTest::newRow("not JSON") << capture({connect, "{\"t\":5,"}) << "capture line 3: not a JSON object";
    QTest::newRow("a JSON array") << capture({"[1,2]"}) << "capture line 2: not a JSON object";
    // An empty line between events is not skipped. It is refused like any other line that holds no
    // object.
    QTest::newRow("empty line") << capture({connect, "", connect}) << "capture line 3: not a JSON object";
    QTest::newRow("bad hex") << capture({connect, R"({"t":1,"kind":"notify","data":"48zz"})"})
                             << "capture line 3: \"data\" is not hex";
    // An odd number of hex digits is refused, because "abc" cannot make whole bytes.
    QTest::newRow("odd hex") << capture({R"({"t":1,"kind":"ioctl","handle":1,"request":124,"rc":0,"record":"abc"})"})
                             << "capture line 2: \"record\" is not hex";
    // The missing member is named in the message. The line is 4 because two connect lines come
    // before it.
    QTest::newRow("missing member") << capture({connect, connect, R"({"t":2,"kind":"ioctl","handle":1,"rc":0,"record":"00"})"})
                                    << "capture line 4: \"request\" is missing";
    QTest::newRow("missing t") << capture({R"({"kind":"connect","ok":true})"}) << "capture line 2: \"t\" is missing";
    QTest::newRow("t not a whole number") << capture({R"({"t":1.5,"kind":"connect","ok":true})"})
                                          << "capture line 2: \"t\" is not a whole number";
    QTest::newRow("ok not a flag") << capture({R"({"t":1,"kind":"connect","ok":"yes"})"})
                                   << "capture line 2: \"ok\" is not true or false";
    QTest::newRow("unknown kind") << capture({R"({"t":1,"kind":"sing"})"}) << "capture line 2: unknown kind \"sing\"";
    // t may stay the same but must not go back. The message gives both the new value and the one
    // before it.
    QTest::newRow("t going backwards") << capture({connect, R"({"t":20,"kind":"close","handle":1})",
                                                   R"({"t":19,"kind":"close","handle":1})"})
                                       << "capture line 4: \"t\" is 19, before the 20";
    QTest::newRow("last line cut short") << capture({connect}) + R"({"t":5,"kind":"close","han)"
                                         << "capture line 3: the line is cut short";
    // A complete JSON object is still refused when the newline that ends it is missing.
    QTest::newRow("last line whole but without its end") << capture({connect}) + R"({"t":5,"kind":"close","handle":1})"
                                                         << "capture line 3: the line is cut short";
    // Two hex digits make one byte, so 2 × MaxRecordBytes + 2 digits is one byte over the limit.
    // For example, a limit of 100 gives 202 digits and 101 bytes.
    const QByteArray huge = QByteArray(2 * CaptureReader::MaxRecordBytes + 2, 'a');
    QTest::newRow("record too large")
        << capture({connect, R"({"t":1,"kind":"ioctl","handle":1,"request":119,"rc":0,"record":")" + huge + "\"}"})
        << QString("capture line 3: \"record\" holds more than %1 bytes").arg(CaptureReader::MaxRecordBytes);
    // The member "x" alone is MaxLineBytes long, so the whole line is over the limit.
    QTest::newRow("line too long")
        << capture({connect, R"({"t":1,"kind":"connect","ok":true,"x":")" + QByteArray(CaptureReader::MaxLineBytes, 'x') + "\"}"})
        << QString("capture line 3: longer than %1 bytes").arg(CaptureReader::MaxLineBytes);
}

void CaptureReaderTest::refusesDamagedCaptures()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    CaptureReader reader;
    QVERIFY(!reader.parse(text));
    // startsWith lets the reader add more after the expected message.
    QVERIFY2(reader.errorString().startsWith(message), qPrintable(reader.errorString()));
    // A refused capture yields no events at all, not even those of the lines before the fault.
    QVERIFY(reader.events().empty());
}

// Files: plain or gzip-compressed whatever their name, and a compressed one cut short.
void CaptureReaderTest::readsFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("cutBytes");  // taken from the end of the file
    QTest::addColumn<QString>("message");

    QTest::newRow("plain") << "a.jsonl" << false << 0 << QString();
    QTest::newRow("gzip") << "a.jsonl.gz" << true << 0 << QString();
    // Compression is found from the bytes, not the name: a gzip file without ".gz" still reads.
    QTest::newRow("gzip without .gz") << "a.jsonl" << true << 0 << QString();
    // A gzip stream ends with an 8-byte trailer. Cutting 12 bytes removes the trailer and part of
    // the compressed data before it.
    QTest::newRow("gzip cut short") << "a.jsonl.gz" << true << 12 << "the compressed data ends early";
    QTest::newRow("plain cut short") << "a.jsonl" << false << 5 << "capture line 3: the line is cut short";
    // An empty name writes no file, so the reader is asked for "none.jsonl", which does not exist.
    QTest::newRow("missing") << "" << false << 0 << "cannot read";
}

void CaptureReaderTest::readsFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, compressed);
    QFETCH(int, cutBytes);
    QFETCH(QString, message);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(name.isEmpty() ? QStringLiteral("none.jsonl") : name);
    // The notify data is 162 zero digits, which is 81 zero bytes. The check after reading compares
    // against that.
    const QByteArray text = capture({R"({"t":0,"kind":"connect","ok":true})",
                                     R"({"t":7,"kind":"notify","data":")" + QByteArray(81 * 2, '0') + "\"}"});
    if (!name.isEmpty()) {
        QByteArray bytes = text;
        if (compressed) {
            // gzopen in "wb" mode writes a gzip stream. encodeName gives the path in the local
            // 8-bit encoding that zlib expects.
            gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
            QVERIFY(file);
            // gzwrite returns the number of uncompressed bytes it took, so the result must equal
            // the text's size.
            QCOMPARE(gzwrite(file, text.constData(), unsigned(text.size())), text.size());
            QCOMPARE(gzclose(file), Z_OK);
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            // The compressed bytes are read back so that chop below cuts the file as stored, not
            // the plain text.
            bytes = written.readAll();
        }
        bytes.chop(cutBytes);
        QFile file(path);
        // Opening WriteOnly truncates the file before the possibly shortened bytes are written.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    CaptureReader reader;
    const bool read = reader.readFile(path);
    QCOMPARE(read, message.isEmpty());
    // contains with an empty message is always true, so the rows expected to succeed pass this
    // check too.
    QVERIFY2(reader.errorString().contains(message), qPrintable(reader.errorString()));
    if (read) {
        QCOMPARE(reader.events().size(), size_t(2));
        QCOMPARE(reader.events()[1].bytes, QByteArray(81, '\0'));
    }
}

QTEST_GUILESS_MAIN(CaptureReaderTest)
#include "tst_capturereader.moc"
