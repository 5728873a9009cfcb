/*
 * Builds the Save picture action, puts it first in the given menu and in the view's right-click
 * menu, and keeps it enabled only while the session's DAB page is live with a slide in hand.
 * follow() runs on every session change that could alter that. saveAs() takes the bytes shown at
 * that moment, opens a non-blocking save dialog in the window, and writes those bytes once a path
 * is chosen, reporting the outcome in the status bar.
 */
#include "ui/picturesaving.h"

#include "app/picturefile.h"
#include "app/radiosession.h"
#include "common/logging.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// How long the "Picture saved as …" notice stays, in milliseconds; failures use 0 so the message
// stays until replaced.
constexpr int SavedNoticeMs = 10000;

} // namespace

PictureSaving::PictureSaving(RadioSession* session, QGraphicsView* view, QMenu* menu, QMainWindow* window)
    : QObject(window), session(session), window(window)
{
    save = new QAction(tr("&Save picture as…"), window);
    save->setObjectName(QStringLiteral("actionSavePicture"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setToolTip(tr("Save the slideshow picture (%1)").arg(save->shortcut().toString(QKeySequence::NativeText)));
    save->setStatusTip(tr("Save the slideshow picture shown, as the station sent it"));
    connect(save, &QAction::triggered, this, &PictureSaving::saveAs);
    // On an empty menu value(0) gives null, and inserting before null appends; otherwise the order
    // becomes save, separator, then the former first action.
    QAction* first = menu->actions().value(0);
    menu->insertAction(first, save);
    menu->insertSeparator(first);
    // With ActionsContextMenu the view's right-click menu lists the actions added to it, here only
    // save.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addAction(save);

    connect(session, &RadioSession::nowPlayingChanged, this, &PictureSaving::follow);
    connect(session, &RadioSession::tunerChanged, this, &PictureSaving::follow);
    connect(session, &RadioSession::stationChosen, this, &PictureSaving::follow);
    // Sets the enabled state once at the start, before any signal arrives.
    follow();
}

// A picture is shown while the DAB page plays and the station has sent one.
void PictureSaving::follow()
{
    save->setEnabled(session->pageIsLive(Band::Dab) && !session->nowPlaying().slide.isEmpty());
}

void PictureSaving::saveAs()
{
    // saveAs is public and may be called without the action, so the state is checked afresh and
    // nothing opens without a picture.
    follow();
    if (!save->isEnabled())
        return;
    // The bytes shown now, as received: the slideshow moves on while the dialog is open.
    const NowPlaying& shown = session->nowPlaying();
    const QByteArray bytes = shown.slide;
    // The broadcast's slide name is preferred; without one the file-name part of slidePath is
    // used.
    const QString broadcastName = shown.slideName.isEmpty() ? QFileInfo(shown.slidePath).fileName() : shown.slideName;
    const QString name = PictureFile::fileName(broadcastName, bytes);

    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(window, tr("Save picture"), folder);
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    // The dialog deletes itself when closed; open() shows it window-modal and returns at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The filter offers the name's suffix, e.g. "logo.jpg" gives "Pictures (*.jpg)"; a name
    // without suffix gives "Pictures (*.*)".
    dialog->setNameFilters({tr("Pictures (*.%1)").arg(QFileInfo(name).suffix().isEmpty() ? QStringLiteral("*")
                                                                                        : QFileInfo(name).suffix()),
                            tr("All files (*)")});
    dialog->setDefaultSuffix(QFileInfo(name).suffix());
    dialog->selectFile(name);
    connect(dialog, &QFileDialog::fileSelected, this, [this, bytes](const QString& path) {
        QString error;
        if (!PictureFile::write(bytes, path, &error)) {
            qCDebug(lcUi) << "picture not saved:" << path << error;
            window->statusBar()->showMessage(tr("The picture could not be saved: %1").arg(error), 0);
            return;
        }
        window->statusBar()->showMessage(tr("Picture saved as %1").arg(QDir::toNativeSeparators(path)), SavedNoticeMs);
    });
    dialog->open();
}
