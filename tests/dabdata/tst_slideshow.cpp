// The slideshow on the worker: a worker in DAB with lock, its request 119 handing out the MSC
// data groups of MOT objects, publishes each picture the moment it is complete (its bytes and
// a number in NowPlaying, finished()), writes it whole into the private picture folder of the
// run, under a file name that cannot lead outside the folder, keeps only the last few files,
// and forgets the picture when another service is tuned or the tuner goes.
#include "dabdatafixture.h"
#include "support/logcapture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace groups;

namespace {

QByteArray slideFile(const char* name)
{
    return fileContents(QStringLiteral(VELMORA_SOURCE_DIR "/platform/scenarios/slides/") + QLatin1String(name));
}

// One round of the stand-in's carousel for a service with one label and one slide: the
// label, the header, the body in segments of 4096 bytes and the header again.
QVector<PendingItem> carouselRound(const QByteArray& name, const QByteArray& picture)
{
    broadcast::PadService service;
    service.labels = {"Lumen Radio - Morgenmusik"};
    service.slides = {{name.toStdString(), vectorOf(picture), 1}};
    const broadcast::PadCarousel carousel(service);
    QVector<PendingItem> items;
    for (size_t i = 0; i < carousel.size(); ++i) {
        const broadcast::PadItem& item = carousel.item(i);
        PendingItem pending = PendingItem::label(bytesOf(item.payload));
        pending.type = item.type;
        items.append(pending);
    }
    return items;
}

} // namespace

class SlideshowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pictureFolder(); }  // the folder goes under a temporary runtime folder
    void cleanup() { removeScratchFiles(); }

    // A picture is written and announced when its last segment arrives, not before: until
    // then nothing of it is on disk. The file holds the picture byte for byte.
    void pictureOnlyWhenComplete()
    {
        const QByteArray jpeg = slideFile("lumen-radio.jpg");
        QVERIFY(jpeg.size() > 3 * 4096);
        const QVector<PendingItem> round = carouselRound(scratchName("lumen.jpg"), jpeg);
        DabDataRig f;
        QSignalSpy finished(&f.worker(), &Worker::finished);
        QSignalSpy changed(&f.worker(), &Worker::nowPlayingChanged);

        // Everything before the last body segment.
        int last = 0;
        while (!(round[last].type == quandrel::DabDataGroup && (round[last].payload.at(0) & 0x0F) == BodyType
                 && (round[last].payload.at(2) & 0x80)))
            ++last;
        f.pending = round.mid(0, last);
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 0);
        QVERIFY(picturesInFolder().isEmpty());
        QVERIFY(f.worker().nowPlaying().slidePath.isEmpty());
        QVERIFY(f.worker().nowPlaying().slide.isEmpty());
        QCOMPARE(f.worker().getDLS(), QStringLiteral("Lumen Radio - Morgenmusik"));

        f.pending = round.mid(last);
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 1);
        const QString path = scratchPath("lumen.jpg");
        QCOMPARE(f.worker().getFinishedContentName(), path);
        QCOMPARE(picturesInFolder(), QStringList{QFileInfo(path).fileName()});
        QVERIFY(fileContents(path) == jpeg);
        const NowPlaying now = f.worker().nowPlaying();
        QVERIFY(now.slide == jpeg);
        QCOMPARE(now.slidePath, path);
        QCOMPARE(now.slideName, QString::fromUtf8(scratchName("lumen.jpg")));
        QVERIFY(!changed.isEmpty());
        const NowPlaying told = changed.last().at(0).value<NowPlaying>();
        QVERIFY(told.slide == jpeg);
        QCOMPARE(told.slidePath, path);

        // The carousel's next round announces nothing new.
        f.pending = round;
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 1);
    }

    // The ContentName is used only as one file name inside the folder, at most 34 bytes long,
    // and the path handed out names the file that was written.
    void picturePaths_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("path");  // null: no picture

        const QByteArray forty = scratchName("") + QByteArray(40 - scratchName("").size(), 'n');
        QTest::newRow("40 characters give a name of 34")
            << forty << pictureFolder() + '/' + QString::fromUtf8(forty.left(34));
        QTest::newRow("directories are dropped") << "velmora/slides/" + scratchName("dir.jpg") << scratchPath("dir.jpg");
        QTest::newRow("parent references stay in the folder") << "../../" + scratchName("up.jpg") << scratchPath("up.jpg");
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

        DabDataRig f;
        QSignalSpy finished(&f.worker(), &Worker::finished);
        f.addGroups(picture(7, name, "picture").all());
        QVERIFY(f.deliver());
        if (path.isNull()) {
            QCOMPARE(finished.count(), 0);
            QVERIFY(f.worker().getFinishedContentName().isEmpty());
            QVERIFY(picturesInFolder().isEmpty());
            return;
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.worker().getFinishedContentName(), path);
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= 34);
        QCOMPARE(QFileInfo(path).path(), pictureFolder());
        QCOMPARE(fileContents(path), QByteArray("picture"));
        QCOMPARE(picturesInFolder().size(), 1);
        QVERIFY(!QFileInfo::exists(QString::fromUtf8("/" + scratchName("up.jpg"))));
    }

    // The name as broadcast, in its character set: EBU Latin or UTF-8. The file name is the
    // name's bytes made valid UTF-8.
    void slideNames_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("slideName");
        QTest::addColumn<QString>("path");

        QTest::newRow("UTF-8 (the stand-in's choice for this name)")
            << pictureHeader(7, scratchName("gr\xC3\xBC\xC3\x9F" "e.jpg")) << QString::fromUtf8(scratchName("gr\xC3\xBC\xC3\x9F" "e.jpg"))
            << scratchPath("gr\xC3\xBC\xC3\x9F" "e.jpg");
        QTest::newRow("EBU Latin")
            << motHeader(7, contentName(scratchName("\x80\x8D.jpg"))) << QString::fromUtf8(scratchName("\xC3\xA1\xC3\x9F.jpg"))
            << scratchPath("\xEF\xBF\xBD\xEF\xBF\xBD.jpg");
    }

    void slideNames()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, slideName);
        QFETCH(QString, path);
        DabDataRig f;
        f.addGroups(object(7, header, "picture").all());
        QVERIFY(f.deliver());
        const NowPlaying now = f.worker().nowPlaying();
        QCOMPARE(now.slideName, slideName);
        QCOMPARE(now.slide, QByteArray("picture"));
        QCOMPARE(now.slidePath, path);
        QCOMPARE(fileContents(path), QByteArray("picture"));
    }

    // A station sends a picture under a name it used before (its "now.jpg" changes with each
    // title): the new picture is news, told with a greater number, and its file holds it. A
    // reader that opened the file before reads the earlier picture whole: the file is
    // replaced, never written over in place.
    void pictureSentAgainUnderItsName()
    {
        const QByteArray earlier(5000, 'A');
        DabDataRig f;
        QSignalSpy changed(&f.worker(), &Worker::nowPlayingChanged);
        f.addGroups(picture(7, scratchName("now.jpg"), earlier).all());
        QVERIFY(f.deliver());
        QCOMPARE(changed.count(), 1);
        const NowPlaying first = changed.last().at(0).value<NowPlaying>();
        QCOMPARE(first.slide, earlier);
        QFile reader(first.slidePath);
        QVERIFY(reader.open(QIODevice::ReadOnly));

        f.addGroups(picture(8, scratchName("now.jpg"), "BBB").all());
        QVERIFY(f.deliver());
        QCOMPARE(changed.count(), 2);
        const NowPlaying second = changed.last().at(0).value<NowPlaying>();
        QCOMPARE(second.slide, QByteArray("BBB"));
        QVERIFY(second.slideNumber > first.slideNumber);
        QCOMPARE(second.slidePath, first.slidePath);
        QCOMPARE(second.slideName, first.slideName);
        QCOMPARE(f.worker().nowPlaying(), second);
        QCOMPARE(fileContents(second.slidePath), second.slide);
        QCOMPARE(reader.readAll(), earlier);
    }

    // A link planted under a picture's name makes the open fail; nothing is written through
    // it, and the picture is not announced.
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

        DabDataRig f;
        QSignalSpy finished(&f.worker(), &Worker::finished);
        f.addGroups(picture(7, scratchName("link.jpg"), "planted").all());
        QVERIFY(f.deliver());
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.worker().nowPlaying().slidePath.isEmpty());
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(fileContents(target), QByteArray("keep"));
        QVERIFY(QFileInfo(scratchPath("link.jpg")).isSymLink());
    }

    // The pictures go to a folder of this run under $XDG_RUNTIME_DIR that only the user may
    // enter, and only the user may read them, whatever the umask.
    void picturesArePrivate()
    {
        DabDataRig f;
        f.addGroups(picture(7, scratchName("a.jpg"), "AAA").all());
        const mode_t previousMask = ::umask(0);
        const bool delivered = f.deliver();
        ::umask(previousMask);
        QVERIFY(delivered);

        const QString folder = pictureFolder();
        QCOMPARE(QFileInfo(folder).path(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QVERIFY(QFileInfo(folder).fileName().startsWith(
            PictureFolder::NamePrefix + QString::number(QCoreApplication::applicationPid()) + '-'));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(f.worker().getFinishedContentName(), scratchPath("a.jpg"));
        QCOMPARE(modeOf(scratchPath("a.jpg")), 0600);
    }

    // Of the finished pictures only the last five stay on disk; the one announced is among
    // them. A picture sent again under its name is written anew and counts as the newest.
    void lastFivePicturesKept()
    {
        DabDataRig f;
        const auto send = [&f](int transportId, const QByteArray& tag) {
            f.addGroups(picture(quint16(transportId), scratchName(tag), "picture " + tag).all());
        };
        for (int i = 0; i < 7; ++i)
            send(10 + i, "p" + QByteArray::number(i));
        send(20, "p2");  // now the newest: p3 goes before it
        send(21, "p7");
        QVERIFY(f.deliver());

        QCOMPARE(f.worker().getFinishedContentName(), scratchPath("p7"));
        QStringList expected;
        for (const char* tag : {"p2", "p4", "p5", "p6", "p7"})
            expected << QFileInfo(scratchPath(tag)).fileName();
        expected.sort();
        QCOMPARE(picturesInFolder(), expected);
        QCOMPARE(fileContents(scratchPath("p2")), QByteArray("picture p2"));
    }

    // Another service tuned, or the tuner gone: the picture is no longer the station's, and
    // an object begun before does not complete with segments after. The file stays on disk
    // with the others kept.
    void pictureGoesWithTheService_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("another service tuned") << false;
        QTest::newRow("tuner unplugged") << true;
    }

    void pictureGoesWithTheService()
    {
        QFETCH(bool, unplug);
        DabDataRig f;
        const ObjectGroups b = picture(8, scratchName("b.jpg"), "BBBBBB", 2);
        f.addGroups(picture(7, scratchName("a.jpg"), "AAA").all() + b.header + b.body.mid(0, 2));
        QVERIFY(f.deliver());
        QCOMPARE(f.worker().getFinishedContentName(), scratchPath("a.jpg"));
        QSignalSpy changed(&f.worker(), &Worker::nowPlayingChanged);
        QSignalSpy finished(&f.worker(), &Worker::finished);

        if (unplug) {
            f.rig.library.enumeration.clear();
            QVERIFY(f.rig.library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
            f.rig.passes(2);
            QVERIFY(!f.rig.status().devicePresent);
        } else {
            f.rig.worker.tuneDabChannel(178352, 0x4002, true, 0xD302, true);
            f.rig.passes(1);
        }
        QVERIFY(f.worker().getFinishedContentName().isEmpty());
        const NowPlaying now = f.worker().nowPlaying();
        QVERIFY(now.slidePath.isEmpty() && now.slideName.isEmpty());
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed.last().at(0).value<NowPlaying>().slidePath.isEmpty());
        QCOMPARE(fileContents(scratchPath("a.jpg")), QByteArray("AAA"));

        if (!unplug) {
            f.addGroups(b.body.mid(2));
            QVERIFY(f.deliver());
            QCOMPARE(finished.count(), 0);
            QVERIFY(!QFileInfo::exists(scratchPath("b.jpg")));
        }
    }

    // A header whose variable-length parameter has its length indicator past the header's
    // end: the line on standard output, and no picture.
    void headerOutOfBounds()
    {
        DabDataRig f;
        QSignalSpy finished(&f.worker(), &Worker::finished);
        f.addGroups(object(9, motHeader(3, contentName(scratchName("a.jpg")) + "\xD0"), "AAA").all());
        LogCapture debugLines;  // off standard output
        StdoutCapture out;
        QVERIFY(f.deliver());
        QCOMPARE(out.text(), QByteArray("out of bounds 1\n"));
        QCOMPARE(finished.count(), 0);
        QVERIFY(picturesInFolder().isEmpty());
    }

    // The debug lines of a picture: the length of its ContentName field, and the file opened.
    void debugLines()
    {
        const QByteArray a = scratchName("a.jpg");
        DabDataRig f;
        f.addGroups(picture(7, a, "picture").all());
        LogCapture log;
        QVERIFY(f.deliver());
        const QStringList lines = LogCapture::lines().filter(QRegularExpression("^(contentName|opening) "));
        QCOMPARE(lines, QStringList({QStringLiteral("contentName %1").arg(a.size() + 1),
                                     QStringLiteral("opening \"%1\"").arg(scratchPath("a.jpg"))}));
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
};

QTEST_GUILESS_MAIN(SlideshowTest)
#include "tst_slideshow.moc"
