/*
 * Drives the display controller's tone output by building one shell echo command per driver write.
 * Playing a tone writes its sound value first and then a trigger byte. Volume and amplifier are
 * separate writes that use the spaced redirect.
 */
#include "system/voicehandling.h"

#include "system/commandrunner.h"

#include <QDebug>
#include <QRegularExpression>

VoiceHandling::VoiceHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
{
}

// "echo '<driverCommand>'" followed by `redirect` and the device: the sound
// commands write ">/dev/ft801", the amplifier and volume "> /dev/ft801".
void VoiceHandling::write(const QString &driverCommand, const char *redirect)
{
    platform.commands().run(QStringLiteral("echo '") + driverCommand + QLatin1Char('\'') + QLatin1String(redirect)
                            + platform.path(QStringLiteral("/dev/ft801")));
}

void VoiceHandling::playVoiceProcessFinished()
{
    // The volume and the amplifier are written before the tone, so the tone starts with both
    // already set.
    setVoiceVolume(QStringLiteral("FF"));
    setAmplifier(true);
    playVoice(2);
}

void VoiceHandling::playVoice(int voiceNumber)
{
    QString sound;
    QString trigger = QStringLiteral("1");
    // The tone number picks the sound value. Numbers 2 to 9 all write "8", and only tone 0 uses
    // trigger "10". For example, playVoice(5) writes "w16 0,102484,8" and then "w8 0,102488,1".
    // Any number outside 0 to 10 returns before anything is written.
    if (voiceNumber == 0) {
        sound = QStringLiteral("0");
        trigger = QStringLiteral("10");
    } else if (voiceNumber == 1) {
        sound = QStringLiteral("7");
    } else if (voiceNumber >= 2 && voiceNumber <= 9) {
        sound = QStringLiteral("8");
    } else if (voiceNumber == 10) {
        sound = QStringLiteral("6C10");
    } else {
        return;
    }
    write(QStringLiteral("w16 0,102484,") + sound);
    write(QStringLiteral("w8 0,102488,") + trigger);
}

void VoiceHandling::stopVoice()
{
    write(QStringLiteral("w16 0,102484,0"));
    write(QStringLiteral("w8 0,102488,1"));
}

void VoiceHandling::setAmplifier(bool status)
{
    write(status ? QStringLiteral("wb8 0,102490,1,1") : QStringLiteral("wb8 0,102490,1,0"), " > ");
}

void VoiceHandling::setVoiceVolume(const QString &volume)
{
    // The text goes inside the shell's quotes: only a hexadecimal byte may.
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    // The pattern accepts one or two hexadecimal digits, such as "FF" or "8". Values like "100" or
    // an empty text are logged and nothing is written.
    if (!hexByte.match(volume).hasMatch()) {
        qDebug() << "Voice volume refused: " << volume;
        return;
    }
    write(QStringLiteral("w8 0,102480,") + volume, " > ");
}
