// Radio > Programme types: Europe (RDS) or North America (RBDS), one of them checked, the
// table the session names the programme types of FM stations with.
#pragma once

#include <QMenu>

class QActionGroup;
class RadioSession;

class ProgrammeTypeMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ProgrammeTypeMenu(RadioSession* session, QWidget* parent = nullptr);

private:
    void showTable();

    RadioSession* session;
    QActionGroup* tables;
};
