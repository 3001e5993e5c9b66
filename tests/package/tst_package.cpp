#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs a real tool of this machine and returns its exit code and output
// (standard output and standard error together).
Run run(const QString &program, const QStringList &arguments, int msecs = 120000,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForStarted(10000)) {
        r.output = program + " did not start";
        return r;
    }
    if (!p.waitForFinished(msecs)) {
        p.kill();
        p.waitForFinished(5000);
        r.output = program + " did not finish: " + QString::fromUtf8(p.readAll());
        return r;
    }
    r.output = QString::fromUtf8(p.readAll());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    return r;
}

QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &fileName, const QByteArray &content)
{
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Every file below `dir`, as paths relative to it, sorted.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The value of `key` in a systemd unit file (the last assignment counts, as
// for systemd), or a null string.
QString unitValue(const QByteArray &unit, const QString &key)
{
    QString value;
    for (const QString &line : QString::fromUtf8(unit).split('\n')) {
        if (line.startsWith(key + '='))
            value = line.mid(key.size() + 1);
    }
    return value;
}

} // namespace

// The Debian package, made from this build tree by CPack, installed into a
// scratch root (the sandbox of the simulated sealer) by dpkg with its
// maintainer scripts run against that root, never the machine's own: its
// files and dependencies, its systemd unit, the program it puts where the
// unit and the software update expect it, that program running against the
// simulated sealer and stopping on SIGTERM, upgrades that meet a program
// from a stick, and removal and purge that leave the terminal's data.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void packageFiles();
    void controlFields();
    void runtimeFilesComeFromDependencies();
    void lintianClean();
    void unit_data();
    void unit();
    void installRunRemovePurge();
    void upgradeMeetsStickUpdate();

private:
    // dpkg on the scratch root; its maintainer scripts see DPKG_ROOT.
    Run dpkg(const QStringList &arguments);
    // A copy of the package under another version whose program differs by
    // one byte `mark` appended (still a working program).
    QString repack(const QString &version, char mark);
    QString root(const QString &absolute = QString()) const { return m_sim->root() + absolute; }
    QString orvoUid() const;

    QTemporaryDir m_out;
    QString m_deb;
    QByteArray m_packagedProgram;
    std::unique_ptr<SimulatedSealer> m_sim;
};

