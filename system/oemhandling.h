#pragma once

#include "system/platform.h"

#include <QObject>
#include <QString>

// Brands the terminal from a USB stick: the "OEM" folder on the stick holds a
// logo, a screen-saver picture and splash pictures for the built-in display
// and an HDMI monitor. The pictures are copied into the service home, the
// settings file "OEMSettings.xml" remembers whether branding is on, and the
// factory splash pictures can be restored.
class OemHandling : public QObject
{
    Q_OBJECT
public:
    explicit OemHandling(const Platform &platform, QObject *parent = nullptr);

    // Called once at start-up: reports the stored branding to the scene.
    void loadOEMDataFromXML();

    // The last copy or reset command line.
    QString lastCommand() const { return copyString; }

public slots:
    void saveNewOEMData(bool oemActive, const QString &logoPath, const QString &screenSaverPath);
    void checkIfOEMDataAreThere();
    void checkIfOEMSplashIsThere();
    void checkIfOEMHDMISplashIsThere();
    void copyNewOEMSplash(const QString &path);
    void resetOemSplash();
    void copyNewOEMHDMISplash(const QString &path);
    void resetOemHDMISplash();

signals:
    void loadOEMData(bool oemActive, QString loadLogoPath, QString loadScreenSaverPath);
    void sendOemDataIsThere(bool state, QString loadLogoUSBPath, QString loadScreenSaverUSBPath);
    void sendOEMSplashIsThere(QString oemSplashPath);
    void sendOEMHDMISplashIsThere(QString oemHDMISplashPath);
    void sendNoOemSplashIsThere();
    void sendNoHDMISplashIsThere();

private:
    // Full path of `file` below the stick's "OEM" folder, or empty when the
    // first stick with an "OEM" folder does not have it.
    QString fileOnStick(const QString &file) const;
    // Copies `source` (a path from the stick or the scene) to the device
    // path `target`; an empty source has nothing to copy.
    void copy(const QString &source, const QString &target);

    Platform platform;
    QString usbLogoPath;
    bool oemSplashIsThere = false;
    QString usbScreensaverPath;
    bool oemDataIsThere = false;
    bool oemActiveFix = false;
    bool oemHDMISplashIsThere = false;
    QString copyString;
};
