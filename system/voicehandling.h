#pragma once

#include "system/platform.h"

#include <QObject>
#include <QString>

// The sound output of the FT801 display controller: the end-of-cycle tone.
// Each operation writes driver commands to "/dev/ft801" through the shell.
class VoiceHandling : public QObject
{
    Q_OBJECT
public:
    explicit VoiceHandling(const Platform &platform, QObject *parent = nullptr);

public slots:
    // Full volume, amplifier on, tone 2: the sealing time has run out.
    void playVoiceProcessFinished();
    // Tones 0 to 10; other numbers play nothing.
    void playVoice(int voiceNumber);
    void stopVoice();
    void setAmplifier(bool status);
    // `volume` is one hexadecimal byte ("FF" is full volume).
    void setVoiceVolume(const QString &volume);

private:
    void write(const QString &driverCommand, const char *redirect = " >");

    Platform platform;
};
