// The trace-log screen over a log of 100000 entries, on the user-interface
// thread: opening it (the list view over the log's model, drawn once), and,
// for comparison, one pass of a filter that a DelegateModel with groups
// would need to show only the entries whose state is not "OK" (every entry
// visited from script and sorted into a group).

#include "models/modeltracelog.h"
#include "system/commandrunner.h"
#include "system/platform.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

class SilentRunner : public CommandRunner
{
public:
    int run(const QString &) override { return 0; }
    void start(QProcess &, const QString &) override {}
    bool waitForFinished(QProcess &, int) override { return true; }
};

constexpr int kEntries = 100000;

struct Log {
    QTemporaryDir root;
    SilentRunner runner;
    Platform platform{SystemPaths(root.path()), runner};
    ModelTraceLog model{platform};
    QQmlEngine engine;
    Log()
    {
        QDir().mkpath(root.path() + "/home/orvo");
        QDir::setCurrent(root.path() + "/home/orvo");
        for (int i = 0; i < kEntries; ++i)
            model.addTraceLog(TraceLog(i % 50 ? QStringLiteral("OK") : QStringLiteral("NOT OK"),
                                       QStringLiteral("12.12.2026 08:00:00"), QStringLiteral("Anna"),
                                       QStringLiteral("Process"), QStringLiteral("180"), QStringLiteral("420"),
                                       QStringLiteral("3.0")));
        engine.rootContext()->setContextProperty("myTraceLogModel", &model);
    }
    QObject *create(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        QObject *object = component.create();
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        return object;
    }
};

Log &log()
{
    static Log l;
    return l;
}

// A list view as the screen has it, over the model itself.
void BM_OpenListView(benchmark::State &state)
{
    for (auto _ : state) {
        QObject *view = log().create(
            "import QtQuick 2.8\n"
            "ListView { width: 480; height: 230; model: myTraceLogModel\n"
            "  delegate: Rectangle { width: 480; height: 46\n"
            "    Text { text: model.state + ' ' + model.dateTime + ' ' + model.user + ' ' + model.event } } }\n");
        if (view->property("count").toInt() != kEntries)
            qFatal("The view shows %d entries", view->property("count").toInt());
        delete view;
    }
}
BENCHMARK(BM_OpenListView)->Unit(benchmark::kMillisecond)->Iterations(5);

// One filter pass of a DelegateModel with a group for the entries not "OK".
void BM_DelegateModelFilter(benchmark::State &state)
{
    for (auto _ : state) {
        QObject *filtered = log().create(
            "import QtQuick 2.8\nimport QtQml.Models 2.2\n"
            "DelegateModel { model: myTraceLogModel; delegate: Item {}\n"
            "  groups: [ DelegateModelGroup { id: bad; name: 'bad' } ]\n"
            "  function sort() { for (var i = 0; i < items.count; ++i) {\n"
            "    var e = items.get(i); if (e.model.state !== 'OK') e.inBad = true } return bad.count } }\n");
        QVariant found;
        QMetaObject::invokeMethod(filtered, "sort", Q_RETURN_ARG(QVariant, found));
        if (found.toInt() != kEntries / 50)
            qFatal("The filter found %d entries", found.toInt());
        delete filtered;
    }
}
BENCHMARK(BM_DelegateModelFilter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("*.debug=false\nqml.debug=false\ndefault.debug=false");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
