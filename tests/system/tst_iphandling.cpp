/*
 * Tests IpHandling, which writes the network settings files, mounts the network share, sets up the
 * SMB account and rewrites the kernel command line, against a RecordingCommandRunner in a sandbox
 * whose service home is also the working directory. Table rows call slots by name through callSlot
 * and compare the recorded commands with {R} expanded to the sandbox root. Other tests read back
 * the files written in the sandbox or the order of emitted signals. Some hold a scripted command
 * running until release(), which shows that slow commands are queued one after another while each
 * call returns at once.
 */
#include "system/iphandling.h"

#include "../settings/storeddocument.h"
#include "recordingcommandrunner.h"
#include "signalorderrecorder.h"
#include "systemtest.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/stat.h>

using TestSupport::Sandbox;

namespace {

// An IpHandling in a sandbox whose service home is the working directory,
// as on the device, with the recording command double.
struct Fixture {
    Sandbox box;
    RecordingCommandRunner sh;
    // previous is initialized before the constructor body changes the directory, since members are
    // set up in declaration order; the destructor restores it so later tests start from the
    // original directory.
    QString previous = QDir::currentPath();
    // ip is declared after box and sh, so both exist when the Platform built from them is handed
    // to it.
    IpHandling ip{Platform(box.paths(), sh)};

    // Setting the working directory to the sandbox's /home/orvo mirrors the device, so anything
    // resolved relative to it stays inside the sandbox.
    Fixture() { QDir::setCurrent(box.path("/home/orvo")); }
    ~Fixture() { QDir::setCurrent(previous); }

