// The station list model: its rows and roles as a view sees them, how scan results are
// added, deleting (and bringing back), renaming and favourites, each followed by a rescan
// and a restart. Every model here is watched by Qt's model tester, except where a loaded
// list is changed before its rows were made (the tester would make them all at once).
#include "stationtestsupport.h"

#include <QJsonArray>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QtTest>

// The model makes no index beyond column 0; a view's proxy may.
struct ModelWithColumns : RadioViewModel {
    // createIndex is protected, so this subclass reaches it to build a column-1 index over the
    // same node, with the same internal pointer, which index() itself would refuse to make.
    static QModelIndex secondColumnOf(const ModelWithColumns &model, const QModelIndex &index)
    {
        return model.createIndex(index.row(), 1, index.internalPointer());
    }
};

// Every test runs against a fresh TemporaryHome, whose station file several tests read back or
// check for.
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
    void indexBounds();
    void editableRows();
    void rolesAndHeaders();
    void stationRoles_data();
    void stationRoles();
    void emptyResultsChangeNothing();
    void repeatedResultsAddNothing();
    void knownEnsembleGetsOnlyNewServices();
    void repeatsWithinOneList();
    void viewsKeepTheirState();

    void deleteAndUndo_data();
    void deleteAndUndo();
    void headingsCannotBeDeleted();
    void rename_data();
    void rename();
    void favourites();
    void learnedFmName();
    void tuningOrder();
    void loadedRowsMadeWhenNeeded_data();
    void loadedRowsMadeWhenNeeded();

private:
    // Made by init before each test function or data row and reset by cleanup after it, so each
    // run starts with its own home.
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

// A model with nothing handed in still has its one column and its header, and it writes no station
// file.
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

// Whichever result arrives first, the DAB heading is row 0 and the FM heading row 1. The outline
// shows each heading with its children in brackets and an ensemble as label, channel and
// frequency, so 225648 kHz gives 225.648 MHz.
void RadioViewModelTest::dabHeaderComesFirst()
{
    QFETCH(bool, fmFirst);
    RecordStore records;
    TestedModel tested;
    const QVector<FmStation> stations{records.station(87600)};
    const QVector<DabEnsemble> ensembles{records.ensemble(225648, "Mux")};
    if (fmFirst) {
        tested.model.setFMData(stations);
        tested.model.setDABData(ensembles);
    } else {
        tested.model.setDABData(ensembles);
        tested.model.setFMData(stations);
    }
    QCOMPARE(outline(tested.model), QString("DAB[Mux (12B, 225.648 MHz)],FM[87.6 MHz]"));
    QVERIFY(itemAt(tested.model.index(0, 0))->isDABHeader());
    QVERIFY(itemAt(tested.model.index(1, 0))->isFMHeader());
}

// Display text as a view sees it: an ensemble without a label shows as Ensemble and a service
// without a name as DAB Data. An FM name follows the frequency after a dash, and trailing zeros
// go, so 107950 gives 107.95 MHz and 227360 gives 227.36 MHz.
void RadioViewModelTest::rowsShowTheRecords()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({records.ensemble(225648, "Velmora Mux", {{0xD210, "Radio Eins"}, {0xD211, ""}}),
                             records.ensemble(227360, "", {}),
                             records.ensemble(229072, "Third", {{0x1, "0123456789ABCDEF"}})});
    tested.model.setFMData({records.station(87600, "name is not shown"), records.station(107950)});
    QCOMPARE(outline(tested.model),
             QString("DAB[Velmora Mux (12B, 225.648 MHz)[Radio Eins,DAB Data],Ensemble (12C, 227.36 MHz),"
                     "Third (12D, 229.072 MHz)[0123456789ABCDEF]],"
                     "FM[87.6 MHz – name is not shown,107.95 MHz]"));
}

// Built on ModelWithColumns instead of TestedModel so that a second-column index can be made
// below, still watched by the model tester.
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
    // index() gives an invalid index for a row past the one heading, a negative row, column 1, and
    // row 1 under the heading, which holds a single ensemble.
    QVERIFY(!tested.model.index(1, 0).isValid());
    QVERIFY(!tested.model.index(-1, 0).isValid());
    QVERIFY(!tested.model.index(0, 1).isValid());
    QVERIFY(!tested.model.index(1, 0, dab).isValid());
    // Parents go one level up: none for a heading, the heading for the ensemble and the ensemble
    // for its service.
    QVERIFY(!tested.model.parent(dab).isValid());
    const QModelIndex ensemble = tested.model.index(0, 0, dab);
    QCOMPARE(tested.model.parent(ensemble), dab);
    QCOMPARE(tested.model.parent(tested.model.index(0, 0, ensemble)), ensemble);

    // An index in another column has no rows, whatever its node holds.
    QCOMPARE(tested.model.rowCount(ModelWithColumns::secondColumnOf(tested.model, dab)), 0);
    // The same node in column 0 does report its one ensemble.
    QCOMPARE(tested.model.rowCount(dab), 1);
    QCOMPARE(tested.model.columnCount(ensemble), 1);
}

