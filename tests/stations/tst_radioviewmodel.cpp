// The station list model: its rows as a view sees them, how scan results are added,
// and what it owns. Every model here is watched by Qt's model tester.
#include "stationtestsupport.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QtTest>

// The model makes no index beyond column 0; a view's proxy may.
struct ModelWithColumns : RadioViewModel {
    static QModelIndex secondColumnOf(const ModelWithColumns &model, const QModelIndex &index)
    {
        return model.createIndex(index.row(), 1, index.internalPointer());
    }
};

class RadioViewModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshModelIsEmpty();
    void dabHeaderComesFirst_data();
    void dabHeaderComesFirst();
    void rowsShowTheRecords();
    void rowsPointAtTheRecords();
    void indexBounds();
    void readOnly();
    void rolesAndHeaders();
    void emptyFmListChangesNothing();
    void emptyDabListSavesOnlyOnceListed();
    void repeatedResultsAddNothing();
    void knownEnsembleGetsOnlyNewServices();
    void repeatsWithinOneList();
    void viewsKeepTheirState();
    void destroyingModelKeepsScanRecords();
    void destroyingModelFreesLoadedRecords();

private:
    std::unique_ptr<TemporaryHome> home;
};

void RadioViewModelTest::init()
{
    home = std::make_unique<TemporaryHome>();
}

void RadioViewModelTest::cleanup()
{
    home.reset();
}

void RadioViewModelTest::freshModelIsEmpty()
{
    TestedModel tested;
    QCOMPARE(tested.model.rowCount(), 0);
    QCOMPARE(tested.model.columnCount(), 1);
    QCOMPARE(tested.model.headerData(0, Qt::Horizontal).toString(), QString("Station"));
    QVERIFY(!home->hasStationFile());
}

void RadioViewModelTest::dabHeaderComesFirst_data()
{
    QTest::addColumn<bool>("fmFirst");
    QTest::newRow("FM results first") << true;
    QTest::newRow("DAB results first") << false;
}

void RadioViewModelTest::dabHeaderComesFirst()
{
    QFETCH(bool, fmFirst);
    RecordStore records;
    TestedModel tested;
    const QVector<fmfrequency *> stations{records.station(87600)};
    const QVector<dabtransponder *> ensembles{records.ensemble(225648, "Mux")};
    if (fmFirst) {
        tested.model.setFMData(stations);
        tested.model.setDABData(ensembles);
    } else {
        tested.model.setDABData(ensembles);
        tested.model.setFMData(stations);
    }
    QCOMPARE(outline(tested.model), QString("DAB[Mux],FM[87600]"));
    QVERIFY(itemAt(tested.model.index(0, 0))->isDABHeader());
    QVERIFY(itemAt(tested.model.index(1, 0))->isFMHeader());
}

void RadioViewModelTest::rowsShowTheRecords()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({records.ensemble(225648, "Velmora Mux", {{0xD210, "Radio Eins"}, {0xD211, ""}}),
                             records.ensemble(227360, "", {}),
                             records.ensemble(229072, "Third", {{0x1, "0123456789ABCDEF"}})});
    tested.model.setFMData({records.station(87600, "name is not shown"), records.station(107950)});
    QCOMPARE(outline(tested.model),
             QString("DAB[Velmora Mux[Radio Eins,DAB Data],Ensemble,Third[0123456789ABCDEF]],"
                     "FM[87600,107950]"));
}

void RadioViewModelTest::rowsPointAtTheRecords()
{
    RecordStore records;
    dabtransponder *ensemble = records.ensemble(225648, "Mux", {{0xD210, "One"}});
    fmfrequency *station = records.station(87600);
    TestedModel tested;
    tested.model.setDABData({ensemble});
    tested.model.setFMData({station});

    const QModelIndex ensembleIndex = tested.model.index(0, 0, tested.model.index(0, 0));
    radioTreeItem *ensembleRow = itemAt(ensembleIndex);
    QVERIFY(ensembleRow->isDABEnsemble());
    QCOMPARE(ensembleRow->transponder, ensemble);

    radioTreeItem *serviceRow = itemAt(tested.model.index(0, 0, ensembleIndex));
    QVERIFY(serviceRow->isDABData());
    QCOMPARE(serviceRow->service, ensemble->services.first());
    QCOMPARE(serviceRow->transponder, ensemble);

    radioTreeItem *stationRow = itemAt(tested.model.index(0, 0, tested.model.index(1, 0)));
    QVERIFY(stationRow->isFMData());
    QCOMPARE(stationRow->fmStation, station);
}

