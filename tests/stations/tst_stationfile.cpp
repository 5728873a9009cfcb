// The station list file: the exact bytes written, what the reader makes of good and bad
// files, that a file stays readable both ways between this version and a reader of the
// first format, how often a load writes, that an unreadable or oversized file is kept
// aside, and that a failed save never costs the saved list and is told.
#include "stationtestsupport.h"

#include "common/logging.h"
#include "device/bandplan.h"
#include "stations/stationfile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

// Files this process writes may grow to a given size only, as on a disk that is full;
// a write beyond fails (SIGXFSZ ignored) until the guard ends.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
            return;
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(bytes);
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    bool isActive() const { return active; }
    void lift()
    {
        if (!active)
            return;
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        active = false;
    }

private:
    struct rlimit saved {};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};

// Points HOME at a plain file for as long as it exists: nothing can be made inside it, not
// even by root, so every save fails to open its file.
class HomeIsAPlainFile
{
public:
    explicit HomeIsAPlainFile(const QString &directory)
        : savedHome(qgetenv("HOME"))
    {
        const QString plain = directory + "/plain";
        QFile file(plain);
        active = file.open(QIODevice::WriteOnly);
        qputenv("HOME", plain.toLocal8Bit());
    }
    ~HomeIsAPlainFile() { qputenv("HOME", savedHome); }
    bool isActive() const { return active; }

private:
    QByteArray savedHome;
    bool active = false;
};

// Puts the values into a list through its edits, as the model does.
void fill(StationList &target, const StationListData &data)
{
    for (const DabEnsemble &ensemble : data.ensembles)
        target.insertEnsemble(target.ensembles().size(), ensemble);
    target.insertStations(0, data.stations);
    for (const StationKey &key : data.favourites)
        target.insertFavourite(target.favourites().size(), key);
}

class StationFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writtenBytes();
    void keysOnlyWhenListed_data();
    void keysOnlyWhenListed();
    void serviceIdInHex_data();
    void serviceIdInHex();
    void componentArrays_data();
    void componentArrays();
    void invalidUtf8Label_data();
    void invalidUtf8Label();
    void saveAndLoadLogTheirSteps();
    void awkwardTextRoundTrips_data();
    void awkwardTextRoundTrips();

    void readerTolerance_data();
    void readerTolerance();
    void readerFillsServiceRecord_data();
    void readerFillsServiceRecord();
    void loadWritesAtMostOnce_data();
    void loadWritesAtMostOnce();
    void newFileReadsAsTheFirstFormat();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void restartKeepsFileByteForByte();
    void largestListRoundTrips_data();
    void largestListRoundTrips();
    void fileAtTheSizeLimitIsRead();

    void failedWriteKeepsPreviousFileAndTells();
    void unsavedListIsSavedAtTheEnd();
    void unopenableFileIsTold();
    void unwritableDirectoryKeepsPreviousFile();

private:
    // The document of the saved file; fails the test when it is no container.
    QJsonObject savedDocument();
    const DabService *loadedService(RadioViewModel &model, int ensembleRow, int serviceRow);

    std::unique_ptr<TemporaryHome> home;
};

void StationFileTest::init()
{
    home = std::make_unique<TemporaryHome>();
}

void StationFileTest::cleanup()
{
    home.reset();
}

QJsonObject StationFileTest::savedDocument()
{
    const QByteArray text = containerText(home->stationFileBytes());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (text.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        qWarning() << "not a station list container:" << home->stationFileBytes();
    return document.object();
}

const DabService *StationFileTest::loadedService(RadioViewModel &model, int ensembleRow,
                                                int serviceRow)
{
    const QVector<DabEnsemble> &ensembles = model.stations()->ensembles();
    if (ensembleRow >= ensembles.size() || serviceRow >= ensembles[ensembleRow].services.size())
        return nullptr;
    return &ensembles[ensembleRow].services[serviceRow];
}

void StationFileTest::writtenBytes()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData(
        {records.ensemble(225648, "Velmora Mux",
                          {{0xD210, "Radio Eins", {2, 4660, 9}, 2, 0}, {0xA, "", {7}, 0, 1}}),
         records.ensemble(227360, "Empty")});
    tested.model.setFMData({records.station(87600), records.station(99500, "Jazz")});

    const QByteArray text = R"({
    "d": [
        {
            "E": "Velmora Mux",
            "F": 225648,
            "L": [
                [
                    0,
                    "d210",
                    2,
                    [
                        2,
                        4660
                    ],
                    "Radio Eins"
                ],
                [
                    1,
                    "a",
                    0,
                    [
                    ],
                    ""
                ]
            ]
        },
        {
            "E": "Empty",
            "F": 227360,
            "L": [
            ]
        }
    ],
    "r": [
        [
            87600,
            ""
        ],
        [
            99500,
            "Jazz"
        ]
    ]
}
)";
    QByteArray expected("\x00\x00\x03\x14", 4);   // the text's length plus its zero byte
    QCOMPARE(text.size() + 1, 0x314);
    expected += text;
    expected += '\0';
    QCOMPARE(home->stationFileBytes(), expected);
    // Nothing but the list is left in the home directory.
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({".radio_stations.json"}));
}

