// The channel list's search and sort proxy: which rows a search text keeps, the orders it
// sorts in and that the order chosen comes back, edits made through its rows, and that it
// stays a sound model (Qt's model tester) while the list and the search change.
#include "stationtestsupport.h"

#include "stations/stationfiltermodel.h"
#include "stations/stationsettings.h"

#include <QtTest>

#include <functional>

namespace {

// Three ensembles and five FM stations, listed neither by name nor by frequency. The
// service Radio Eins and the station Jazz are favourites, in that order.
struct Stations {
    // Declared before ensembles and stations because members are initialised in declaration order,
    // and both of their initialisers call records.
    RecordStore records;
    // The ensemble frequencies are 202928, 225648 and 178352 kHz. Sorted by frequency this gives
    // Brightwater Mux, Coastal, Alpha; sorted by name it gives Alpha, Brightwater Mux, Coastal.
    // Neither matches the listed order.
    QVector<DabEnsemble> ensembles{
        records.ensemble(202928, "Coastal", {{0x301, u8"Möwe"}}),                      // 9A
        records.ensemble(225648, "Alpha", {{0x201, "Bayern 3"}, {0x202, "Antenne"}}),  // 12B
        records.ensemble(178352, "Brightwater Mux",                                    // 5C
                         {{0x101, "Zebra"}, {0x102, "Radio Eins"}, {0x103, u8"Klänge"}})};
    // Frequencies are in kHz. 104650 and 87600 have no name, so rows() prints them as the bare MHz
    // values "104.65" and "87.6".
    QVector<FmStation> stations{records.station(104650), records.station(98500, "Jazz"),
                                records.station(88800, "Radio 10"), records.station(100000, "Radio 2"),
                                records.station(87600)};

    // A service is keyed by its ensemble's frequency and its service id, so this is the 0x102
    // service of Brightwater Mux.
    static StationKey radioEins() { return StationKey::dab(178352, 0x102); }
    static StationKey jazz() { return StationKey::fmStation(98500); }

    // The stars are set in this order, which is the order the favourites heading lists them: Radio
    // Eins, then 98.5 Jazz.
    void fill(RadioViewModel &model)
    {
        model.setDABData(ensembles);
        model.setFMData(stations);
        model.setFavourite(radioEins(), true);
        model.setFavourite(jazz(), true);
    }
};

// The list's rows as the fixture's sections, in the list's order.
const QString favourites = "Favourites[Radio Eins,98.5 Jazz]";
// Ensembles and services appear exactly as declared in the fixture, since the list keeps the order
// it was given.
const QString dab = u8"DAB[Coastal[Möwe],Alpha[Bayern 3,Antenne],Brightwater Mux[Zebra,Radio Eins,Klänge]]";
const QString fm = "FM[104.65,98.5 Jazz,88.8 Radio 10,100 Radio 2,87.6]";
// Top-level sections in list order: favourites first, then DAB, then FM. This is the result
// expected whenever nothing is searched or sorted.
const QString everything = favourites + "," + dab + "," + fm;

// The rows under parent, short: headings as shown, ensembles by label, services by name,
// FM stations (also as favourites) by frequency in MHz and name: "FM[87.6,98.5 Jazz]".
QString rows(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList texts;
    // Walks depth first, so a child's text is nested in brackets right after its parent's.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text;
        // Ensemble rows are told apart by KindRole before ModeRole is looked at, so they print
        // their label rather than a name.
        if (index.data(RadioViewModel::KindRole).toInt() == radioTreeItem::DabEnsemble) {
            text = index.data(RadioViewModel::EnsembleRole).toString();
        } else if (index.data(RadioViewModel::ModeRole).toInt() == 2) {
            const QString name = index.data(RadioViewModel::NameRole).toString();
            // QString::number drops trailing zeros after dividing by 1000.0: 100000 gives "100",
            // 98500 gives "98.5" and 104650 gives "104.65".
            text = QString::number(index.data(RadioViewModel::FrequencyRole).toUInt() / 1000.0)
                + (name.isEmpty() ? QString() : " " + name);
        } else if (index.data(RadioViewModel::ModeRole).toInt() == 1) {
            text = index.data(RadioViewModel::NameRole).toString();
        } else {
            // Rows with no mode handled above, such as section headings, print their display text.
            text = index.data().toString();
        }
        // A row with no children gets no brackets, so a heading left empty would still print bare,
        // as "FM".
        if (model.rowCount(index) > 0)
            text += "[" + rows(model, index) + "]";
        texts.append(text);
    }
    // Joined without spaces, and an empty model yields an empty string, which the "nothing found"
    // row expects.
    return texts.join(",");
}

