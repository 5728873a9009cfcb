// Our RDS decoding against Debian's libv4l2rds (libv4l-dev): the same blocks, as a Linux radio
// device reads them out, go to both, and after each group whatever the library holds as
// valid must be what the radio shows: programme identification, type, traffic flags, the
// whole programme name, the whole radio text, the clock and the alternate frequencies. The
// library is linked into this test alone; built without it, the test says it is skipped.
#include "support/rdsblocks.h"
#include "support/rdsstations.h"
#include "decoders/rdscharset.h"
#include "decoders/rdsdecoder.h"

#include <QtTest>

#ifdef VELMORA_HAVE_LIBV4L2RDS
#include <libv4l2rds.h>

#include <ctime>
#include <memory>
#endif

#if __has_include(<linux/videodev2.h>)
#include <linux/videodev2.h>

#include <cstddef>

// Our record of a block is the kernel's, byte for byte.
static_assert(sizeof(rdsblock::Record) == sizeof(v4l2_rds_data), "one block is three bytes");
static_assert(offsetof(rdsblock::Record, lsb) == offsetof(v4l2_rds_data, lsb), "low byte first");
static_assert(offsetof(rdsblock::Record, msb) == offsetof(v4l2_rds_data, msb), "then the high byte");
static_assert(offsetof(rdsblock::Record, block) == offsetof(v4l2_rds_data, block), "then the block's id");
static_assert(rdsblock::IdA == V4L2_RDS_BLOCK_A && rdsblock::IdB == V4L2_RDS_BLOCK_B
                  && rdsblock::IdC == V4L2_RDS_BLOCK_C && rdsblock::IdD == V4L2_RDS_BLOCK_D
                  && rdsblock::IdCPrime == V4L2_RDS_BLOCK_C_ALT && rdsblock::IdInvalid == V4L2_RDS_BLOCK_INVALID
                  && rdsblock::IdMask == V4L2_RDS_BLOCK_MSK,
              "the kernel's block ids");
static_assert(rdsblock::Corrected == V4L2_RDS_BLOCK_CORRECTED && rdsblock::Error == V4L2_RDS_BLOCK_ERROR,
              "the kernel's flags");
#endif

using namespace rds;

namespace {

#ifdef VELMORA_HAVE_LIBV4L2RDS
struct LibraryDeleter {
    void operator()(v4l2_rds* handle) const { v4l2_rds_destroy(handle); }
};
using Library = std::unique_ptr<v4l2_rds, LibraryDeleter>;

// The library hands out the name and the text as the station's bytes (copied unconverted,
// whatever its header says of UTF-8), the text with the padding it was sent with. The radio
// shows them in Unicode, a line break (0x0A) as a space and without the padding at the text's
// end: the library's bytes are read the same way before they are compared.
QString libraryName(const v4l2_rds& library)
{
    return rdsToUnicode(reinterpret_cast<const char*>(library.ps), 8);
}

QString libraryText(const v4l2_rds& library)
{
    QByteArray bytes(reinterpret_cast<const char*>(library.rt), library.rt_length);
    bytes.replace('\x0a', ' ');
    QString text = rdsToUnicode(bytes.constData(), bytes.size());
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The library keeps the station's local time as mktime() makes it of the local date and time
// fields, which reads them in the process's time zone (UTC here); the radio keeps the local
// time with its offset. Compared: the station's wall clock.
qint64 wallClockSeconds(const QDateTime& localTime)
{
    return QDateTime(localTime.date(), localTime.time(), Qt::UTC).toSecsSinceEpoch();
}

// The library keeps alternate frequencies in Hz, LF/MF ones among them; the radio counts those
// as listed but leaves them out.
QVector<quint32> libraryFrequencies(const v4l2_rds& library)
{
    QVector<quint32> kilohertz;
    for (int i = 0; i < library.rds_af.size; ++i)
        if (library.rds_af.af[i] >= 87600000)
            kilohertz.append(library.rds_af.af[i] / 1000);
    return kilohertz;
}
#endif

} // namespace

class RdsDifferentialTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsLibv4l2rds_data();
    void sameAsLibv4l2rds();
};

void RdsDifferentialTest::initTestCase()
{
#ifndef VELMORA_HAVE_LIBV4L2RDS
    QSKIP("libv4l2rds was not found when this test was built (Debian: apt-get install libv4l-dev, then "
          "configure and build again): our RDS decoding is not compared with it");
#else
    qputenv("TZ", "UTC");
    tzset();
#endif
}

