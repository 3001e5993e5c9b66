#pragma once

#include <QString>

// The simulated USB stick: plugging it fills the mount point
// ROOT/data/media/usb0 (optionally from a folder) and then makes the device
// node ROOT/dev/sda appear, the sign the terminal looks for; pulling it takes
// the sign away first and then the mount point. So whoever sees the sign
// finds the stick's files already in place.
class SimulatedStick
{
public:
    explicit SimulatedStick(const QString &root);

    // Plugs a stick holding a copy of `folder` (an empty stick when empty).
    // A stick already plugged is pulled first. False with a reason when the
    // folder cannot be copied.
    bool plug(const QString &folder, QString *error);
    void pull();

private:
    QString m_mount;
    QString m_sign;
};