void StationFileTest::keysOnlyWhenListed_data()
{
    QTest::addColumn<bool>("withDab");
    QTest::addColumn<bool>("withFm");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("DAB only") << true << false << QStringList({"d"});
    QTest::newRow("FM only") << false << true << QStringList({"r"});
    QTest::newRow("both") << true << true << QStringList({"d", "r"});
}

void StationFileTest::keysOnlyWhenListed()
{
    QFETCH(bool, withDab);
    QFETCH(bool, withFm);
    QFETCH(QStringList, keys);
    RecordStore records;
    TestedModel tested;
    if (withFm)
        tested.model.setFMData({records.station(87600)});
    if (withDab)
        tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One", {1}}})});
    QCOMPARE(savedDocument().keys(), keys);
}

void StationFileTest::serviceIdInHex_data()
{
    QTest::addColumn<quint32>("serviceId");
    QTest::addColumn<QString>("text");
    QTest::newRow("four digits") << 0xD210u << "d210";
    QTest::newRow("one digit") << 0xAu << "a";
    QTest::newRow("zero") << 0u << "0";
    QTest::newRow("top bit set") << 0xE1C0FFEEu << "e1c0ffee";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "ffffffff";
}

// The id is written in lower-case hex and read back whole, also above 0x7FFFFFFF.
void StationFileTest::serviceIdInHex()
{
    QFETCH(quint32, serviceId);
    QFETCH(QString, text);
    {
        RecordStore records;
        TestedModel tested;
        tested.model.setDABData({records.ensemble(225648, "Mux", {{serviceId, "One"}})});
        const QJsonArray entry =
            savedDocument()["d"].toArray()[0].toObject()["L"].toArray()[0].toArray();
        QCOMPARE(entry[1].toString(), text);
    }
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    const DabService *service = loadedService(reloaded.model, 0, 0);
    QVERIFY(service);
    QCOMPARE(quint32(service->serviceId), serviceId);
}

void StationFileTest::componentArrays_data()
{
    QTest::addColumn<QVector<int>>("storedIds");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("writtenCount");
    QTest::addColumn<QVector<int>>("writtenIds");

    QTest::newRow("no components") << QVector<int>{5, 6} << 0 << 0 << QVector<int>{};
    QTest::newRow("first two of three") << QVector<int>{5, 6, 7} << 2 << 2 << QVector<int>{5, 6};
    QTest::newRow("negative count") << QVector<int>{5} << -3 << -3 << QVector<int>{};
    QTest::newRow("all sixteen bits") << QVector<int>{0x1234, 0xFFFF, 256} << 3 << 3
                                      << QVector<int>{0x1234, 0xFFFF, 256};
    QTest::newRow("count above ten is cut")
        << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 12 << 10
        << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// The writer writes componentCount ids and never reads past the ten the record holds;
// the reader gives back the same record.
void StationFileTest::componentArrays()
{
    QFETCH(QVector<int>, storedIds);
    QFETCH(int, storedCount);
    QFETCH(int, writtenCount);
    QFETCH(QVector<int>, writtenIds);
    {
        RecordStore records;
        std::vector<quint16> ids(storedIds.begin(), storedIds.end());
        TestedModel tested;
        tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One", ids, storedCount}})});
        const QJsonArray entry =
            savedDocument()["d"].toArray()[0].toObject()["L"].toArray()[0].toArray();
        QCOMPARE(entry.size(), 5);
        QCOMPARE(entry[2].toInt(), writtenCount);
        QVector<int> written;
        for (const QJsonValue id : entry[3].toArray())
            written.append(id.toInt());
        QCOMPARE(written, writtenIds);
    }
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    const DabService *service = loadedService(reloaded.model, 0, 0);
    QVERIFY(service);
    QCOMPARE(int(service->componentCount), writtenCount);
    for (int i = 0; i < writtenIds.size(); ++i)
        QCOMPARE(int(service->componentIds[i]), writtenIds.at(i));
}

void StationFileTest::invalidUtf8Label_data()
{
    QTest::addColumn<QByteArray>("labelBytes");
    QTest::addColumn<QString>("writtenLabel");
    QTest::addColumn<QByteArray>("reloadedBytes");

    const QString replacement(QChar(0xFFFD));
    QTest::newRow("two bad bytes") << QByteArray("\xff\xfe" "AB") << replacement + replacement + "AB"
                                   << QByteArray("\xef\xbf\xbd\xef\xbf\xbd" "AB");
    // Sixteen replacement characters are 48 bytes: five whole ones fit into sixteen.
    QTest::newRow("sixteen bad bytes") << QByteArray(16, '\xff') << replacement.repeated(16)
                                       << QByteArray("\xef\xbf\xbd").repeated(5);
}

void StationFileTest::invalidUtf8Label()
{
    QFETCH(QByteArray, labelBytes);
    QFETCH(QString, writtenLabel);
    QFETCH(QByteArray, reloadedBytes);
    {
        RecordStore records;
        TestedModel tested;
        tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, labelBytes.constData()}})});
        const QJsonArray entry =
            savedDocument()["d"].toArray()[0].toObject()["L"].toArray()[0].toArray();
        QCOMPARE(entry[4].toString(), writtenLabel);
    }
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    const DabService *service = loadedService(reloaded.model, 0, 0);
    QVERIFY(service);
    QCOMPARE(service->label().toUtf8(), reloadedBytes);
}

