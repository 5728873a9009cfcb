// The radio text as the window shows it: only whole texts, whichever way the station ends
// them, and never the start of a new text mixed with the end of the old one. The text as
// it fills (getRDS) stays as it was.
#include "rdsfixture.h"
#include "workerrig.h"

#include <QtTest>

namespace {

// A 2A radio text group: segment and four characters; flagB sets the A/B flag.
QByteArray textA(int segment, const QByteArray& four, bool flagB = false)
{
    QByteArray blocks = QByteArray::fromHex("9e04");
    blocks.append(char(0x21));
    blocks.append(char(0x40 | (flagB ? 0x10 : 0) | segment));
    blocks.append(four.leftJustified(4, ' ', true));
    return blocks;
}

// A whole text in 2A groups, segment by segment.
QVector<QByteArray> segments(const QByteArray& text, bool flagB = false)
{
    QVector<QByteArray> groups;
    for (int i = 0; i * 4 < text.size(); ++i)
        groups.append(textA(i, text.mid(i * 4, 4), flagB));
    return groups;
}

} // namespace

using Groups = QVector<QByteArray>;

class WorkerRadioTextTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeTexts_data();
    void wholeTexts();
    void stationFixtureEndsWithCarriageReturn();
    void tuneForgetsTheWholeText();
};

void WorkerRadioTextTest::wholeTexts_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("shown");

    const QByteArray first = "Heute Nacht: Live-Musik aus der Oper\r";
    const QByteArray second = "Morgen: Mille Quellstadt\r";
    QTest::newRow("first text as it fills") << segments(first).mid(0, 3) << "Heute Nacht:";
    QTest::newRow("ended by 0x0D") << segments(first) << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("0x0D followed by spaces")
        << segments("Jazz bis Mitternacht\r       ") << "Jazz bis Mitternacht";
    QTest::newRow("padded to 64 characters")
        << segments(QByteArray("Klassik am Morgen").leftJustified(64, ' '))
        << "Klassik am Morgen";
    QTest::newRow("short text whose segments repeat")
        << (segments("Radio Nord  ") + segments("Radio Nord  ").mid(0, 1)) << "Radio Nord";
    QTest::newRow("not whole before its first segment comes again")
        << segments("Radio Nord  ") << "Radio Nord";
    // A new text with the same A/B flag: the old one stays until the new one is whole.
    Groups mixed = segments(first) + segments(second).mid(0, 4);
    QTest::newRow("new text, same flag, half received")
        << mixed << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("new text, same flag, whole") << (segments(first) + segments(second))
                                                << "Morgen: Mille Quellstadt";
    QTest::newRow("new text, other flag, half received")
        << (segments(first) + segments(second, true).mid(0, 2))
        << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("new text, other flag, whole")
        << (segments(first) + segments(second, true)) << "Morgen: Mille Quellstadt";
    // Reception began in the middle of the text.
    QTest::newRow("joined mid-text") << (segments(first).mid(4) + segments(first).mid(0, 4))
                                     << "Heute Nacht: Live-Musik aus der Oper";
    // A lost group: the first segment again does not make a shorter text whole.
    Groups lost = segments("Morgen: Mille Quellstadt    ");
    lost.remove(2);
    QTest::newRow("lost segment, first segment again")
        << (segments(first) + lost + lost.mid(0, 1)) << "Heute Nacht: Live-Musik aus der Oper";
}

void WorkerRadioTextTest::wholeTexts()
{
    QFETCH(Groups, groups);
    QFETCH(QString, shown);
    WorkerRig rig;
    for (const QByteArray& blocks : groups)
        rig.worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    QCOMPARE(rig.worker.getCompleteRadioText(), shown);
}

void WorkerRadioTextTest::stationFixtureEndsWithCarriageReturn()
{
    WorkerRig rig;
    for (const char* hex : kvallfm::FirstText) {
        const QByteArray blocks = QByteArray::fromHex(hex);
        rig.worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    }
    QCOMPARE(rig.worker.getCompleteRadioText(),
             QStringLiteral("Vega Kv\u00e4ll: Nattsv\u00e4rmare med \u00c5sa \u00d6berg!"));
}

void WorkerRadioTextTest::tuneForgetsTheWholeText()
{
    WorkerRig rig;
    rig.startInFm();
    for (const QByteArray& blocks : segments("Heute Nacht\r"))
        rig.worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    QCOMPARE(rig.worker.getCompleteRadioText(), QString("Heute Nacht"));
    rig.worker.setFmFrequency(99100);
    rig.worker.runPass();
    QCOMPARE(rig.worker.getCompleteRadioText(), QString());
}

QTEST_GUILESS_MAIN(WorkerRadioTextTest)
#include "tst_worker_radiotext.moc"
