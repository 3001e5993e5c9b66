/*
 * Tests UsbHandling, which detects a USB stick, opens service menus from marker folders on it, and
 * exports and imports settings files through shell commands. The tests use two fixtures.
 * RecordedDevice records command lines without running them, so tests can check exact commands and
 * scripted failures. SimulatedDevice runs the commands against a sandbox root with a stick that
 * can be inserted and pulled. SignalOrderRecorder captures the order in which signals are emitted,
 * and most tests compare that order with the expected signal names.
 */
#include "devicefixture.h"
#include "signalorderrecorder.h"
#include "system/usbhandling.h"

#include <QSignalSpy>

#include <functional>

using Layout = QMap<QString, QByteArray>; // device path -> content
// Registering the map type lets QTest::addColumn<Layout> and QFETCH carry it through the
// data-driven tests; without it those tests do not compile.
Q_DECLARE_METATYPE(Layout)

namespace {
// The eighteen exported files, in the order they are copied.
const QStringList exportList = {
    "DeviceSettings.xml", "DataSettings.xml", "Prefixes.xml", "DocuvixSettings.xml", "MainScreenSettings.xml",
    "KonfigSettings.xml", "SealCheckTestSettings.xml", "PeelTestSettings.xml", "InkTestSettings.xml",
    "PieceCounterReachedSettings.xml", "ExternalPrinterLists.xml", "CesXML.xml", "ChargenXML.xml", "RefsXML.xml",
    "SterisXML.xml", "TexteXML.xml", "UserXML.xml", "PackingListXML.xml",
};

// Every exported file in the service home, each with its own content.
Layout settingsFiles(const QStringList &except = {})
{
    // Each file gets content built from its own name, e.g. "UserXML.xml" holds "<UserXML.xml/>\n",
    // so a byte-for-byte comparison catches a file that was copied under another name.
    Layout home;
    for (const QString &name : exportList) {
        // Leaving a name out lets a test show that the export skips a file missing from the home
        // folder.
        if (!except.contains(name))
            home.insert(name, "<" + name.toLatin1() + "/>\n");
    }
    return home;
}

QStringList filesIn(const QString &folder, QDir::Filters kinds = QDir::Files | QDir::Dirs)
{
    // Hidden entries are included so leftovers are not missed, and sorting by name makes the
    // result comparable with a sorted key list. By default sub-folders are listed as well, so a
    // stale folder such as backup/keep would show up.
    return QDir(folder).entryList(kinds | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}
} // namespace

class TestUsbHandling : public QObject
{
    Q_OBJECT
private slots:
    void stickSign();
    void markerFolders_data();
    void markerFolders();
    void commandLines_data();
    void commandLines();