// The one test of the debug lines that a save and a load write (category velmora.stations).
void StationFileTest::saveAndLoadLogTheirSteps()
{
    RecordStore records;
    {
        TestedModel tested;
        tested.model.setFMData({records.station(87600)});
        DebugCapture debug;
        tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One", {2}}})});
        QCOMPARE(debug.lines.filter(QRegularExpression("^(SAVING|saving to|Saved|there|iterating|saving frequency)"))
                     .replaceInStrings(QRegularExpression("^(SAVING JSON: |saving to ) .*"), "\\1"),
                 QStringList({"saving frequency 87600", "there are Ensembles:  1", "iterating:  0",
                              "SAVING JSON: ", "saving to ", "Saved"}));
        QCOMPARE(debug.startingWith("saving to ").value(0),
                 QString("saving to  \"%1\"").arg(home->stationFile()));
    }
    {
        DebugCapture debug;
        TestedModel reloaded;
        reloaded.model.loadJSONFromFile();
        QCOMPARE(debug.startingWith("read json: ").size(), 1);
        for (const char *line : {"adding fm station", "setting \"Mux\"",
                                 "loaded Ensemble QJsonValue(string, \"Mux\")", "ID:  \"\" SID:  \"\"",
                                 "new service: ", "ItemID:  0", "serviceID:  \"d210\"", "ncomp:  \"\" 1",
                                 "Station Name:  \"One\""})
            QVERIFY2(debug.count(line) == 1, qPrintable(line));
    }

    DebugCapture debug;
    TestedModel tested;
    {
        HomeIsAPlainFile unopenable(home->path());
        QVERIFY(unopenable.isActive());
        tested.model.setFMData({records.station(87600)});
    }
    QCOMPARE(debug.count("unable to open file for writing"), 1);
    QCOMPARE(debug.count("Saved"), 0);
}

void StationFileTest::awkwardTextRoundTrips_data()
{
    QTest::addColumn<QString>("name");   // given to every station as the listener's name
    QTest::addColumn<bool>("withDab");
    QTest::addColumn<bool>("withFm");
    QTest::addColumn<bool>("withFavourites");
    QTest::newRow("nothing") << QString() << false << false << false;
    QTest::newRow("DAB only") << QString("A") << true << false << false;
    QTest::newRow("FM only") << QString("B") << false << true << false;
    QTest::newRow("favourites and FM") << QString() << false << true << true;
    QTest::newRow("all") << QString() << true << true << true;
    QTest::newRow("quotes and backslashes") << QString("\"a\\b\"/") << true << true << true;
    QTest::newRow("control characters")
        << QString::fromUtf8("tab\tline\nret\rbell\x07" "del\x7f" "nul") + QChar(0) << true << true << false;
    QTest::newRow("beyond ASCII") << QString::fromUtf8(u8"Ä€\u2028😀") << true << true << true;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" + QChar(0xDC00) << true << true << false;
}

