// The main window: its form, the now-playing display, the page changes, the toolbar and
// menu actions and the about box. The window runs on a radio session whose worker runs pass
// by pass on the scripted tuner; values the tuner would have to be scripted for in detail
// (texts, tags, pictures) are published as the worker publishes them.
#include "uitestsupport.h"

#include "decoders/rdsdecoder.h"
#include "support/rdsgroups.h"
#include "ui/about.h"
#include "ui/alarmdialog.h"
#include "ui/channellistplacement.h"
#include "ui/elidinglabel.h"
#include "ui/language.h"
#include "ui/stationinfo.h"
#include "ui/tunefrequencydialog.h"
#include "worker/worker.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QScopeGuard>
#include <QFile>
#include <QFocusFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int WaitMs = 5000;

const QString LongLabel = QStringLiteral(
    "Morning show with Lena Kowalczyk: news, weather and traffic for the whole region, "
    "then the top twenty of the week");

// Runs the application's event loop until something quits it; a loop that nothing ends
// is left with exit code 1 instead of hanging the test.
int runEventLoop()
{
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(20000);
    return QCoreApplication::exec();
}

int countPixels(const QImage& image, int row, QRgb colour)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, row) == colour;
    return count;
}

// A real PNG of the given size that compresses to almost nothing (one bit per pixel).
QByteArray monochromePng(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage colourSlide(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    return image;
}

QGraphicsScene* slideScene(WindowRig& rig)
{
    return rig.widget<QGraphicsView>("dabView")->scene();
}

QPixmap shownSlide(WindowRig& rig)
{
    QGraphicsScene* scene = slideScene(rig);
    if (!scene || scene->items().size() != 1)
        return QPixmap();
    auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(scene->items().first());
    return item ? item->pixmap() : QPixmap();
}

NowPlaying taggedStation(int programmeType, const QString& artist, const QString& title)
{
    NowPlaying decoded;
    decoded.programmeType = programmeType;
    decoded.programmeTypeName = RdsDecoder::programmeTypeName(programmeType);
    decoded.clockTime = QDateTime(QDate(2026, 12, 17), QTime(7, 5), Qt::OffsetFromUTC, 3600);
    decoded.item.artist = artist;
    decoded.item.title = title;
    decoded.item.running = !artist.isEmpty() || !title.isEmpty();
    return decoded;
}

// RDS bytes of a text, for the groups a station sends.
QByteArray rdsBytes(const QString& text)
{
    const std::vector<uint8_t> bytes = broadcast::encodeRdsText(text.toStdString());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// The name twice, as stations send it over and over (the first name after a tune shows once
// it came again).
QVector<QByteArray> programmeName(const QString& name)
{
    const QByteArray eight = rdsBytes(name.leftJustified(8, QLatin1Char(' ')));
    const QVector<QByteArray> once{rds::ps(0, eight.mid(0, 2)), rds::ps(1, eight.mid(2, 2)),
                                   rds::ps(2, eight.mid(4, 2)), rds::ps(3, eight.mid(6, 2))};
    return once + once;
}

// One row of the "shows whole" tests: the radio in a language at a desktop font size, both as
// they were again when the row ends.
class LanguageAndFont
{
public:
    LanguageAndFont(const QString& language, int pointSize)
    {
        installTranslations(*QCoreApplication::instance(), QLocale(language));
        QFont font = before;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~LanguageAndFont()
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QLocale::setDefault(locale);
        QApplication::setFont(before);
    }

private:
    const QFont before = QApplication::font();
    const QLocale locale;
};

void addLanguagesAndSizes()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    for (const char* language : { "en", "de", "fr", "it", "nl", "pl" })
        for (int size : { 9, 12, 14 })
            QTest::addRow("%s %d pt", language, size) << QString::fromLatin1(language) << size;
}

// What a shown window cuts: each of its labels, buttons and fields with less room than its
// text needs, or reaching out of the window. A label that elides shows only what fits (the
// whole text is its tooltip); a wrapping label needs the height of all its lines.
QStringList clippedIn(QWidget* window)
{
    QApplication::processEvents();
    QStringList cut;
    const QRect room = window->rect();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        QSize needed;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            const QMargins margins = label->contentsMargins();
            needed = label->wordWrap()
                ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                : label->fontMetrics().size(Qt::TextShowMnemonic, text)
                    + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            if (text.isEmpty())
                continue;  // an icon: the style sizes it
            needed = button->minimumSizeHint();
        } else if (auto* field = qobject_cast<QAbstractSpinBox*>(widget)) {
            text = field->text();
            needed = field->minimumSizeHint();
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            text = box->currentText();
            needed = box->minimumSizeHint();
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            // An empty field shows its hint, elided as the field draws it: in the style's
            // contents rectangle less its text margins and two pixels on either side.
            text = field->placeholderText();
            if (!field->text().isEmpty() || text.isEmpty())
                continue;
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            const QRect contents = field->style()
                                       ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                       .marginsRemoved(field->textMargins());
            if (field->fontMetrics().elidedText(text, Qt::ElideRight, contents.width() - 4) != text)
                needed = QSize(field->width() + 1, field->height());  // cut, by whatever it lacks
            else
                needed = field->size();
        } else {
            continue;
        }
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        if (widget->width() < needed.width() || widget->height() < needed.height() || !room.contains(place))
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6 at %7,%8 of %9x%10")
                       .arg(widget->objectName(), text)
                       .arg(needed.width()).arg(needed.height())
                       .arg(widget->width()).arg(widget->height())
                       .arg(place.x()).arg(place.y())
                       .arg(room.width()).arg(room.height());
    }
    return cut;
}

} // namespace

class TestOrbino : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formLayout_data();
    void formLayout();
    void windowFrame();

    void signalBar_data();
    void signalBar();
    void dateAndTimeRightAfterTheLock();
    void fmValues();
    void nothingReceived_data();
    void nothingReceived();
    void fmOnlyTuner();
    void titleNamesTheStation_data();
    void titleNamesTheStation();
    void keyboardFocusIsFramed();
    void firstRadioTextShowsWhole();
    void decodedValues_data();
    void decodedValues();
    void deviceText();

    void slideshowPicture_data();
    void slideshowPicture();
    void pictureSentAgainUnderItsName();
    void previousPictureIsReleased();
    void otherNewsKeepsThePicture();

    void frequencyText_data();
    void frequencyText();
    void stationChoiceShowsItsPage();
    void stationChangeClearsAndStopsLabel_data();
    void stationChangeClearsAndStopsLabel();

    void unplugAndReplug();
    void scanSetsTheStationAside_data();
    void scanSetsTheStationAside();
    void serviceChangeDropsPicture();
    void speakerShowsTheListenersChoice();

    void actionsForTheKeyboard_data();
    void actionsForTheKeyboard();
    void shortcutsWork();
    void screenReaderNames();
    void unchangedValuesRepaintNothing();
    void darkTheme();
    void labelReadableSoon_data();
    void labelReadableSoon();
    void longLabelAtEverySize_data();
    void longLabelAtEverySize();

    void channelListAction();
    void channelListPlacement_data();
    void channelListPlacement();
    void channelListBesideTheWindow();
    void nothingClipped_data();
    void nothingClipped();
    void stationInfoShowsWhole_data();
    void stationInfoShowsWhole();
    void tuneDialogShowsWhole_data();
    void tuneDialogShowsWhole();
    void alarmDialogShowsWhole_data();
    void alarmDialogShowsWhole();
    void channelListShowsWhole_data();
    void channelListShowsWhole();
    void channelListKeepsItsWidth();
    void longNamesElide();
    void layoutKeptAcrossStarts();
    void aboutBoxes();
    void quitEndsEventLoop();
    void closingWindowQuitsWithChannelListOpen();

private:
    QTemporaryDir files;
};

void TestOrbino::initTestCase()
{
    QVERIFY(files.isValid());
}

void TestOrbino::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestOrbino::formLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");  // 0: the window's font

    auto row = [](const char* name, const char* parent, const char* text, int pointSize) {
        QTest::newRow(name) << name << parent << QString::fromUtf8(text) << pointSize;
    };
    row("stackedWidget", "centralWidget", "", 0);
    row("dabView", "dabStack", "", 0);
    row("label_3", "dabStack", "Current Station:", 0);
    row("stationLabel", "dabStack", "No tuner", 28);
    row("label", "dabStack", "Currently playing:", 0);
    // Three lines of the dynamic label, and two of the radio text, at a size read at a glance.
    row("dls", "dabStack", "", 16);
    row("dabsignal", "dabStack", "", 0);
    row("label_5", "dabStack", "Date:", 0);
    row("dabdtime", "dabStack", "", 0);
    // Nothing plays at start, and the pages say so.
    row("frequencyLabel", "fmStack", "No tuner", 0);
    row("label_2", "fmStack", "Radio text:", 0);
    row("rdsLabel", "fmStack", "", 17);
    row("label_6", "fmStack", "RSSI:", 0);
    row("label_7", "fmStack", "Programme name:", 0);
    row("programLabel", "fmStack", "", 27);
    row("rssiLabel", "fmStack", "", 0);
    row("label_10", "fmStack", "SNR:", 0);
    row("snrLabel", "fmStack", "", 0);
    // Beside them: the tagged item on both pages, programme type and station clock on FM.
    row("dabItemLabel", "dabStack", "", 0);
    row("programmeTypeLabel", "fmStack", "", 0);
    row("fmItemLabel", "fmStack", "", 0);
    row("label_time", "fmStack", "Time:", 0);
    row("rdsTimeLabel", "fmStack", "", 0);
}