    void exportCopiesEveryPresentFileAndReplacesTheBackup();
    void exportWithoutStickOrWithFailingCopyIsReported();
    void import_data();
    void import();
};

void TestUsbHandling::stickSign()
{
    // Each search emits exactly one plugged or not-plugged signal, so three searches give three
    // signals here.
    RecordedDevice d;
    UsbHandling usb(d.platform);
    SignalOrderRecorder signalsSeen(&usb);
    usb.searchUSBStick();
    d.box.writeFile("/dev/sda");
    usb.searchUSBStick();
    QVERIFY(usb.isUsbPlugged());
    // A mounted stick without the device node does not count.
    QDir().mkpath(d.box.path("/data/media/usb0"));
    QFile::remove(d.box.path("/dev/sda"));
    usb.searchUSBStick();
    QVERIFY(!usb.isUsbPlugged());
    QCOMPARE(signalsSeen.names, (QStringList{"sendUsbIsNotPlugged", "sendUsbIsPlugged", "sendUsbIsNotPlugged"}));
    // Detection reads the file system only and runs no shell command.
    QVERIFY(d.sh.commands().isEmpty());
}

void TestUsbHandling::markerFolders_data()
{
    // columns: files on the sticks, the slot, the signals it sends
    QTest::addColumn<Layout>("sticks");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("expected");
    // The partner code ends in a Windows line end. The rows show that the line end is ignored, but
    // a trailing blank is not, and only the first line of Code.txt counts.
    const QByteArray code = "ORVO-SERVICE-7294\n";
    const QByteArray partner = "KOLT-CONFIG-5813\r\n";
    QTest::newRow("no stick") << Layout() << "searchForOrvoService" << QStringList();
    QTest::newRow("stick without folder")
        << Layout{{"/data/media/usb0/other.txt", ""}} << "searchForOrvoService" << QStringList();
    // A service folder without a matching code still opens the customer service, whereas a
    // non-matching partner folder (rows below) sends nothing.
    QTest::newRow("folder without Code.txt")
        << Layout{{"/data/media/usb0/orvoService/readme.txt", ""}} << "searchForOrvoService"
        << QStringList{"sendStartCustomerService"};
    QTest::newRow("service code")
        << Layout{{"/data/media/usb0/orvoService/Code.txt", code + "second line\n"}} << "searchForOrvoService"
        << QStringList{"sendStartOrvoService"};
    QTest::newRow("code followed by a blank")
        << Layout{{"/data/media/usb0/orvoService/Code.txt", "ORVO-SERVICE-7294 \n"}} << "searchForOrvoService"
        << QStringList{"sendStartCustomerService"};
    QTest::newRow("code on the second line only")
        << Layout{{"/data/media/usb0/orvoService/Code.txt", "\n" + code}} << "searchForOrvoService"
        << QStringList{"sendStartCustomerService"};
    QTest::newRow("usb1 when usb0 is absent")
        << Layout{{"/data/media/usb1/orvoService/Code.txt", code}} << "searchForOrvoService"
        << QStringList{"sendStartOrvoService"};
    QTest::newRow("usb1 when usb0 has no folder")
        << Layout{{"/data/media/usb0/x.txt", ""}, {"/data/media/usb1/orvoService/Code.txt", code}}
        << "searchForOrvoService" << QStringList{"sendStartOrvoService"};
    // usb0 is checked before usb1, and the first stick that has the folder decides, even when its
    // code does not match.
    QTest::newRow("usb0 wins over usb1")
        << Layout{{"/data/media/usb0/orvoService/x.txt", ""}, {"/data/media/usb1/orvoService/Code.txt", code}}
        << "searchForOrvoService" << QStringList{"sendStartCustomerService"};
    // The partner search also reaches usb3.
    QTest::newRow("partner code, Windows line end")
        << Layout{{"/data/media/usb3/koltConfig/Code.txt", partner}} << "searchForKoltConfig"
        << QStringList{"sendStartKoltConfig"};
    QTest::newRow("partner folder with the service code")
        << Layout{{"/data/media/usb0/koltConfig/Code.txt", code}} << "searchForKoltConfig" << QStringList();
    QTest::newRow("partner folder without Code.txt")
        << Layout{{"/data/media/usb0/koltConfig/x.txt", ""}} << "searchForKoltConfig" << QStringList();
    QTest::newRow("service folder does not open the partner menu")
        << Layout{{"/data/media/usb0/orvoService/Code.txt", partner}} << "searchForKoltConfig" << QStringList();
}

void TestUsbHandling::markerFolders()
{
    QFETCH(Layout, sticks);
    QFETCH(QString, slot);
    QFETCH(QStringList, expected);
    RecordedDevice d;
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it)
        writeTree(d.r, {{it.key(), it.value()}});
    UsbHandling usb(d.platform);
    SignalOrderRecorder signalsSeen(&usb);
    // The slot is called by name, so it must be invokable through the meta-object; an unknown name
    // makes invokeMethod return false and the test fail.
    QVERIFY(QMetaObject::invokeMethod(&usb, slot.toLatin1()));
    QCOMPARE(signalsSeen.names, expected);
}

