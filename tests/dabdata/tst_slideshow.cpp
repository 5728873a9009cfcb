// The MOT slideshow reassembly: which data groups become which picture file in the private
// picture folder of the run, when a picture is announced, that nothing from the air leads
// outside the folder, past a data group's end or past 16 MiB, and that unfinished and old
// pictures do not stay behind.
#include "dabdatafixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QMap>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace groups;

namespace {

struct Step {
    QByteArray group;
    int result;  // what parse_msc must return
};
using Steps = QVector<Step>;
using Files = QMap<QString, QByteArray>;  // picture path -> contents

// Parameters a slideshow header usually carries besides the name.
QByteArray triggerNow() { return parameter(2, 0x05, QByteArray(4, '\0')); }

QByteArray namedHeader(quint16 transportId, const QByteArray& name, Layout layout = Layout())
{
    return header(transportId, triggerNow() + contentName(name), layout);
}

QByteArray unnamedHeader(quint16 transportId) { return header(transportId, triggerNow()); }

// A PLI 3 parameter byte right before the CRC: its length indicator would be the CRC.
QByteArray cutParameter() { return QByteArray("\xD0", 1); }

// An exact-size heap copy, so that the address sanitizer sees any read past its end.
struct ExactCopy {
    explicit ExactCopy(const QByteArray& bytes, int size)
        : bytes(new unsigned char[size_t(qMax(size, 1))]), size(size)
    {
        memcpy(this->bytes.get(), bytes.constData(), size_t(size));
    }
    std::unique_ptr<unsigned char[]> bytes;
    int size;
};

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(groups::Layout)

class SlideshowTest : public QObject
{
    Q_OBJECT

    FakeDeviceLibrary library;
    ManualClock clock;
    std::unique_ptr<Worker> worker;

    int parse(const QByteArray& group)
    {
        ExactCopy copy(group, group.size());
        return worker->parse_msc(copy.bytes.get(), quint16(copy.size));
    }

private slots:
    void initTestCase() { removeScratchFiles(); }
    void init() { worker = std::make_unique<Worker>(&library, &clock); }
    void cleanup()
    {
        worker.reset();
        removeScratchFiles();
    }

    // Sequences of data groups: the result of each call, the files written and the picture
    // announced last.
    void sequences_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("finished");

        const QByteArray a = scratchName("a.jpg");
        const QByteArray b = scratchName("b.png");
        const QByteArray c = scratchName("c.jpg");
        const QString pathA = scratchPath("a.jpg");
        const QString pathB = scratchPath("b.png");

