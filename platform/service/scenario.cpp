/*
 * Reads a JSON scenario file into a Scenario (timing, tuners, DAB ensembles with their services,
 * FM stations and capture replays) and answers lookups on the result. loadScenario opens and
 * parses the file, then hands the root object to ScenarioReader, whose read fills each part in a
 * fixed order. A failed check throws ScenarioError carrying a dotted path to the offending member,
 * which loadScenario turns into the error text. Texts that are too long are cut rather than
 * rejected, and each cut, like each replay or RDS log left out, is reported through the shared
 * warnings vector. Relative file names for slides, RDS logs and captures resolve against the
 * scenario file's directory.
 */
#include "scenario.h"

#include "capturereplay.h"
#include "device/bandplan.h"
#include "../library/wireprotocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// Thrown with the member's place in the file; loadScenario turns it into the error text.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so a check needs no else branch after it. The message reads "where: what", e.g.
// "fm[2].frequency: two stations closer than 100 kHz".
[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw ScenarioError((where + ": " + what).toStdString());
}

// Builds the dotted path: member("", "devices") gives "devices" and member("fm[0]", "rds") gives
// "fm[0].rds", so top-level members get no leading dot.
QString member(const QString& where, const char* name)
{
    return where.isEmpty() ? QString::fromLatin1(name) : where + '.' + QLatin1String(name);
}

// Appends the array index, e.g. element("ensembles", 3) gives "ensembles[3]".
QString element(const QString& where, int index)
{
    return where + '[' + QString::number(index) + ']';
}

// Arrays, texts, numbers and null are all refused here, so callers can use the returned object
// without further checks.
QJsonObject objectAt(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        fail(where, "expected an object");
    return value.toObject();
}

// Missing members are empty arrays.
QJsonArray arrayOf(const QJsonObject& object, const char* name, const QString& where)
{
    // An absent or null member reads as an empty array, so callers can loop over it
    // unconditionally; any other non-array fails with the member's path.
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        fail(member(where, name), "expected an array");
    return value.toArray();
}

// An absent member gives the fallback, but an explicit null gives an empty text, so null
// suppresses a default: an ensemble with "label": null gets "" where an absent label gets
// "Ensemble 5A".
QString textOf(const QJsonObject& object, const char* name, const QString& where, const QString& fallback)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return fallback;
    if (value.isNull())
        return QString();
    if (!value.isString())
        fail(member(where, name), "expected a text");
    return value.toString();
}

// Unlike textOf, null is not accepted: it is not a bool and fails.
bool flagOf(const QJsonObject& object, const char* name, const QString& where, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        fail(member(where, name), "expected true or false");
    return value.toBool();
}

// A whole number, given as a JSON number or as a text ("0xD210", "53776").
long long integerValue(const QJsonValue& value, const QString& where, long long minimum, long long maximum)
{
    // A JSON number is a double, so it is cast and compared back to reject fractions: 12.5 becomes
    // 12, and 12 != 12.5 fails.
    long long number = 0;
    if (value.isDouble()) {
        const double raw = value.toDouble();
        number = static_cast<long long>(raw);
        if (static_cast<double>(number) != raw)
            fail(where, "expected a whole number");
    } else if (value.isString()) {
        // Trimmed first, so " 42 " is accepted.
        const std::string text = value.toString().trimmed().toStdString();
        char* end = nullptr;
        // Base 0 lets strtoll pick the radix from the prefix: "0xD210" reads as hex, "53776" as
        // decimal, and a leading 0 as octal ("010" is 8).
        number = std::strtoll(text.c_str(), &end, 0);
        // strtoll on "" returns 0 with end on the terminator, so emptiness needs its own test; the
        // end check refuses trailing text such as "12 kHz".
        if (text.empty() || *end != '\0')
            fail(where, "\"" + value.toString() + "\" is not a number");
    } else {
        fail(where, "expected a number");
    }
    // Both bounds are inclusive.
    if (number < minimum || number > maximum)
        fail(where, QString("%1 is outside %2..%3").arg(number).arg(minimum).arg(maximum));
    return number;
}

