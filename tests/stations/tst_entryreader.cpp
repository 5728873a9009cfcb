// Reading the station list's entries straight from the text gives exactly what parsing them
// as JSON gives, for the forms the program writes and for everything else: the direct
// reader takes the entries it knows and leaves the others to QJsonDocument. A text that
// comes a part at a time, cutting entries anywhere, reads the same too.
#include "stations/entryreader.h"
#include "stations/stationdocument.h"

#include <QtTest>

// Qt Test fixture: each test slot runs once for every row that its `_data` slot adds, and QFETCH
// reads that row's columns.
class EntryReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // `sameAsJson` checks one entry at a time, alone in a document of its own. `textInParts`
    // checks whole documents that arrive a few bytes at a time.
    void sameAsJson_data();
    void sameAsJson();
    void textInParts_data();
    void textInParts();
};

namespace {

// The three lists of a station document. The data rows store the list as an int column, and
// `sameAsJson` casts it back to `List` before calling `documentWith` and `readDirectly`.
enum class List { Ensembles, Stations, Favourites };

// The entry as the only one of its list in a document.
QByteArray documentWith(List list, const QByteArray &entry)
{
    // The same keys appear in the "other forms among them" row. For example,
    // `documentWith(List::Stations, "[87600]")` gives `{"r":[[87600]]}`.
    const char *key = list == List::Ensembles ? "d" : list == List::Stations ? "r" : "favourites";
    return "{\"" + QByteArray(key) + "\":[" + entry + "]}";
}

// The direct reader's end of the entry, or null when it leaves the entry to JSON.
const char *readDirectly(List list, const char *begin, const char *end)
{
    // A new reader and new targets on every call, so nothing carries over from the whole-entry
    // read to the cut reads in `sameAsJson`. The filled value is dropped, and only the returned
    // end pointer is tested.
    EntryReader reader;
    DabEnsemble ensemble;
    FmStation station;
    StationKey key;
    switch (list) {
    case List::Ensembles:
        return reader.readEnsemble(begin, end, ensemble);
    case List::Stations:
        return reader.readStation(begin, end, station);
    case List::Favourites:
        return reader.readFavourite(begin, end, key);
    }
    // Every case returns, so this is reached only for a value outside the three enumerators. Null
    // is then read as "left to JSON".
    return nullptr;
}

// The text of a list, for a readable failure.
QByteArray shown(const StationDocument::ReadResult &result)
{
    // Builds the list back into text so that QVERIFY2 can print both results. The prefix marks a
    // document that did not parse.
    return (result.parsed ? "" : "(not parsed) ") + StationDocument::build(result.list);
}

} // namespace

