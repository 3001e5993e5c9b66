// Trace log figures: how long the user-interface thread is held by adding one
// entry to a log of 1 000, 10 000 and 100 000 entries, for the journal with
// its writer thread and for the plain way (the whole file rebuilt as a DOM,
// rewritten and flushed on the calling thread), measured in one run. Both
// flush with a real sync(). Entries are added a few seconds apart in real
// use, so each add here waits until the writer has finished the previous one;
// a second series adds back to back while the writer is still at work.
// Also how long loading the 100 000-entry file takes.
//
//   build/bench/models/bench_tracelog [samples=30]
//   build/bench/models/bench_tracelog --write-log N FILE   (a log for start-up measurements)

#include "models/modeltracelog.h"
#include "system/commandrunner.h"
#include "system/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Flushes the disk for real on "sudo sync"; runs nothing else.
class SyncRunner : public CommandRunner
{
public:
    int run(const QString &commandLine) override
    {
        if (commandLine == QLatin1String("sudo sync"))
            ::sync();
        return 0;
    }
    void start(QProcess &, const QString &) override {}
    bool waitForFinished(QProcess &, int) override { return true; }
};

TraceLog entry(int n)
{
    static const char *const events[] = {"Process", "Process", "Process", "User Logged in", "Add Charge"};
    return TraceLog(n % 17 ? "OK" : "NOT OK",
                    QStringLiteral("%1.%2.2026 %3:%4:%5")
                        .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                        .arg(1 + n / 2000 % 12, 2, 10, QLatin1Char('0'))
                        .arg(n / 3600 % 24, 2, 10, QLatin1Char('0'))
                        .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(n % 60, 2, 10, QLatin1Char('0')),
                    n % 3 ? "Anna Berger" : "Carl Dietz", events[n % 5], QString::number(175 + n % 10),
                    QString::number(380 + n % 50), "2.5");
}

QList<TraceLog> makeLog(int count)
{
    QList<TraceLog> log;
    log.reserve(count);
    for (int n = count - 1; n >= 0; --n)
        log.append(entry(n));
    return log;
}

// The whole log rebuilt and rewritten on the calling thread, then flushed.
void plainSave(const QList<TraceLog> &log, const QString &fileName, CommandRunner &sh)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("TraceLogs"));
    document.appendChild(root);
    for (const TraceLog &e : log) {
        QDomElement element = document.createElement(QStringLiteral("TraceLog"));
        for (int i = 0; i < TraceLog::fieldCount; ++i)
            element.setAttribute(QLatin1String(TraceLog::fieldNames[i]), e.field(i));
        root.appendChild(element);
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out << document.toString(1);
    out.flush();
    file.close();
    sh.run(QStringLiteral("sudo sync"));
}

struct Figures {
    double median = 0;
    double max = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc == 4 && qstrcmp(argv[1], "--write-log") == 0) {
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(TraceLogStore::serialise(makeLog(atoi(argv[2]))));
        return 0;
    }
    const int samples = argc > 1 ? qMax(3, atoi(argv[1])) : 30;
    SyncRunner sh;
    QTemporaryDir dir(QDir::currentPath() + "/bench-tracelog-XXXXXX");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const Platform platform(SystemPaths(dir.path()), sh);

    std::printf("Adding one trace-log entry: user-interface thread time in ms (%d adds, each after the last was "
                "written)\n", samples);
    std::printf("%9s | %17s | %17s | %14s | %14s | %s\n", "entries", "journal med/max", "plain med/max",
                "ratio (median)", "writer's fold", "journal back to back med/max");
    double loadMs = 0;
    for (int count : {1000, 10000, 100000}) {
        const QList<TraceLog> initial = makeLog(count);
        QFile::remove("TraceLogXML1.xml");
        QFile::remove("TraceLogXML1.xml.journal");
        {
            QFile f("TraceLogXML1.xml");
            f.open(QIODevice::WriteOnly);
            f.write(TraceLogStore::serialise(initial));
        }
        std::vector<double> journal, fold, busy;
        {
            ModelTraceLog log(platform);
            QElapsedTimer load;
            load.start();
            log.loadTraceLogModel();
            log.waitUntilLoaded();
            loadMs = load.nsecsElapsed() / 1e6;
            log.waitUntilWritten();
            for (int i = 0; i < samples; ++i) {
                const TraceLog e = entry(count + i);
                QElapsedTimer t;
                t.start();
                log.addTraceLogFromQML(e.state(), e.dateTime(), e.user(), e.event(), e.temp(), e.contactPressure(),
                                       e.speed());
                journal.push_back(t.nsecsElapsed() / 1e6);
                log.waitUntilWritten();
                fold.push_back(t.nsecsElapsed() / 1e6);
            }
            // The same, back to back, while the writer is still folding.
            for (int i = 0; i < samples; ++i) {
                const TraceLog e = entry(count + samples + i);
                QElapsedTimer t;
                t.start();
                log.addTraceLogFromQML(e.state(), e.dateTime(), e.user(), e.event(), e.temp(), e.contactPressure(),
                                       e.speed());
                busy.push_back(t.nsecsElapsed() / 1e6);
            }
            log.waitUntilWritten();
        }
        std::vector<double> plain;
        QList<TraceLog> log = initial;
        const int plainSamples = count >= 100000 ? qMin(samples, 10) : samples;
        for (int i = 0; i < plainSamples; ++i) {
            QElapsedTimer t;
            t.start();
            log.prepend(entry(count + i));
            plainSave(log, QStringLiteral("PlainTraceLog.xml"), sh);
            plain.push_back(t.nsecsElapsed() / 1e6);
        }
        const Figures j = figures(journal), p = figures(plain), f = figures(fold), b = figures(busy);
        std::printf("%9d | %7.2f / %7.2f | %7.1f / %7.1f | %13.0fx | %11.1f ms | %.2f / %.2f\n", count, j.median,
                    j.max, p.median, p.max, p.median / j.median, f.median, b.median, b.max);
        std::fflush(stdout);
    }
    std::printf("Loading the 100000-entry log at start-up: %.0f ms\n", loadMs);
    QDir::setCurrent(previous);
    return 0;
}
