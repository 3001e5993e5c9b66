/*
 * Sets up one simulated sealer per test. The constructor builds the sandbox with make-sandbox.sh,
 * starts the simulator with --root, and polls for its ready file for up to ten seconds. isReady()
 * stays false on any earlier failure. The accessors reread the simulator's files on every call, so
 * they always show the current state. command() writes to the board's control FIFO, and the
 * destructor terminates the simulator, then kills it if needed.
 */
#include "simulatedsealer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {
QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    // A missing or unreadable file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lines(const QByteArray &bytes)
{
    QStringList out = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last piece, which is dropped: "a\nb\n" gives ["a", "b"],
    // and empty bytes give an empty list.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}
} // namespace

SimulatedSealer::SimulatedSealer(const QStringList &extraArguments)
{
    // Environment variables override the defaults built into the test.
    const QString scripts = qEnvironmentVariable("SEALER_SIM_SCRIPTS", QStringLiteral(SEALER_SIM_SCRIPTS_DEFAULT));
    const QString simulator = qEnvironmentVariable("SEALER_SIM", QStringLiteral(SEALER_SIM_DEFAULT));
    if (!m_dir.isValid() || scripts.isEmpty() || simulator.isEmpty())
        return;
    // If the sandbox script fails, the simulator is never started and m_ready stays false.
    if (QProcess::execute(QStringLiteral("/bin/sh"), {scripts + QStringLiteral("/make-sandbox.sh"), root()}) != 0)
        return;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(simulator, QStringList{QStringLiteral("--root"), root()} + extraArguments);
    // The simulator writes its ready file last, after both lines and the
    // control channel exist; nothing may be written to it before that.
    QDeadlineTimer deadline(10000);
    // The loop stops early if the simulator exits, so a crash does not cost the full ten seconds.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        if (QFileInfo::exists(path(QStringLiteral("/sim/ready")))) {
            m_ready = true;
            break;
        }
        QThread::msleep(10);
    }
}

SimulatedSealer::~SimulatedSealer()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Terminate first so the simulator can clean up, and kill only after three seconds without
        // an exit.
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

void SimulatedSealer::command(const QString &line) const
{
    QFile fifo(path(QStringLiteral("/sim/board.ctl")));
    // Opening a FIFO for writing blocks until a reader has it open. Unbuffered sends the line in
    // one write.
    if (fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fifo.write(line.toUtf8() + '\n');
}

QByteArray SimulatedSealer::receivedBytes() const
{
    return readAll(path(QStringLiteral("/sim/board-rx.bin")));
}

QStringList SimulatedSealer::requests() const
{
    return lines(readAll(path(QStringLiteral("/sim/board-requests.log"))));
}

QStringList SimulatedSealer::commandLog() const
{
    return lines(readAll(path(QStringLiteral("/sim/commands.log"))));
}

QProcessEnvironment SimulatedSealer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SEALER_ROOT"), root());
    // The sandbox's /usr/bin comes first, so its tools are found before the system's.
    env.insert(QStringLiteral("PATH"), path(QStringLiteral("/usr/bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    return env;
}
