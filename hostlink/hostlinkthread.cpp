#include "hostlink/hostlinkthread.h"

#include "hostlink/rs232commands.h"
#include "hostlink/rs232handling.h"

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
    // The port is closed and the handling handed back to the stopping
    // thread on the host-link thread itself; its finished() then ends the
    // thread's loop.
    RS232Handling *handling = &m_handling;
    m_owner.start(handling, &RS232Handling::mainLoop, &RS232Handling::finished,
                  [handling] { handling->shutdown(QThread::currentThread()); });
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
    return m_owner.stop(msecs);
}
