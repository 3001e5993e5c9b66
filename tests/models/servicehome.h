#pragma once

#include "recordingcommandrunner.h"
#include "system/platform.h"
#include "testsupport.h"

#include <QDir>

// A sandbox whose service home is the working directory, as on the device,
// where the list files lie; the commands are recorded.
struct ServiceHome {
    TestSupport::Sandbox box;
    RecordingCommandRunner sh;
    QString previous = QDir::currentPath();

    ServiceHome() { QDir::setCurrent(box.path("/home/orvo")); }
    ~ServiceHome() { QDir::setCurrent(previous); }

    Platform platform() { return Platform(box.paths(), sh); }
    QString path(const QString &name) const { return box.path("/home/orvo/" + name); }
    QByteArray read(const QString &name) const { return box.readFile("/home/orvo/" + name); }
    void write(const QString &name, const QByteArray &content) const { box.writeFile("/home/orvo/" + name, content); }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }
    int syncs() const { return sh.commands().count("sudo sync"); }
};