// The fallback is returned without the range check. A null member is not undefined, so it reaches
// integerValue and fails as "expected a number".
long long integerOf(const QJsonObject& object, const char* name, const QString& where,
                    long long fallback, long long minimum, long long maximum)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return fallback;
    return integerValue(value, member(where, name), minimum, maximum);
}

// Cuts `text` to at most `maxBytes` bytes of UTF-8 without splitting a character.
std::string cutUtf8(const QString& text, size_t maxBytes, const QString& where,
                    std::vector<std::string>& warnings)
{
    // Works on UTF-8 bytes. Example: with maxBytes 16 and a two-byte "é" on bytes 15 and 16,
    // bytes[16] is a continuation byte (10xxxxxx), end steps back to 15, and 15 bytes are kept.
    std::string bytes = text.toStdString();
    if (bytes.size() <= maxBytes)
        return bytes;
    size_t end = maxBytes;
    // Stepping back from byte maxBytes while it is a continuation byte lands the cut on the lead
    // byte of the character that would straddle the limit; bytes[maxBytes] exists because the text
    // is longer than maxBytes.
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.resize(end);
    warnings.push_back((where + ": \"" + text + "\" cut to \"" + QString::fromStdString(bytes)
                        + "\" (" + QString::number(maxBytes) + " bytes at most)").toStdString());
    return bytes;
}

// Cuts `text` to at most `maxCharacters` characters.
std::string cutCharacters(const QString& text, int maxCharacters, const QString& where,
                          std::vector<std::string>& warnings)
{
    // Counts code points through UCS-4, so a character outside the Basic Multilingual Plane counts
    // once though it takes two QChars. Example: an RDS PS limit of 8 turns "Radio Nord FM" into
    // "Radio No".
    const QVector<uint> characters = text.toUcs4();
    if (characters.size() <= maxCharacters)
        return text.toStdString();
    const QString cut = QString::fromUcs4(characters.constData(), maxCharacters);
    warnings.push_back((where + ": \"" + text + "\" cut to \"" + cut + "\" ("
                        + QString::number(maxCharacters) + " characters at most)").toStdString());
    return cut.toStdString();
}

// Turns the root object into a Scenario. It keeps the scenario's directory for resolving file
// names and a reference to the caller's warnings vector, which outlives it.
class ScenarioReader
{
public:
    ScenarioReader(const QString& directory, std::vector<std::string>& warnings)
        : baseDirectory(directory), warnings(warnings) {}

    // Replays are read last because clashWithOthers compares each capture's tuner with
    // scenario.devices, already read, and with the replays accepted before it.
    Scenario read(const QJsonObject& root)
    {
        Scenario scenario;
        readTiming(root, scenario.timing);
        readDevices(root, scenario.devices);
        readEnsembles(root, scenario.ensembles);
        readStations(root, scenario.stations);
        readReplays(root, scenario);
        return scenario;
    }

private:
    // An absent or null "timing" leaves every default. Each member falls back to the value already
    // in timing, so only the members named change.
    void readTiming(const QJsonObject& root, ScenarioTiming& timing)
    {
        const QJsonValue value = root.value("timing");
        if (value.isUndefined() || value.isNull())
            return;
        const QJsonObject object = objectAt(value, "timing");
        const QString where = "timing";
        // One hour in milliseconds, 3,600,000: the upper bound for every timing member.
        const int hour = 3600 * 1000;
        timing.dabLockMs = int(integerOf(object, "dabLockMs", where, timing.dabLockMs, 0, hour));
        timing.dabScanChannelMs = int(integerOf(object, "dabScanChannelMs", where, timing.dabScanChannelMs, 0, hour));
        timing.dabScanEnsembleMs = int(integerOf(object, "dabScanEnsembleMs", where, timing.dabScanEnsembleMs, 0, hour));
        timing.fmScanStepMs = int(integerOf(object, "fmScanStepMs", where, timing.fmScanStepMs, 0, hour));
        timing.fmScanRestMs = int(integerOf(object, "fmScanRestMs", where, timing.fmScanRestMs, 0, hour));
        timing.padBytesPerSecond = int(integerOf(object, "padBytesPerSecond", where,
                                                 timing.padBytesPerSecond, 1, 100 * 1000 * 1000));
    }

