// User-interface-thread time of one sealing cycle's finish: the real scene
// with the real backend of this build, the cycle started and run out, then
// the sample that reports the jaws open is timed. That one call judges the
// cycle and, through the window signals, reaches every connected backend
// slot (trace entry, trace file, host record, documentation record, label,
// counters) on this thread. The settings store's disk flush is left out (a
// runner that runs nothing), so the figure is the program's own work.
//
// Every backend object that Backend holds and connects takes part; the trace
// log holds 100000 entries before the first cycle.

#include "app/backend.h"
#include "system/commandrunner.h"
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "system/platform.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>

namespace {

class SilentRunner : public CommandRunner
{
public:
    int run(const QString &) override { return 0; }
    void start(QProcess &, const QString &) override {}
    bool waitForFinished(QProcess &, int) override { return true; }
};

// A long-used terminal: `entries` process entries in the log and its file,
// as a restart would load them.
void fillTraceLog(Backend &backend, int entries)
{
    QList<TraceLog> log;
    log.reserve(entries);
    for (int i = 0; i < entries; ++i)
        log.append(TraceLog(QStringLiteral("OK"), QStringLiteral("12.12.2026 08:00:00"), QStringLiteral("Anna"),
                            QStringLiteral("Process"), QStringLiteral("180"), QStringLiteral("420"),
                            QStringLiteral("3.0")));
    backend.traceLogModel.loadTraceLogModel();
    backend.traceLogModel.waitUntilLoaded();
    for (auto it = log.crbegin(); it != log.crend(); ++it)
        backend.traceLogModel.addTraceLog(*it);
    backend.traceLogModel.saveTraceLogModel();
    backend.traceLogModel.waitUntilWritten();
    if (backend.traceLogModel.rowCount() != entries)
        qFatal("The trace log holds %d entries, not %d", backend.traceLogModel.rowCount(), entries);
}

struct Scene {
    QTemporaryDir root;
    SilentRunner runner;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<MyTranslator> translator;
    QQmlApplicationEngine engine;
    QObject *cycle = nullptr;

    Scene()
    {
        for (const char *folder : {"/home/orvo/Network", "/data/media/usb0", "/dev/usb", "/tmp"})
            QDir().mkpath(root.path() + folder);
        QDir::setCurrent(root.path() + "/home/orvo");
        platform = std::make_unique<Platform>(SystemPaths(root.path()), runner);
        backend = std::make_unique<Backend>(*platform);
        translator = std::make_unique<MyTranslator>(QCoreApplication::instance());
        MyLang::registerType();
        engine.rootContext()->setContextProperty("mytrans", translator.get());
        engine.rootContext()->setContextProperty("applicationPath", QStringLiteral("file:///"));
        backend->publish(engine.rootContext());
        engine.load(QUrl("qrc:/main2"));
        QObject *window = engine.rootObjects().value(0);
        backend->connectScene(window);
        fillTraceLog(*backend, 100000);
        // Set point 180 read back, a stick with documentation on, a
        // printer with printing on: every output of a good cycle.
        emit backend->saveLoadHandling.sendLoadedMachineSettings(30, false, 180);
        emit backend->serialHexHandling.sendNormalTemp(180);
        emit backend->usbHandling.sendUsbIsPlugged();
        emit backend->externalPrinterHandling.extPrinterAvaible();
        emit backend->saveLoadHandling.sendPrinterExtIsActive(true);
        QObject *outputs = window->findChild<QObject *>("outputs");
        QMetaObject::invokeMethod(outputs, "setDocumentation", Q_ARG(QVariant, true));
        if (!outputs->property("docuviaIsActive").toBool())
            qFatal("Documentation is not on");
        cycle = window->findChild<QObject *>("mainCycle")->property("engine").value<QObject *>();
    }
    void sample(bool closed, qreal force)
    {
        emit backend->serialHexHandling.sendProcessData({false, closed, false}, {180.0, force});
    }
};

void BM_CycleFinish(benchmark::State &state)
{
    static Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.sample(true, 420);      // starts the cycle
        scene.sample(true, 420);
        for (int i = 0; i < 30; ++i)  // the set time runs out
            QMetaObject::invokeMethod(scene.cycle, "step");
        state.ResumeTiming();
        scene.sample(false, 0);       // finishes it
    }
}
BENCHMARK(BM_CycleFinish)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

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