void TestPackage::initTestCase()
{
    QVERIFY(m_out.isValid());
    QElapsedTimer t;
    t.start();
    const Run made = run("cpack", {"--config", CPACK_CONFIG, "-B", m_out.path()}, 240000);
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
    const QStringList debs = QDir(m_out.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = m_out.filePath(debs.first());
    qInfo("package built in %lld ms: %s", qint64(t.elapsed()), qPrintable(debs.first()));

    const Run extracted = run("dpkg-deb", {"-x", m_deb, m_out.filePath("content")});
    QVERIFY2(extracted.exitCode == 0, qPrintable(extracted.output));
    m_packagedProgram = readAll(m_out.filePath("content/usr/lib/qv520/QV520"));
    QVERIFY(m_packagedProgram.startsWith("\x7f" "ELF"));

    m_sim = std::make_unique<SimulatedSealer>();
    QVERIFY(m_sim->isReady());
    // The scratch root's own package database, empty.
    QVERIFY(QDir().mkpath(root("/var/lib/dpkg/info")) && QDir().mkpath(root("/var/lib/dpkg/updates")));
    QVERIFY(writeAll(root("/var/lib/dpkg/status"), "") && writeAll(root("/var/lib/dpkg/available"), ""));
    QVERIFY(QDir().mkpath(root("/var/log")));
}

Run TestPackage::dpkg(const QStringList &arguments)
{
    // The dependencies are this machine's, not the scratch root's; the
    // maintainer scripts run here (not chrooted) with DPKG_ROOT set.
    QStringList args = {"--root=" + root(), "--force-script-chrootless", "--force-depends", "--log=/dev/null"};
    args += arguments;
    if (::geteuid() == 0)
        return run("dpkg", args);
    // Without root the ownership the scripts give is faked, kept across calls.
    const QString state = m_out.filePath("fakeroot.state");
    if (!QFile::exists(state))
        writeAll(state, "");
    return run("fakeroot", QStringList{"-i", state, "-s", state, "--", "dpkg", "--force-not-root"} + args);
}

QString TestPackage::repack(const QString &version, char mark)
{
    const QString dir = m_out.filePath("repack-" + version);
    const QString deb = dir + ".deb";
    if (run("dpkg-deb", {"-R", m_deb, dir}).exitCode != 0)
        return QString();
    const QString program = dir + "/usr/lib/qv520/QV520";
    QByteArray changed = readAll(program);
    changed.append(mark);
    QByteArray control = readAll(dir + "/DEBIAN/control");
    control.replace("\nVersion: 1.0.0-1\n", "\nVersion: " + version.toUtf8() + '\n');
    QByteArray sums = readAll(dir + "/DEBIAN/md5sums");
    sums.replace(QCryptographicHash::hash(readAll(program), QCryptographicHash::Md5).toHex(),
                 QCryptographicHash::hash(changed, QCryptographicHash::Md5).toHex());
    if (!writeAll(program, changed) || !writeAll(dir + "/DEBIAN/control", control)
        || !writeAll(dir + "/DEBIAN/md5sums", sums))
        return QString();
    return run("dpkg-deb", {"--root-owner-group", "-b", dir, deb}).exitCode == 0 ? deb : QString();
}

QString TestPackage::orvoUid() const
{
    for (const QByteArray &line : readAll(root("/etc/passwd")).split('\n')) {
        if (line.startsWith("orvo:"))
            return QString::fromUtf8(line.split(':').value(2));
    }
    return QString();
}

void TestPackage::packageFiles()
{
    const Run listed = run("dpkg-deb", {"-c", m_deb});
    QCOMPARE(listed.exitCode, 0);
    QStringList files;
    for (const QString &line : listed.output.split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith('d'))
            files << line.section(' ', 0, 1, QString::SectionSkipEmpty) + ' ' + line.section(' ', -1);
    }
    files.sort();
    const QStringList expected = {
        "-rw-r--r-- root/root ./lib/systemd/system/qv520-display.service",
        "-rw-r--r-- root/root ./lib/systemd/system/qv520.service",
        "-rw-r--r-- root/root ./usr/lib/sysusers.d/qv520.conf",
        "-rw-r--r-- root/root ./usr/share/doc/qv520/changelog.Debian.gz",
        "-rw-r--r-- root/root ./usr/share/doc/qv520/copyright",
        "-rw-r--r-- root/root ./usr/share/lintian/overrides/qv520",
        "-rwxr-xr-x root/root ./usr/lib/qv520/QV520",
    };
    QCOMPARE(files, expected);
    // The program is the one this build made, stripped of its debugging data.
    const Run sections = run("readelf", {"-S", "-W", m_out.filePath("content/usr/lib/qv520/QV520")});
    QVERIFY2(sections.exitCode == 0 && sections.output.contains(" .text ") && !sections.output.contains(".debug_"),
             qPrintable(sections.output));
}

void TestPackage::controlFields()
{
    const Run fields = run("dpkg-deb", {"-f", m_deb, "Package", "Version", "Architecture", "Depends"});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.output.contains("Package: qv520\n"), qPrintable(fields.output));
    QVERIFY2(fields.output.contains("Version: 1.0.0-1\n"), qPrintable(fields.output));
    const QString arch = run("dpkg", {"--print-architecture"}).output.trimmed();
    QVERIFY2(fields.output.contains("Architecture: " + arch + '\n'), qPrintable(fields.output));
    // The newest changelog entry names the package's version.
    const Run changelog = run("sh", {"-c", "gzip -dc '" + m_out.filePath("content/usr/share/doc/qv520/changelog.Debian.gz") + "'"});
    QVERIFY2(changelog.output.startsWith("qv520 (1.0.0-1) "), qPrintable(changelog.output));
    // Libraries found by dpkg-shlibdeps are there beside the listed ones.
    for (const QString &lib : {"libc6", "libstdc++6", "libqt5core5a", "libqt5quick5", "libqt5serialport5"})
        QVERIFY2(QRegularExpression("[ ,]" + QRegularExpression::escape(lib) + "[ ,(]").match(fields.output).hasMatch(),
                 qPrintable(lib + " missing: " + fields.output));
    // The maintainer scripts are there, executable.
    const Run info = run("dpkg-deb", {"--info", m_deb});
    for (const QString &script : {"preinst", "postinst", "prerm", "postrm"})
        QVERIFY2(info.output.contains(QRegularExpression("\\d+ lines +\\* +" + script + " +#!/bin/sh\n")),
                 qPrintable(info.output));
}