// Stations can be renamed; headings and ensembles cannot.
void RadioViewModelTest::editableRows()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One"}})});
    tested.model.setFMData({records.station(87600)});
    const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Path {0} is the DAB heading, {0, 0} the ensemble, {0, 0, 0} its service and {1, 0} the FM
    // station. Only the last two are editable, and an invalid index has no flags.
    QCOMPARE(tested.model.flags(rowAt(tested.model, {0})), plain);
    QCOMPARE(tested.model.flags(rowAt(tested.model, {0, 0})), plain);
    QCOMPARE(tested.model.flags(rowAt(tested.model, {0, 0, 0})), plain | Qt::ItemIsEditable);
    QCOMPARE(tested.model.flags(rowAt(tested.model, {1, 0})), plain | Qt::ItemIsEditable);
    QCOMPARE(tested.model.flags(QModelIndex()), Qt::NoItemFlags);

    QSignalSpy changed(&tested.model, &QAbstractItemModel::dataChanged);
    // setData is refused on the ensemble and on the heading. It is also refused on a station when
    // the role is DisplayRole, so a rename goes only through setData's default role. None of the
    // three emits dataChanged or alters the outline.
    QVERIFY(!tested.model.setData(rowAt(tested.model, {0, 0}), "Other"));
    QVERIFY(!tested.model.setData(rowAt(tested.model, {0}), "Other"));
    QVERIFY(!tested.model.setData(rowAt(tested.model, {1, 0}), "Other", Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(outline(tested.model), QString("DAB[Mux (12B, 225.648 MHz)[One]],FM[87.6 MHz]"));
}

void RadioViewModelTest::rolesAndHeaders()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    // The lone FM heading is row 0. It answers the display role, KindRole and ModeRole 0, but
    // gives no edit text or tooltip.
    const QModelIndex header = tested.model.index(0, 0);
    QCOMPARE(tested.model.data(header).toString(), QString("FM"));
    QCOMPARE(tested.model.data(header, RadioViewModel::KindRole).toInt(), int(radioTreeItem::FmHeader));
    QCOMPARE(tested.model.data(header, RadioViewModel::ModeRole).toInt(), 0);
    QVERIFY(!tested.model.data(header, Qt::EditRole).isValid());
    QVERIFY(!tested.model.data(header, Qt::ToolTipRole).isValid());
    QVERIFY(!tested.model.data(QModelIndex()).isValid());
    // Only the horizontal display header is given.
    QCOMPARE(tested.model.headerData(0, Qt::Horizontal).toString(), QString("Station"));
    QVERIFY(!tested.model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!tested.model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
}

// One row per tree position with the value each role should give. none, an invalid QVariant, marks
// a role that row does not have.
void RadioViewModelTest::stationRoles_data()
{
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("frequency");
    QTest::addColumn<QVariant>("serviceId");
    QTest::addColumn<QVariant>("componentId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("channel");
    QTest::addColumn<QVariant>("ensemble");

    const QVariant none;
    const QVariant mux("Mux");
    QTest::newRow("ensemble") << QVector<int>{0, 0} << "Mux (12B, 225.648 MHz)" << int(radioTreeItem::DabEnsemble)
                              << 0 << 225648u << none << none << "" << QVariant("12B") << mux;
    // Mode is 0 on ensembles, 1 on services and 2 on FM stations. A service gives its ensemble's
    // frequency, channel and label.
    QTest::newRow("service") << QVector<int>{0, 0, 0} << "Radio Eins" << int(radioTreeItem::DabService) << 1
                             << 225648u << QVariant(0xE1C0D210u) << QVariant(0x4321u) << "Radio Eins"
                             << QVariant("12B") << mux;
    QTest::newRow("service without components or name")
        << QVector<int>{0, 0, 1} << "DAB Data" << int(radioTreeItem::DabService) << 1 << 225648u
        << QVariant(0xD211u) << none << "DAB Data" << QVariant("12B") << mux;
    // The 200000 kHz ensemble has no channel, so its text shows the frequency alone and
    // ChannelRole is invalid. EnsembleRole is an empty string, not invalid.
    QTest::newRow("ensemble without a label, off the channel table")
        << QVector<int>{0, 1} << "Ensemble (200.0 MHz)" << int(radioTreeItem::DabEnsemble) << 0 << 200000u
        << none << none << "" << none << QVariant("");
    QTest::newRow("its service") << QVector<int>{0, 1, 0} << "Off" << int(radioTreeItem::DabService) << 1
                                 << 200000u << QVariant(0xC1u) << none << "Off" << none << QVariant("");
    QTest::newRow("FM station with a name") << QVector<int>{1, 0} << u8"104.65 MHz – Jazz"
                                            << int(radioTreeItem::FmStation) << 2 << 104650u << none << none
                                            << "Jazz" << none << none;
    QTest::newRow("FM station without") << QVector<int>{1, 1} << "88.8 MHz" << int(radioTreeItem::FmStation)
                                        << 2 << 88800u << none << none << "" << none << none;
    // A whole-MHz frequency keeps one decimal, so 100000 gives 100.0 MHz.
    QTest::newRow("FM station on whole MHz") << QVector<int>{1, 2} << "100.0 MHz"
                                             << int(radioTreeItem::FmStation) << 2 << 100000u << none << none
                                             << "" << none << none;
}

// What the dialog tunes with comes from roles, not from the row's text.
void RadioViewModelTest::stationRoles()
{
    QFETCH(QVector<int>, path);
    QFETCH(QString, display);
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(uint, frequency);
    QFETCH(QVariant, serviceId);
    QFETCH(QVariant, componentId);
    QFETCH(QString, name);
    QFETCH(QVariant, channel);
    QFETCH(QVariant, ensemble);

    RecordStore records;
    TestedModel tested;
    // The first service's record carries 0x4321, which ComponentIdRole returns. The second
    // service's record leads to no component id in that role.
    tested.model.setDABData({records.ensemble(225648, "Mux",
                                              {{0xE1C0D210, "Radio Eins", {0x4321, 5}}, {0xD211, "", {9}, 0}}),
                             records.ensemble(200000, "", {{0xC1, "Off"}})});
    tested.model.setFMData({records.station(104650, "Jazz"), records.station(88800), records.station(100000)});
    QModelIndex index;
    // Walks down from the root, each row taken under the index found before it.
    for (int row : path)
        index = tested.model.index(row, 0, index);
    QCOMPARE(index.data().toString(), display);
    QCOMPARE(index.data(RadioViewModel::KindRole).toInt(), kind);
    QCOMPARE(index.data(RadioViewModel::ModeRole).toInt(), mode);
    QCOMPARE(index.data(RadioViewModel::FrequencyRole).toUInt(), frequency);
    QCOMPARE(index.data(RadioViewModel::ServiceIdRole), serviceId);
    QCOMPARE(index.data(RadioViewModel::ComponentIdRole), componentId);
    QCOMPARE(index.data(RadioViewModel::NameRole).toString(), name);
    QCOMPARE(index.data(RadioViewModel::ChannelRole), channel);
    QCOMPARE(index.data(RadioViewModel::EnsembleRole), ensemble);
}

// A result that adds nothing changes nothing, not even the file.
void RadioViewModelTest::emptyResultsChangeNothing()
{
    RecordStore records;
    TestedModel tested;
    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&tested.model, &QAbstractItemModel::modelReset);
    DebugCapture debug;
    // Empty lists from either band emit neither rowsInserted nor modelReset, leave the
    // DebugCapture without lines and write no file.
    tested.model.setFMData({});
    tested.model.setDABData({});
    QCOMPARE(tested.model.rowCount(), 0);
    QCOMPARE(inserted.count() + reset.count(), 0);
    QVERIFY(debug.lines.isEmpty());
    QVERIFY(!home->hasStationFile());

    tested.model.setDABData({records.ensemble(225648, "Mux")});
    // With the file removed after a real result, a later empty result must not write it again.
    QVERIFY(QFile::remove(home->stationFile()));
    tested.model.setDABData({});
    QVERIFY(!home->hasStationFile());
}

// Every scan hands in all it found so far in the run, and records loaded from the file
// may be found again by a scan: neither adds a row twice.
void RadioViewModelTest::repeatedResultsAddNothing()
{
    RecordStore records;
    TestedModel tested;
    const QVector<FmStation> firstScan{records.station(87600), records.station(99500)};
    const QVector<DabEnsemble> dabScan{records.ensemble(225648, "Mux", {{0xD210, "One"}})};
    tested.model.setFMData(firstScan);
    tested.model.setDABData(dabScan);
    const QString before = outline(tested.model);
    const QByteArray savedBefore = home->stationFileBytes();

    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    // The same lists are handed in again, then the same frequencies as new records with other
    // names and labels. The rows keep their first names, nothing is inserted or saved, and the
    // file's bytes stay the same.
    tested.model.setFMData(firstScan);
    tested.model.setDABData(dabScan);
    // The same stations found again by a later scan, as records of their own.
    tested.model.setFMData({records.station(87600, "Other name"), records.station(99500)});
    tested.model.setDABData({records.ensemble(225648, "Renamed", {{0xD210, "Renamed too"}})});

    QCOMPARE(outline(tested.model), before);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(home->stationFileBytes(), savedBefore);

    // A new frequency is added after the known ones, and saved once.
    tested.model.setFMData({records.station(87600), records.station(99500), records.station(104100)});
    QCOMPARE(outline(tested.model), QString("DAB[Mux (12B, 225.648 MHz)[One]],"
                                            "FM[87.6 MHz,99.5 MHz,104.1 MHz]"));
    QCOMPARE(saved.count(), 1);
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
    // The ensemble is matched by its frequency. It keeps its label Mux, its services keep their
    // names and order, and Three is appended after them. The unknown ensemble on 227360 follows as
    // a new row.
    QCOMPARE(outline(tested.model),
             QString("DAB[Mux (12B, 225.648 MHz)[One,Two,Three],Second (12C, 227.36 MHz)[Four]]"));

    // The new service row tunes on the ensemble of its row.
    const QModelIndex added = rowAt(tested.model, {0, 0, 2});
    QCOMPARE(added.data(RadioViewModel::FrequencyRole).toUInt(), 225648u);
    QCOMPARE(added.data(RadioViewModel::ServiceIdRole).toUInt(), 0xD212u);
}

void RadioViewModelTest::repeatsWithinOneList()
{
    RecordStore records;
    TestedModel tested;
    const FmStation station = records.station(87600);
    // 87600 appears three times, twice as one record and once as another, and gives one row. The
    // third DAB record on 225648 merges into the first ensemble, adding only Two.
    tested.model.setFMData({station, records.station(99500), station, records.station(87600)});
    const DabEnsemble ensemble = records.ensemble(225648, "Mux", {{0xD210, "One"}});
    tested.model.setDABData({ensemble, ensemble, records.ensemble(225648, "Mux", {{0xD211, "Two"}})});
    QCOMPARE(outline(tested.model), QString("DAB[Mux (12B, 225.648 MHz)[One,Two]],FM[87.6 MHz,99.5 MHz]"));
}

// Rows are inserted rather than the model reset: an expanded or selected row stays
// where the user left it when a later scan adds rows before it.
void RadioViewModelTest::viewsKeepTheirState()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    // A persistent index on the station under the FM heading, which is row 0 while no DAB rows
    // exist.
    const QPersistentModelIndex station(tested.model.index(0, 0, tested.model.index(0, 0)));
    QVERIFY(station.isValid());

    QSignalSpy reset(&tested.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&tested.model, &QAbstractItemModel::rowsInserted);
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One"}})});
    tested.model.setFMData({records.station(99500)});

    // A model reset would invalidate every persistent index. Inserts let this one follow its
    // heading from row 0 to row 1 once the DAB heading comes before it.
    QCOMPARE(reset.count(), 0);
    QVERIFY(inserted.count() > 0);
    QVERIFY(station.isValid());
    QCOMPARE(station.data().toString(), QString("87.6 MHz"));
    QCOMPARE(station.parent().row(), 1);
}

