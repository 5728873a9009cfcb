// The window on a 2x screen (QT_SCALE_FACTOR=2): the label, the signal bar and the icons
// are drawn with twice the pixels of their logical size, so they are sharp, not blown up.
#include "uitestsupport.h"

#include "common/highdpi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest>

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void drawnAtTheScreensPixelRatio();
    void longLabelAtTheSmallestSize();
};

void TestHiDpi::drawnAtTheScreensPixelRatio()
{
    WindowRig rig;
    orbino& window = rig.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rig.playDab();
    rig.showLabel(QStringLiteral("Quincy Jones – Soul Bossa Nova"));

    for (const char* name : { "dls", "dabsignal" }) {
        auto* label = window.findChild<QLabel*>(name);
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), label->size() * 2);
    }
    // Sharp: the text's edges are single device pixels, so the 2x picture has far more
    // distinct rows of ink than the logical height.
    const QImage text = window.findChild<QLabel*>("dls")->pixmap(Qt::ReturnByValue).toImage();
    const QRgb background = text.pixel(text.width() - 1, 0);
    int inkRows = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            if (text.pixel(x, y) != background) {
                ++inkRows;
                break;
            }
    QVERIFY2(inkRows > 30, qPrintable(QString::number(inkRows)));

    const QIcon speaker = window.findChild<QAction*>("actionSpeaker")->icon();
    QCOMPARE(speaker.pixmap(window.windowHandle(), QSize(24, 24)).size(), QSize(48, 48));
    QCOMPARE(window.grab().size(), window.size() * 2);
}

// At the window's smallest size a long label is wrapped at the label's width and scrolls,
// whether it arrived before the window was made small or after.
void TestHiDpi::longLabelAtTheSmallestSize()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.playDab();
    QTRY_COMPARE(rig.pages()->currentIndex(), 0);
    rig.showLabel(QStringLiteral("Now on Radio Eins: Lena Kowalczyk with the morning show, news at half past, then "
                                 "weather and traffic for the whole region and the top twenty"));
    rig.window.resize(1, 1);
    QString fault = dynamicLabelFault(rig);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    rig.showLabel(QStringLiteral("Lena Kowalczyk with the morning show: news at half past, then weather and "
                                 "traffic for the whole region and the top twenty of the week"));
    fault = dynamicLabelFault(rig);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    enableHighDpi();
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
