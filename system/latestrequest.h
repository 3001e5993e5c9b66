#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <initializer_list>

// Changes of one system setting that must not run side by side (network time
// on or off, the time zone, the network interface file), asked for by the
// operator on the user-interface thread. A request made while an earlier one
// still runs never blocks the caller: it waits here, and when the running
// process ends, the latest request waiting is started; requests it replaced
// are dropped, so the system ends in the state the operator chose last.
class LatestRequest : public QObject
{
public:
    // Starts `commandLine` on `process` (the owner's own start, with its
    // bookkeeping).
    using Starter = std::function<void(QProcess *process, const QString &commandLine)>;

    // `processes` are the owner's processes of this one setting.
    LatestRequest(std::initializer_list<QProcess *> processes, Starter start, QObject *parent);

    // Starts the request now if none of the processes runs, else keeps it
    // as the one to run next (replacing any request kept before).
    void request(QProcess *process, const QString &commandLine);

    bool hasWaiting() const { return m_waitingProcess != nullptr; }

private:
    bool anyRunning() const;
    void startWaiting();

    QList<QProcess *> m_processes;
    Starter m_start;
    QProcess *m_waitingProcess = nullptr;
    QString m_waitingCommand;
};
