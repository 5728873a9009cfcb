// The station tree's nodes: one kind each, children owned and kept in order, and a row
// that stays right while siblings come and go.
#include "stations/radiotreeitem.h"

#include <QtTest>

// Each slot ending in _data fills a table whose rows Qt Test feeds, one run per row, to the slot
// of the same name without that suffix.
class RadioTreeItemTest : public QObject
{
    Q_OBJECT

private slots:
    void kindQueries_data();
    void kindQueries();
    void childBounds();
    void rowsFollowInsertsAndRemovals();
    void takenChildMovesElsewhere();
    void childrenMadeLater_data();
    void childrenMadeLater();
};

// One row per kind: the kind as an int and the name of the one query that should answer true. The
// root row names none, so all seven queries must answer false for it.
void RadioTreeItemTest::kindQueries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answersTrue");   // the one query that answers true, or none
    QTest::newRow("root") << int(radioTreeItem::Root) << "";
    QTest::newRow("favourites heading") << int(radioTreeItem::FavouritesHeader) << "favouritesHeader";
    QTest::newRow("DAB heading") << int(radioTreeItem::DabHeader) << "dabHeader";
    QTest::newRow("FM heading") << int(radioTreeItem::FmHeader) << "fmHeader";
    QTest::newRow("ensemble") << int(radioTreeItem::DabEnsemble) << "ensemble";
    QTest::newRow("service") << int(radioTreeItem::DabService) << "dabData";
    QTest::newRow("FM station") << int(radioTreeItem::FmStation) << "fmData";
    QTest::newRow("favourite") << int(radioTreeItem::Favourite) << "favourite";
}

void RadioTreeItemTest::kindQueries()
{
    QFETCH(int, kind);
    QFETCH(QString, answersTrue);
    const radioTreeItem item(radioTreeItem::Kind(kind), nullptr);
    QCOMPARE(int(item.kind()), kind);
    // Each query is keyed by the name the table uses. The loop below can then check, for example,
    // that an FM station answers true only to isFMData and false to the other six, and a failure
    // prints the failing key.
    const QMap<QString, bool> answers{
        {"favouritesHeader", item.isFavouritesHeader()}, {"dabHeader", item.isDABHeader()},
        {"fmHeader", item.isFMHeader()}, {"ensemble", item.isDABEnsemble()},
        {"dabData", item.isDABData()}, {"fmData", item.isFMData()}, {"favourite", item.isFavourite()}};
    for (auto answer = answers.begin(); answer != answers.end(); ++answer)
        QVERIFY2(answer.value() == (answer.key() == answersTrue), qPrintable(answer.key()));
}

void RadioTreeItemTest::childBounds()
{
    radioTreeItem root(radioTreeItem::Root, nullptr);
    // On an item with no children, child() gives null rather than failing.
    QVERIFY(!root.child(0));
    root.insertChildren(0, 2, radioTreeItem::FmStation);
    // With two children, -1 and 2 (one past the last row) both give null.
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(2));
    QCOMPARE(root.child(1)->parentItem(), &root);
    // A parentless item reports row 0.
    QCOMPARE(root.row(), 0);
}

// Every child reports its place, after inserts before it and removals around it.
void RadioTreeItemTest::rowsFollowInsertsAndRemovals()
{
    radioTreeItem root(radioTreeItem::Root, nullptr);
    root.insertChildren(0, 3, radioTreeItem::DabEnsemble);
    radioTreeItem *first = root.child(0);
    radioTreeItem *last = root.child(2);
    // Services under the first ensemble must not shift its siblings' rows, so last stays at 2.
    first->insertChildren(0, 2, radioTreeItem::DabService);
    QCOMPARE(last->row(), 2);

    // Two rows inserted at 1 move last from 2 to 4, while first, before the insert point, keeps 0.
    root.insertChildren(1, 2, radioTreeItem::DabEnsemble);   // between first and the others
    QCOMPARE(first->row(), 0);
    QCOMPARE(last->row(), 4);
    QCOMPARE(root.child(2)->row(), 2);

    root.removeChild(0);   // goes with its two services
    // Five rows less one leave four, and last moves from 4 to 3.
    QCOMPARE(root.childCount(), 4);
    QCOMPARE(last->row(), 3);
    root.removeChild(1);
    QCOMPARE(last->row(), 2);
    // After all of this, each remaining child's row still matches its position.
    for (int row = 0; row < root.childCount(); ++row)
        QCOMPARE(root.child(row)->row(), row);
}

void RadioTreeItemTest::takenChildMovesElsewhere()
{
    radioTreeItem root(radioTreeItem::Root, nullptr);
    root.insertChildren(0, 2, radioTreeItem::FmStation);
    // takeChild detaches the child without deleting it, so the pointer stays usable and the root's
    // count drops from 2 to 1.
    radioTreeItem *taken = root.takeChild(0);
    QCOMPARE(root.childCount(), 1);
    radioTreeItem other(radioTreeItem::FmHeader, nullptr);
    other.insertChildren(0, 1, radioTreeItem::FmStation);
    // Inserting it at 0 under another parent sets its parent and pushes that parent's own station
    // to row 1.
    other.insertChild(0, taken);
    QCOMPARE(taken->parentItem(), &other);
    QCOMPARE(taken->row(), 0);
    QCOMPARE(other.child(1)->row(), 1);
}

void RadioTreeItemTest::childrenMadeLater_data()
{
    QTest::addColumn<QString>("change");   // the first thing done to the children
    QTest::addColumn<int>("count");
    QTest::newRow("asked for") << "child" << 3;
    // Three deferred children plus one inserted give 4; with one removed or taken, 2 are left.
    QTest::newRow("one inserted before them") << "insert first" << 4;
    QTest::newRow("one inserted after them") << "insert last" << 4;
    QTest::newRow("one removed") << "remove" << 2;
    QTest::newRow("one taken") << "take" << 2;
}

// Children added for later are counted at once, and made in order, of their kind, when
// one is first asked for or the children change.
void RadioTreeItemTest::childrenMadeLater()
{
    QFETCH(QString, change);
    QFETCH(int, count);
    radioTreeItem ensemble(radioTreeItem::DabEnsemble, nullptr);
    ensemble.addChildrenLater(3, radioTreeItem::DabService);
    QCOMPARE(ensemble.childCount(), 3);

    // Inserting at 3 puts the FM station after the three deferred services, at row 3, while
    // inserting at 0 pushes them to rows 1 to 3. The taken child is deleted here by the test,
    // which holds it after takeChild.
    if (change == "insert first")
        ensemble.insertChildren(0, 1, radioTreeItem::FmStation);
    else if (change == "insert last")
        ensemble.insertChildren(3, 1, radioTreeItem::FmStation);
    else if (change == "remove")
        ensemble.removeChild(1);
    else if (change == "take")
        delete ensemble.takeChild(1);
    QCOMPARE(ensemble.childCount(), count);
    // count is one past the last row, so child() must give null there.
    QVERIFY(!ensemble.child(count));
    for (int row = 0; row < count; ++row) {
        radioTreeItem *child = ensemble.child(row);
        QVERIFY(child);
        QCOMPARE(child->parentItem(), &ensemble);
        QCOMPARE(child->row(), row);
        // Only an inserted FM row differs in kind. Every other row must be a DabService, which
        // shows the deferred children take the kind passed to addChildrenLater.
        const bool inserted = (change == "insert first" && row == 0) || (change == "insert last" && row == 3);
        QCOMPARE(child->kind(), inserted ? radioTreeItem::FmStation : radioTreeItem::DabService);
    }
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RadioTreeItemTest)
#include "tst_radiotreeitem.moc"