void EntryReaderTest::sameAsJson_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("direct");   // the direct reader takes it

    // The enumerators go into the int column. `sameAsJson` turns them back with `List(list)`.
    const int ensembles = int(List::Ensembles);
    const int stations = int(List::Stations);
    const int favourites = int(List::Favourites);
    // An ensemble around one service entry.
    auto service = [](const QByteArray &entry) { return R"({"E":"Mux","F":225648,"L":[)" + entry + "]}"; };

    // Ensembles.
    QTest::newRow("ensemble as written") << ensembles
        << QByteArray("{\n    \"E\": \"Mux\",\n    \"F\": 225648,\n    \"L\": [\n        [\n            0,\n"
                      "            \"d210\",\n            1,\n            [\n                4660\n            ],\n"
                      "            \"Radio Eins\"\n        ]\n    ]\n}")
        << true;
    // Two services in one line. The second has six elements, and its last string is the listener's
    // name, as in the "listener's name with escapes" row.
    QTest::newRow("ensemble compact") << ensembles
        << QByteArray(R"({"E":"Mux","F":225648,"L":[[0,"d210",1,[4660],"A"],[1,"d211",0,[],"B","Mine"]]})") << true;
    // Keys may come in any order. A service may stop after its index and id, here `[3,"1"]`.
    QTest::newRow("keys in another order") << ensembles << QByteArray(R"({"L":[[3,"1"]],"F":1,"E":"M"})") << true;
    QTest::newRow("no members") << ensembles << QByteArray("{}") << true;
    QTest::newRow("frequency only") << ensembles << QByteArray(R"({ "F" : 178352 })") << true;
    QTest::newRow("empty service list") << ensembles << QByteArray(R"({"E":"","F":1,"L":[ ]})") << true;
    QTest::newRow("white space of all kinds") << ensembles
        << QByteArray("{\t\"E\"\r\n:\"M\" ,\"F\":\t1,\"L\":[\r\n[ 0 , \"a\" ,1,[ 2 ],\"x\" ] ]\n}") << true;
    // A repeated key or an unknown key makes the direct reader give up, so the entry takes the
    // JSON path.
    QTest::newRow("key given twice") << ensembles << QByteArray(R"({"E":"A","F":1,"E":"B"})") << false;
    QTest::newRow("other key") << ensembles << QByteArray(R"({"E":"A","F":1,"X":[1]})") << false;
    QTest::newRow("key written with an escape") << ensembles << QByteArray(R"({"\u0045":"A"})") << true;
    QTest::newRow("negative frequency") << ensembles << QByteArray(R"({"F":-5})") << true;
    // These rows fix the digit limit: 999999999999999 (15 digits) is read directly, while 16 or 20
    // nines are left to JSON.
    QTest::newRow("frequency of 15 digits") << ensembles << QByteArray(R"({"F":999999999999999})") << true;
    QTest::newRow("frequency of 16 digits") << ensembles << QByteArray(R"({"F":9999999999999999})") << false;
    QTest::newRow("frequency of 20 digits") << ensembles << QByteArray(R"({"F":99999999999999999999})") << false;
    // Any frequency that is not a plain integer without a leading zero goes to JSON. This covers
    // fractions, exponents, 01-style zeros, strings and null.
    QTest::newRow("frequency as a fraction") << ensembles << QByteArray(R"({"F":225648.0})") << false;
    QTest::newRow("frequency with an exponent") << ensembles << QByteArray(R"({"F":2.25648e5})") << false;
    QTest::newRow("frequency of 1e300") << ensembles << QByteArray(R"({"F":1e300})") << false;
    QTest::newRow("frequency with a leading zero") << ensembles << QByteArray(R"({"F":0225648})") << false;
    QTest::newRow("frequency as a string") << ensembles << QByteArray(R"({"F":"225648"})") << false;
    QTest::newRow("frequency null") << ensembles << QByteArray(R"({"F":null})") << false;
    QTest::newRow("label not a string") << ensembles << QByteArray(R"({"E":5,"F":1})") << false;
    QTest::newRow("label with simple escapes") << ensembles << QByteArray(R"({"E":"a\"b\\c\/d\be\ff\ng\rh\ti"})")
                                               << true;
    QTest::newRow("label with \\u escapes") << ensembles << QByteArray(R"({"E":"\u00e4\u20AC\u0041\u001f"})") << true;
    QTest::newRow("label with an escaped surrogate pair") << ensembles << QByteArray(R"({"E":"\ud83d\ude00"})")
                                                          << false;
    QTest::newRow("label with a lone surrogate") << ensembles << QByteArray(R"({"E":"\ud800x"})") << false;
    QTest::newRow("label with \\u0000") << ensembles << QByteArray(R"({"E":"a\u0000b"})") << false;
    QTest::newRow("label with a bad escape") << ensembles << QByteArray(R"({"E":"\x"})") << false;
    QTest::newRow("label with a short \\u escape") << ensembles << QByteArray(R"({"E":"\u12"})") << false;
    // Raw UTF-8 is taken only when it is well formed. Invalid, overlong, surrogate,
    // above-U+10FFFF, noncharacter, byte-order-mark and control bytes go to JSON.
    QTest::newRow("label of raw UTF-8") << ensembles << QByteArray(u8R"({"E":"Öß€😀 Ö"})") << true;
    QTest::newRow("label of invalid UTF-8") << ensembles << QByteArray("{\"E\":\"\xc3(\"}") << false;
    QTest::newRow("label of overlong UTF-8") << ensembles << QByteArray("{\"E\":\"\xc0\x80\"}") << false;
    QTest::newRow("label of a UTF-8 surrogate") << ensembles << QByteArray("{\"E\":\"\xed\xa0\x80\"}") << false;
    QTest::newRow("label above U+10FFFF") << ensembles << QByteArray("{\"E\":\"\xf4\x90\x80\x80\"}") << false;
    QTest::newRow("label with a noncharacter") << ensembles << QByteArray("{\"E\":\"\xef\xbf\xbe\"}") << false;
    QTest::newRow("label with a byte order mark") << ensembles << QByteArray("{\"E\":\"\xef\xbb\xbf" "a\"}") << false;
    QTest::newRow("label with a control byte") << ensembles << QByteArray("{\"E\":\"a\x01\"}") << false;
    // DEL is 0x7f, outside the control range 0x00–0x1F that JSON requires to be escaped, so it is
    // read directly.
    QTest::newRow("label with DEL") << ensembles << QByteArray("{\"E\":\"a\x7f\"}") << true;
    QTest::newRow("service list not an array") << ensembles << QByteArray(R"({"L":{}})") << false;
    QTest::newRow("service not an array") << ensembles << QByteArray(R"({"L":[3]})") << false;
    QTest::newRow("trailing comma") << ensembles << QByteArray(R"({"E":"A",})") << false;
    QTest::newRow("not an object") << ensembles << QByteArray("7") << false;

    // Services.
    QTest::newRow("service with every field") << ensembles << service(R"([3,"d210",2,[4660,65535],"Radio","Mine"])")
                                              << true;
    QTest::newRow("service empty") << ensembles << service("[]") << true;
    // An index of 300 or -1 does not fit the `quint8` index. The direct reader takes these anyway,
    // and the JSON comparison checks that both paths store the same value.
    QTest::newRow("service index only, above a byte") << ensembles << service("[300]") << true;
    QTest::newRow("service index negative") << ensembles << service("[-1]") << true;
    // The service id is a string of one to eight hex digits in either case. Nine digits, an empty
    // string, a `0x` prefix, spaces or a bare number go to JSON.
    QTest::newRow("service id in capitals") << ensembles << service(R"([0,"E1C0FFEE"])") << true;
    QTest::newRow("service id of nine digits") << ensembles << service(R"([0,"00000000d"])") << false;
    QTest::newRow("service id not hex") << ensembles << service(R"([0,"zz"])") << false;
    QTest::newRow("service id empty") << ensembles << service(R"([0,""])") << false;
    QTest::newRow("service id with 0x") << ensembles << service(R"([0,"0x12"])") << false;
    QTest::newRow("service id with spaces") << ensembles << service(R"([0," 12"])") << false;
    QTest::newRow("service id as a number") << ensembles << service(R"([0,53776])") << false;
    // Out-of-range counts and ids are still read directly. The later comparison fixes how each is
    // narrowed.
    QTest::newRow("count above a signed byte") << ensembles << service(R"([0,"1",200,[],""])") << true;
    // Count 12 with twelve ids, more than the ten that `RecordStore` copies into a record.
    QTest::newRow("count above ten, more than ten ids") << ensembles
        << service(R"([0,"1",12,[1,2,3,4,5,6,7,8,9,10,11,12],"X"])") << true;
    QTest::newRow("count negative") << ensembles << service(R"([0,"1",-3,[],""])") << true;
    QTest::newRow("ids above 16 bits and negative") << ensembles << service(R"([0,"1",2,[70000,-1],""])") << true;
    QTest::newRow("id as a fraction") << ensembles << service(R"([0,"1",1,[1.5],""])") << false;
    QTest::newRow("id as a string") << ensembles << service(R"([0,"1",1,["5"],""])") << false;
    // Ids past the tenth are still checked for type: one fraction there sends the whole entry to
    // JSON.
    QTest::newRow("an id past the tenth as a fraction") << ensembles
        << service(R"([0,"1",1,[1,2,3,4,5,6,7,8,9,10,1.5],""])") << false;
    QTest::newRow("ids not an array") << ensembles << service(R"([0,"1",1,5,""])") << false;
    QTest::newRow("index as a fraction") << ensembles << service("[1.5]") << false;
    QTest::newRow("index as a string") << ensembles << service(R"(["7"])") << false;
    // Labels longer than 16 bytes, built from ASCII, two-byte, four-byte and escaped characters,
    // are all read directly and must match what JSON makes of them.
    QTest::newRow("label over 16 bytes") << ensembles << service(R"([0,"1",0,[],"ABCDEFGHIJKLMNOPQRS"])") << true;
    QTest::newRow("unicode label over 16 bytes") << ensembles << service(u8R"([0,"1",0,[],"AÄÄÄÄÄÄÄÄ"])") << true;
    QTest::newRow("label of four-byte characters over 16 bytes") << ensembles
        << service(u8R"([0,"1",0,[],"a😀😀😀😀"])") << true;
    QTest::newRow("label with escapes over 16 bytes") << ensembles
        << service(R"([0,"1",0,[],"\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4\u00c4"])") << true;
    // Escaped surrogate pairs go to JSON here too, as in the ensemble-label row.
    QTest::newRow("label with an escaped surrogate pair") << ensembles
        << service(R"([0,"1",0,[],"\ud83d\ude00\ud83d\ude00\ud83d\ude00\ud83d\ude00x"])") << false;
    QTest::newRow("label not a string") << ensembles << service(R"([0,"1",0,[],9])") << false;
    QTest::newRow("listener's name with escapes") << ensembles << service(R"([0,"1",0,[],"A","\"Mine\"\n"])")
                                                  << true;
    QTest::newRow("listener's name not a string") << ensembles << service(R"([0,"1",0,[],"A",7])") << false;
    // Six elements is the most a service has. A seventh, a null, a boolean among the ids or an
    // unclosed array each leave the entry to JSON.
    QTest::newRow("seven elements") << ensembles << service(R"([0,"1",0,[],"A","B","C"])") << false;
    QTest::newRow("null in a service") << ensembles << service(R"([null])") << false;
    QTest::newRow("true in the ids") << ensembles << service(R"([0,"1",1,[true]])") << false;
    QTest::newRow("service cut short") << ensembles << service(R"([0,"1")") << false;

    // FM stations.
    QTest::newRow("station as written") << stations << QByteArray("[\n    87600,\n    \"Jazz\"\n]") << true;
    QTest::newRow("station with the listener's name") << stations << QByteArray(R"([87600,"Mine","Jazz"])") << true;
    QTest::newRow("station without a name") << stations << QByteArray("[87600]") << true;
    QTest::newRow("station empty") << stations << QByteArray("[]") << true;
    QTest::newRow("station with escapes") << stations << QByteArray(R"([99500,"a\tb\u00e4"])") << true;
    QTest::newRow("station frequency negative") << stations << QByteArray(R"([-87600,"x"])") << true;
    QTest::newRow("station frequency as a fraction") << stations << QByteArray(R"([87600.5,"x"])") << false;
    QTest::newRow("station frequency with an exponent") << stations << QByteArray(R"([8.76e4,"x"])") << false;
    QTest::newRow("station frequency as a string") << stations << QByteArray(R"(["87600","x"])") << false;
    QTest::newRow("station name not a string") << stations << QByteArray("[87600,5]") << false;
    // A station takes no number after its name and at most three elements. Anything that is not an
    // array goes to JSON.
    QTest::newRow("station with a number third") << stations << QByteArray(R"([87600,"Jazz",1])") << false;
    QTest::newRow("station of four elements") << stations << QByteArray(R"([87600,"a","b","c"])") << false;
    QTest::newRow("station not an array") << stations << QByteArray("5") << false;
    QTest::newRow("station an object") << stations << QByteArray(R"({"a":1})") << false;

    // Favourites.
    QTest::newRow("FM favourite") << favourites << QByteArray("[87600]") << true;
    QTest::newRow("DAB favourite as written") << favourites << QByteArray("[\n    225648,\n    \"d210\"\n]") << true;
    QTest::newRow("favourite empty") << favourites << QByteArray("[]") << false;
    QTest::newRow("favourite of three elements") << favourites << QByteArray(R"([225648,"d210",1])") << false;
    QTest::newRow("favourite id not hex") << favourites << QByteArray(R"([225648,"zz"])") << false;
    QTest::newRow("favourite frequency as a fraction") << favourites << QByteArray("[87600.0]") << false;
}

