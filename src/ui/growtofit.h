// Keeps a window tall enough for what it holds. Qt's layouts give a window the smallest size
// of its contents, and for a label that wraps that is one line: a label that wraps to more
// lines after the window opened (a value that arrived, a longer message) would be cut. This
// makes the window's smallest height that of all the lines at its width, and grows the window
// to it (moved up where it would reach past the screen's bottom), as rows arrive, texts change
// and the listener makes it narrower.
#pragma once

#include <QObject>

class QWidget;

class GrowToFit : public QObject
{
    Q_OBJECT

public:
    // Watches `window` (which has a layout) for as long as the window lives.
    explicit GrowToFit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void keepOnScreen();

    QWidget* window;
};