void TestOrbino::formLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    WindowRig rig(0);
    auto* widget = rig.window.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Laid out on its page (the page's own layout, not fixed places).
    QWidget* page = widget;
    while (page && page->objectName() != parentName)
        page = page->parentWidget();
    QVERIFY2(page, qPrintable(widget->parentWidget()->objectName()));
    if (qobject_cast<QLabel*>(widget))
        QCOMPARE(rig.text(qPrintable(name)), text);
    if (pointSize > 0) {
        QCOMPARE(widget->font().pointSize(), pointSize);
        QVERIFY(!widget->font().bold());
    }
}

void TestOrbino::windowFrame()
{
    WindowRig rig(0);
    QCOMPARE(rig.window.windowTitle(), QString("Velmora Digital Radio"));
    // Resizable, from a smallest size that fits a small laptop's screen.
    QCOMPARE(rig.window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QSize smallest = rig.window.minimumSizeHint();
    QVERIFY2(smallest.width() <= 1024 && smallest.height() <= 600,
             qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    QCOMPARE(rig.tunerStatus()->text(), QString("No device connected"));
    // The window opens on the FM page; page 0 is the DAB page.
    QCOMPARE(rig.pages()->currentIndex(), 1);
    QCOMPARE(rig.pages()->widget(0)->objectName(), QString("dabStack"));
    QCOMPARE(rig.label("dabsignal")->alignment(), Qt::AlignCenter);

    auto* toolBar = rig.widget<QToolBar>("mainToolBar");
    QCOMPARE(toolBar->actions(),
             (QList<QAction*> { rig.action("actionChannelList"), rig.action("actionSpeaker") }));
    for (QAction* action : toolBar->actions()) {
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        QVERIFY(!action->icon().pixmap(32).isNull());
    }
    // Muted has a picture of its own.
    const QIcon speaker = rig.action("actionSpeaker")->icon();
    QVERIFY(speaker.pixmap(32, QIcon::Normal, QIcon::On).toImage()
            != speaker.pixmap(32, QIcon::Normal, QIcon::Off).toImage());
    QVERIFY(!rig.window.windowIcon().isNull());
    // The original pictures stay in the resources.
    QVERIFY(!QIcon(":/icons/speaker.gif").isNull());
    QVERIFY(!QIcon(":/icons/channellist.gif").isNull());

    QStringList menus;
    for (QAction* entry : rig.window.menuBar()->actions())
        menus << entry->text();
    QCOMPARE(menus, (QStringList { "&File", "&Edit", "&Radio", "&About" }));
    QStringList fileMenu;
    for (QAction* entry : rig.widget<QMenu>("menuFile")->actions()) {
        if (!entry->isSeparator())
            fileMenu << entry->objectName();
    }
    QCOMPARE(fileMenu, (QStringList { "actionSavePicture", "actionQuit" }));
    QCOMPARE(rig.widget<QMenu>("menuAbout")->actions(),
             QList<QAction*> { rig.action("actionVersion") });
    // Every action of the toolbar is in a menu too.
    const QList<QAction*> radioMenu = rig.widget<QMenu>("menuRadio")->actions();
    for (QAction* action : toolBar->actions())
        QVERIFY2(radioMenu.contains(action), qPrintable(action->objectName()));
}

void TestOrbino::signalBar_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("greenPixels");  // -1: the whole bar is light red

    QTest::newRow("quality 0") << 1 << 0 << 0;
    QTest::newRow("quality 50") << 1 << 50 << 75;
    QTest::newRow("quality 87") << 1 << 87 << 131;
    QTest::newRow("quality 100") << 1 << 100 << 151;
    QTest::newRow("quality above 100") << 1 << 180 << 151;
    QTest::newRow("quality 255") << 1 << 255 << 151;
    QTest::newRow("lock lost") << 0 << 50 << -1;
}

void TestOrbino::signalBar()
{
    QFETCH(int, lock);
    QFETCH(int, quality);
    QFETCH(int, greenPixels);

    WindowRig rig;
    rig.playDab();
    // A lock lost while playing counts at once.
    rig.radio.tuner.setDabStatus(lock != 0, quint8(quality));
    rig.radio.run(600);

    const QImage bar = rig.label("dabsignal")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(bar.size(), QSize(151, 21));
    const QRgb green = qRgb(100, 255, 100), white = qRgb(255, 255, 255);
    const QRgb lightRed = qRgb(255, 150, 150);
    // Rows above and below the caption show the bar alone.
    for (int row : { 0, 1, bar.height() - 1 }) {
        if (greenPixels < 0) {
            QCOMPARE(countPixels(bar, row, lightRed), bar.width());
        } else {
            QCOMPARE(countPixels(bar, row, green), greenPixels);
            QCOMPARE(countPixels(bar, row, white), bar.width() - greenPixels);
            if (greenPixels > 0)
                QCOMPARE(bar.pixel(0, row), green);
        }
    }
    // The caption is drawn across the middle.
    int dark = 0;
    for (int x = 0; x < bar.width(); ++x)
        dark += qGray(bar.pixel(x, bar.height() / 2)) < 100;
    QVERIFY(dark > 0);
}

// The ensemble's date and time show as soon as the tuner has the lock, also after a change of
// station (they used to stay blank until the ensemble's clock passed the next minute).
void TestOrbino::dateAndTimeRightAfterTheLock()
{
    WindowRig rig;
    auto date = [&rig] { return rig.text("dabdtime"); };
    rig.radio.tuner.setDabTime(2019, 5, 7, 14, 3);
    rig.playDab(SessionRig::Kiosk);
    QCOMPARE(date(), QString("2019-05-07 14:03"));

    rig.radio.tuner.setDabStatus(false, 0);
    rig.radio.radio().tune(SessionRig::dab(SessionRig::Halcyon));
    QCOMPARE(date(), QString());
    rig.radio.run(1700);
    QCOMPARE(date(), QString());  // not locked yet: nothing of the service before
    rig.radio.tuner.setDabStatus(true, 80);
    rig.radio.run(600);
    QCOMPARE(date(), QString("2019-05-07 14:03"));

    // The next minute, read by the tuner ten seconds later.
    rig.radio.tuner.setDabTime(2019, 5, 7, 14, 4);
    rig.radio.run(10500);
    QCOMPARE(date(), QString("2019-05-07 14:04"));
}

// The FM page: the station's name and radio text, the signal; a name of the listener's own
// wins over the one the station sends.
void TestOrbino::fmValues()
{
    WindowRig rig;
    rig.radio.tuner.sendRdsGroups(programmeName(QStringLiteral("Grün FM")) + rds::textGroupsA(rdsBytes("Vega Kväll jazz until midnight") + "\r"));
    rig.playFm(SessionRig::Jazz, -40, 25);
    QCOMPARE(rig.text("programLabel"), QStringLiteral("Grün FM"));
    QCOMPARE(rig.radioText()->text(), QStringLiteral("Vega Kväll jazz until midnight"));
    QCOMPARE(rig.text("rssiLabel"), QString("-40 dBµV"));
    QCOMPARE(rig.text("snrLabel"), QString("25 dB"));

    rig.radio.stations().setData(rig.radio.stations().indexOf(SessionRig::fm()), QStringLiteral("Evening Jazz"));
    QCOMPARE(rig.text("programLabel"), QStringLiteral("Evening Jazz"));
    rig.radio.run(1000);
    QCOMPARE(rig.text("programLabel"), QStringLiteral("Evening Jazz"));
}

// Beside the figures the FM page says when the frequency has nothing on it: a signal below
// what a seek stops at, and no RDS from it. A tuner that measures no SNR shows a dash for it.
void TestOrbino::nothingReceived_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("snr");
    QTest::addColumn<bool>("rds");
    QTest::addColumn<bool>("nothing");
    QTest::addColumn<QString>("snrText");

    const int rssi = Worker::SeekRssiThreshold;
    const int snr = Worker::SeekSnrThreshold;
    QTest::newRow("noise") << 4 << 0 << false << true << "0 dB";
    QTest::newRow("strong, but noise") << rssi + 20 << snr - 1 << false << true << QString("%1 dB").arg(snr - 1);
    QTest::newRow("quiet, but clear") << rssi - 1 << snr + 10 << false << true << QString("%1 dB").arg(snr + 10);
    QTest::newRow("where a seek stops") << rssi << snr << false << false << QString("%1 dB").arg(snr);
    QTest::newRow("weak, with RDS") << 4 << 0 << true << false << "0 dB";
    // A tuner that measures no SNR (a Linux radio device): a dash, and the RSSI alone judges.
    const int noSnr = quandrel::FmSnrNotMeasured;
    QTest::newRow("no SNR measured, where a seek stops") << rssi << noSnr << false << false << "–";
    QTest::newRow("no SNR measured, quiet") << rssi - 1 << noSnr << false << true << "–";
    QTest::newRow("no SNR measured, quiet, with RDS") << rssi - 1 << noSnr << true << false << "–";
}