namespace {

// Two ensembles and two FM stations; the service One and the station on 99.5 MHz are
// favourites. The records stay for a rescan.
struct StarredList {
    RecordStore records;
    QVector<DabEnsemble> ensembles{
        records.ensemble(225648, "Mux", {{0xD210, "One", {1}}, {0xD211, "Two", {2}}}),
        records.ensemble(227360, "Second", {{0xE1, "Three", {3}}})};
    QVector<FmStation> stations{records.station(87600), records.station(99500, "Jazz")};

    // Results go in before the stars, since setFavourite refuses a key that has no row yet, as
    // favourites shows for 101000.
    void fill(RadioViewModel &model)
    {
        model.setDABData(ensembles);
        model.setFMData(stations);
        model.setFavourite(StationKey::dab(225648, 0xD210), true);
        model.setFavourite(StationKey::fmStation(99500), true);
    }
    // Hands the same records in again without touching favourites, as a later scan would.
    void rescan(RadioViewModel &model)
    {
        model.setDABData(ensembles);
        model.setFMData(stations);
    }
};

const QString starredRows = QString::fromUtf8(
    "Favourites[One,99.5 MHz \u2013 Jazz],"
    "DAB[Mux (12B, 225.648 MHz)[\u2605 One,Two],Second (12C, 227.36 MHz)[Three]],"
    "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]");

// Loads the saved station file into a new model and outlines it, which is what a restart would
// list.
QString reloadedOutline()
{
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    return outline(reloaded.model);
}

} // namespace

