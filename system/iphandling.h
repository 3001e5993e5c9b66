#pragma once

#include "system/platform.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class CommandChain;
class LatestRequest;

// The terminal's place in the plant network: its current IPv4 addresses,
// static address or DHCP (the system's interface file), the remote folder
// that is mounted for the trace file, the credentials of that mount, and the
// terminal's own SMB share of the documentation folder.
class IpHandling : public QObject
{
    Q_OBJECT
public:
    explicit IpHandling(const Platform &platform, QObject *parent = nullptr);
    ~IpHandling() override;

    // Where readIp finds the machine's addresses; the network interfaces
    // unless a test sets another source.
    void setAddressSource(std::function<QList<QHostAddress>()> source);

    void loadIpSettingsFromXML();
    void loadNetworkPathSettingsFromXML();

public slots:
    void saveIpSettings(bool isActive, const QString &ipAddress, const QString &subnet, const QString &gateway);
    void saveStaticIpState(bool isActive);
    void changeIpCmdLine(const QString &ipAddress);
    void readIp();
    void saveNetworkPathSettings(bool isActive, const QString &networkPath);
    void startMountNetworkFolder(bool isActive, const QString &networkFolderPath);
    void saveNewCredentials(const QString &username, const QString &password, const QString &domain);
    void addNewSambaUser(const QString &userName, const QString &password);
    void usingNetworkSettingsFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void readCommandOutput();

signals:
    void sendIp(QString ipPart1, QString ipPart2, QString ipPart3, QString ipPart4);
    void sendIpAddress(QString ipAddressPart1, QString ipAddressPart2, QString ipAddressPart3,
                       QString ipAddressPart4);
    void sendSubnet(QString subnetPart1, QString subnetPart2, QString subnetPart3, QString subnetPart4);
    void sendGateway(QString gatewayPart1, QString gatewayPart2, QString gatewayPart3, QString gatewayPart4);
    void firstIpFound(QString ip1);
    void secondIpFound(QString ip2);
    void sendStaticIpIsActive(bool state);
    void sendNetworkPathState(bool state, QString netWorkPath);
    void sendNetworkPathIsMounted(bool state);

private:
    void sendAddressSettings(bool staticIpIsActive);

    Platform platform;
    std::function<QList<QHostAddress>()> addressSource;

    QProcess *findAdapterNameProcess;
    QProcess *usingNetWorkSettingsProcess;
    // The network share's mount and set-up and the adapter query, in the
    // order they were asked for, beside the scene.
    CommandChain *systemSteps;
    LatestRequest *interfacesCopy; // one copy of the interface file at a time, the newest last
    QString readedAdapterName;
    // Only the first line "ifconfig" prints names the adapter; the lines
    // after it describe it (or other adapters) and must not replace it.
    bool adapterNameTaken = false;
    QString loadedIp;
    QString loadedSubnet;
    QString loadedGateway;
    QString loadedNetworkPath;
    QStringList ipParts;
    QStringList subnetParts;
    QStringList gatewayParts;
    bool loadedstaticIpIsActive = false;
    bool loadedNetworkPathIsActive = false;
};
