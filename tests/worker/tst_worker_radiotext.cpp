// The radio text as the window shows it: only whole texts, whichever way the station ends
// them, and never the start of a new text mixed with the end of the old one. The text as
// it fills (getRDS) stays as it was.
#include "workerrig.h"

#include "support/rdsfixture.h"
#include "support/rdsgroups.h"

#include <QtTest>

using rds::textGroupsA;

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
    QTest::newRow("first text as it fills") << textGroupsA(first).mid(0, 3) << "Heute Nacht:";
    QTest::newRow("ended by 0x0D") << textGroupsA(first) << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("0x0D followed by spaces")
        << textGroupsA("Jazz bis Mitternacht\r       ") << "Jazz bis Mitternacht";
    QTest::newRow("padded to 64 characters")
        << textGroupsA(QByteArray("Klassik am Morgen").leftJustified(64, ' '))
        << "Klassik am Morgen";
    QTest::newRow("short text whose segments repeat")
        << (textGroupsA("Radio Nord  ") + textGroupsA("Radio Nord  ").mid(0, 1)) << "Radio Nord";
    QTest::newRow("not whole before its first segment comes again")
        << textGroupsA("Radio Nord  ") << "Radio Nord";
    // A new text with the same A/B flag: the old one stays until the new one is whole.
    Groups mixed = textGroupsA(first) + textGroupsA(second).mid(0, 4);
    QTest::newRow("new text, same flag, half received")
        << mixed << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("new text, same flag, whole") << (textGroupsA(first) + textGroupsA(second))
                                                << "Morgen: Mille Quellstadt";
    QTest::newRow("new text, other flag, half received")
        << (textGroupsA(first) + textGroupsA(second, true).mid(0, 2))
        << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("new text, other flag, whole")
        << (textGroupsA(first) + textGroupsA(second, true)) << "Morgen: Mille Quellstadt";
    // Reception began in the middle of the text.
    QTest::newRow("joined mid-text") << (textGroupsA(first).mid(4) + textGroupsA(first).mid(0, 4))
                                     << "Heute Nacht: Live-Musik aus der Oper";
    // A lost group: the first segment again does not make a shorter text whole.
    Groups lost = textGroupsA("Morgen: Mille Quellstadt    ");
    lost.remove(2);
    QTest::newRow("lost segment, first segment again")
        << (textGroupsA(first) + lost + lost.mid(0, 1)) << "Heute Nacht: Live-Musik aus der Oper";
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
    for (const QByteArray& blocks : rds::groups(kvallfm::FirstText))
        rig.worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    QCOMPARE(rig.worker.getCompleteRadioText(), kvallfm::FirstTextDecoded);
}

void WorkerRadioTextTest::tuneForgetsTheWholeText()
{
    WorkerRig rig;
    rig.startInFm();
    for (const QByteArray& blocks : textGroupsA("Heute Nacht\r"))
        rig.worker.handleRdsGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    QCOMPARE(rig.worker.getCompleteRadioText(), QString("Heute Nacht"));
    rig.worker.setFmFrequency(99100);
    rig.worker.runPass();
    QCOMPARE(rig.worker.getCompleteRadioText(), QString());
}

QTEST_GUILESS_MAIN(WorkerRadioTextTest)
#include "tst_worker_radiotext.moc"