// Each row gives the path of the row to delete and three outlines: after the deletion, after a
// rescan of the same records, and after undoing the deletion following that rescan.
void RadioViewModelTest::deleteAndUndo_data()
{
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QString>("afterDelete");
    QTest::addColumn<QString>("afterRescan");
    QTest::addColumn<QString>("afterRescanAndUndo");

    // Deleting the starred service One also drops its favourite. The rescan lists One again at the
    // end of Mux without its star. Undo then brings back the star and the favourite but leaves One
    // where the rescan put it.
    QTest::newRow("service")
        << QVector<int>{1, 0, 0}
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Mux (12B, 225.648 MHz)[Two],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Mux (12B, 225.648 MHz)[Two,One],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << u8"Favourites[One,99.5 MHz \u2013 Jazz],"
             "DAB[Mux (12B, 225.648 MHz)[Two,\u2605 One],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]";
    // A deleted ensemble comes back from the rescan after Second, and undo stars One inside it
    // again.
    QTest::newRow("ensemble")
        << QVector<int>{1, 0}
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Second (12C, 227.36 MHz)[Three],Mux (12B, 225.648 MHz)[One,Two]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << u8"Favourites[One,99.5 MHz \u2013 Jazz],"
             "DAB[Second (12C, 227.36 MHz)[Three],Mux (12B, 225.648 MHz)[\u2605 One,Two]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]";
    QTest::newRow("FM station")
        << QVector<int>{2, 1}
        << u8"Favourites[One],"
             "DAB[Mux (12B, 225.648 MHz)[\u2605 One,Two],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz]"
        << u8"Favourites[One],"
             "DAB[Mux (12B, 225.648 MHz)[\u2605 One,Two],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,99.5 MHz \u2013 Jazz]"
        << starredRows;
    // Deleting a favourite row only unstars its station, so the rescan changes nothing and undo
    // restores the list as it was.
    QTest::newRow("favourite (the station stays)")
        << QVector<int>{0, 0}
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Mux (12B, 225.648 MHz)[One,Two],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << u8"Favourites[99.5 MHz \u2013 Jazz],"
             "DAB[Mux (12B, 225.648 MHz)[One,Two],Second (12C, 227.36 MHz)[Three]],"
             "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]"
        << starredRows;
}

