#pragma once

#include "system/platform.h"

#include <QObject>
#include <QProcess>

// Switches the system between the built-in display and an external HDMI
// monitor: marker files for the next start, the boot configuration and the
// kernel command line copied to "/boot", the X server's display link, then a
// flush and a restart. Each switch is a chain of child processes; a step that
// fails stops the chain before the restart. Also keeps the marker that offers
// every keyboard layout.
class MonitorHandling : public QObject
{
    Q_OBJECT
public:
    explicit MonitorHandling(const Platform &platform, QObject *parent = nullptr);

    // The boot configuration and the kernel command line as written.
    static const QByteArray bootConfiguration;
    static const QByteArray lowResolutionLines;
    static const QByteArray kernelCommandLine;

    void startedWithInternMonitor();
    void startedWithExternMonitor();

public slots:
    void switchToExternalMonitor(bool showMouse);
    void switchToInternalMonitor();
    void switchToExternalLowResolutionMonitor(bool showMouse);
    void createAllLanguagesFile();
    void deleteAllLanguagesFile();
    void checkIfLanguagesFileExists();

signals:
    void sendStartedWithInternMonitor();
    void sendStartedWithExternMonitor();
    void sendStateOfLanguagesFile(bool state);

private:
    // One step of a chain: its process and what follows when it ended.
    enum class Ending { Success, NormalExit };
    QProcess *makeStep(const char *label, Ending needed, void (MonitorHandling::*next)());

    bool switching() const;
    void prepareExternal(bool blankMouse, const QByteArray &configuration);
    void writeMarker(const char *absolutePath, bool present);
    void startHdmiFileCopy();
    void startHdmiLink();
    void startLcdLink();
    void startCmdlineUpdate();
    void startSync();
    void reboot();
    void start(QProcess *process, const QString &commandLine);

    Platform platform;
    QProcess *hdmiFileProcess;
    QProcess *hdmiLinkProcess;
    QProcess *lcdFileProcess;
    QProcess *lcdLinkProcess;
    QProcess *cmdlineProcess;
    QProcess *syncProcess;
    QString command;
};
