// What a listener does by hand from the window: tune a typed frequency, step and seek on the
// FM page and from service to service on DAB, keep a frequency in the list, read what the
// station says about itself, see a traffic announcement while it lasts, choose which table
// names the programme types; and the keys of the window and its channel list, each reaching
// one action wherever the listener is.
#include "uitestsupport.h"

#include "support/rdscaptures.h"

#include "stations/radioviewmodel.h"
#include "ui/stationinfo.h"
#include "ui/tunefrequencydialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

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

// Where the channel list is, and where the keyboard is.
enum class ListShown { Closed, Docked, Floating };
enum class Focus { Page, Tree, SearchField, PageClicked };

// A key sequence's first key and its modifiers, as QTest presses them.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
Press pressOf(const QKeySequence& keys)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QKeyCombination combined = keys[0];
    return {combined.key(), combined.keyboardModifiers()};
#else
    const int combined = keys[0];
    return {Qt::Key(combined & ~int(Qt::KeyboardModifierMask)), Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask))};
#endif
}

// What a searchable view takes to find: a typed character, no Ctrl, Alt or Meta.
bool typedKey(const QKeySequence& keys)
{
    const Press press = pressOf(keys);
    const Qt::KeyboardModifiers held = press.modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::NoModifier && press.key > Qt::Key_Space && press.key <= Qt::Key_AsciiTilde;
}

// What a text field needs: typed characters and the keys it deletes, moves and edits with.
bool textFieldKey(const QKeySequence& keys)
{
    const Press press = pressOf(keys);
    const Qt::KeyboardModifiers held = press.modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (held == Qt::NoModifier) {
        switch (press.key) {
        case Qt::Key_Space:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            if (typedKey(keys))
                return true;
        }
    }
    QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers);
    for (QKeySequence::StandardKey editing :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
          QKeySequence::SelectAll, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine}) {
        if (event.matches(editing))
            return true;
    }
    return false;
}

// Notes which action each shortcut reaches, and whether Qt found it ambiguous, and holds the
// shortcut back: nothing opens, quits or tunes while the keys are tried.
class ShortcutWatch : public QObject
{
public:
    explicit ShortcutWatch(const QList<QAction*>& actions)
    {
        for (QAction* action : actions)
            action->installEventFilter(this);
    }
    QStringList reached;  // action names, "(ambiguous)" added where Qt found two

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const bool ambiguous = static_cast<QShortcutEvent*>(event)->isAmbiguous();
        reached.append(nameOf(qobject_cast<QAction*>(watched)) + (ambiguous ? QStringLiteral(" (ambiguous)") : QString()));
        return true;
    }

public:
    static QString nameOf(const QAction* action)
    {
        return action->objectName().isEmpty() ? action->text() : action->objectName();
    }
};

bool isInside(const QObject* object, const QObject* owner)
{
    for (; object; object = object->parent()) {
        if (object == owner)
            return true;
    }
    return false;
}

