/*
 * Checks the Startup helpers against a Sandbox whose root prefixes every system path, so each
 * expected command or path is built from box.root() or box.path(). Commands go to a
 * RecordingCommandRunner and are compared as exact strings in their exact order. Marker files
 * written into the sandbox select the branches of the environment, splash and scene choices. Each
 * test makes its own Sandbox, so files written in one case never reach another.
 */
#include "app/startup.h"
#include "recordingcommandrunner.h"
#include "testsupport.h"

using TestSupport::Sandbox;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void systemPreparation();
    void environment_data();
    void environment();
    void splash_data();
    void splash();
    void fileCleanupAndScreen();
    void sceneChoice();
};

void TestStartup::systemPreparation()
{
    Sandbox box;
    RecordingCommandRunner sh;
    Startup::prepareSystem(Platform(box.paths(), sh));
    const QString r = box.root();
    // The clock is set first, then the four serial devices are opened up, each device path
    // carrying the sandbox root.
    QCOMPARE(sh.commands(), (QStringList{
        "sudo hwclock -s",
        "sudo chmod 666 " + r + "/dev/ttyAMA0",
        "sudo chmod 666 " + r + "/dev/ttyS0",
        "sudo chmod 666 " + r + "/dev/serial0",
        "sudo chmod 666 " + r + "/dev/serial1",
    }));
    // On the device (empty root) the lines read exactly as the system expects.
    RecordingCommandRunner device;
    // A default SystemPaths has an empty root, so entry 1, the first chmod, carries no prefix at
    // all.
    Startup::prepareSystem(Platform(SystemPaths(), device));
    QCOMPARE(device.commands().at(1), QString("sudo chmod 666 /dev/ttyAMA0"));
}

void TestStartup::environment_data()
{
    // columns: "/home/orvo/allLanguagesActive.txt" present, QTGLESSTREAM_DISPLAY value,
    // keyboard layout path expected, high-DPI and physical size expected
    QTest::addColumn<bool>("allLanguages");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("layoutPath");
    QTest::addColumn<bool>("highDpi");
    // Without the all-languages marker the layout path is the built-in ":/layouts", and with it
    // the variable ends up empty. A streamed display value turns high DPI off and leaves both
    // physical sizes unset.
    QTest::newRow("built-in layouts, local display") << false << QByteArray() << QByteArray(":/layouts") << true;
    QTest::newRow("all languages, local display") << true << QByteArray() << QByteArray() << true;
    QTest::newRow("built-in layouts, streamed display") << false << QByteArray("host:1") << QByteArray(":/layouts") << false;
}

void TestStartup::environment()
{
    QFETCH(bool, allLanguages);
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, layoutPath);
    QFETCH(bool, highDpi);
    const QStringList touched = {"QT_XKB_CONFIG_ROOT", "QT_IM_MODULE", "QT_VIRTUALKEYBOARD_LAYOUT_PATH",
                                 "QT_QPA_EGLFS_PHYSICAL_WIDTH", "QT_QPA_EGLFS_PHYSICAL_HEIGHT",
                                 "QTGLESSTREAM_DISPLAY"};
    // Every variable is cleared first, so neither a value from an earlier row nor one from the
    // outer environment can make a comparison pass. They are cleared again at the end so later
    // tests start clean.
    for (const QString &v : touched)
        qunsetenv(qPrintable(v));
    Sandbox box;
    if (allLanguages)
        box.writeFile("/home/orvo/allLanguagesActive.txt");
    if (!stream.isEmpty())
        qputenv("QTGLESSTREAM_DISPLAY", stream);

    // The return value says whether high DPI was chosen, and only then are the width 213 and
    // height 120 set.
    QCOMPARE(Startup::prepareEnvironment(box.paths()), highDpi);
    QCOMPARE(qgetenv("QT_XKB_CONFIG_ROOT"), QByteArray("/usr/share/X11/xkb"));
    QCOMPARE(qgetenv("QT_IM_MODULE"), QByteArray("qtvirtualkeyboard"));
    QCOMPARE(qgetenv("QT_VIRTUALKEYBOARD_LAYOUT_PATH"), layoutPath);
    QCOMPARE(qgetenv("QT_QPA_EGLFS_PHYSICAL_WIDTH"), highDpi ? QByteArray("213") : QByteArray());
    QCOMPARE(qgetenv("QT_QPA_EGLFS_PHYSICAL_HEIGHT"), highDpi ? QByteArray("120") : QByteArray());
    for (const QString &v : touched)
        qunsetenv(qPrintable(v));
}