    // Only an absent "devices" gives the default tuner. A null or empty array goes through arrayOf
    // as empty and yields no tuner at all.
    void readDevices(const QJsonObject& root, std::vector<ScenarioDevice>& devices)
    {
        const QJsonValue value = root.value("devices");
        if (value.isUndefined()) {
            // No devices named: one tuner with both nodes, plugged in.
            devices.push_back({ "velmora-0001", "Velmora DR-1", "/dev/velmora/dab0",
                                "/dev/velmora/radio0", true });
            return;
        }
        const QJsonArray array = arrayOf(root, "devices", QString());
        std::set<std::string> ids;
        std::set<std::string> nodes;
        for (int index = 0; index < array.size(); ++index) {
            const QString where = element("devices", index);
            const QJsonObject object = objectAt(array.at(index), where);
            ScenarioDevice device;
            // Default ids count from 1 with four digits (index 0 gives "0001"), while the default
            // node paths use the bare index ("dab0").
            const QString number = QString::number(index + 1).rightJustified(4, '0');
            device.id = textOf(object, "id", where, "velmora-" + number).toStdString();
            device.name = textOf(object, "name", where, "Velmora DR-1").toStdString();
            device.dabNode = textOf(object, "dabNode", where, "/dev/velmora/dab" + QString::number(index)).toStdString();
            device.fmNode = textOf(object, "fmNode", where, "/dev/velmora/radio" + QString::number(index)).toStdString();
            device.attachedAtStart = flagOf(object, "attached", where, true);

            // The id must be 1 to MaxDeviceIdLength bytes; the name and node limits below are in
            // bytes too.
            if (device.id.empty() || device.id.size() > size_t(wire::MaxDeviceIdLength))
                fail(member(where, "id"), QString("must have 1 to %1 bytes").arg(wire::MaxDeviceIdLength));
            // std::set::insert reports false in .second when the id was already present.
            if (!ids.insert(device.id).second)
                fail(member(where, "id"), "\"" + QString::fromStdString(device.id) + "\" is used twice");
            if (device.name.size() > 149)
                fail(member(where, "name"), "must have at most 149 bytes");
            // One node may be empty, e.g. "dabNode": null for an FM-only tuner, but not both.
            if (device.dabNode.empty() && device.fmNode.empty())
                fail(where, "a tuner needs a DAB node or an FM node");
            if (device.fmNode.size() > 799)
                fail(member(where, "fmNode"), "must have at most 799 bytes");
            if (device.dabNode.size() > 127)
                fail(member(where, "dabNode"), "must have at most 127 bytes");
            // One set serves both node kinds across all tuners, so a path used as one tuner's DAB
            // node and another's FM node also fails. Empty nodes are skipped, so any number of
            // single-band tuners pass.
            for (const std::string& node : { device.dabNode, device.fmNode }) {
                if (!node.empty() && !nodes.insert(node).second)
                    fail(where, "node \"" + QString::fromStdString(node) + "\" is used twice");
            }
            devices.push_back(device);
        }
    }