    // Lets "ifconfig" print `output` and waits until it was read.
    bool readAdapterName(const QByteArray &output)
    {
        // The scripted answer lets ifconfig exit with code 0 and print `output`.
        sh.script("ifconfig", {0, output, false});
        // An empty address source means readIp finds no address to send, so this run only serves
        // to learn the adapter name.
        ip.setAddressSource([] { return QList<QHostAddress>(); });
        ip.readIp();
        // readIp returns before ifconfig has ended; waiting up to five seconds for all of ip's
        // child processes to be idle makes the name available to the next saveIpSettings.
        return QTest::qWaitFor([this] { return childProcessesIdle(&ip); }, 5000);
    }
    int mode(const QString &absolute) const
    {
        struct stat s;
        // Only the permission bits are kept by masking with 07777, e.g. 0600 for a file only its
        // owner may read and write; -1 when stat fails, as for a missing file.
        return ::stat(box.path(absolute).toLocal8Bit().constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
    }
};

// Four empty strings stand for an address that was not found; three of them make the twelve parts
// of address, subnet and gateway.
const QStringList emptyParts = {"", "", "", ""};

} // namespace

// Network settings, the network share and the SMB account through the
// recording command double: command lines, files and what the scene hears.
class TestIpHandling : public QObject
{
    Q_OBJECT
private slots:
    void signalsOfTheSceneContract();
    void commandLines_data();
    void commandLines();
    void interfaceFile_data();
    void interfaceFile();
    void addressSettingsFile();
    void newestAddressFileIsCopiedWithoutWaiting();
    void loadingAddressSettings_data();
    void loadingAddressSettings();
    void currentAddresses_data();
    void currentAddresses();
    void networkPath_data();
    void networkPath();
    void credentialsFile_data();
    void credentialsFile();
    void smbSetUpRunsOnce();
    void networkShareSetUpRunsBesideTheScene();
    void kernelCommandLine();
};

void TestIpHandling::signalsOfTheSceneContract()
{
    // Names, parameter types and parameter names are compared in declaration order, so renaming a
    // parameter or reordering the signals fails here even though C++ callers would still compile.
    QCOMPARE(declaredSignals(IpHandling::staticMetaObject),
             (QStringList{
                 "sendIp(QString ipPart1,QString ipPart2,QString ipPart3,QString ipPart4)",
                 "sendIpAddress(QString ipAddressPart1,QString ipAddressPart2,QString ipAddressPart3,"
                 "QString ipAddressPart4)",
                 "sendSubnet(QString subnetPart1,QString subnetPart2,QString subnetPart3,QString subnetPart4)",
                 "sendGateway(QString gatewayPart1,QString gatewayPart2,QString gatewayPart3,QString gatewayPart4)",
                 "firstIpFound(QString ip1)",
                 "secondIpFound(QString ip2)",
                 "sendStaticIpIsActive(bool state)",
                 "sendNetworkPathState(bool state,QString netWorkPath)",
                 "sendNetworkPathIsMounted(bool state)",
             }));
}

void TestIpHandling::commandLines_data()
{
    // columns: slot, its arguments, the command lines it runs
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // The static and DHCP rows both end in this one copy of the interfaces file into /etc/network;
    // only the file content differs, and interfaceFile checks that.
    const QStringList copy = {"{R}/usr/bin/sudo cp -f {R}/home/orvo/interfaces {R}/etc/network/interfaces"};
    QTest::newRow("static address") << "saveIpSettings"
                                    << QVariantList{true, "192.168.1.20", "255.255.255.0", "192.168.1.1"} << copy;
    QTest::newRow("DHCP") << "saveIpSettings" << QVariantList{false, "192.168.1.20", "255.255.255.0", "192.168.1.1"}
                          << copy;
    // An address with a line break could add lines of its own to the interfaces file, so the row
    // expects no copy at all.
    QTest::newRow("address with a line break")
        << "saveIpSettings" << QVariantList{true, "192.168.1.20\nup touch x", "255.255.255.0", "192.168.1.1"}
        << QStringList{};
    // A kernel command line change remounts /boot writable, syncs and reboots; the blank row below
    // shows that an address containing a space runs none of these.
    QTest::newRow("kernel command line")
        << "changeIpCmdLine" << QVariantList{"192.168.1.20"}
        << QStringList{"sudo mount -o remount,rw {R}/boot", "sudo sync", "sudo reboot"};
    QTest::newRow("kernel command line, blank") << "changeIpCmdLine" << QVariantList{"192.168.1.20 init=/bin/sh"}
                                                << QStringList{};
    QTest::newRow("addresses") << "readIp" << QVariantList{} << QStringList{"ifconfig"};
    // %1 is the share as the shell receives it: plain without special characters, otherwise
    // single-quoted, with an embedded quote written as '\'' (the "mount, quote" row), and an empty
    // share as ''. Every mount is followed by the mountpoint check.
    const QString mount = "sudo mount -t cifs %1 {R}/home/orvo/NetworkFolder -o cred={R}/home/orvo/NetworkPathData";
    const QString check = "mountpoint -q {R}/home/orvo/NetworkFolder";
    QTest::newRow("mount") << "startMountNetworkFolder" << QVariantList{true, "//server/share"}
                           << QStringList{mount.arg("//server/share"), check};
    QTest::newRow("mount, address") << "startMountNetworkFolder" << QVariantList{true, "//192.168.1.5/Docu_2"}
                                    << QStringList{mount.arg("//192.168.1.5/Docu_2"), check};
    QTest::newRow("mount, blank") << "startMountNetworkFolder" << QVariantList{true, "//server/my share"}
                                  << QStringList{mount.arg("'//server/my share'"), check};
    QTest::newRow("mount, command") << "startMountNetworkFolder" << QVariantList{true, "//s/x;touch y"}
                                    << QStringList{mount.arg("'//s/x;touch y'"), check};
    QTest::newRow("mount, quote") << "startMountNetworkFolder" << QVariantList{true, "//s/it's"}
                                  << QStringList{mount.arg("'//s/it'\\''s'"), check};
    QTest::newRow("mount, empty") << "startMountNetworkFolder" << QVariantList{true, ""}
                                  << QStringList{mount.arg("''"), check};
    // With the share switched off nothing is mounted and no check runs.
    QTest::newRow("mount off") << "startMountNetworkFolder" << QVariantList{false, "//server/share"}
                               << QStringList{};
    // The set-up makes the user script executable, runs it, and then copies the generated config
    // over the system smb.conf, in this order.
    QTest::newRow("SMB set-up") << "addNewSambaUser" << QVariantList{"orvo", "Mirror#planet_40736"}
                                << QStringList{"sudo chmod +x {R}/home/orvo/userScript.sh",
                                               "sudo {R}/home/orvo/./userScript.sh",
                                               "sudo cp -f {R}/home/orvo/smbScript.conf {R}/etc/samba/smb.conf"};
    // These three slots only write files in the service home, so they record no command.
    QTest::newRow("credentials") << "saveNewCredentials" << QVariantList{"user", "secret", "DOM"} << QStringList{};
    QTest::newRow("network path") << "saveNetworkPathSettings" << QVariantList{true, "//server/share"}
                                  << QStringList{};
    QTest::newRow("static state") << "saveStaticIpState" << QVariantList{true} << QStringList{};
}

void TestIpHandling::commandLines()
{
    QFETCH(QString, slot);
    QFETCH(QVariantList, arguments);
    QFETCH(QStringList, expected);
    Fixture f;
    // callSlot returns false when the slot name or the argument types do not match, which fails
    // the row before any command is compared.
    QVERIFY(callSlot(&f.ip, slot, arguments));
    // Commands that take long run in turn beside the caller.
    QTRY_COMPARE(f.sh.commands(), rooted(expected, f.box.root()));
    // After the children are idle, a short wait and a second exact comparison catch any command
    // started late, which QTRY_COMPARE alone would accept once the list first matched.
    QTRY_VERIFY(childProcessesIdle(&f.ip));
    QTest::qWait(50);
    QCOMPARE(f.sh.commands(), rooted(expected, f.box.root()));
}

void TestIpHandling::interfaceFile_data()
{
    // columns: what "ifconfig" printed (null: not answered yet), static, file
    QTest::addColumn<QByteArray>("ifconfig");
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<QByteArray>("content");
    const QByteArray staticEth0 = "# Ethernet\nauto eth0\nallow-hotplug eth0\niface eth0 inet static\n"
                                  "address 192.168.1.20\nnetmask 255.255.255.0\ngateway 192.168.1.1\n"
                                  "dns-nameserver 8.8.8.8\n";
    QTest::newRow("static, name with colon")
        << QByteArray("eth0: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\n"
                      "        inet 192.168.1.20  netmask 255.255.255.0  broadcast 192.168.1.255\n\n"
                      "lo: flags=73<UP,LOOPBACK,RUNNING>  mtu 65536\n")
        << true << staticEth0;
    QTest::newRow("static, name in columns")
        << QByteArray("eth0      Link encap:Ethernet  HWaddr b8:27:eb:12:34:56\n"
                      "          inet addr:192.168.1.20  Bcast:192.168.1.255  Mask:255.255.255.0\n")
        << true << staticEth0;
    // With no ifconfig answer the adapter name is empty, so each place that takes it stays blank,
    // e.g. "auto \n" and "iface  inet static".
    QTest::newRow("static, before the adapter is known")
        << QByteArray() << true
        << QByteArray("# Ethernet\nauto \nallow-hotplug \niface  inet static\naddress 192.168.1.20\n"
                      "netmask 255.255.255.0\ngateway 192.168.1.1\ndns-nameserver 8.8.8.8\n");
    // The DHCP content has no adapter name and no trailing newline, so what ifconfig printed does
    // not show in it.
    QTest::newRow("DHCP") << QByteArray("eth0: flags=4163<UP>  mtu 1500\n") << false
                          << QByteArray("# interfaces(5) file used by ifup(8) and ifdown(8)\n"
                                        "# Include files from /etc/network/interfaces.d:\n"
                                        "source-directory /etc/network/interfaces.d\n\n"
                                        "# The loopback network interface\nauto lo\niface lo inet loopback");
}

void TestIpHandling::interfaceFile()
{
    QFETCH(QByteArray, ifconfig);
    QFETCH(bool, isActive);
    QFETCH(QByteArray, content);
    Fixture f;
    // The old file is longer than any new content, so a write that did not truncate would leave
    // its tail behind and the exact comparison would fail.
    f.box.writeFile("/home/orvo/interfaces", "# an older file, longer than the new one\n" + QByteArray(400, '#'));
    // QByteArray() is null, unlike an empty literal, so these rows skip the ifconfig run.
    if (!ifconfig.isNull())
        QVERIFY(f.readAdapterName(ifconfig));
    f.ip.saveIpSettings(isActive, "192.168.1.20", "255.255.255.0", "192.168.1.1");
    QCOMPARE(f.box.readFile("/home/orvo/interfaces"), content);
}

void TestIpHandling::addressSettingsFile()
{
    Fixture f;
    f.ip.saveIpSettings(true, "192.168.1.20", "255.255.255.0", "192.168.1.1");
    const QByteArray bytes = f.box.readFile("/home/orvo/IpSettingsNew.xml");
    // The raw bytes pin the layout that the parsed view does not show: the root tags on their own
    // lines and the one element indented by a blank.
    QVERIFY2(bytes.startsWith("<IpSettings>\n <IpSetting ") && bytes.endsWith("/>\n</IpSettings>\n"), bytes);
    const StoredDocument stored = StoredDocument::read(f.box.path("/home/orvo/IpSettingsNew.xml"));
    QCOMPARE(stored.root, QString("IpSettings"));
    QCOMPARE(stored.elements, QStringList{"IpSetting"});
    // Attribute names are compared as stored, including ipAddresse, which is also the name the
    // loading rows below read back.
    QCOMPARE(stored.attributes.first(),
             (StoredDocument::Attributes{{"isActive", "1"}, {"ipAddresse", "192.168.1.20"},
                                         {"subnet", "255.255.255.0"}, {"gateway", "192.168.1.1"}}));

    // A share containing a blank is stored as given, without the shell quoting that the mount
    // command applies.
    f.ip.saveNetworkPathSettings(true, "//server/Docu share");
    const StoredDocument path = StoredDocument::read(f.box.path("/home/orvo/NetworkPathSettings.xml"));
    QCOMPARE(path.root, QString("NetworkPathSettings"));
    QCOMPARE(path.elements, QStringList{"NetworkPathSetting"});
    QCOMPARE(path.attributes.first(),
             (StoredDocument::Attributes{{"isActive", "1"}, {"networkPath", "//server/Docu share"}}));

    f.ip.saveStaticIpState(false);
    // The state file is compared byte for byte; false is stored as "0".
    QCOMPARE(f.box.readFile("/home/orvo/IpStateSettings.xml"),
             QByteArray("<IpStateSettings>\n <IpStateSetting isActive=\"0\"/>\n</IpStateSettings>\n"));
}

void TestIpHandling::newestAddressFileIsCopiedWithoutWaiting()
{
    // The copy of an earlier save is still running (a slow card). Later
    // saves return at once; when the copy ends the newest file is copied
    // once more, and the saves in between are not copied on their own.
    Fixture f;
    RecordingCommandRunner::Answer slow;
    // keepRunning holds the scripted copy running until release(), which stands in for the slow
    // card.
    slow.keepRunning = true;
    const QString copy = f.box.root() + "/usr/bin/sudo cp -f " + f.box.root() + "/home/orvo/interfaces "
        + f.box.root() + "/etc/network/interfaces";
    f.sh.script(copy, slow);
    f.ip.saveIpSettings(true, "192.168.1.20", "255.255.255.0", "192.168.1.1");
    f.ip.saveIpSettings(true, "192.168.1.21", "255.255.255.0", "192.168.1.1");
    f.ip.saveIpSettings(true, "192.168.1.22", "255.255.255.0", "192.168.1.1");
    // Three saves record a single copy, because the second and third saves only rewrite the
    // interfaces file while the first copy still runs.
    QCOMPARE(f.sh.commands(), QStringList{copy});
    QCOMPARE(f.sh.waits(), QList<int>());
    QVERIFY(f.box.readFile("/home/orvo/interfaces").contains("address 192.168.1.22\n"));

    // The copy is scripted again to exit normally before release, so the follow-up copy ends on
    // its own instead of being held as well.
    f.sh.script(copy, {0, {}, false});
    f.sh.release();
    QTRY_COMPARE(f.sh.commands(), (QStringList{copy, copy}));
    QTRY_VERIFY(childProcessesIdle(&f.ip));
    // The wait and the repeated comparison show that no third copy starts later.
    QTest::qWait(100);
    QCOMPARE(f.sh.commands(), (QStringList{copy, copy}));
    QCOMPARE(f.sh.waits(), QList<int>());
}

void TestIpHandling::loadingAddressSettings_data()
{
    // columns: IpSettingsNew.xml (null: none), static flag sent, the twelve
    // parts sent (address, subnet, gateway)
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("staticIp");
    QTest::addColumn<QStringList>("parts");
    const QStringList stored = {"192", "168", "1", "20", "255", "255", "255", "0", "192", "168", "1", "1"};
    const QStringList none = emptyParts + emptyParts + emptyParts;
    QTest::newRow("no file") << QByteArray() << false << none;
    QTest::newRow("static") << QByteArray("<IpSettings>\n <IpSetting isActive=\"1\" ipAddresse=\"192.168.1.20\" "
                                          "subnet=\"255.255.255.0\" gateway=\"192.168.1.1\"/>\n</IpSettings>\n")
                            << true << stored;
    QTest::newRow("DHCP, addresses kept")
        << QByteArray("<IpSettings><IpSetting gateway=\"192.168.1.1\" subnet=\"255.255.255.0\" "
                      "ipAddresse=\"192.168.1.20\" isActive=\"0\"/></IpSettings>")
        << false << stored;
    // A gateway without a dot (here an empty one) blanks all twelve parts and sends static as
    // false, although isActive is 1.
    QTest::newRow("gateway without dot")
        << QByteArray("<IpSettings><IpSetting isActive=\"1\" ipAddresse=\"192.168.1.20\" subnet=\"255.255.255.0\" "
                      "gateway=\"\"/></IpSettings>")
        << false << none;
    // Only the exact text 1 counts as static; "true" gives false while the addresses are still
    // sent.
    QTest::newRow("flag not exactly 1")
        << QByteArray("<IpSettings><IpSetting isActive=\"true\" ipAddresse=\"192.168.1.20\" "
                      "subnet=\"255.255.255.0\" gateway=\"192.168.1.1\"/></IpSettings>")
        << false << stored;
    // With two records in the file, the later one is used.
    QTest::newRow("last record wins")
        << QByteArray("<IpSettings><IpSetting isActive=\"0\" ipAddresse=\"1.1.1.1\" subnet=\"2.2.2.2\" "
                      "gateway=\"3.3.3.3\"/><IpSetting isActive=\"1\" ipAddresse=\"192.168.1.20\" "
                      "subnet=\"255.255.255.0\" gateway=\"192.168.1.1\"/></IpSettings>")
        << true << stored;
    // Each value is split at its dots and fills the parts from the left: 10.5 leaves the last two
    // parts empty, and 10.0.0.1.7 keeps only the first four parts, dropping 7.
    QTest::newRow("short address")
        << QByteArray("<IpSettings><IpSetting isActive=\"1\" ipAddresse=\"10.5\" subnet=\"255.0.0.0\" "
                      "gateway=\"10.0.0.1.7\"/></IpSettings>")
        << true << QStringList{"10", "5", "", "", "255", "0", "0", "0", "10", "0", "0", "1"};
    // A document cut off inside an element is treated like a missing file.
    QTest::newRow("malformed") << QByteArray("<IpSettings><IpSetting isActive=\"1\" ipAddresse=\"1.2.3.4\"")
                               << false << none;
}

void TestIpHandling::loadingAddressSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, staticIp);
    QFETCH(QStringList, parts);
    Fixture f;
    if (!file.isNull())
        f.box.writeFile("/home/orvo/IpSettingsNew.xml", file);
    SignalOrderRecorder recorder(&f.ip);
    f.ip.loadIpSettingsFromXML();
    // The four signals are sent in this order for every row, even for a missing or malformed file.
    QCOMPARE(recorder.names, (QStringList{"sendStaticIpIsActive", "sendIpAddress", "sendSubnet", "sendGateway"}));
    QCOMPARE(recorder.arguments.at(0), QVariantList{staticIp});
    QStringList sent;
    // The arguments of the three part signals are flattened in signal order into the twelve
    // strings compared with parts.
    for (int i = 1; i < 4; ++i) {
        for (const QVariant &v : recorder.arguments.at(i))
            sent << v.toString();
    }
    QCOMPARE(sent, parts);
    // Loading only reads the file; no command runs.
    QVERIFY(f.sh.commands().isEmpty());
}

