// The stations the tests of RDS from a radio device's blocks send, with the names and texts
// each really sends: every shipped off-air capture, the composed KVÄLL FM and the stand-in's
// station (name, two texts, alternate frequencies, traffic flags and the clock over three
// minutes), in version A groups and in version B. Each station's groups are sent in a loop,
// as the driver service plays them.
#pragma once

#include "broadcast.h"
#include "rdsblocks.h"
#include "rdscaptures.h"
#include "rdsfixture.h"
#include "rdsgroups.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace rds {

struct SentStation {
    const char* title;
    Groups groups;      // one pass, as received off air (each group once)
    QStringList names;  // the whole names it sends, padded to eight characters
    QStringList texts;  // the whole texts it sends, without the padding at their end
};

inline broadcast::RdsProgramme standInProgramme()
{
    broadcast::RdsProgramme programme;
    programme.pi = 0xD31A;
    programme.pty = 10;
    programme.trafficProgramme = true;
    programme.trafficAnnouncementSeconds = 20;
    programme.ps = "LUMEN";
    programme.radioTexts = {"Lumen Radio - Sommerhits am Nachmittag", "Lumen Radio - Verkehr und Wetter"};
    programme.alternateFrequencies = {97100, 89100, 104000, 87600, 107900};
    return programme;
}

inline QVector<SentStation> sentStations()
{
    const broadcast::RdsProgramme standIn = standInProgramme();
    const auto textsOf = [](const broadcast::RdsProgramme& programme) {
        QStringList texts;
        for (const std::string& text : programme.radioTexts)
            texts.append(QString::fromStdString(text));
        return texts;
    };
    // In version B groups (0B, 2B: block C' repeats the PI), texts of up to 32 characters.
    broadcast::RdsProgramme versionB = standIn;
    versionB.versionB = true;
    versionB.radioTexts = {"Lumen Radio: Sommerhits", "Verkehr und Wetter"};
    const int threeMinutes = int(3 * 60 * 1000000 / broadcast::RdsGroupMicroseconds);
    return {
        {"Radio Gioconda", capturedGroups("radio-gioconda.txt"), {}, {QStringLiteral("FIORELLA MANNOIA - GLI AMANTI")}},
        {"Radio Nova", capturedGroups("radio-nova.txt"), {},
         {QStringLiteral("Radio Nova paras sekoitus klassikoita ja tyylikkaimpia uutuuksia")}},
        {"Radio Gruen-Weiss", capturedGroups("radio-gruen-weiss.txt"), {}, {QStringLiteral("FANCY - Bolero")}},
        {"AMP", capturedGroups("amp.txt"), {}, {QStringLiteral("AMP")}},
        {"104.6 RTL", capturedGroups("rtl-104-6.txt"), {}, {}},
        {"KUFX 98.5", capturedGroups("kufx-98-5.txt"), {}, {}},
        {"Vikerraadio", capturedGroups("vikerraadio.txt"), {}, {}},
        {"KVALL FM, composed", withoutRepeats(groups(kvallfm::FirstText) + groups(kvallfm::SecondText)),
         {kvallfm::Name}, {kvallfm::FirstTextDecoded, kvallfm::SecondTextDecoded}},
        {"the stand-in's station", standInStation(standIn, 0, threeMinutes), {QStringLiteral("LUMEN   ")}, textsOf(standIn)},
        {"the stand-in's station, version B", standInStation(versionB, 0, threeMinutes), {QStringLiteral("LUMEN   ")},
         textsOf(versionB)},
    };
}

} // namespace rds