// A deletion leaves the view and the file at once (one save), comes back where it was,
// and a rescan lists a deleted station again without listing anything twice.
void RadioViewModelTest::deleteAndUndo()
{
    QFETCH(QVector<int>, path);
    QFETCH(QString, afterDelete);
    QFETCH(QString, afterRescan);
    QFETCH(QString, afterRescanAndUndo);

    StarredList list;
    TestedModel tested;
    list.fill(tested.model);
    QCOMPARE(outline(tested.model), starredRows);
    const QByteArray savedBefore = home->stationFileBytes();

    // The path is walked again each time, since the rows it reaches change after a take and a
    // restore.
    auto rowOf = [&] {
        QModelIndex index;
        for (int row : path)
            index = tested.model.index(row, 0, index);
        return index;
    };
    RadioViewModel::Removed removed;
    {
        QSignalSpy saved(tested.model.stations(), &StationList::saved);
        removed = tested.model.take(rowOf());
        QCOMPARE(saved.count(), 1);
    }
    // A valid Removed is what restore takes back below.
    QVERIFY(removed.isValid());
    QCOMPARE(outline(tested.model), afterDelete);
    QCOMPARE(reloadedOutline(), afterDelete);

    // Undo right after the take gives back the original rows and a file that is the same byte for
    // byte.
    tested.model.restore(removed);
    QCOMPARE(outline(tested.model), starredRows);
    QCOMPARE(home->stationFileBytes(), savedBefore);

    // The second take is undone only after a rescan has found the deleted station again. The
    // result must match afterRescanAndUndo and survive a reload.
    removed = tested.model.take(rowOf());
    list.rescan(tested.model);
    QCOMPARE(outline(tested.model), afterRescan);
    tested.model.restore(removed);
    QCOMPARE(outline(tested.model), afterRescanAndUndo);
    QCOMPARE(reloadedOutline(), afterRescanAndUndo);
}

