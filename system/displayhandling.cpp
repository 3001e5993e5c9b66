/*
 * Turns display requests into shell commands run through the platform's command runner, each
 * waited for until it ends. System paths go through platform.path() before use, and whether the
 * HDMI splash image exists is answered by a signal.
 */
#include "system/displayhandling.h"

#include "system/commandrunner.h"
#include "system/shellquote.h"

#include <QDebug>

DisplayHandling::DisplayHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
{
}

void DisplayHandling::setDisplayBrightness(int brightness)
{
    // Echoes the number into the backlight's sysfs file; the value is passed on without a range
    // check.
    platform.commands().run(QStringLiteral("echo ") + QString::number(brightness) + QStringLiteral(" > ")
                            + platform.path(QStringLiteral("/sys/class/backlight/ft801.0/brightness")));
}

void DisplayHandling::setDisplayFramebufferEnable(bool status)
{
    qDebug() << "here framebuffer";
    platform.commands().run(QStringLiteral("echo ") + (status ? QStringLiteral("enable") : QStringLiteral("disable"))
                            + QStringLiteral(" > ") + platform.path(QStringLiteral("/dev/ft801")));
}

void DisplayHandling::checkIfHDMISplashExists()
{
    emit sendHDMISpashExists(platform.paths().exists(QStringLiteral("/home/orvo/hdmisplashimage.raw")));
}

void DisplayHandling::displayHDMISplash()
{
    // The copy is a script for bash inside the outer shell's single quotes.
    const QString script = QStringLiteral("cat ")
        + ShellQuote::word(platform.path(QStringLiteral("/home/orvo/hdmisplashimage.raw"))) + QStringLiteral(" > ")
        + ShellQuote::word(platform.path(QStringLiteral("/dev/fb1")));
    // sudo runs bash with the script in single quotes; its paths are quoted once for bash, then
    // escaped again for the outer quotes.
    platform.commands().run(platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" /bin/bash -c '")
                            + ShellQuote::insideSingleQuotes(script) + QLatin1Char('\''));
}

void DisplayHandling::systemReboot()
{
    platform.commands().run(QStringLiteral("sudo reboot"));
}