    // Each ensemble sits on a Band III channel named as text; dabChannelIndex returns a negative
    // index for a name it does not know. Two ensembles may not share a channel.
    void readEnsembles(const QJsonObject& root, std::vector<ScenarioEnsemble>& ensembles)
    {
        const QJsonArray array = arrayOf(root, "ensembles", QString());
        std::set<int> channels;
        for (int index = 0; index < array.size(); ++index) {
            const QString where = element("ensembles", index);
            const QJsonObject object = objectAt(array.at(index), where);
            ScenarioEnsemble ensemble;
            const QString channel = textOf(object, "channel", where, QString());
            ensemble.channelIndex = dabChannelIndex(channel.toUtf8().constData());
            if (ensemble.channelIndex < 0)
                fail(member(where, "channel"), "\"" + channel + "\" is not a Band III channel (5A to 13F)");
            if (!channels.insert(ensemble.channelIndex).second)
                fail(member(where, "channel"), "two ensembles on channel " + channel);
            // The default label is "Ensemble " plus the channel. Labels are cut to 16 bytes, not
            // characters.
            ensemble.label = cutUtf8(textOf(object, "label", where, "Ensemble " + channel), 16,
                                     member(where, "label"), warnings);
            ensemble.ficQuality = int(integerOf(object, "ficQuality", where, ensemble.ficQuality, 0, 100));
            readServices(object, where, ensemble.services);
            ensembles.push_back(std::move(ensemble));
        }
    }

    // Service ids only have to be unique within one ensemble: the set is fresh for each call, so
    // two ensembles may carry the same id.
    void readServices(const QJsonObject& ensembleObject, const QString& ensembleWhere,
                      std::vector<ScenarioService>& services)
    {
        const QJsonArray array = arrayOf(ensembleObject, "services", ensembleWhere);
        std::set<uint32_t> ids;
        for (int index = 0; index < array.size(); ++index) {
            const QString where = element(member(ensembleWhere, "services"), index);
            const QJsonObject object = objectAt(array.at(index), where);
            ScenarioService service;
            // The id is required explicitly because integerOf would otherwise return its fallback
            // of 0 without complaint.
            if (!object.contains("id"))
                fail(where, "a service needs an \"id\"");
            service.id = uint32_t(integerOf(object, "id", where, 0, 0, 0xFFFFFFFFLL));
            if (!ids.insert(service.id).second)
                fail(member(where, "id"), "service id used twice in one ensemble");
            // The default label puts the id in hex with at least four digits, and toUpper applies
            // to the whole text, so id 0xD210 gives "SERVICE D210".
            service.label = cutUtf8(textOf(object, "label", where, QString("Service %1").arg(service.id, 4, 16, QChar('0')).toUpper()),
                                    16, member(where, "label"), warnings);

            const QJsonArray components = arrayOf(object, "components", where);
            // At most 10 component ids, each 0 to 0xFFFF.
            if (components.size() > 10)
                fail(member(where, "components"), "at most 10 component ids");
            for (int c = 0; c < components.size(); ++c)
                service.components.push_back(uint16_t(integerValue(components.at(c),
                    element(member(where, "components"), c), 0, 0xFFFF)));

            // Labels are read as tagged texts of up to 128 characters, each with its tags at the
            // same index in labelTags. Slides are read from files.
            broadcast::PadService pad;
            const QJsonArray labels = arrayOf(object, "labels", where);
            for (int l = 0; l < labels.size(); ++l) {
                const TaggedText label = readTaggedText(labels.at(l), element(member(where, "labels"), l), 128);
                pad.labels.push_back(label.text.toStdString());
                pad.labelTags.push_back(label.tags);
            }
            const QJsonArray slides = arrayOf(object, "slides", where);
            for (int s = 0; s < slides.size(); ++s)
                pad.slides.push_back(readSlide(slides.at(s), element(member(where, "slides"), s)));
            // A carousel is built only when there is at least one label or slide; otherwise
            // service.pad keeps the value ScenarioService gives it.
            if (!pad.labels.empty() || !pad.slides.empty())
                service.pad = std::make_shared<const broadcast::PadCarousel>(pad);
            services.push_back(std::move(service));
        }
    }

    // A label or radio text: a plain text, or {"text": ..., "tags": [{"type": ..., "text": ...}]}
    // where each tag names a part of the text and its content type (a number, or one of the
    // names in contentTypeNames). Texts are cut to `maxCharacters`; a tag must lie inside.
    struct TaggedText {
        QString text;
        std::vector<broadcast::TextTag> tags;
    };

