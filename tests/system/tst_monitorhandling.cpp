/*
 * Drives MonitorHandling's display switches against a recorded device and checks three things: the
 * command chain each switch runs, the boot files it writes to the home folder, and the marker
 * files it leaves. Data rows pair each switch call with its expected chain. externalChain and
 * internalChain differ only in the link target for the X11 display configuration. A second group
 * scripts one step to fail and counts the command lines run before the chain stops. A simulated
 * device then runs a chain for real, and the last test covers the languages marker and the
 * start-up signals.
 */
#include "devicefixture.h"
#include "signalorderrecorder.h"
#include "system/monitorhandling.h"

#include <QSignalSpy>

#include <functional>

using MonitorCall = std::function<void(MonitorHandling &)>;
// Registering the std::function type lets a QTest data column hold it and QFETCH return it.
Q_DECLARE_METATYPE(MonitorCall)

namespace {
// Expected configLCD.txt after a full-resolution external or an internal switch; the
// low-resolution rows expect two hdmi lines put before it.
const QByteArray bootConfig = "dtoverlay=pi3-disable-bt\n"
                              "enable_uart=1\n"
                              "core_freq=250\n"
                              "dtoverlay=ft8x1_hat_gpio\n"
                              "kernel=kernel7c.img\n"
                              "disable_splash=1\n";
// Every row of switches expects exactly this silentcmdline.txt, whatever the switch.
const QByteArray cmdline = "dwc_otg.lpm_enable=0 root=/dev/mmcblk0p2 rootfstype=f2fs elevator=deadline "
                           "fsck.repair=yes rootwait ft801ctsa.rotate=0 quiet console=tty3 loglevel=0 logo.nologo "
                           "vt.global_cursor_default=0";

// The five command lines of the external switch, in the order they run; each ROOT is replaced per
// device before comparing.
const QStringList externalChain = {
    "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/configLCD.txt ROOT/boot/config.txt",
    "ROOT/usr/bin/sudo ln -sf ROOT/etc/lxde_hdmi ROOT/usr/share/X11/xorg.conf.d/99-fbturbo.conf",
    "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/silentcmdline.txt ROOT/boot/cmdline.txt",
    "sudo sync",
    "sudo reboot",
};
const QStringList internalChain = {
    "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/configLCD.txt ROOT/boot/config.txt",
    "ROOT/usr/bin/sudo ln -sf ROOT/etc/lxde_lcd ROOT/usr/share/X11/xorg.conf.d/99-fbturbo.conf",
    "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/silentcmdline.txt ROOT/boot/cmdline.txt",
    "sudo sync",
    "sudo reboot",
};

} // namespace

class TestMonitorHandling : public QObject
{
    Q_OBJECT
private slots:
    void switches_data();
    void switches();
    void failingSteps_data();
    void failingSteps();
    void switchRunsForRealAndStopsAtAFailedCopy();
    void languagesMarker();
};

void TestMonitorHandling::switches_data()
{
    // columns: the switch, markers before, the command lines, the boot
    // configuration, markers present afterwards (externMonitorActive,
    // blankMouse)
    QTest::addColumn<MonitorCall>("call");
    QTest::addColumn<bool>("markersBefore");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("externMonitor");
    QTest::addColumn<bool>("blankMouse");
    // For example, the low-resolution rows expect "hdmi_group=2\nhdmi_mode=9\n" followed by the
    // six bootConfig lines.
    const QByteArray lowRes = "hdmi_group=2\nhdmi_mode=9\n" + bootConfig;
    // markersBefore alternates between rows, so each marker is checked both when it is written and
    // when it is removed. With switchToExternalMonitor, true leaves no blankMouse marker and false
    // writes it; the low-resolution rows expect true to write it and false to remove it.
    QTest::newRow("external, no mouse")
        << MonitorCall([](MonitorHandling &m) { m.switchToExternalMonitor(false); }) << false << externalChain
        << bootConfig << true << true;
    QTest::newRow("external, mouse")
        << MonitorCall([](MonitorHandling &m) { m.switchToExternalMonitor(true); }) << true << externalChain
        << bootConfig << true << false;
    QTest::newRow("external low resolution, mouse")
        << MonitorCall([](MonitorHandling &m) { m.switchToExternalLowResolutionMonitor(true); }) << false
        << externalChain << lowRes << true << true;
    QTest::newRow("external low resolution, no mouse")
        << MonitorCall([](MonitorHandling &m) { m.switchToExternalLowResolutionMonitor(false); }) << true
        << externalChain << lowRes << true << false;
    QTest::newRow("internal") << MonitorCall([](MonitorHandling &m) { m.switchToInternalMonitor(); }) << true
                              << internalChain << bootConfig << false << true;
}

