#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The simulated sealer of the device kit, started for one test: a sandbox
// root with the stand-ins for the system tools, and the simulated controller
// board and host on pseudo-terminals inside it.
class SimulatedSealer
{
public:
    explicit SimulatedSealer(const QStringList &extraArguments = QStringList());
    ~SimulatedSealer();

    // True once the sandbox exists and the simulator said it is ready.
    bool isReady() const { return m_ready; }
    QString root() const { return m_dir.path(); }
    QString path(const QString &absolute) const { return m_dir.path() + absolute; }

    // Sends one line to the board's control channel ("close 420", "open", ...).
    void command(const QString &line) const;

    // What the board received: every byte, and each recognised request frame
    // as upper-case hex ("02 03 30 01 03").
    QByteArray receivedBytes() const;
    QStringList requests() const;
    // Command lines the stand-ins for the system tools were asked to run.
    QStringList commandLog() const;

    // Environment for a program that runs in this sandbox.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
};