void TestUsbHandling::commandLines_data()
{
    // columns: files in the sandbox, the slot, scripted failures (command
    // prefix after the root is put in), the command lines, the signals
    QTest::addColumn<Layout>("files");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("expectedCommands");
    QTest::addColumn<QStringList>("expectedSignals");
    // The recorded copy does not create the target file, so the export stops after its first
    // command.
    QTest::newRow("export: first copy")
        << Layout{{"/data/media/usb0/x", ""}, {"/home/orvo/DeviceSettings.xml", ""}} << "exportFiles"
        << QStringList()
        << QStringList{"cp -f ROOT/home/orvo/DeviceSettings.xml ROOT/data/media/usb0/backup/DeviceSettings.xml"}
        // the recorded copy writes no file, so the export cannot go on
        << QStringList{"sendExportFailed"};
    // A stick with no settings files at home finishes with no command at all; usb2 is accepted as
    // a stick.
    QTest::newRow("export: nothing to copy")
        << Layout{{"/data/media/usb2/x", ""}} << "exportFiles" << QStringList() << QStringList()
        << QStringList{"sendExportFinished"};
    QTest::newRow("export: no stick") << Layout{{"/home/orvo/DeviceSettings.xml", ""}} << "exportFiles"
                                      << QStringList() << QStringList() << QStringList{"sendExportFailed"};
    QTest::newRow("import: copy, flush, restart")
        << Layout{{"/data/media/usb1/backup/UserXML.xml", ""}} << "importFiles" << QStringList()
        << QStringList{"cp -f ROOT/data/media/usb1/backup/* ROOT/home/orvo/", "sync", "sudo reboot"}
        << QStringList{"sendImportFinished"};
    QTest::newRow("import: failing copy")
        << Layout{{"/data/media/usb0/backup/UserXML.xml", ""}} << "importFiles" << QStringList{"cp -f"}
        << QStringList{"cp -f ROOT/data/media/usb0/backup/* ROOT/home/orvo/"} << QStringList{"sendImportFailed"};
    // A failing sync still reports the import as finished, but the reboot that would follow is not
    // run.
    QTest::newRow("import: failing flush")
        << Layout{{"/data/media/usb0/backup/UserXML.xml", ""}} << "importFiles" << QStringList{"sync"}
        << QStringList{"cp -f ROOT/data/media/usb0/backup/* ROOT/home/orvo/", "sync"}
        << QStringList{"sendImportFinished"};
    // Files that sit on the stick but outside backup/ do not count, and nothing is run.
    QTest::newRow("import: no backup folder")
        << Layout{{"/data/media/usb0/UserXML.xml", ""}} << "importFiles" << QStringList() << QStringList()
        << QStringList{"sendNoImportFilesFound"};
}

void TestUsbHandling::commandLines()
{
    QFETCH(Layout, files);
    QFETCH(QString, slot);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, expectedCommands);
    QFETCH(QStringList, expectedSignals);
    RecordedDevice d;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeTree(d.r, {{it.key(), it.value()}});
    for (const QString &prefix : failing)
        d.sh.script(prefix, {1, {}, false});
    UsbHandling usb(d.platform);
    SignalOrderRecorder signalsSeen(&usb);
    QVERIFY(QMetaObject::invokeMethod(&usb, slot.toLatin1()));
    // The chains end asynchronously, so the event loop is polled until chainEnded reports that the
    // chain is done.
    QTRY_VERIFY(chainEnded(usb));
    // The expected lines use the placeholder ROOT, which is replaced by the sandbox root so the
    // comparison does not depend on where the sandbox lives.
    expectedCommands.replaceInStrings("ROOT", d.r);
    QCOMPARE(d.sh.commands(), expectedCommands);
    QCOMPARE(signalsSeen.names, expectedSignals);
}

// ---------------------------------------------------------------------------
// Chains run for real against the simulated stick