// A list saved, loaded into a fresh list and saved again gives the same values and the
// same bytes, whatever its names hold; its text is the indented form of its document.
void StationFileTest::awkwardTextRoundTrips()
{
    QFETCH(QString, name);
    QFETCH(bool, withDab);
    QFETCH(bool, withFm);
    QFETCH(bool, withFavourites);
    StationListData list;
    if (withDab) {
        DabEnsemble ensemble;
        ensemble.frequency = 225648;
        ensemble.label = name + "Mux";
        for (quint32 id : {0xD210u, 0xD211u}) {
            DabService service;
            service.serviceId = id;
            service.componentCount = 1;
            service.componentIds[0] = 7;
            service.setLabel(name.left(4));   // a broadcast label holds at most 16 bytes
            service.userName = name;
            ensemble.services.append(service);
        }
        DabEnsemble second;
        second.frequency = 227360;
        list.ensembles = {ensemble, second};
    }
    if (withFm)
        list.stations = {FmStation{87600, name, QString()}, FmStation{99500, "Jazz", name}};
    if (withFavourites && withFm)
        list.favourites.append(StationKey::fmStation(99500));
    if (withFavourites && withDab)
        list.favourites.append(StationKey::dab(225648, 0xD211));

    StationList written;
    fill(written, list);
    QSignalSpy saves(&written, &StationList::saved);
    QVERIFY(written.save());
    QCOMPARE(saves.count(), 1);
    const QByteArray bytes = home->stationFileBytes();
    const QByteArray text = containerText(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(text, document.toJson(QJsonDocument::Indented));

    StationList reloaded;
    QVERIFY(!reloaded.load());
    QVERIFY(reloaded.data() == list);
    QVERIFY(reloaded.save());
    QCOMPARE(home->stationFileBytes(), bytes);
}

void StationFileTest::readerTolerance_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("saves");

    const QByteArray fm = R"({"r":[[87600,""]]})";
    QByteArray truncated = stationContainer(fm);
    truncated.chop(5);
    QByteArray afterZero = stationContainer(fm + QByteArray("\0{\"d\":[{}]}", 11));

    QTest::newRow("missing file") << false << QByteArray() << "" << 0;
    QTest::newRow("empty file") << true << QByteArray() << "" << 0;
    QTest::newRow("bare JSON") << true << fm << "" << 0;
    QTest::newRow("truncated") << true << truncated << "" << 0;
    QTest::newRow("count of all ones") << true << QByteArray("\xff\xff\xff\xff") + fm + '\0' << "" << 0;
    QTest::newRow("not JSON") << true << stationContainer("radio stations") << "" << 0;
    QTest::newRow("top level array") << true << stationContainer("[[87600,\"\"]]") << "" << 0;
    QTest::newRow("text after the object") << true << stationContainer(fm + " {}") << "" << 0;
    QTest::newRow("lists of the wrong type") << true << stationContainer(R"({"d":"x","r":{}})") << "" << 0;
    QTest::newRow("text ends at the zero byte") << true << afterZero << "FM[87.6 MHz]" << 0;
    QTest::newRow("FM entry not an array") << true << stationContainer(R"({"r":[5]})") << "FM[0.0 MHz]" << 0;
    QTest::newRow("FM entry of wrong types")
        << true << stationContainer(R"({"r":[["87600",5]]})") << "FM[0.0 MHz]" << 0;
    QTest::newRow("FM entries") << true << stationContainer(R"({"r":[[87600,"Jazz",1],[99500]]})")
                                << u8"FM[87.6 MHz \u2013 Jazz,99.5 MHz]" << 0;
    QTest::newRow("ensemble not an object")
        << true << stationContainer(R"({"d":[7]})") << "DAB[Ensemble (0.0 MHz)]" << 0;
    QTest::newRow("ensemble without members")
        << true << stationContainer(R"({"d":[{"F":225648,"L":[]}]})") << "DAB[Ensemble (12B, 225.648 MHz)]"
        << 0;
    QTest::newRow("service entry not an array")
        << true << stationContainer(R"({"d":[{"E":"Mux","F":1,"L":[3]}]})") << "DAB[Mux (0.001 MHz)[DAB Data]]"
        << 0;
    QTest::newRow("long name cut to 16 bytes")
        << true << stationContainer(R"({"d":[{"E":"Mux","F":1,"L":[[0,"1",0,[],"ABCDEFGHIJKLMNOPQRS"]]}]})")
        << "DAB[Mux (0.001 MHz)[ABCDEFGHIJKLMNOP]]" << 0;
    QTest::newRow("long name cut between characters")
        << true << stationContainer(u8R"({"d":[{"E":"Mux","F":1,"L":[[0,"1",0,[],"AÄÄÄÄÄÄÄÄ"]]}]})")
        << u8"DAB[Mux (0.001 MHz)[AÄÄÄÄÄÄÄ]]" << 0;
    QTest::newRow("both parts") << true << stationContainer(R"({"d":[{"E":"Mux","F":1,"L":[]}],"r":[[87600,""]]})")
                                << "DAB[Mux (0.001 MHz)],FM[87.6 MHz]" << 0;
    QTest::newRow("a key given twice counts with its last value")
        << true << stationContainer(R"({"r":[[87600,""]],"d":[{"E":"Mux","F":1,"L":[]}],"r":[[99500,""]]})")
        << "DAB[Mux (0.001 MHz)],FM[99.5 MHz]" << 0;
    QTest::newRow("repeats of an older version")
        << true
        << stationContainer(R"({"d":[{"E":"Mux","F":1,"L":[[0,"a",0,[],"A"],[1,"b",0,[],"B"]]},)"
                            R"({"E":"Mux","F":1,"L":[[0,"a",0,[],"A"],[1,"b",0,[],"B"]]}],)"
                            R"("r":[[87600,""],[99500,""],[87600,""]]})")
        << "DAB[Mux (0.001 MHz)[A,B]],FM[87.6 MHz,99.5 MHz]" << 1;
}

void StationFileTest::readerTolerance()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rows);
    QFETCH(int, saves);

    if (fileExists)
        home->writeStationFile(bytes);
    TestedModel tested;
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    tested.model.loadJSONFromFile();

    QCOMPARE(outline(tested.model), rows);
    QCOMPARE(saved.count(), saves);
    QCOMPARE(home->hasStationFile(), fileExists);
    if (saves == 0)
        QCOMPARE(home->stationFileBytes(), bytes);
    else
        QVERIFY(!containerText(home->stationFileBytes()).isEmpty());
}