void EntryReaderTest::sameAsJson()
{
    QFETCH(int, list);
    QFETCH(QByteArray, entry);
    QFETCH(bool, direct);

    const List which = List(list);
    const char *begin = entry.constData();
    const char *end = begin + entry.size();
    // The reader sees the bare entry, without the surrounding document. Null means it left the
    // entry to JSON.
    const char *entryEnd = readDirectly(which, begin, end);
    QCOMPARE(entryEnd != nullptr, direct);
    if (direct) {
        // A taken entry must be consumed to its last byte, with nothing left over.
        QCOMPARE(entryEnd, end);
        // Cut off anywhere, the entry is left for later: a text read in parts cuts entries.
        for (const char *cut = begin; cut < end; ++cut)
            QVERIFY2(!readDirectly(which, begin, cut), qPrintable(QString("cut after %1 bytes").arg(cut - begin)));
    }

    // Whatever path the entry took, the whole document read both ways must agree on the parsed
    // flag and on the list. A false `direct` row therefore tests the fallback.
    const QByteArray text = documentWith(which, entry);
    const auto json = StationDocument::read(text, StationDocument::Entries::ParsedAsJson);
    const auto directly = StationDocument::read(text, StationDocument::Entries::ReadDirectly);
    QCOMPARE(directly.parsed, json.parsed);
    QVERIFY2(directly.list == json.list, (shown(directly) + "\ninstead of\n" + shown(json)).constData());
}

