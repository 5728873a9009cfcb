/*
 * Handles the station values' names and text forms: shown names, and labels kept as at most
 * MaxLabelBytes raw bytes inside each service. It also converts the tuner's packed service record
 * and writes FM frequencies, DAB channels and station keys as text.
 */
#include "stations/stationvalues.h"

#include "decoders/utf8cut.h"
#include "device/bandplan.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

QString DabService::shownName() const
{
    if (!userName.isEmpty())
        return userName;
    // A service that sends no label is named by what it carries, in the listener's language.
    return labelSize == 0 ? QCoreApplication::translate("DabService", "DAB Data") : label();
}

void DabService::setLabel(const QString &text)
{
    setLabelUtf8(text.toUtf8());
}

void DabService::setLabelUtf8(const QByteArray &utf8)
{
    // Only the length utf8CutLength gives for the limit is copied; bytes of an earlier, longer
    // label past it stay in the array.
    labelSize = quint8(utf8CutLength(utf8, MaxLabelBytes));
    std::memcpy(labelBytes.data(), utf8.constData(), labelSize);
}

DabService DabService::fromRecord(const quandrel::dab_service &record)
{
    DabService service;
    service.index = record.index;
    service.componentCount = record.componentCount;
    service.serviceId = record.serviceId;
    // The record is packed: the ids are copied out rather than bound to.
    std::memcpy(service.componentIds.data(), record.componentIds, sizeof record.componentIds);
    // The bytes as the tuner sent them; they are read as UTF-8 where they are shown or saved.
    service.labelSize = quint8(qstrnlen(record.label, MaxLabelBytes));
    // labelSize comes from qstrnlen, which stops at the first NUL or at MaxLabelBytes, so a label
    // that fills all its bytes with no terminator is still cut at the limit.
    std::memcpy(service.labelBytes.data(), record.label, service.labelSize);
    return service;
}

bool DabService::operator==(const DabService &other) const
{
    // Only the first labelSize bytes are compared, so leftover bytes past the label's end do not
    // make two equal services differ.
    return index == other.index && componentCount == other.componentCount && serviceId == other.serviceId
        && componentIds == other.componentIds && userName == other.userName && labelSize == other.labelSize
        && std::memcmp(labelBytes.data(), other.labelBytes.data(), labelSize) == 0;
}

QString fmFrequencyText(quint32 kHz, const QLocale& locale)
{
    int decimals = 3;
    // Drops one decimal for each trailing zero of the kHz remainder, down to one decimal. 104650
    // gives rest 650, then 65, so 2 decimals: "104.65". 88800 stops at 1: "88.8". 178352 keeps 3.
    for (quint32 rest = kHz % 1000; decimals > 1 && rest % 10 == 0; rest /= 10)
        --decimals;
    return QStringLiteral("%1 MHz").arg(locale.toString(kHz / 1000.0, 'f', decimals));
}

QString dabChannelName(quint32 kHz)
{
    const int channel = dabChannelAt(kHz);
    // dabChannelAt gives a negative index for a frequency that is no channel.
    return channel < 0 ? QString() : QString::fromLatin1(dab_frequency_list[channel].name);
}

QString StationKey::toText() const
{
    if (fm)
        return QStringLiteral("fm:%1").arg(frequency);
    // The service id is written in hex and the frequency in decimal; fromText reads them back the
    // same way.
    return QStringLiteral("dab:%1:%2").arg(frequency).arg(serviceId, 0, 16);
}

StationKey StationKey::fromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool frequencyOk = false;
    bool idOk = false;
    // fm needs exactly two parts and dab three. Any other shape or prefix, or a number that fails
    // to parse, falls through to a default key, which is invalid because its frequency is zero.
    if (parts.size() == 2 && parts[0] == QLatin1String("fm")) {
        const uint frequency = parts[1].toUInt(&frequencyOk);
        if (frequencyOk)
            return fmStation(frequency);
    } else if (parts.size() == 3 && parts[0] == QLatin1String("dab")) {
        const uint frequency = parts[1].toUInt(&frequencyOk);
        const uint serviceId = parts[2].toUInt(&idOk, 16);
        if (frequencyOk && idOk)
            return dab(frequency, serviceId);
    }
    return StationKey();
}
