#include "system/iphandling.h"

#include "settings/xmlrecordfile.h"
#include "system/atomicfile.h"
#include "system/childprocesses.h"
#include "system/commandchain.h"
#include "system/commandrunner.h"
#include "system/configline.h"
#include "system/latestrequest.h"
#include "system/shellquote.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>

namespace {

// The settings files lie in the working directory, beside the other
// settings groups.
XmlRecordFile ipSettingsFile()
{
    return XmlRecordFile(QStringLiteral("IpSettingsNew.xml"), QStringLiteral("IpSettings"),
                         QStringLiteral("IpSetting"));
}

XmlRecordFile networkPathFile()
{
    return XmlRecordFile(QStringLiteral("NetworkPathSettings.xml"), QStringLiteral("NetworkPathSettings"),
                         QStringLiteral("NetworkPathSetting"));
}

XmlRecordFile ipStateFile()
{
    return XmlRecordFile(QStringLiteral("IpStateSettings.xml"), QStringLiteral("IpStateSettings"),
                         QStringLiteral("IpStateSetting"));
}

// The interface file for DHCP: only the loopback interface is named, the
// Ethernet adapter is left to the system's automatic configuration.
const char dhcpInterfaces[] = "# interfaces(5) file used by ifup(8) and ifdown(8)\n"
                              "# Include files from /etc/network/interfaces.d:\n"
                              "source-directory /etc/network/interfaces.d\n"
                              "\n"
                              "# The loopback network interface\n"
                              "auto lo\n"
                              "iface lo inet loopback";

const char smbConfiguration[] = "[global]\n"
                                "workgroup = smb\n"
                                "security = user\n"
                                "map to guest = Bad Password\n"
                                "acl check permissions = no\n"
                                "\n"
                                "[public]\n"
                                "path = /home/orvo/Network/ \n"
                                "writable = yes\n"
                                "comment = smb share\n"
                                "printable = no\n"
                                "valid users = orvo\n"
                                "create mask = 0666\n"
                                "directory mask = 0666\n"
                                "directory security mask = 0666\n"
                                "security mask = 0666";

const char kernelCommandLine[] = "dwc_otg.lpm_enable=0 root=/dev/mmcblk0p2 rootfstype=f2fs elevator=deadline "
                                 "fsck.repair=yes rootwait ft801ctsa.rotate=0 ip=";

// The first four parts of a dotted address; missing parts are empty.
QStringList fourParts(const QStringList &parts)
{
    QStringList four = parts.mid(0, 4);
    while (four.size() < 4)
        four << QString();
    return four;
}

QList<QHostAddress> interfaceAddresses()
{
    return QNetworkInterface::allAddresses();
}

} // namespace

IpHandling::IpHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , addressSource(&interfaceAddresses)
    , findAdapterNameProcess(new QProcess(this))
    , usingNetWorkSettingsProcess(new QProcess(this))
{
    connect(findAdapterNameProcess, &QProcess::readyRead, this, &IpHandling::readCommandOutput);
    connect(usingNetWorkSettingsProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &IpHandling::usingNetworkSettingsFinished);
    systemSteps = new CommandChain(platform, this);
    interfacesCopy = new LatestRequest(
        {usingNetWorkSettingsProcess},
        [this](QProcess *process, const QString &commandLine) {
            this->platform.commands().start(*process, commandLine);
        },
        this);
}

IpHandling::~IpHandling()
{
    systemSteps->stop();
    stopChildProcesses(this);
}

void IpHandling::setAddressSource(std::function<QList<QHostAddress>()> source)
{
    addressSource = std::move(source);
}

// ---------------------------------------------------------------------------
// Addresses

void IpHandling::sendAddressSettings(bool staticIpIsActive)
{
    const QStringList ip = fourParts(ipParts);
    const QStringList subnet = fourParts(subnetParts);
    const QStringList gateway = fourParts(gatewayParts);
    emit sendStaticIpIsActive(staticIpIsActive);
    emit sendIpAddress(ip.at(0), ip.at(1), ip.at(2), ip.at(3));
    emit sendSubnet(subnet.at(0), subnet.at(1), subnet.at(2), subnet.at(3));
    emit sendGateway(gateway.at(0), gateway.at(1), gateway.at(2), gateway.at(3));
}