// Each number is a row under the previous one, starting at the top level. For example, {1, 0, 0}
// is the first child of the first child of the second top-level row.
QModelIndex rowAtPath(const QAbstractItemModel &model, const QVector<int> &path)
{
    QModelIndex index;
    for (int row : path)
        index = model.index(row, 0, index);
    return index;
}

} // namespace

class StationFilterModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void search_data();
    void search();
    void sorting_data();
    void sorting();
    void sortOrderNeverChosen();
    void rowsOfAStation();
    void editsThroughTheProxy_data();
    void editsThroughTheProxy();
    void staysConsistent_data();
    void staysConsistent();

private:
    // QtTest calls init before and cleanup after every test function and every data row, so each
    // case runs with a TemporaryHome of its own.
    std::unique_ptr<TemporaryHome> home;
};

void StationFilterModelTest::init()
{
    home = std::make_unique<TemporaryHome>();
}

void StationFilterModelTest::cleanup()
{
    // Releases the home at the end of each case, including the last one, instead of waiting for
    // the next init to replace it.
    home.reset();
}

void StationFilterModelTest::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Matching the ensemble keeps all three of its services, plus the favourite Radio Eins that
    // belongs to it; the favourite Jazz drops out.
    const QString brightwater = u8"Favourites[Radio Eins],DAB[Brightwater Mux[Zebra,Radio Eins,Klänge]]";
    QTest::newRow("empty") << "" << everything;
    // Text of only blanks counts as no search.
    QTest::newRow("blanks") << "  " << everything;
    QTest::newRow("name, other case") << "RADIO"
                                      << "Favourites[Radio Eins],DAB[Brightwater Mux[Radio Eins]],"
                                         "FM[88.8 Radio 10,100 Radio 2]";
    // The match ignores both case and the accent, so KLANGE finds Klänge.
    QTest::newRow("name without its accent") << "KLANGE" << u8"DAB[Brightwater Mux[Klänge]]";
    QTest::newRow("ensemble label") << "brightwater" << brightwater;
    // "5c" is the channel noted beside the 178352 kHz ensemble in the fixture, matched regardless
    // of case.
    QTest::newRow("channel") << "5c" << brightwater;
    QTest::newRow("ensemble frequency") << "178.352" << brightwater;
    QTest::newRow("another channel") << "12B" << "DAB[Alpha[Bayern 3,Antenne]]";
    QTest::newRow("FM frequency") << "98.5" << "Favourites[98.5 Jazz],FM[98.5 Jazz]";
    // A decimal comma is accepted in place of the point.
    QTest::newRow("FM frequency, decimal comma") << "98,5" << "Favourites[98.5 Jazz],FM[98.5 Jazz]";
    QTest::newRow("FM frequency, two decimals") << "104.65" << "FM[104.65]";
    // A trailing unit, in either case, still matches the FM row.
    QTest::newRow("FM frequency as shown") << "88.8 mhz" << "FM[88.8 Radio 10]";
    // When nothing matches, even the section headings disappear, leaving an empty string.
    QTest::newRow("nothing found") << "nothing like it" << "";
}

void StationFilterModelTest::search()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Stations fixture;
    RadioViewModel source;
    fixture.fill(source);
    StationFilterModel proxy(&source);
    proxy.setFilterText(text);
    QCOMPARE(rows(proxy), shown);
    // filterText returns the text exactly as set, blanks included, not a trimmed form.
    QCOMPARE(proxy.filterText(), text);
    proxy.setFilterText(QString());
    // Clearing the search brings back every row in list order.
    QCOMPARE(rows(proxy), everything);
}

