#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QFile>

#include <sys/stat.h>

namespace {

void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile f(fileName);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

// Index of the first line after `from` that equals `line`, or -1.
int indexAfter(const QStringList &log, const QString &line, int from)
{
    const int i = log.indexOf(line, from + 1);
    return i;
}

// Starts the program, lets it come up and finish its start-up queries, and
// ends it. Returns its output.
QString runOnce(const SimulatedSealer &sim)
{
    RunningTerminal terminal(sim);
    const bool up = terminal.waitForLog("Lever closed: false") && terminal.waitForLog("ntpd is not installed")
        && terminal.waitForLog("Adaptername:  \"eth0\"");
    const int exitCode = terminal.stop(SIGTERM);
    return up && exitCode == 0 ? terminal.log() : QString("FAILED (exit %1):\n").arg(exitCode) + terminal.log();
}

} // namespace

// The real program at start-up in the sandbox: what it asks of the system
// for the clock and the network, in which order, and that the SMB account is
// set up once per system.
class TestSystemStartup : public QObject
{
    Q_OBJECT
private slots:
    void networkAndTimeAtStartup();
};

void TestSystemStartup::networkAndTimeAtStartup()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString r = sim.root();
    writeFile(sim.path("/home/orvo/NetworkPathSettings.xml"),
              "<NetworkPathSettings>\n <NetworkPathSetting isActive=\"1\" networkPath=\"//fileserver/docu\"/>\n"
              "</NetworkPathSettings>\n");
    QDir().mkpath(sim.path("/sim/answers"));
    writeFile(sim.path("/sim/answers/dpkg-query.out"), "not-installed\n");
    writeFile(sim.path("/sim/answers/dpkg-query.exit"), "0");
    writeFile(sim.path("/sim/answers/mountpoint.exit"), "0");
    writeFile(sim.path("/sim/answers/ifconfig.out"), "eth0: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\n"
                                                     "        inet 192.168.1.20  netmask 255.255.255.0\n");
    writeFile(sim.path("/sim/answers/ifconfig.exit"), "0");

    const QString first = runOnce(sim);
    QVERIFY2(!first.startsWith("FAILED"), qPrintable(first));
    const QStringList log = sim.commandLog();

    const QString mount = "sudo mount -t cifs //fileserver/docu " + r + "/home/orvo/NetworkFolder -o cred=" + r
        + "/home/orvo/NetworkPathData";
    const QString check = "mountpoint -q " + r + "/home/orvo/NetworkFolder";
    const QString smbCopy = "sudo cp -f " + r + "/home/orvo/smbScript.conf " + r + "/etc/samba/smb.conf";
    // What runs in turn on the program's own thread, in this order: the
    // network path (mounted), the SMB account and share, the network path
    // again after the addresses were read.
    const QStringList inTurn = {
        "sudo xset s noblank",
        mount,
        check,
        "sudo chmod +x " + r + "/home/orvo/userScript.sh",
        "sudo " + r + "/home/orvo/./userScript.sh",
        "sudo smbpasswd -s -a orvo",
        smbCopy,
        mount,
        check,
    };
    int at = -1;
    for (const QString &line : inTurn) {
        at = indexAfter(log, line, at);
        QVERIFY2(at >= 0, qPrintable("not in order: " + line + "\n" + log.join('\n')));
    }
    // The installation query and the address read run as child processes
    // beside the program: the query starts after the screen saver is off and
    // is answered long before the SMB set-up (whose script takes a second)
    // ends; "ifconfig" starts after it.
    const int screenSaver = log.indexOf("sudo xset s noblank");
    const int query = log.indexOf("dpkg-query --show --showformat=${db:Status-Status}");
    QVERIFY2(query > screenSaver && log.value(query + 1) == " ntp", qPrintable(log.join('\n')));
    QVERIFY2(query < log.indexOf(smbCopy), qPrintable(log.join('\n')));
    QVERIFY2(log.indexOf("ifconfig") > log.indexOf(smbCopy), qPrintable(log.join('\n')));
    QCOMPARE(log.count("dpkg-query --show --showformat=${db:Status-Status}"), 1);
    // Read once at start-up and once more by the main screen when it is up.
    QCOMPARE(log.count("ifconfig"), 2);
    QVERIFY(!log.contains("sudo apt purge -y ntp"));

    QFile smbConf(sim.path("/etc/samba/smb.conf"));
    QVERIFY(smbConf.open(QIODevice::ReadOnly));
    QVERIFY(smbConf.readAll().startsWith("[global]\nworkgroup = smb\n"));
    struct stat s;
    QCOMPARE(::stat(sim.path("/home/orvo/userScript.sh").toLocal8Bit().constData(), &s), 0);
    QCOMPARE(int(s.st_mode & 0044), 0); // the password stays the service user's

    // A second start finds the account set up and leaves it alone, but
    // mounts and reads the addresses as before.
    const QString second = runOnce(sim);
    QVERIFY2(!second.startsWith("FAILED"), qPrintable(second));
    const QStringList again = sim.commandLog().mid(log.size());
    QVERIFY2(!again.isEmpty(), "the second start ran nothing");
    for (const QString &setUp : {QString("sudo chmod +x ") + r + "/home/orvo/userScript.sh",
                                 QString("sudo smbpasswd -s -a orvo"), smbCopy})
        QVERIFY2(!again.contains(setUp), qPrintable(again.join('\n')));
    QCOMPARE(again.count(mount), 2);
    QCOMPARE(again.count("ifconfig"), 2);
    QCOMPARE(sim.commandLog().count("sudo smbpasswd -s -a orvo"), 1);
}

SEALER_TEST_MAIN(TestSystemStartup)
#include "tst_systemstartup.moc"