void RadioViewModelTest::indexBounds()
{
    RecordStore records;
    struct {
        ModelWithColumns model;
        QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    } tested;
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One"}})});
    const QModelIndex dab = tested.model.index(0, 0);
    QVERIFY(dab.isValid());
    QVERIFY(!tested.model.index(1, 0).isValid());
    QVERIFY(!tested.model.index(-1, 0).isValid());
    QVERIFY(!tested.model.index(0, 1).isValid());
    QVERIFY(!tested.model.index(1, 0, dab).isValid());
    QVERIFY(!tested.model.parent(dab).isValid());
    const QModelIndex ensemble = tested.model.index(0, 0, dab);
    QCOMPARE(tested.model.parent(ensemble), dab);
    QCOMPARE(tested.model.parent(tested.model.index(0, 0, ensemble)), ensemble);

    // An index in another column has no rows, whatever its node holds.
    QCOMPARE(tested.model.rowCount(ModelWithColumns::secondColumnOf(tested.model, dab)), 0);
    QCOMPARE(tested.model.rowCount(dab), 1);
    QCOMPARE(tested.model.columnCount(ensemble), 1);
}

void RadioViewModelTest::readOnly()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QModelIndex station = tested.model.index(0, 0, tested.model.index(0, 0));
    QCOMPARE(tested.model.flags(station), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(tested.model.flags(tested.model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(tested.model.flags(QModelIndex()), Qt::NoItemFlags);

    QSignalSpy changed(&tested.model, &QAbstractItemModel::dataChanged);
    DebugCapture debug;
    QVERIFY(!tested.model.setData(station, "99000"));
    QVERIFY(!tested.model.setData(station, "99000", Qt::DisplayRole));
    QCOMPARE(tested.model.data(station).toString(), QString("87600"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(debug.count("setdata request QVariant(QString, \"99000\")"), 2);
}

void RadioViewModelTest::rolesAndHeaders()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QModelIndex header = tested.model.index(0, 0);
    QCOMPARE(tested.model.data(header).toString(), QString("FM"));
    QVERIFY(!tested.model.data(header, Qt::EditRole).isValid());
    QVERIFY(!tested.model.data(header, Qt::ToolTipRole).isValid());
    QVERIFY(!tested.model.data(QModelIndex()).isValid());
    QCOMPARE(tested.model.headerData(0, Qt::Horizontal).toString(), QString("Station"));
    QVERIFY(!tested.model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!tested.model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
}

void RadioViewModelTest::emptyFmListChangesNothing()
{
    TestedModel tested;
    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&tested.model, &QAbstractItemModel::modelReset);
    DebugCapture debug;
    tested.model.setFMData({});
    QCOMPARE(tested.model.rowCount(), 0);
    QCOMPARE(inserted.count() + reset.count(), 0);
    QVERIFY(debug.lines.isEmpty());
    QVERIFY(!home->hasStationFile());
}

void RadioViewModelTest::emptyDabListSavesOnlyOnceListed()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({});
    QCOMPARE(tested.model.rowCount(), 0);
    QVERIFY(!home->hasStationFile());

    tested.model.setDABData({records.ensemble(225648, "Mux")});
    const QByteArray saved = home->stationFileBytes();
    QVERIFY(QFile::remove(home->stationFile()));

    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    tested.model.setDABData({});
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(home->stationFileBytes(), saved);
}

// Every scan hands in all it found so far in the run, and records loaded from the file
// may be found again by a scan: neither adds a row twice.
void RadioViewModelTest::repeatedResultsAddNothing()
{
    RecordStore records;
    TestedModel tested;
    const QVector<fmfrequency *> firstScan{records.station(87600), records.station(99500)};
    const QVector<dabtransponder *> dabScan{records.ensemble(225648, "Mux", {{0xD210, "One"}})};
    tested.model.setFMData(firstScan);
    tested.model.setDABData(dabScan);
    const QString before = outline(tested.model);
    const QByteArray savedBefore = home->stationFileBytes();

    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    DebugCapture debug;
    tested.model.setFMData(firstScan);
    tested.model.setDABData(dabScan);
    // The same stations found again by a later scan, as records of their own.
    tested.model.setFMData({records.station(87600, "Other name"), records.station(99500)});
    tested.model.setDABData({records.ensemble(225648, "Renamed", {{0xD210, "Renamed too"}})});

    QCOMPARE(outline(tested.model), before);
    QCOMPARE(inserted.count(), 0);
    // Each setter still saves, and the file is as before.
    QCOMPARE(debug.count("Saved"), 4);
    QCOMPARE(home->stationFileBytes(), savedBefore);

    // A new frequency is added after the known ones.
    tested.model.setFMData({records.station(87600), records.station(99500), records.station(104100)});
    QCOMPARE(outline(tested.model), QString("DAB[Mux[One]],FM[87600,99500,104100]"));
}

void RadioViewModelTest::knownEnsembleGetsOnlyNewServices()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One"}, {0xD211, "Two"}})});

    // The same ensemble listed again with a service more, in another order and label.
    tested.model.setDABData({records.ensemble(225648, "New label", {{0xD212, "Three"}, {0xD211, "Two again"},
                                                                    {0xD210, "One again"}}),
                             records.ensemble(227360, "Second", {{0xE1, "Four"}})});
    QCOMPARE(outline(tested.model), QString("DAB[Mux[One,Two,Three],Second[Four]]"));

    // The new service row tunes on the ensemble of its row.
    const QModelIndex mux = tested.model.index(0, 0, tested.model.index(0, 0));
    QCOMPARE(itemAt(tested.model.index(2, 0, mux))->transponder->frequency, 225648u);
    QCOMPARE(quint32(itemAt(tested.model.index(2, 0, mux))->service->serviceId), 0xD212u);
}

void RadioViewModelTest::repeatsWithinOneList()
{
    RecordStore records;
    TestedModel tested;
    fmfrequency *station = records.station(87600);
    tested.model.setFMData({station, records.station(99500), station, records.station(87600)});
    dabtransponder *ensemble = records.ensemble(225648, "Mux", {{0xD210, "One"}});
    tested.model.setDABData({ensemble, ensemble, records.ensemble(225648, "Mux", {{0xD211, "Two"}})});
    QCOMPARE(outline(tested.model), QString("DAB[Mux[One,Two]],FM[87600,99500]"));
}

// Rows are inserted rather than the model reset: an expanded or selected row stays
// where the user left it when a later scan adds rows before it.
void RadioViewModelTest::viewsKeepTheirState()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QPersistentModelIndex station(tested.model.index(0, 0, tested.model.index(0, 0)));
    QVERIFY(station.isValid());

    QSignalSpy reset(&tested.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One"}})});
    tested.model.setFMData({records.station(99500)});

    QCOMPARE(reset.count(), 0);
    QVERIFY(inserted.count() > 0);
    QVERIFY(station.isValid());
    QCOMPARE(station.data().toString(), QString("87600"));
    QCOMPARE(station.parent().row(), 1);
}

// Under the sanitizer build this fails when the model frees a record it was handed, or
// a node twice, or leaves one behind.
void RadioViewModelTest::destroyingModelKeepsScanRecords()
{
    RecordStore records;
    dabtransponder *ensemble = records.ensemble(225648, "Mux", {{0xD210, "One"}, {0xD211, "Two"}});
    fmfrequency *station = records.station(87600);
    {
        TestedModel tested;
        tested.model.setDABData({ensemble, records.ensemble(227360, "Empty")});
        tested.model.setFMData({station, records.station(99500)});
        QCOMPARE(outline(tested.model), QString("DAB[Mux[One,Two],Empty],FM[87600,99500]"));
    }
    ensemble->services.last()->label[0] = 'X';
    QCOMPARE(QByteArray(ensemble->services.last()->label), QByteArray("Xwo"));
    station->name = "still here";
    QCOMPARE(station->frequency, 87600u);
}

// The records read from the file have no owner but the model: the leak checker of the
// sanitizer build reports them if the model does not free them.
void RadioViewModelTest::destroyingModelFreesLoadedRecords()
{
    home->writeStationFile(stationContainer(
        R"({"d":[{"E":"Mux","F":225648,"L":[[0,"d210",1,[2],"One"],[1,"d211",0,[],"Two"]]},)"
        R"({"E":"Mux","F":225648,"L":[[0,"d210",1,[2],"One"]]}],"r":[[87600,""],[87600,""]]})"));
    auto *tested = new TestedModel;
    tested->model.loadJSONFromFile();
    QCOMPARE(outline(tested->model), QString("DAB[Mux[One,Two]],FM[87600]"));
    delete tested;
}

QTEST_GUILESS_MAIN(RadioViewModelTest)
#include "tst_radioviewmodel.moc"