void StationFilterModelTest::sorting_data()
{
    QTest::addColumn<StationFilterModel::SortOrder>("before");
    QTest::addColumn<StationFilterModel::SortOrder>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Favourites keep their starred order in every sort. Names compare numbers by value, so "Radio
    // 2" precedes "Radio 10". The unnamed stations follow the named ones, ordered by frequency.
    const QString byName = u8"DAB[Alpha[Antenne,Bayern 3],Brightwater Mux[Klänge,Radio Eins,Zebra],"
                           "Coastal[Möwe]],FM[98.5 Jazz,100 Radio 2,88.8 Radio 10,87.6,104.65]";
    // Ensembles and FM stations go up by frequency. The services inside an ensemble stay in list
    // order, which here is also their id order.
    const QString byFrequency = u8"DAB[Brightwater Mux[Zebra,Radio Eins,Klänge],Coastal[Möwe],"
                                "Alpha[Bayern 3,Antenne]],FM[87.6,88.8 Radio 10,98.5 Jazz,100 Radio 2,104.65]";
    QTest::newRow("list order, after by name")
        << StationFilterModel::ByName << StationFilterModel::ListOrder << "" << everything;
    QTest::newRow("by name, after the list order")
        << StationFilterModel::ListOrder << StationFilterModel::ByName << "" << favourites + "," + byName;
    QTest::newRow("by name, after by frequency")
        << StationFilterModel::ByFrequency << StationFilterModel::ByName << "" << favourites + "," + byName;
    QTest::newRow("by frequency, after by name")
        << StationFilterModel::ByName << StationFilterModel::ByFrequency << "" << favourites + "," + byFrequency;
    // Sorting applies to the filtered rows, so among the hits "100 Radio 2" still comes before
    // "88.8 Radio 10".
    QTest::newRow("by name, searching")
        << StationFilterModel::ListOrder << StationFilterModel::ByName << "radio"
        << "Favourites[Radio Eins],DAB[Brightwater Mux[Radio Eins]],FM[100 Radio 2,88.8 Radio 10]";
}

// The order chosen sorts at once and comes back with the next proxy (the next start).
void StationFilterModelTest::sorting()
{
    QFETCH(StationFilterModel::SortOrder, before);
    QFETCH(StationFilterModel::SortOrder, order);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Stations fixture;
    RadioViewModel source;
    fixture.fill(source);
    StationFilterModel proxy(&source);
    proxy.setFilterText(text);
    proxy.setSorting(before);
    // Guards against a case where the chosen order happens to show the same rows as the previous
    // one.
    QVERIFY(rows(proxy) != shown);   // as a view showed them before
    proxy.setSorting(order);
    QCOMPARE(proxy.sorting(), order);
    QCOMPARE(rows(proxy), shown);

    // The new proxy gets no setSorting call, yet must report and apply the order chosen on the
    // first proxy.
    StationFilterModel next(&source);
    next.setFilterText(text);
    QCOMPARE(next.sorting(), order);
    QCOMPARE(rows(next), shown);
}

void StationFilterModelTest::sortOrderNeverChosen()
{
    Stations fixture;
    RadioViewModel source;
    fixture.fill(source);
    // A temporary proxy made before any order is stored reports the list order.
    QCOMPARE(StationFilterModel(&source).sorting(), StationFilterModel::ListOrder);
    // A stored value that names no known order falls back to the list order, and the rows are left
    // unsorted.
    StationSettings::setSortOrder("by size");
    StationFilterModel proxy(&source);
    QCOMPARE(proxy.sorting(), StationFilterModel::ListOrder);
    QCOMPARE(rows(proxy), everything);
}

// What a view needs to find a station's rows again after the search changed.
void StationFilterModelTest::rowsOfAStation()
{
    Stations fixture;
    RadioViewModel source;
    fixture.fill(source);
    StationFilterModel proxy(&source);
    proxy.setSorting(StationFilterModel::ByName);
    // With this sort and search the proxy shows "Favourites[Radio Eins],DAB[Brightwater Mux[Radio
    // Eins]],FM[100 Radio 2,88.8 Radio 10]". The paths below point into that layout.
    proxy.setFilterText("radio");

    QCOMPARE(proxy.indexOf(Stations::radioEins()), rowAtPath(proxy, {1, 0, 0}));
    QCOMPARE(proxy.indexOfFavourite(Stations::radioEins()), rowAtPath(proxy, {0, 0}));
    QCOMPARE(proxy.indexOfEnsemble(178352), rowAtPath(proxy, {1, 0}));
    // {2, 1} is 88.8 Radio 10: sorting by name put it second in FM, after 100 Radio 2.
    QCOMPARE(proxy.keyAt(rowAtPath(proxy, {2, 1})), StationKey::fmStation(88800));
    // Jazz, its favourite row and the Alpha ensemble are all hidden by the search, so each lookup
    // gives an invalid index.
    QVERIFY(!proxy.indexOf(Stations::jazz()).isValid());
    QVERIFY(!proxy.indexOfFavourite(Stations::jazz()).isValid());
    QVERIFY(!proxy.indexOfEnsemble(225648).isValid());
    // A row of the station model is no row of the proxy.
    QVERIFY(!proxy.keyAt(source.indexOf(Stations::jazz())).isValid());

    proxy.setFilterText("jazz");
    // With the DAB section emptied by the search its heading is gone, so FM moves up to top-level
    // row 1.
    QCOMPARE(proxy.indexOf(Stations::jazz()), rowAtPath(proxy, {1, 0}));
    QCOMPARE(proxy.indexOfFavourite(Stations::jazz()), rowAtPath(proxy, {0, 0}));
    QVERIFY(!proxy.indexOf(Stations::radioEins()).isValid());
}