// What the program loads at run time besides its libraries comes from the
// packages it depends on: the QML modules the scene imports, the virtual
// keyboard's input plugin (the program sets that input method at start-up)
// and the scene's fonts. Each file is looked up in this machine's package
// database, so a new import in the scene fails here until its package is a
// dependency.
void TestPackage::runtimeFilesComeFromDependencies()
{
    const Run depends = run("dpkg-deb", {"-f", m_deb, "Depends"});
    QStringList dependencies;
    for (const QString &entry : depends.output.trimmed().split(',')) {
        for (const QString &alternative : entry.split('|'))
            dependencies << alternative.trimmed().section(' ', 0, 0).section(':', 0, 0);
    }

    QStringList files;
    const QString qml = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
    const QRegularExpression import("^\\s*import\\s+([A-Za-z][\\w.]*)\\s+(\\d+)\\.\\d+", QRegularExpression::MultilineOption);
    QStringList modules;
    QDirIterator it(SCENE_DIR, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        auto matches = import.globalMatch(QString::fromUtf8(readAll(it.next())));
        while (matches.hasNext()) {
            const auto m = matches.next();
            // The program registers its own type modules.
            if (m.captured(1) != "MyLang" && m.captured(1) != "Sealer")
                modules << m.captured(1) + ' ' + m.captured(2);
        }
    }
    modules.removeDuplicates();
    QVERIFY2(modules.contains("QtQuick 2"), qPrintable(modules.join(", ")));
    for (const QString &module : modules) {
        QString base = qml + '/' + module.section(' ', 0, 0).replace('.', '/');
        const QString versioned = base + '.' + module.section(' ', 1);
        // A module without a folder of its own (the keyboard's layout
        // plugins) is registered by the plugin of the module above it.
        while (!QFile::exists(versioned + "/qmldir") && !QFile::exists(base + "/qmldir") && base.size() > qml.size())
            base = base.section('/', 0, -2);
        // No folder at all: a module built into a Qt library (QtQml.Models
        // into the QML models library), which the shared-library
        // dependencies already bring.
        if (base.size() <= qml.size())
            continue;
        files << (QFile::exists(versioned + "/qmldir") ? versioned : base) + "/qmldir";
    }
    files << QLibraryInfo::location(QLibraryInfo::PluginsPath) + "/platforminputcontexts/libqtvirtualkeyboardplugin.so";
    // The virtual keyboard's own QML imports the folder-list model.
    files << qml + "/Qt/labs/folderlistmodel/qmldir";

    // Every family the scene's style chooses (one per script) is installed
    // as itself, not replaced by fontconfig with whatever is nearest.
    const QRegularExpression family("return\\s+\"([^\"]+)\"");
    auto families = family.globalMatch(QString::fromUtf8(readAll(QString(SCENE_DIR) + "/components/Style.qml")));
    int fonts = 0;
    while (families.hasNext()) {
        const QString name = families.next().captured(1);
        const Run matched = run("fc-match", {"-f", "%{family}\n%{file}", name});
        QVERIFY2(matched.exitCode == 0 && matched.output.section('\n', 0, 0).split(',').contains(name),
                 qPrintable(name + " is not installed: " + matched.output));
        files << matched.output.section('\n', 1);
        ++fonts;
    }
    QVERIFY(fonts >= 7);

    for (const QString &file : files) {
        const Run owner = run("dpkg", {"-S", QFileInfo(file).canonicalFilePath()});
        QVERIFY2(owner.exitCode == 0, qPrintable(file + ": " + owner.output));
        const QString package = owner.output.section(':', 0, 0).trimmed();
        QVERIFY2(dependencies.contains(package),
                 qPrintable(file + " comes from " + package + ", which the package does not depend on: "
                            + depends.output));
    }
}

void TestPackage::lintianClean()
{
    QElapsedTimer t;
    t.start();
    const Run lint = run("lintian", {"--fail-on", "error,warning", m_deb}, 240000);
    qInfo("lintian took %lld ms", qint64(t.elapsed()));
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    // Nothing but what the package's overrides explain.
    QVERIFY2(!lint.output.contains(QRegularExpression("^[EW]: ", QRegularExpression::MultilineOption)),
             qPrintable(lint.output));
}