void TestUsbHandling::exportCopiesEveryPresentFileAndReplacesTheBackup()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    // Prefixes.xml is left out, so 17 of the 18 listed files exist, and the expected command list
    // below skips it.
    const Layout home = settingsFiles({"Prefixes.xml"});
    writeTree(d.path("/home/orvo"), home);
    // NetworkSettings.xml is not in the export list, so it must not reach the backup.
    writeTree(d.path("/home/orvo"), {{"NetworkSettings.xml", "<N/>\n"}}); // not a file of the export
    // The stick starts with an old backup, including a sub-folder, and a file outside backup/ that
    // must survive the export.
    QVERIFY(d.stickIn({{"backup/old.xml", "old"}, {"backup/keep/x", ""}, {"photo.jpg", "jpg"}}));

    UsbHandling usb(d.platform);
    QSignalSpy finished(&usb, &UsbHandling::sendExportFinished);
    QSignalSpy failed(&usb, &UsbHandling::sendExportFailed);
    usb.exportFiles();
    // The export emits its finish signal only after its asynchronous copies, so the test waits up
    // to 20 s.
    QVERIFY(finished.wait(20000));
    QCOMPARE(failed.count(), 0);

    // One copy per file, one after the other, in the list's order, by the
    // exact command line.
    const QString r = d.root();
    QStringList expected;
    for (const char *name :
         {"DeviceSettings.xml", "DataSettings.xml", "DocuvixSettings.xml", "MainScreenSettings.xml",
          "KonfigSettings.xml", "SealCheckTestSettings.xml", "PeelTestSettings.xml", "InkTestSettings.xml",
          "PieceCounterReachedSettings.xml", "ExternalPrinterLists.xml", "CesXML.xml", "ChargenXML.xml",
          "RefsXML.xml", "SterisXML.xml", "TexteXML.xml", "UserXML.xml", "PackingListXML.xml"})
        expected << "cp -f " + r + "/home/orvo/" + name + " " + r + "/data/media/usb0/backup/" + name;
    QCOMPARE(d.commandLog(), expected);

    // The backup folder holds exactly the seventeen files, byte for byte;
    // what it held before is gone, the rest of the stick is untouched.
    const QString backup = d.path("/data/media/usb0/backup");
    QStringList names = home.keys();
    names.sort();
    // An exact match shows that old.xml and keep/ were removed and that NetworkSettings.xml was
    // not copied.
    QCOMPARE(filesIn(backup), names);
    for (const QString &name : names)
        QCOMPARE(readFile(backup + "/" + name), home.value(name));
    QCOMPARE(readFile(d.path("/data/media/usb0/photo.jpg")), QByteArray("jpg"));
    // The backup path is reported with a trailing slash.
    QCOMPARE(usb.backupPath(), backup + "/");
}

void TestUsbHandling::exportWithoutStickOrWithFailingCopyIsReported()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    writeTree(d.path("/home/orvo"), settingsFiles());
    UsbHandling usb(d.platform);
    QSignalSpy finished(&usb, &UsbHandling::sendExportFinished);
    QSignalSpy failed(&usb, &UsbHandling::sendExportFailed);

    // No stick: nothing is copied anywhere, and the scene hears of it.
    usb.exportFiles();
    // The count is checked without waiting, so the no-stick failure must be emitted synchronously
    // from exportFiles.
    QCOMPARE(failed.count(), 1);

    // After an export the stick is pulled: the old folder is no target.
    QVERIFY(d.stickIn());
    usb.exportFiles();
    QVERIFY(finished.wait(20000));
    QVERIFY(d.stickOut());
    usb.exportFiles();
    QCOMPARE(failed.count(), 2);
    QCOMPARE(finished.count(), 1);
    // After the pull, the export must not recreate the stale mount folder.
    QVERIFY(!QFileInfo::exists(d.path("/data/media/usb0")));

    // A copy that fails, and one that claims success without the file
    // arriving: each ends the export at its first copy, reported.
    QVERIFY(d.stickIn());
    for (int exitCode : {1, 0}) {
        const int logged = d.commandLog().size();
        // cp is scripted to answer with this exit code without copying. With 1 the copy fails;
        // with 0 the copy claims success but the target file is missing.
        d.answer("cp", exitCode);
        usb.exportFiles();
        QVERIFY(failed.wait(20000));
        // Each run logs exactly one command, which proves that the export stops at its first copy.
        QCOMPARE(d.commandLog().size(), logged + 1);
    }
    QCOMPARE(finished.count(), 1);

    // A real failure in the middle: the second file cannot be read.
    QFile::remove(d.path("/home/orvo/DataSettings.xml"));
    // A directory in place of the second file makes the real copy of that file fail.
    QVERIFY(QDir().mkpath(d.path("/home/orvo/DataSettings.xml")));
    usb.exportFiles();
    QVERIFY(failed.wait(20000));
    // The first file was copied before the failure and stays in the backup.
    QCOMPARE(filesIn(d.path("/data/media/usb0/backup")), QStringList{"DeviceSettings.xml"});
    QCOMPARE(finished.count(), 1);
    // Five failures in total: one with no stick, one after the pull, two scripted, and one here.
    QCOMPARE(failed.count(), 5);
}

