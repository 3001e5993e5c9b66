#pragma once

#include "system/systempaths.h"
#include "system/threadowner.h"

class QThread;
class SerialHexHandling;
class Worker;

// The controller worker on a thread of its own, wired to the facade: the
// worker's results reach the facade's result slots (queued), its `finished`
// ends the thread. Stopped in order before the objects the worker reports to
// are destroyed, and never waited for without a limit.
class ControllerThread
{
public:
    ControllerThread() = default;
    ControllerThread(const ControllerThread &) = delete;
    ControllerThread &operator=(const ControllerThread &) = delete;
    ~ControllerThread() { stop(); }

    // Creates the worker, hands it to the facade, moves it to a new thread,
    // connects the results and starts the thread with inherited priority.
    void start(const SystemPaths &paths, SerialHexHandling *facade);

    // Detaches the facade (its slots then do nothing), asks the worker to
    // end its loop and waits at most `msecs` for the thread. A worker that
    // did not stop in time is logged and left to end on its own: it and its
    // thread delete themselves when its loop returns (deleting it now would
    // pull the port from under a running loop). Returns whether it stopped.
    bool stop(int msecs = ThreadOwner::defaultStopMs);

    QThread *thread() const { return m_owner.thread(); }
    Worker *worker() const { return m_worker; }

private:
    ThreadOwner m_owner {QStringLiteral("Controller")};
    Worker *m_worker = nullptr;
    SerialHexHandling *m_facade = nullptr;
};
