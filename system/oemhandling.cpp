/*
 * Finds branding files in the "OEM" folder of the first USB stick that has one and reports them to
 * the scene. It copies the pictures the scene chooses into the service home, or over the splash
 * files in use, with sudo cp. The check slots answer through signals, and the copy slots take the
 * path the scene sends back. saveNewOEMData records the branding choice in "OEMSettings.xml", and
 * loadOEMDataFromXML reports it at start.
 */
#include "system/oemhandling.h"

#include "settings/xmlrecordfile.h"
#include "system/commandrunner.h"
#include "system/shellquote.h"
#include "system/usbstick.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const char installedLogo[] = "/home/orvo/OEMData/OEMLogo.png";
const char installedScreenSaver[] = "/home/orvo/OEMData/OEMScreenSaver.png";
const char splashInUse[] = "/home/orvo/asplashimage.raw";
const char hdmiSplashInUse[] = "/home/orvo/hdmisplashimage.raw";

// A relative name, resolved against the working directory and not the platform root.
XmlRecordFile settingsFile()
{
    // In the working directory, like the other settings files.
    return XmlRecordFile(QStringLiteral("OEMSettings.xml"), QStringLiteral("OEMSettings"), QStringLiteral("OEMSetting"));
}
} // namespace

OemHandling::OemHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
{
}

QString OemHandling::fileOnStick(const QString &file) const
{
    const QString mount = UsbStick::firstMountWith(platform.paths(), QStringLiteral("OEM"));
    if (mount.isEmpty())
        return QString();
    // For a stick mounted at M, "Splash/OEMSplash.raw" gives M/OEM/Splash/OEMSplash.raw inside the
    // platform root.
    const QString path = platform.path(mount + QStringLiteral("/OEM/") + file);
    return QFileInfo::exists(path) ? path : QString();
}

void OemHandling::checkIfOEMDataAreThere()
{
    // Cleared first, so a stick removed since the last check reports empty paths.
    usbLogoPath.clear();
    usbScreensaverPath.clear();
    // True as soon as an "OEM" folder is found, even if both pictures are missing; the scene then
    // gets empty paths.
    oemDataIsThere = !UsbStick::firstMountWith(platform.paths(), QStringLiteral("OEM")).isEmpty();
    if (oemDataIsThere) {
        usbLogoPath = fileOnStick(QStringLiteral("Logo/OEMLogo.png"));
        usbScreensaverPath = fileOnStick(QStringLiteral("Screensaver/OEMScreensaver.png"));
    }
    emit sendOemDataIsThere(oemDataIsThere, usbLogoPath, usbScreensaverPath);
}

void OemHandling::copy(const QString &source, const QString &target)
{
    if (source.isEmpty()) {
        qDebug() << "OEM picture not on the stick: " << target;
        return;
    }
    // Only the target goes through the platform root; the source is used as given. Each is quoted
    // as one shell word.
    copyString = QStringLiteral("sudo cp ") + ShellQuote::word(source) + QLatin1Char(' ')
        + ShellQuote::word(platform.path(target));
    platform.commands().run(copyString);
}

void OemHandling::saveNewOEMData(bool oemActive, const QString &logoPath, const QString &screenSaverPath)
{
    if (oemActive) {
        QDir().mkpath(platform.path(QStringLiteral("/home/orvo/OEMData")));
        copy(logoPath, QLatin1String(installedLogo));
        copy(screenSaverPath, QLatin1String(installedScreenSaver));
    }
    // The installed paths are recorded whether branding is on or off; the
    // pictures stay when it is switched off.
    XmlRecordFile::Record record;
    // The device paths are stored without the platform root.
    record.set(QStringLiteral("oemActive"), oemActive)
        .set(QStringLiteral("logoPath"), installedLogo)
        .set(QStringLiteral("screenSaverPath"), installedScreenSaver);
    // Flushed to storage only when the settings file was written.
    if (settingsFile().write(record))
        platform.commands().run(QStringLiteral("sudo sync"));
}

void OemHandling::loadOEMDataFromXML()
{
    const QList<XmlRecordFile::Record> records = settingsFile().read();
    for (const XmlRecordFile::Record &record : records) {
        // With several records, each is reported in turn, and oemActiveFix keeps the last one's
        // value.
        oemActiveFix = record.boolean(QStringLiteral("oemActive"));
        emit loadOEMData(oemActiveFix, record.text(QStringLiteral("logoPath")),
                         record.text(QStringLiteral("screenSaverPath")));
    }
}

void OemHandling::checkIfOEMSplashIsThere()
{
    const QString path = fileOnStick(QStringLiteral("Splash/OEMSplash.raw"));
    oemSplashIsThere = !path.isEmpty();
    if (oemSplashIsThere)
        emit sendOEMSplashIsThere(path);
    else
        emit sendNoOemSplashIsThere();
}

void OemHandling::checkIfOEMHDMISplashIsThere()
{
    const QString path = fileOnStick(QStringLiteral("HDMISplash/hdmisplashimage.raw"));
    oemHDMISplashIsThere = !path.isEmpty();
    if (oemHDMISplashIsThere)
        emit sendOEMHDMISplashIsThere(path);
    else
        emit sendNoHDMISplashIsThere();
}

void OemHandling::copyNewOEMSplash(const QString &path)
{
    copy(path, QLatin1String(splashInUse));
}

void OemHandling::resetOemSplash()
{
    // The factory backup is a device path, so it gets the platform root here, while a path from
    // the stick already has it.
    copy(platform.path(QStringLiteral("/home/orvo/bakasplashimage.raw")), QLatin1String(splashInUse));
}

void OemHandling::copyNewOEMHDMISplash(const QString &path)
{
    copy(path, QLatin1String(hdmiSplashInUse));
}

void OemHandling::resetOemHDMISplash()
{
    copy(platform.path(QStringLiteral("/home/orvo/bakhdmisplashimage.raw")), QLatin1String(hdmiSplashInUse));
}