void TestPackage::unit_data()
{
    // Columns: the unit file, the key, its value in that file.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const auto row = [](const char *name, const QString &unit, const QString &key, const QString &value) {
        QTest::newRow(name) << unit << key << value;
    };
    const QString terminal = "qv520.service";
    row("account", terminal, "User", "orvo");
    row("working directory", terminal, "WorkingDirectory", "/home/orvo");
    row("program the update replaces", terminal, "ExecStart", "/home/orvo/QV520");
    row("display", terminal, "Environment", "QT_QPA_PLATFORM=xcb");
    row("X server", terminal, "Requires", "qv520-display.service");
    row("after X and file systems", terminal, "After", "qv520-display.service local-fs.target");
    row("mounts written", terminal, "RequiresMountsFor", "/home/orvo /tmp");
    row("restart", terminal, "Restart", "on-failure");
    row("restart delay", terminal, "RestartSec", "2");
    row("start limit interval", terminal, "StartLimitIntervalSec", "120");
    row("start limit burst", terminal, "StartLimitBurst", "5");
    row("orderly stop", terminal, "KillSignal", "SIGTERM");
    row("stop bound", terminal, "TimeoutStopSec", "15");
    row("at boot", terminal, "WantedBy", "graphical.target");
    row("X on display 0", "qv520-display.service", "ExecStart", "/usr/bin/Xorg :0 -nolisten tcp -noreset -s 0 -dpms vt7");
}

void TestPackage::unit()
{
    QFETCH(QString, unit);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray text = readAll(m_out.filePath("content/lib/systemd/system/" + unit));
    QVERIFY(!text.isEmpty());
    QCOMPARE(unitValue(text, key), value);
}

void TestPackage::installRunRemovePurge()
{
    // Installed: the account, the program in its own place and in the
    // service home, the record of that copy, the unit enabled at boot.
    const Run installed = dpkg({"-i", m_deb});
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    QVERIFY2(QRegularExpression("^orvo:x:\\d+:\\d+:[^:]*:/home/orvo:", QRegularExpression::MultilineOption)
                 .match(QString::fromUtf8(readAll(root("/etc/passwd")))).hasMatch(),
             readAll(root("/etc/passwd")).constData());
    QCOMPARE(readAll(root("/usr/lib/qv520/QV520")), m_packagedProgram);
    QCOMPARE(readAll(root("/home/orvo/QV520")), m_packagedProgram);
    struct stat s;
    QCOMPARE(::stat(QFile::encodeName(root("/home/orvo/QV520")).constData(), &s), 0);
    QCOMPARE(int(s.st_mode & 07777), 0755);
    if (::geteuid() == 0)
        QCOMPARE(QString::number(s.st_uid), orvoUid()); // the update copies over it as that account
    QCOMPARE(QFileInfo(root("/etc/systemd/system/graphical.target.wants/qv520.service")).symLinkTarget(),
             QString("/lib/systemd/system/qv520.service"));

    // systemd's own check of the installed units, in the scratch root with
    // this machine's system units beside them and a stand-in for the X
    // server, which this machine does not have.
    QVERIFY(QDir().mkpath(root("/usr/lib/systemd")));
    QVERIFY(run("cp", {"-a", "/usr/lib/systemd/system", root("/usr/lib/systemd/")}).exitCode == 0);
    QVERIFY(QFile::copy(root("/usr/bin/xset"), root("/usr/bin/Xorg")));
    QVERIFY(QFile::copy("/usr/bin/timeout", root("/usr/bin/timeout")));
    for (const QString &unit : {"qv520.service", "qv520-display.service"}) {
        const Run verified = run("systemd-analyze", {"verify", "--root=" + root(), "/lib/systemd/system/" + unit});
        QVERIFY2(verified.exitCode == 0 && verified.output.isEmpty(), qPrintable(unit + ": " + verified.output));
    }

    // The installed program, started as the unit starts it, runs against the
    // simulated sealer and ends in order on the unit's stop signal within the
    // unit's bound.
    const QByteArray unit = readAll(root("/lib/systemd/system/qv520.service"));
    QVERIFY(QDir(root(unitValue(unit, "WorkingDirectory"))) == QDir(m_sim->path("/home/orvo")));
    {
        RunningTerminal terminal(*m_sim, RunningTerminal::SceneUntouched, QProcessEnvironment(),
                                 root(unitValue(unit, "ExecStart")));
        QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
        QElapsedTimer t;
        t.start();
        QCOMPARE(terminal.stop(SIGTERM), 0);
        qInfo("the installed program ended %lld ms after SIGTERM", qint64(t.elapsed()));
        QVERIFY(t.elapsed() < unitValue(unit, "TimeoutStopSec").toInt() * 1000);
    }
    // What the terminal keeps in its home, and what it wrote there itself.
    QVERIFY(writeAll(root("/home/orvo/Network/Tracelog.csv"), "01.02.2026 10:00:00;ok\n"));
    QStringList data = filesBelow(root("/home/orvo"));
    data.removeAll("QV520");
    QVERIFY2(data.size() > 1, qPrintable(data.join(", ")));

    // Removed: the package's files go; the program copy, the data and the
    // account stay.
    const Run removed = dpkg({"-r", "qv520"});
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
    for (const QString &gone : {"/usr/lib/qv520/QV520", "/lib/systemd/system/qv520.service",
                                "/lib/systemd/system/qv520-display.service", "/usr/lib/sysusers.d/qv520.conf",
                                "/usr/share/doc/qv520/copyright"})
        QVERIFY2(!QFile::exists(root(gone)), qPrintable(gone));
    QCOMPARE(readAll(root("/home/orvo/QV520")), m_packagedProgram);

    // Purged: its record, the unit's enablement and its own program copy go;
    // everything else in the service home stays as it was.
    const Run purged = dpkg({"-P", "qv520"});
    QVERIFY2(purged.exitCode == 0, qPrintable(purged.output));
    QVERIFY(!QFileInfo::exists(root("/home/orvo/QV520")));
    QVERIFY(!QFileInfo::exists(root("/var/lib/qv520")));
    QVERIFY(!QFileInfo(root("/etc/systemd/system/graphical.target.wants/qv520.service")).isSymLink());
    QVERIFY(!QFileInfo(root("/etc/systemd/system/qv520.service")).isSymLink());
    QCOMPARE(filesBelow(root("/home/orvo")), data);
    QCOMPARE(readAll(root("/home/orvo/Network/Tracelog.csv")), QByteArray("01.02.2026 10:00:00;ok\n"));
    QVERIFY(!orvoUid().isEmpty());
    QVERIFY2(!readAll(root("/var/lib/dpkg/status")).contains("Package: qv520\n"),
             readAll(root("/var/lib/dpkg/status")).constData());
}

