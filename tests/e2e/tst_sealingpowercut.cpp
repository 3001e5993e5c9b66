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
    QElapsedTimer whole;
    whole.start();
    for (int kill = 0; kill <= kills; ++kill) {
        RunningTerminal terminal(sim);
        QElapsedTimer startUp;
        startUp.start();
        QVERIFY2(terminal.waitForLog("Lever closed: false", 90000), qPrintable(terminal.log().right(3000)));
        startUpTotal += startUp.elapsed();
        startUpLongest = qMax(startUpLongest, startUp.elapsed());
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
        qInfo().noquote() << QString("kill %1 of %2 at %3 ms: %4 trace entries, absolute counter %5, %6 differ")
                                 .arg(kill + 1)
                                 .arg(kills)
                                 .arg(killAt)
                                 .arg(log.size())
                                 .arg(counter)
                                 .arg(differences);
    }
    const QList<TraceLog> log = traceLogAsRead(sim.root());
    const int processes = int(std::count_if(log.cbegin(), log.cend(),
                                            [](const TraceLog &e) { return e.event() == QLatin1String("Process"); }));
    qInfo().noquote() << QString("Power cuts: %1 kills in %2 s; %3 cycles started, %4 sealing processes in the "
                                 "trace log, absolute counter %5; trace log and trace file differ in %6; start-up "
                                 "to process data %7 ms on average, %8 ms at most")
                             .arg(kills)
                             .arg(whole.elapsed() / 1000)
                             .arg(cyclesStarted)
                             .arg(processes)
                             .arg(counter)
                             .arg(differences)
                             .arg(startUpTotal / (kills + 1))
                             .arg(startUpLongest);
}

SEALER_TEST_MAIN(TestSealingPowerCut)
#include "tst_sealingpowercut.moc"
