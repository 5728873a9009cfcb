// The History window: what played, newest first, from the title history, with how often the
// station played it within half an hour. The selected lines can be copied as text and the
// whole history exported as CSV. Escape and Ctrl+W close it.
#pragma once

#include <QString>
#include <QWidget>

class TitleHistory;
class TitleHistoryModel;

namespace Ui {
class HistoryWindow;
}

class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own that belongs to `parent`; the history must outlive it.
    explicit HistoryWindow(TitleHistory* history, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // The selected lines, one per entry in the order shown: time, station, band, what played
    // and how often, separated by tabs.
    QString selectedText() const;
    // Where an export is offered first: a file in the user's documents folder.
    static QString defaultExportPath();

public slots:
    void copySelection();
    // Asks for a file and exports the history to it.
    void exportCsv();
    // Exports the history to `path` and says how it went beside the buttons.
    bool exportTo(const QString& path);

private:
    void showContents();
    void updateButtons();

    Ui::HistoryWindow* ui;
    TitleHistory* history;
    TitleHistoryModel* model;
    QString lastExportPath;  // offered again for the next export
};