void TestOrbino::nothingReceived()
{
    QFETCH(int, rssi);
    QFETCH(int, snr);
    QFETCH(bool, rds);
    QFETCH(bool, nothing);
    QFETCH(QString, snrText);

    WindowRig rig;
    if (rds)
        rig.radio.tuner.sendRdsGroups(programmeName(QStringLiteral("Grün FM")));
    rig.playFm(SessionRig::Jazz, qint8(rssi), qint8(snr));
    QCOMPARE(rig.text("rssiLabel"), QStringLiteral("%1 dBµV").arg(rssi));
    QCOMPARE(rig.text("snrLabel"), snrText);
    // A screen reader says it in words.
    QCOMPARE(rig.label("snrLabel")->accessibleDescription(),
             snrText == QStringLiteral("–") ? QStringLiteral("not measured") : snrText);
    QLabel* reception = rig.label("receptionLabel");
    QVERIFY(reception);
    QCOMPARE(reception->text(), nothing ? QStringLiteral("Nothing received") : QString());
    QCOMPARE(reception->isVisibleTo(&rig.window), true);

    // The next station is received: the words go.
    rig.playFm(SessionRig::Lumen, qint8(Worker::SeekRssiThreshold + 10), qint8(Worker::SeekSnrThreshold + 10));
    QCOMPARE(reception->text(), QString());
}

// A tuner with an FM node only (a Linux radio device): the DAB page and the channel list in DAB
// mode say that it receives FM only; tuning a DAB channel and the DAB scan are not offered, the
// reason their tip; FM plays as with any tuner. A tuner with DAB plugged in offers them again.
void TestOrbino::fmOnlyTuner()
{
    const QString fmOnly = QStringLiteral("This tuner receives FM only");
    WindowRig rig(SessionRig::Plugged | SessionRig::WithStations | SessionRig::FmOnly);
    QAction* byChannel = rig.action("actionTuneDabChannel");
    QVERIFY(!byChannel->isEnabled());
    QCOMPARE(byChannel->toolTip(), fmOnly);

    scanwindow* list = rig.channelList();
    auto* scanButton = list->findChild<QPushButton*>("scanButton");
    QLabel* scanLabel = list->findChild<QLabel*>("scanFreqLabel");
    list->findChild<QRadioButton*>("dabMode")->click();
    QVERIFY(!scanButton->isEnabled());
    QCOMPARE(scanButton->toolTip(), fmOnly);
    QCOMPARE(scanLabel->text(), fmOnly);
    list->findChild<QRadioButton*>("fmMode")->click();
    QVERIFY(scanButton->isEnabled());
    QCOMPARE(scanButton->toolTip(), QString());
    QCOMPARE(scanLabel->text(), QString());

    // A DAB station of the list (found with another tuner) is chosen: the DAB page says why
    // it does not play.
    QVERIFY(rig.radio.radio().tune(SessionRig::dab()));
    rig.radio.run(3000);
    QTRY_COMPARE(rig.pages()->currentIndex(), 0);
    QCOMPARE(rig.text("stationLabel"), fmOnly);
    // Whole, also in the smallest window (a station's name may be cut; the reason is not).
    rig.window.resize(rig.window.minimumSizeHint());
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QTRY_COMPARE(rig.label("stationLabel")->text(), fmOnly);

    rig.playFm();
    QTRY_COMPARE(rig.pages()->currentIndex(), 1);
    QCOMPARE(rig.text("frequencyLabel"), QStringLiteral("104.65 MHz"));
    QCOMPARE(rig.text("rssiLabel"), QStringLiteral("42 dBµV"));

    // A tuner with DAB in its place.
    rig.radio.unplug();
    rig.radio.plug();
    QVERIFY(byChannel->isEnabled());
    QCOMPARE(byChannel->toolTip(), QStringLiteral("List what one DAB channel carries (%1)")
                                       .arg(byChannel->shortcut().toString(QKeySequence::NativeText)));
    list->findChild<QRadioButton*>("dabMode")->click();
    QVERIFY(scanButton->isEnabled());
    QCOMPARE(scanLabel->text(), QString());
}

enum class TitleCase { NothingChosen, NoTuner, Dab, FmNamed, FmUnnamed };
Q_DECLARE_METATYPE(TitleCase)

void TestOrbino::titleNamesTheStation_data()
{
    QTest::addColumn<TitleCase>("playing");
    QTest::addColumn<QString>("title");

    const QString program = QStringLiteral("Velmora Digital Radio");
    QTest::newRow("nothing chosen") << TitleCase::NothingChosen << program;
    QTest::newRow("chosen, no tuner") << TitleCase::NoTuner << program;
    QTest::newRow("DAB") << TitleCase::Dab << QString::fromUtf8("Kiosk 24 – %1").arg(program);
    QTest::newRow("FM, its name") << TitleCase::FmNamed << QString::fromUtf8("Café Süd – %1").arg(program);
    QTest::newRow("FM without a name")
        << TitleCase::FmUnnamed << QString::fromUtf8("%1 – %2").arg(fmFrequencyText(SessionRig::Jazz), program);
}

// The window's title names the station playing, and only the program while nothing plays.
void TestOrbino::titleNamesTheStation()
{
    QFETCH(TitleCase, playing);
    QFETCH(QString, title);

    WindowRig rig(playing == TitleCase::NoTuner ? int(SessionRig::WithStations)
                                                : SessionRig::Plugged | SessionRig::WithStations);
    switch (playing) {
    case TitleCase::NothingChosen:
        break;
    case TitleCase::NoTuner:
        QVERIFY(rig.radio.radio().tune(SessionRig::dab()));
        break;
    case TitleCase::Dab:
        rig.playDab();
        break;
    case TitleCase::FmNamed:
        rig.radio.stations().setData(rig.radio.stations().indexOf(SessionRig::fm()), QString::fromUtf8("Café Süd"));
        rig.playFm();
        break;
    case TitleCase::FmUnnamed:
        rig.playFm();
        break;
    }
    QCOMPARE(rig.window.windowTitle(), title);

    // The tuner goes: nothing plays.
    if (playing != TitleCase::NothingChosen && playing != TitleCase::NoTuner) {
        QVERIFY(rig.radio.tuner.unplug());
        rig.radio.run(1000);
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Velmora Digital Radio"));
    }
}

// Tab on the pages puts a visible frame around the value (or button) that has the keyboard;
// the window opening frames nothing.
void TestOrbino::keyboardFocusIsFramed()
{
    WindowRig rig;
    rig.playFm();
    rig.window.show();
    QApplication::setActiveWindow(&rig.window);
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    auto* frame = rig.window.findChild<QFocusFrame*>();
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());  // until the keyboard moves the focus

    auto framed = [&](QWidget* widget) {
        if (!frame->isVisible() || frame->widget() != widget)
            return false;
        const QRect around(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return around.contains(shown) && around != shown;
    };
    QLabel* frequency = rig.label("frequencyLabel");
    frequency->setFocus(Qt::OtherFocusReason);
    QVERIFY(!frame->isVisible());
    QWidget* before = frequency;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now && now != before);
        before = now;
        if (rig.pages()->isAncestorOf(now))
            QVERIFY2(framed(now), qPrintable(now->objectName()));
    }
    QVERIFY(frame->isVisible());
    // The keyboard leaves the pages: no frame stays behind.
    rig.action("actionChannelList")->trigger();
    auto* find = rig.channelList()->findChild<QWidget*>("filterEdit");
    QApplication::setActiveWindow(find->window());  // the list may float beside the window
    find->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), find);
    QVERIFY(!frame->isVisible());
}

