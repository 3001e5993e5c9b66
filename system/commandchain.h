#pragma once

#include "system/platform.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

// System commands that must run one after another in a fixed order (mount,
// then check the mount; write a script, run it, then copy a configuration)
// without making the user-interface thread wait for any of them. Each command
// runs as a child process through the command seam and starts when the step
// before it has ended; a step may hand its exit code to the owner, and a step
// may be plain work of the owner's done in its turn (writing a file between
// two commands). A step may also decide whether the chain goes on: by
// default it does whatever the command's end, because most system commands
// are not checked; a step that needs success ends the chain when it fails,
// dropping every step after it. Everything is reported on the owner's thread.
class CommandChain : public QObject
{
public:
    // The command's exit code, or -1 when it crashed or could not start.
    using Ended = std::function<void(int exitCode)>;

    // What the end of a step must be for the steps after it to run.
    enum class Needs {
        Anything,   // the exit code is not looked at, nor a crash
        NormalExit, // any exit code, but not a crash or a failed start
        Success,    // exit code 0 after a normal exit
    };

    CommandChain(const Platform &platform, QObject *parent);
    ~CommandChain() override;

    // Appends `commandLine`; run on `process` (one of the owner's, whose
    // other signals the owner keeps listening to) or on the chain's own.
    void run(const QString &commandLine, Ended ended = Ended(), QProcess *process = nullptr,
             Needs needs = Needs::Anything);
    // Appends a step that must succeed (or at least end normally) for the
    // chain to go on.
    void runChecked(const QString &commandLine, Needs needs, QProcess *process = nullptr)
    {
        run(commandLine, Ended(), process, needs);
    }
    // Appends plain work of the owner's, done when the steps before it have
    // ended.
    void then(std::function<void()> work);

    bool isIdle() const { return !m_running && m_steps.isEmpty(); }
    // Drops the steps not yet started and ends the running command without
    // its report (the owner is going away).
    void stop();

private:
    struct Step {
        QString commandLine;
        Ended ended;
        QProcess *process = nullptr;
        Needs needs = Needs::Anything;
        std::function<void()> work;
    };
    void next();
    void scheduleNext();
    void stepEnded(int exitCode);

    Platform m_platform;
    QProcess *m_own;
    QProcess *m_running = nullptr;
    Ended m_ended;
    Needs m_needs = Needs::Anything;
    QList<Step> m_steps;
    QList<QMetaObject::Connection> m_connections;
    bool m_nextScheduled = false;
};
