/*
 * Answers commands from prefix scripts instead of the system and records each command line under a
 * mutex so other threads can call run(). run() only returns a wait-style status. start() launches
 * a real /bin/sh child that prints the scripted bytes and then exits with the scripted code, or
 * sleeps until release() kills it. waitForFinished() logs each time limit and says false at once
 * for a kept child.
 */
#include "recordingcommandrunner.h"

#include <utility>

RecordingCommandRunner::~RecordingCommandRunner()
{
    release();
}

void RecordingCommandRunner::script(const QString &prefix, const Answer &answer)
{
    // Prepending puts the newest script first, and answerFor() returns the first match, so later
    // scripts win.
    m_scripts.prepend({prefix, answer});
}

RecordingCommandRunner::Answer RecordingCommandRunner::answerFor(const QString &commandLine) const
{
    for (const auto &s : m_scripts) {
        if (commandLine.startsWith(s.first))
            return s.second;
    }
    // With no matching prefix, the default answer is exit code 0 and no output.
    return Answer();
}

QStringList RecordingCommandRunner::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

int RecordingCommandRunner::run(const QString &commandLine)
{
    {
        QMutexLocker lock(&m_mutex);
        m_commands << commandLine;
    }
    // Exit code 3 gives 768, so callers that decode the status get 3 back.
    return answerFor(commandLine).exitCode << 8; // as system() reports a normal exit
}

void RecordingCommandRunner::start(QProcess &process, const QString &commandLine)
{
    {
        QMutexLocker lock(&m_mutex);
        m_commands << commandLine;
    }
    const Answer a = answerFor(commandLine);
    QString script;
    if (!a.output.isEmpty()) {
        // Octal escapes carry any byte through printf unchanged.
        QString escaped;
        for (const char c : a.output)
            escaped += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        script += QStringLiteral("printf '") + escaped + QStringLiteral("'; ");
    }
    if (a.keepRunning) {
        // exec turns the shell into the sleep itself, so a kill reaches the process that is
        // actually waiting.
        script += QStringLiteral("exec sleep 600");
        // The QPointer goes null if the QProcess is destroyed, and release() then skips it.
        m_running << QPointer<QProcess>(&process);
    } else {
        script += QStringLiteral("exit ") + QString::number(a.exitCode);
    }
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
}

bool RecordingCommandRunner::waitForFinished(QProcess &process, int msecs)
{
    m_waits << msecs;
    for (const auto &p : m_running) {
        if (p == &process && p->state() != QProcess::NotRunning)
            return false; // a child told to keep running outlasts any wait
    }
    return process.waitForFinished(msecs);
}

void RecordingCommandRunner::clear()
{
    QMutexLocker lock(&m_mutex);
    // Scripts and kept children stay; only the records are emptied.
    m_commands.clear();
    m_waits.clear();
}

void RecordingCommandRunner::release()
{
    // Taken out first: a finished child may make its owner start the next
    // command at once, which belongs to the next release().
    const QList<QPointer<QProcess>> running = std::exchange(m_running, {});
    for (const auto &p : running) {
        if (p && p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}
