#include "system/threadowner.h"

#include <QDebug>
#include <QThread>

ThreadOwner::ThreadOwner(const QString &name)
    : m_name(name)
{
}

ThreadOwner::~ThreadOwner()
{
    stop();
}

bool ThreadOwner::prepare(QObject *loop, std::function<void()> askToFinish)
{
    if (m_thread)
        return false;
    m_thread = new QThread;
    m_thread->setObjectName(m_name);
    m_askToFinish = std::move(askToFinish);
    loop->moveToThread(m_thread);
    return true;
}

void ThreadOwner::launch()
{
    m_thread->start(QThread::InheritPriority);
}

bool ThreadOwner::stop(int msecs)
{
    if (!m_thread)
        return true;
    QThread *thread = m_thread;
    m_thread = nullptr;
    if (m_askToFinish)
        m_askToFinish();
    m_askToFinish = nullptr;
    // A loop that runs the thread's event loop ends with it; a blocking loop
    // ends the thread through its finished signal.
    thread->quit();
    if (thread->wait(ulong(qMax(0, msecs)))) {
        delete thread;
        return true;
    }
    // Deleting a running thread would abort the process, and cutting it off
    // could leave a lock held for ever: it goes when it is done.
    qWarning().noquote() << m_name << "thread did not stop within" << msecs << "ms; left to end on its own";
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
    return false;
}
