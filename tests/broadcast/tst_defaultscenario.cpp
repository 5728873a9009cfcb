// The default scenario's data: texts that the broadcast character sets can carry,
// slideshow pictures that receivers can show, and FM stations that list alternate
// frequencies and announce traffic now and then, as the service loads them.
#include "broadcast.h"
#include "scenario.h"

#include <QtTest>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// True when every character of `text` has a code: the encoders turn the others into spaces.
bool fullyEncodable(const QString& text, std::vector<uint8_t> (*encode)(const std::string&))
{
    // toStdString hands the encoder the text as UTF-8 bytes, so a character such as ü arrives as
    // two bytes that the encoder must turn into one code or a space.
    const std::vector<uint8_t> bytes = encode(text.toStdString());
    // Compares the space bytes that come out with the spaces that went in. A text with one space
    // and one character without a code yields two 0x20 bytes against one space, and the check
    // fails.
    return std::count(bytes.begin(), bytes.end(), 0x20) == text.count(QLatin1Char(' '));
}

// A label or radio text: plain text, or an object with "text" and "tags".
QString textOf(const QJsonValue& value)
{
    // A string value yields itself, and an object yields its "text" member. Any other value, such
    // as an array or a number, yields an empty string through toString.
    return value.isObject() ? value.toObject()["text"].toString() : value.toString();
}

// Plain string labels, and objects without "tags", count zero, because toObject and toArray of
// other value types come back empty.
int tagCount(const QJsonValue& value)
{
    return value.toObject()["tags"].toArray().size();
}

} // namespace

// Every slot reads the JSON kept in scenario by initTestCase. Only the traffic test also loads the
// file through loadScenario, to set what the service builds against the raw JSON.
class DefaultScenarioTest : public QObject
{
    Q_OBJECT

