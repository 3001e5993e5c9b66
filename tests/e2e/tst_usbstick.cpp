/*
 * Runs the real program in the sandbox through a USB stick's plug, export and pull. Three settings
 * files are written where the terminal keeps them, and a temporary directory with a stale backup
 * file serves as the stick. The test plugs the stick through the simulator, raises the export
 * signal, and checks the backup folder's contents and the cp commands that made them. It then
 * pulls the stick and checks that a second export fails.
 */
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using TestSupport::readFile;
using TestSupport::writeFile;

// The real program in the sandbox, with the simulated stick plugged and
// pulled through the simulator's control channel, and the export raised by
// the scene driver as its button would.
class TestUsbStick : public QObject
{
    Q_OBJECT
private slots:
    void stickIsSeenAndExportCopiesTheSettings();
};

void TestUsbStick::stickIsSeenAndExportCopiesTheSettings()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    // Settings the terminal keeps, and one file of the stick's old backup.
    const QMap<QString, QByteArray> settings = {
        {"DeviceSettings.xml", "<DeviceSettings>\n <DeviceSetting dateFormat=\"dd.MM.yyyy\"/>\n</DeviceSettings>\n"},
        {"UserXML.xml", "<Users>\n <User name=\"Admin\"/>\n</Users>\n"},
        {"PackingListXML.xml", "<PackingLists/>\n"},
    };
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        writeFile(sim.path("/home/orvo/") + it.key(), it.value());
    QTemporaryDir stick;
    writeFile(stick.path() + "/backup/Stale.xml", "stale");

    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    // This makes sure the later plug message comes from the "stick in" command and not from
    // start-up.
    QVERIFY(!terminal.log().contains("USB stick: plugged"));

    sim.command("stick in " + stick.path());
    // Noticing the stick gets 10 seconds, longer than the default wait.
    QVERIFY2(terminal.waitForLog("USB stick: plugged", 10000), qPrintable(terminal.log()));

    QVERIFY(terminal.emitSignal("exportFilesSignal"));
    QVERIFY2(terminal.waitForLog("USB export: finished"), qPrintable(terminal.log()));
    const QString backup = sim.path("/data/media/usb0/backup");
    // Stale.xml must not be in the listing, so the export leaves only the three settings in the
    // backup.
    QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"DeviceSettings.xml", "PackingListXML.xml", "UserXML.xml"}));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        QCOMPARE(readFile(backup + "/" + it.key()), it.value());
    const QString r = sim.root();
    // Only the cp commands are compared. Their order is the program's own, not the map's sorted
    // key order.
    const QStringList copies = sim.commandLog().filter(QRegularExpression("^cp "));
    QCOMPARE(copies, (QStringList{
        "cp -f " + r + "/home/orvo/DeviceSettings.xml " + r + "/data/media/usb0/backup/DeviceSettings.xml",
        "cp -f " + r + "/home/orvo/UserXML.xml " + r + "/data/media/usb0/backup/UserXML.xml",
        "cp -f " + r + "/home/orvo/PackingListXML.xml " + r + "/data/media/usb0/backup/PackingListXML.xml",
    }));

    sim.command("stick out");
    QVERIFY2(terminal.waitForLog("USB stick: not plugged", 10000), qPrintable(terminal.log()));
    // Without a stick the export is refused, not reported as done.
    QVERIFY(terminal.emitSignal("exportFilesSignal"));
    QVERIFY2(terminal.waitForLog("USB export: failed"), qPrintable(terminal.log()));
    // Still one, so the refused export did not also report itself as finished.
    QCOMPARE(terminal.log().count("USB export: finished"), 1);
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

SEALER_TEST_MAIN(TestUsbStick)
#include "tst_usbstick.moc"
