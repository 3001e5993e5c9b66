#include "models/modeltracelog.h"
#include "recordingcommandrunner.h"
#include "testsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>

// The mains can be switched off at any moment, also while the trace log is
// being written. This test runs a helper (this same program with
// "--add-loop") that adds entries as fast as it can and reports each add that
// has returned; it is killed with SIGKILL at random moments. After each kill
// the file must parse, and the log as the next start reads it must hold every
// reported entry, each exactly once and in order.

namespace {

constexpr int killCount = 220;

TraceLog entry(int number)
{
    return TraceLog("OK", QString::number(number), "Anna", "Process", "180", "400", "2.0");
}

int addLoop(const QString &root)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QDir::setCurrent(root + "/home/orvo");
    RecordingCommandRunner runner;
    ModelTraceLog log(Platform(SystemPaths(root), runner));
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int n = log.rowCount();; ++n) {
        const TraceLog e = entry(n);
        log.addTraceLogFromQML(e.state(), e.dateTime(), e.user(), e.event(), e.temp(), e.contactPressure(),
                               e.speed());
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

// Numbers of the log's entries, newest first, or an empty list with `ok`
// false when the log is not one whole run of entries.
QList<int> numbers(const QList<TraceLog> &newestFirst, bool &ok)
{
    QList<int> n;
    ok = true;
    for (const TraceLog &e : newestFirst) {
        if (!(e == entry(e.dateTime().toInt())))
            ok = false;
        n << e.dateTime().toInt();
    }
    for (int i = 0; i < n.size(); ++i)
        ok = ok && n.at(i) == n.size() - 1 - i;
    return n;
}

} // namespace

class TestTraceLogPowerCut : public QObject
{
    Q_OBJECT
private slots:
    void noReturnedEntryIsLost();
};

void TestTraceLogPowerCut::noReturnedEntryIsLost()
{
    TestSupport::Sandbox sandbox;
    const QString home = sandbox.path("/home/orvo");
    const QString fileName = home + "/TraceLogXML1.xml";
    int kills = 0;
    int unreadableFiles = 0;
    int lost = 0;
    int disordered = 0;
    int killsWithJournal = 0;
    int confirmedTotal = 0;
    int highestConfirmed = -1;
    while (kills < killCount) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QCoreApplication::applicationFilePath(), {"--add-loop", sandbox.root()});
        QVERIFY(helper.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        ++kills;
        const QList<QByteArray> lines = helper.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            bool isNumber = false;
            const int n = line.toInt(&isNumber);
            if (isNumber) {
                highestConfirmed = qMax(highestConfirmed, n);
                ++confirmedTotal;
            }
        }

        // The file parses at every moment.
        QFile file(fileName);
        QDomDocument document;
        if (file.exists() && (!file.open(QIODevice::ReadOnly) || !document.setContent(file.readAll())))
            ++unreadableFiles;
        file.close();
        if (QFileInfo(fileName + ".journal").size() > 0)
            ++killsWithJournal;

        // What the next start reads holds every returned entry, once each.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(home);
        RecordingCommandRunner runner;
        {
            ModelTraceLog log(Platform(sandbox.paths(), runner));
            log.loadTraceLogModel();
            log.waitUntilLoaded();
            QList<TraceLog> loaded;
            for (int i = 0; i < log.rowCount(); ++i)
                loaded << TraceLog(log.data(log.index(i), 257).toString(), log.data(log.index(i), 258).toString(),
                                   log.data(log.index(i), 259).toString(), log.data(log.index(i), 260).toString(),
                                   log.data(log.index(i), 261).toString(), log.data(log.index(i), 262).toString(),
                                   log.data(log.index(i), 263).toString());
            bool whole = false;
            numbers(loaded, whole);
            if (!whole)
                ++disordered;
            if (loaded.size() <= highestConfirmed)
                lost += highestConfirmed + 1 - loaded.size();
            // After start-up the file itself holds them all.
            log.waitUntilWritten();
            QList<TraceLog> stored;
            TraceLogStore::readFile(fileName, stored);
            if (stored != loaded)
                ++disordered;
        }
        QDir::setCurrent(previous);
    }
    qInfo("Power cut: %d kills (%d with entries still journalled), %d adds returned, %d lost, %d unreadable files, "
          "%d logs out of order or duplicated",
          kills, killsWithJournal, confirmedTotal, lost, unreadableFiles, disordered);
    QCOMPARE(unreadableFiles, 0);
    QCOMPARE(lost, 0);
    QCOMPARE(disordered, 0);
    // Proof that the helper was adding and folding when it was killed.
    QVERIFY(confirmedTotal > killCount);
    QVERIFY(killsWithJournal > 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--add-loop") == 0)
        return addLoop(QString::fromLocal8Bit(argv[2]));
    TestSupport::installStrictWarnings();
    TestTraceLogPowerCut tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tracelogpowercut.moc"
