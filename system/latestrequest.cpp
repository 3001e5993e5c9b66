#include "system/latestrequest.h"

#include <QDebug>

LatestRequest::LatestRequest(std::initializer_list<QProcess *> processes, Starter start, QObject *parent)
    : QObject(parent)
    , m_processes(processes)
    , m_start(std::move(start))
{
    for (QProcess *p : m_processes) {
        // Connected after the owner's own finished slot, so the owner hears
        // the end of one request before the next one starts. Queued, so the
        // next one starts after the process has wholly ended.
        connect(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &LatestRequest::startWaiting,
                Qt::QueuedConnection);
        connect(
            p, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    startWaiting();
            },
            Qt::QueuedConnection);
    }
}

bool LatestRequest::anyRunning() const
{
    for (const QProcess *p : m_processes) {
        if (p->state() != QProcess::NotRunning)
            return true;
    }
    return false;
}

void LatestRequest::request(QProcess *process, const QString &commandLine)
{
    if (m_waitingProcess)
        qDebug() << "Replaced before it ran: " << m_waitingCommand;
    m_waitingProcess = process;
    m_waitingCommand = commandLine;
    startWaiting();
}

void LatestRequest::startWaiting()
{
    if (!m_waitingProcess || anyRunning())
        return;
    QProcess *process = m_waitingProcess;
    const QString commandLine = m_waitingCommand;
    m_waitingProcess = nullptr;
    m_waitingCommand.clear();
    m_start(process, commandLine);
}