// After a tune the radio text shows once it has come whole, never as it fills.
void TestOrbino::firstRadioTextShowsWhole()
{
    WindowRig rig;
    const QVector<QByteArray> text = rds::textGroupsA("Lumen Radio - Songs of the night\r");
    rig.radio.tuner.sendRdsGroups(text);
    rig.radio.tuner.setFmStatistics(40, 20);
    rig.radio.radio().tune(SessionRig::fm(SessionRig::Lumen));
    QStringList seen;
    connect(rig.radio.session.get(), &RadioSession::nowPlayingChanged, &rig.window, [&] {
        if (!seen.contains(rig.radioText()->text()))
            seen << rig.radioText()->text();
    });
    rig.radio.run(3000);
    QCOMPARE(seen, (QStringList{QString(), QStringLiteral("Lumen Radio - Songs of the night")}));
}

// The decoded values go to the page of the band that plays, and only there; a station
// change clears them.
void TestOrbino::decodedValues_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<NowPlaying>("decoded");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("programmeType");
    QTest::addColumn<QString>("time");

    const NowPlaying tagged = taggedStation(10, QStringLiteral("Kerstin Ahl"), QStringLiteral("Nordlicht"));
    QTest::newRow("FM, tagged") << true << tagged << QStringLiteral("Kerstin Ahl – Nordlicht")
                                << QStringLiteral("Pop Music") << QStringLiteral("2026-12-17 07:05");
    QTest::newRow("FM, title only, type 0") << true << taggedStation(0, QString(), QStringLiteral("Nordlicht"))
                                            << QStringLiteral("Nordlicht") << QString()
                                            << QStringLiteral("2026-12-17 07:05");
    QTest::newRow("FM, nothing decoded") << true << NowPlaying() << QString() << QString() << QString();
    QTest::newRow("DAB, tagged") << false << tagged << QStringLiteral("Kerstin Ahl – Nordlicht")
                                 << QString() << QString();
    QTest::newRow("DAB, untagged") << false << taggedStation(10, QString(), QString()) << QString()
                                   << QString() << QString();
}

void TestOrbino::decodedValues()
{
    QFETCH(bool, fm);
    QFETCH(NowPlaying, decoded);
    QFETCH(QString, item);
    QFETCH(QString, programmeType);
    QFETCH(QString, time);

    WindowRig rig;
    if (fm)
        rig.playFm();
    else
        rig.playDab();
    rig.publish([&decoded](NowPlaying& shown) { shown = decoded; });

    QCOMPARE(rig.text(fm ? "fmItemLabel" : "dabItemLabel"), item);
    QCOMPARE(rig.text(fm ? "dabItemLabel" : "fmItemLabel"), QString());
    QCOMPARE(rig.text("programmeTypeLabel"), programmeType);
    QCOMPARE(rig.text("rdsTimeLabel"), time);

    rig.radio.radio().tune(fm ? SessionRig::fm(SessionRig::Quiet) : SessionRig::dab(SessionRig::Halcyon));
    for (const char* name : { "fmItemLabel", "dabItemLabel", "programmeTypeLabel", "rdsTimeLabel" })
        QCOMPARE(rig.text(name), QString());
}

void TestOrbino::deviceText()
{
    WindowRig rig(SessionRig::WithStations);
    QCOMPARE(rig.tunerStatus()->text(), QString("No device connected"));
    rig.radio.plug();
    QCOMPARE(rig.tunerStatus()->text(), QString("Velmora Tuner"));
    // A status tip or a passing message does not take the tuner's name away.
    rig.window.statusBar()->showMessage(QStringLiteral("Quit the program"));
    rig.window.statusBar()->clearMessage();
    QCOMPARE(rig.tunerStatus()->text(), QString("Velmora Tuner"));
    QVERIFY(rig.tunerStatus()->isVisibleTo(&rig.window));
    rig.radio.unplug();
    QCOMPARE(rig.tunerStatus()->text(), QString("No device connected"));

    // No driver service: say so, and how to start it; say when it is found again.
    rig.radio.tuner.library.serviceReachable = false;
    rig.radio.tuner.library.dropConnections();
    rig.radio.run(1500);
    QVERIFY(rig.tunerStatus()->text().contains("service not running"));
    QVERIFY(rig.tunerStatus()->text().contains("run.sh"));
    QCOMPARE(rig.text("stationLabel"), QString("No tuner service"));
    rig.radio.tuner.library.serviceReachable = true;
    rig.radio.run(1500);
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString("Tuner service found"));
    QCOMPARE(rig.tunerStatus()->text(), QString("No device connected"));
}

void TestOrbino::slideshowPicture_data()
{
    QTest::addColumn<QString>("name");        // as broadcast
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("shownSize");     // invalid: nothing shown

    QTest::newRow("jpeg slide") << "slide1.jpg" << encoded(colourSlide(320, 240), "JPEG")
                                << QSize(320, 240);
    QTest::newRow("larger than the view, not scaled")
        << "big.png" << encoded(colourSlide(640, 480), "PNG") << QSize(640, 480);
    QTest::newRow("png named .jpg") << "slide2.jpg" << encoded(colourSlide(200, 100), "PNG")
                                    << QSize(200, 100);
    QTest::newRow("declares 20 megapixels") << "huge.png" << monochromePng(5000, 4000) << QSize();
    QTest::newRow("not a picture") << "notes.jpg" << QByteArray("not a picture at all") << QSize();
    QTest::newRow("cut short") << "cut.png" << encoded(colourSlide(320, 240), "PNG").left(20) << QSize();
}

void TestOrbino::slideshowPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, shownSize);

    if (name == "huge.png") {  // a sound picture; only its size is refused
        QBuffer buffer(&content);
        QCOMPARE(QImageReader(&buffer).size(), QSize(5000, 4000));
    }

    WindowRig rig;
    rig.playDab();
    rig.publish([&](NowPlaying& decoded) {
        decoded.slideName = name;
        decoded.slidePath = files.filePath(name);  // no such file: the picture comes from memory
    });
    rig.showPicture(content);

    QVERIFY(slideScene(rig));
    QCOMPARE(slideScene(rig)->items().size(), 1);
    const QPixmap shown = shownSlide(rig);
    QCOMPARE(shown.size(), shownSize.isValid() ? shownSize : QSize(0, 0));
    if (shownSize.isValid())
        QCOMPARE(shown.toImage().pixelColor(5, 5), QColor(30, 90, 160));
}

// Every picture the station completes is shown, also one sent again under a name it used
// before (the station's "now.jpg" changes with each title).
void TestOrbino::pictureSentAgainUnderItsName()
{
    WindowRig rig;
    rig.playDab();
    QImage first(320, 240, QImage::Format_RGB32);
    first.fill(QColor(200, 40, 40));
    QImage second(160, 120, QImage::Format_RGB32);
    second.fill(QColor(40, 160, 60));

    rig.radio.dabData.addPicture(7, QStringLiteral("slides/now.png"), encoded(first, "PNG"));
    rig.radio.run(2000);
    QCOMPARE(shownSlide(rig).toImage().pixelColor(5, 5), QColor(200, 40, 40));

    rig.radio.dabData.addPicture(8, QStringLiteral("slides/now.png"), encoded(second, "PNG"));
    rig.radio.run(2000);
    const QPixmap shown = shownSlide(rig);
    QCOMPARE(shown.size(), QSize(160, 120));
    QCOMPARE(shown.toImage().pixelColor(5, 5), QColor(40, 160, 60));
}