void TestIpHandling::currentAddresses_data()
{
    // columns: addresses the system lists, signals sent
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QVariantList>>("arguments");
    // The loopback and IPv6 entries in these rows are skipped, and the first remaining address
    // goes to firstIpFound.
    QTest::newRow("one") << QStringList{"127.0.0.1", "192.168.1.20", "::1", "fe80::ba27:ebff:fe12:3456"}
                         << QStringList{"firstIpFound"} << QList<QVariantList>{{"192.168.1.20"}};
    QTest::newRow("three") << QStringList{"127.0.0.1", "10.0.0.7", "fe80::1", "192.168.1.20", "172.16.0.1"}
                           << QStringList{"firstIpFound", "secondIpFound"}
                           << QList<QVariantList>{{"10.0.0.7"}, {"192.168.1.20"}};
    QTest::newRow("none") << QStringList{"127.0.0.1", "::1"} << QStringList{} << QList<QVariantList>{};
}

void TestIpHandling::currentAddresses()
{
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, names);
    QFETCH(QList<QVariantList>, arguments);
    Fixture f;
    f.ip.setAddressSource([addresses] {
        QList<QHostAddress> list;
        for (const QString &a : addresses)
            list << QHostAddress(a);
        return list;
    });
    SignalOrderRecorder recorder(&f.ip);
    f.ip.readIp();
    QCOMPARE(recorder.names, names);
    QCOMPARE(recorder.arguments, arguments);
    // readIp still runs ifconfig once, beside the address source that supplies the listed
    // addresses.
    QCOMPARE(f.sh.commands(), QStringList{"ifconfig"});
}

