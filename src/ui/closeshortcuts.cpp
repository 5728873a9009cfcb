#include "ui/closeshortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

QAction* addCloseShortcuts(QWidget* window)
{
    auto* close = new QAction(QCoreApplication::translate("CloseShortcuts", "Close"), window);
    close->setObjectName(QStringLiteral("closeWindowAction"));
    // Every key the platform binds to Close (Ctrl+W and Ctrl+F4 here); QKeySequence::Close
    // alone is only the first of them.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    keys += QKeySequence::keyBindings(QKeySequence::Close);
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    window->addAction(close);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    return close;
}
