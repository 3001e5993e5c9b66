/*
 * Runs queued steps one at a time. next() takes steps from the front until one starts a process.
 * stepEnded() then clears the running process and uses the step's Needs to decide whether the rest
 * stay queued. It schedules next() through the event loop before calling the step's report.
 * m_running, m_connections and m_nextScheduled tie these together, and a process still busy with
 * the owner's work holds back its step until that process reports its end.
 */
#include "system/commandchain.h"

#include "system/commandrunner.h"

CommandChain::CommandChain(const Platform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_own(new QProcess(this))
{
}

CommandChain::~CommandChain()
{
    stop();
}

void CommandChain::run(const QString &commandLine, Ended ended, QProcess *process, Needs needs)
{
    Step step;
    step.commandLine = commandLine;
    step.ended = std::move(ended);
    // A null process means the chain's own, so every queued command step has a process whose state
    // next() can check.
    step.process = process ? process : m_own;
    step.needs = needs;
    m_steps.append(std::move(step));
    next();
}

void CommandChain::then(std::function<void()> work)
{
    Step step;
    step.work = std::move(work);
    m_steps.append(std::move(step));
    next();
}

void CommandChain::stop()
{
    m_steps.clear();
    for (const auto &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    // Only the chain's own process is killed; an owner's process keeps running, and only the
    // chain's connections to it are cut.
    if (m_running == m_own && m_own->state() != QProcess::NotRunning) {
        m_own->kill();
        m_own->waitForFinished(5000);
    }
    m_running = nullptr;
}

void CommandChain::scheduleNext()
{
    // From the event loop: a process is restarted only once its own end
    // has been fully reported.
    if (m_nextScheduled)
        return;
    m_nextScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_nextScheduled = false;
            next();
        },
        Qt::QueuedConnection);
}

void CommandChain::next()
{
    // Stops as soon as a command runs or a restart is pending; work steps run inline here, one
    // after another.
    while (!m_running && !m_nextScheduled && !m_steps.isEmpty()) {
        Step step = m_steps.takeFirst();
        if (step.work) {
            step.work();
            continue;
        }
        if (step.process->state() != QProcess::NotRunning) {
            // Still busy with something of the owner's; this step waits.
            QProcess *busy = step.process;
            // Put back at the front so the steps keep the order in which they were appended.
            m_steps.prepend(std::move(step));
            m_connections << connect(busy, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                                     [this] {
                                         for (const auto &c : qAsConst(m_connections))
                                             disconnect(c);
                                         m_connections.clear();
                                         scheduleNext();
                                     });
            return;
        }
        m_running = step.process;
        m_ended = std::move(step.ended);
        m_needs = step.needs;
        QProcess *process = m_running;
        m_connections << connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                                 [this](int exitCode, QProcess::ExitStatus status) {
                                     // A crash reports -1, so a step needing NormalExit or Success
                                     // ends the chain.
                                     stepEnded(status == QProcess::NormalExit ? exitCode : -1);
                                 });
        m_connections << connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                stepEnded(-1);
        });
        m_platform.commands().start(*process, step.commandLine);
    }
}

void CommandChain::stepEnded(int exitCode)
{
    // Ignores a report when nothing runs, as after stop() has cleared the running process.
    if (!m_running)
        return;
    for (const auto &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_running = nullptr;
    // Example: Needs::Success with exit code 1 gives false, and every later step is dropped;
    // NormalExit goes on with 1 but stops on -1.
    const bool goOn = m_needs == Needs::Anything || (m_needs == Needs::NormalExit && exitCode >= 0)
        || (m_needs == Needs::Success && exitCode == 0);
    if (!goOn)
        m_steps.clear();
    // Scheduled before the report, so a step the report appends starts from
    // the event loop too, never inside the end of the process it may reuse.
    scheduleNext();
    // Moved out first, so a report that appends or runs steps cannot overwrite the callback being
    // called.
    const Ended ended = std::move(m_ended);
    m_ended = Ended();
    if (ended)
        ended(exitCode);
}
