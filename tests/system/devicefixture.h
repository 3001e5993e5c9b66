#pragma once

#include "recordingcommandrunner.h"
#include "simulatedsealer.h"
#include "system/platform.h"
#include "system/shellcommandrunner.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// The device's file system in a sandbox, with every command recorded and
// answered as scripted: for the exact command lines.
struct RecordedDevice {
    TestSupport::Sandbox box;
    RecordingCommandRunner sh;
    Platform platform{box.paths(), sh};
    const QString r = box.root();

    RecordedDevice()
    {
        // No stick is plugged until a test puts one there.
        for (int i = 0; i < 4; ++i)
            QDir(box.path(QStringLiteral("/data/media/usb%1").arg(i))).removeRecursively();
    }
};

// Writes the files of `tree` (path relative to `folder` -> content) below
// `folder`, creating sub-folders as needed.
inline void writeTree(const QString &folder, const QMap<QString, QByteArray> &tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString file = folder + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(it.value());
    }
}

// A chain of child processes owned by `owner` has ended when none of them
// runs and none was started from the end of the last one.
inline bool chainEnded(QObject &owner)
{
    for (int round = 0; round < 2; ++round) {
        for (QProcess *p : owner.findChildren<QProcess *>()) {
            if (p->state() != QProcess::NotRunning)
                return false;
        }
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    return true;
}

inline QByteArray readFile(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool waitFor(const std::function<bool()> &condition, int msecs = 10000)
{
    QDeadlineTimer deadline(msecs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The simulated sealer's sandbox, where every command line runs for real
// through the shell with the stand-ins for the system tools first on PATH,
// and the working directory is the service home, as on the device.
class SimulatedDevice
{
public:
    SimulatedDevice()
        : m_previousPath(qgetenv("PATH"))
        , m_previousDir(QDir::currentPath())
    {
        qputenv("SEALER_ROOT", sim.root().toLocal8Bit());
        qputenv("PATH", sim.path(QStringLiteral("/usr/bin")).toLocal8Bit() + ':' + m_previousPath);
        QDir::setCurrent(sim.path(QStringLiteral("/home/orvo")));
    }
    ~SimulatedDevice()
    {
        QDir::setCurrent(m_previousDir);
        qputenv("PATH", m_previousPath);
        qunsetenv("SEALER_ROOT");
    }

    bool isReady() const { return sim.isReady(); }
    QString root() const { return sim.root(); }
    QString path(const QString &absolute) const { return sim.path(absolute); }

    // Plugs a stick filled with `tree` and waits until its sign is there.
    bool stickIn(const QMap<QString, QByteArray> &tree = {})
    {
        stickContent.reset(new QTemporaryDir);
        writeTree(stickContent->path(), tree);
        sim.command(QStringLiteral("stick in ") + stickContent->path());
        return waitFor([this] { return QFileInfo::exists(path(QStringLiteral("/dev/sda"))); });
    }
    bool stickOut()
    {
        sim.command(QStringLiteral("stick out"));
        return waitFor([this] { return !QFileInfo::exists(path(QStringLiteral("/data/media/usb0"))); });
    }
    // Scripts the stand-in `tool`: the next call (one-shot) or every call
    // exits with `exitCode` without doing its work. Written as the answer
    // files themselves, so the answer is in place before the next command.
    void answer(const QString &tool, int exitCode, bool oneShot = true)
    {
        const QString folder = path(QStringLiteral("/sim/answers"));
        QDir().mkpath(folder);
        QString stem = folder + QLatin1Char('/') + tool;
        if (oneShot) {
            int n = 1;
            while (QFileInfo::exists(stem + QStringLiteral(".%1.exit").arg(n)))
                ++n;
            stem += QStringLiteral(".%1").arg(n);
        }
        writeTree(folder, {{QFileInfo(stem).fileName() + QStringLiteral(".exit"), QByteArray::number(exitCode)}});
    }

    QStringList commandLog() const { return sim.commandLog(); }

    SimulatedSealer sim;
    ShellCommandRunner shell;
    Platform platform{SystemPaths(sim.root()), shell};

private:
    QByteArray m_previousPath;
    QString m_previousDir;
    QScopedPointer<QTemporaryDir> stickContent;
};