void EntryReaderTest::textInParts_data()
{
    QTest::addColumn<QByteArray>("text");

    // A list as the program writes it, and one with entries of other forms among them.
    StationListData list;
    // Six ensembles of five services each. Frequencies run from 174928 to 174933, and service ids
    // are `0xd000 + e*5 + s`. For example, e=1, s=1 gives 0xd006 at 174929, which is the DAB
    // favourite below.
    for (int e = 0; e < 6; ++e) {
        DabEnsemble ensemble;
        ensemble.frequency = 174928 + quint32(e);
        ensemble.label = QString::fromUtf8(u8"Ensemble Ä%1").arg(e);
        for (int s = 0; s < 5; ++s) {
            DabService service;
            service.index = quint8(s);
            service.serviceId = 0xd000u + quint32(e * 5 + s);
            service.componentCount = 1;
            service.componentIds[0] = quint16(1000 + s);
            service.setLabel(QString::fromUtf8(u8"Dienst \"%1\" ÄÖÜ €").arg(s));
            // Only the third service of each ensemble gets a listener's name, so the list mixes
            // services with and without one.
            if (s == 2)
                service.userName = QStringLiteral("Mine");
            ensemble.services.append(service);
        }
        list.ensembles.append(ensemble);
    }
    // Eight stations from 87500 to 88200 in steps of 100. The second one, 87600, is the FM
    // favourite.
    for (int i = 0; i < 8; ++i) {
        FmStation station;
        station.frequency = 87500 + quint32(i) * 100;
        station.name = QStringLiteral("FM\t%1").arg(i);
        list.stations.append(station);
    }
    list.favourites = {StationKey::fmStation(87600), StationKey::dab(174929, 0xd006)};
    // `build` gives the form the program writes, which the direct reader should take entry by
    // entry.
    QTest::newRow("as written") << StationDocument::build(list);
    // Entries the direct reader takes sit next to entries it leaves to JSON within the same lists.
    // Examples are `"F":2.0`, a surrogate-pair label, a numeric station name, a three-element
    // station, `[87900.5]` and an empty favourite.
    QTest::newRow("other forms among them")
        << QByteArray(R"({"d":[{"E":"A","F":1,"L":[[0,"1",0,[],"x"]]},{"E":"B","F":2.0,"L":[]},)"
                      R"({"E":"\ud83d\ude00","F":3},{"F":4,"L":[[1,"2",1,[5],"y","z"]]}],)"
                      R"("r":[[87600,"a"],[87700,5],[87800,"b","c"],[87900.5]],"favourites":[[87600],[],[1,"2"]]})");
    // The second ensemble's `01` has a leading zero, which the direct reader leaves to JSON. Read
    // in parts, the result must still match the whole text's flag and list.
    QTest::newRow("broken in the middle") << QByteArray(R"({"d":[{"E":"A","F":1},{"E":"B","F":01}],"r":[[1,"a"]]})");
}

