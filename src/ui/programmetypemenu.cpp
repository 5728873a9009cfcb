/*
 * Fills the menu with two checkable actions, each carrying its table as int data. The action group
 * is exclusive, and a trigger sends the chosen table to the session. The session's change signal
 * then re-checks the matching action, so the check follows the session, not only the click.
 */
#include "ui/programmetypemenu.h"

#include "app/radiosession.h"

#include <QAction>
#include <QActionGroup>

ProgrammeTypeMenu::ProgrammeTypeMenu(RadioSession* session, QWidget* parent)
    : QMenu(parent), session(session), tables(new QActionGroup(this))
{
    setTitle(tr("Programme t&ypes"));
    setObjectName(QStringLiteral("menuProgrammeTypes"));
    menuAction()->setObjectName(QStringLiteral("actionProgrammeTypes"));
    menuAction()->setStatusTip(tr("Which names the programme types of FM stations go by"));

    QAction* europe = addAction(tr("&Europe"));
    europe->setObjectName(QStringLiteral("actionProgrammeTypesEurope"));
    europe->setStatusTip(tr("The programme types of RDS, as stations in Europe send them"));
    europe->setData(int(ProgrammeTypeTable::Rds));
    QAction* northAmerica = addAction(tr("&North America"));
    northAmerica->setObjectName(QStringLiteral("actionProgrammeTypesNorthAmerica"));
    northAmerica->setStatusTip(tr("The programme types of RBDS, as stations in the USA and Canada send them"));
    northAmerica->setData(int(ProgrammeTypeTable::Rbds));
    for (QAction* action : {europe, northAmerica}) {
        action->setCheckable(true);
        tables->addAction(action);
    }
    // The session is the connection's context, so the lambda is dropped once the session is
    // destroyed.
    connect(tables, &QActionGroup::triggered, session,
            [session](QAction* chosen) { session->setProgrammeTypeTable(ProgrammeTypeTable(chosen->data().toInt())); });
    connect(session, &RadioSession::programmeTypeTableChanged, this, &ProgrammeTypeMenu::showTable);
    showTable();
}

void ProgrammeTypeMenu::showTable()
{
    // An action is checked only when its data equals the session's table; a table matching neither
    // leaves both unchecked.
    for (QAction* action : tables->actions())
        action->setChecked(action->data().toInt() == int(session->programmeTypeTable()));
}