void TestOrbino::previousPictureIsReleased()
{
    WindowRig rig;
    rig.playDab();
    rig.showPicture(encoded(colourSlide(320, 240), "PNG"));
    QPointer<QGraphicsScene> firstScene = slideScene(rig);
    QVERIFY(firstScene);

    rig.showPicture(encoded(colourSlide(160, 120), "PNG"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(firstScene.isNull());
    QCOMPARE(shownSlide(rig).size(), QSize(160, 120));
}

// A new label or tag does not load the picture again.
void TestOrbino::otherNewsKeepsThePicture()
{
    WindowRig rig;
    rig.playDab();
    rig.showPicture(encoded(colourSlide(320, 240), "PNG"));
    QGraphicsScene* shown = slideScene(rig);
    rig.showLabel(QStringLiteral("Next: the news"));
    QCOMPARE(slideScene(rig), shown);
    QCOMPARE(shownSlide(rig).size(), QSize(320, 240));
}

// The FM page shows the frequency exactly as the list does: 104.65 MHz used to be rounded
// to one decimal, "104.7 MHz", where the list showed "104.65 MHz".
void TestOrbino::frequencyText_data()
{
    QTest::addColumn<quint32>("frequency");
    QTest::addColumn<QString>("shown");
    QTest::newRow("104650") << 104650u << "104.65 MHz";
    QTest::newRow("88800") << 88800u << "88.8 MHz";
    QTest::newRow("87500") << 87500u << "87.5 MHz";
    QTest::newRow("108000") << 108000u << "108.0 MHz";
    QTest::newRow("99950") << 99950u << "99.95 MHz";
}

void TestOrbino::frequencyText()
{
    QFETCH(quint32, frequency);
    QFETCH(QString, shown);

    WindowRig rig;
    rig.radio.stations().setFMData({SessionRig::fmStation(frequency)});
    rig.playFm(frequency);
    QCOMPARE(rig.text("frequencyLabel"), shown);
    const QModelIndex row = rig.radio.stations().indexOf(SessionRig::fm(frequency));
    QVERIFY(row.data().toString().startsWith(shown));
}

void TestOrbino::stationChoiceShowsItsPage()
{
    WindowRig rig;
    rig.slider()->setSpeed(30);
    QSignalSpy slides(rig.slider(), &SlidingStackedWidget::animationFinished);
    QStackedWidget* pages = rig.pages();
    scanwindow* list = rig.channelList();
    auto* left = list->findChild<QPushButton*>("pushButton");
    auto* right = list->findChild<QPushButton*>("pushButton_2");
    RadioSession& radio = rig.radio.radio();

    // The first FM station: the FM page is already current, nothing to slide.
    radio.tune(SessionRig::fm());
    QVERIFY(pages->widget(0)->isHidden());

    // The first DAB service slides to the DAB page.
    radio.tune(SessionRig::dab(SessionRig::Kiosk));
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(rig.text("stationLabel"), QString("Kiosk 24"));

    // Right shows the FM page, which says that FM is not playing ...
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(rig.text("frequencyLabel"), QString("Not playing"));
    // ... and another DAB service brings its page back.
    radio.tune(SessionRig::dab(SessionRig::Halcyon));
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(rig.text("stationLabel"), QString("Halcyon Hits"));

    // A station of the page already shown does not slide.
    radio.tune(SessionRig::dab(SessionRig::Kiosk));
    QCOMPARE(rig.text("stationLabel"), QString("Kiosk 24"));
    QVERIFY(pages->widget(1)->isHidden());

    // Left shows the DAB page while FM plays: not playing there.
    radio.tune(SessionRig::fm(SessionRig::Lumen));
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(rig.text("frequencyLabel"), QString("88.8 MHz"));
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(rig.text("stationLabel"), QString("Not playing"));
    QCOMPARE(slides.count(), 5);
}

void TestOrbino::stationChangeClearsAndStopsLabel_data()
{
    QTest::addColumn<bool>("fm");
    QTest::newRow("FM station") << true;
    QTest::newRow("DAB service") << false;
}

void TestOrbino::stationChangeClearsAndStopsLabel()
{
    QFETCH(bool, fm);

    WindowRig rig;
    rig.radio.tuner.sendRdsGroups(programmeName(QStringLiteral("Klassik")) + rds::textGroupsA("Bach: Cello Suite No. 1\r"));
    rig.playFm(SessionRig::Quiet);
    QVERIFY(!rig.radioText()->text().isEmpty());
    rig.playDab();
    rig.showLabel(LongLabel);
    QVERIFY(rig.labelText()->isScrolling());

    rig.radio.radio().tune(fm ? SessionRig::fm(SessionRig::Quiet) : SessionRig::dab(SessionRig::Halcyon));

    QLabel* dls = rig.label("dls");
    QVERIFY(dls->text().isEmpty());
    QVERIFY(dls->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!rig.labelText()->isScrolling());
    if (fm) {
        QVERIFY(rig.radioText()->text().isEmpty());
        QVERIFY(rig.text("programLabel").isEmpty());
    }
}

namespace {

// What the DAB page shows when something plays on it: all of it must go when it stops.
struct DabPageShown {
    QString station;
    bool label, picture, signal, date;
};

DabPageShown dabPage(WindowRig& rig)
{
    return { rig.text("stationLabel"),
             !rig.label("dls")->pixmap(Qt::ReturnByValue).isNull(), !shownSlide(rig).isNull(),
             !rig.label("dabsignal")->pixmap(Qt::ReturnByValue).isNull(),
             !rig.text("dabdtime").isEmpty() };
}

// Puts a playing DAB service with label, picture, signal and time on the DAB page.
void fillDabPage(WindowRig& rig, const QByteArray& picture)
{
    rig.radio.tuner.setDabTime(2019, 5, 7, 14, 3);
    rig.playDab();
    rig.showLabel(LongLabel);
    rig.showPicture(picture);
    const DabPageShown shown = dabPage(rig);
    QVERIFY(shown.label && shown.picture && shown.signal && shown.date);
    QCOMPARE(shown.station, QString("Kiosk 24"));
}

// The DAB services the tuner was told to tune, by service id.
QVector<quint32> dabTunes(const WindowRig& rig)
{
    QVector<quint32> services;
    for (const RecordedRequest& request : rig.radio.tuner.library.requestsOf(quandrel::RequestDabTune))
        services.append(reinterpret_cast<const quandrel::dab_tune*>(request.sent.constData())->serviceId);
    return services;
}

} // namespace

void TestOrbino::unplugAndReplug()
{
    const QByteArray picture = encoded(colourSlide(320, 240), "PNG");
    WindowRig rig;
    fillDabPage(rig, picture);
    rig.radio.tuner.forget();

    rig.radio.unplug();
    DabPageShown shown = dabPage(rig);
    QCOMPARE(shown.station, QString("No tuner"));
    QVERIFY(!shown.label && !shown.picture && !shown.signal && !shown.date);
    QVERIFY(!rig.labelText()->isScrolling());
    QCOMPARE(rig.text("frequencyLabel"), QString("No tuner"));

    // A tuner again: the chosen service is tuned again and the page says it is tuning.
    rig.radio.tuner.setDabStatus(false, 0);
    rig.radio.plug();
    rig.radio.run(1700);
    QCOMPARE(dabTunes(rig), QVector<quint32>{SessionRig::Kiosk});
    QCOMPARE(rig.text("stationLabel"), QString("Kiosk 24"));
    QCOMPARE(rig.tunerStatus()->text(), QString("Velmora Tuner"));
    shown = dabPage(rig);
    QVERIFY(!shown.label && !shown.picture && !shown.date);
}

void TestOrbino::scanSetsTheStationAside_data()
{
    QTest::addColumn<bool>("dabPlays");
    QTest::newRow("FM scan while DAB plays") << true;
    QTest::newRow("DAB scan while FM plays") << false;
}

void TestOrbino::scanSetsTheStationAside()
{
    QFETCH(bool, dabPlays);
    const QByteArray picture = encoded(colourSlide(320, 240), "PNG");

    WindowRig rig;
    if (dabPlays) {
        fillDabPage(rig, picture);
    } else {
        rig.radio.tuner.sendRdsGroups(programmeName(QStringLiteral("Klassik")));
        rig.playFm(SessionRig::Quiet);
        QCOMPARE(rig.text("programLabel"), QString("Klassik"));
    }
    rig.radio.tuner.forget();

    rig.radio.radio().startScan(dabPlays ? Band::Fm : Band::Dab);
    rig.radio.run(100);
    QCOMPARE(rig.text("stationLabel"), QString("Scanning…"));
    QCOMPARE(rig.text("frequencyLabel"), QString("Scanning…"));
    const DabPageShown shown = dabPage(rig);
    QVERIFY(!shown.label && !shown.picture && !shown.signal && !shown.date);
    QVERIFY(rig.text("programLabel").isEmpty());
    QVERIFY(rig.tunerStatus()->text().contains("scanning"));
    rig.radio.run(2000);
    QVERIFY(rig.text("programLabel").isEmpty());
    QVERIFY(rig.label("dabsignal")->pixmap(Qt::ReturnByValue).isNull());

    // The scan ends: what played before is tuned again.
    rig.radio.radio().stopScan();
    rig.radio.run(2000);
    if (dabPlays) {
        QCOMPARE(dabTunes(rig), QVector<quint32>{SessionRig::Kiosk});
        QCOMPARE(rig.text("stationLabel"), QString("Kiosk 24"));
    } else {
        QCOMPARE(rig.radio.requests(quandrel::RequestSetFrequency).size(), 1);
        QCOMPARE(rig.text("frequencyLabel"), QString("99.5 MHz"));
    }
}

void TestOrbino::serviceChangeDropsPicture()
{
    const QByteArray picture = encoded(colourSlide(320, 240), "PNG");
    WindowRig rig;
    fillDabPage(rig, picture);

    // The next service sends no picture: the previous one's must not stay.
    rig.radio.radio().tune(SessionRig::dab(SessionRig::Halcyon));
    const DabPageShown shown = dabPage(rig);
    QCOMPARE(shown.station, QString("Halcyon Hits"));
    QVERIFY(!shown.picture && !shown.label && !shown.date);
    // Until the tuner reports on the new service, the bar says it is tuning.
    QVERIFY(shown.signal);
}

// The speaker button shows the listener's choice, which every station keeps. Switching the
// tuner from FM to DAB and scanning mute it on the way: the button used to show that as
// "muted" for a second or more.
void TestOrbino::speakerShowsTheListenersChoice()
{
    WindowRig rig;
    QAction* speaker = rig.action("actionSpeaker");
    QVector<bool> shown;
    connect(speaker, &QAction::toggled, &rig.window, [&shown](bool checked) { shown.append(checked); });

    rig.playFm();
    QCOMPARE(rig.radio.tuner.muteControls().last(), 0);
    rig.playDab();
    rig.radio.radio().startScan(Band::Fm);
    rig.radio.run(500);
    rig.radio.radio().stopScan();
    rig.radio.run(3000);
    QVERIFY(rig.radio.tuner.muteControls().contains(1));  // the tuner was muted on the way ...
    QCOMPARE(rig.radio.tuner.muteControls().last(), 0);
    QCOMPARE(shown, QVector<bool>());        // ... the button never said so

    // Muted, a new station plays muted, as the listener left it.
    speaker->trigger();
    rig.radio.run(100);
    QCOMPARE(rig.radio.tuner.muteControls().last(), 1);
    rig.playFm(SessionRig::Lumen);
    QCOMPARE(rig.radio.tuner.muteControls().last(), 1);
    QVERIFY(speaker->isChecked());
    speaker->trigger();
    rig.radio.run(100);
    QCOMPARE(rig.radio.tuner.muteControls().last(), 0);
    QCOMPARE(shown, (QVector<bool>{true, false}));
}

void TestOrbino::actionsForTheKeyboard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("mute") << "actionSpeaker" << "&Mute" << QStringList { "Ctrl+M", "M" } << "Mute (M or Ctrl+M)";
    QTest::newRow("channel list") << "actionChannelList" << "&Channel list"
                                  << QStringList { "Ctrl+L" } << "Channel list (Ctrl+L)";
    QTest::newRow("history") << "actionHistory" << "&History…" << QStringList { "Ctrl+H" }
                             << "History of what played (Ctrl+H)";
    QTest::newRow("quit") << "actionQuit" << "&Quit" << QStringList { "Ctrl+Q" } << "Quit the radio";
    QTest::newRow("about") << "actionVersion" << "&About Velmora" << QStringList { "F1", "Ctrl+I" }
                           << "About Velmora (F1)";
    QTest::newRow("DAB page") << "actionDabPage" << "&DAB page" << QStringList { "Ctrl+1" }
                              << "Show the DAB page (Ctrl+1)";
    QTest::newRow("FM page") << "actionFmPage" << "F&M page" << QStringList { "Ctrl+2" }
                             << "Show the FM page (Ctrl+2)";
}

void TestOrbino::actionsForTheKeyboard()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, shortcuts);
    QFETCH(QString, toolTip);

    WindowRig rig;
    QAction* action = rig.action(qPrintable(name));
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString();
    QCOMPARE(keys, shortcuts);
    QCOMPARE(action->toolTip(), toolTip);
    // Reachable from a menu of the menu bar.
    bool inMenu = false;
    for (QMenu* menu : rig.window.menuBar()->findChildren<QMenu*>())
        inMenu = inMenu || menu->actions().contains(action);
    QVERIFY(inMenu);
}

