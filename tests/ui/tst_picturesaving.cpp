// Saving the slideshow picture from the window: File > Save picture as… (Ctrl+S) and the
// picture's right-click menu are there only while a picture is shown; the dialog offers the
// broadcast's name in the Pictures folder, and the file saved holds the bytes as received.
#include "uitestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

QByteArray encoded(const char* format, const QColor& colour = Qt::darkYellow)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

struct PictureRig {
    WindowRig ui;
    QTemporaryDir received;  // where the worker writes the pictures as they came

    QAction* save() { return ui.action("actionSavePicture"); }
    QString statusMessage() { return ui.widget<QStatusBar>("statusBar")->currentMessage(); }

    // The DAB station playing sends a picture named `name`; the worker publishes it and
    // writes it to a file (whose path this returns).
    QString sendPicture(const QByteArray& bytes, const QString& name)
    {
        const QString path = received.filePath(QStringLiteral("slide-%1").arg(++count));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        ui.publish([&](NowPlaying& decoded) {
            decoded.slide = bytes;
            ++decoded.slideNumber;
            decoded.slidePath = path;
            decoded.slideName = name;
        });
        return path;
    }
    // Save picture as…: the dialog it opens.
    QFileDialog* saveAs()
    {
        // A dialog closed before is gone first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        save()->trigger();
        return ui.window.findChild<QFileDialog*>("savePictureDialog");
    }
    int count = 0;
};

} // namespace

class TestPictureSaving : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onlyWhileAPictureIsShown();
    void savedAsReceived_data();
    void savedAsReceived();
    void failedSaveIsTold();
    void savesTheBytesShown();
};

void TestPictureSaving::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPictureSaving::onlyWhileAPictureIsShown()
{
    PictureRig rig;
    QVERIFY(rig.save());
    QCOMPARE(rig.save()->shortcut(), QKeySequence(QKeySequence::Save));
    // In the File menu and the picture's right-click menu.
    QVERIFY(rig.ui.widget<QMenu>("menuFile")->actions().contains(rig.save()));
    auto* view = rig.ui.widget<QGraphicsView>("dabView");
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(view->actions().contains(rig.save()));
    QVERIFY(!rig.save()->isEnabled());

    rig.ui.playDab();
    QVERIFY(!rig.save()->isEnabled());
    rig.sendPicture(encoded("PNG"), QStringLiteral("Sunrise"));
    QVERIFY(rig.save()->isEnabled());
    // Another station: no picture until it sends one.
    rig.ui.playFm();
    QVERIFY(!rig.save()->isEnabled());
    rig.save()->trigger();
    QVERIFY(!rig.ui.window.findChild<QFileDialog*>());
    rig.ui.playDab(SessionRig::Halcyon);
    QVERIFY(!rig.save()->isEnabled());
}

void TestPictureSaving::savedAsReceived_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("offered");

    QTest::newRow("PNG without a suffix") << encoded("PNG") << "Sunrise" << "Sunrise.png";
    QTest::newRow("JPEG with its suffix") << encoded("JPEG") << "cover.jpg" << "cover.jpg";
    QTest::newRow("JPEG named with folders") << encoded("JPEG") << "../slides/Studio" << "_slides_Studio.jpg";
}

void TestPictureSaving::savedAsReceived()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, broadcast);
    QFETCH(QString, offered);

    PictureRig rig;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(pictures));
    rig.ui.window.show();
    rig.ui.playDab();
    rig.sendPicture(bytes, broadcast);
    QFileDialog* dialog = rig.saveAs();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QStringList selected = dialog->selectedFiles();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(QFileInfo(selected.first()).fileName(), offered);
    QCOMPARE(QFileInfo(selected.first()).absolutePath(), QFileInfo(pictures).absoluteFilePath());

    // The slideshow moves on while the dialog is open: the picture asked for is saved.
    rig.sendPicture(encoded("BMP"), QStringLiteral("Next slide"));
    static_cast<QDialog*>(dialog)->accept();
    const QString target = QDir(pictures).filePath(offered);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    QVERIFY2(rig.statusMessage().contains(offered), qPrintable(rig.statusMessage()));
}

void TestPictureSaving::failedSaveIsTold()
{
    PictureRig rig;
    rig.ui.window.show();
    rig.ui.playDab();
    rig.sendPicture(encoded("PNG"), QStringLiteral("Sunrise"));
    QFileDialog* dialog = rig.saveAs();
    QVERIFY(dialog);
    // A folder stands where the file would go: nothing can be written there.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("Sunrise.png"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
    emit dialog->fileSelected(target);
    QVERIFY2(rig.statusMessage().contains(QLatin1String("could not be saved")), qPrintable(rig.statusMessage()));
    dialog->reject();

}

// What is saved is the picture shown, from the bytes received: its file may be gone (the
// worker keeps only the last few), or written over by a picture sent again under its name.
void TestPictureSaving::savesTheBytesShown()
{
    PictureRig rig;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(pictures));
    rig.ui.window.show();
    rig.ui.playDab();
    const QByteArray gone = encoded("PNG");
    QVERIFY(QFile::remove(rig.sendPicture(gone, QStringLiteral("Gone"))));
    QFileDialog* dialog = rig.saveAs();
    QVERIFY(dialog);
    emit dialog->fileSelected(QDir(pictures).filePath(QStringLiteral("Gone.png")));
    dialog->reject();
    QFile saved(QDir(pictures).filePath(QStringLiteral("Gone.png")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), gone);

    // Through the worker: the station sends "now.png" twice, with another picture each time.
    const QByteArray secondBytes = encoded("PNG", QColor(40, 160, 60));
    rig.ui.radio.dabData.addPicture(7, QStringLiteral("now.png"), encoded("PNG", QColor(200, 40, 40)));
    rig.ui.radio.run(2000);
    rig.ui.radio.dabData.addPicture(8, QStringLiteral("now.png"), secondBytes);
    rig.ui.radio.run(2000);

    auto* view = rig.ui.widget<QGraphicsView>("dabView");
    QVERIFY(view->scene() && view->scene()->items().size() == 1);
    const QImage shown = qgraphicsitem_cast<QGraphicsPixmapItem*>(view->scene()->items().first())->pixmap().toImage();
    QCOMPARE(shown.pixelColor(5, 5), QColor(40, 160, 60));
    dialog = rig.saveAs();
    QVERIFY(dialog);
    emit dialog->fileSelected(QDir(pictures).filePath(QStringLiteral("now.png")));
    dialog->reject();
    QFile savedAgain(QDir(pictures).filePath(QStringLiteral("now.png")));
    QVERIFY(savedAgain.open(QIODevice::ReadOnly));
    QCOMPARE(savedAgain.readAll(), secondBytes);
}

QTEST_MAIN(TestPictureSaving)
#include "tst_picturesaving.moc"