void TestStartup::splash_data()
{
    // columns: restart-state file, splash image, external-monitor marker present;
    // image expected on the frame buffer ("" = no splash)
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QString>("shown");
    // A splash is produced only with both the restart marker and the image present. The external
    // marker then picks asplashimage.raw instead of optimizing.raw.
    QTest::newRow("fresh boot") << false << true << true << "";
    QTest::newRow("fresh boot, built-in") << false << true << false << "";
    QTest::newRow("no splash image") << true << false << true << "";
    QTest::newRow("restart, built-in") << true << true << false << "/home/orvo/optimizing.raw";
    QTest::newRow("restart, external") << true << true << true << "/home/orvo/asplashimage.raw";
}

void TestStartup::splash()
{
    QFETCH(bool, restarted);
    QFETCH(bool, image);
    QFETCH(bool, external);
    QFETCH(QString, shown);
    Sandbox box;
    if (restarted)
        box.writeFile("/tmp/machineStarted.txt");
    if (image)
        box.writeFile("/home/orvo/optimizing.raw");
    if (external)
        box.writeFile("/home/orvo/externMonitorActive.txt");
    // Here sudo itself is looked up under the root. With a root of /r the expected text is
    // "/r/usr/bin/sudo /bin/bash -c 'cat /r/home/orvo/optimizing.raw > /r/dev/fb1'".
    const QString expected = shown.isEmpty()
        ? QString()
        : box.path("/usr/bin/sudo") + " /bin/bash -c 'cat " + box.path(shown) + " > " + box.path("/dev/fb1") + "'";
    QCOMPARE(Startup::splashCommand(box.paths()), expected);
}

void TestStartup::fileCleanupAndScreen()
{
    Sandbox box;
    RecordingCommandRunner sh;
    const Platform platform(box.paths(), sh);
    const QString r = box.root();

    // With none of the files present, both removals record no command.
    Startup::removeObsoleteTraceFiles(platform);
    Startup::removeStickLeftovers(platform);
    QCOMPARE(sh.commands(), QStringList()); // nothing to remove

    box.writeFile("/home/orvo/Network/Tracelog.csv");
    box.writeFile("/home/orvo/TraceLogXML.xml");
    // One csv file under /data/media leads to a single wildcard rm of *.csv, not to one rm per
    // file.
    box.writeFile("/data/media/usb0hv 321 K-V.csv");
    Startup::removeObsoleteTraceFiles(platform);
    Startup::disableDisplay(platform);
    Startup::removeStickLeftovers(platform);
    Startup::disableScreenSaver(platform);
    // Commands appear in call order, and the display and screen-saver steps add theirs with no
    // file check.
    QCOMPARE(sh.commands(), (QStringList{
        "sudo rm " + r + "/home/orvo/Network/Tracelog.csv",
        "sudo rm " + r + "/home/orvo/TraceLogXML.xml",
        "sudo echo disable > " + r + "/dev/ft801",
        "sudo rm " + r + "/data/media/*.csv",
        "sudo xset s off",
        "sudo xset -dpms",
        "sudo xset s noblank",
    }));
}

void TestStartup::sceneChoice()
{
    Sandbox box;
    // Without the external-monitor marker the scene is main2, and with it the scene is main.
    QCOMPARE(Startup::sceneUrl(box.paths()), QUrl("qrc:/main2"));
    box.writeFile("/home/orvo/externMonitorActive.txt");
    QCOMPARE(Startup::sceneUrl(box.paths()), QUrl("qrc:/main"));
}

SEALER_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