void RadioViewModelTest::headingsCannotBeDeleted()
{
    StarredList list;
    TestedModel tested;
    list.fill(tested.model);
    // Neither take nor removeRows deletes any of the three headings.
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!tested.model.take(rowAt(tested.model, {row})).isValid());
        QVERIFY(!tested.model.removeRows(row, 1));
    }
    QCOMPARE(outline(tested.model), starredRows);

    // Rows go through removeRows too; a heading goes with its last row.
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    // Removing both stations under the FM heading, row 2, saves once, removes the now empty
    // heading and drops 99.5 from Favourites.
    QVERIFY(tested.model.removeRows(0, 2, rowAt(tested.model, {2})));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(outline(tested.model),
             QString("Favourites[One],DAB[Mux (12B, 225.648 MHz)[\u2605 One,Two],Second (12C, 227.36 MHz)[Three]]"));
    // Rows 1 to 5 under Mux, which has two services, reach past its end and are refused.
    QVERIFY(!tested.model.removeRows(1, 5, rowAt(tested.model, {1, 0})));
    QCOMPARE(reloadedOutline(), outline(tested.model));
}

// An empty name, or one equal to the broadcast name once trimmed, like " One ", clears the custom
// name, and the entry then ends without it. A service entry keeps the custom name after the
// broadcast one, while an FM entry puts it right after the frequency.
void RadioViewModelTest::rename_data()
{
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QStringList>("names");      // given one after the other
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("entry");          // its entry in the file, compact

    QTest::newRow("service") << QVector<int>{0, 0, 0} << QStringList{"My One"} << "My One"
                             << R"([0,"d210",1,[1],"One","My One"])";
    QTest::newRow("service, name cleared") << QVector<int>{0, 0, 0} << QStringList{"My One", ""} << "One"
                                           << R"([0,"d210",1,[1],"One"])";
    QTest::newRow("service, the broadcast name again") << QVector<int>{0, 0, 0} << QStringList{"X", " One "}
                                                       << "One" << R"([0,"d210",1,[1],"One"])";
    QTest::newRow("service, long name") << QVector<int>{0, 0, 1} << QStringList{"Zweites Programm Nord"}
                                        << "Zweites Programm Nord"
                                        << R"([0,"d211",1,[2],"Two","Zweites Programm Nord"])";
    QTest::newRow("FM station without a name") << QVector<int>{1, 0} << QStringList{"Kiss"}
                                               << u8"87.6 MHz \u2013 Kiss" << R"([87600,"Kiss",""])";
    QTest::newRow("FM station with one") << QVector<int>{1, 1} << QStringList{"Mine"}
                                         << u8"99.5 MHz \u2013 Mine" << R"([99500,"Mine","Jazz"])";
    QTest::newRow("FM station, name cleared") << QVector<int>{1, 1} << QStringList{"Mine", ""}
                                              << u8"99.5 MHz \u2013 Jazz" << R"([99500,"Jazz"])";
}

// A new name shows at once, is saved once, and survives a restart and a rescan.
void RadioViewModelTest::rename()
{
    QFETCH(QVector<int>, path);
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    QFETCH(QString, entry);

    RecordStore records;
    const QVector<DabEnsemble> ensembles{
        records.ensemble(225648, "Mux", {{0xD210, "One", {1}}, {0xD211, "Two", {2}}})};
    const QVector<FmStation> stations{records.station(87600), records.station(99500, "Jazz")};
    TestedModel tested;
    tested.model.setDABData(ensembles);
    tested.model.setFMData(stations);
    QModelIndex index;
    for (int row : path)
        index = tested.model.index(row, 0, index);

    QSignalSpy changed(&tested.model, &QAbstractItemModel::dataChanged);
    QSignalSpy saves(tested.model.stations(), &StationList::saved);
    // Every call, even one that clears the name, must succeed, save once and emit one dataChanged,
    // the last of them for the renamed row.
    for (const QString &name : names)
        QVERIFY(tested.model.setData(index, name));
    QCOMPARE(saves.count(), names.size());
    QCOMPARE(changed.count(), names.size());
    QCOMPARE(changed.last().at(0).toModelIndex(), index);
    QCOMPARE(index.data().toString(), shown);

    const QJsonObject document = documentOf(home->stationFileBytes());
    // A three-level path reads the service's entry from the first ensemble's list under d. A
    // two-level path reads the station's entry under r.
    const QJsonArray saved = path.size() == 3
        ? document["d"].toArray()[0].toObject()["L"].toArray()[path[2]].toArray()
        : document["r"].toArray()[path[1]].toArray();
    QCOMPARE(QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact)), entry);

    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    // After the restart the same records are scanned again: the name still shows, and no row is
    // added twice.
    reloaded.model.setDABData(ensembles);
    reloaded.model.setFMData(stations);
    QModelIndex again;
    for (int row : path)
        again = reloaded.model.index(row, 0, again);
    QCOMPARE(again.data().toString(), shown);
    QCOMPARE(outline(reloaded.model), outline(tested.model));
}

