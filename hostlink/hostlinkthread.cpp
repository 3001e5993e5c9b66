#include "hostlink/hostlinkthread.h"

#include "hostlink/rs232commands.h"
#include "hostlink/rs232handling.h"

#include <QDebug>
#include <QThread>

HostLinkThread::HostLinkThread(RS232Handling &handling)
    : m_handling(handling)
{
}

HostLinkThread::~HostLinkThread()
{
    stop();
}

void HostLinkThread::start()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_handling.moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, &m_handling, &RS232Handling::mainLoop);
    QObject::connect(&m_handling, &RS232Handling::finished, m_thread, &QThread::quit, Qt::DirectConnection);
    m_thread->start(QThread::InheritPriority);
}

void HostLinkThread::connect(RS232Commands &commands, RS232Handling &handling)
{
    QObject::connect(&handling, &RS232Handling::sendReceivedCommand, &commands, &RS232Commands::commandParse);
    QObject::connect(&commands, &RS232Commands::signalCommandToSerial, &handling, &RS232Handling::getCommand);
}

void HostLinkThread::openSerial(const QString &port)
{
    m_handling.openSerial(port);
}

bool HostLinkThread::stop(int msecs)
{
    if (!m_thread)
        return true;
    // The port is closed and the handling handed back to this thread on the
    // host-link thread itself; its finished() then ends the thread's loop.
    m_handling.shutdown(QThread::currentThread());
    bool stopped = m_thread->wait(msecs);
    if (!stopped) {
        qWarning() << "Host-link thread did not stop in ms: " << msecs;
        m_thread->terminate();
        m_thread->wait();
    }
    delete m_thread;
    m_thread = nullptr;
    return stopped;
}