        QTest::newRow("header, two bodies, header again")
            << Steps{{namedHeader(7, a), 0}, {body(7, "first-"), 0}, {body(7, "second"), 0},
                     {namedHeader(7, a), 1}}
            << Files{{pathA, "first-second"}} << pathA;
        QTest::newRow("repeated header and body change nothing")
            << Steps{{namedHeader(7, a), 0}, {body(7, "first-"), 0}, {body(7, "second"), 0},
                     {namedHeader(7, a), 1}, {body(7, "first-"), 0}, {namedHeader(7, a), 0},
                     {body(7, "second"), 0}, {namedHeader(7, a), 0}}
            << Files{{pathA, "first-second"}} << pathA;
        QTest::newRow("the next object's header announces the picture")
            << Steps{{namedHeader(7, a), 0}, {body(7, "AAA"), 0}, {namedHeader(8, b), 1},
                     {body(8, "BBB"), 0}, {namedHeader(9, c), 1}}
            << Files{{pathA, "AAA"}, {pathB, "BBB"}} << pathB;
        QTest::newRow("a header repeated before the body announces nothing")
            << Steps{{namedHeader(7, a), 0}, {namedHeader(7, a), 0}, {body(7, "late"), 0},
                     {namedHeader(7, a), 1}}
            << Files{{pathA, "late"}} << pathA;
        QTest::newRow("a picture without body bytes is not announced")
            << Steps{{namedHeader(7, a), 0}, {body(7, ""), 0}, {namedHeader(8, b), 0},
                     {body(8, "BBB"), 0}, {namedHeader(9, c), 1}}
            << Files{{pathA, ""}, {pathB, "BBB"}} << pathB;
        QTest::newRow("a body with another transport id is dropped")
            << Steps{{namedHeader(7, a), 0}, {body(8, "other"), 0}, {body(7, "mine"), 0},
                     {namedHeader(7, a), 1}}
            << Files{{pathA, "mine"}} << pathA;
        QTest::newRow("bodies before any header are dropped")
            << Steps{{body(7, "early"), 0}, {body(0, "early", Layout{false, false, 0}), 0},
                     {namedHeader(7, a), 0}, {body(7, "mine"), 0}, {namedHeader(7, a), 1}}
            << Files{{pathA, "mine"}} << pathA;
        QTest::newRow("type 6 in the body phase is body data")
            << Steps{{namedHeader(7, a), 0}, {body(7, "four-"), 0},
                     {body(7, "six", Layout(), 6), 0}, {body(8, "-other", Layout(), 6), 0},
                     {namedHeader(7, a), 1}}
            << Files{{pathA, "four-six"}} << pathA;
        QTest::newRow("the extension field moves the data field")
            << Steps{{namedHeader(7, a, Layout{true, true, 0}), 0},
                     {body(7, "extended", Layout{true, true, 0}), 0},
                     {namedHeader(7, a, Layout{true, true, 0}), 1}}
            << Files{{pathA, "extended"}} << pathA;
        QTest::newRow("a longer user access field moves the data field")
            << Steps{{namedHeader(7, a, Layout{false, true, 3}), 0},
                     {body(7, "addressed", Layout{false, true, 3}), 0},
                     {namedHeader(7, a, Layout{false, true, 3}), 1}}
            << Files{{pathA, "addressed"}} << pathA;
        const Layout noUserAccess{false, false, 0};
        QTest::newRow("without user access the transport id is 0")
            << Steps{{namedHeader(7, a, noUserAccess), 0}, {body(7, "id7-"), 0},
                     {body(0, "none-", noUserAccess), 0}, {body(0, "zero"), 0},
                     {namedHeader(7, a, noUserAccess), 1}}
            << Files{{pathA, "none-zero"}} << pathA;
        QTest::newRow("a header without ContentName before any name opens nothing")
            << Steps{{unnamedHeader(7), 0}, {body(7, "lost"), 0}, {unnamedHeader(7), 0},
                     {namedHeader(8, a), 0}, {body(8, "kept"), 0}, {namedHeader(8, a), 1}}
            << Files{{pathA, "kept"}} << pathA;
        // The header naming b stops at a cut parameter after taking the name; the unnamed
        // header then closes a and writes the next body under the last name seen.
        QTest::newRow("a header without ContentName uses the last name seen")
            << Steps{{namedHeader(7, a), 0}, {body(7, "AAA"), 0},
                     {header(8, contentName(b) + cutParameter()), -1}, {unnamedHeader(8), 1},
                     {body(8, "BBB"), 0}, {namedHeader(9, c), 1}}
            << Files{{pathA, "AAA"}, {pathB, "BBB"}} << pathB;
    }

    void sequences()
    {
        QFETCH(Steps, steps);
        QFETCH(Files, files);
        QFETCH(QString, finished);

        StdoutCapture quiet;  // the cut parameter prints its line
        for (int i = 0; i < steps.size(); ++i)
            QVERIFY2(parse(steps[i].group) == steps[i].result, qPrintable(QString::number(i)));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(fileContents(it.key()), it.value());
        QCOMPARE(worker->getFinishedContentName(), finished);
    }

    // How the header's parameters are read: which file the header opens, if any.
    void contentNameParameters_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("opened");  // null: no file opened

        const QByteArray a = scratchName("a.jpg");
        const QByteArray b = scratchName("b.jpg");
        const QString pathA = scratchPath("a.jpg");
        const QString none;