void RdsDifferentialTest::sameAsLibv4l2rds_data()
{
    QTest::addColumn<Groups>("groups");
    for (const SentStation& station : sentStations())
        QTest::newRow(station.title) << station.groups;
}

void RdsDifferentialTest::sameAsLibv4l2rds()
{
#ifdef VELMORA_HAVE_LIBV4L2RDS
    QFETCH(Groups, groups);

    // The library takes PI, type and clock only once the same value came twice: the short
    // captures go round three times, as the driver service plays them in a loop.
    Groups sent = groups;
    while (sent.size() < 3 * groups.size() && groups.size() < 100)
        sent += groups;

    Library library(v4l2_rds_create(false));
    BlockReceiver ours;
    int namesCompared = 0;
    int textsCompared = 0;
    int clocksCompared = 0;
    int frequencyListsCompared = 0;
    for (const rdsblock::Record& block : blocksOf(sent)) {
        v4l2_rds_data data{block.lsb, block.msb, block.block};
        const quint32 updated = v4l2_rds_add(library.get(), &data);
        ours.add(block);
        if ((block.block & rdsblock::IdMask) != rdsblock::IdD)
            continue;  // the blocks are clean: each D ends a group for both
        const RdsDecoder& decoder = ours.decoder;
        const quint32 valid = library->valid_fields;
        if (valid & V4L2_RDS_PI)
            QCOMPARE(decoder.programmeIdentification(), library->pi);
        if (valid & V4L2_RDS_PTY)
            QCOMPARE(decoder.programmeType(), int(library->pty));
        if (valid & V4L2_RDS_TP)
            QCOMPARE(decoder.trafficProgramme(), library->tp);
        if (valid & V4L2_RDS_TA)
            QCOMPARE(decoder.trafficAnnouncement(), library->ta);
        if (valid & V4L2_RDS_PS) {
            QCOMPARE(decoder.completeProgrammeServiceName(), libraryName(*library));
            ++namesCompared;
        } else {
            QCOMPARE(decoder.completeProgrammeServiceName(), QString());
        }
        // The library forgets its text when the A/B flag changes; the radio shows the last
        // whole text until the new one is whole. Neither shows one before the other.
        if (valid & V4L2_RDS_RT) {
            QCOMPARE(decoder.completeRadioText(), libraryText(*library));
            ++textsCompared;
        } else if (textsCompared == 0) {
            QCOMPARE(decoder.completeRadioText(), QString());
        }
        // At the group that gave the library its time. libv4l2rds 1.22 leaves tm_isdst of the
        // time it hands to mktime() unset: where its stack holds a positive value there, glibc
        // takes the time for summer time and makes it an hour earlier. Either reading counts.
        if (updated & V4L2_RDS_TIME) {
            const qint64 shown = wallClockSeconds(decoder.clockTime());
            const qint64 libraryTime = library->time;
            QEXPECT_FAIL("KUFX 98.5",
                         "libv4l2rds 1.22 takes the UTC offset from the hour in 8 bits: 03:46 UTC, 7 hours "
                         "behind, is hour 252 of 2020-08-20 (2020-08-30 12:46), not 2020-08-19 20:46",
                         Continue);
            QVERIFY2(libraryTime == shown || libraryTime + 3600 == shown,
                     qPrintable(QStringLiteral("shown %1, libv4l2rds %2")
                                    .arg(QDateTime::fromSecsSinceEpoch(shown, Qt::UTC).toString(Qt::ISODate),
                                         QDateTime::fromSecsSinceEpoch(libraryTime, Qt::UTC).toString(Qt::ISODate))));
            ++clocksCompared;
        }
        // The library's list is whole once it holds as many frequencies as announced.
        if (valid & V4L2_RDS_AF) {
            QCOMPARE(decoder.alternateFrequencies(), libraryFrequencies(*library));
            ++frequencyListsCompared;
        }
    }
    // Nothing the radio shows went without a comparison.
    QCOMPARE(namesCompared > 0, !ours.decoder.completeProgrammeServiceName().isEmpty());
    QCOMPARE(textsCompared > 0, !ours.decoder.completeRadioText().isEmpty());
    QCOMPARE(clocksCompared > 0, ours.decoder.clockTime().isValid());
    QCOMPARE(frequencyListsCompared > 0, !ours.decoder.alternateFrequencies().isEmpty());
#endif
}

QTEST_GUILESS_MAIN(RdsDifferentialTest)
#include "tst_rdsdifferential.moc"
