#include "system/updatehandling.h"

#include "system/commandrunner.h"
#include "system/shellquote.h"
#include "system/usbstick.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {
const char programFile[] = "/home/orvo/QV520";
// The new program is copied beside the running one and renamed over it only
// when it is whole, so a pulled stick, a full disk or a power cut during the
// copy never leaves a truncated program for the next boot.
const char newProgramFile[] = "/home/orvo/QV520.new";
const char updateOnStick[] = "Upgrade/QV520";
} // namespace

UpdateHandling::UpdateHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , compareRequestProcess(new QProcess(this))
    , updateRequestProcess(new QProcess(this))
{
    connect(compareRequestProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UpdateHandling::compareSoftwareFinished);
    connect(updateRequestProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UpdateHandling::updateFinished);
}

void UpdateHandling::startAndWait(QProcess *process, const QString &commandLine)
{
    platform.commands().start(*process, commandLine);
    // The screen waits for the answer; the finished slot may run in here.
    process->waitForStarted(7000);
    platform.commands().waitForFinished(*process, 5000);
}

void UpdateHandling::startSearchForSoftware()
{
    const QString mount = UsbStick::firstMountWith(platform.paths(), QLatin1String(updateOnStick));
    if (mount.isEmpty()) {
        updatePathForUSB.clear();
        emit newSoftwareAvaible(false);
        return;
    }
    updatePathForUSB = platform.path(mount + QLatin1Char('/') + QLatin1String(updateOnStick));
    startCompareSoftware();
}

void UpdateHandling::startCompareSoftware()
{
    if (updatePathForUSB.isEmpty()) {
        // Nothing found to compare with: no update, rather than the error of
        // a "diff" with one operand counting as one.
        emit newSoftwareAvaible(false);
        return;
    }
    startAndWait(compareRequestProcess, QStringLiteral("diff ")
                                            + ShellQuote::word(platform.path(QLatin1String(programFile)))
                                            + QLatin1Char(' ') + ShellQuote::word(updatePathForUSB));
}

void UpdateHandling::compareSoftwareFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "Compare exitCode: " << exitCode << "exitStatus: " << exitStatus;
    // Different files (1) are an update, and so is a failed comparison (2),
    // for example when no program is installed yet.
    emit newSoftwareAvaible(exitStatus == QProcess::NormalExit && exitCode >= 1);
}

void UpdateHandling::startUpdateSoftware()
{
    if (updateAttempt != 0) {
        qDebug() << "Update already running, attempt: " << updateAttempt;
        return;
    }
    if (updatePathForUSB.isEmpty()) {
        qDebug() << "Update without update file: " << true;
        emit updateFailedSignal();
        return;
    }
    updateAttempt = 1;
    startUpdateAttempt();
}

void UpdateHandling::startUpdateAttempt()
{
    startAndWait(updateRequestProcess, QStringLiteral("cp -f ") + ShellQuote::word(updatePathForUSB) + QLatin1Char(' ')
                                           + ShellQuote::word(platform.path(QLatin1String(newProgramFile))));
}

bool UpdateHandling::installNewProgram()
{
    const QString program = platform.path(QLatin1String(programFile));
    const QString newProgram = platform.path(QLatin1String(newProgramFile));
    platform.commands().run(QStringLiteral("chmod +x ") + ShellQuote::word(newProgram));
    // The new file's bytes are on the disk before its name replaces the old
    // one, and the rename is on the disk before the scene asks for a restart.
    platform.commands().run(QStringLiteral("sudo sync"));
    if (std::rename(QFile::encodeName(newProgram).constData(), QFile::encodeName(program).constData()) != 0) {
        qDebug() << "Update not installed, rename failed: " << newProgram;
        return false;
    }
    platform.commands().run(QStringLiteral("sudo sync"));
    return true;
}

void UpdateHandling::updateFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "Update exitCode: " << exitCode << "exitStatus: " << exitStatus;
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        updateAttempt = 0;
        if (installNewProgram()) {
            emit updateFinishedSignal();
        } else {
            QFile::remove(platform.path(QLatin1String(newProgramFile)));
            emit updateFailedSignal();
        }
        return;
    }
    if (updateAttempt >= maxUpdateAttempts) {
        updateAttempt = 0;
        // What a failed copy left beside the program is of no use.
        QFile::remove(platform.path(QLatin1String(newProgramFile)));
        emit updateFailedSignal();
        return;
    }
    // The next attempt starts from the event loop, after the call that waited
    // for this one has returned, never inside it.
    ++updateAttempt;
    QTimer::singleShot(retryDelayMsecs, this, &UpdateHandling::startUpdateAttempt);
}
