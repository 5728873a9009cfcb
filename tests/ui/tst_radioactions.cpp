// What a listener does by hand from the window: tune a typed frequency, step and seek on the
// FM page, keep a frequency in the list, read what the station says about itself, and see a
// traffic announcement while it lasts.
#include "uitestsupport.h"

#include "stations/radioviewmodel.h"
#include "ui/stationinfo.h"
#include "ui/tunefrequencydialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

Q_DECLARE_METATYPE(TunedStation)

namespace {

// Types into the next modal dialog that opens and presses Enter (or Escape); a dialog that
// refuses what was typed stays open after Enter, and is then left with Escape.
std::shared_ptr<bool> answerNextDialog(const QString& typed, bool accept = true)
{
    auto stayedOpen = std::make_shared<bool>(false);
    QTimer::singleShot(0, [typed, accept, stayedOpen] {
        auto* dialog = qobject_cast<TuneFrequencyDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
        if (dialog->isVisible()) {
            *stayedOpen = true;
            QTest::keyClick(edit, Qt::Key_Escape);
        }
    });
    return stayedOpen;
}

} // namespace

class TestRadioActions : public QObject
{
    Q_OBJECT

private slots:
    void typedFrequency_data();
    void typedFrequency();
    void tuneFrequencyFromTheMenu_data();
    void tuneFrequencyFromTheMenu();
    void stepAndSeekButtons_data();
    void stepAndSeekButtons();
    void keepATunedFrequency();
    void keptFrequencyIsShownInTheList();
    void stationInformation_data();
    void stationInformation();
    void trafficWhileItLasts();
};

void TestRadioActions::typedFrequency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("kHz");  // 0: refused, with a message and OK disabled

    QTest::newRow("MHz") << "98.5" << 98500u;
    QTest::newRow("decimal comma") << "98,5" << 98500u;
    QTest::newRow("50 kHz step") << "98.55" << 98550u;
    QTest::newRow("kHz") << "98550" << 98550u;
    QTest::newRow("off the raster") << "98.53" << 0u;
    QTest::newRow("below the band") << "87.4" << 0u;
    QTest::newRow("words") << "radio" << 0u;
}

void TestRadioActions::typedFrequency()
{
    QFETCH(QString, typed);
    QFETCH(quint32, kHz);

    TuneFrequencyDialog dialog(0);
    auto* edit = dialog.findChild<QLineEdit*>();
    QVERIFY(edit);
    QTest::keyClicks(edit, typed);
    QCOMPARE(dialog.frequency(), kHz);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->isEnabled(), kHz != 0);
    bool saysWhy = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        saysWhy = saysWhy || (!label->isHidden() && label->text().contains(QLatin1String("MHz")) && kHz == 0);
    QCOMPARE(saysWhy, kHz == 0);
}

void TestRadioActions::tuneFrequencyFromTheMenu_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<TunedStation>("tuned");
    QTest::addColumn<bool>("stayedOpen");  // Enter on a refused text leaves the dialog open

    QTest::newRow("a frequency no scan found") << "91.35" << true << TunedStation::fm(91350) << false;
    QTest::newRow("a listed one") << "104,65" << true << TunedStation::fm(SessionRig::Jazz) << false;
    QTest::newRow("cancelled") << "91.35" << false << TunedStation::fm(SessionRig::Lumen) << false;
    QTest::newRow("refused") << "120" << true << TunedStation::fm(SessionRig::Lumen) << true;
}

void TestRadioActions::tuneFrequencyFromTheMenu()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(TunedStation, tuned);
    QFETCH(bool, stayedOpen);

    WindowRig rig;
    rig.playFm(SessionRig::Lumen);
    rig.window.show();
    const auto leftOpen = answerNextDialog(typed, accept);
    rig.action("actionTuneFrequency")->trigger();
    QCOMPARE(rig.radio.session->chosenStation(), tuned);
    QCOMPARE(*leftOpen, stayedOpen);
}

void TestRadioActions::stepAndSeekButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<quint32>("from");
    QTest::addColumn<quint32>("to");

    // The list knows 88.8, 99.5 and 104.65 MHz.
    QTest::newRow("step up") << "stepUpButton" << 99500u << 99600u;
    QTest::newRow("step down") << "stepDownButton" << 99500u << 99400u;
    QTest::newRow("step down at the band's start") << "stepDownButton" << 87500u << 87500u;
    QTest::newRow("seek up to a known station") << "seekUpButton" << 99500u << 104650u;
    QTest::newRow("seek down to a known station") << "seekDownButton" << 99500u << 88800u;
}

void TestRadioActions::stepAndSeekButtons()
{
    QFETCH(QString, button);
    QFETCH(quint32, from);
    QFETCH(quint32, to);

    WindowRig rig;
    rig.window.show();
    rig.radio.tuner.setFmStatistics(42, 17);
    rig.radio.session->tuneFrequency(from);
    rig.radio.run(2500);
    auto* pressed = rig.widget<QToolButton>(qPrintable(button));
    QVERIFY(pressed && pressed->isVisible() && pressed->isEnabled());
    QVERIFY(!pressed->toolTip().isEmpty());
    QTest::mouseClick(pressed, Qt::LeftButton);
    rig.radio.run(500);
    QCOMPARE(rig.radio.session->chosenStation(), TunedStation::fm(to));
    QCOMPARE(rig.text("frequencyLabel"), fmFrequencyText(to));
}

