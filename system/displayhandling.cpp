#include "system/displayhandling.h"

#include "system/commandrunner.h"

#include <QDebug>

DisplayHandling::DisplayHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
{
}

void DisplayHandling::setDisplayBrightness(int brightness)
{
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
    platform.commands().run(platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" /bin/bash -c 'cat ")
                            + platform.path(QStringLiteral("/home/orvo/hdmisplashimage.raw")) + QStringLiteral(" > ")
                            + platform.path(QStringLiteral("/dev/fb1")) + QLatin1Char('\''));
}

void DisplayHandling::systemReboot()
{
    platform.commands().run(QStringLiteral("sudo reboot"));
}
