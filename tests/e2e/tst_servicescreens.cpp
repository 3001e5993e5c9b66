/*
 * End-to-end tests of the service screens against a simulated sealer. Each test starts the real
 * program scene-driven and uses openWithStick to plug a simulated stick, log in an administrator
 * and open a screen. It then taps buttons and checks the files, the on-screen texts and the
 * command log kept by the simulator. The first test exports settings from one sandbox, keeps the
 * stick's backup folder in a temporary directory beyond that sandbox's life, and imports it into a
 * fresh sandbox. The second test makes every cp fail and checks that the update stops with the
 * installed program untouched.
 */
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {
// Copies a folder's files (one level) into another.
void copyFiles(const QString &from, const QString &to)
{
    // QFile::copy neither creates the target folder nor overwrites an existing file, so the folder
    // is made first and files already at the target stay as they are.
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + name, to + "/" + name);
}

// Waits until the stand-ins' log holds `line`.
bool waitForCommand(const SimulatedSealer &sim, RunningTerminal &terminal, const QString &line)
{
    QElapsedTimer t;
    t.start();
    // Polls the command log, giving up with false after 30 s; waitForReadyRead only paces the loop
    // and returns early when the program writes.
    while (!sim.commandLog().contains(line)) {
        if (t.elapsed() > 30000)
            return false;
        terminal.process.waitForReadyRead(100);
        terminal.log();
    }
    return true;
}

// The terminal started in the sandbox with a stick holding `stick`, an
// administrator logged in and the screen `screen` shown.
bool openWithStick(SimulatedSealer &sim, RunningTerminal &terminal, const QString &stick, const QString &screen)
{
    // The steps run in order and stop at the first failure: the stick goes in only after process
    // data is shown, and logging in comes before opening the screen, so the caller can print the
    // program's log.
    if (!terminal.waitForScene() || !terminal.waitForLog("Lever closed: false"))
        return false;
    sim.command("stick in " + stick);
    if (!terminal.waitForLog("USB stick: plugged", 10000))
        return false;
    return terminal.call("session", "logIn", QJsonArray{"Chefin", true, false})
        && terminal.call("navigator", "open", QJsonArray{screen});
}
} // namespace

// The real program in the sandbox with the simulated stick, driven through
// the service screens' buttons.
class TestServiceScreens : public QObject
{
    Q_OBJECT
private slots:
    void exportedSettingsImportIntoAFreshTerminal();
    void updateWhoseCopyKeepsFailingShowsTheFailure();
};