void TestOrbino::shortcutsWork()
{
    WindowRig rig;
    rig.playFm();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));

    QTest::keyClick(&rig.window, Qt::Key_M);
    rig.radio.run(100);
    QCOMPARE(rig.radio.tuner.muteControls().last(), 1);
    QVERIFY(rig.action("actionSpeaker")->isChecked());

    QTest::keyClick(&rig.window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(rig.channelList()->isVisible());
    rig.channelList()->hide();

    rig.slider()->setSpeed(30);
    QSignalSpy slides(rig.slider(), &SlidingStackedWidget::animationFinished);
    QTest::keyClick(&rig.window, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(slides.wait(WaitMs));
    QCOMPARE(rig.pages()->currentIndex(), 0);
    // The values can be reached with Tab.
    QVERIFY(rig.label("stationLabel")->focusPolicy() & Qt::TabFocus);
}

void TestOrbino::screenReaderNames()
{
    auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };

    WindowRig rig;
    QCOMPARE(name(rig.label("stationLabel")), QString("Station: Not playing"));
    rig.radio.tuner.setDabTime(2019, 5, 7, 14, 3);
    rig.playDab();
    rig.showLabel(QStringLiteral("Quincy Jones – Soul Bossa Nova"));

    QCOMPARE(name(rig.label("stationLabel")), QString("Station: Kiosk 24"));
    QCOMPARE(name(rig.label("dls")), QStringLiteral("Now playing text: Quincy Jones – Soul Bossa Nova"));
    QCOMPARE(description(rig.label("dls")), QStringLiteral("Quincy Jones – Soul Bossa Nova"));
    QCOMPARE(name(rig.label("dabsignal")), QString("Signal: Signal: 87%"));
    QCOMPARE(name(rig.label("dabdtime")), QString("Date and time: 2019-05-07 14:03"));

    // Updated with the value.
    rig.radio.tuner.setDabStatus(true, 42);
    rig.radio.run(600);
    QCOMPARE(description(rig.label("dabsignal")), QString("Signal: 42%"));

    rig.radio.tuner.sendRdsGroups(programmeName(QStringLiteral("Klassik")) + rds::textGroupsA("Bach\r"));
    rig.playFm(SessionRig::Quiet, -40, 25);
    QCOMPARE(name(rig.label("frequencyLabel")), QString("Frequency: 99.5 MHz"));
    QCOMPARE(name(rig.label("programLabel")), QString("Programme name: Klassik"));
    QCOMPARE(name(rig.label("rdsLabel")), QString("Radio text: Bach"));
    QCOMPARE(name(rig.label("rssiLabel")), QStringLiteral("RSSI: -40 dBµV"));
    QCOMPARE(name(rig.label("snrLabel")), QString("SNR: 25 dB"));
    QCOMPARE(name(rig.label("programmeTypeLabel")), QString("Programme type: Pop Music"));
    rig.publish([](NowPlaying& decoded) {
        const NowPlaying tagged = taggedStation(24, QStringLiteral("Ella"), QStringLiteral("Summertime"));
        decoded.programmeType = tagged.programmeType;
        decoded.programmeTypeName = tagged.programmeTypeName;
        decoded.clockTime = tagged.clockTime;
        decoded.item = tagged.item;
    });
    QCOMPARE(name(rig.label("programmeTypeLabel")), QString("Programme type: Jazz Music"));
    QCOMPARE(name(rig.label("fmItemLabel")), QStringLiteral("Artist and title: Ella – Summertime"));
    QCOMPARE(name(rig.label("rdsTimeLabel")), QString("Station time: 2026-12-17 07:05"));
    // The DAB page no longer plays, and says so to a screen reader too.
    QCOMPARE(name(rig.label("stationLabel")), QString("Station: Not playing"));
    QCOMPARE(description(rig.label("dls")), QString("none"));
    QCOMPARE(name(rig.tunerStatus()), QString("Tuner: Velmora Tuner"));
}

namespace {

// Counts the paint events of a window's labels and picture view.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(widget) || widget->objectName() == "dabView")
                widget->installEventFilter(this);
    }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
};

} // namespace

// A report of the worker that changes nothing on screen must not make the window paint.
void TestOrbino::unchangedValuesRepaintNothing()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.playDab();
    rig.showLabel(QStringLiteral("Jazz"));
    QTest::qWait(700);  // the page has slid in and everything is painted
    Worker& worker = rig.radio.tuner.worker;

    PaintCounter counter(rig.window);
    emit worker.statusChanged(worker.status());
    emit worker.nowPlayingChanged(rig.radio.radio().nowPlaying());
    rig.radio.run(2000);
    QTest::qWait(100);
    QCOMPARE(counter.painted, QStringList());

    // The same while the FM page, which has nothing to show, is looked at.
    rig.window.moveRight();
    QTest::qWait(800);
    counter.painted.clear();
    emit worker.statusChanged(worker.status());
    rig.radio.run(2000);
    QTest::qWait(100);
    QCOMPARE(counter.painted, QStringList());

    // A change is painted.
    rig.window.moveLeft();
    QTest::qWait(800);
    rig.radio.tuner.setDabStatus(true, 42);
    rig.radio.run(600);
    QTRY_VERIFY(counter.painted.contains("dabsignal"));
}