void TestUsbHandling::import_data()
{
    // columns: the stick's files, what the service home holds afterwards
    // (name -> content), the signals, whether the device restarts
    QTest::addColumn<Layout>("stick");
    QTest::addColumn<Layout>("home");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<bool>("restarts");
    // Only the contents of backup/ are imported; UserXML.xml at the stick's top level is ignored.
    // Extra.xml, which is not in the export list, is imported too, and DeviceSettings.xml at home
    // is kept.
    QTest::newRow("backup folder")
        << Layout{{"backup/UserXML.xml", "<U/>"}, {"backup/Extra.xml", "<E/>"}, {"UserXML.xml", "not this"}}
        << Layout{{"UserXML.xml", "<U/>"}, {"Extra.xml", "<E/>"}, {"DeviceSettings.xml", "<D/>"}}
        << QStringList{"sendImportFinished"} << true;
    QTest::newRow("no backup folder") << Layout{{"UserXML.xml", "<U/>"}}
                                      << Layout{{"UserXML.xml", "<old/>"}, {"DeviceSettings.xml", "<D/>"}}
                                      << QStringList{"sendNoImportFilesFound"} << false;
    // The copy is not recursive: the files arrive, the copy still fails.
    QTest::newRow("backup folder with a sub-folder")
        << Layout{{"backup/UserXML.xml", "<U/>"}, {"backup/sub/Deep.xml", "<X/>"}}
        << Layout{{"UserXML.xml", "<U/>"}, {"DeviceSettings.xml", "<D/>"}} << QStringList{"sendImportFailed"}
        << false;
    // Names that would be commands if they reached a shell as text.
    QTest::newRow("file names that look like commands")
        << Layout{{"backup/a; touch pwned1", "1"}, {"backup/$(touch pwned2)", "2"}, {"backup/`touch pwned3`", "3"}}
        << Layout{{"a; touch pwned1", "1"}, {"$(touch pwned2)", "2"}, {"`touch pwned3`", "3"},
                  {"UserXML.xml", "<old/>"}, {"DeviceSettings.xml", "<D/>"}}
        << QStringList{"sendImportFinished"} << true;
}

void TestUsbHandling::import()
{
    QFETCH(Layout, stick);
    QFETCH(Layout, home);
    QFETCH(QStringList, expectedSignals);
    QFETCH(bool, restarts);
    SimulatedDevice d;
    QVERIFY(d.isReady());
    writeTree(d.path("/home/orvo"), {{"UserXML.xml", "<old/>"}, {"DeviceSettings.xml", "<D/>"}});
    QVERIFY(d.stickIn(stick));

    UsbHandling usb(d.platform);
    SignalOrderRecorder signalsSeen(&usb);
    usb.importFiles();
    const QString r = d.root();
    // Only the no-backup row skips the copy; that case reports synchronously, so it needs no
    // waiting.
    const bool copies = expectedSignals.first() != "sendNoImportFilesFound";
    if (copies) {
        QTRY_VERIFY_WITH_TIMEOUT(!signalsSeen.names.isEmpty(), 20000);
        if (restarts)
            QTRY_VERIFY_WITH_TIMEOUT(d.commandLog().size() == 3, 20000);
        // A short extra wait catches any signal or command that arrives late and would break the
        // exact comparisons below.
        QTest::qWait(100);
    }
    QCOMPARE(signalsSeen.names, expectedSignals);
    // The copy receives the stick's names from the shell's expansion.
    const QStringList log = d.commandLog();
    // The log holds 3 lines after a restart, 1 after a failed copy, and none when no import files
    // were found.
    QCOMPARE(log.size(), copies ? (restarts ? 3 : 1) : 0);
    if (copies) {
        // QVERIFY2 prints the logged line if the prefix does not match.
        QVERIFY2(log.first().startsWith("cp -f " + r + "/data/media/usb0/backup/"), qPrintable(log.first()));
        QVERIFY(log.first().endsWith(" " + r + "/home/orvo/"));
        const QStringList rest = restarts ? QStringList{"sync", "sudo reboot"} : QStringList();
        QCOMPARE(log.mid(1), rest);
    }

    const QString homeFolder = d.path("/home/orvo");
    QStringList names = home.keys();
    names.sort();
    // Only files are listed, so a sub-folder does not appear even if one was copied to home.
    QCOMPARE(filesIn(homeFolder, QDir::Files), names);
    for (const QString &name : names)
        QCOMPARE(readFile(homeFolder + "/" + name), home.value(name));
    for (const char *pwned : {"pwned1", "pwned2", "pwned3"})
        QVERIFY(!QFileInfo::exists(d.path("/home/orvo/") + pwned) && !QFileInfo::exists(pwned));
}

SEALER_TEST_MAIN(TestUsbHandling)
#include "tst_usbhandling.moc"
