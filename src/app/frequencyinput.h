// An FM frequency as a listener types it: "98.5", "98,5" (MHz, either decimal sign), "98.55",
// "98" (whole MHz) or "98550" (kHz), with or without "MHz" or "kHz" after it. The band runs
// from 87.5 to 108 MHz and its stations lie on steps of 50 kHz.
#pragma once

#include <QString>
#include <QtGlobal>

namespace FrequencyInput {

struct Parsed {
    quint32 kHz = 0;   // 0 when the text names no FM frequency
    QString error;     // then why, for the listener
    bool isValid() const { return kHz != 0; }
};

Parsed parseFm(const QString& text);

} // namespace FrequencyInput