// The text given a few bytes at a time: an entry cut off by the end of what has come so
// far is read once it is whole.
void EntryReaderTest::textInParts()
{
    QFETCH(QByteArray, text);
    // The whole text parsed as JSON is the reference for every part size.
    const auto json = StationDocument::read(text, StationDocument::Entries::ParsedAsJson);
    // One-byte parts cut every entry at every position. Larger parts cut entries in different
    // places, and 64 cuts them seldom.
    for (int partSize : {1, 2, 5, 64}) {
        int given = 0;
        const auto directly = StationDocument::read(
            [&](QByteArray &buffer) {
                // Returning false tells the reader that no more text will come.
                if (given >= text.size())
                    return false;
                // `mid` stops at the end of the text, so the last part may be shorter. `given` may
                // pass the size, and the check above then ends the source.
                buffer.append(text.mid(given, partSize));
                given += partSize;
                return true;
            },
            StationDocument::Entries::ReadDirectly);
        // Names the part size in the failure message, since one row runs four times.
        const QByteArray where = QByteArray("parts of ") + QByteArray::number(partSize) + " bytes\n";
        QVERIFY2(directly.parsed == json.parsed, where.constData());
        QVERIFY2(directly.list == json.list, (where + shown(directly) + "\ninstead of\n" + shown(json)).constData());
    }
}

// Builds a `main` that runs the fixture under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(EntryReaderTest)
#include "tst_entryreader.moc"
