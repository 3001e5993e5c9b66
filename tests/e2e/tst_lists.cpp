#include "models/tracelogstore.h"
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QFile>

// The real program in a sandbox against the simulated sealer; the scene
// driver raises window signals as the screens do and reads the published
// list models back.
class TestLists : public QObject
{
    Q_OBJECT
private slots:
    void listsAndTraceLogOutliveAPowerCut();
    void firstStartResetLeavesNoOldTraceEntries();
};

void TestLists::listsAndTraceLogOutliveAPowerCut()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString entry = "OK,01.02.2026 10:00:00,Anna,Add Charge,0,0,0";
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        QCOMPARE(terminal.modelRows("myChargeModel"), QString());
        // The flush of the start-up's own settings save runs beside the
        // scene; it is counted before the lists' saves are.
        QVERIFY2(terminal.waitForLog("finished syncing"), qPrintable(terminal.log()));
        const int syncsBefore = sim.commandLog().count("sudo sync");
        QVERIFY(terminal.emitSignal("newUserSignal", {"Anna", "12345", "1", "Deutsch"}));
        QVERIFY(terminal.emitSignal("newChargeSignal", {"Lot 4711"}));
        QVERIFY(terminal.emitSignal("newChargeSignal", {"Lot 4712"}));
        QVERIFY(terminal.emitSignal("removeChargeAtIndexSignal", {"0"}));
        QVERIFY(terminal.emitSignal("newTextSignal", {"Sterile goods"}));
        // Users and batches are flushed to the disk after each save, texts not.
        QCOMPARE(sim.commandLog().count("sudo sync") - syncsBefore, 4);
        QVERIFY(terminal.emitSignal("addTraceLogFromQMLSignal", {"OK", "01.02.2026 10:00:00", "Anna", "Add Charge",
                                                                 "0", "0", "0"}));
        // The mains go off right after the entry was added.
        ::kill(pid_t(terminal.process.processId()), SIGKILL);
        QVERIFY(terminal.process.waitForFinished(10000));
    }
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        QCOMPARE(terminal.modelRows("myUserModel"), QString("Anna,12345,1,Deutsch"));
        QCOMPARE(terminal.modelRows("myChargeModel"), QString("Lot 4712"));
        QCOMPARE(terminal.modelRows("myTextModel"), QString("Sterile goods"));
        QCOMPARE(terminal.modelRows("myTraceLogModel"), entry);
        QVERIFY(terminal.emitSignal("addTraceLogFromQMLSignal", {"NOT OK", "01.02.2026 10:05:00", "Anna",
                                                                 "Process", "181", "420", "2.5"}));
        QCOMPARE(terminal.modelRows("myTraceLogModel"), "NOT OK,01.02.2026 10:05:00,Anna,Process,181,420,2.5 | " + entry);
        ::kill(pid_t(terminal.process.processId()), SIGTERM);
        QVERIFY(terminal.process.waitForFinished(15000));
        QCOMPARE(terminal.process.exitCode(), 0);
    }
    auto read = [&](const QString &name) {
        QFile f(sim.path("/home/orvo/" + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(read("ChargenXML.xml"), QByteArray("<Chargen>\n <Charge charge=\"Lot 4712\"/>\n</Chargen>\n"));
    QCOMPARE(read("TexteXML.xml"), QByteArray("<Texte>\n <Texte text=\"Sterile goods\"/>\n</Texte>\n"));
    // After an orderly end the file holds the whole log and the journal nothing.
    QCOMPARE(read("TraceLogXML1.xml"),
             QByteArray("<TraceLogs>\n"
                        " <TraceLog state=\"NOT OK\" dateTime=\"01.02.2026 10:05:00\" user=\"Anna\" event=\"Process\""
                        " temp=\"181\" contactPressure=\"420\" speed=\"2.5\"/>\n"
                        " <TraceLog state=\"OK\" dateTime=\"01.02.2026 10:00:00\" user=\"Anna\" event=\"Add Charge\""
                        " temp=\"0\" contactPressure=\"0\" speed=\"0\"/>\n"
                        "</TraceLogs>\n"));
    QCOMPARE(read("TraceLogXML1.xml.journal"), QByteArray());
}

void TestLists::firstStartResetLeavesNoOldTraceEntries()
{
    // A log of one entry in the file and one more in the journal (the mains
    // went off before it was folded in), and the first-start marker set.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile f(sim.path("/home/orvo/" + name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    const TraceLog old("OK", "01.02.2026 09:00:00", "Anna", "User Logged in", "0", "0", "0");
    const TraceLog older("OK", "01.02.2026 08:00:00", "Anna", "Add Charge", "0", "0", "0");
    write("TraceLogXML1.xml", TraceLogStore::serialise({older}));
    write("TraceLogXML1.xml.journal", TraceLogStore::journalRecord(1, old));
    write("veryFirst.txt", QByteArray());
    const QString entry = "OK,01.02.2026 10:00:00,Bert,User Logged in,0,0,0";
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        QVERIFY(sim.commandLog().contains("sudo rm " + sim.path("/home/orvo/TraceLogXML1.xml")));
        QVERIFY(terminal.emitSignal("addTraceLogFromQMLSignal", {"OK", "01.02.2026 10:00:00", "Bert",
                                                                 "User Logged in", "0", "0", "0"}));
        // The first-start dialogue ends, and the mains go off.
        QVERIFY(QFile::remove(sim.path("/home/orvo/veryFirst.txt")));
        ::kill(pid_t(terminal.process.processId()), SIGKILL);
        QVERIFY(terminal.process.waitForFinished(10000));
    }
    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QCOMPARE(terminal.modelRows("myTraceLogModel"), entry);
}

SEALER_TEST_MAIN(TestLists)
#include "tst_lists.moc"