void StationFileTest::readerFillsServiceRecord_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("serviceId");
    QTest::addColumn<int>("componentCount");
    QTest::addColumn<QVector<int>>("componentIds");
    QTest::addColumn<QByteArray>("label");

    const QVector<int> none(10, 0);
    QTest::newRow("all fields") << QByteArray(R"([3,"d210",2,[4660,65535],"Radio Eins"])") << 3 << 0xD210u
                                << 2 << QVector<int>{4660, 65535, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Radio Eins");
    QTest::newRow("index keeps its low byte") << QByteArray(R"([300])") << 44 << 0u << 0 << none << QByteArray();
    QTest::newRow("full unsigned service id") << QByteArray(R"([0,"E1C0FFEE"])") << 0 << 0xE1C0FFEEu << 0
                                              << none << QByteArray();
    QTest::newRow("service id not hex") << QByteArray(R"([0,"zz"])") << 0 << 0u << 0 << none << QByteArray();
    QTest::newRow("service id too long") << QByteArray(R"([0,"123456789"])") << 0 << 0u << 0 << none
                                         << QByteArray();
    QTest::newRow("service id as a number") << QByteArray(R"([0,53776])") << 0 << 0u << 0 << none << QByteArray();
    QTest::newRow("more ids than the count") << QByteArray(R"([0,"1",1,[5,6,7],""])") << 0 << 1u << 1
                                             << QVector<int>{5, 6, 7, 0, 0, 0, 0, 0, 0, 0} << QByteArray();
    QTest::newRow("more than ten ids, count above ten")
        << QByteArray(R"([0,"1",12,[1,2,3,4,5,6,7,8,9,10,11,12],"X"])") << 0 << 1u << 10
        << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QByteArray("X");
    QTest::newRow("count byte above 127") << QByteArray(R"([0,"1",200,[],""])") << 0 << 1u << -56 << none
                                          << QByteArray();
    QTest::newRow("wrong types") << QByteArray(R"(["7",5,"2",{"a":1},9,"extra"])") << 0 << 0u << 0 << none
                                 << QByteArray();
    QTest::newRow("fractions") << QByteArray(R"([1.5,"1",2.5,[1.5],""])") << 0 << 1u << 0 << none
                               << QByteArray();
}

// The reader fills a record that starts as zero bytes, keeps within its limits and
// keeps the values the writer writes.
void StationFileTest::readerFillsServiceRecord()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, index);
    QFETCH(quint32, serviceId);
    QFETCH(int, componentCount);
    QFETCH(QVector<int>, componentIds);
    QFETCH(QByteArray, label);

    home->writeStationFile(stationContainer(R"({"d":[{"E":"Mux","F":225648,"L":[)" + entry + "]}]}"));
    TestedModel tested;
    tested.model.loadJSONFromFile();
    const DabService *service = loadedService(tested.model, 0, 0);
    QVERIFY(service);
    QCOMPARE(int(service->index), index);
    QCOMPARE(quint32(service->serviceId), serviceId);
    QCOMPARE(int(service->componentCount), componentCount);
    QVector<int> ids;
    for (int i = 0; i < 10; ++i)
        ids.append(service->componentIds[i]);
    QCOMPARE(ids, componentIds);
    QCOMPARE(service->label().toUtf8(), label);
}

// Loading writes the file back only when it merged repeats, and then once, with all it
// holds: a file that holds the list as it is stays untouched.
void StationFileTest::loadWritesAtMostOnce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("saves");
    QTest::addColumn<QString>("rows");
    QTest::newRow("both parts") << QByteArray(R"({"r":[[87600,""]],"d":[{"E":"Mux","F":1,"L":[]}]})") << 0
                                << "DAB[Mux (0.001 MHz)],FM[87.6 MHz]";
    QTest::newRow("repeated station") << QByteArray(R"({"r":[[87600,""],[87600,""]],"d":[{"E":"Mux","F":1,"L":[]}]})")
                                      << 1 << "DAB[Mux (0.001 MHz)],FM[87.6 MHz]";
    QTest::newRow("repeated service") << QByteArray(R"({"r":[[87600,""]],"d":[{"E":"Mux","F":1,"L":[[0,"a"],[1,"a"]]}]})")
                                      << 1 << "DAB[Mux (0.001 MHz)[DAB Data]],FM[87.6 MHz]";
    QTest::newRow("favourite of a station not listed")
        << QByteArray(R"({"favourites":[[99500]],"r":[[87600,""]]})") << 1 << "FM[87.6 MHz]";
}

void StationFileTest::loadWritesAtMostOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(int, saves);
    QFETCH(QString, rows);
    const QByteArray bytes = stationContainer(text);
    home->writeStationFile(bytes);
    TestedModel tested;
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    tested.model.loadJSONFromFile();
    QCOMPARE(outline(tested.model), rows);
    QCOMPARE(saved.count(), saves);
    if (saves == 0) {
        QCOMPARE(home->stationFileBytes(), bytes);
    } else {
        TestedModel reloaded;
        reloaded.model.loadJSONFromFile();
        QCOMPARE(outline(reloaded.model), rows);
    }
}

