#include "system/usbhandling.h"

#include "system/childprocesses.h"
#include "system/commandchain.h"
#include "system/commandrunner.h"
#include "system/shellquote.h"
#include "system/usbstick.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

const QStringList UsbHandling::exportFileNames = {
    QStringLiteral("DeviceSettings.xml"),
    QStringLiteral("DataSettings.xml"),
    QStringLiteral("Prefixes.xml"),
    QStringLiteral("DocuvixSettings.xml"),
    QStringLiteral("MainScreenSettings.xml"),
    QStringLiteral("KonfigSettings.xml"),
    QStringLiteral("SealCheckTestSettings.xml"),
    QStringLiteral("PeelTestSettings.xml"),
    QStringLiteral("InkTestSettings.xml"),
    QStringLiteral("PieceCounterReachedSettings.xml"),
    QStringLiteral("ExternalPrinterLists.xml"),
    QStringLiteral("CesXML.xml"),
    QStringLiteral("ChargenXML.xml"),
    QStringLiteral("RefsXML.xml"),
    QStringLiteral("SterisXML.xml"),
    QStringLiteral("TexteXML.xml"),
    QStringLiteral("UserXML.xml"),
    QStringLiteral("PackingListXML.xml"),
};

const QString UsbHandling::serviceAccessCode = QStringLiteral("ORVO-SERVICE-7294");
const QString UsbHandling::partnerAccessCode = QStringLiteral("KOLT-CONFIG-5813");

UsbHandling::UsbHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , exportProcess(new QProcess(this))
    , importProcess(new QProcess(this))
    , syncProcess(new QProcess(this))
    , exportSteps(new CommandChain(platform, this))
    , importSteps(new CommandChain(platform, this))
    , usbDeviceFile(platform.path(QStringLiteral("/dev/sda")))
{
    connect(exportProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UsbHandling::exportProcessFinished);
    connect(importProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UsbHandling::importProcessFinished);
    connect(syncProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UsbHandling::syncProcessFinished);
}

UsbHandling::~UsbHandling()
{
    exportSteps->stop();
    importSteps->stop();
    stopChildProcesses(this);
}

// ---------------------------------------------------------------------------
// Stick and marker folders

void UsbHandling::searchUSBStick()
{
    // Only the first disk counts; the mount points are not consulted.
    usbIsPlugged = usbDeviceFile.exists();
    if (usbIsPlugged)
        emit sendUsbIsPlugged();
    else
        emit sendUsbIsNotPlugged();
}

QString UsbHandling::firstLineOfCode(const QString &mount, const QString &folder) const
{
    QFile code(platform.path(mount + QLatin1Char('/') + folder + QStringLiteral("/Code.txt")));
    if (!code.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&code);
    return in.readLine();
}

void UsbHandling::searchForOrvoService()
{
    const QString mount = UsbStick::firstMountWith(platform.paths(), QStringLiteral("orvoService"));
    if (mount.isEmpty())
        return;
    // The code must match exactly: a trailing blank is a different code.
    if (firstLineOfCode(mount, QStringLiteral("orvoService")) == serviceAccessCode) {
        qDebug() << "Service stick found on: " << mount;
        emit sendStartOrvoService();
    } else {
        emit sendStartCustomerService();
    }
}

void UsbHandling::searchForKoltConfig()
{
    const QString mount = UsbStick::firstMountWith(platform.paths(), QStringLiteral("koltConfig"));
    if (mount.isEmpty())
        return;
    if (firstLineOfCode(mount, QStringLiteral("koltConfig")) == partnerAccessCode)
        emit sendStartKoltConfig();
}

// ---------------------------------------------------------------------------
// Export: the settings files, one copy at a time

void UsbHandling::exportFiles()
{
    if (!exportSteps->isIdle()) {
        qDebug() << "Export already running: " << pathForBackup;
        return;
    }
    // Without a stick there is nowhere to copy to; an earlier export's folder
    // is gone with its stick, and the home folder is no backup.
    const QString mount = UsbStick::firstMountWith(platform.paths());
    if (mount.isEmpty()) {
        qDebug() << "Export without stick: " << true;
        emit sendExportFailed();
        return;
    }
    // A fresh folder, so the stick never mixes files of two exports.
    const QString backup = platform.path(mount + QStringLiteral("/backup"));
    QDir(backup).removeRecursively();
    if (!QDir().mkpath(backup)) {
        qDebug() << "Backup folder not created: " << backup;
        emit sendExportFailed();
        return;
    }
    pathForBackup = backup + QLatin1Char('/');
    checkIfFileExistsForExport();
}

void UsbHandling::checkIfFileExistsForExport()
{
    const QString home = platform.path(QStringLiteral("/home/orvo/"));
    for (const QString &name : exportFileNames) {
        // Files the terminal does not have (yet) are skipped.
        if (QFileInfo::exists(home + name) && !QFileInfo::exists(pathForBackup + name)) {
            startExportProcess(home + name, pathForBackup + name);
            return;
        }
    }
    exportTarget.clear();
    emit sendExportFinished();
}

void UsbHandling::startExportProcess(const QString &source, const QString &target)
{
    exportTarget = target;
    // The finished slot judges the copy and appends the next one.
    exportSteps->runChecked(QStringLiteral("cp -f ") + ShellQuote::word(source) + QLatin1Char(' ')
                                + ShellQuote::word(target),
                            CommandChain::Needs::Success, exportProcess);
}

void UsbHandling::exportProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "Export copy exitCode: " << exitCode << "exitStatus: " << exitStatus;
    if (exitStatus != QProcess::NormalExit || exitCode != 0 || !QFileInfo::exists(exportTarget)) {
        exportTarget.clear();
        emit sendExportFailed();
        return;
    }
    checkIfFileExistsForExport();
}

// ---------------------------------------------------------------------------
// Import: every file of the backup folder, then a flush and a restart

void UsbHandling::importFiles()
{
    if (!importSteps->isIdle()) {
        qDebug() << "Import already running: " << true;
        return;
    }
    const QString mount = UsbStick::firstMountWith(platform.paths(), QStringLiteral("backup"));
    if (mount.isEmpty()) {
        emit sendNoImportFilesFound();
        return;
    }
    startImportProcess(platform.path(mount + QStringLiteral("/backup")));
}

void UsbHandling::startImportProcess(const QString &folder)
{
    // The names come from the shell's own expansion of "*", which never runs
    // what a file name on the stick may hold.
    using Needs = CommandChain::Needs;
    importSteps->runChecked(QStringLiteral("cp -f ") + ShellQuote::word(folder) + QStringLiteral("/* ")
                                + ShellQuote::word(platform.path(QStringLiteral("/home/orvo/"))),
                            Needs::Success, importProcess);
    startSyncProcess();
    // The imported settings are loaded at the next start.
    importSteps->then([this] { platform.commands().run(QStringLiteral("sudo reboot")); });
}

void UsbHandling::importProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "Import copy exitCode: " << exitCode << "exitStatus: " << exitStatus;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        emit sendImportFailed();
        return;
    }
    // The chain goes on with the flush.
    emit sendImportFinished();
}

void UsbHandling::startSyncProcess()
{
    importSteps->runChecked(QStringLiteral("sync"), CommandChain::Needs::Success, syncProcess);
}

void UsbHandling::syncProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Only a flush that ended well lets the chain go on to the restart.
    qDebug() << "Sync exitCode: " << exitCode << "exitStatus: " << exitStatus;
}