// A frequency tuned by hand can be kept, and is then a station like any other.
void TestRadioActions::keepATunedFrequency()
{
    WindowRig rig;
    rig.window.show();
    QAction* add = rig.action("actionAddToList");
    rig.playFm(SessionRig::Jazz);
    QVERIFY(!add->isEnabled());  // listed already

    rig.radio.session->tuneFrequency(91350);
    rig.radio.run(2500);
    QVERIFY(add->isEnabled());
    add->trigger();
    QVERIFY(rig.radio.stations().indexOf(SessionRig::fm(91350)).isValid());
    QVERIFY(!add->isEnabled());
    rig.action("actionFavourite")->trigger();
    QVERIFY(rig.radio.stations().isFavourite(SessionRig::fm(91350)));
}

// Add to list says so and shows the new row, also where a search in the list would hide it.
void TestRadioActions::keptFrequencyIsShownInTheList()
{
    WindowRig rig;
    rig.window.show();
    rig.action("actionChannelList")->trigger();
    auto* find = rig.channelList()->findChild<QLineEdit*>("filterEdit");
    auto* view = rig.channelList()->findChild<QTreeView*>("radioTreeView");
    QTest::keyClicks(find, "Lumen");
    rig.radio.session->tuneFrequency(91350);
    rig.radio.run(2500);

    rig.action("actionAddToList")->trigger();
    QCOMPARE(rig.window.statusBar()->currentMessage(), QString::fromUtf8("“91.35 MHz” added to the channel list"));
    QVERIFY(find->text().isEmpty());
    const QModelIndex current = view->currentIndex();
    QCOMPARE(current.data().toString(), QStringLiteral("91.35 MHz"));
    QVERIFY(view->selectionModel()->isSelected(current));
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(current)));
}

void TestRadioActions::stationInformation_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<QStringList>("rows");  // "what: value", top to bottom

    QTest::newRow("DAB") << false
                         << QStringList { "Station: Kiosk 24", "Ensemble: Brightwater Mux", "Channel: 5C, 178.352 MHz",
                                          "Service ID: D301", "Component: 16385" };
    QTest::newRow("FM with RDS")
        << true
        << QStringList { "Frequency: 104.65 MHz", "Programme name: Grün FM", "PI code: D318",
                         "Programme type: Jazz Music", "Traffic: Traffic announcement now",
                         "Alternate frequencies: 97.1 MHz, 104.2 MHz" };
}

void TestRadioActions::stationInformation()
{
    QFETCH(bool, fm);
    QFETCH(QStringList, rows);

    WindowRig rig;
    rig.window.show();
    if (fm) {
        rig.playFm(SessionRig::Jazz);
        rig.publish([](NowPlaying& decoded) {
            decoded.programmeServiceName = QStringLiteral("Grün FM ");
            decoded.hasProgrammeIdentification = true;
            decoded.programmeIdentification = 0xD318;
            decoded.programmeType = 14;
            decoded.programmeTypeName = QStringLiteral("Jazz Music");
            decoded.trafficProgramme = true;
            decoded.trafficAnnouncement = true;
            decoded.alternateFrequencies = { 97100, 104200 };
        });
    } else {
        rig.playDab();
    }
    rig.action("actionStationInfo")->trigger();
    auto* info = rig.window.findChild<StationInfoWindow*>();
    QVERIFY(info && info->isVisible());
    QStringList shown;
    for (const auto& row : info->rows())
        shown << row.first + QStringLiteral(": ") + row.second;
    QCOMPARE(shown, rows);

    // Nothing is said about a station no longer playing.
    rig.radio.unplug();
    QVERIFY(info->rows().isEmpty());
}

void TestRadioActions::trafficWhileItLasts()
{
    WindowRig rig;
    rig.window.show();
    rig.playFm(SessionRig::Jazz);
    QLabel* traffic = rig.label("trafficLabel");
    auto announce = [&rig](bool programme, bool announcement) {
        rig.publish([=](NowPlaying& decoded) {
            decoded.trafficProgramme = programme;
            decoded.trafficAnnouncement = announcement;
        });
    };
    const struct {
        bool programme, announcement, shown;
    } cases[] = { { true, false, false }, { true, true, true }, { false, true, false }, { true, false, false } };
    for (const auto& c : cases) {
        announce(c.programme, c.announcement);
        QCOMPARE(traffic->isVisible(), c.shown);
    }
    announce(true, true);
    QVERIFY(traffic->isVisible());
    QVERIFY(!traffic->text().isEmpty());
    QVERIFY(QAccessible::queryAccessibleInterface(traffic)->text(QAccessible::Name).contains("Traffic"));
    // Gone with the station.
    rig.playDab();
    rig.window.findChild<QWidget*>("fmStack")->show();
    QVERIFY(!traffic->isVisibleTo(&rig.window));
}

QTEST_MAIN(TestRadioActions)
#include "tst_radioactions.moc"