void RadioViewModelTest::favourites()
{
    StarredList list;
    TestedModel tested;
    list.rescan(tested.model);
    // Without favourites, only the DAB and FM headings exist.
    QCOMPARE(tested.model.rowCount(), 2);

    // In the order starred, under a heading at the top.
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    QVERIFY(tested.model.setFavourite(StationKey::fmStation(99500), true));
    QVERIFY(tested.model.setFavourite(StationKey::dab(227360, 0xE1), true));
    QVERIFY(tested.model.setFavourite(StationKey::dab(225648, 0xD210), true));
    // Starring a favourite again, or a frequency with no row, returns false and saves nothing, so
    // three changes give three saves.
    QVERIFY(!tested.model.setFavourite(StationKey::dab(225648, 0xD210), true));
    QVERIFY(!tested.model.setFavourite(StationKey::fmStation(101000), true));
    QCOMPARE(saved.count(), 3);
    const QString starred = QString::fromUtf8(
        "Favourites[99.5 MHz \u2013 Jazz,Three,One],"
        "DAB[Mux (12B, 225.648 MHz)[\u2605 One,Two],Second (12C, 227.36 MHz)[\u2605 Three]],"
        "FM[87.6 MHz,\u2605 99.5 MHz \u2013 Jazz]");
    QCOMPARE(outline(tested.model), starred);

    // A favourite row tunes as its station's row does.
    for (int row = 0; row < 3; ++row) {
        const QModelIndex favourite = rowAt(tested.model, {0, row});
        // keyAt and indexOf lead from the favourite row to the station's own row. Every tuning
        // role must match, while KindRole marks the row as a favourite.
        const QModelIndex station = tested.model.indexOf(tested.model.keyAt(favourite));
        QVERIFY(station.isValid());
        for (int role : {int(RadioViewModel::ModeRole), int(RadioViewModel::FrequencyRole),
                         int(RadioViewModel::ServiceIdRole), int(RadioViewModel::ComponentIdRole),
                         int(RadioViewModel::NameRole), int(RadioViewModel::FavouriteRole),
                         int(RadioViewModel::ChannelRole), int(RadioViewModel::EnsembleRole)})
            QCOMPARE(favourite.data(role), station.data(role));
        QCOMPARE(favourite.data(RadioViewModel::KindRole).toInt(), int(radioTreeItem::Favourite));
    }

    // A rescan and a restart keep the favourites and their order.
    list.rescan(tested.model);
    QCOMPARE(outline(tested.model), starred);
    QCOMPARE(reloadedOutline(), starred);

    QVERIFY(tested.model.setFavourite(StationKey::fmStation(99500), false));
    QVERIFY(tested.model.setFavourite(StationKey::dab(227360, 0xE1), false));
    QVERIFY(tested.model.setFavourite(StationKey::dab(225648, 0xD210), false));
    QCOMPARE(outline(tested.model), QString("DAB[Mux (12B, 225.648 MHz)[One,Two],Second (12C, 227.36 MHz)[Three]],"
                                            "FM[87.6 MHz,99.5 MHz \u2013 Jazz]"));
    // Unstarring the last favourite removes the heading, and the file then has no favourites
    // entry.
    QVERIFY(!documentOf(home->stationFileBytes()).contains("favourites"));
}

// The name an FM station sends is kept as its name; the listener's own name goes first.
void RadioViewModelTest::learnedFmName()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QModelIndex station = rowAt(tested.model, {0, 0});

    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    // The same name given twice saves once. An empty name and a frequency with no row change
    // nothing.
    tested.model.setLearnedName(87600, "Radio X");
    tested.model.setLearnedName(87600, "Radio X");
    tested.model.setLearnedName(87600, "");
    tested.model.setLearnedName(91000, "Elsewhere");
    QCOMPARE(saved.count(), 1);
    QCOMPARE(station.data().toString(), QString("87.6 MHz \u2013 Radio X"));

    // A listener's name hides a later learned name. Clearing it shows the newest learned name,
    // Radio Y, which the file also keeps.
    QVERIFY(tested.model.setData(station, "Mine"));
    tested.model.setLearnedName(87600, "Radio Y");
    QCOMPARE(station.data(RadioViewModel::NameRole).toString(), QString("Mine"));
    QVERIFY(tested.model.setData(station, ""));
    QCOMPARE(station.data(RadioViewModel::NameRole).toString(), QString("Radio Y"));
    QCOMPARE(reloadedOutline(), QString("FM[87.6 MHz \u2013 Radio Y]"));
}