void TestIpHandling::networkPath_data()
{
    // columns: NetworkPathSettings.xml (null: none), exit code of the mount
    // check, signals sent, whether the mount was attempted
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("checkExit");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QVariantList>>("arguments");
    QTest::addColumn<bool>("mounted");
    // Without a file the state is false with an empty path, and the mounted signal follows at once
    // as false, with no mount attempted.
    QTest::newRow("no file") << QByteArray() << 0 << QStringList{"sendNetworkPathState", "sendNetworkPathIsMounted"}
                             << QList<QVariantList>{{false, ""}, {false}} << false;
    // A switched-off share sends only the path state; no mounted signal follows.
    QTest::newRow("off") << QByteArray("<NetworkPathSettings>\n <NetworkPathSetting isActive=\"0\" "
                                       "networkPath=\"//server/share\"/>\n</NetworkPathSettings>\n")
                         << 0 << QStringList{"sendNetworkPathState"}
                         << QList<QVariantList>{{false, "//server/share"}} << false;
    const QByteArray on = "<NetworkPathSettings>\n <NetworkPathSetting isActive=\"1\" "
                          "networkPath=\"//server/share\"/>\n</NetworkPathSettings>\n";
    QTest::newRow("on, mounted") << on << 0 << QStringList{"sendNetworkPathState", "sendNetworkPathIsMounted"}
                                 << QList<QVariantList>{{true, "//server/share"}, {true}} << true;
    // Exit code 32 from the scripted mountpoint check makes the mounted signal false, although the
    // mount command itself still ran.
    QTest::newRow("on, not mounted") << on << 32 << QStringList{"sendNetworkPathState", "sendNetworkPathIsMounted"}
                                     << QList<QVariantList>{{true, "//server/share"}, {false}} << true;
    // A malformed file sends only the path state as false and empty; unlike the missing-file row,
    // no mounted signal follows.
    QTest::newRow("malformed") << QByteArray("<NetworkPathSettings><NetworkPathSetting isActive=\"1\"") << 0
                               << QStringList{"sendNetworkPathState"} << QList<QVariantList>{{false, ""}} << false;
}

