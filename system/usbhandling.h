#pragma once

#include "system/platform.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>

class CommandChain;

// Watches for a USB stick, opens the protected menus when the stick carries
// their marker folder, and copies the settings and list files to the stick's
// "backup" folder and back. Copies run as child processes, one file at a
// time; each successful copy starts the next step of its chain (one chain
// for the export, one for the import with its flush and restart).
class UsbHandling : public QObject
{
    Q_OBJECT
public:
    explicit UsbHandling(const Platform &platform, QObject *parent = nullptr);
    ~UsbHandling() override;

    // The files an export copies from "/home/orvo/", in copy order.
    static const QStringList exportFileNames;
    // First line of "Code.txt" in "orvoService" and "koltConfig" that opens
    // the service menu and the partner's configuration menu.
    static const QString serviceAccessCode;
    static const QString partnerAccessCode;

    bool isUsbPlugged() const { return usbIsPlugged; }
    QString backupPath() const { return pathForBackup; }

public slots:
    void searchUSBStick();
    void searchForOrvoService();
    void searchForKoltConfig();
    void exportFiles();
    void importFiles();

    void exportProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void importProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void syncProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

signals:
    void sendUsbIsPlugged();
    void sendUsbIsNotPlugged();
    void sendStartOrvoService();
    void sendStartCustomerService();
    void sendStartKoltConfig();
    void sendExportFinished();
    void sendImportFinished();
    void sendNoImportFilesFound();
    // An export found no stick, could not make its backup folder, or a copy
    // failed: the stick does not hold a complete backup.
    void sendExportFailed();
    // The copy from the stick's backup folder failed; nothing is restarted.
    void sendImportFailed();

private:
    void startExportProcess(const QString &source, const QString &target);
    void startImportProcess(const QString &folder);
    void startSyncProcess();
    void checkIfFileExistsForExport();
    // First line of "Code.txt" in the marker folder `folder` on the stick, or
    // an empty text when there is no such file.
    QString firstLineOfCode(const QString &mount, const QString &folder) const;

    Platform platform;
    QProcess *exportProcess;
    QProcess *importProcess;
    QProcess *syncProcess;
    CommandChain *exportSteps;
    CommandChain *importSteps;
    bool usbIsPlugged = false;
    QFile usbDeviceFile;
    QString pathForBackup;
    // Where the copy in progress writes; a copy that reports success without
    // leaving its file would otherwise be repeated for ever.
    QString exportTarget;
};