    QJsonObject scenario;
    // VELMORA_SOURCE_DIR is joined to the literal at compile time. The slide paths listed in the
    // scenario are resolved against this same directory.
    QDir scenarioDir{VELMORA_SOURCE_DIR "/platform/scenarios"};

private slots:
    // QtTest runs this before every other slot. If a check here fails, no test function runs, so
    // none of them works on an empty scenario.
    void initTestCase()
    {
        QFile file(scenarioDir.filePath("default.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // Shows the parser's message on failure. A malformed file would otherwise give a null
        // document, and every later test would fail for a less telling reason.
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        scenario = document.object();
    }

    // Besides the character set, checks the shape: 3 or 4 ensembles, all on distinct channels,
    // each with 4 to 8 services, and each service with at least two slides.
    void dabTextsFitTheirCharacterSet()
    {
        QSet<QString> channels;
        QSet<QString> serviceIds;
        const QJsonArray ensembles = scenario["ensembles"].toArray();
        QVERIFY(ensembles.size() >= 3 && ensembles.size() <= 4);
        for (const QJsonValue& e : ensembles) {
            const QJsonObject ensemble = e.toObject();
            channels << ensemble["channel"].toString();
            const QString label = ensemble["label"].toString();
            // The limit of 16 is on UTF-8 bytes, not characters, so a label with one ä may hold at
            // most 15 characters.
            QVERIFY2(label.toUtf8().size() <= 16 && fullyEncodable(label, broadcast::encodeEbuLatin),
                     qPrintable(label));
            const QJsonArray services = ensemble["services"].toArray();
            QVERIFY(services.size() >= 4 && services.size() <= 8);
            for (const QJsonValue& s : services) {
                const QJsonObject service = s.toObject();
                serviceIds << service["id"].toString();
                const QString name = service["label"].toString();
                QVERIFY2(name.toUtf8().size() <= 16 && fullyEncodable(name, broadcast::encodeEbuLatin),
                         qPrintable(name));
                for (const QJsonValue& l : service["labels"].toArray()) {
                    const QString text = textOf(l);
                    // Each scrolling label must be longer than 25 characters and encode to at most
                    // 128 bytes, the length the carousel cuts labels to.
                    QVERIFY2(text.size() > 25 && fullyEncodable(text, broadcast::encodeEbuLatin)
                                 && broadcast::encodeEbuLatin(text.toStdString()).size() <= 128,
                             qPrintable(text));
                }
                QVERIFY2(service["slides"].toArray().size() >= 2, qPrintable(name));
            }
        }
        // Channels are collected in a set, so two ensembles on one channel make the set smaller
        // than the ensemble count.
        QCOMPARE(channels.size(), ensembles.size());
        // Services are counted by distinct "id", so an id repeated in two ensembles counts once.
        // At least 12 are needed, the minimum of 3 ensembles times 4 services.
        QVERIFY(serviceIds.size() >= 3 * 4);
    }

    void fmTextsFitTheirCharacterSet()
    {
        const QJsonArray stations = scenario["fm"].toArray();
        QVERIFY(stations.size() >= 6 && stations.size() <= 10);
        int withoutRds = 0;
        int versionB = 0;
        for (const QJsonValue& s : stations) {
            const QJsonObject station = s.toObject();
            const int frequency = station["frequency"].toInt();
            // Frequencies are in kHz on a 100 kHz grid: 106900 passes, 106950 and 108100 fail.
            QVERIFY(frequency >= 87500 && frequency <= 108000 && frequency % 100 == 0);
            // A station without an "rds" key is counted and skipped, so it has no texts to check.
            if (!station.contains("rds")) {
                ++withoutRds;
                continue;
            }
            const QJsonObject rds = station["rds"].toObject();
            const QString ps = rds["ps"].toString();
            QVERIFY2(ps.size() <= 8 && fullyEncodable(ps, broadcast::encodeRdsText), qPrintable(ps));
            const bool b = rds["versionB"].toBool();
            versionB += b;
            for (const QJsonValue& t : rds["radioTexts"].toArray()) {
                const QString text = textOf(t);
                // Version B stations get the 32-character radio text limit and the others get 64.
                // The limit counts QString units, unlike the DAB byte limits.
                QVERIFY2(text.size() <= (b ? 32 : 64) && fullyEncodable(text, broadcast::encodeRdsText),
                         qPrintable(text));
            }
        }
        QCOMPARE(withoutRds, 1);
        QVERIFY(versionB >= 1);
    }

    // What the now-playing display can show from the air: some DAB services and FM stations
    // tag artist and title, and change songs while one listens.
    void someStationsTagWhatPlays()
    {
        // A DAB service counts when at least two of its labels carry tags, so the tagged item
        // changes while one listens.
        int dabServicesWithChangingItems = 0;
        for (const QJsonValue& e : scenario["ensembles"].toArray())
            for (const QJsonValue& s : e.toObject()["services"].toArray()) {
                int tagged = 0;
                for (const QJsonValue& l : s.toObject()["labels"].toArray())
                    tagged += tagCount(l) > 0;
                dabServicesWithChangingItems += tagged >= 2;
            }
        QVERIFY(dabServicesWithChangingItems >= 1);

        int fmStationsWithChangingItems = 0;
        int withAnnouncement = 0;
        for (const QJsonValue& s : scenario["fm"].toArray()) {
            const QJsonObject rds = s.toObject()["rds"].toObject();
            // A station without "rds" gives an empty object here and is left out of every count
            // below.
            if (rds.isEmpty())
                continue;
            QVERIFY(rds["pty"].toInt() > 0);
            // A station counts only when the JSON sets both TA and TP.
            withAnnouncement += rds["ta"].toBool() && rds["tp"].toBool();
            int tagged = 0;
            for (const QJsonValue& t : rds["radioTexts"].toArray()) {
                tagged += tagCount(t) > 0;
                QVERIFY(tagCount(t) <= 2);
            }
            fmStationsWithChangingItems += tagged >= 2;
        }
        QVERIFY(fmStationsWithChangingItems >= 1);
        QVERIFY(withAnnouncement >= 1);
    }

    // Loaded as the service loads it: some stations list alternate frequencies, and the
    // traffic station sets TP in every group and TA for 20 s of every two minutes: over four
    // minutes from an odd moment, two stretches of 20 s.
    void trafficStationAnnouncesNowAndThen()
    {
        Scenario loaded;
        std::string error;
        std::vector<std::string> warnings;
        // Failure comes back through the return value and error. The warnings are collected but
        // not checked.
        QVERIFY2(loadScenario(scenarioDir.filePath("default.json").toStdString(), loaded, error, warnings),
                 error.c_str());
        int withAlternates = 0;
        for (const QJsonValue& s : scenario["fm"].toArray()) {
            const QJsonObject station = s.toObject();
            std::vector<uint32_t> listed;
            for (const QJsonValue& f : station["rds"].toObject()["alternateFrequencies"].toArray())
                listed.push_back(uint32_t(f.toInt()));
            // Each JSON station must be found by its frequency in kHz, with its alternate
            // frequencies in the same order as listed. A station without "rds" must have an empty
            // list.
            const ScenarioStation* found = loaded.stationAt(uint32_t(station["frequency"].toInt()));
            QVERIFY(found);
            QVERIFY(found->rds.alternateFrequencies == listed);
            withAlternates += !listed.empty();
        }
        QVERIFY(withAlternates >= 2);

        // This station is expected to carry RDS. Only its groups are decoded below.
        const ScenarioStation* traffic = loaded.stationAt(106900);
        QVERIFY(traffic && traffic->hasRds);
        const int64_t start = 1717237800 + 37;  // 37 s after an even minute
        QVector<int> stretches;  // seconds of each announcement
        bool before = false;
        for (int second = 0; second < 240; ++second) {
            // The group under way at this second: seconds scaled to microseconds, divided by one
            // group's duration, and rounded down.
            const auto index = uint64_t(second) * 1000000 / broadcast::RdsGroupMicroseconds;
            bool announcing = false;
            for (uint64_t i = index; i < index + 10; ++i) {  // a type 0 group is among any ten
                // Each group is built for the wall time start + second, so TA follows the clock
                // rather than the group index.
                const uint16_t b = broadcast::rdsGroupAt(traffic->rds, i, start + second, 4).blocks[1];
                // TP is bit 0x0400 of the second block and must be set in every group, whatever
                // its type.
                QVERIFY(b & 0x0400);
                // The top four bits give the group type. Only type 0 carries TA at bit 0x10; other
                // groups leave announcing as the last type 0 group set it.
                if (b >> 12 == 0)
                    announcing = b & 0x10;
            }
            // A rising edge opens a new stretch, and each announcing second lengthens the last
            // one. A stretch cut by the window's start or end would show as shorter than 20.
            if (announcing && !before)
                stretches << 0;
            if (announcing)
                ++stretches.last();
            before = announcing;
        }
        QCOMPARE(stretches, (QVector<int>{20, 20}));
    }

    void slidesAreShowablePictures()
    {
        // A set, so a picture shared by several services is checked and counted in the total once.
        QSet<QString> paths;
        for (const QJsonValue& e : scenario["ensembles"].toArray())
            for (const QJsonValue& s : e.toObject()["services"].toArray())
                for (const QJsonValue& p : s.toObject()["slides"].toArray())
                    paths << p.toString();
        qint64 total = 0;
        for (const QString& path : paths) {
            QFile file(scenarioDir.filePath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray bytes = file.readAll();
            total += bytes.size();
            QVERIFY2(bytes.size() >= 10000 && bytes.size() <= 51200, qPrintable(path));  // slideshow limit
            QImageReader reader(file.fileName());
            // Every slide must declare exactly 320×240 in its header and must also decode without
            // error.
            QCOMPARE(reader.size(), QSize(320, 240));
            QVERIFY2(!reader.read().isNull(), qPrintable(path));
            if (path.endsWith(".jpg")) {
                // Baseline frame header (SOF0), no progressive one (SOF2).
                QVERIFY2(bytes.contains("\xFF\xC0") && !bytes.contains("\xFF\xC2"), qPrintable(path));
            } else {
                // Anything not named .jpg must be a PNG, both by its name and by its signature
                // bytes.
                QVERIFY2(path.endsWith(".png") && bytes.startsWith("\x89PNG\r\n"), qPrintable(path));
            }
        }
        // All distinct slides together must stay under 1.5 MiB, that is 1536 × 1024 bytes.
        QVERIFY(total < 1536 * 1024);
    }
};

QTEST_GUILESS_MAIN(DefaultScenarioTest)
#include "tst_defaultscenario.moc"
