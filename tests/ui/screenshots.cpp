// Takes the screenshots of the radio for the documentation: runs the program's session and
// window against the driver service that QUANDREL_SOCKET names, scans DAB, tunes a service and
// grabs the DAB page once its picture, label and time are there; then scans FM, tunes a
// station with RDS and grabs the FM page; then stars two stations and grabs the channel
// list with its favourites, the window with the list beside its page and the list searched;
// last, the signal window after half a minute and the station information.
//
//   velmora-screenshots OUTPUT_DIRECTORY      (needs a display, e.g. under xvfb-run)
#include "uitestsupport.h"

#include "app/radiosession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <functional>

namespace {

bool waitFor(const char* what, const std::function<bool()>& done, int timeoutMs)
{
    if (QTest::qWaitFor(done, timeoutMs))
        return true;
    std::fprintf(stderr, "velmora-screenshots: gave up waiting for %s\n", what);
    return false;
}

QModelIndex headingRow(scanwindow* list, const QString& heading)
{
    QAbstractItemModel* model = list->findChild<QTreeView*>("radioTreeView")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == heading)
            return model->index(row, 0);
    return {};
}

// Scans the band chosen by the radio button and returns the heading row of its stations.
QModelIndex scan(scanwindow* list, const char* band, const QString& heading)
{
    QTest::mouseClick(list->findChild<QRadioButton*>(band), Qt::LeftButton);
    QTest::mouseClick(list->findChild<QPushButton*>("scanButton"), Qt::LeftButton);
    auto* scanText = list->findChild<QLabel*>("scanFreqLabel");
    if (!waitFor("the scan", [&] { return scanText->text().isEmpty(); }, 300000))
        return {};
    return headingRow(list, heading);
}

void choose(scanwindow* list, const QModelIndex& station)
{
    auto* view = list->findChild<QTreeView*>("radioTreeView");
    view->expandAll();
    view->scrollTo(station);
    doubleClick(view->viewport(), view->visualRect(station).center());
}

bool save(QWidget& window, const QString& path)
{
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-screenshots OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));

    RadioSession session;
    orbino window(&session);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "velmora-screenshots: the window was never shown\n");
        return 1;
    }
    const QString noDevice = QStringLiteral("No device connected");
    if (!waitFor("a tuner", [&] {
            const QString text = window.findChild<QLabel*>("tunerStatus")->text();
            return !text.isEmpty() && text != noDevice;
        }, 30000))
        return 1;

    QAction* listAction = window.findChild<QAction*>("actionChannelList");
    listAction->trigger();
    scanwindow* list = window.channelList();
    // The pages alone: the list's panel hidden while they are taken.
    auto savePage = [&](const QString& name) {
        listAction->trigger();
        QTest::qWait(300);
        const bool saved = save(window, output.filePath(name));
        listAction->trigger();
        return saved;
    };

    // DAB: the first ensemble's first service, with picture, label and date.
    const QModelIndex dab = scan(list, "dabMode", QStringLiteral("DAB"));
    if (!dab.isValid() || !dab.model()->hasChildren(dab.model()->index(0, 0, dab)))
        return 1;
    choose(list, dab.model()->index(0, 0, dab.model()->index(0, 0, dab)));
    auto* slides = window.findChild<QGraphicsView*>("dabView");
    auto* date = window.findChild<QLabel*>("dabdtime");
    if (!waitFor("picture, label and date", [&] {
            return slides->scene() && !slides->scene()->itemsBoundingRect().isEmpty()
                && !window.dynamicLabelText()->text().isEmpty() && !date->text().isEmpty();
        }, 120000))
        return 1;
    // The label from its start, during the pause before it scrolls.
    waitFor("the label's start", [&] {
        return window.dynamicLabelText()->position() == 0;
    }, 60000);
    if (!savePage(QStringLiteral("dab.png")))
        return 1;

    // FM: the first station whose name and radio text arrive.
    const QModelIndex fm = scan(list, "fmMode", QStringLiteral("FM"));
    if (!fm.isValid())
        return 1;
    auto* name = window.findChild<QLabel*>("programLabel");
    ScrollingText* text = window.radioTextText();
    bool fmTaken = false;
    for (int row = 0; row < fm.model()->rowCount(fm) && !fmTaken; ++row) {
        choose(list, fm.model()->index(row, 0, fm));
        if (QTest::qWaitFor([&] { return !name->text().isEmpty() && !text->text().isEmpty(); },
                            30000)) {
            QTest::qWait(3000);  // the whole radio text and the page at rest
            if (!savePage(QStringLiteral("fm.png")))
                return 1;
            fmTaken = true;
        }
    }
    if (!fmTaken) {
        std::fprintf(stderr, "velmora-screenshots: no FM station with RDS\n");
        return 1;
    }

    // The channel list with two favourites: the FM station playing and a DAB service.
    auto* view = list->findChild<QTreeView*>("radioTreeView");
    auto* favourite = list->findChild<QPushButton*>("favouriteButton");
    QTest::mouseClick(favourite, Qt::LeftButton);
    const QModelIndex dabHeading = headingRow(list, QStringLiteral("DAB"));
    const QModelIndex ensemble = dabHeading.model()->index(0, 0, dabHeading);
    view->setCurrentIndex(ensemble.model()->index(1, 0, ensemble));
    QTest::mouseClick(favourite, Qt::LeftButton);
    view->collapseAll();
    const QModelIndex favourites = headingRow(list, QStringLiteral("Favourites"));
    view->expand(favourites);
    view->expand(dabHeading);
    view->expand(ensemble);
    view->setCurrentIndex(favourites.model()->index(0, 0, favourites));
    QTest::qWait(500);
    if (!save(*list, output.filePath("channels.png")) || !save(window, output.filePath("window.png")))
        return 1;

    // The list searched: what contains "radio".
    auto* find = list->findChild<QLineEdit*>("filterEdit");
    find->setFocus();
    QTest::keyClicks(find, QStringLiteral("radio"));
    QTest::qWait(500);
    if (!save(*list, output.filePath("channels-found.png")))
        return 1;
    QTest::keyClick(find, Qt::Key_Escape);

    // The signal of the FM station playing, plotted for half a minute, and what it says about itself.
    window.findChild<QAction*>("actionSignalGraph")->trigger();
    auto* signal = window.findChild<QWidget*>("signalWindow");
    QTest::qWait(30000);
    if (!signal || !save(*signal, output.filePath("signal.png")))
        return 1;
    signal->close();
    window.findChild<QAction*>("actionStationInfo")->trigger();
    QTest::qWait(2000);
    QWidget* info = QApplication::activeWindow();
    return info && info != &window && save(*info, output.filePath("station-info.png")) ? 0 : 1;
}
