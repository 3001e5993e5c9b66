/*
 * Drives TimeHandling and IpHandling inside a temporary sandbox built by the device kit's
 * make-sandbox.sh. The sandbox's tool scripts come first on PATH, log each command line to
 * sim/commands.log and answer from files under sim/answers. Each test first builds a
 * StandInSandbox, which changes PATH, SEALER_ROOT and the working directory for its lifetime, and
 * scripts the answers. It then calls a service slot and waits with chainEnded until the service's
 * child processes stop. Finally it compares the signals caught by SignalOrderRecorder, the command
 * log and the files written in the sandbox. recordArguments wraps chosen tools so a test also sees
 * the exact argument vector the shell produced.
 */
#include "system/iphandling.h"
#include "system/shellcommandrunner.h"
#include "system/timehandling.h"

#include "signalorderrecorder.h"
#include "systemtest.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing log reads like an empty one.
QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Does nothing if the file cannot be opened for writing.
void writeAll(const QString &fileName, const QByteArray &content)
{
    QFile f(fileName);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

// The device kit's sandbox with its stand-ins for the system tools first on
// PATH, and the service home as the working directory: the commands really
// run, through the shell, and touch nothing outside the sandbox.
class StandInSandbox
{
public:
    // Saves PATH, SEALER_ROOT and the working directory before changing them, so the destructor
    // can restore them. made is false if the temporary directory or the sandbox script failed, but
    // the environment is changed in either case, so a test must check isValid() first.
    StandInSandbox()
        : oldPath(qgetenv("PATH"))
        , oldRoot(qgetenv("SEALER_ROOT"))
        , oldDir(QDir::currentPath())
    {
        made = dir.isValid()
            && QProcess::execute("/bin/sh", {QStringLiteral(SEALER_SIM_SCRIPTS) + "/make-sandbox.sh", root()}) == 0;
        // The sandbox's usr/bin goes first so its tools win over real ones of the same name. The
        // old PATH stays behind it for everything else.
        qputenv("PATH", path("/usr/bin").toLocal8Bit() + ':' + oldPath);
        qputenv("SEALER_ROOT", root().toLocal8Bit());
        // Relative paths then resolve inside the sandbox rather than the test's directory.
        QDir::setCurrent(path("/home/orvo"));
    }
    ~StandInSandbox()
    {
        QDir::setCurrent(oldDir);
        qputenv("PATH", oldPath);
        // qgetenv gives a null array for an unset variable. That case is told apart from a
        // set-but-empty one, so the variable is removed rather than left set to empty.
        if (oldRoot.isNull())
            qunsetenv("SEALER_ROOT");
        else
            qputenv("SEALER_ROOT", oldRoot);
    }

    bool isValid() const { return made; }
    QString root() const { return dir.path(); }
    // absolute must begin with '/', since it is simply appended to the root.
    QString path(const QString &absolute) const { return dir.path() + absolute; }
    SystemPaths paths() const { return SystemPaths(root()); }

    // The answer TOOL gives on every call, or on one call (`n`-th queued).
    void answer(const QString &tool, int exitCode, const QByteArray &output, int n = -1) const
    {
        QDir().mkpath(path("/sim/answers"));
        const QString base = path("/sim/answers/") + tool + (n < 0 ? QString() : "." + QString::number(n));
        writeAll(base + ".out", output);
        writeAll(base + ".exit", QByteArray::number(exitCode)); // last: marks the answer ready
    }

    QString commandLog() const { return QString::fromUtf8(readAll(path("/sim/commands.log"))); }

    // Puts a recorder in front of each stand-in in `tools` that keeps every
    // argument list it gets, so a test sees how the shell split the line
    // (the command log joins arguments by blanks), and for smbpasswd what it
    // was given on standard input.
    void recordArguments(const QStringList &tools) const
    {
        QDir().mkpath(path("/sim/real"));
        QDir().mkpath(path("/sim/argv"));
        for (const QString &tool : tools) {
            // The real tool is moved aside and its name gets the recorder script. The script logs
            // the call and then execs the moved tool with the same arguments, so the answers and
            // the command log stay as before.
            QFile::rename(path("/usr/bin/") + tool, path("/sim/real/") + tool);
            const QString script = "#!/bin/sh\n"
                                   "out=\"$SEALER_ROOT/sim/argv/" + tool + "\"\n"
                                   "{ printf '%s\\0' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } >>\"$out\"\n"
                                   "[ " + tool + " != smbpasswd ] || cat >>\"$out.stdin\"\n"
                                   "exec \"$SEALER_ROOT/sim/real/" + tool + "\" \"$@\"\n";
            writeAll(path("/usr/bin/") + tool, script.toUtf8());
            // Owner read, write and execute, so the shell can run the new script.
            QFile::setPermissions(path("/usr/bin/") + tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    // Each call's arguments, in order.
    QList<QStringList> arguments(const QString &tool) const
    {
        QList<QStringList> calls;
        const QList<QByteArray> fields = readAll(path("/sim/argv/") + tool).split('\0');
        // Each record is read as its count and then that many fields. The trailing NUL leaves a
        // last empty field, so i + 1 < size stops there. For example, 2, -c1, host and an empty
        // field give one call, [-c1, host].
        for (int i = 0; i + 1 < fields.size();) {
            const int count = fields.at(i++).toInt();
            QStringList call;
            // The i bound keeps a truncated record from reading past the end.
            for (int k = 0; k < count && i < fields.size(); ++k)
                call << QString::fromUtf8(fields.at(i++));
            calls << call;
        }
        return calls;
    }
    QByteArray standardInput(const QString &tool) const { return readAll(path("/sim/argv/") + tool + ".stdin"); }

    // Files named `name` anywhere in the sandbox.
    QStringList filesNamed(const QString &name) const
    {
        QStringList found;
        // Hidden files count too, searched through all subdirectories.
        QDirIterator it(root(), {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

private:
    QTemporaryDir dir;
    QByteArray oldPath;
    QByteArray oldRoot;
    QString oldDir;
    bool made = false;
};

// Waits until the object's processes have all ended and nothing else
// starts for a little while (the next step of a chain starts from the event
// loop once the one before has ended).
bool chainEnded(const QObject *owner)
{
    // One 15-second deadline covers the whole wait. Each round waits until idle, then waits 150 ms
    // more, and returns true only if it is still idle. The next step starts from the event loop
    // after the last one ends, so a step starting in that gap sends the loop round again.
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (!QTest::qWaitFor([owner] { return childProcessesIdle(owner); }, int(deadline.remainingTime())))
            return false;
        QTest::qWait(150);
        if (childProcessesIdle(owner))
            return true;
    }
    // False if processes kept running or starting until the deadline.
    return false;
}

// The showformat argument carries a line feed of its own, which is why the package name starts a
// new log line.
const QByteArray installationQueryLog = "dpkg-query --show --showformat=${db:Status-Status}\n ntp\n";

} // namespace

// The time and network services against the device kit's stand-ins: the
// chains of child processes run to their end with scripted answers, and
// operator text cannot make the shell run anything else.
class TestSystemCommands : public QObject
{
    Q_OBJECT
private slots:
    void installationCheck_data();
    void installationCheck();
    void statusQuery_data();
    void statusQuery();
    void switchingAndZone();
    void operatorTextRunsNothingElse_data();
    void operatorTextRunsNothingElse();
    void smbSetUp();
    void filesReachTheSystem();
};

void TestSystemCommands::installationCheck_data()
{
    // columns: the package database's answers in order ("exit:text"; the
    // last one stands), apt's exit code, signals, command log
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("aptExit");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("log");
    // A removal logs the NTP switch-off and the apt purge after the query.
    const QByteArray purge = installationQueryLog + "sudo timedatectl set-ntp off\nsudo apt purge -y ntp\n";
    QTest::newRow("not installed") << QStringList{"0:not-installed\n"} << 0 << QStringList{"sendNtpIsNotInstalled"}
                                   << installationQueryLog;
    QTest::newRow("installed") << QStringList{"0:installed\n"} << 0
                               << QStringList{"sendPurgeWillStarted", "sendPurgeIsFinished"} << purge;
    QTest::newRow("configuration left") << QStringList{"0:config-files\n"} << 0
                                        << QStringList{"sendPurgeWillStarted", "sendPurgeIsFinished"} << purge;
    // apt fails with 100, so only the start signal is sent and never the finish.
    QTest::newRow("removal fails") << QStringList{"0:installed\n"} << 100 << QStringList{"sendPurgeWillStarted"}
                                   << purge;
    // A failing query sends nothing and is not repeated.
    QTest::newRow("unknown package") << QStringList{"1:"} << 0 << QStringList{} << installationQueryLog;
    // Empty answers ask again, up to three queries in all, as both empty rows show.
    QTest::newRow("empty, then an answer")
        << QStringList{"0:", "0:", "0:not-installed\n"} << 0 << QStringList{"sendNtpIsNotInstalled"}
        << installationQueryLog + installationQueryLog + installationQueryLog;
    QTest::newRow("empty for ever") << QStringList{"0:"} << 0 << QStringList{}
                                    << installationQueryLog + installationQueryLog + installationQueryLog;
}

void TestSystemCommands::installationCheck()
{
    QFETCH(QStringList, answers);
    QFETCH(int, aptExit);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, log);
    StandInSandbox box;
    QVERIFY(box.isValid());
    // Every answer but the last is bound to its call number, counting from 1. The last is written
    // without a number and serves any later call, so three answers give dpkg-query.1, dpkg-query.2
    // and the plain files.
    for (int i = 0; i < answers.size(); ++i) {
        const int colon = answers.at(i).indexOf(':');
        const int exitCode = answers.at(i).left(colon).toInt();
        const QByteArray text = answers.at(i).mid(colon + 1).toUtf8();
        if (i + 1 < answers.size())
            box.answer("dpkg-query", exitCode, text, i + 1);
        else
            box.answer("dpkg-query", exitCode, text);
    }
    // apt's answer is scripted for every row, even those where apt never runs.
    box.answer("apt", aptExit, "Removing ntp ...\n");
    ShellCommandRunner shell;
    TimeHandling time(Platform(box.paths(), shell));
    SignalOrderRecorder recorder(&time);
    time.checkIfNTPIsInstalled();
    QVERIFY(chainEnded(&time));
    QCOMPARE(recorder.names, names);
    QCOMPARE(box.commandLog(), QString::fromUtf8(log));
}

void TestSystemCommands::statusQuery_data()
{
    // columns: what timedatectl prints for successive queries, what each
    // query sends (one (isActive, zone) pair per answer; none: no signal),
    // how often the tool was asked
    QTest::addColumn<QList<QByteArray>>("outputs");
    QTest::addColumn<QList<QVariantList>>("infos");
    QTest::addColumn<int>("asked");
    const QByteArray on = "      Local time: Sat 2026-12-12 17:00:00 CET\n"
                          "  Universal time: Sat 2026-12-12 16:00:00 UTC\n"
                          "        RTC time: Sat 2026-12-12 16:00:00\n"
                          "       Time zone: Europe/Berlin (CET, +0100)\n"
                          " Network time on: yes\n"
                          "NTP synchronized: yes\n"
                          " RTC in local TZ: no\n";
    QByteArray off = on;
    // off differs from on only in the Network time on line.
    off.replace("Network time on: yes", "Network time on: no");
    // neither has no Network time on line and no Time zone line.
    const QByteArray neither = "      Local time: Sat 2026-12-12 17:00:00 CET\nNTP synchronized: no\n";
    const QVariantList berlinOn = {true, "Europe/Berlin (CET, +0100)"};
    const QVariantList berlinOff = {false, "Europe/Berlin (CET, +0100)"};
    QTest::newRow("on") << QList<QByteArray>{on} << QList<QVariantList>{berlinOn} << 1;
    QTest::newRow("off") << QList<QByteArray>{off} << QList<QVariantList>{berlinOff} << 1;
    // A query whose lines are missing sends the values of the last query again.
    QTest::newRow("lines missing keep the last values")
        << QList<QByteArray>{on, neither} << QList<QVariantList>{berlinOn, berlinOn} << 2;
    QTest::newRow("on, off, missing") << QList<QByteArray>{on, off, neither}
                                      << QList<QVariantList>{berlinOn, berlinOff, berlinOff} << 3;
    // With no earlier value, missing lines give false and an empty zone.
    QTest::newRow("nothing on a fresh start") << QList<QByteArray>{neither}
                                              << QList<QVariantList>{{false, ""}} << 1;
    // Output without a line feed sends no signal, and one call queries the tool three times.
    QTest::newRow("no line feed, asked three times")
        << QList<QByteArray>{"Network time on: yes"} << QList<QVariantList>{} << 3;
}

void TestSystemCommands::statusQuery()
{
    QFETCH(QList<QByteArray>, outputs);
    QFETCH(QList<QVariantList>, infos);
    QFETCH(int, asked);
    StandInSandbox box;
    QVERIFY(box.isValid());
    ShellCommandRunner shell;
    TimeHandling time(Platform(box.paths(), shell));
    SignalOrderRecorder recorder(&time);
    // Each round rewrites the answer before its call, so query k sees outputs[k].
    for (const QByteArray &output : outputs) {
        box.answer("timedatectl", 0, output);
        time.getNTPState();
        QVERIFY(chainEnded(&time));
    }
    // Each recorded signal's arguments form one list, compared in emission order with the expected
    // pairs.
    QCOMPARE(recorder.arguments, infos);
    QCOMPARE(box.commandLog(), QString("timedatectl\n").repeated(asked));
}

void TestSystemCommands::switchingAndZone()
{
    StandInSandbox box;
    QVERIFY(box.isValid());
    ShellCommandRunner shell;
    TimeHandling time(Platform(box.paths(), shell));
    SignalOrderRecorder recorder(&time);
    time.enableNTP();
    QVERIFY(chainEnded(&time));
    time.setTimeZone(320);
    QVERIFY(chainEnded(&time));
    // From here on timedatectl exits with 1. The next two commands still run, but they send no
    // finishing signal.
    box.answer("timedatectl", 1, "Failed to set time zone: Access denied\n");
    time.disableNTP();
    QVERIFY(chainEnded(&time));
    time.setTimeZone(386);
    QVERIFY(chainEnded(&time));
    // Only the two that succeeded answer.
    QCOMPARE(recorder.names, (QStringList{"sendNtpSettingsIsFinished", "sendTimeZoneUpdateIsFinished"}));
    QCOMPARE(box.commandLog(), QString("sudo timedatectl set-ntp on\n"
                                       "sudo timedatectl set-timezone Europe/Berlin\n"
                                       "sudo timedatectl set-ntp off\n"
                                       "sudo timedatectl set-timezone Pacific/Apia\n"));
}

void TestSystemCommands::operatorTextRunsNothingElse_data()
{
    // columns: where the text goes, the text
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    // Each hostile text would create a file named x in the sandbox if the shell ran it. The last
    // text is a plain value for comparison.
    const QList<QPair<const char *, QString>> texts = {
        {"semicolon", "; touch x"},
        {"command substitution", "$(touch x)"},
        {"backquotes", "`touch x`"},
        {"single quotes", "'; touch x; '"},
        {"double quotes", "\"; touch x; \""},
        {"blanks and tab", "two  words\tand x"},
        {"line feed", "a\ntouch x"},
        {"ordinary", "plain.host-1"},
    };
    // Six places crossed with eight texts give 48 rows.
    for (const char *where : {"server test", "date and time", "network path", "SMB user", "SMB password",
                              "credentials"}) {
        for (const auto &t : texts)
            QTest::newRow(qPrintable(QString(where) + ", " + t.first)) << where << t.second;
    }
}

void TestSystemCommands::operatorTextRunsNothingElse()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    StandInSandbox box;
    QVERIFY(box.isValid());
    box.recordArguments({"ping", "date", "mount", "smbpasswd"});
    ShellCommandRunner shell;
    const Platform platform(box.paths(), shell);
    TimeHandling time(platform);
    IpHandling ip(platform);
    const QString r = box.root();
    QString log;

    // Each branch sets the expected command log and checks what the recorder saw. The checks after
    // the branches hold for all of them.
    if (where == "server test") {
        time.pingNTPServer(text);
        // The log joins arguments by blanks and so shows the text raw. The argument check proves
        // it reached ping as one word.
        log = "ping -c1 " + text + "\n";
        QCOMPARE(box.arguments("ping"), (QList<QStringList>{{"-c1", text}}));
    } else if (where == "date and time") {
        // The text in each of the five fields in turn.
        QList<QStringList> calls;
        for (int field = 0; field < 5; ++field) {
            // A fixed valid value for each field. One field at a time is replaced by the text.
            QStringList f = {"2026", "12", "12", "17", "5"};
            f[field] = text;
            time.timeSave(f[0], f[1], f[2], f[3], f[4]);
            // Whatever the fields hold, date must get the whole joined value as the single
            // argument after -s.
            const QString value = f[0] + "-" + f[1] + "-" + f[2] + " " + f[3] + ":" + f[4] + ":00";
            log += "sudo date -s " + value + "\nsudo hwclock -w -u --noadjfile\n";
            calls << QStringList{"-s", value};
        }
        QCOMPARE(box.arguments("date"), calls);
    } else if (where == "network path") {
        // Save, then load. The expected log holds one mount and one mountpoint check.
        ip.saveNetworkPathSettings(true, text);
        ip.loadNetworkPathSettingsFromXML();
        QVERIFY(chainEnded(&ip));
        // The credentials file and the mount point lie under the sandbox root r.
        log = "sudo mount -t cifs " + text + " " + r + "/home/orvo/NetworkFolder -o cred=" + r
            + "/home/orvo/NetworkPathData\nmountpoint -q " + r + "/home/orvo/NetworkFolder\n";
        QCOMPARE(box.arguments("mount"),
                 (QList<QStringList>{{"-t", "cifs", text, r + "/home/orvo/NetworkFolder", "-o",
                                      "cred=" + r + "/home/orvo/NetworkPathData"}}));
    } else if (where == "SMB user" || where == "SMB password") {
        // Only one of user and password carries the text, and the other keeps an ordinary value.
        const QString user = where == "SMB user" ? text : "orvo";
        const QString password = where == "SMB password" ? text : "Mirror#planet_40736";
        ip.addNewSambaUser(user, password);
        QVERIFY(chainEnded(&ip));
        // The script hands the user name to smbpasswd unquoted, as the
        // device always has: blanks separate words there, nothing runs.
        const QString words = user.simplified();
        log = "sudo chmod +x " + r + "/home/orvo/userScript.sh\nsudo " + r + "/home/orvo/./userScript.sh\n"
            + "sudo smbpasswd -s -a " + words + "\nsudo cp -f " + r + "/home/orvo/smbScript.conf " + r
            + "/etc/samba/smb.conf\n";
        QCOMPARE(box.arguments("smbpasswd"),
                 (QList<QStringList>{QStringList{"-s", "-a"} + words.split(' ', Qt::SkipEmptyParts)}));
        // The password is given twice on standard input, each copy followed by a line feed.
        QCOMPARE(box.standardInput("smbpasswd"), (password + "\n" + password + "\n").toUtf8());
    } else if (where == "credentials") {
        // Credentials only go to a file and run no command, so the expected log stays empty.
        ip.saveNewCredentials(text, text, text);
        QCOMPARE(readAll(box.path("/home/orvo/NetworkPathData")),
                 ("username=" + text + "\npassword=" + text + "\ndomain=" + text).toUtf8());
    }
    QVERIFY(chainEnded(&ip));
    QCOMPARE(box.commandLog(), log);
    // No text may have created a file named x anywhere in the sandbox.
    QCOMPARE(box.filesNamed("x"), QStringList());
}

void TestSystemCommands::smbSetUp()
{
    StandInSandbox box;
    QVERIFY(box.isValid());
    box.recordArguments({"smbpasswd"});
    ShellCommandRunner shell;
    IpHandling ip(Platform(box.paths(), shell));
    ip.addNewSambaUser("orvo", "Mirror#planet_40736");
    QVERIFY(chainEnded(&ip));
    const QString r = box.root();
    // The script is made runnable and run through its path under home. Then smbpasswd adds the
    // user, and the prepared configuration is copied into etc/samba.
    QCOMPARE(box.commandLog(), "sudo chmod +x " + r + "/home/orvo/userScript.sh\nsudo " + r
                                   + "/home/orvo/./userScript.sh\nsudo smbpasswd -s -a orvo\nsudo cp -f " + r
                                   + "/home/orvo/smbScript.conf " + r + "/etc/samba/smb.conf\n");
    QCOMPARE(box.standardInput("smbpasswd"), QByteArray("Mirror#planet_40736\nMirror#planet_40736\n"));
    // The installed configuration must be byte-equal to the prepared file.
    QCOMPARE(readAll(box.path("/etc/samba/smb.conf")), readAll(box.path("/home/orvo/smbScript.conf")));
    QVERIFY(readAll(box.path("/etc/samba/smb.conf")).startsWith("[global]\nworkgroup = smb\n"));
    // The script with the password stays unreadable for others after
    // "chmod +x" made it runnable.
    struct stat s;
    QCOMPARE(::stat(box.path("/home/orvo/userScript.sh").toLocal8Bit().constData(), &s), 0);
    // Masking with 0077 keeps the group and other bits, and ~0011 drops their execute bits, so
    // only read or write for group or others fails. Mode 0711 passes; 0744 does not.
    QCOMPARE(int(s.st_mode & 0077 & ~0011), 0);
    // Owner execute must be set.
    QVERIFY(s.st_mode & S_IXUSR);
}

void TestSystemCommands::filesReachTheSystem()
{
    StandInSandbox box;
    QVERIFY(box.isValid());
    ShellCommandRunner shell;
    const Platform platform(box.paths(), shell);
    TimeHandling time(platform);
    IpHandling ip(platform);
    // ifconfig answers with an eth0 line for readIp.
    box.answer("ifconfig", 0, "eth0: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\n");
    ip.readIp();
    QVERIFY(chainEnded(&ip));
    // Arguments 16 and 32 must lead to PollIntervalMinSec=16 and PollIntervalMaxSec=1920 in the
    // installed file.
    time.writeNTPFile("ptbtime1.ptb.de", 16, 32);
    ip.saveIpSettings(true, "192.168.1.20", "255.255.255.0", "192.168.1.1");
    QVERIFY(chainEnded(&ip));
    const QString r = box.root();
    // Both files are written in home and copied with sudo cp into the system directories under the
    // sandbox root.
    QCOMPARE(box.commandLog(), "ifconfig\nsudo cp -f " + r + "/home/orvo/ntpFile.conf " + r
                                   + "/etc/systemd/timesyncd.conf\nsudo cp -f " + r + "/home/orvo/interfaces " + r
                                   + "/etc/network/interfaces\n");
    QCOMPARE(readAll(box.path("/etc/systemd/timesyncd.conf")),
             QByteArray("[Time]\nNTP=ptbtime1.ptb.de\nPollIntervalMinSec=16\nPollIntervalMaxSec=1920\n"));
    QVERIFY(readAll(box.path("/etc/network/interfaces")).startsWith("# Ethernet\nauto eth0\nallow-hotplug eth0\n"));
}

SEALER_TEST_MAIN(TestSystemCommands)
#include "tst_systemcommands.moc"