void StationFilterModelTest::editsThroughTheProxy_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QVector<int>>("path");   // in the proxy sorted by name, searching "radio"
    QTest::addColumn<QString>("listed");      // the station model's rows afterwards

    auto listed = [](const QStringList &sections) { return sections.join(","); };
    // {2, 0} is 100 Radio 2, which is fourth in the station model's FM list.
    QTest::newRow("rename a station")
        << "rename" << QVector<int>{2, 0}
        << listed({favourites, dab, "FM[104.65,98.5 Jazz,88.8 Radio 10,100 Renamed,87.6]"});
    // Renaming the favourite row renames the service itself, so its row under Brightwater Mux
    // changes too.
    QTest::newRow("rename a favourite")
        << "rename" << QVector<int>{0, 0}
        << listed({"Favourites[Renamed,98.5 Jazz]",
                   u8"DAB[Coastal[Möwe],Alpha[Bayern 3,Antenne],Brightwater Mux[Zebra,Renamed,Klänge]]", fm});
    // {2, 1} is 88.8 Radio 10. A new star is appended after the existing favourites.
    QTest::newRow("star") << "star" << QVector<int>{2, 1}
                          << listed({"Favourites[Radio Eins,98.5 Jazz,88.8 Radio 10]", dab, fm});
    QTest::newRow("delete a station") << "delete" << QVector<int>{2, 1}
                                      << listed({favourites, dab, "FM[104.65,98.5 Jazz,100 Radio 2,87.6]"});
    // Deleting the service also removes its favourite row.
    QTest::newRow("delete a service")
        << "delete" << QVector<int>{1, 0, 0}
        << listed({"Favourites[98.5 Jazz]",
                   u8"DAB[Coastal[Möwe],Alpha[Bayern 3,Antenne],Brightwater Mux[Zebra,Klänge]]", fm});
    // Deleting Brightwater Mux takes its services with it, and with them the favourite Radio Eins.
    QTest::newRow("delete an ensemble")
        << "delete" << QVector<int>{1, 0}
        << listed({"Favourites[98.5 Jazz]", u8"DAB[Coastal[Möwe],Alpha[Bayern 3,Antenne]]", fm});
    // Deleting a favourite row only removes the star; the service stays under its ensemble.
    QTest::newRow("delete a favourite") << "delete" << QVector<int>{0, 0}
                                        << listed({"Favourites[98.5 Jazz]", dab, fm});
}

// A view edits through its rows: the proxy's own setData, or the station model with the
// proxy's key or source index. The rows sit elsewhere in the proxy than in the list.
void StationFilterModelTest::editsThroughTheProxy()
{
    QFETCH(QString, edit);
    QFETCH(QVector<int>, path);
    QFETCH(QString, listed);

    Stations fixture;
    RadioViewModel source;
    fixture.fill(source);
    StationFilterModel proxy(&source);
    proxy.setSorting(StationFilterModel::ByName);
    proxy.setFilterText("radio");
    // Checks the starting layout first, so a failure below comes from the edit and not from a
    // misplaced path.
    QCOMPARE(rows(proxy), QString("Favourites[Radio Eins],DAB[Brightwater Mux[Radio Eins]],"
                                  "FM[100 Radio 2,88.8 Radio 10]"));

    const QModelIndex row = rowAtPath(proxy, path);
    if (edit == "rename")
        QVERIFY(proxy.setData(row, "Renamed"));
    else if (edit == "star")
        QVERIFY(source.setFavourite(proxy.keyAt(row), true));
    else
        QVERIFY(source.take(proxy.mapToSource(row)).isValid());
    // The station model's rows are compared, so the proxy's sort and search don't affect the
    // expected order.
    QCOMPARE(rows(source), listed);
}

