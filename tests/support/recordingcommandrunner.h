#pragma once

#include "system/commandrunner.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QStringList>

// Test double of the command seam. It keeps every command line in order and
// answers with a scripted exit code and output. Started commands still run as
// a real, harmless "/bin/sh -c" child process, so QProcess's started and
// finished signals arrive exactly as they would on the device.
class RecordingCommandRunner : public CommandRunner
{
public:
    struct Answer {
        int exitCode = 0;
        QByteArray output;
        bool keepRunning = false; // the child keeps running until release()
    };

    ~RecordingCommandRunner() override;

    // Commands that start with `prefix` get `answer` (later scripts win).
    void script(const QString &prefix, const Answer &answer);

    int run(const QString &commandLine) override;
    void start(QProcess &process, const QString &commandLine) override;
    bool waitForFinished(QProcess &process, int msecs) override;

    // Every command line given to run() or start(), in order.
    // run() may be called from any thread (the trace log's writer flushes
    // the disk from its own).
    QStringList commands() const;
    // The time limits asked of waitForFinished(), in order.
    QList<int> waits() const { return m_waits; }
    void clear();

    // Ends the children that were told to keep running and waits for them.
    void release();

private:
    Answer answerFor(const QString &commandLine) const;

    QList<QPair<QString, Answer>> m_scripts;
    mutable QMutex m_mutex; // guards m_commands
    QStringList m_commands;
    QList<int> m_waits;
    QList<QPointer<QProcess>> m_running;
};
