// Saving a slideshow picture: the name offered from the broadcast's name (safe, short, with
// the suffix of the bytes' format), and the bytes written as received.
#include "app/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An 8×6 image encoded in memory through a QBuffer, so the bytes carry that format's real
// signature for detection.
QByteArray encoded(const char* format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void nameOffered_data();
    void nameOffered();
    void longNamesAreCut_data();
    void longNamesAreCut();
    void formatFromTheBytes_data();
    void formatFromTheBytes();
    void bytesWrittenAsReceived();
    void failedWriteSaysWhy();
};

void PictureFileTest::nameOffered_data()
{
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("offered");

    const QByteArray png = encoded("PNG");
    const QByteArray jpeg = encoded("JPEG");
    // A suffix already in the broadcast name is kept as sent; the next row shows its case is kept
    // too.
    QTest::newRow("a name with its suffix") << "Sunrise.jpg" << jpeg << "Sunrise.jpg";
    QTest::newRow("upper-case suffix kept") << "COVER.PNG" << png << "COVER.PNG";
    QTest::newRow("no suffix: PNG bytes") << "Sunrise" << png << "Sunrise.png";
    QTest::newRow("no suffix: JPEG bytes") << "Sunrise" << jpeg << "Sunrise.jpg";
    // Text after a dot that does not name a format is not taken as a suffix, so the suffix from
    // the bytes is added.
    QTest::newRow("a dot that is no suffix") << "Studio v2.1 live" << jpeg << "Studio v2.1 live.jpg";
    // Slashes become underscores so the offered name cannot reach into another folder.
    QTest::newRow("folders") << "slides/today/Sunrise.png" << png << "slides_today_Sunrise.png";
    // "../../.bashrc" → each slash becomes "_", giving "_.._.bashrc", and then ".png" from the
    // bytes.
    QTest::newRow("up the tree") << "../../.bashrc" << png << "_.._.bashrc.png";
    QTest::newRow("absolute") << "/etc/passwd" << jpeg << "_etc_passwd.jpg";
    // Backslashes and the colon become underscores as well: "C:\slides\a.jpg" → "C__slides_a.jpg".
    QTest::newRow("backslashes") << "C:\\slides\\a.jpg" << jpeg << "C__slides_a.jpg";
    // A leading dot is dropped, so the file is not hidden.
    QTest::newRow("hidden") << ".hidden.png" << png << "hidden.png";
    // When nothing is left, "picture" is the name, with the suffix from the bytes.
    QTest::newRow("only dots") << "..." << png << "picture.png";
    QTest::newRow("empty") << "" << jpeg << "picture.jpg";
    // Runs of whitespace collapse to one space and the ends are trimmed.
    QTest::newRow("spaces and line breaks") << "  Morning\n\tshow  " << png << "Morning show.png";
    QTest::newRow("control characters") << QString::fromUtf8("A\x01" "B\x7f" "C") << png << "A_B_C.png";
    QTest::newRow("characters other systems refuse") << "What? <Now>: \"Live\" | *" << png
                                                     << "What_ _Now__ _Live_ _ _.png";
    QTest::newRow("letters of any script") << QString::fromUtf8("Café Süd – Ωmega") << jpeg
                                           << QString::fromUtf8("Café Süd – Ωmega.jpg");
    // With no recognised format and no suffix of its own, the name gets no suffix at all.
    QTest::newRow("bytes of no known format") << "Sunrise" << QByteArray("not a picture") << "Sunrise";
}

void PictureFileTest::nameOffered()
{
    QFETCH(QString, broadcast);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, offered);

    QCOMPARE(PictureFile::fileName(broadcast, bytes), offered);
}

void PictureFileTest::longNamesAreCut_data()
{
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("suffix");

    // Each row is well over MaxNameBytes counted in UTF-8: 300 ASCII letters, 200 two-byte letters
    // (400 bytes), 60 four-byte characters (240 bytes), each held as a surrogate pair in QString.
    QTest::newRow("plain letters") << QString(300, QLatin1Char('x')) << ".png";
    QTest::newRow("with its suffix") << QString(300, QLatin1Char('y')) + ".jpeg" << ".jpeg";
    QTest::newRow("two-byte letters") << QString(200, QChar(0xE9)) << ".png";
    QTest::newRow("letters beyond 16 bits") << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(60) << ".png";
    // 118 letters then 40 dots: the cut falls among the dots, which must not be left in front of
    // the suffix.
    QTest::newRow("dots where it is cut") << QString(118, QLatin1Char('z')) + QString(40, QLatin1Char('.')) << ".png";
}

void PictureFileTest::longNamesAreCut()
{
    QFETCH(QString, broadcast);
    QFETCH(QString, suffix);

    const QString name = PictureFile::fileName(broadcast, encoded("PNG"));
    // The limit is measured in UTF-8 bytes, not in QChars.
    QVERIFY2(name.toUtf8().size() <= PictureFile::MaxNameBytes, qPrintable(name));
    QVERIFY2(name.endsWith(suffix), qPrintable(name));
    // suffix.mid(1) drops the dot of the suffix, so this refuses a name ending in a dot run such
    // as "..png".
    QVERIFY(!name.endsWith(QLatin1String("..") + suffix.mid(1)));
    // Cut between characters, never inside one.
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    QVERIFY(!name.contains(QChar::ReplacementCharacter));
    // The cut must keep more than 20 characters besides the suffix, so a long name is shortened
    // and not emptied.
    QVERIFY(name.size() > suffix.size() + 20);
}

void PictureFileTest::formatFromTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("PNG") << encoded("PNG") << "png";
    QTest::newRow("JPEG") << encoded("JPEG") << "jpg";
    QTest::newRow("BMP") << encoded("BMP") << "bmp";
    // Only a GIF header, not a whole image: the suffix is found from the signature without
    // decoding.
    QTest::newRow("GIF signature") << QByteArray("GIF89a\x08\x00\x06\x00\x00\x00\x00", 13) << "gif";
    // Bytes of no known format, or none at all, give an empty suffix.
    QTest::newRow("text") << QByteArray("<html>hello</html>") << "";
    QTest::newRow("nothing") << QByteArray() << "";
}

void PictureFileTest::formatFromTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);

    QCOMPARE(PictureFile::suffixFor(bytes), suffix);
}

void PictureFileTest::bytesWrittenAsReceived()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Sunrise.jpg"));
    {
        // An older, larger file (100 000 bytes) is at the path first; if any of it were left past
        // the new end, the comparison of the whole file would fail.
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write(QByteArray(100000, 'o'));
    }
    // A JPEG as the station sent it, with bytes after its end that a decoder would drop.
    const QByteArray received = encoded("JPEG") + QByteArray("trailing bytes kept");
    QString error;
    QVERIFY(PictureFile::write(received, path, &error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must match the received bytes exactly, trailing bytes included.
    QCOMPARE(written.readAll(), received);
    QVERIFY(error.isEmpty());
}

void PictureFileTest::failedWriteSaysWhy()
{
    QTemporaryDir folder;
    // A folder where the file should be: nothing can be written there, whoever runs the test.
    const QString path = folder.filePath(QStringLiteral("taken"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    QString error;
    // Writing onto a folder fails; the error must say why, and the folder must still be there
    // afterwards.
    QVERIFY(!PictureFile::write(encoded("PNG"), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