void RadioViewModelTest::tuningOrder()
{
    StarredList list;
    TestedModel tested;
    list.rescan(tested.model);
    // Without favourites, every station is tuned in tree order, DAB services ensemble by ensemble
    // and then FM stations. Once any are starred, only the favourites are tuned, in starring
    // order.
    QCOMPARE(tested.model.tuningOrder(),
             (QVector<StationKey>{StationKey::dab(225648, 0xD210), StationKey::dab(225648, 0xD211),
                                  StationKey::dab(227360, 0xE1), StationKey::fmStation(87600),
                                  StationKey::fmStation(99500)}));
    tested.model.setFavourite(StationKey::fmStation(99500), true);
    tested.model.setFavourite(StationKey::dab(225648, 0xD211), true);
    QCOMPARE(tested.model.tuningOrder(),
             (QVector<StationKey>{StationKey::fmStation(99500), StationKey::dab(225648, 0xD211)}));
}

void RadioViewModelTest::loadedRowsMadeWhenNeeded_data()
{
    QTest::addColumn<QString>("change");
    // One row per change a loaded list must handle before its rows exist.
    for (const char *change : {"tune", "rename", "star", "unstar", "delete service", "delete ensemble",
                               "delete station", "new service found"})
        QTest::newRow(change) << QString(change);
}

// A loaded list makes the rows under its headings only when a view or a search first needs
// them. Each change on rows not made yet gives what it gives on a list filled row by row.
void RadioViewModelTest::loadedRowsMadeWhenNeeded()
{
    QFETCH(QString, change);
    StarredList list;
    // filled is built row by row and saves the file that loaded then reads.
    RadioViewModel filled;
    list.fill(filled);
    RadioViewModel loaded;
    loaded.loadJSONFromFile();

    const StationKey three = StationKey::dab(227360, 0xE1);
    RecordStore found;
    const QVector<DabEnsemble> newService{found.ensemble(227360, "Second", {{0xE2, "Four", {4}}})};
    // Returns what the change tells. For tune it gives the roles the dialog tunes with and the key
    // as text, and for a change returning bool it gives that bool as 0 or 1. For a delete it gives
    // the outline after the take, before restore. The final outline is added in every case.
    auto changeAndTell = [&](RadioViewModel &model) {
        QStringList told;
        if (change == "tune") {
            // indexOf must reach the row of service Three even where that row has not been made
            // yet.
            const QModelIndex row = model.indexOf(three);
            for (int role : {int(RadioViewModel::ModeRole), int(RadioViewModel::FrequencyRole),
                             int(RadioViewModel::ServiceIdRole), int(RadioViewModel::ComponentIdRole),
                             int(RadioViewModel::NameRole)})
                told << row.data(role).toString();
            told << model.keyAt(row).toText();
        } else if (change == "rename") {
            told << QString::number(model.setData(model.indexOf(three), "Drei"));
        } else if (change == "star") {
            told << QString::number(model.setFavourite(three, true));
        } else if (change == "unstar") {
            told << QString::number(model.setFavourite(StationKey::dab(225648, 0xD210), false));
        } else if (change == "new service found") {
            // Hands in Second with a service Four that the file does not hold.
            model.setDABData(newService);
        } else {
            // delete ensemble finds Mux by its frequency alone.
            const QModelIndex row = change == "delete service" ? model.indexOf(three)
                : change == "delete ensemble"                  ? model.indexOfEnsemble(225648)
                                                               : model.indexOf(StationKey::fmStation(99500));
            const RadioViewModel::Removed removed = model.take(row);
            told << outline(model);
            model.restore(removed);
        }
        return told << outline(model);
    };
    const QStringList fromLoaded = changeAndTell(loaded);
    // The tester is attached only after loaded has been changed. filled then gets the same change
    // and must tell the same.
    QAbstractItemModelTester tester(&loaded, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(fromLoaded, changeAndTell(filled));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RadioViewModelTest)
#include "tst_radioviewmodel.moc"