// What a run saves, the next run loads into the same rows and saves unchanged.
void StationFileTest::restartKeepsFileByteForByte()
{
    QByteArray saved;
    QString rows;
    {
        RecordStore records;
        TestedModel tested;
        tested.model.setFMData({records.station(87600), records.station(104100, "Jazz")});
        tested.model.setDABData(
            {records.ensemble(225648, u8"Mux Ö", {{0xD210, u8"Radio Ö", {2, 0x4321}, 2, 0},
                                                   {0xE1C0FFEE, "", {}, 0, 1}}),
             records.ensemble(227360, "")});
        saved = home->stationFileBytes();
        rows = outline(tested.model);
    }
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    QCOMPARE(outline(reloaded.model), rows);
    QCOMPARE(home->stationFileBytes(), saved);
}

namespace {

// The largest list a listener can have: lists are keyed by frequency, so every DAB
// ensemble of Band III (5A to 13F) with its services, an FM station on each 50 kHz step of
// the band, and favourites of both.
StationListData largestList()
{
    StationListData list;
    for (int e = 0; e < DabChannelCount; ++e) {
        DabEnsemble ensemble;
        ensemble.frequency = dab_frequency_list[e].frequency;
        ensemble.label = QString(u8"Ensemble Ö %1").arg(e);
        for (int s = 0; s < 32; ++s) {
            DabService service;
            service.index = quint8(s);
            service.serviceId = quint32(0xE1C0D000 + e * 64 + s);
            service.componentCount = qint8(1 + s % 3);
            for (int c = 0; c < service.componentCount; ++c)
                service.componentIds[size_t(c)] = quint16(0x4000 + e * 64 + s + c);
            service.setLabel(QString("Service \\ \"%1\"").arg(s));
            if (s % 10 == 0)
                service.userName = QString("Mine %1-%2").arg(e).arg(s);
            ensemble.services.append(service);
        }
        list.ensembles.append(ensemble);
    }
    for (int i = 0; i < 410; ++i)
        list.stations.append(FmStation{quint32(87500 + i * 50), i % 3 ? QString() : QString("RADIO %1").arg(i),
                                       i % 10 ? QString() : QString("My FM %1").arg(i)});
    for (int i = 0; i < 25; ++i) {
        list.favourites.append(StationKey::dab(list.ensembles[i].frequency, list.ensembles[i].services[i].serviceId));
        list.favourites.append(StationKey::fmStation(list.stations[i * 16].frequency));
    }
    return list;
}

// Turns the stations' debug lines off while it exists (the tests run with all of them on).
class StationsDebugOff
{
public:
    StationsDebugOff()
    {
        rules = QLoggingCategory::installFilter(nullptr);   // the filter that applies the rules
        QLoggingCategory::installFilter([](QLoggingCategory *category) {
            rules(category);
            if (qstrcmp(category->categoryName(), lcStations().categoryName()) == 0)
                category->setEnabled(QtDebugMsg, false);
        });
    }
    ~StationsDebugOff() { QLoggingCategory::installFilter(rules); }

private:
    static inline QLoggingCategory::CategoryFilter rules = nullptr;
};

} // namespace

void StationFileTest::largestListRoundTrips_data()
{
    QTest::addColumn<bool>("debugOutput");
    QTest::newRow("debug lines off") << false;
    QTest::newRow("debug lines on") << true;
}

// The largest list is loaded by the next run into the very values it was saved from, with
// the debug lines off as by default and on, and the load leaves its file untouched.
void StationFileTest::largestListRoundTrips()
{
    QFETCH(bool, debugOutput);
    DebugCapture debug;   // thousands of lines
    const StationListData list = largestList();
    {
        StationList written;
        fill(written, list);
        QVERIFY(written.save());
    }
    const QByteArray bytes = home->stationFileBytes();

    RadioViewModel model;
    QSignalSpy saves(model.stations(), &StationList::saved);
    {
        std::optional<StationsDebugOff> off;
        if (!debugOutput)
            off.emplace();
        QCOMPARE(lcStations().isDebugEnabled(), debugOutput);
        model.loadJSONFromFile();
    }
    QVERIFY(model.stations()->data() == list);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.rowCount(rowAt(model, {0})), 50);
    QCOMPARE(model.rowCount(rowAt(model, {1})), DabChannelCount);
    QCOMPARE(model.rowCount(rowAt(model, {1, 37})), 32);
    QCOMPARE(model.rowCount(rowAt(model, {2})), 410);
    QCOMPARE(saves.count(), 0);
    QCOMPARE(home->stationFileBytes(), bytes);
}