    // A plain text has no tags: object stays empty, and arrayOf on an empty object returns no
    // tags.
    TaggedText readTaggedText(const QJsonValue& value, const QString& where, int maxCharacters)
    {
        TaggedText result;
        QJsonObject object;
        if (value.isString()) {
            result.text = value.toString();
        } else if (value.isObject()) {
            object = value.toObject();
            result.text = textOf(object, "text", where, QString());
        } else {
            fail(where, "expected a text or an object with \"text\" and \"tags\"");
        }
        // The text is cut before the tags are placed, so a tag must lie inside the cut text.
        result.text = QString::fromStdString(cutCharacters(result.text, maxCharacters, where, warnings));
        const QJsonArray tags = arrayOf(object, "tags", where);
        for (int index = 0; index < tags.size(); ++index) {
            const QString tagWhere = element(member(where, "tags"), index);
            const QJsonObject tagObject = objectAt(tags.at(index), tagWhere);
            const QString part = textOf(tagObject, "text", tagWhere, QString());
            // indexOf finds the first occurrence, so a part that appears twice is tagged where it
            // first appears. Start and length count UTF-16 units: in "Now: Song by Band", the tag
            // "Band" gets start 13, length 4.
            const int start = result.text.indexOf(part);
            if (part.isEmpty() || start < 0)
                fail(member(tagWhere, "text"), "\"" + part + "\" is not part of the text");
            broadcast::TextTag tag;
            tag.contentType = contentTypeOf(tagObject.value("type"), member(tagWhere, "type"));
            tag.start = uint8_t(start);
            tag.length = uint8_t(part.size());
            result.tags.push_back(tag);
        }
        // Checked only after all tags are read, so a fifth tag fails here; radio texts tighten
        // this to two.
        if (result.tags.size() > 4)
            fail(member(where, "tags"), "at most four tags");
        return result;
    }

    // Names are matched exactly, case included. Any other text falls through to integerValue, so
    // "12" or "0x0C" works while an unknown name fails as "is not a number". The range is 0 to 63.
    static uint8_t contentTypeOf(const QJsonValue& value, const QString& where)
    {
        static const std::map<QString, uint8_t> contentTypeNames = {
            {"ITEM.TITLE", broadcast::TagItemTitle}, {"ITEM.ALBUM", broadcast::TagItemAlbum},
            {"ITEM.ARTIST", broadcast::TagItemArtist}, {"STATIONNAME.LONG", broadcast::TagStationNameLong},
            {"PROGRAMME.NOW", broadcast::TagProgrammeNow}};
        if (value.isString()) {
            const auto found = contentTypeNames.find(value.toString());
            if (found != contentTypeNames.end())
                return found->second;
        }
        return uint8_t(integerValue(value, where, 0, 63));
    }

    // A slide is a file name relative to the scenario's directory. The whole file becomes the
    // slide's bytes, and an empty file fails.
    broadcast::Slide readSlide(const QJsonValue& value, const QString& where)
    {
        if (!value.isString())
            fail(where, "expected a file name");
        const QString path = QDir(baseDirectory).filePath(value.toString());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(where, "cannot read " + path + ": " + file.errorString());
        broadcast::Slide slide;
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            fail(where, path + " is empty");
        slide.bytes.assign(bytes.begin(), bytes.end());
        // The content name is the bare file name without its directory.
        slide.contentName = QFileInfo(path).fileName().toStdString();
        // The subtype is 3 for a ".png" suffix in any case, and 1 for any other suffix.
        slide.contentSubType = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0 ? 3 : 1;
        return slide;
    }

