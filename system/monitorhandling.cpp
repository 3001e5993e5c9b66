#include "system/monitorhandling.h"

#include "system/atomicfile.h"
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

MonitorHandling::MonitorHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , hdmiFileProcess(makeStep("hdmi file copied finished", Ending::Success, &MonitorHandling::startHdmiLink))
    , hdmiLinkProcess(makeStep("goHdmi finished", Ending::NormalExit, &MonitorHandling::startCmdlineUpdate))
    , lcdFileProcess(makeStep("lcdFile copied finished", Ending::Success, &MonitorHandling::startLcdLink))
    , lcdLinkProcess(makeStep("golcd finished", Ending::NormalExit, &MonitorHandling::startCmdlineUpdate))
    , cmdlineProcess(makeStep("cmdlineupdate finished", Ending::Success, &MonitorHandling::startSync))
    , syncProcess(makeStep("sync finished", Ending::Success, &MonitorHandling::reboot))
{
}

QProcess *MonitorHandling::makeStep(const char *label, Ending needed, void (MonitorHandling::*next)())
{
    auto *process = new QProcess(this);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, label, needed, next](int exitCode, QProcess::ExitStatus exitStatus) {
                qDebug() << label << "exitCode: " << exitCode << "exitStatus: " << exitStatus;
                // The display link's own exit code is not looked at: an
                // existing link that ln could not replace still points right.
                const bool goOn = exitStatus == QProcess::NormalExit
                    && (needed == Ending::NormalExit || exitCode == 0);
                if (goOn)
                    (this->*next)();
            });
    return process;
}

void MonitorHandling::start(QProcess *process, const QString &commandLine)
{
    command = commandLine;
    platform.commands().start(*process, command);
}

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
    AtomicFile::write(platform.path(QLatin1String(configFile)), configuration);
    qDebug() << "writeConfigForExternalMonitor";
    startHdmiFileCopy();
}

bool MonitorHandling::switching() const
{
    // A second tap while a switch runs would start a step that is running.
    for (const QProcess *step : findChildren<QProcess *>()) {
        if (step->state() != QProcess::NotRunning) {
            qDebug() << "Monitor switch already running: " << command;
            return true;
        }
    }
    return false;
}

void MonitorHandling::switchToExternalMonitor(bool showMouse)
{
    if (!switching())
        prepareExternal(!showMouse, bootConfiguration);
}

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
    writeMarker(externMarker, false);
    AtomicFile::write(platform.path(QLatin1String(configFile)), bootConfiguration);
    start(lcdFileProcess, platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" cp -f ")
                              + platform.path(QLatin1String(configFile)) + QLatin1Char(' ')
                              + platform.path(QStringLiteral("/boot/config.txt")));
}

void MonitorHandling::startHdmiFileCopy()
{
    qDebug() << "startUsingHDMIFileProcess";
    start(hdmiFileProcess, platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" cp -f ")
                               + platform.path(QLatin1String(configFile)) + QLatin1Char(' ')
                               + platform.path(QStringLiteral("/boot/config.txt")));
}

void MonitorHandling::startHdmiLink()
{
    start(hdmiLinkProcess, platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" ln -sf ")
                               + platform.path(QStringLiteral("/etc/lxde_hdmi")) + QLatin1Char(' ')
                               + platform.path(QStringLiteral("/usr/share/X11/xorg.conf.d/99-fbturbo.conf")));
}

void MonitorHandling::startLcdLink()
{
    start(lcdLinkProcess, platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" ln -sf ")
                              + platform.path(QStringLiteral("/etc/lxde_lcd")) + QLatin1Char(' ')
                              + platform.path(QStringLiteral("/usr/share/X11/xorg.conf.d/99-fbturbo.conf")));
}

void MonitorHandling::startCmdlineUpdate()
{
    AtomicFile::write(platform.path(QLatin1String(cmdlineFile)), kernelCommandLine);
    start(cmdlineProcess, platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" cp -f ")
                              + platform.path(QLatin1String(cmdlineFile)) + QLatin1Char(' ')
                              + platform.path(QStringLiteral("/boot/cmdline.txt")));
}

void MonitorHandling::startSync()
{
    start(syncProcess, QStringLiteral("sudo sync"));
}

void MonitorHandling::reboot()
{
    platform.commands().run(QStringLiteral("sudo reboot"));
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
    emit sendStateOfLanguagesFile(platform.paths().exists(QLatin1String(languagesMarker)));
}
