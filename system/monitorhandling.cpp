/*
 * Switches the display used at the next start by rewriting files and restarting the device. Each
 * switch slot refuses to run while the chain is busy. It then writes the marker files and a
 * configuration file in the service home, and queues the steps on the one CommandChain. Each step
 * runs on its own process from makeStep, so its end is logged under its own label. The languages
 * marker is only written, removed or tested.
 */
#include "system/monitorhandling.h"

#include "system/atomicfile.h"
#include "system/childprocesses.h"
#include "system/commandchain.h"
#include "system/commandrunner.h"

#include <QDebug>
#include <QFile>

namespace {
const char externMarker[] = "/home/orvo/externMonitorActive.txt";
const char mouseMarker[] = "/home/orvo/blankMouse.txt";
const char languagesMarker[] = "/home/orvo/allLanguagesActive.txt";
const char configFile[] = "/home/orvo/configLCD.txt";
const char cmdlineFile[] = "/home/orvo/silentcmdline.txt";
} // namespace

const QByteArray MonitorHandling::bootConfiguration = QByteArrayLiteral(
    "dtoverlay=pi3-disable-bt\n"
    "enable_uart=1\n"
    "core_freq=250\n"
    "dtoverlay=ft8x1_hat_gpio\n"
    "kernel=kernel7c.img\n"
    "disable_splash=1\n");

const QByteArray MonitorHandling::lowResolutionLines = QByteArrayLiteral("hdmi_group=2\nhdmi_mode=9\n");

const QByteArray MonitorHandling::kernelCommandLine = QByteArrayLiteral(
    "dwc_otg.lpm_enable=0 root=/dev/mmcblk0p2 rootfstype=f2fs elevator=deadline fsck.repair=yes rootwait "
    "ft801ctsa.rotate=0 quiet console=tty3 loglevel=0 logo.nologo vt.global_cursor_default=0");

// Members start in header order, so steps exists before the step processes; all of them are
// children of this object.
MonitorHandling::MonitorHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , steps(new CommandChain(platform, this))
    , hdmiFileProcess(makeStep("hdmi file copied finished"))
    , hdmiLinkProcess(makeStep("goHdmi finished"))
    , lcdFileProcess(makeStep("lcdFile copied finished"))
    , lcdLinkProcess(makeStep("golcd finished"))
    , cmdlineProcess(makeStep("cmdlineupdate finished"))
    , syncProcess(makeStep("sync finished"))
{
}

MonitorHandling::~MonitorHandling()
{
    steps->stop();
    stopChildProcesses(this);
}

QProcess *MonitorHandling::makeStep(const char *label)
{
    auto *process = new QProcess(this);
    // The label pointer is captured, not copied, so it must live as long as this object, as the
    // literals passed here do.
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [label](int exitCode, QProcess::ExitStatus exitStatus) {
                qDebug() << label << "exitCode: " << exitCode << "exitStatus: " << exitStatus;
            });
    return process;
}

// Only whether the file exists counts; removing a marker that is absent changes nothing.
void MonitorHandling::writeMarker(const char *absolutePath, bool present)
{
    const QString file = platform.path(QLatin1String(absolutePath));
    if (present)
        AtomicFile::write(file, QByteArrayLiteral("yes"));
    else
        QFile::remove(file);
}

void MonitorHandling::prepareExternal(bool blankMouse, const QByteArray &configuration)
{
    writeMarker(mouseMarker, blankMouse);
    writeMarker(externMarker, true);
    // Written before the chain is queued, because the chain's first step copies this file into
    // "/boot".
    AtomicFile::write(platform.path(QLatin1String(configFile)), configuration);
    qDebug() << "writeConfigForExternalMonitor";
    qDebug() << "startUsingHDMIFileProcess";
    startChain(hdmiFileProcess, hdmiLinkProcess, "/etc/lxde_hdmi");
}

bool MonitorHandling::switching() const
{
    // A second tap while a switch runs would start a step that is running.
    if (steps->isIdle())
        return false;
    qDebug() << "Monitor switch already running: " << true;
    return true;
}

void MonitorHandling::switchToExternalMonitor(bool showMouse)
{
    // The marker blanks the mouse when the mouse is not to be shown.
    if (!switching())
        prepareExternal(!showMouse, bootConfiguration);
}

// The file written is the two low-resolution lines followed by the whole boot configuration.
void MonitorHandling::switchToExternalLowResolutionMonitor(bool showMouse)
{
    // This variant has always treated the flag the other way round.
    if (!switching())
        prepareExternal(showMouse, lowResolutionLines + bootConfiguration);
}

void MonitorHandling::switchToInternalMonitor()
{
    if (switching())
        return;
    // Only the extern marker goes; the mouse marker stays as the last external switch left it.
    writeMarker(externMarker, false);
    AtomicFile::write(platform.path(QLatin1String(configFile)), bootConfiguration);
    startChain(lcdFileProcess, lcdLinkProcess, "/etc/lxde_lcd");
}

// Six steps in order: configuration copy, display link, kernel command line file written and then
// copied to "/boot", flush, reboot. The link needs only a normal exit; the copies and the flush
// also need exit code 0.
void MonitorHandling::startChain(QProcess *fileCopy, QProcess *link, const char *linkTarget)
{
    using Needs = CommandChain::Needs;
    const QString sudo = platform.path(QStringLiteral("/usr/bin/sudo"));
    steps->runChecked(sudo + QStringLiteral(" cp -f ") + platform.path(QLatin1String(configFile)) + QLatin1Char(' ')
                          + platform.path(QStringLiteral("/boot/config.txt")),
                      Needs::Success, fileCopy);
    // An existing link that ln could not replace still points right.
    steps->runChecked(sudo + QStringLiteral(" ln -sf ") + platform.path(QLatin1String(linkTarget)) + QLatin1Char(' ')
                          + platform.path(QStringLiteral("/usr/share/X11/xorg.conf.d/99-fbturbo.conf")),
                      Needs::NormalExit, link);
    // Written inside a step, so the file is produced only when the chain gets this far, not when
    // the switch is asked for.
    steps->then([this] { AtomicFile::write(platform.path(QLatin1String(cmdlineFile)), kernelCommandLine); });
    steps->runChecked(sudo + QStringLiteral(" cp -f ") + platform.path(QLatin1String(cmdlineFile)) + QLatin1Char(' ')
                          + platform.path(QStringLiteral("/boot/cmdline.txt")),
                      Needs::Success, cmdlineProcess);
    steps->runChecked(QStringLiteral("sudo sync"), Needs::Success, syncProcess);
    steps->then([this] { platform.commands().run(QStringLiteral("sudo reboot")); });
}

void MonitorHandling::startedWithInternMonitor()
{
    emit sendStartedWithInternMonitor();
}

void MonitorHandling::startedWithExternMonitor()
{
    emit sendStartedWithExternMonitor();
}

void MonitorHandling::createAllLanguagesFile()
{
    writeMarker(languagesMarker, true);
}

void MonitorHandling::deleteAllLanguagesFile()
{
    writeMarker(languagesMarker, false);
}

void MonitorHandling::checkIfLanguagesFileExists()
{
    // Tested through the platform paths, so a sandbox root applies here too.
    emit sendStateOfLanguagesFile(platform.paths().exists(QLatin1String(languagesMarker)));
}
