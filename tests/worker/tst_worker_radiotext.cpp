// The radio text as the window shows it: only whole texts, whichever way the station ends
// them, and never the start of a new text mixed with the end of the old one, from the groups
// the tuner hands out. The text as it fills stays for getRDS() and NowPlaying::radioText.
#include "support/workerrig.h"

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
    // Until the station's first text is whole there is none to show (the text as it fills is
    // there for those who want it).
    QTest::newRow("first text as it fills") << textGroupsA(first).mid(0, 3) << "";
    QTest::newRow("ended by 0x0D") << textGroupsA(first) << "Heute Nacht: Live-Musik aus der Oper";
    QTest::newRow("0x0D followed by spaces")
        << textGroupsA("Jazz bis Mitternacht\r       ") << "Jazz bis Mitternacht";
    QTest::newRow("padded to 64 characters")
        << textGroupsA(QByteArray("Klassik am Morgen").leftJustified(64, ' '))
        << "Klassik am Morgen";
    QTest::newRow("short text whose segments repeat")
        << (textGroupsA("Radio Nord  ") + textGroupsA("Radio Nord  ").mid(0, 1)) << "Radio Nord";
    QTest::newRow("not whole before its first segment comes again")
        << textGroupsA("Radio Nord  ") << "";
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
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(groups));
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, shown);
    QVERIFY(!rig.worker.nowPlaying().radioText.isEmpty());
    // What the window was told last is what it shows.
    const QString toldLast = rig.toldNowPlaying.isEmpty() ? QString() : rig.toldNowPlaying.constLast().completeRadioText;
    QCOMPARE(toldLast, shown);
}

void WorkerRadioTextTest::stationFixtureEndsWithCarriageReturn()
{
    WorkerRig rig;
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(rds::groups(kvallfm::FirstText)));
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, kvallfm::FirstTextDecoded);
}

void WorkerRadioTextTest::tuneForgetsTheWholeText()
{
    WorkerRig rig;
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(textGroupsA("Heute Nacht\r")));
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, QString("Heute Nacht"));
    rig.setRdsGroup(QByteArray());
    rig.worker.setFmFrequency(99100);
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 100));
    QCOMPARE(rig.worker.nowPlaying().completeRadioText, QString());
    QCOMPARE(rig.toldNowPlaying.constLast().completeRadioText, QString());
}

QTEST_GUILESS_MAIN(WorkerRadioTextTest)
#include "tst_worker_radiotext.moc"