void TestServiceScreens::exportedSettingsImportIntoAFreshTerminal()
{
    // Files of the export list, and one that is not on it.
    const QMap<QString, QByteArray> listed = {
        {"DeviceSettings.xml", "<DeviceSettings>\n <DeviceSetting dateFormat=\"dd.MM.yyyy\"/>\n</DeviceSettings>\n"},
        {"DocuvixSettings.xml", "<DocuvixSettings>\n <DocuvixSetting printUser=\"1\"/>\n</DocuvixSettings>\n"},
        {"ChargenXML.xml", "<Chargen>\n <Charge name=\"B-4711\"/>\n</Chargen>\n"},
        {"UserXML.xml", "<Users>\n <User name=\"Chefin\"/>\n</Users>\n"},
        {"PackingListXML.xml", "<PackingLists/>\n"},
    };
    // Declared outside the block so the exported backup outlives the first sandbox and its
    // program.
    QTemporaryDir stick;
    {
        SimulatedSealer sim;
        QVERIFY(sim.isReady());
        for (auto it = listed.cbegin(); it != listed.cend(); ++it)
            writeFile(sim.path("/home/orvo/") + it.key(), it.value());
        // Not on the export list; it must be missing from the backup and from the fresh terminal
        // after the import.
        writeFile(sim.path("/home/orvo/NTPSettings.xml"), "<NTPSettings/>\n");
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(openWithStick(sim, terminal, QString(), "usbService"), qPrintable(terminal.log()));
        QVERIFY(terminal.tap("usbExport"));
        QVERIFY2(terminal.waitForLog("USB export: finished"), qPrintable(terminal.log()));
        QCOMPARE(terminal.text("usbTransferText"), QString("Einstellungen auf den Stick exportiert"));
        // What the stick carries away.
        copyFiles(sim.path("/data/media/usb0/backup"), stick.path() + "/backup");
        QCOMPARE(terminal.stop(SIGTERM), 0);
    }
    // QDir::Name gives a fixed order, so the comparison shows exactly the five listed files and
    // nothing else.
    QCOMPARE(QDir(stick.path() + "/backup").entryList(QDir::Files, QDir::Name),
             (QStringList{"ChargenXML.xml", "DeviceSettings.xml", "DocuvixSettings.xml", "PackingListXML.xml",
                          "UserXML.xml"}));

    SimulatedSealer fresh;
    QVERIFY(fresh.isReady());
    RunningTerminal terminal(fresh, RunningTerminal::SceneDriven);
    QVERIFY2(openWithStick(fresh, terminal, stick.path(), "usbService"), qPrintable(terminal.log()));
    // The import asks first.
    QVERIFY(terminal.tap("usbImport"));
    QVERIFY(terminal.tap("importYes"));
    QVERIFY2(terminal.waitForLog("USB import: finished"), qPrintable(terminal.log()));
    // The import's last step is the restart, seen as a command the simulator recorded rather than
    // as a log line.
    QVERIFY2(waitForCommand(fresh, terminal, "sudo reboot"), qPrintable(fresh.commandLog().join("\n")));
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        QCOMPARE(readFile(fresh.path("/home/orvo/") + it.key()), it.value());
    QVERIFY(!QFile::exists(fresh.path("/home/orvo/NTPSettings.xml")));
    QCOMPARE(terminal.text("usbTransferText"), QString("Importiert. Das Gerät startet neu."));
    // The copy first, then the flush, then the restart.
    const QStringList log = fresh.commandLog();
    // Anchored match for a cp -f from the stick's backup into the home folder; later searches
    // start at this index, so sync and reboot must come after the copy.
    const int copy = log.indexOf(QRegularExpression("^cp -f .*/backup/.* " + QRegularExpression::escape(
                                                        fresh.path("/home/orvo/")) + "$"));
    QVERIFY2(copy >= 0, qPrintable(log.join("\n")));
    QVERIFY(log.indexOf("sync", copy) > copy);
    // The reboot must follow the sync that comes after the copy, not an earlier one.
    QVERIFY(log.indexOf("sudo reboot", copy) > log.indexOf("sync", copy));
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

void TestServiceScreens::updateWhoseCopyKeepsFailingShowsTheFailure()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    writeFile(sim.path("/home/orvo/QV520"), "the installed program\n");
    QTemporaryDir stick;
    writeFile(stick.path() + "/Upgrade/QV520", "a newer program\n");
    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(openWithStick(sim, terminal, stick.path(), "update"), qPrintable(terminal.log()));
    QVERIFY(terminal.tap("updateSearch"));
    QVERIFY2(terminal.waitForLog("Update available: true"), qPrintable(terminal.log()));
    QCOMPARE(terminal.text("updateStateText"), QString("Neue Software auf dem Stick"));

    // Every copy from now on fails.
    writeFile(sim.path("/sim/answers/cp.out"), "");
    // With exit code 1 and no output, every cp the program runs is seen as failing.
    writeFile(sim.path("/sim/answers/cp.exit"), "1");
    QVERIFY(terminal.tap("updateStart"));
    QVERIFY2(terminal.waitForLog("Update: failed"), qPrintable(terminal.log()));
    QCOMPARE(terminal.text("updateStateText"), QString("Update fehlgeschlagen. Die Software wurde nicht ersetzt."));
    QCOMPARE(terminal.text("updateFailedSign"), QString()); // shown
    const QString r = sim.root();
    // The program is copied beside the running one, never over it.
    const QString copy = "cp -f " + r + "/data/media/usb0/Upgrade/QV520 " + r + "/home/orvo/QV520.new";
    // The same copy command appearing at least twice shows the copy was retried before the failure
    // was reported.
    QVERIFY2(sim.commandLog().count(copy) >= 2, qPrintable(sim.commandLog().join("\n")));
    QVERIFY(!sim.commandLog().contains("sudo reboot"));
    QVERIFY(!terminal.log().contains("Update: finished"));
    // The installed file keeps its bytes because only QV520.new was a copy target.
    QCOMPARE(readFile(sim.path("/home/orvo/QV520")), QByteArray("the installed program\n"));
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

SEALER_TEST_MAIN(TestServiceScreens)
#include "tst_servicescreens.moc"