void TestMonitorHandling::switches()
{
    QFETCH(MonitorCall, call);
    QFETCH(bool, markersBefore);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, config);
    QFETCH(bool, externMonitor);
    QFETCH(bool, blankMouse);
    RecordedDevice d;
    if (markersBefore) {
        d.box.writeFile("/home/orvo/externMonitorActive.txt", "yes");
        d.box.writeFile("/home/orvo/blankMouse.txt", "yes");
    }
    // The old content is longer than any new one, so any bytes not replaced would show up in the
    // config comparison.
    d.box.writeFile("/home/orvo/configLCD.txt", "a much longer old configuration that must not shine through\n");
    MonitorHandling monitor(d.platform);
    call(monitor);
    call(monitor); // a second tap while the switch runs starts nothing
    // QTRY_VERIFY spins the event loop and retries until chainEnded holds or its timeout passes,
    // so the chain may end after the calls return.
    QTRY_VERIFY(chainEnded(monitor));
    // replaceInStrings changes expected in place and returns it; an equal list also proves the
    // second call added no second chain.
    QCOMPARE(d.sh.commands(), expected.replaceInStrings("ROOT", d.r));
    QCOMPARE(d.box.readFile("/home/orvo/configLCD.txt"), config);
    QCOMPARE(d.box.readFile("/home/orvo/silentcmdline.txt"), cmdline);
    QCOMPARE(QFileInfo::exists(d.box.path("/home/orvo/externMonitorActive.txt")), externMonitor);
    QCOMPARE(QFileInfo::exists(d.box.path("/home/orvo/blankMouse.txt")), blankMouse);
    if (externMonitor)
        QCOMPARE(d.box.readFile("/home/orvo/externMonitorActive.txt"), QByteArray("yes"));
    if (blankMouse)
        QCOMPARE(d.box.readFile("/home/orvo/blankMouse.txt"), QByteArray("yes"));
    // Every file is complete: no temporary file is left beside them.
    QCOMPARE(QDir(d.box.path("/home/orvo")).entryList({"*.tmp", "*~", ".*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestMonitorHandling::failingSteps_data()
{
    // columns: the step that fails (prefix after the root is put in), how
    // many command lines run before the chain stops
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("commands");
    // When the first copy fails, only that one line runs.
    QTest::newRow("boot configuration copy") << "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/configLCD.txt" << 1;
    // The display link's exit code is not looked at.
    QTest::newRow("display link") << "ROOT/usr/bin/sudo ln -sf" << 5;
    // Three lines: the two before the failing copy and the copy itself; sync and reboot never run.
    QTest::newRow("command line copy") << "ROOT/usr/bin/sudo cp -f ROOT/home/orvo/silentcmdline.txt" << 3;
    // Four lines: sync fails, so reboot is not reached.
    QTest::newRow("flush") << "sudo sync" << 4;
}

void TestMonitorHandling::failingSteps()
{
    QFETCH(QString, failing);
    QFETCH(int, commands);
    // Each failing step is checked in both chains, each on a fresh device so the recorded command
    // lines do not mix.
    for (const QStringList &chain : {externalChain, internalChain}) {
        RecordedDevice d;
        // Copying failing keeps the fetched value with its ROOT placeholder for the second pass of
        // the loop.
        d.sh.script(QString(failing).replace("ROOT", d.r), {1, {}, false});
        MonitorHandling monitor(d.platform);
        if (chain == externalChain)
            monitor.switchToExternalMonitor(false);
        else
            monitor.switchToInternalMonitor();
        QTRY_VERIFY(chainEnded(monitor));
        // The copy into a QStringList is needed because chain is const and replaceInStrings
        // changes its list in place.
        QCOMPARE(d.sh.commands(), QStringList(chain.mid(0, commands)).replaceInStrings("ROOT", d.r));
    }
}

void TestMonitorHandling::switchRunsForRealAndStopsAtAFailedCopy()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    MonitorHandling monitor(d.platform);
    monitor.switchToExternalMonitor(true);
    // Real commands are slow, so the wait is up to ten seconds for the five logged lines.
    QTRY_VERIFY_WITH_TIMEOUT(d.commandLog().size() == 5, 10000);
    QVERIFY(chainEnded(monitor));
    QCOMPARE(readFile(d.path("/boot/config.txt")), bootConfig);
    QCOMPARE(readFile(d.path("/boot/cmdline.txt")), cmdline);
    QCOMPARE(QFileInfo(d.path("/usr/share/X11/xorg.conf.d/99-fbturbo.conf")).symLinkTarget(), d.path("/etc/lxde_hdmi"));
    QCOMPARE(d.commandLog().last(), QString("sudo reboot"));

    // Back to the built-in display, but the copy to /boot fails: the old
    // boot files stay and there is no restart.
    d.answer("cp", 1);
    monitor.switchToInternalMonitor();
    // Six entries: the five from the first switch plus the failed copy.
    QTRY_VERIFY_WITH_TIMEOUT(d.commandLog().size() == 6, 10000);
    QVERIFY(chainEnded(monitor));
    QCOMPARE(d.commandLog().size(), 6);
    QCOMPARE(d.commandLog().last(), "sudo cp -f " + d.path("/home/orvo/configLCD.txt") + " " + d.path("/boot/config.txt"));
    // The externMonitorActive marker is already gone even though the chain stopped at its first
    // copy.
    QVERIFY(!QFileInfo::exists(d.path("/home/orvo/externMonitorActive.txt")));
    // The link still points at the HDMI file because the ln step never ran.
    QCOMPARE(QFileInfo(d.path("/usr/share/X11/xorg.conf.d/99-fbturbo.conf")).symLinkTarget(), d.path("/etc/lxde_hdmi"));
}

void TestMonitorHandling::languagesMarker()
{
    RecordedDevice d;
    MonitorHandling monitor(d.platform);
    QSignalSpy state(&monitor, &MonitorHandling::sendStateOfLanguagesFile);
    monitor.checkIfLanguagesFileExists();
    monitor.createAllLanguagesFile();
    QCOMPARE(d.box.readFile("/home/orvo/allLanguagesActive.txt"), QByteArray("yes"));
    monitor.checkIfLanguagesFileExists();
    monitor.deleteAllLanguagesFile();
    monitor.deleteAllLanguagesFile(); // nothing left to remove
    monitor.checkIfLanguagesFileExists();
    // The three checks report false, true, false: before creation, after it, and after the two
    // deletions.
    QCOMPARE(state, (QList<QVariantList>{{false}, {true}, {false}}));
    // The marker is written and removed without any command line.
    QVERIFY(d.sh.commands().isEmpty());

    SignalOrderRecorder started(&monitor);
    monitor.startedWithInternMonitor();
    monitor.startedWithExternMonitor();
    // The recorder lists the signals in the order the two calls emitted them.
    QCOMPARE(started.names, (QStringList{"sendStartedWithInternMonitor", "sendStartedWithExternMonitor"}));
}

SEALER_TEST_MAIN(TestMonitorHandling)
#include "tst_monitorhandling.moc"