// A file of exactly the largest size is still read; the first byte more is refused
// (unreadableFileIsKeptAside).
void StationFileTest::fileAtTheSizeLimitIsRead()
{
    // The container counts every byte of the file; the text's zero byte ends the text.
    QByteArray head(4, '\0');
    qToBigEndian<quint32>(quint32(StationFile::MaxBytes - 4), head.data());
    home->writeStationFile(head + R"({"r":[[87600,""]]})" + '\0');
    QVERIFY(QFile(home->stationFile()).resize(StationFile::MaxBytes));

    TestedModel tested;
    QSignalSpy notices(tested.model.stations(), &StationList::notice);
    tested.model.loadJSONFromFile();
    QCOMPARE(outline(tested.model), QString("FM[87.6 MHz]"));
    RecordStore records;
    tested.model.setFMData({records.station(99500)});
    QCOMPARE(notices.count(), 0);
    QCOMPARE(savedDocument()["r"].toArray().size(), 2);
    QVERIFY(!QFile::exists(home->stationFile() + ".unreadable"));
}

// A save that fails while writing, as on a full disk, leaves the previous list whole, tells
// the listener once, keeps the list, and the next change saves everything.
void StationFileTest::failedWriteKeepsPreviousFileAndTells()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QByteArray previous = home->stationFileBytes();
    QVERIFY(previous.size() > 0);

    FileSizeLimit fullDisk(previous.size());
    QVERIFY(fullDisk.isActive());
    QSignalSpy notices(tested.model.stations(), &StationList::notice);
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    tested.model.setFMData({records.station(99500)});
    tested.model.setFMData({records.station(99600)});
    fullDisk.lift();

    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.first().first().toString().contains("could not be saved"));
    QVERIFY(tested.model.stations()->hasUnsavedChanges());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(home->stationFileBytes(), previous);
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({".radio_stations.json"}));
    QCOMPARE(outline(tested.model), QString("FM[87.6 MHz,99.5 MHz,99.6 MHz]"));

    tested.model.setFMData({records.station(104100)});
    QCOMPARE(savedDocument()["r"].toArray().size(), 4);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(notices.count(), 2);
    QVERIFY(!tested.model.stations()->hasUnsavedChanges());
}

// The list that could not be saved is saved when the program ends.
void StationFileTest::unsavedListIsSavedAtTheEnd()
{
    RecordStore records;
    auto *tested = new TestedModel;
    tested->model.setFMData({records.station(87600)});
    const QByteArray previous = home->stationFileBytes();
    FileSizeLimit fullDisk(previous.size());
    QVERIFY(fullDisk.isActive());
    tested->model.setFMData({records.station(99500)});
    fullDisk.lift();
    QCOMPARE(home->stationFileBytes(), previous);

    delete tested;
    QCOMPARE(savedDocument()["r"].toArray().size(), 2);
}

// A file that cannot even be made (its folder is a plain file) is a failed save like any
// other: the listener is told, the list is kept and the next change tries again.
void StationFileTest::unopenableFileIsTold()
{
    RecordStore records;
    TestedModel tested;
    QSignalSpy notices(tested.model.stations(), &StationList::notice);
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    {
        HomeIsAPlainFile unopenable(home->path());
        QVERIFY(unopenable.isActive());
        tested.model.setFMData({records.station(87600)});
    }

    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.first().first().toString().contains("could not be saved"));
    QCOMPARE(saved.count(), 0);
    QVERIFY(tested.model.stations()->hasUnsavedChanges());
    QCOMPARE(outline(tested.model), QString("FM[87.6 MHz]"));
}

void StationFileTest::unwritableDirectoryKeepsPreviousFile()
{
    if (geteuid() == 0)
        QSKIP("root writes into any directory");
    RecordStore records;
    TestedModel tested;
    tested.model.setFMData({records.station(87600)});
    const QByteArray previous = home->stationFileBytes();

    QFile::Permissions permissions = QFile::permissions(home->path());
    QVERIFY(QFile::setPermissions(home->path(), QFile::ReadOwner | QFile::ExeOwner));
    QSignalSpy notices(tested.model.stations(), &StationList::notice);
    QSignalSpy saved(tested.model.stations(), &StationList::saved);
    tested.model.setFMData({records.station(99500)});
    QFile::setPermissions(home->path(), permissions);

    QCOMPARE(notices.count(), 1);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(home->stationFileBytes(), previous);
}

namespace {

// What a reader of the first format makes of a file: ensembles with their services by
// the positions 0 to 4, stations by the positions 0 and 1; other keys and positions are
// not looked at.
QStringList firstFormatReading(const QByteArray &fileBytes)
{
    QStringList lines;
    const QJsonObject document = documentOf(fileBytes);
    for (const QJsonValue ensembleValue : document["d"].toArray()) {
        const QJsonObject ensemble = ensembleValue.toObject();
        lines << QString("%1 %2").arg(ensemble["F"].toInt()).arg(ensemble["E"].toString());
        for (const QJsonValue serviceValue : ensemble["L"].toArray()) {
            const QJsonArray entry = serviceValue.toArray();
            QStringList ids;
            for (const QJsonValue id : entry[3].toArray())
                ids << QString::number(id.toInt());
            lines << QString("  %1 %2 %3 [%4] %5")
                         .arg(entry[0].toInt())
                         .arg(entry[1].toString())
                         .arg(entry[2].toInt())
                         .arg(ids.join(","))
                         .arg(entry[4].toString());
        }
    }
    for (const QJsonValue stationValue : document["r"].toArray()) {
        const QJsonArray entry = stationValue.toArray();
        lines << QString("fm %1 %2").arg(entry[0].toInt()).arg(entry[1].toString());
    }
    return lines;
}

} // namespace