void TestPackage::upgradeMeetsStickUpdate()
{
    const QString v2 = repack("1.0.1-1", 'a');
    const QString v3 = repack("1.0.2-1", 'b');
    QVERIFY(!v2.isEmpty() && !v3.isEmpty());

    // An upgrade replaces the copy the package put in the service home.
    Run step = dpkg({"-i", m_deb});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    step = dpkg({"-i", v2});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QCOMPARE(readAll(root("/home/orvo/QV520")), m_packagedProgram + 'a');
    QVERIFY(!step.output.contains("/home/orvo/QV520"));

    // A software update from a stick replaces it ("cp -f" and "chmod +x")...
    const QByteArray fromStick = m_packagedProgram + "stick";
    QVERIFY(writeAll(root("/home/orvo/QV520"), fromStick));
    // ...and the next upgrade keeps it, saying so.
    step = dpkg({"-i", v3});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QCOMPARE(readAll(root("/home/orvo/QV520")), fromStick);
    QVERIFY2(step.output.contains("/home/orvo/QV520 is not the program this package put there"),
             qPrintable(step.output));
    QCOMPARE(readAll(root("/usr/lib/qv520/QV520")), m_packagedProgram + 'b');

    // Purging leaves it too: it is the terminal's, not the package's.
    step = dpkg({"-P", "qv520"});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QCOMPARE(readAll(root("/home/orvo/QV520")), fromStick);
    QVERIFY(!QFileInfo::exists(root("/usr/lib/qv520")));

    // A fresh installation keeps it as well; whoever then puts the packaged
    // program in its place as the installation advised makes it the
    // package's again, so the next upgrade replaces it and purging removes it.
    step = dpkg({"-i", m_deb});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QCOMPARE(readAll(root("/home/orvo/QV520")), fromStick);
    QVERIFY2(step.output.contains("install -m 0755 -o orvo -g orvo /usr/lib/qv520/QV520 /home/orvo/QV520"),
             qPrintable(step.output));
    QVERIFY(QFile::remove(root("/home/orvo/QV520")));
    QVERIFY(QFile::copy(root("/usr/lib/qv520/QV520"), root("/home/orvo/QV520")));
    step = dpkg({"-i", v2});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QCOMPARE(readAll(root("/home/orvo/QV520")), m_packagedProgram + 'a');
    step = dpkg({"-P", "qv520"});
    QVERIFY2(step.exitCode == 0, qPrintable(step.output));
    QVERIFY(!QFileInfo::exists(root("/home/orvo/QV520")));
}

SEALER_TEST_MAIN(TestPackage)
#include "tst_package.moc"
