#pragma once

#include "simulatedsealer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <csignal>
#include <sys/types.h>

// The real program, started in a sandbox against the simulated sealer. The
// test's target defines SEALER_TERMINAL, the program file.
class RunningTerminal
{
public:
    explicit RunningTerminal(const SimulatedSealer &sim, const QProcessEnvironment &extra = QProcessEnvironment())
    {
        QProcessEnvironment env = sim.environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("QT_LOGGING_RULES", "qt.qpa.*=false");
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(sim.path("/home/orvo"));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(SEALER_TERMINAL), QStringList());
    }
    ~RunningTerminal()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Everything the program logged so far.
    QString log()
    {
        output += QString::fromUtf8(process.readAll());
        return output;
    }
    bool waitForLog(const QString &text, int msecs = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!log().contains(text)) {
            if (t.elapsed() > msecs || process.state() == QProcess::NotRunning)
                return log().contains(text);
            process.waitForReadyRead(100);
        }
        return true;
    }
    int stop(int signalNumber)
    {
        ::kill(pid_t(process.processId()), signalNumber);
        if (!process.waitForFinished(15000))
            return -1000;
        log();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
    }

    QProcess process;
    QString output;
};
