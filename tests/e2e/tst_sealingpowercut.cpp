#include "documentation/csvrecord.h"
#include "models/modeltracelog.h"
#include "recordingcommandrunner.h"
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <algorithm>

// The mains are switched off at a random moment while the sealer runs
// cycles: the real program is killed (SIGKILL) and started again, over and
// over. After every kill the files must be as the next start finds them:
// every settings and list file reads, no trace entry is there twice, the
// absolute counter never goes backwards, and the trace log and the trace
// file on the share differ by at most the one cycle that was cut short.
//
// SEALER_POWERCUT_KILLS sets the number of kills (3 in the test run; the
// bench script bench/measure-powercut.sh runs some hundreds and prints the
// figures this test logs).

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

int absoluteCounter(const QString &home)
{
    QDomDocument document;
    if (!document.setContent(readFile(home + "/ActualCounters.xml")))
        return 0;
    return document.documentElement().firstChildElement().attribute("absolutCounter").toInt();
}

// The trace log as the next start reads it (the file and what the journal
// adds), read as that start does.
QList<TraceLog> traceLogAsRead(const QString &root)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root + "/home/orvo");
    RecordingCommandRunner sh;
    QList<TraceLog> rows;
    {
        ModelTraceLog log(Platform(SystemPaths(root), sh));
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        for (int i = 0; i < log.rowCount(); ++i) {
            QStringList f;
            for (int role = ModelTraceLog::StateRole; role <= ModelTraceLog::SpeedRole; ++role)
                f << log.data(log.index(i), role).toString();
            rows << TraceLog(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        }
    }
    QDir::setCurrent(previous);
    return rows;
}

QString key(const TraceLog &e)
{
    QStringList f;
    for (int i = 0; i < TraceLog::fieldCount; ++i)
        f << e.field(i);
    return f.join(QLatin1Char('\x1f'));
}

// Waits up to `msecs` for `text` in the program's log. Every line the program
// logs meanwhile goes into `timed`, behind the milliseconds since `since`, so
// a start-up that stalls shows where.
bool waitForLogTimed(RunningTerminal &terminal, const QString &text, int msecs, const QElapsedTimer &since,
                     QString &timed, int &seen)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        const QString log = terminal.log();
        const int end = log.lastIndexOf(QLatin1Char('\n')) + 1;
        if (end > seen) {
            for (const QString &line : log.mid(seen, end - seen - 1).split(QLatin1Char('\n')))
                timed += QString("%1 %2\n").arg(since.elapsed(), 7).arg(line);
            seen = end;
        }
        if (log.contains(text))
            return true;
        if (t.elapsed() > msecs || terminal.process.state() == QProcess::NotRunning)
            return terminal.log().contains(text);
        terminal.process.waitForReadyRead(100);
    }
}

