// The station tree's nodes: bounds, row texts, child order and ownership.
#include "stationtestsupport.h"

#include "stations/radiotreeitem.h"

#include <QtTest>

class RadioTreeItemTest : public QObject
{
    Q_OBJECT

private slots:
    void childOutOfRangeGivesNone();
    void rowIsPositionInParent();
    void rowText_data();
    void rowText();
    void prependMovesEarlierChildrenDown();
    void appendWritesChildCount();
    void destroyingRootKeepsRecords();
};

void RadioTreeItemTest::childOutOfRangeGivesNone()
{
    radioTreeItem root(nullptr);
    QCOMPARE(root.child(0), nullptr);
    auto *first = new radioTreeItem(&root);
    root.appendChild(first);
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(root.child(1), nullptr);
    QCOMPARE(root.child(0), first);
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(root.columnCount(), 1);
}

void RadioTreeItemTest::rowIsPositionInParent()
{
    radioTreeItem root(nullptr);
    QCOMPARE(root.row(), 0);
    auto *first = new radioTreeItem(&root);
    auto *second = new radioTreeItem(&root);
    root.appendChild(first);
    root.appendChild(second);
    QCOMPARE(first->row(), 0);
    QCOMPARE(second->row(), 1);
    QCOMPARE(second->parentItem(), &root);

    // A node made for a parent but never attached is not a row of it.
    radioTreeItem stray(&root);
    QCOMPARE(stray.row(), -1);
}

void RadioTreeItemTest::rowText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("frequency");
    QTest::addColumn<QString>("text");

    QTest::newRow("root") << "" << "" << 0u << "Station";
    QTest::newRow("DAB header") << "dabHeader" << "" << 0u << "DAB";
    QTest::newRow("FM header") << "fmHeader" << "" << 0u << "FM";
    QTest::newRow("named ensemble") << "dabEnsemble" << "Velmora Mux" << 0u << "Velmora Mux";
    QTest::newRow("unnamed ensemble") << "dabEnsemble" << "" << 0u << "Ensemble";
    QTest::newRow("named service") << "dabData" << "Radio Eins" << 0u << "Radio Eins";
    QTest::newRow("unnamed service") << "dabData" << "" << 0u << "DAB Data";
    QTest::newRow("FM station") << "fmData" << "" << 87600u << "87600";
    QTest::newRow("FM station, six digits") << "fmData" << "" << 107950u << "107950";
    QTest::newRow("FM station, zero") << "fmData" << "" << 0u << "0";
}

void RadioTreeItemTest::rowText()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(quint32, frequency);
    QFETCH(QString, text);

    fmfrequency station{frequency, "not shown"};
    radioTreeItem item(nullptr);
    item.dabHeader = kind == "dabHeader";
    item.fmHeader = kind == "fmHeader";
    item.dabEnsemble = kind == "dabEnsemble";
    item.dabData = kind == "dabData";
    item.fmData = kind == "fmData";
    if (item.dabEnsemble)
        item.ensembleName = name;
    if (item.dabData)
        item.serviceName = name;
    if (item.fmData)
        item.fmStation = &station;

    const QVariant shown = item.data(0);
    QCOMPARE(shown.userType(), int(QMetaType::QString));
    QCOMPARE(shown.toString(), text);
}

void RadioTreeItemTest::prependMovesEarlierChildrenDown()
{
    radioTreeItem root(nullptr);
    auto *fm = new radioTreeItem(&root);
    auto *other = new radioTreeItem(&root);
    root.appendChild(fm);
    root.appendChild(other);
    auto *dab = new radioTreeItem(&root);
    root.prependChild(dab);
    QCOMPARE(dab->row(), 0);
    QCOMPARE(fm->row(), 1);
    QCOMPARE(other->row(), 2);
    QCOMPARE(root.child(0), dab);
}

void RadioTreeItemTest::appendWritesChildCount()
{
    DebugCapture debug;
    radioTreeItem root(nullptr);
    root.appendChild(new radioTreeItem(&root));
    root.appendChild(new radioTreeItem(&root));
    root.prependChild(new radioTreeItem(&root));
    QCOMPARE(debug.lines, QStringList({"appendchild:  1", "appendchild:  2"}));
}

// Under the sanitizer build a node freed twice, a node left behind or a record freed by
// the tree fails this test.
void RadioTreeItemTest::destroyingRootKeepsRecords()
{
    RecordStore records;
    dabtransponder *ensemble = records.ensemble(225648, "Mux", {{0xD210, "One"}, {0xD211, "Two"}});
    fmfrequency *station = records.station(87600);

    auto *root = new radioTreeItem(nullptr);
    auto *dabHeader = new radioTreeItem(root);
    dabHeader->dabHeader = true;
    root->appendChild(dabHeader);
    auto *ensembleRow = new radioTreeItem(dabHeader);
    ensembleRow->dabEnsemble = true;
    ensembleRow->transponder = ensemble;
    dabHeader->appendChild(ensembleRow);
    for (dab_service *service : ensemble->services) {
        auto *serviceRow = new radioTreeItem(ensembleRow);
        serviceRow->dabData = true;
        serviceRow->service = service;
        serviceRow->transponder = ensemble;
        ensembleRow->appendChild(serviceRow);
    }
    auto *fmHeader = new radioTreeItem(root);
    fmHeader->fmHeader = true;
    root->appendChild(fmHeader);
    auto *stationRow = new radioTreeItem(fmHeader);
    stationRow->fmData = true;
    stationRow->fmStation = station;
    fmHeader->appendChild(stationRow);

    delete root;

    // The records are still whole, and the store frees them once more at the end.
    ensemble->label = "still here";
    QCOMPARE(ensemble->services.size(), 2);
    QCOMPARE(QByteArray(ensemble->services.at(1)->label), QByteArray("Two"));
    QCOMPARE(station->frequency, 87600u);
}

QTEST_GUILESS_MAIN(RadioTreeItemTest)
#include "tst_radiotreeitem.moc"
