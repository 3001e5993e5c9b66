#pragma once

#include "system/platform.h"

#include <QObject>
#include <QProcess>

class CommandChain;

// Switches the system between the built-in display and an external HDMI
// monitor: marker files for the next start, the boot configuration and the
// kernel command line copied to "/boot", the X server's display link, then a
// flush and a restart. Each switch is a chain of child processes, each on a
// process of its own; a step that fails stops the chain before the restart
// (the display link's exit code is not looked at). Also keeps the marker that offers
// every keyboard layout.
class MonitorHandling : public QObject
{
    Q_OBJECT
public:
    explicit MonitorHandling(const Platform &platform, QObject *parent = nullptr);
    ~MonitorHandling() override;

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
    // The process of one step, whose end is logged with `label`.
    QProcess *makeStep(const char *label);

    bool switching() const;
    void prepareExternal(bool blankMouse, const QByteArray &configuration);
    void writeMarker(const char *absolutePath, bool present);
    // The boot configuration copy and the display link towards `linkTarget`
    // ("/etc/lxde_hdmi" or "/etc/lxde_lcd"), then the common end.
    void startChain(QProcess *fileCopy, QProcess *link, const char *linkTarget);

    Platform platform;
    CommandChain *steps;
    QProcess *hdmiFileProcess;
    QProcess *hdmiLinkProcess;
    QProcess *lcdFileProcess;
    QProcess *lcdLinkProcess;
    QProcess *cmdlineProcess;
    QProcess *syncProcess;
};