// Where the program stands when a restart shows no process data: each of
// its threads with its state and the kernel function it sleeps in, its
// children, and whether the board's line carries bytes.
QString stallReport(RunningTerminal &terminal, const SimulatedSealer &sim)
{
    QStringList out;
    if (terminal.process.state() == QProcess::NotRunning) {
        out << QString("the program ended: %1, exit code %2")
                   .arg(terminal.process.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed")
                   .arg(terminal.process.exitCode());
    } else {
        const QString proc = QString("/proc/%1").arg(terminal.process.processId());
        for (const QString &task : QDir(proc + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString t = proc + "/task/" + task;
            const QByteArray stat = readFile(t + "/stat");
            const int close = stat.lastIndexOf(')');
            out << QString("thread %1 %2: state %3, waits in %4, system call %5")
                       .arg(task, QString::fromUtf8(readFile(t + "/comm").trimmed()),
                            QString::fromUtf8(close >= 0 ? stat.mid(close + 2, 1) : QByteArray("?")),
                            QString::fromUtf8(readFile(t + "/wchan")),
                            QString::fromUtf8(readFile(t + "/syscall").split(' ').value(0).trimmed()));
            for (const QByteArray &child : readFile(t + "/children").split(' ')) {
                if (!child.trimmed().isEmpty())
                    out << QString("  child %1: %2").arg(QString::fromUtf8(child.trimmed()),
                                                          QString::fromUtf8(readFile("/proc/" + child.trimmed()
                                                                                     + "/cmdline")
                                                                                .replace('\0', ' ')));
            }
        }
    }
    const QString rx = sim.path("/sim/board-rx.bin");
    const qint64 before = QFileInfo(rx).size();
    QThread::msleep(2000);
    out << QString("the board received %1 bytes in 2 s, %2 in all").arg(QFileInfo(rx).size() - before).arg(before);
    out << "the board's last requests: " + sim.requests().mid(qMax(0, sim.requests().size() - 8)).join(" | ");
    const QStringList commands = sim.commandLog();
    out << "the last commands run: " + commands.mid(qMax(0, commands.size() - 12)).join(" | ");
    out << "files in the home: "
            + QDir(sim.path("/home/orvo")).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ');
    return out.join('\n');
}

} // namespace

class TestSealingPowerCut : public QObject
{
    Q_OBJECT
private slots:
    void killsWhileSealing();
};

void TestSealingPowerCut::killsWhileSealing()
{
    const int kills = qEnvironmentVariableIsSet("SEALER_POWERCUT_KILLS")
        ? qEnvironmentVariableIntValue("SEALER_POWERCUT_KILLS")
        : 3;
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString home = sim.path("/home/orvo");
    // Offset -4 for the band from 155 to 184, 170 degrees and 1.0 s: jaws at
    // 166 show as 170, so a cycle held a little over a second is good.
    writeFile(home + "/QV520CaliRangeValues.xml",
              "<QV520CaliRangeValues>\n <QV520CaliRangeValue diff1=\"0\" diff2=\"0\" diff3=\"-4\" diff4=\"0\"/>\n"
              "</QV520CaliRangeValues>\n");
    writeFile(home + "/MachineSettingsQV520.xml",
              "<MachineSettings>\n <MachineSetting settedTime=\"10\" fpsIsActive=\"0\" temp=\"170\"/>\n"
              "</MachineSettings>\n");
    sim.command("temp 166");

    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    int counter = 0;
    int differences = 0;
    int cyclesStarted = 0;
    qint64 startUpTotal = 0;
    qint64 startUpLongest = 0;
    int slowStartUps = 0;
    int filesChecked = 0;
    QElapsedTimer whole;
    whole.start();
    for (int kill = 0; kill <= kills; ++kill) {
        RunningTerminal terminal(sim);
        QElapsedTimer startUp;
        startUp.start();
        QString timedLog;
        int logSeen = 0;
        bool shown = waitForLogTimed(terminal, "Lever closed: false", 90000, startUp, timedLog, logSeen);
        if (!shown) {
            // Printed whole: a failure message is cut to one kilobyte.
            qInfo().noquote() << QString("restart %1: no process data after %2 ms\n").arg(kill).arg(startUp.elapsed())
                                     + stallReport(terminal, sim);
            shown = waitForLogTimed(terminal, "Lever closed: false", 120000, startUp, timedLog, logSeen);
            qInfo().noquote() << QString("restart %1: %2 after %3 ms; the program's log, ms since its start:\n")
                                         .arg(kill)
                                         .arg(shown ? "process data came" : "still no process data")
                                         .arg(startUp.elapsed())
                                     + timedLog + terminal.log().mid(logSeen);
            if (!shown)
                qInfo().noquote() << QString("restart %1, two minutes later:\n").arg(kill) + stallReport(terminal, sim);
        }
        QVERIFY2(shown, qPrintable(QString("restart %1: no process data").arg(kill)));
        const qint64 startUpMs = startUp.elapsed();
        startUpTotal += startUpMs;
        startUpLongest = qMax(startUpLongest, startUpMs);
        slowStartUps += startUpMs > 90000 ? 1 : 0;
        QVERIFY2(!terminal.log().contains("Unreadable list file kept as"), qPrintable(terminal.log()));
        if (kill == kills) {
            QCOMPARE(terminal.stop(SIGTERM), 0);
            break;
        }

        // Cycles until the mains go off, somewhere in a cycle or between two.
        const int killAt = 500 + int(random.bounded(6000));
        QElapsedTimer running;
        running.start();
        bool closed = false;
        qint64 next = 0;
        while (running.elapsed() < killAt) {
            if (running.elapsed() >= next) {
                sim.command(closed ? "open" : "close 420");
                if (!closed)
                    ++cyclesStarted;
                next = running.elapsed() + (closed ? 400 : 1300);
                closed = !closed;
            }
            terminal.process.waitForReadyRead(10);
            terminal.log();
        }
        ::kill(pid_t(terminal.process.processId()), SIGKILL);
        QVERIFY(terminal.process.waitForFinished(10000));
        sim.command("open");

        // Every settings and list file reads, and none was set aside.
        const QStringList files = QDir(home).entryList({"*.xml"}, QDir::Files);
        // The settings and list files, the trace log's journal and the trace file.
        const int filesNow = files.size() + (QFile::exists(home + "/TraceLogXML1.xml.journal") ? 1 : 0)
            + (QFile::exists(home + "/Network/Tracelog1.csv") ? 1 : 0);
        filesChecked += filesNow;
        for (const QString &name : files) {
            QDomDocument document;
            QVERIFY2(document.setContent(readFile(home + "/" + name)), qPrintable("does not read: " + name));
        }
        QVERIFY2(QDir(home).entryList({"*.unreadable*"}, QDir::Files).isEmpty(),
                 qPrintable(QDir(home).entryList({"*.unreadable*"}).join(' ')));

        // No entry twice, in the log or in the trace file.
        const QList<TraceLog> log = traceLogAsRead(sim.root());
        QSet<QString> seen;
        for (const TraceLog &e : log) {
            QVERIFY2(!seen.contains(key(e)), qPrintable("twice in the trace log: " + key(e)));
            seen.insert(key(e));
        }
        const QByteArray csv = readFile(home + "/Network/Tracelog1.csv");
        QList<QByteArray> lines = csv.split('\n');
        if (!lines.isEmpty())
            lines.removeFirst(); // the header
        QSet<QByteArray> csvLines;
        for (const QByteArray &line : lines) {
            QVERIFY2(!csvLines.contains(line), line.constData());
            csvLines.insert(line);
        }

        // The sealing processes in the log and in the file: at most the one
        // cut short by this kill is in one and not the other.
        QSet<QByteArray> logged;
        for (const TraceLog &e : log) {
            if (e.event() == QLatin1String("Process"))
                logged.insert(CsvRecord::record({e.state(), e.dateTime(), e.user(), e.event(), e.temp(),
                                                 e.contactPressure(), e.speed()})
                                  .mid(1));
        }
        int processLines = 0;
        for (const QByteArray &line : qAsConst(csvLines))
            processLines += line.contains(";Process;") ? 1 : 0;
        QSet<QByteArray> inFileOnly;
        for (const QByteArray &line : qAsConst(csvLines)) {
            if (line.contains(";Process;") && !logged.contains(line))
                inFileOnly.insert(line);
        }
        const int nowDifferent = inFileOnly.size() + (logged.size() - (processLines - inFileOnly.size()));
        QVERIFY2(nowDifferent - differences <= 1,
                 qPrintable(QString("kill %1: trace log %2, trace file %3 processes, %4 differ (before: %5)")
                                .arg(kill)
                                .arg(logged.size())
                                .arg(processLines)
                                .arg(nowDifferent)
                                .arg(differences)));
        differences = nowDifferent;

        // The absolute counter never goes backwards.
        const int now = absoluteCounter(home);
        QVERIFY2(now >= counter, qPrintable(QString("absolute counter %1 after %2").arg(now).arg(counter)));
        counter = now;
        // Progress of a long run, checked so far.
        qInfo().noquote() << QString("kill %1 of %2 at %3 ms (start-up %4 ms): %5 files read, %6 trace entries, "
                                     "absolute counter %7, %8 differ")
                                 .arg(kill + 1)
                                 .arg(kills)
                                 .arg(killAt)
                                 .arg(startUpMs)
                                 .arg(filesNow)
                                 .arg(log.size())
                                 .arg(counter)
                                 .arg(differences);
    }
    const QList<TraceLog> log = traceLogAsRead(sim.root());
    const int processes = int(std::count_if(log.cbegin(), log.cend(),
                                            [](const TraceLog &e) { return e.event() == QLatin1String("Process"); }));
    qInfo().noquote() << QString("Power cuts: %1 kills in %2 s; %3 cycles started, %4 sealing processes in the "
                                 "trace log, absolute counter %5; trace log and trace file differ in %6; start-up "
                                 "to process data %7 ms on average, %8 ms at most, %9 over 90 s; %10 files read "
                                 "after the kills")
                             .arg(kills)
                             .arg(whole.elapsed() / 1000)
                             .arg(cyclesStarted)
                             .arg(processes)
                             .arg(counter)
                             .arg(differences)
                             .arg(startUpTotal / (kills + 1))
                             .arg(startUpLongest)
                             .arg(slowStartUps)
                             .arg(filesChecked);
}

SEALER_TEST_MAIN(TestSealingPowerCut)
#include "tst_sealingpowercut.moc"
