#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

// Owns the thread a long-running loop object lives on, and stops it one way
// for every line: the loop is asked to finish, and the thread is waited for a
// bounded time. A thread is never cut off (a loop cut off in the middle
// leaves its port, its locks and its heap in whatever state it was in).
//
// When the bound passes, the owner logs it and lets go of the thread: it is
// left to end on its own and deletes itself when it does; nothing is
// terminated and nothing is deleted under it. A loop that hangs for good is
// ended with the process.
class ThreadOwner
{
public:
    explicit ThreadOwner(const QString &name);
    ~ThreadOwner();
    ThreadOwner(const ThreadOwner &) = delete;
    ThreadOwner &operator=(const ThreadOwner &) = delete;

    // Who deletes the loop object: its owner once stop() has returned true
    // (the loop hands itself back to the owner's thread), or its thread, on
    // that thread, once the thread has ended (however late that is).
    enum LoopDeletion { DeletedByCaller, DeletedWithThread };

    // Moves `loop` onto a new thread, runs `run` there when the thread
    // starts, and ends the thread when `loop` emits `finished`. `askToFinish`
    // is what stop() calls, from the owner's thread, to ask the loop to end.
    template <class Loop>
    void start(Loop *loop, void (Loop::*run)(), void (Loop::*finished)(), std::function<void()> askToFinish,
               LoopDeletion deletion = DeletedByCaller)
    {
        if (!prepare(loop, std::move(askToFinish)))
            return;
        QObject::connect(m_thread, &QThread::started, loop, run);
        QObject::connect(loop, finished, m_thread, &QThread::quit, Qt::DirectConnection);
        if (deletion == DeletedWithThread)
            QObject::connect(m_thread, &QThread::finished, loop, &QObject::deleteLater);
        launch();
    }

    // Asks the loop to finish and waits at most `msecs` for its thread.
    // Returns whether it ended; when it did not, the thread is logged and
    // left to end on its own (see above). Safe to call again.
    bool stop(int msecs = defaultStopMs);

    QThread *thread() const { return m_thread; }

    static constexpr int defaultStopMs = 3000;

private:
    bool prepare(QObject *loop, std::function<void()> askToFinish);
    void launch();

    const QString m_name;
    QThread *m_thread = nullptr;
    std::function<void()> m_askToFinish;
};