    // FM stations are in kHz, 87500 to 108000. Each is compared only with stations already
    // accepted, so one left out for a bad RDS log does not block a neighbour.
    void readStations(const QJsonObject& root, std::vector<ScenarioStation>& stations)
    {
        const QJsonArray array = arrayOf(root, "fm", QString());
        for (int index = 0; index < array.size(); ++index) {
            const QString where = element("fm", index);
            const QJsonObject object = objectAt(array.at(index), where);
            ScenarioStation station;
            if (!object.contains("frequency"))
                fail(where, "a station needs a \"frequency\" in kHz");
            station.frequency = uint32_t(integerOf(object, "frequency", where, 0, 87500, 108000));
            for (const ScenarioStation& other : stations) {
                if (std::abs(int(other.frequency) - int(station.frequency)) < 100)
                    fail(member(where, "frequency"), "two stations closer than 100 kHz");
            }
            station.rssi = int(integerOf(object, "rssi", where, station.rssi, -128, 127));
            station.snr = int(integerOf(object, "snr", where, station.snr, -128, 127));
            const QJsonValue rds = object.value("rds");
            // Set before readRds so readAlternateFrequencies can refuse the station's own
            // frequency.
            stationFrequency = station.frequency;
            if (!rds.isUndefined() && !rds.isNull()) {
                station.hasRds = true;
                readRds(objectAt(rds, member(where, "rds")), member(where, "rds"), station.rds);
            }
            // An RDS log file replaces the "rds" object; the two exclude each other.
            const QString log = textOf(object, "rdsLog", where, QString());
            if (!log.isEmpty()) {
                if (station.hasRds)
                    fail(member(where, "rdsLog"), "a station sends \"rds\" or an \"rdsLog\", not both");
                auto rdsLog = std::make_shared<broadcast::RdsLog>();
                std::string error;
                // A log that cannot be played leaves its station off the air, not the service.
                if (!broadcast::readRdsLogFile(QDir(baseDirectory).filePath(log).toStdString(), *rdsLog, error)) {
                    warnings.push_back((member(where, "rdsLog") + ": left off the air: ").toStdString() + error);
                    continue;
                }
                station.hasRds = true;
                station.rdsLog = std::move(rdsLog);
            }
            stations.push_back(std::move(station));
        }
    }

    // PI defaults to 0xD000 and PTY to 0, within 0 to 31. PS is cut to 8 characters, radio texts
    // to 64 with at most two tags each, and radioTextSeconds must lie between 1 s and a day.
    void readRds(const QJsonObject& object, const QString& where, broadcast::RdsProgramme& rds)
    {
        rds.pi = uint16_t(integerOf(object, "pi", where, 0xD000, 0, 0xFFFF));
        rds.pty = uint8_t(integerOf(object, "pty", where, 0, 0, 31));
        rds.trafficProgramme = flagOf(object, "tp", where, false);
        readTrafficAnnouncements(object, where, rds);
        rds.ps = cutCharacters(textOf(object, "ps", where, QString()), 8, member(where, "ps"), warnings);
        const QJsonArray texts = arrayOf(object, "radioTexts", where);
        for (int index = 0; index < texts.size(); ++index) {
            const QString textWhere = element(member(where, "radioTexts"), index);
            const TaggedText text = readTaggedText(texts.at(index), textWhere, 64);
            if (text.tags.size() > 2)
                fail(member(textWhere, "tags"), "at most two tags per radio text");
            rds.radioTexts.push_back(text.text.toStdString());
            rds.radioTextTags.push_back(text.tags);
        }
        rds.radioTextSeconds = int(integerOf(object, "radioTextSeconds", where, rds.radioTextSeconds, 1, 24 * 3600));
        rds.versionB = flagOf(object, "versionB", where, false);
        rds.alternateFrequencies = readAlternateFrequencies(object, where);
    }

    // "ta": true makes the station announce traffic for "taSeconds" (20) of every
    // "taEverySeconds" (120).
    static void readTrafficAnnouncements(const QJsonObject& object, const QString& where,
                                         broadcast::RdsProgramme& rds)
    {
        // taSeconds is capped by taEverySeconds, so an announcement never outlasts its period.
        // Both are validated even when "ta" is false, which only sets the duration to 0.
        const int day = 24 * 3600;
        rds.trafficAnnouncementEverySeconds = int(integerOf(object, "taEverySeconds", where,
                                                            rds.trafficAnnouncementEverySeconds, 1, day));
        const int seconds = int(integerOf(object, "taSeconds", where, DefaultTrafficAnnouncementSeconds, 1,
                                          rds.trafficAnnouncementEverySeconds));
        rds.trafficAnnouncementSeconds = flagOf(object, "ta", where, false) ? seconds : 0;
    }