// A file that this version writes, with names of the listener's, a learned FM name and
// favourites, reads in a reader of the first format as the same ensembles, services and
// stations: the broadcast labels, and the FM names the listener sees.
void StationFileTest::newFileReadsAsTheFirstFormat()
{
    RecordStore records;
    TestedModel tested;
    tested.model.setDABData({records.ensemble(225648, "Mux", {{0xD210, "One", {2, 0x4321}}, {0xA, "", {}, 0, 1}})});
    tested.model.setFMData({records.station(87600), records.station(99500, "Jazz"), records.station(104650)});
    QVERIFY(tested.model.setData(tested.model.indexOf(StationKey::dab(225648, 0xD210)), "Meine Eins mit langem Namen"));
    QVERIFY(tested.model.setData(tested.model.indexOf(StationKey::fmStation(99500)), "My Jazz"));
    tested.model.setLearnedName(104650, "RADIO X");
    tested.model.setFavourite(StationKey::fmStation(87600), true);
    tested.model.setFavourite(StationKey::dab(225648, 0xA), true);

    QCOMPARE(firstFormatReading(home->stationFileBytes()),
             QStringList({"225648 Mux", "  0 d210 2 [2,17185] One", "  1 a 0 [] ", "fm 87600 ",
                          "fm 99500 My Jazz", "fm 104650 RADIO X"}));
    // And this version reads it back whole.
    const QString rows = outline(tested.model);
    TestedModel reloaded;
    reloaded.model.loadJSONFromFile();
    QCOMPARE(outline(reloaded.model), rows);
}

void StationFileTest::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");   // the file is filled up with zero bytes to this size; 0: none
    QTest::addColumn<QString>("why");   // what the notice says of the file

    const QByteArray fm = R"({"r":[[87600,""]]})";
    QByteArray truncated = stationContainer(fm);
    truncated.chop(5);
    // A container that counts every byte of the file but the zero bytes that fill it up.
    QByteArray filledUp(4, '\0');
    qToBigEndian<quint32>(quint32(StationFile::MaxBytes - 3), filledUp.data());
    filledUp += fm + '\0';
    const QString unreadable("could not be read");
    const QString tooLarge("larger than 16 MB");
    QTest::newRow("not JSON") << stationContainer("radio stations") << qint64(0) << unreadable;
    QTest::newRow("bare JSON") << fm << qint64(0) << unreadable;
    QTest::newRow("truncated") << truncated << qint64(0) << unreadable;
    QTest::newRow("top level array") << stationContainer("[[87600,\"\"]]") << qint64(0) << unreadable;
    QTest::newRow("count of all ones") << QByteArray("\xff\xff\xff\xff{}", 6) << qint64(0) << unreadable;
    QTest::newRow("a byte over 16 MB") << filledUp << StationFile::MaxBytes + 1 << tooLarge;
    // Reading this one whole would take 8 GB of memory.
    QTest::newRow("8 GB") << filledUp << (qint64(8) << 30) << tooLarge;
}

// A file that cannot be read, or is too large to be a station list, is left alone at the
// start, moved aside before the first save over it, and the listener is told once where it
// went and why.
void StationFileTest::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    home->writeStationFile(bytes);
    if (size > 0)
        QVERIFY(QFile(home->stationFile()).resize(size));   // sparse: no room taken on the disk
    else
        size = bytes.size();
    // The file holds what it held: its size, and its bytes before the zero bytes filling it up.
    auto holdsTheFile = [&](const QString &path) {
        QFile file(path);
        return file.size() == size && file.open(QIODevice::ReadOnly) && file.read(bytes.size()) == bytes;
    };
    // A file kept aside earlier stays as it is.
    QFile earlier(home->stationFile() + ".unreadable");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    RecordStore records;
    TestedModel tested;
    QSignalSpy notices(tested.model.stations(), &StationList::notice);
    tested.model.loadJSONFromFile();
    QCOMPARE(tested.model.rowCount(), 0);
    QVERIFY(holdsTheFile(home->stationFile()));
    QCOMPARE(notices.count(), 0);

    tested.model.setFMData({records.station(99500)});
    tested.model.setFMData({records.station(101000)});
    const QString aside = home->stationFile() + ".unreadable-2";
    QVERIFY(holdsTheFile(aside));
    QCOMPARE(notices.count(), 1);
    const QString notice = notices.first().first().toString();
    QVERIFY2(notice.contains(aside) && notice.contains(why), qPrintable(notice));
    QCOMPARE(savedDocument()["r"].toArray().size(), 2);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

QTEST_GUILESS_MAIN(StationFileTest)
#include "tst_stationfile.moc"