void IpHandling::loadIpSettingsFromXML()
{
    const XmlRecordFile file = ipSettingsFile();
    QList<XmlRecordFile::Record> records;
    if (QFileInfo::exists(file.fileName()))
        records = file.read();
    for (const XmlRecordFile::Record &r : qAsConst(records)) {
        loadedstaticIpIsActive = r.boolean(QStringLiteral("isActive"));
        loadedIp = r.text(QStringLiteral("ipAddresse"));
        loadedSubnet = r.text(QStringLiteral("subnet"));
        loadedGateway = r.text(QStringLiteral("gateway"));
    }
    const QChar dot = QLatin1Char('.');
    if (!records.isEmpty() && loadedIp.contains(dot) && loadedSubnet.contains(dot) && loadedGateway.contains(dot)) {
        ipParts = loadedIp.split(dot);
        subnetParts = loadedSubnet.split(dot);
        gatewayParts = loadedGateway.split(dot);
        sendAddressSettings(loadedstaticIpIsActive);
    } else {
        // Nothing usable stored: the screen starts from DHCP and empty fields.
        ipParts.clear();
        subnetParts.clear();
        gatewayParts.clear();
        sendAddressSettings(false);
    }
}

void IpHandling::readIp()
{
    QStringList found;
    for (const QHostAddress &a : addressSource()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            found << a.toString();
    }
    if (found.size() == 1) {
        qDebug() << "IPAddress: " << found.first();
        emit firstIpFound(found.first());
    } else if (found.size() >= 2) {
        emit firstIpFound(found.at(0));
        emit secondIpFound(found.at(1));
    }

    if (findAdapterNameProcess->state() != QProcess::NotRunning)
        return; // the running "ifconfig" names the adapter
    // In turn after the network share's set-up, as on every start.
    systemSteps->then([this] { adapterNameTaken = false; });
    systemSteps->run(QStringLiteral("ifconfig"), CommandChain::Ended(), findAdapterNameProcess);
}

void IpHandling::readCommandOutput()
{
    if (adapterNameTaken) {
        findAdapterNameProcess->readAll();
        return;
    }
    if (!findAdapterNameProcess->canReadLine())
        return;
    QString line = QString::fromUtf8(findAdapterNameProcess->readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // The name ends at the first blank. Newer versions of the tool put a
    // colon behind it ("eth0: flags=..."), which is no part of the name and
    // would make the interface file name a device that does not exist.
    QString name = line.section(QLatin1Char(' '), 0, 0);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    readedAdapterName = name;
    adapterNameTaken = true;
    qDebug() << "Adaptername: " << readedAdapterName;
}

void IpHandling::saveIpSettings(bool isActive, const QString &ipAddress, const QString &subnet,
                                const QString &gateway)
{
    // The interface file is run by the system as root; a line break in a
    // value would add a line of its own choosing to it.
    using ConfigLine::hasLineBreak;
    if (hasLineBreak(ipAddress) || hasLineBreak(subnet) || hasLineBreak(gateway)) {
        qDebug() << "Address settings with a line break not saved";
        return;
    }
    const QString &n = readedAdapterName;
    const QByteArray interfaces = isActive
        ? (QStringLiteral("# Ethernet\nauto ") + n + QStringLiteral("\nallow-hotplug ") + n + QStringLiteral("\niface ")
           + n + QStringLiteral(" inet static\naddress ") + ipAddress + QStringLiteral("\nnetmask ") + subnet
           + QStringLiteral("\ngateway ") + gateway + QStringLiteral("\ndns-nameserver 8.8.8.8\n"))
              .toUtf8()
        : QByteArray(dhcpInterfaces);
    const QString interfacesFile = platform.path(QStringLiteral("/home/orvo/interfaces"));
    const bool interfacesWritten = AtomicFile::write(interfacesFile, interfaces);

    XmlRecordFile::Record record;
    record.set(QStringLiteral("isActive"), isActive)
        .set(QStringLiteral("ipAddresse"), ipAddress)
        .set(QStringLiteral("subnet"), subnet)
        .set(QStringLiteral("gateway"), gateway);
    // Only a file that was written may go into the system; an old one would
    // not match what the screen now shows.
    if (!ipSettingsFile().write(record) || !interfacesWritten)
        return;

    // A copy of the previous save still running finishes first and this one
    // follows it, without making the scene wait; the system ends with the
    // newest file.
    interfacesCopy->request(usingNetWorkSettingsProcess,
                            platform.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" cp -f ") + interfacesFile
                                + QLatin1Char(' ') + platform.path(QStringLiteral("/etc/network/interfaces")));
}

void IpHandling::usingNetworkSettingsFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitCode == 0 && exitStatus == QProcess::NormalExit)
        qDebug() << "Network file updated";
}

void IpHandling::saveStaticIpState(bool isActive)
{
    XmlRecordFile::Record record;
    ipStateFile().write(record.set(QStringLiteral("isActive"), isActive));
}