        QTest::newRow("short length form") << contentName(a) << 0 << pathA;
        QTest::newRow("15-bit length form") << contentName(a, true) << 0 << pathA;
        const QByteArray longest = a + QByteArray(255 - a.size(), 'x');
        QTest::newRow("15-bit form of 256 bytes")
            << contentName(longest, true) << 0 << pictureFolder() + '/' + QString::fromUtf8(longest.left(34));
        QTest::newRow("15-bit form over 256 bytes")
            << contentName(longest + "x", true) << 0 << none;
        QTest::newRow("length 0") << variableParameter(0x0C, QByteArray()) << 0 << none;
        QTest::newRow("PLI 0 ContentName ends the header")
            << parameter(0, 0x0C) + contentName(a) << 0 << none;
        QTest::newRow("PLI 1 ContentName is empty") << parameter(1, 0x0C, QByteArray(1, '\0')) << 0
                                                    << none;
        QTest::newRow("other parameters are skipped")
            << parameter(0, 0x01) + parameter(1, 0x0A, "\x01") + triggerNow()
                   + variableParameter(0x10, "image/jpeg")
                   + variableParameter(0x27, QByteArray(300, 'u'), true) + contentName(a)
            << 0 << pathA;
        QTest::newRow("the name ends at a NUL byte")
            << contentName(a + QByteArray("\0junk", 5)) << 0 << pathA;
        QTest::newRow("the last of two names") << contentName(b) + contentName(a) << 0 << pathA;
        QTest::newRow("a shorter name after a longer one")
            << contentName(a + ".longer-name") + contentName(a) << 0 << pathA;
        QTest::newRow("a name running past the end")
            << QByteArray("\xCC\x3C\x00", 3) + a << 0 << none;
        QTest::newRow("a 4-byte field running past the end")
            << contentName(a) + parameter(2, 0x0D, "\x01") << 0 << pathA;
        QTest::newRow("length indicator in the CRC") << contentName(a) + cutParameter() << -1 << none;
        QTest::newRow("15-bit indicator cut by the CRC")
            << contentName(a) + QByteArray("\xCC\x80", 2) << -1 << none;
    }

    void contentNameParameters()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(int, result);
        QFETCH(QString, opened);

        StdoutCapture quiet;
        QCOMPARE(parse(header(7, parameters)), result);
        QCOMPARE(WorkerTestAccess::pictureFile(*worker) >= 0, !opened.isNull());
        if (!opened.isNull())
            QVERIFY(QFileInfo(opened).isFile());
    }

    // A 4-byte ContentName field holds a 3-character name.
    void fourByteContentName()
    {
        const QString path = pictureFolder() + QStringLiteral("/vQ7");
        QCOMPARE(parse(header(7, parameter(2, 0x0C, QByteArray("\0vQ7", 4)))), 0);
        QCOMPARE(parse(body(7, "tiny")), 0);
        QCOMPARE(parse(unnamedHeader(7)), 1);
        QCOMPARE(worker->getFinishedContentName(), path);
        QCOMPARE(fileContents(path), QByteArray("tiny"));
        QFile::remove(path);
    }

    // The ContentName is used only as one file name inside the folder, at most 34 bytes long,
    // and the path handed to the window names the file that was written.
    void picturePaths_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("path");  // null: no file

        const QByteArray forty = scratchName("") + QByteArray(40 - scratchName("").size(), 'n');
        QTest::newRow("40 characters give a name of 34")
            << forty << pictureFolder() + '/' + QString::fromUtf8(forty.left(34));
        QTest::newRow("directories are dropped")
            << "velmora/slides/" + scratchName("dir.jpg") << scratchPath("dir.jpg");
        QTest::newRow("parent references stay in the folder")
            << "../../" + scratchName("up.jpg") << scratchPath("up.jpg");
        QTest::newRow("an absolute name stays in the folder") << "/etc/" + scratchName("abs") << scratchPath("abs");
        QTest::newRow("only a directory") << QByteArray("slides/") << QString();
        QTest::newRow("dot") << QByteArray(".") << QString();
        QTest::newRow("dot dot") << QByteArray("..") << QString();
        QTest::newRow("ending in dot dot") << QByteArray("a/b/..") << QString();
        // An é (2 bytes in UTF-8) that the cut at 34 would split is left out whole.
        const QByteArray base = scratchName("") + QByteArray(33 - scratchName("").size(), 'u');
        QTest::newRow("UTF-8 is cut between characters")
            << base + "\xC3\xA9" + "tail" << pictureFolder() + '/' + QString::fromUtf8(base);
        QTest::newRow("bytes that are not UTF-8")
            << scratchName("\xE9t\xE9.jpg") << scratchPath("\xEF\xBF\xBDt\xEF\xBF\xBD.jpg");
    }

    void picturePaths()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, path);

        QCOMPARE(parse(namedHeader(7, name)), 0);
        QCOMPARE(parse(body(7, "picture")), 0);
        if (path.isNull()) {
            QCOMPARE(WorkerTestAccess::pictureFile(*worker), -1);
            QCOMPARE(parse(namedHeader(7, name)), 0);
            QVERIFY(worker->getFinishedContentName().isNull());
            return;
        }
        QCOMPARE(parse(namedHeader(7, name)), 1);
        QCOMPARE(worker->getFinishedContentName(), path);
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= 34);
        QCOMPARE(QFileInfo(path).path(), pictureFolder());
        QCOMPARE(fileContents(path), QByteArray("picture"));
        QVERIFY(!QFileInfo::exists(QString::fromUtf8("/" + scratchName("up.jpg"))));
    }

    // A link planted under a picture's name makes the open fail; nothing is written
    // through it, and the picture is dropped like one whose file could not be opened.
    void plantedLinkIsNotFollowed_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to an existing file") << true;
        QTest::newRow("dangling link") << false;
    }

    void plantedLinkIsNotFollowed()
    {
        QFETCH(bool, targetExists);
        const QString target = scratchPath("target");
        if (targetExists) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep");
        }
        QVERIFY(QFile::link(target, scratchPath("link.jpg")));

        QCOMPARE(parse(namedHeader(7, scratchName("link.jpg"))), 0);
        QCOMPARE(WorkerTestAccess::pictureFile(*worker), -1);
        QCOMPARE(parse(body(7, "planted")), 0);
        QCOMPARE(parse(namedHeader(7, scratchName("link.jpg"))), 0);
        QVERIFY(worker->getFinishedContentName().isNull());
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(fileContents(target), QByteArray("keep"));
        QVERIFY(QFileInfo(scratchPath("link.jpg")).isSymLink());
    }

    // A picture file stops growing at 16 MiB, whatever the broadcast sends.
    void pictureSizeIsCapped()
    {
        const int limit = 16 * 1024 * 1024;
        const QByteArray chunk(8000, 'p');  // a MOT segment holds at most 8189 bytes
        QCOMPARE(parse(namedHeader(7, scratchName("big.jpg"))), 0);
        int sent = 0;
        while (sent < limit + 3 * chunk.size()) {
            QCOMPARE(parse(body(7, chunk)), 0);
            sent += chunk.size();
        }
        QCOMPARE(parse(namedHeader(7, scratchName("big.jpg"))), 1);
        QCOMPARE(QFileInfo(scratchPath("big.jpg")).size(), qint64(limit));
    }

    // Every cut of a header or a body is read only within its length (the sanitizer build
    // catches any read past it), and a name is taken only when it lies wholly before the
    // two bytes the parser takes as the CRC.
    void truncatedGroupsAreReadWithinLength_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("plain") << Layout();
        QTest::newRow("extension field") << Layout{true, true, 0};
        QTest::newRow("no user access") << Layout{false, false, 0};
    }

    void truncatedGroupsAreReadWithinLength()
    {
        QFETCH(Layout, layout);
        const QByteArray name = scratchName("cut.jpg");
        const QByteArray fullHeader =
            header(7, triggerNow() + variableParameter(0x27, QByteArray(300, 'u'), true)
                          + contentName(name),
                   layout);
        StdoutCapture quiet;
        LogCapture log;
        for (int n = 0; n <= fullHeader.size(); ++n) {
            worker->reset_msc();
            QFile::remove(scratchPath("cut.jpg"));
            ExactCopy copy(fullHeader, n);
            const int result = worker->parse_msc(copy.bytes.get(), quint16(n));
            QVERIFY2(result == 0 || result == -1, qPrintable(QString::number(n)));
            const bool opened = WorkerTestAccess::pictureFile(*worker) >= 0;
            QVERIFY2(opened == (n == fullHeader.size()), qPrintable(QString::number(n)));
        }

        // The header is whole now and its file open: each cut body adds what lies between
        // its data field and its last two bytes.
        const QByteArray fullBody = body(7, "0123456789", layout);
        const int bodyStart = fullBody.size() - 2 - 10;
        qint64 expected = 0;
        for (int n = 0; n <= fullBody.size(); ++n) {
            ExactCopy copy(fullBody, n);
            QCOMPARE(worker->parse_msc(copy.bytes.get(), quint16(n)), 0);
            expected += qMax(0, n - bodyStart - 2);
        }
        QCOMPARE(parse(namedHeader(7, name, layout)), 1);
        QCOMPARE(QFileInfo(scratchPath("cut.jpg")).size(), expected);
    }

    // A variable-length parameter whose length indicator lies in the CRC: the line on
    // standard output, -1, and the phase and transport id already taken; the open picture
    // stays open and nothing is announced.
    void lengthIndicatorOutOfBounds()
    {
        QCOMPARE(parse(namedHeader(7, scratchName("a.jpg"))), 0);
        QCOMPARE(parse(body(7, "AAA")), 0);
        StdoutCapture out;
        QCOMPARE(parse(header(9, triggerNow() + cutParameter())), -1);
        QCOMPARE(out.text(), QByteArray("out of bounds 1\n"));
        QVERIFY(WorkerTestAccess::pictureFile(*worker) >= 0);
        QCOMPARE(WorkerTestAccess::transportId(*worker), quint16(9));
        QCOMPARE(WorkerTestAccess::headerPhase(*worker), quint8(1));
        QVERIFY(worker->getFinishedContentName().isNull());
    }

    // A reset (a tune) drops the unfinished picture with its file, forgets the announced
    // picture and the name, and lets the next header open a file under the name announced
    // before.
    void reset()
    {
        const QByteArray a = scratchName("a.jpg");
        QCOMPARE(parse(namedHeader(7, a)), 0);
        QCOMPARE(parse(body(7, "old")), 0);
        QCOMPARE(parse(namedHeader(8, scratchName("b.jpg"))), 1);
        QCOMPARE(parse(body(8, "partial")), 0);

        QCOMPARE(worker->reset_msc(), 0L);
        QVERIFY(worker->getFinishedContentName().isNull());
        QCOMPARE(WorkerTestAccess::pictureFile(*worker), -1);
        QCOMPARE(WorkerTestAccess::transportId(*worker), quint16(0));
        QCOMPARE(WorkerTestAccess::headerPhase(*worker), quint8(0));
        QVERIFY(!QFileInfo::exists(scratchPath("b.jpg")));
        QCOMPARE(fileContents(scratchPath("a.jpg")), QByteArray("old"));
        QCOMPARE(parse(unnamedHeader(8)), 0);  // the name is forgotten
        QCOMPARE(WorkerTestAccess::pictureFile(*worker), -1);

        QCOMPARE(parse(namedHeader(7, a)), 0);
        QVERIFY(WorkerTestAccess::pictureFile(*worker) >= 0);
        QCOMPARE(parse(body(7, "new")), 0);
        QCOMPARE(parse(namedHeader(7, a)), 1);
        QCOMPARE(fileContents(scratchPath("a.jpg")), QByteArray("new"));
    }

    // The pictures go to a folder of this run under $XDG_RUNTIME_DIR that only the user may
    // enter, and only the user may read them, whatever the umask.
    void picturesArePrivate()
    {
        const mode_t previousMask = ::umask(0);
        QCOMPARE(parse(namedHeader(7, scratchName("a.jpg"))), 0);
        ::umask(previousMask);
        QCOMPARE(parse(body(7, "AAA")), 0);
        QCOMPARE(parse(namedHeader(8, scratchName("b.jpg"))), 1);

        const QString folder = pictureFolder();
        QCOMPARE(QFileInfo(folder).path(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QVERIFY(QFileInfo(folder).fileName().startsWith(
            PictureFolder::NamePrefix + QString::number(QCoreApplication::applicationPid()) + '-'));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(worker->getFinishedContentName(), scratchPath("a.jpg"));
        QCOMPARE(modeOf(scratchPath("a.jpg")), 0600);
    }

    // A picture whose body will not be finished leaves no file behind: when the next service
    // is tuned, when the tuner is unplugged, when the radio ends, and when the next header
    // comes before any body. The finished picture before it stays.
    void unfinishedPictureIsRemoved_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("tune") << "tune";
        QTest::newRow("tuner unplugged") << "unplug";
        QTest::newRow("radio ends") << "quit";
        QTest::newRow("next header before any body") << "header";
    }

    void unfinishedPictureIsRemoved()
    {
        QFETCH(QString, event);
        library.enumeration.clear();
        library.enumeration.append(FakeDeviceLibrary::makeDevice("velmora-0001", "Tuner", "/dev/fm", "/dev/dab"));
        worker->checkDevices();
        worker->connectDevice();

        QCOMPARE(parse(namedHeader(7, scratchName("a.jpg"))), 0);
        QCOMPARE(parse(body(7, "AAA")), 0);
        QCOMPARE(parse(namedHeader(8, scratchName("b.jpg"))), 1);
        if (event != QLatin1String("header"))
            QCOMPARE(parse(body(8, "partial")), 0);
        QVERIFY(QFileInfo::exists(scratchPath("b.jpg")));

        if (event == QLatin1String("tune")) {
            worker->reset_msc();
        } else if (event == QLatin1String("unplug")) {
            char id[] = "velmora-0001";
            worker->removeDevice(id);
        } else if (event == QLatin1String("quit")) {
            worker.reset();
        } else {
            QCOMPARE(parse(namedHeader(9, scratchName("c.jpg"))), 0);
        }
        QVERIFY(!QFileInfo::exists(scratchPath("b.jpg")));
        QCOMPARE(fileContents(scratchPath("a.jpg")), QByteArray("AAA"));
    }

    // Of the finished pictures only the last five stay on disk; the one announced is among them.
    void oldPicturesAreCleanedUp()
    {
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(parse(namedHeader(quint16(10 + i), scratchName("p" + QByteArray::number(i)))), i > 0 ? 1 : 0);
            QCOMPARE(parse(body(quint16(10 + i), "picture " + QByteArray::number(i))), 0);
        }
        QCOMPARE(parse(namedHeader(30, scratchName("last"))), 1);

        QCOMPARE(worker->getFinishedContentName(), scratchPath("p7"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QFileInfo::exists(scratchPath("p" + QByteArray::number(i))), i >= 3);
        QCOMPARE(fileContents(scratchPath("p7")), QByteArray("picture 7"));
    }

    // A run's folder goes with the run; folders of runs that were killed go when the next run
    // makes its own, those of runs still going stay.
    void foldersOfEndedRuns()
    {
        QTemporaryDir base;
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        QVERIFY(child > 0);
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        const QString ended = base.filePath(PictureFolder::NamePrefix + QString::number(child) + "-aBc123");
        const QString running = base.filePath(PictureFolder::NamePrefix + QString::number(::getppid()) + "-dEf456");
        const QString other = base.filePath(QStringLiteral("something-else"));
        for (const QString& folder : {ended, running, other}) {
            QVERIFY(QDir().mkpath(folder));
            QFile picture(folder + "/picture.jpg");
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }

        QString made;
        {
            PictureFolder folder(base.path());
            made = QFile::decodeName(folder.path());
            QVERIFY(!made.isEmpty());
            QCOMPARE(QFileInfo(made).path(), base.path());
            QCOMPARE(modeOf(made), 0700);
            QVERIFY(!QFileInfo::exists(ended));
            QVERIFY(QFileInfo::exists(running + "/picture.jpg"));
            QVERIFY(QFileInfo::exists(other + "/picture.jpg"));
        }
        QVERIFY(!QFileInfo::exists(made));
    }

    void debugLines()
    {
        const QByteArray a = scratchName("a.jpg");
        LogCapture log;
        QCOMPARE(parse(namedHeader(7, a)), 0);
        const int descriptor = WorkerTestAccess::pictureFile(*worker);
        QCOMPARE(parse(body(7, "picture")), 0);
        QCOMPARE(parse(namedHeader(7, a)), 1);
        const QStringList expected{
            QStringLiteral("contentName %1").arg(a.size() + 1),
            QStringLiteral("opening \"%1\"").arg(scratchPath("a.jpg")),
            QStringLiteral("contentName %1").arg(a.size() + 1),
            QStringLiteral("fd >= 0 %1").arg(descriptor),
        };
        QCOMPARE(LogCapture::lines(), expected);
    }
};

QTEST_GUILESS_MAIN(SlideshowTest)
#include "tst_slideshow.moc"