void TestOrbino::darkTheme()
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(30, 30, 34));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    auto lightPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 200 && qGray(image.pixel(x, y)) > 180;
        return count;
    };
    {
        WindowRig rig;
        rig.playDab();
        rig.showLabel(QStringLiteral("Jazz at night"));
        const QImage label = rig.shownLabel();
        QCOMPARE(label.pixel(label.width() - 1, 0), QColor(30, 30, 34).rgb());
        QVERIFY(lightPixels(label) > 20);
        // The line icons are drawn in the theme's text colour, not black.
        for (const char* name : { "actionSpeaker", "actionChannelList" })
            QVERIFY2(lightPixels(rig.action(name)->icon().pixmap(32).toImage()) > 10, name);
    }
    QApplication::setPalette(before);
}

void TestOrbino::labelReadableSoon_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("withinMs");  // the bound the display must keep
    QTest::newRow("64 characters") << 64 << 10000;
    QTest::newRow("128 characters") << 128 << 20000;
}

// The time until every character of a label has been on screen, counted in the scroll
// timer's own intervals from the moment the label arrives (not measured on the wall clock).
void TestOrbino::labelReadableSoon()
{
    QFETCH(int, length);
    QFETCH(int, withinMs);
    const QString words = QStringLiteral(
        "Now on Radio Eins: Lena Kowalczyk with the morning show, news at half past, then "
        "weather and traffic for the whole region and the top twenty of the week in full");
    const QString text = words.left(length);
    QCOMPARE(text.size(), length);

    WindowRig rig;
    rig.playDab();
    rig.showLabel(text);
    ScrollingText* label = rig.labelText();
    int elapsedMs = 0;
    while (label->position() < label->endPosition()) {
        elapsedMs += label->nextStepMs();
        label->step();
    }
    qInfo("%d-character label: every character visible after %.1f s (%d px to scroll)", length,
          elapsedMs / 1000.0, label->endPosition());
    QVERIFY2(elapsedMs <= withinMs, qPrintable(QString::number(elapsedMs)));
}

void TestOrbino::longLabelAtEverySize_data()
{
    QTest::addColumn<QSize>("before");  // the window's size when the label arrives
    QTest::addColumn<QSize>("after");   // and after (none: it stays)

    const QSize smallest(1, 1);
    QTest::newRow("at the smallest size") << smallest << QSize();
    QTest::newRow("made smallest after it arrived") << QSize(780, 560) << smallest;
    QTest::newRow("688x368") << QSize(688, 368) << QSize();
    QTest::newRow("made larger after it arrived") << smallest << QSize(780, 560);
}

// A 128-character label is wrapped at the label's width whatever the window's size, scrolls
// when it has more lines than the label holds, and rests with whole lines in view.
void TestOrbino::longLabelAtEverySize()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    const QString words = QStringLiteral(
        "Now on Radio Eins: Lena Kowalczyk with the morning show, news at half past, then "
        "weather and traffic for the whole region and the top twenty of the week in full");

    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.playDab();
    QTRY_COMPARE(rig.pages()->currentIndex(), 0);
    rig.window.resize(before);
    QApplication::processEvents();
    rig.showLabel(words.left(128));
    if (after.isValid())
        rig.window.resize(after);
    const QString fault = dynamicLabelFault(rig);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestOrbino::channelListAction()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QAction* action = rig.action("actionChannelList");
    scanwindow* list = rig.channelList();
    auto* panel = rig.widget<QDockWidget>("channelListPanel");
    QVERIFY(panel);
    QCOMPARE(panel->widget(), list);
    QCOMPARE(panel->windowTitle(), QString("Radio Channels"));

    // Each way of closing the list hides its panel, and the action follows.
    const std::vector<std::pair<const char*, std::function<void()>>> closings {
        { "action", [&] { action->trigger(); } },
        { "Close button", [&] { QTest::mouseClick(list->findChild<QPushButton*>("closeButton"), Qt::LeftButton); } },
        { "Escape", [&] { QTest::keyClick(list, Qt::Key_Escape); } },
        { "panel's close", [&] { panel->close(); } },
    };
    for (const auto& [how, close] : closings) {
        action->trigger();
        QVERIFY2(action->isChecked(), how);
        QVERIFY2(list->isVisible(), how);
        close();
        QVERIFY2(!list->isVisible(), how);
        QVERIFY2(!action->isChecked(), how);
    }
}

void TestOrbino::channelListPlacement_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("list");
    QTest::addColumn<int>("place");
    QTest::addColumn<QRect>("window");  // the window's frame after placing

    const QSize list(420, 380);
    const QRect wide(0, 0, 1366, 740);     // a 1366×768 laptop under a panel
    const QRect square(0, 0, 1280, 1000);  // a 1280×1024 monitor
    QTest::newRow("1366: beside the page") << wide << QRect(100, 80, 760, 420) << list
                                           << int(ChannelListPlace::Right) << QRect(100, 80, 1180, 420);
    QTest::newRow("1366: moved back onto the screen") << wide << QRect(700, 80, 760, 420) << list
                                                      << int(ChannelListPlace::Right) << QRect(186, 80, 1180, 420);
    QTest::newRow("1280: too wide, docked below") << square << QRect(0, 300, 900, 420) << list
                                                  << int(ChannelListPlace::Bottom) << QRect(0, 200, 900, 800);
    QTest::newRow("1366: too wide and too tall, floats") << wide << QRect(0, 0, 1000, 420) << list
                                                        << int(ChannelListPlace::Floating) << QRect(0, 0, 1000, 420);
    QTest::newRow("a second screen to the right") << QRect(1920, 0, 1366, 740) << QRect(2000, 80, 760, 420) << list
                                                  << int(ChannelListPlace::Right) << QRect(2000, 80, 1180, 420);
}

void TestOrbino::channelListPlacement()
{
    QFETCH(QRect, room);
    QFETCH(QRect, frame);
    QFETCH(QSize, list);
    QFETCH(int, place);
    QFETCH(QRect, window);

    const ChannelListPlacement placement = placeChannelList(room, frame, list);
    QCOMPARE(int(placement.place), place);
    QCOMPARE(placement.window, window);
    QVERIFY(room.contains(placement.window));
    if (placement.place == ChannelListPlace::Floating) {
        QVERIFY(room.contains(placement.list));
        QCOMPARE(placement.list.right(), room.right());
    } else {
        QVERIFY(placement.list.isEmpty());
    }
}

void TestOrbino::channelListBesideTheWindow()
{
    WindowRig rig;
    rig.window.move(40, 60);
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    auto* panel = rig.widget<QDockWidget>("channelListPanel");
    const ChannelListPlacement expected = placeChannelList(
        rig.window.screen()->availableGeometry(), rig.window.frameGeometry(), rig.channelList()->sizeHint());

    rig.action("actionChannelList")->trigger();
    QVERIFY(panel->isVisible());
    const std::map<ChannelListPlace, Qt::DockWidgetArea> areas {
        { ChannelListPlace::Right, Qt::RightDockWidgetArea },
        { ChannelListPlace::Bottom, Qt::BottomDockWidgetArea },
    };
    QCOMPARE(panel->isFloating(), expected.place == ChannelListPlace::Floating);
    if (!panel->isFloating()) {
        QCOMPARE(rig.window.dockWidgetArea(panel), areas.at(expected.place));
        // Docked, it never covers the now-playing page.
        const QRect page(rig.pages()->mapTo(&rig.window, QPoint()), rig.pages()->size());
        QVERIFY(!page.intersects(panel->geometry()));
    }

    // Then where the listener left it: hidden and shown again, it stays there.
    panel->setFloating(true);
    panel->move(panel->pos() + QPoint(30, 40));
    const QPoint left = panel->pos();
    rig.action("actionChannelList")->trigger();
    rig.action("actionChannelList")->trigger();
    QCOMPARE(panel->pos(), left);
}

void TestOrbino::nothingClipped_data()
{
    addLanguagesAndSizes();
}