void IpHandling::changeIpCmdLine(const QString &ipAddress)
{
    // Anything after a blank would become a kernel parameter of its own, and
    // a wrong kernel command line can keep the device from booting.
    for (const QChar c : ipAddress) {
        if (c.isSpace()) {
            qDebug() << "Kernel command line not changed, address with a blank: " << ipAddress;
            return;
        }
    }
    CommandRunner &sh = platform.commands();
    sh.run(QStringLiteral("sudo mount -o remount,rw ") + platform.path(QStringLiteral("/boot")));
    AtomicFile::write(platform.path(QStringLiteral("/boot/cmdline.txt")),
                      QByteArray(kernelCommandLine) + ipAddress.toUtf8());
    sh.run(QStringLiteral("sudo sync"));
    sh.run(QStringLiteral("sudo reboot"));
}

// ---------------------------------------------------------------------------
// Network share

void IpHandling::saveNetworkPathSettings(bool isActive, const QString &networkPath)
{
    XmlRecordFile::Record record;
    networkPathFile().write(
        record.set(QStringLiteral("isActive"), isActive).set(QStringLiteral("networkPath"), networkPath));
}

void IpHandling::loadNetworkPathSettingsFromXML()
{
    const XmlRecordFile file = networkPathFile();
    if (!QFileInfo::exists(file.fileName())) {
        emit sendNetworkPathState(false, QString());
        emit sendNetworkPathIsMounted(false);
        return;
    }
    for (const XmlRecordFile::Record &r : file.read()) {
        loadedNetworkPathIsActive = r.boolean(QStringLiteral("isActive"));
        loadedNetworkPath = r.text(QStringLiteral("networkPath"));
    }
    emit sendNetworkPathState(loadedNetworkPathIsActive, loadedNetworkPath);
    if (loadedNetworkPathIsActive)
        startMountNetworkFolder(true, loadedNetworkPath);
}

void IpHandling::startMountNetworkFolder(bool isActive, const QString &networkFolderPath)
{
    if (!isActive)
        return;
    const QString folder = platform.path(QStringLiteral("/home/orvo/NetworkFolder"));
    systemSteps->then([folder] {
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
    });
    // The mount can take as long as the server needs to answer: it runs
    // beside the scene, and the scene hears the result when it is known.
    systemSteps->run(QStringLiteral("sudo mount -t cifs ") + ShellQuote::word(networkFolderPath) + QLatin1Char(' ')
                     + folder + QStringLiteral(" -o cred=")
                     + platform.path(QStringLiteral("/home/orvo/NetworkPathData")));
    systemSteps->run(QStringLiteral("mountpoint -q ") + folder, [this](int exitCode) {
        qDebug() << "NetworkPathIsMounted: " << exitCode;
        emit sendNetworkPathIsMounted(exitCode == 0);
    });
}

void IpHandling::saveNewCredentials(const QString &username, const QString &password, const QString &domain)
{
    QString content = QStringLiteral("username=") + username + QStringLiteral("\npassword=") + password
        + QLatin1Char('\n');
    if (!domain.isEmpty())
        content += QStringLiteral("domain=") + domain;
    AtomicFile::writeOwnerOnly(platform.path(QStringLiteral("/home/orvo/NetworkPathData")), content.toUtf8());
}

void IpHandling::addNewSambaUser(const QString &userName, const QString &password)
{
    const QString script = platform.path(QStringLiteral("/home/orvo/userScript.sh"));
    const QString configuration = platform.path(QStringLiteral("/home/orvo/smbScript.conf"));
    if (QFileInfo::exists(script) && QFileInfo::exists(configuration))
        return; // set up once per system

    // The names go between the script's single quotes; a quote in them
    // must not end the quoting.
    const QString user = ShellQuote::insideSingleQuotes(userName);
    const QString secret = ShellQuote::insideSingleQuotes(password);
    const QString text = QStringLiteral("#!/bin/bash \n\nusername='") + user + QStringLiteral("'\n(echo '") + secret
        + QStringLiteral("'; sleep 1; echo '") + secret + QStringLiteral("') | sudo smbpasswd -s -a $username");
    // The script waits a second inside: it runs beside the scene, in turn
    // with the network share's other steps. The configuration is written
    // only after the script has run, so an interrupted set-up is done again
    // at the next start.
    systemSteps->then([script, text] {
        // The script holds the password: only the service user may read it.
        AtomicFile::writeOwnerOnly(script, text.toUtf8(), true);
    });
    systemSteps->run(QStringLiteral("sudo chmod +x ") + script);
    systemSteps->run(QStringLiteral("sudo ") + platform.path(QStringLiteral("/home/orvo/./userScript.sh")));
    systemSteps->then([configuration] { AtomicFile::write(configuration, QByteArray(smbConfiguration)); });
    systemSteps->run(QStringLiteral("sudo cp -f ") + configuration + QLatin1Char(' ')
                     + platform.path(QStringLiteral("/etc/samba/smb.conf")));
}