    // In the FM band on its 100 kHz raster, each once, at most 25 (what an AF list carries),
    // none the station's own.
    std::vector<uint32_t> readAlternateFrequencies(const QJsonObject& object, const QString& where) const
    {
        // The count is checked before the entries. An entry must lie within 87600 to 107900 and be
        // a multiple of 100, so 98550 fails the raster check.
        const QString listWhere = member(where, "alternateFrequencies");
        const QJsonArray array = arrayOf(object, "alternateFrequencies", where);
        if (array.size() > MaxAlternateFrequencies)
            fail(listWhere, QString("%1 frequencies, at most %2").arg(array.size()).arg(MaxAlternateFrequencies));
        std::vector<uint32_t> frequencies;
        for (int index = 0; index < array.size(); ++index) {
            const QString entryWhere = element(listWhere, index);
            const auto khz = uint32_t(integerValue(array.at(index), entryWhere, 87600, 107900));
            if (khz % 100 != 0)
                fail(entryWhere, QString("%1 kHz is not on the 100 kHz raster").arg(khz));
            if (khz == stationFrequency)
                fail(entryWhere, QString("%1 kHz is the station's own frequency").arg(khz));
            // A linear search is enough here, since the list holds at most 25 entries.
            if (std::find(frequencies.begin(), frequencies.end(), khz) != frequencies.end())
                fail(entryWhere, QString("%1 kHz is listed twice").arg(khz));
            frequencies.push_back(khz);
        }
        return frequencies;
    }

    // Tuners that play captures back: {"capture": file, "speed": 1, "loop": false} each. A
    // capture that cannot be played, or whose tuner has the id or a node of another, is left
    // out with a warning and the rest serves.
    void readReplays(const QJsonObject& root, Scenario& scenario)
    {
        // A missing "capture" fails the whole scenario, while a capture that will not load or
        // clashes only warns. Accepted replays keep their order, and each is checked against those
        // before it.
        const QJsonArray array = arrayOf(root, "replays", QString());
        for (int index = 0; index < array.size(); ++index) {
            const QString where = element("replays", index);
            const QJsonObject object = objectAt(array.at(index), where);
            const QString capture = textOf(object, "capture", where, QString());
            if (capture.isEmpty())
                fail(member(where, "capture"), "a replay needs the \"capture\" file to play");
            ScenarioReplay replay;
            replay.path = QDir(baseDirectory).filePath(capture).toStdString();
            replay.speed = speedOf(object, member(where, "speed"));
            replay.loop = flagOf(object, "loop", where, false);
            std::string error;
            replay.script = ReplayScript::load(replay.path, error);
            const QString leftOut = member(where, "capture") + ": " + QString::fromStdString(replay.path) + " left out: ";
            if (!replay.script) {
                warnings.push_back((leftOut + QString::fromStdString(error)).toStdString());
                continue;
            }
            // clashWithOthers dereferences every accepted replay's script; only loaded scripts
            // reach scenario.replays, which keeps that valid.
            const std::string clash = clashWithOthers(replay.script->device(), scenario);
            if (!clash.empty()) {
                warnings.push_back((leftOut + QString::fromStdString(clash)).toStdString());
                continue;
            }
            // Warnings from the capture itself are passed on, prefixed with the member and the
            // capture's path.
            for (const std::string& warning : replay.script->warnings())
                warnings.push_back(member(where, "capture").toStdString() + ": " + replay.path + ": " + warning);
            scenario.replays.push_back(std::move(replay));
        }
    }

    static double speedOf(const QJsonObject& object, const QString& where)
    {
        // An absent speed gives 1. Otherwise it must be a JSON number above 0 and at most
        // MaxReplaySpeed, so a text such as "2" fails.
        const QJsonValue value = object.value("speed");
        if (value.isUndefined())
            return 1;
        if (!value.isDouble() || !(value.toDouble() > 0) || value.toDouble() > MaxReplaySpeed)
            fail(where, QString("expected a number above 0, at most %1").arg(MaxReplaySpeed));
        return value.toDouble();
    }