void TestIpHandling::networkPath()
{
    QFETCH(QByteArray, file);
    QFETCH(int, checkExit);
    QFETCH(QStringList, names);
    QFETCH(QList<QVariantList>, arguments);
    QFETCH(bool, mounted);
    Fixture f;
    if (!file.isNull())
        f.box.writeFile("/home/orvo/NetworkPathSettings.xml", file);
    // The mountpoint answer is scripted for every row but is used only where a mount runs.
    f.sh.script("mountpoint", {checkExit, {}, false});
    SignalOrderRecorder recorder(&f.ip);
    f.ip.loadNetworkPathSettingsFromXML();
    // The state at once, the mount's result when the mount check has ended.
    QTRY_COMPARE(recorder.names, names);
    QCOMPARE(recorder.arguments, arguments);
    const QString r = f.box.root();
    const QStringList mount = {
        "sudo mount -t cifs //server/share " + r + "/home/orvo/NetworkFolder -o cred=" + r + "/home/orvo/NetworkPathData",
        "mountpoint -q " + r + "/home/orvo/NetworkFolder",
    };
    QCOMPARE(f.sh.commands(), mounted ? mount : QStringList());
    // The mount folder exists in the sandbox exactly when a mount was attempted.
    QCOMPARE(QFileInfo(f.box.path("/home/orvo/NetworkFolder")).isDir(), mounted);
}