// The window with its channel list closed, docked beside the page or floating, and the
// keyboard on the page, in the list's tree or in its search field.
void arrange(WindowRig& rig, ListShown shown, Focus focus)
{
    if (focus == Focus::PageClicked) {
        // From the tree, a click on the page.
        arrange(rig, shown, Focus::Tree);
        QWidget* page = rig.pages()->currentWidget();
        QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
        return;
    }
    auto* panel = rig.window.channelListPanel();
    rig.window.show();
    if (shown == ListShown::Closed) {
        panel->hide();
    } else {
        panel->setFloating(shown == ListShown::Floating);
        panel->show();
    }
    QWidget* target = focus == Focus::Page ? static_cast<QWidget*>(rig.label("stationLabel"))
                    : focus == Focus::Tree ? static_cast<QWidget*>(rig.channelList()->findChild<QTreeView*>("radioTreeView"))
                                           : static_cast<QWidget*>(rig.channelList()->findChild<QLineEdit*>("filterEdit"));
    QApplication::setActiveWindow(target->window());
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace

Q_DECLARE_METATYPE(ListShown)
Q_DECLARE_METATYPE(Focus)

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
    void stepAndSeekKeysOnDab_data();
    void stepAndSeekKeysOnDab();
    void keepATunedFrequency();
    void oneActionForEachKey_data();
    void oneActionForEachKey();
    void favouriteFollowsTheFocus_data();
    void favouriteFollowsTheFocus();
    void typingInTheListNeverMutes();
    void keptFrequencyIsShownInTheList();
    void stationInformation_data();
    void stationInformation();
    void trafficWhileItLasts();
    void programmeTypeTables_data();
    void programmeTypeTables();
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

void TestRadioActions::stepAndSeekKeysOnDab_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Alt+Right steps up") << int(Qt::Key_Right) << int(Qt::AltModifier);
    QTest::newRow("Alt+Left steps down") << int(Qt::Key_Left) << int(Qt::AltModifier);
    QTest::newRow("Ctrl+Shift+Right seeks up") << int(Qt::Key_Right) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+Left seeks down") << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

// On the DAB page the step and seek keys go to the other service of the list (5C carries
// two): never to FM, and the page never calls the service "Seeking…".
void TestRadioActions::stepAndSeekKeysOnDab()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    WindowRig rig;
    rig.window.show();
    QApplication::setActiveWindow(&rig.window);
    rig.playDab(SessionRig::Kiosk);
    QCOMPARE(rig.text("stationLabel"), QStringLiteral("Kiosk 24"));
    QStringList shown;
    connect(rig.radio.session.get(), &RadioSession::tunerChanged, &rig.window,
            [&] { shown.append(rig.text("stationLabel")); });
    rig.radio.tuner.forget();

    QTest::keyClick(&rig.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    rig.radio.run(2500);
    QCOMPARE(rig.radio.session->chosenKey(), SessionRig::dab(SessionRig::Halcyon));
    QCOMPARE(rig.text("stationLabel"), QStringLiteral("Halcyon Hits"));
    QCOMPARE(rig.radio.tuner.fmTunes(), QVector<quint32>{});
    QVERIFY2(!shown.contains(QStringLiteral("Seeking…")), qPrintable(shown.join(QStringLiteral(" | "))));
    // The menu's status tips say so on DAB, and speak of kHz and stations on FM again.
    const bool up = Qt::Key(key) == Qt::Key_Right;
    QAction* asked = rig.action(modifiers == int(Qt::AltModifier) ? (up ? "actionStepUp" : "actionStepDown")
                                                                  : (up ? "actionSeekUp" : "actionSeekDown"));
    QCOMPARE(asked->statusTip(), up ? QStringLiteral("The next DAB service of the list")
                                    : QStringLiteral("The previous DAB service of the list"));
    rig.playFm(SessionRig::Jazz);
    QVERIFY(!asked->statusTip().contains(QLatin1String("DAB")));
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
            decoded.completeProgrammeServiceName = QStringLiteral("Grün FM ");
            decoded.hasProgrammeIdentification = true;
            decoded.programmeIdentification = 0xD318;
            decoded.programmeType = 24;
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

void TestRadioActions::programmeTypeTables_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("capture");     // shipped in platform/captures
    QTest::addColumn<QString>("byDefault");   // the type's name at first
    QTest::addColumn<QString>("otherTable");  // its name once the listener chose the other table

    QTest::newRow("USA: KUFX") << "en_US" << "kufx-98-5.txt" << "Classic Rock" << "Drama";
    QTest::newRow("Canada: AMP") << "en_CA" << "amp.txt" << "Top 40" << "Varied";
    QTest::newRow("Mexico: KUFX") << "es_MX" << "kufx-98-5.txt" << "Classic Rock" << "Drama";
    QTest::newRow("Germany: KUFX") << "de_DE" << "kufx-98-5.txt" << "Drama" << "Classic Rock";
    QTest::newRow("United Kingdom: AMP") << "en_GB" << "amp.txt" << "Varied" << "Top 40";
}

// Stations of the USA, Canada and Mexico name their programme types from the RBDS table: the
// radio does so where the listener's locale lies there, Europe's RDS names elsewhere. Radio >
// Programme types changes the page and Station information at once, and is remembered.
void TestRadioActions::programmeTypeTables()
{
    QFETCH(QString, locale);
    QFETCH(QString, capture);
    QFETCH(QString, byDefault);
    QFETCH(QString, otherTable);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    const QPair<QString, QString> typeRow{QStringLiteral("Programme type"), byDefault};
    const QPair<QString, QString> otherRow{QStringLiteral("Programme type"), otherTable};

    std::shared_ptr<PrivateHome> home;
    QString chosen;
    {
        WindowRig rig;
        home = rig.radio.home;
        rig.window.show();
        rig.radio.tuner.sendRdsGroups(rds::capturedGroups(capture.toLatin1().constData()));
        rig.playFm(SessionRig::Jazz);
        QCOMPARE(rig.text("programmeTypeLabel"), byDefault);
        rig.action("actionStationInfo")->trigger();
        auto* info = rig.window.findChild<StationInfoWindow*>();
        QVERIFY(info && info->rows().contains(typeRow));

        QAction* menu = rig.action("actionProgrammeTypes");
        QVERIFY(menu && menu->menu());
        QVERIFY(rig.widget<QMenu>("menuRadio")->actions().contains(menu));
        QAction* europe = rig.action("actionProgrammeTypesEurope");
        QAction* northAmerica = rig.action("actionProgrammeTypesNorthAmerica");
        QVERIFY(europe && northAmerica && europe->isCheckable() && northAmerica->isCheckable());
        QCOMPARE(menu->menu()->actions(), (QList<QAction*>{europe, northAmerica}));
        QCOMPARE(europe->isChecked(), byDefault == QLatin1String("Drama") || byDefault == QLatin1String("Varied"));
        QCOMPARE(northAmerica->isChecked(), !europe->isChecked());

        QAction* other = europe->isChecked() ? northAmerica : europe;
        other->trigger();
        QVERIFY(other->isChecked());
        QCOMPARE(europe->isChecked(), !northAmerica->isChecked());
        QCOMPARE(rig.text("programmeTypeLabel"), otherTable);
        QVERIFY(info->rows().contains(otherRow));
        chosen = other->objectName();
    }

    // The next run keeps the choice, whatever the locale says.
    SessionRig nextRun(SessionRig::Plugged, home);
    orbino window(nextRun.session.get());
    auto* kept = window.findChild<QAction*>(chosen);
    QVERIFY(kept && kept->isChecked());
}

void TestRadioActions::oneActionForEachKey_data()
{
    QTest::addColumn<ListShown>("shown");
    QTest::addColumn<Focus>("focus");

    QTest::newRow("list closed, on the page") << ListShown::Closed << Focus::Page;
    QTest::newRow("list docked, on the page") << ListShown::Docked << Focus::Page;
    QTest::newRow("list docked, in the tree") << ListShown::Docked << Focus::Tree;
    QTest::newRow("list docked, in the search field") << ListShown::Docked << Focus::SearchField;
    QTest::newRow("list floating, on the page") << ListShown::Floating << Focus::Page;
    QTest::newRow("list floating, in the tree") << ListShown::Floating << Focus::Tree;
    QTest::newRow("list floating, in the search field") << ListShown::Floating << Focus::SearchField;
}

// Every key of every action, pressed where the listener is: it reaches the one action that
// has it there, never two (Qt then triggers neither), and never one where the focus needs the
// key: typed letters, and in a text field its editing keys too. A seek runs and a deletion
// can be undone, so that Escape and Ctrl+Z are in play.
void TestRadioActions::oneActionForEachKey()
{
    QFETCH(ListShown, shown);
    QFETCH(Focus, focus);

    WindowRig rig;
    rig.playFm(SessionRig::Jazz);
    rig.radio.session->seek(1);  // nothing listed above: the tuner seeks, until Escape
    QVERIFY(rig.radio.session->isSeeking());
    arrange(rig, ListShown::Docked, Focus::Tree);
    auto* tree = rig.channelList()->findChild<QTreeView*>("radioTreeView");
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(1, 0)));  // an FM station
    QTest::keyClick(tree, Qt::Key_Delete);
    arrange(rig, shown, focus);
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    auto* searchField = rig.channelList()->findChild<QLineEdit*>("filterEdit");
    QCOMPARE(target == searchField, focus == Focus::SearchField);
    QCOMPARE(target == tree, focus == Focus::Tree);

    // The actions the keyboard can reach here: the window's everywhere (a floating list is a
    // window of its own, which takes the window's keys), the list's where it is.
    const QList<QAction*> actions = rig.window.findChildren<QAction*>();
    const bool listReached = shown == ListShown::Docked || (shown == ListShown::Floating && focus != Focus::Page);
    QMap<QString, QStringList> owners;  // key, as text: the actions that have it
    QMap<QString, QKeySequence> keys;
    for (QAction* action : actions) {
        const bool ofTheList = isInside(action, rig.channelList());
        if (!action->isEnabled() || (ofTheList && !listReached))
            continue;
        for (const QKeySequence& key : action->shortcuts()) {
            owners[key.toString()].append(ShortcutWatch::nameOf(action));
            keys[key.toString()] = key;
        }
    }
    QVERIFY(rig.radio.session->isSeeking());
    QVERIFY(rig.action("actionStopSeek")->isEnabled());
    QVERIFY(owners.contains(QStringLiteral("Ctrl+D")));
    QVERIFY(owners.contains(QStringLiteral("Esc")));
    QCOMPARE(owners.contains(QStringLiteral("Ctrl+Z")), listReached);
    // The keys a text field or the tree needs, whether an action has them or not.
    for (const char* typed : {"M", "U", "D", "1", "Backspace", "Left", "Right", "Home", "End", "Shift+Left"})
        keys.insert(QString::fromLatin1(typed), QKeySequence(QString::fromLatin1(typed)));

    ShortcutWatch watch(actions);
    QStringList faults;
    for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
        const QStringList& having = owners.value(key.key());
        if (having.size() > 1)
            faults.append(QStringLiteral("%1 belongs to %2").arg(key.key(), having.join(QStringLiteral(", "))));
        const bool focusKeepsIt = (focus == Focus::Tree && typedKey(key.value()))
                                  || (focus == Focus::SearchField && textFieldKey(key.value()));
        const QStringList expected = focusKeepsIt ? QStringList() : having.mid(0, 1);
        // Each key from where the listener is: a letter typed into the tree moves the
        // keyboard to the search field, which is emptied again.
        searchField->clear();
        target->setFocus(Qt::OtherFocusReason);
        watch.reached.clear();
        const Press press = pressOf(key.value());
        QTest::keyClick(target, press.key, press.modifiers);
        if (watch.reached != expected)
            faults.append(QStringLiteral("%1 reached [%2], not [%3]")
                              .arg(key.key(), watch.reached.join(QStringLiteral(", ")), expected.join(QStringLiteral(", "))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestRadioActions::favouriteFollowsTheFocus_data()
{
    QTest::addColumn<ListShown>("shown");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<bool>("rowStarred");  // else the station playing

    QTest::newRow("list closed") << ListShown::Closed << Focus::Page << false;
    QTest::newRow("list docked, on the page") << ListShown::Docked << Focus::Page << false;
    QTest::newRow("list docked, in the tree") << ListShown::Docked << Focus::Tree << true;
    QTest::newRow("list docked, the page clicked after the tree") << ListShown::Docked << Focus::PageClicked << false;
    QTest::newRow("list floating, on the page") << ListShown::Floating << Focus::Page << false;
    QTest::newRow("list floating, in the tree") << ListShown::Floating << Focus::Tree << true;
}

// Ctrl+D stars the selected row while the list has the keyboard, elsewhere the station
// playing; a second Ctrl+D unstars it.
void TestRadioActions::favouriteFollowsTheFocus()
{
    QFETCH(ListShown, shown);
    QFETCH(Focus, focus);
    QFETCH(bool, rowStarred);

    WindowRig rig;
    rig.playFm(SessionRig::Jazz);
    arrange(rig, ListShown::Docked, Focus::Tree);
    auto* tree = rig.channelList()->findChild<QTreeView*>("radioTreeView");
    const QModelIndex lumen = tree->model()->index(0, 0, tree->model()->index(1, 0));
    QCOMPARE(lumen.data().toString(), QStringLiteral("88.8 MHz – Lumen"));
    tree->setCurrentIndex(lumen);
    arrange(rig, shown, focus);

    const StationKey starred = rowStarred ? SessionRig::fm(SessionRig::Lumen) : SessionRig::fm(SessionRig::Jazz);
    const StationKey other = rowStarred ? SessionRig::fm(SessionRig::Jazz) : SessionRig::fm(SessionRig::Lumen);
    QCOMPARE(isInside(QApplication::focusWidget(), rig.channelList()), rowStarred);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(rig.radio.stations().isFavourite(starred));
    QVERIFY(!rig.radio.stations().isFavourite(other));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!rig.radio.stations().isFavourite(starred));
}

// Typing "mu" into the tree finds "Mu…": the search gets both letters and the radio is not
// muted. Ctrl+M mutes from the tree as from anywhere, M from the page.
void TestRadioActions::typingInTheListNeverMutes()
{
    WindowRig rig;
    rig.playFm(SessionRig::Jazz);
    arrange(rig, ListShown::Docked, Focus::Tree);
    QAction* speaker = rig.action("actionSpeaker");
    auto* tree = rig.channelList()->findChild<QTreeView*>("radioTreeView");
    auto* searchField = rig.channelList()->findChild<QLineEdit*>("filterEdit");

    const int controlsBefore = rig.radio.tuner.muteControls().size();

    QTest::keyClicks(tree, "mu");
    QCOMPARE(searchField->text(), QStringLiteral("mu"));
    rig.radio.run(100);
    QVERIFY(!rig.radio.session->isMuted());
    QVERIFY(!speaker->isChecked());
    QVERIFY(!rig.radio.tuner.muteControls().mid(controlsBefore).contains(1));
    QCOMPARE(rig.radio.session->media().state, MediaInfo::State::Playing);

    tree->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(tree, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(rig.radio.session->isMuted());
    QVERIFY(speaker->isChecked());
    arrange(rig, ListShown::Docked, Focus::Page);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QVERIFY(!rig.radio.session->isMuted());
}

QTEST_MAIN(TestRadioActions)
#include "tst_radioactions.moc"