    static constexpr double MaxReplaySpeed = 1000;
    static constexpr int DefaultTrafficAnnouncementSeconds = 20;
    static constexpr int MaxAlternateFrequencies = 25;
    // Only meaningful while readStations is reading one station's RDS.
    uint32_t stationFrequency = 0;  // of the station being read

    QString baseDirectory;
    std::vector<std::string>& warnings;
};

} // namespace

// Returns the first clash found, as text, or an empty string when there is none. The other tuners
// are the plain devices plus the tuners of the replays already in scenario. For each one, the id
// is compared first, then each non-empty node of tuner against both nodes of that tuner.
std::string clashWithOthers(const ScenarioDevice& tuner, const Scenario& scenario)
{
    std::vector<const ScenarioDevice*> others;
    for (const ScenarioDevice& device : scenario.devices)
        others.push_back(&device);
    for (const ScenarioReplay& replay : scenario.replays)
        others.push_back(&replay.script->device());
    for (const ScenarioDevice* other : others) {
        if (other->id == tuner.id)
            return "the capture's tuner " + tuner.id + " has the id of another tuner";
        for (const std::string& node : {tuner.dabNode, tuner.fmNode}) {
            if (!node.empty() && (node == other->dabNode || node == other->fmNode))
                return "the capture's tuner " + tuner.id + " has the node " + node + " of " + other->id;
        }
    }
    return {};
}

// Returns the first ensemble on the channel, or nullptr; the reader allows at most one per
// channel.
const ScenarioEnsemble* Scenario::ensembleOnChannel(int channelIndex) const
{
    for (const ScenarioEnsemble& ensemble : ensembles) {
        if (ensemble.channelIndex == channelIndex)
            return &ensemble;
    }
    return nullptr;
}

// Matches within 49 kHz either side: 98049 finds a station at 98000, but 98050 does not. Stations
// read by the reader are at least 100 kHz apart, so at most one of them matches.
const ScenarioStation* Scenario::stationAt(uint32_t frequency) const
{
    for (const ScenarioStation& station : stations) {
        if (std::abs(int(station.frequency) - int(frequency)) < 50)
            return &station;
    }
    return nullptr;
}

// A half-open window from frequency - 50 up to frequency + 50, written without subtraction so
// unsigned values cannot wrap. For 98000 it matches stations from 97950 to 98049, so a station at
// 97950 falls in step 98000 and one at 98050 in step 98100: each station lies in exactly one 100
// kHz step.
const ScenarioStation* Scenario::stationInStep(uint32_t frequency) const
{
    for (const ScenarioStation& station : stations) {
        if (station.frequency + 50 >= frequency && station.frequency < frequency + 50)
            return &station;
    }
    return nullptr;
}

// Returns false with error set and scenario untouched, since scenario is assigned only after read
// succeeds. Warnings pushed before a throw stay in the vector without the path prefix.
bool loadScenario(const std::string& path, Scenario& scenario, std::string& error,
                  std::vector<std::string>& warnings)
{
    const QString filePath = QString::fromStdString(path);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The offset is the byte position in the file where Qt's parser stopped.
        error = path + ": not valid JSON at byte " + std::to_string(parseError.offset) + ": "
            + parseError.errorString().toStdString();
        return false;
    }
    if (!document.isObject()) {
        error = path + ": the scenario must be a JSON object";
        return false;
    }
    try {
        // File names in the scenario resolve against the absolute directory of the scenario file,
        // not the working directory.
        ScenarioReader reader(QFileInfo(filePath).absolutePath(), warnings);
        scenario = reader.read(document.object());
    } catch (const ScenarioError& failure) {
        error = path + ": " + failure.what();
        return false;
    }
    // Every warning in the vector, including any it held before the call, gets the scenario path
    // in front.
    for (std::string& warning : warnings)
        warning = path + ": " + warning;
    return true;
}