void TestIpHandling::credentialsFile_data()
{
    // columns: user, password, domain, file content
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("without domain") << "docu" << "S3cret!" << ""
                                    << QByteArray("username=docu\npassword=S3cret!\n");
    // The domain line is added only for a non-empty domain; the file then ends without a newline,
    // while the two-line form ends with one.
    QTest::newRow("with domain") << "docu" << "S3cret!" << "CLINIC"
                                 << QByteArray("username=docu\npassword=S3cret!\ndomain=CLINIC");
    // A non-ASCII name is written as UTF-8 bytes, and blanks and quotes are written as given,
    // without any quoting.
    QTest::newRow("umlaut and blanks") << QString::fromUtf8("M\xc3\xbcller") << "a b'c" << "WORK GROUP"
                                       << QByteArray("username=M\xc3\xbcller\npassword=a b'c\ndomain=WORK GROUP");
}

void TestIpHandling::credentialsFile()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, domain);
    QFETCH(QByteArray, content);
    Fixture f;
    // A file left readable by everyone by an older version must not pass
    // its permissions on to the new one.
    f.box.writeFile("/home/orvo/NetworkPathData", "username=old\npassword=old\ndomain=OLDDOMAIN");
    // The group and other read bits are set first, so the check below proves that the save sets
    // the mode to 0600 instead of keeping the old mode.
    QVERIFY(QFile::setPermissions(f.box.path("/home/orvo/NetworkPathData"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    f.ip.saveNewCredentials(user, password, domain);
    QCOMPARE(f.box.readFile("/home/orvo/NetworkPathData"), content);
    QCOMPARE(f.mode("/home/orvo/NetworkPathData"), 0600);
    // The listing, hidden files included, holds only NetworkPathData, so the save leaves no
    // temporary or backup file behind.
    QCOMPARE(QDir(f.box.path("/home/orvo")).entryList(QDir::Files | QDir::Hidden), QStringList{"NetworkPathData"});
}

void TestIpHandling::smbSetUpRunsOnce()
{
    Fixture f;
    f.ip.addNewSambaUser("orvo", "Mirror#planet_40736");
    // The three commands run in turn after the call has returned, so both the count and the config
    // file are awaited with QTRY.
    QTRY_COMPARE(f.sh.commands().size(), 3);
    QTRY_VERIFY(QFile::exists(f.box.path("/home/orvo/smbScript.conf")));
    QCOMPARE(f.box.readFile("/home/orvo/userScript.sh"),
             QByteArray("#!/bin/bash \n\nusername='orvo'\n(echo 'Mirror#planet_40736'; sleep 1; echo "
                        "'Mirror#planet_40736') | sudo smbpasswd -s -a $username"));
    // The user script holds the password as plain text and is created with mode 0700, so only its
    // owner can read, write or run it.
    QCOMPARE(f.mode("/home/orvo/userScript.sh"), 0700);
    QCOMPARE(f.box.readFile("/home/orvo/smbScript.conf"),
             QByteArray("[global]\nworkgroup = smb\nsecurity = user\nmap to guest = Bad Password\n"
                        "acl check permissions = no\n\n[public]\npath = /home/orvo/Network/ \nwritable = yes\n"
                        "comment = smb share\nprintable = no\nvalid users = orvo\ncreate mask = 0666\n"
                        "directory mask = 0666\ndirectory security mask = 0666\nsecurity mask = 0666"));
    // The count is checked again after the files are in place, to show that no fourth command
    // followed.
    QCOMPARE(f.sh.commands().size(), 3);

    // Set up once per system: with both files there nothing runs again.
    f.sh.clear();
    f.ip.addNewSambaUser("orvo", "Mirror#planet_40736");
    QCOMPARE(f.sh.commands(), QStringList{});

    // With one of them missing it is set up again.
    QVERIFY(QFile::remove(f.box.path("/home/orvo/smbScript.conf")));
    f.ip.addNewSambaUser("orvo", "Mirror#planet_40736");
    QTRY_COMPARE(f.sh.commands().size(), 3);
    QTRY_VERIFY(QFile::exists(f.box.path("/home/orvo/smbScript.conf")));

    // A quote in a name cannot end the script's quoting.
    QVERIFY(QFile::remove(f.box.path("/home/orvo/userScript.sh")));
    // Each quote becomes '\'' inside the single quotes, so o'rvo is written as 'o'\''rvo'.
    f.ip.addNewSambaUser("o'rvo", "pa'ss");
    // Six commands in all: three from the set-up above and three from this one, since the list was
    // not cleared in between.
    QTRY_VERIFY(f.sh.commands().size() == 6 && childProcessesIdle(&f.ip));
    QCOMPARE(f.box.readFile("/home/orvo/userScript.sh"),
             QByteArray("#!/bin/bash \n\nusername='o'\\''rvo'\n(echo 'pa'\\''ss'; sleep 1; echo 'pa'\\''ss') | "
                        "sudo smbpasswd -s -a $username"));
}

void TestIpHandling::networkShareSetUpRunsBesideTheScene()
{
    // The start-up's network steps while the SMB script still runs (it
    // waits a second inside): every call returns at once, what is known
    // without the system is sent at once, and the commands run in the order
    // they were asked for, each after the one before has ended.
    Fixture f;
    // An active share in the file makes each loadNetworkPathSettingsFromXML queue a mount and a
    // check.
    f.box.writeFile("/home/orvo/NetworkPathSettings.xml",
                    "<NetworkPathSettings>\n <NetworkPathSetting isActive=\"1\" networkPath=\"//server/share\"/>\n"
                    "</NetworkPathSettings>\n");
    RecordingCommandRunner::Answer slow;
    slow.keepRunning = true;
    const QString r = f.box.root();
    // Only the user script is held running, so every command queued after it must wait for it.
    f.sh.script("sudo " + r + "/home/orvo/./userScript.sh", slow);
    f.sh.script("ifconfig", {0, "eth0: flags=4163<UP>  mtu 1500\n", false});
    f.ip.setAddressSource([] { return QList<QHostAddress>{QHostAddress("192.168.1.20")}; });
    SignalOrderRecorder recorder(&f.ip);

    f.ip.loadNetworkPathSettingsFromXML();
    f.ip.addNewSambaUser("orvo", "Mirror#planet_40736");
    f.ip.loadIpSettingsFromXML();
    f.ip.readIp();
    f.ip.loadNetworkPathSettingsFromXML();
    // The first two signals come straight from the files before any command has ended, and
    // firstIpFound comes from the address source without waiting for ifconfig.
    QCOMPARE(recorder.names.mid(0, 2), (QStringList{"sendNetworkPathState", "sendStaticIpIsActive"}));
    QVERIFY(recorder.names.contains("firstIpFound"));
    // Both path loads report their state at once, even though the second mount waits behind the
    // script.
    QCOMPARE(recorder.names.count("sendNetworkPathState"), 2);

    const QString mount = "sudo mount -t cifs //server/share " + r + "/home/orvo/NetworkFolder -o cred=" + r
        + "/home/orvo/NetworkPathData";
    const QString check = "mountpoint -q " + r + "/home/orvo/NetworkFolder";
    // The first mount and check run, then chmod and the held script; the config copy, ifconfig and
    // the second mount and check are queued behind it.
    const QStringList upToTheScript = {mount, check, "sudo chmod +x " + r + "/home/orvo/userScript.sh",
                                       "sudo " + r + "/home/orvo/./userScript.sh"};
    QTRY_COMPARE(f.sh.commands(), upToTheScript);
    QTest::qWait(100);
    QCOMPARE(f.sh.commands(), upToTheScript); // the rest waits for the script
    QVERIFY(!QFile::exists(f.box.path("/home/orvo/smbScript.conf")));
    // So far only the first check has ended, so only one mounted signal has been sent.
    QCOMPARE(recorder.names.count("sendNetworkPathIsMounted"), 1);

    // The script is scripted again to exit before release, so it ends and the queue moves on.
    f.sh.script("sudo " + r + "/home/orvo/./userScript.sh", {0, {}, false});
    f.sh.release();
    const QStringList all = upToTheScript
        + QStringList{"sudo cp -f " + r + "/home/orvo/smbScript.conf " + r + "/etc/samba/smb.conf", "ifconfig", mount,
                      check};
    QTRY_COMPARE(f.sh.commands(), all);
    QTRY_COMPARE(recorder.names.count("sendNetworkPathIsMounted"), 2);
    QVERIFY(QFile::exists(f.box.path("/home/orvo/smbScript.conf")));
    // The adapter's name arrived in turn for a later address save.
    QTRY_VERIFY(childProcessesIdle(&f.ip));
    // ifconfig ran in the queue, so once it has ended eth0 is known and appears in the written
    // interfaces file.
    f.ip.saveIpSettings(true, "192.168.1.20", "255.255.255.0", "192.168.1.1");
    QVERIFY(f.box.readFile("/home/orvo/interfaces").contains("auto eth0\n"));
}

void TestIpHandling::kernelCommandLine()
{
    Fixture f;
    f.box.writeFile("/boot/cmdline.txt", "console=serial0,115200 console=tty1 root=PARTUUID=abc rootwait\n");
    f.ip.changeIpCmdLine("192.168.1.20");
    // The whole file is replaced by one fixed line that ends in ip= and the address; the old root
    // and console entries are not kept.
    QCOMPARE(f.box.readFile("/boot/cmdline.txt"),
             QByteArray("dwc_otg.lpm_enable=0 root=/dev/mmcblk0p2 rootfstype=f2fs elevator=deadline fsck.repair=yes "
                        "rootwait ft801ctsa.rotate=0 ip=192.168.1.20"));

    // An address that would add kernel parameters leaves the file and the
    // device as they are.
    f.sh.clear();
    f.ip.changeIpCmdLine("192.168.1.21 init=/bin/sh");
    // The file still ends with the earlier address, and no command ran.
    QVERIFY(f.box.readFile("/boot/cmdline.txt").endsWith(" ip=192.168.1.20"));
    QCOMPARE(f.sh.commands(), QStringList{});
}

SEALER_TEST_MAIN(TestIpHandling)
#include "tst_iphandling.moc"
