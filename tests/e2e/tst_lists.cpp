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
    void userAddedOnTheScreenAndTraceLogOnTheStick();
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

void TestLists::userAddedOnTheScreenAndTraceLogOnTheStick()
{
    // Touches and typing on the real screens: a user added in the editor is
    // in the user file after a restart; the trace log goes to the stick
    // under the device's serial number.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    QFile service(sim.path("/home/orvo/ServiceSettings.xml"));
    QVERIFY(service.open(QIODevice::WriteOnly));
    service.write("<ServiceSettings>\n <ServiceSetting deviceType=\"QV520\" printerTyp=\"\" printerValue=\"0\" "
                  "serialNumber=\"520123\"/>\n</ServiceSettings>\n");
    service.close();
    auto read = [&](const QString &path) {
        QFile f(sim.path(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        // Touches go to a shown scene: the first process data are on it.
        QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
        // The user list takes an administrator's code: the first built-in
        // one, typed on the login that the entry opens.
        QVERIFY(terminal.tap("menuButton"));
        for (int page = 0; page < 7; ++page)
            QVERIFY2(terminal.tap("menuNextPage"), qPrintable(terminal.log().right(3000)));
        QVERIFY(terminal.tap("menu_userList"));
        for (const char *digit : {"6", "1", "3", "7", "4"})
            QVERIFY(terminal.tap(QStringLiteral("loginDigit_") + QLatin1String(digit)));
        QVERIFY(terminal.tap("loginAccept"));
        QVERIFY(terminal.tap("userAdd"));
        QVERIFY(terminal.tap("userNameInput"));
        QVERIFY(terminal.type("Berta"));
        QVERIFY(terminal.tap("userCodeInput"));
        QVERIFY(terminal.type("24680"));
        QVERIFY(terminal.tap("userAdmin"));
        QVERIFY(terminal.tap("userEditorSave"));
        QCOMPARE(terminal.modelRows("myUserModel"), QString("Berta,24680,1,-"));

        // The trace log to the stick.
        sim.command("stick in");
        QVERIFY(terminal.waitForLog("USB stick: plugged"));
        QVERIFY(terminal.tap("userListBack"));
        QVERIFY(terminal.tap("menu_traceLog"));
        QVERIFY(terminal.tap("traceLogExport"));
        QVERIFY(terminal.tap("traceLogExportClose"));
        const QByteArray copied = read("/data/media/usb0/Tracelog-520123.csv");
        QVERIFY2(copied.startsWith("State;Date/Time;ID;Event;Temp;ContactPressure;Time;"), copied.constData());
        QVERIFY2(copied.contains(";Add User;"), copied.constData());
        ::kill(pid_t(terminal.process.processId()), SIGTERM);
        QVERIFY(terminal.process.waitForFinished(15000));
    }
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        QCOMPARE(terminal.modelRows("myUserModel"), QString("Berta,24680,1,-"));
        ::kill(pid_t(terminal.process.processId()), SIGTERM);
        QVERIFY(terminal.process.waitForFinished(15000));
    }
    const QByteArray users = read("/home/orvo/UserXML.xml");
    QVERIFY2(users.contains("name=\"Berta\"") && users.contains("password=\"24680\"")
                 && users.contains("adminRights=\"1\""),
             users.constData());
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
