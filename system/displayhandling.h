#pragma once

#include "system/platform.h"

#include <QObject>

// The display hardware: the backlight of the FT801 display controller, its
// output enable, the HDMI splash on the second frame buffer, and the restart
// of the system.
class DisplayHandling : public QObject
{
    Q_OBJECT
public:
    explicit DisplayHandling(const Platform &platform, QObject *parent = nullptr);

public slots:
    void setDisplayBrightness(int brightness);
    void setDisplayFramebufferEnable(bool status);
    void checkIfHDMISplashExists();
    void displayHDMISplash();
    void systemReboot();

signals:
    void sendHDMISpashExists(bool state);

private:
    Platform platform;
};
