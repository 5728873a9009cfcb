// An FM frequency as the listener types it: what is taken (and as which frequency), and what
// is refused with a reason.
#include "app/frequencyinput.h"

#include <QtTest>

class FrequencyInputTest : public QObject
{
    Q_OBJECT

private slots:
    void parseFm_data();
    void parseFm();
};

void FrequencyInputTest::parseFm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("kHz");  // 0: refused

    // Taken.
    QTest::newRow("MHz with a point") << "98.5" << 98500u;
    // A comma as the decimal sign reads the same as a point: 98,5 → 98 500 kHz.
    QTest::newRow("MHz with a comma") << "98,5" << 98500u;
    QTest::newRow("two decimals") << "98.55" << 98550u;
    QTest::newRow("whole MHz") << "98" << 98000u;
    // Without a point or a unit, this value is read as kHz (98550 → 98 550), while "98" above is
    // read as MHz (98 000).
    QTest::newRow("kHz without unit") << "98550" << 98550u;
    QTest::newRow("MHz unit") << "98.5 MHz" << 98500u;
    QTest::newRow("unit in any case, no space") << "98.5mhz" << 98500u;
    QTest::newRow("kHz unit") << "98550 kHz" << 98550u;
    QTest::newRow("whole MHz with unit") << "104 MHz" << 104000u;
    QTest::newRow("blanks around") << "  98.5\t" << 98500u;
    // Zeros past the kHz digit are accepted, since 98.550000 MHz is still exactly 98 550 kHz.
    QTest::newRow("zeros below a kHz") << "98.550000" << 98550u;
    QTest::newRow("bottom of the band") << "87.5" << 87500u;
    QTest::newRow("bottom of the band in kHz") << "87500" << 87500u;
    // Both band ends are taken, so the range is inclusive: 87 500 to 108 000 kHz.
    QTest::newRow("top of the band") << "108" << 108000u;
    QTest::newRow("top of the band, decimal") << "108.0" << 108000u;

    // Refused.
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("blanks") << "   " << 0u;
    QTest::newRow("letters") << "abc" << 0u;
    QTest::newRow("text before") << "FM 98.5" << 0u;
    QTest::newRow("garbage after") << "98.5x" << 0u;
    QTest::newRow("words after the unit") << "98.5 MHz FM" << 0u;
    QTest::newRow("two decimal signs") << "98.5.5" << 0u;
    QTest::newRow("negative") << "-98.5" << 0u;
    QTest::newRow("exponent") << "9.85e1" << 0u;
    QTest::newRow("unknown unit") << "98.5 GHz" << 0u;
    QTest::newRow("below the band") << "87.4" << 0u;
    QTest::newRow("below the band in kHz") << "87450" << 0u;
    // 108.05 MHz → 108 050 kHz, just above the top.
    QTest::newRow("above the band") << "108.05" << 0u;
    QTest::newRow("above the band in kHz") << "108100 kHz" << 0u;
    QTest::newRow("zero") << "0" << 0u;
    // 98.52 MHz → 98 520 kHz, not a multiple of 50. 98.55 → 98 550 above is a multiple and is
    // taken.
    QTest::newRow("off the 50 kHz raster") << "98.52" << 0u;
    QTest::newRow("off the raster in kHz") << "98510" << 0u;
    // 98.5001 MHz → 98 500.1 kHz, not a whole kHz.
    QTest::newRow("below a kHz") << "98.5001" << 0u;
    QTest::newRow("fraction of a kHz") << "98550.5 kHz" << 0u;
    // The unit is taken at its word: 98.5 kHz lies far below the band, and 98550 MHz far above it.
    QTest::newRow("MHz value given as kHz") << "98.5 kHz" << 0u;
    QTest::newRow("kHz value given as MHz") << "98550 MHz" << 0u;
    // Only ASCII digits count; other Unicode digits are refused even where they would convert to a
    // number.
    QTest::newRow("fullwidth digit after the point") << QStringLiteral("98.\uFF15") << 0u;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0669\u0668.\u0665") << 0u;
}

void FrequencyInputTest::parseFm()
{
    QFETCH(QString, typed);
    QFETCH(quint32, kHz);

    const FrequencyInput::Parsed parsed = FrequencyInput::parseFm(typed);
    // kHz is 0 on every refusal, and isValid must follow it.
    QCOMPARE(parsed.kHz, kHz);
    QCOMPARE(parsed.isValid(), kHz != 0);
    // A refusal says why; a frequency taken has nothing to say.
    QCOMPARE(parsed.error.isEmpty(), kHz != 0);
}

QTEST_GUILESS_MAIN(FrequencyInputTest)
#include "tst_frequencyinput.moc"
