#pragma once

#include "system/platform.h"

#include <QObject>
#include <QProcess>

// Replaces the terminal's program file "/home/orvo/QV520" by the file
// "Upgrade/QV520" of a USB stick. The search compares the two files with
// "diff"; the update copies the stick's file beside the program, makes it
// executable, flushes the disk and renames it over the program, so the
// program file is whole at every moment. The new program runs after the restart the
// scene asks for.
class UpdateHandling : public QObject
{
    Q_OBJECT
public:
    explicit UpdateHandling(const Platform &platform, QObject *parent = nullptr);

    // How often a failing copy is tried in all, and the pause before each
    // repetition (a stick that was just plugged may still be settling).
    static constexpr int maxUpdateAttempts = 3;
    static constexpr int retryDelayMsecs = 500;

    QString updatePath() const { return updatePathForUSB; }

public slots:
    void startSearchForSoftware();
    void startCompareSoftware();
    void startUpdateSoftware();
    void compareSoftwareFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void updateFinished(int exitCode, QProcess::ExitStatus exitStatus);

signals:
    void newSoftwareAvaible(bool state);
    void updateFinishedSignal();
    // Every attempt to copy the update failed; the installed program is
    // whatever the last attempt left, so the scene must not restart.
    void updateFailedSignal();

private:
    void startUpdateAttempt();
    // Makes the copied file the program; false if it could not.
    bool installNewProgram();
    void startAndWait(QProcess *process, const QString &commandLine);

    Platform platform;
    QProcess *compareRequestProcess;
    QProcess *updateRequestProcess;
    QString updatePathForUSB;
    int updateAttempt = 0; // 0 while no update runs
};
