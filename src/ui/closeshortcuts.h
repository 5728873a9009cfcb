// Escape and the platform's Close key (Ctrl+W) close a window that stands beside the main
// window (History, Signal, Station information), as they close a dialog; the keys belong to
// that window only, so the main window keeps its own Escape.
#pragma once

class QAction;
class QWidget;

// Adds the action to `window`, which it closes; returns it (owned by the window).
QAction* addCloseShortcuts(QWidget* window);
