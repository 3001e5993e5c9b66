#pragma once

#include "system/threadowner.h"

#include <QString>

class QThread;
class RS232Commands;
class RS232Handling;

// The thread of the host line. RS232Handling is moved onto it before it
// starts and runs its event loop there; at exit the port is closed on that
// thread and the thread is ended and waited for a bounded time, before the
// objects it reports to are destroyed.
class HostLinkThread
{
public:
    explicit HostLinkThread(RS232Handling &handling);
    ~HostLinkThread();
    HostLinkThread(const HostLinkThread &) = delete;
    HostLinkThread &operator=(const HostLinkThread &) = delete;

    // Moves the handling onto a new thread and starts it.
    void start();
    // The two queued connections between the scene's side and the line.
    static void connect(RS232Commands &commands, RS232Handling &handling);
    // Opens the port on the host-link thread (a queued call).
    void openSerial(const QString &port);
    // Closes the port on its thread, ends the thread and waits at most
    // `msecs` for it. Returns false if it did not end in time: it is then
    // logged and left to end on its own (the close is still queued there).
    bool stop(int msecs = ThreadOwner::defaultStopMs);

    QThread *thread() const { return m_owner.thread(); }

private:
    RS232Handling &m_handling;
    ThreadOwner m_owner {QStringLiteral("Host-link")};
};