void StationFilterModelTest::staysConsistent_data()
{
    QTest::addColumn<StationFilterModel::SortOrder>("order");
    QTest::addColumn<QString>("text");
    QTest::newRow("list order") << StationFilterModel::ListOrder << "";
    QTest::newRow("by name") << StationFilterModel::ByName << "";
    QTest::newRow("by name, searching") << StationFilterModel::ByName << "radio";
    QTest::newRow("by frequency, searching a channel") << StationFilterModel::ByFrequency << "5c";
}

// Qt's model tester watches the proxy while the list is scanned, edited and searched, and
// after each step the proxy shows what a proxy made afresh over the list shows.
void StationFilterModelTest::staysConsistent()
{
    QFETCH(StationFilterModel::SortOrder, order);
    QFETCH(QString, text);

    Stations fixture;
    TestedModel source;
    StationFilterModel proxy(&source.model);
    // In Fatal mode the tester aborts the run at the first broken model rule instead of only
    // logging it.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sort and search are set while the list is still empty, so the scan inserts rows into a proxy
    // that is already filtering and sorting.
    proxy.setSorting(order);
    proxy.setFilterText(text);

    RadioViewModel &list = source.model;
    RecordStore records;
    // The steps build on each other. For example, "renamed, now found" makes Antenne match "radio"
    // under Alpha, an ensemble the search had hidden, and "ensemble deleted" then removes that
    // same Alpha.
    const std::vector<std::pair<QString, std::function<void()>>> steps{
        {"scan", [&] { fixture.fill(list); }},
        {"renamed, now found",   // under an ensemble the search hid
         [&] { list.setData(list.indexOf(StationKey::dab(225648, 0x202)), "Radio Antenne"); }},
        {"renamed, now lost", [&] { list.setData(list.indexOf(StationKey::fmStation(100000)), "Zwei"); }},
        {"unstarred", [&] { list.setFavourite(Stations::radioEins(), false); }},
        {"starred", [&] { list.setFavourite(StationKey::fmStation(88800), true); }},
        {"ensemble deleted", [&] { list.take(list.indexOfEnsemble(225648)); }},
        {"station deleted", [&] { list.take(list.indexOf(Stations::jazz())); }},
        {"rescan",
         [&] {
             list.setDABData({records.ensemble(225648, "Alpha", {{0x201, "Bayern 3"}}),
                              records.ensemble(178352, "Brightwater Mux", {{0x104, "Radio Neu"}})});
             list.setFMData({records.station(90000, "Radio Neu")});
         }},
        {"sorted anew",
         [&] {
             // Switches to an order different from the row's own, so each data row exercises a
             // re-sort of a populated proxy.
             proxy.setSorting(order == StationFilterModel::ByName ? StationFilterModel::ByFrequency
                                                                  : StationFilterModel::ByName);
         }},
        {"searched anew", [&] { proxy.setFilterText("neu"); }},
        {"search cleared", [&] { proxy.setFilterText(QString()); }},
        {"FM emptied",
         [&] {
             // FM is taken to be the last top-level row, as it is in list order.
             const QModelIndex heading = list.index(list.rowCount() - 1, 0);
             list.removeRows(0, list.rowCount(heading), heading);
         }},
    };
    for (const auto &step : steps) {
        step.second();
        // The fresh proxy gets the search but not the sort; it must pick up the order the watched
        // proxy last stored, so sorting is compared too.
        StationFilterModel fresh(&list);
        fresh.setFilterText(proxy.filterText());
        // The step name is prefixed to both sides so that a mismatch shows which step broke the
        // proxy.
        QCOMPARE(step.first + ": " + rows(proxy), step.first + ": " + rows(fresh));
    }
    // rows() would print a bare "FM" for an empty heading, so this proves the proxy drops the
    // heading once it has no stations.
    QVERIFY(!rows(proxy).contains("FM"));
}

// Runs the tests with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(StationFilterModelTest)
#include "tst_stationfiltermodel.moc"
