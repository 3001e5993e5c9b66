#pragma once

#include <QObject>
#include <QProcess>

// Ends the child processes of `owner` that still run, without letting them
// report to it: at the end of the program nobody is left to take their
// answer, and a process destroyed while running is an error in Qt's eyes.
inline void stopChildProcesses(QObject *owner)
{
    const auto processes = owner->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
    for (QProcess *p : processes) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->disconnect(owner);
        p->kill();
        p->waitForFinished(5000);
    }
}