// In each language at the desktop's font size, the window at its smallest shows every caption
// and value whole (long values elide, and hold the whole text in a tooltip).
void TestOrbino::nothingClipped()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    LanguageAndFont dressed(language, pointSize);

    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.resize(1, 1);  // down to its smallest
    for (int page : { 0, 1 }) {
        // Each page with every value it shows: the dates and times too.
        if (page == 0) {
            rig.radio.tuner.setDabTime(2026, 12, 17, 18, 45);
            rig.playDab();
        } else {
            rig.playFm();
            rig.publish([](NowPlaying& decoded) {
                decoded.programmeType = 10;
                decoded.programmeTypeName = QStringLiteral("Pop Music");
                decoded.trafficProgramme = decoded.trafficAnnouncement = true;
                decoded.clockTime = QDateTime(QDate(2026, 12, 17), QTime(18, 45), Qt::OffsetFromUTC, 3600);
            });
        }
        rig.pages()->setCurrentIndex(page);
        rig.pages()->currentWidget()->show();
        const QStringList cut = clippedIn(&rig.window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
}

void TestOrbino::stationInfoShowsWhole_data()
{
    addLanguagesAndSizes();
}

// Station information shows each value whole when it opens, as values arrive and when the
// station changes: traffic, four alternate frequencies and the clock (with AM/PM in English).
void TestOrbino::stationInfoShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    LanguageAndFont dressed(language, pointSize);

    WindowRig rig;
    rig.window.show();
    auto name = [](NowPlaying& decoded) {
        decoded.programmeServiceName = QStringLiteral("Lumen   ");
        decoded.completeProgrammeServiceName = decoded.programmeServiceName;
        decoded.hasProgrammeIdentification = true;
        decoded.programmeIdentification = 0xD318;
    };
    auto everything = [&name](NowPlaying& decoded) {
        name(decoded);
        decoded.programmeType = 10;
        decoded.programmeTypeName = QStringLiteral("Pop Music");
        decoded.trafficProgramme = true;
        decoded.alternateFrequencies = { 91300, 95100, 99000, 103200 };
        decoded.clockTime = QDateTime(QDate(2026, 12, 17), QTime(21, 4), Qt::OffsetFromUTC, 3600);
    };
    rig.playFm(SessionRig::Lumen);
    rig.publish(everything);
    rig.action("actionStationInfo")->trigger();
    auto* info = rig.window.findChild<StationInfoWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(info));

    const std::vector<std::pair<const char*, std::function<void()>>> steps {
        { "opened on FM", [] {} },
        { "DAB", [&rig] { rig.playDab(); } },
        { "FM with its name", [&] { rig.playFm(SessionRig::Lumen); rig.publish(name); } },
        { "FM values arrive", [&] { rig.publish(everything); } },
        { "the clock moves on", [&rig] {
              rig.publish([](NowPlaying& decoded) { decoded.clockTime = decoded.clockTime.addSecs(3 * 3600); });
          } },
    };
    for (const auto& [when, step] : steps) {
        step();
        QVERIFY2(info->rows().size() >= 3, when);
        const QStringList cut = clippedIn(info);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(when, cut.join(QStringLiteral("; ")))));
    }
}

void TestOrbino::tuneDialogShowsWhole_data()
{
    addLanguagesAndSizes();
}

// Radio > Tune to frequency… shows its hint, what it tunes and each reason it refuses whole.
void TestOrbino::tuneDialogShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    LanguageAndFont dressed(language, pointSize);

    TuneFrequencyDialog dialog(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* edit = dialog.findChild<QLineEdit*>("frequencyEdit");
    auto* message = dialog.findChild<QLabel*>("frequencyMessage");
    for (const char* typed : { "", "98.53", "98.55", "120", "radio" }) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        if (!*typed)
            QTest::keyClick(edit, Qt::Key_Delete);
        QVERIFY2(!message->text().isEmpty(), typed);
        const QStringList cut = clippedIn(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(QLatin1String(typed), cut.join(QStringLiteral("; ")))));
    }
}

void TestOrbino::alarmDialogShowsWhole_data()
{
    addLanguagesAndSizes();
}

// Radio > Alarm clock… shows its fields and when the alarm rings whole.
void TestOrbino::alarmDialogShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    LanguageAndFont dressed(language, pointSize);

    WindowRig rig;
    rig.window.show();
    rig.action("actionAlarm")->trigger();
    auto* dialog = rig.window.findChild<AlarmDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (bool on : { false, true }) {
        dialog->findChild<QCheckBox*>("alarmOn")->setChecked(on);
        const QStringList cut = clippedIn(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
    dialog->reject();
}

void TestOrbino::channelListShowsWhole_data()
{
    addLanguagesAndSizes();
}

// The channel list docked beside the window at its smallest shows its buttons and fields whole.
void TestOrbino::channelListShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    LanguageAndFont dressed(language, pointSize);

    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    auto* panel = rig.widget<QDockWidget>("channelListPanel");
    rig.action("actionChannelList")->trigger();
    panel->setFloating(false);
    for (Qt::DockWidgetArea area : { Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea }) {
        rig.window.addDockWidget(area, panel);
        rig.window.resize(1, 1);
        const QStringList cut = clippedIn(&rig.window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
}

// The list docked beside the page keeps the width it had: opened again after the window was
// made small, with the list open or closed, it is as wide as before, and the window grows to
// hold it.
void TestOrbino::channelListKeepsItsWidth()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    auto* panel = rig.widget<QDockWidget>("channelListPanel");
    QAction* shown = rig.action("actionChannelList");
    shown->trigger();
    panel->setFloating(false);
    rig.window.addDockWidget(Qt::RightDockWidgetArea, panel);
    rig.window.resize(rig.window.minimumSizeHint().width() + 400, rig.window.height());
    rig.window.resizeDocks({ panel }, { rig.channelList()->sizeHint().width() + 60 }, Qt::Horizontal);
    QApplication::processEvents();
    const int width = panel->width();

    for (bool openWhileMadeSmall : { true, false }) {
        if (!openWhileMadeSmall)
            shown->trigger();
        rig.window.resize(1, rig.window.height());
        QApplication::processEvents();
        if (openWhileMadeSmall)
            shown->trigger();
        shown->trigger();
        QApplication::processEvents();
        QVERIFY(!panel->isFloating());
        QCOMPARE(rig.window.dockWidgetArea(panel), Qt::RightDockWidgetArea);
        QCOMPARE(panel->width(), width);
    }
}

void TestOrbino::longNamesElide()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.playFm(SessionRig::Jazz);
    auto* name = rig.widget<ElidingLabel>("programLabel");
    const QString whole = QStringLiteral("A station name far too long to fit beside the frequency, however wide");
    rig.radio.stations().setData(rig.radio.stations().indexOf(SessionRig::fm()), whole);

    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QVERIFY(name->text().size() < whole.size());
    QCOMPARE(name->toolTip(), whole);
    QVERIFY(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name).contains(whole));

    rig.radio.stations().setData(rig.radio.stations().indexOf(SessionRig::fm()), QStringLiteral("Jazz"));
    QCOMPARE(name->text(), QStringLiteral("Jazz"));
    QVERIFY(name->toolTip().isEmpty());
}

// The window opens at the size and place the listener left it, with the list where it was.
void TestOrbino::layoutKeptAcrossStarts()
{
    SessionRig radio(SessionRig::Plugged | SessionRig::WithStations);
    QRect left;
    {
        orbino first(radio.session.get());
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.findChild<QAction*>("actionChannelList")->trigger();
        first.setGeometry(QRect(first.geometry().topLeft() + QPoint(20, 10), first.size() + QSize(60, 40)));
        QApplication::processEvents();
        left = first.geometry();
    }
    orbino second(radio.session.get());
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(second.size(), left.size());
    QVERIFY(second.findChild<QDockWidget*>("channelListPanel")->isVisible());
    QVERIFY(second.findChild<QAction*>("actionChannelList")->isChecked());
}

void TestOrbino::aboutBoxes()
{
    auto openBoxes = [] {
        QList<about*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<about*>(widget))
                boxes << box;
        return boxes;
    };

    QPointer<about> remaining;
    {
        WindowRig rig;
        QAction* version = rig.action("actionVersion");
        version->trigger();
        version->trigger();
        QList<about*> boxes = openBoxes();
        QCOMPARE(boxes.size(), 2);
        for (about* box : boxes) {
            QVERIFY(box->isVisible());
            QVERIFY(!box->isModal());
            QVERIFY(!box->parentWidget());
            QCOMPARE(box->windowTitle(), QString("About"));
            QCOMPARE(box->size(), QSize(400, 300));
            QCOMPARE(box->findChild<QLabel*>("label")->text(), QString("Velmora DAB/DAB+/FM v0.1"));
            auto* text = box->findChild<QTextEdit*>("textEdit");
            QVERIFY(text->isReadOnly());
            QVERIFY(text->toPlainText().contains("Velmora"));
        }

        // Close releases the box it belongs to and leaves the other one open.
        QPointer<about> closed = boxes[0];
        remaining = boxes[1];
        QTest::mouseClick(closed->findChild<QPushButton*>("closeAbout"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QVERIFY(remaining && remaining->isVisible());
    }
    // An about box still open goes with the window.
    QVERIFY(remaining.isNull());
}

void TestOrbino::quitEndsEventLoop()
{
    WindowRig rig;
    rig.window.show();
    QTimer::singleShot(0, rig.action("actionQuit"), &QAction::trigger);
    QCOMPARE(runEventLoop(), 0);
}

void TestOrbino::closingWindowQuitsWithChannelListOpen()
{
    WindowRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.action("actionChannelList")->trigger();
    QVERIFY(rig.channelList()->isVisible());

    QTimer::singleShot(0, &rig.window, &QWidget::close);
    // The open channel list does not keep the program running.
    QCOMPARE(runEventLoop(), 0);
}


QTEST_MAIN(TestOrbino)
#include "tst_orbino.moc"
