// Saving the slideshow picture shown: File > Save picture as… (Ctrl+S) and the picture's own
// right-click menu ask where, offering the name the broadcast gives it in the Pictures
// folder, and write the bytes as they were received. The action is disabled while no
// picture is shown; the status bar says where the picture went, or why it could not.
#pragma once

#include <QObject>

class QAction;
class QGraphicsView;
class QMainWindow;
class QMenu;
class RadioSession;

class PictureSaving : public QObject
{
    Q_OBJECT

public:
    // The action goes at the top of `menu` and into the right-click menu of `view`, which
    // shows the picture in `window`, the parent.
    PictureSaving(RadioSession* session, QGraphicsView* view, QMenu* menu, QMainWindow* window);

    QAction* action() const { return save; }

    // Asks where to save the picture shown (a dialog of the window) and saves it there.
    void saveAs();

private:
    void follow();

    RadioSession* session;
    QMainWindow* window;
    QAction* save;
};
