// Settings store figures: one save and one load of each group (with the disk
// flush left out, so the figure is the file work on the calling thread), one
// save that also starts a real flush child, and how long a save blocks its
// caller when it finds a flush already running (a child running "sleep 0.2"
// stands in for "sudo sync"). All files lie in a temporary folder.

#include "settings/saveloadhandling.h"
#include "system/commandrunner.h"
#include "system/platform.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>

namespace {

// Runs nothing but the flush, and that as a harmless stand-in.
class StandInRunner : public CommandRunner
{
public:
    QString flushStandIn; // empty: no flush child at all

    int run(const QString &) override { return 0; }
    void start(QProcess &process, const QString &) override
    {
        if (!flushStandIn.isEmpty())
            process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), flushStandIn});
    }
    bool waitForFinished(QProcess &process, int msecs) override { return process.waitForFinished(msecs); }
};

struct Group {
    const char *file;
    std::function<void(SaveLoadHandling &)> save;
    const char *load;
};

const QString place = QStringLiteral("Charge");

const Group groups[] = {
    {"DeviceSettings.xml",
     [](SaveLoadHandling &s) {
         s.saveDeviceSettings("dd.MM.yyyy", "Deutsch", "English", "-", "SI", "Aus", "300000", "600000", "30",
                              false, true, false, true, false);
     },
     "loadDeviceSettingsFromXML"},
    {"ServiceSettings.xml", [](SaveLoadHandling &s) { s.saveServiceMenuSettings("S520", "ext", 2, "123456"); },
     "loadServiceSettingsFromXML"},
    {"DateFormatSettings.xml", [](SaveLoadHandling &s) { s.saveDateformatToXML("dd.MM.yyyy"); },
     "loadDateFormatSettingsFromXML"},
    {"LastSettedTemperatures.xml", [](SaveLoadHandling &s) { s.saveLastSettedTempToXML(180); },
     "loadLastSettedTempFromXML"},
    {"DocuvixSettings.xml",
     [](SaveLoadHandling &s) { s.saveDocuvixSettings(true, true, false, true, false, true, false, true, false, true, false); },
     "loadDocuvixSettingsFromXML"},
    {"MaintenanceSettings.xml", [](SaveLoadHandling &s) { s.saveMaintenanceSettings(2025, 6, 30); },
     "loadMaintanenceSettingsFromXML"},
    {"SealCheckTestSettings.xml", [](SaveLoadHandling &s) { s.saveSealCheckTestSettings("i.O.", 19876); },
     "loadSealCheckTestSettingsFromXML"},
    {"PeelTestSettings.xml", [](SaveLoadHandling &s) { s.savePeelTestSettings("i.O.", 19876); },
     "loadPeelTestSettingsFromXML"},
    {"InkTestSettings.xml", [](SaveLoadHandling &s) { s.saveInkTestSettings("i.O.", 19876); },
     "loadInkTestSettingsFromXML"},
    {"PieceCounterReachedSettings.xml",
     [](SaveLoadHandling &s) { s.savePieceCounterReachedSettings(true, 500, true, false); },
     "loadPieceCounterReachedSettings"},
    {"QV520CaliRangeValues.xml", [](SaveLoadHandling &s) { s.saveQV520CaliRangeValues(-3, 2, 4, -1); },
     "loadQV520CaliRangeValuesFromXML"},
    {"ServerSettings.xml", [](SaveLoadHandling &s) { s.saveServerState(true, 9100); }, "loadServerSettingsFromXML"},
    {"MachineSettingsQV520.xml", [](SaveLoadHandling &s) { s.saveMachineSettings(30, false, 180); },
     "loadMachineSettingsFromXML"},
    {"NTPSettings.xml", [](SaveLoadHandling &s) { s.saveNTPSettings("pool.ntp.org", 12, 16, 32); },
     "loadNTPSettingsFromXML"},
    {"ExtPrinterSettings.xml",
     [](SaveLoadHandling &s) {
         s.saveExternalPrinterSettings(1, 2, 3, 1, 2, true, place, place, place, place, place, place, place);
     },
     "loadExternalPrinterSettingsFromXML"},
    {"StandbySettings.xml", [](SaveLoadHandling &s) { s.saveStandbySettings(true, 600000); }, "loadStandbySettings"},
    {"TCPStringSettings.xml",
     [](SaveLoadHandling &s) {
         s.saveTCPStringSettings(true, true, true, false, true, false, true, true, false, true, false, true, false,
                                 true, false, true, false);
     },
     "loadTCPStringSettingsFromXML"},
    {"ActualCounters.xml", [](SaveLoadHandling &s) { s.saveActualCounters(123456, 42); }, "loadActualCounterFromXML"},
};

// Lets a finished flush child be noticed, so that the next save starts clean.
void settle(int msecs)
{
    QThread::msleep(msecs);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/home/orvo");
    QDir::setCurrent(dir.path() + "/home/orvo");
    StandInRunner runner;
    SaveLoadHandling store(Platform(SystemPaths(dir.path()), runner));

    for (const Group &g : groups) {
        benchmark::RegisterBenchmark((std::string("save/") + g.file).c_str(), [&](benchmark::State &state) {
            runner.flushStandIn.clear();
            for (auto _ : state)
                g.save(store);
        })->Unit(benchmark::kMicrosecond)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("load/") + g.file).c_str(), [&](benchmark::State &state) {
            runner.flushStandIn.clear();
            g.save(store);
            for (auto _ : state)
                QMetaObject::invokeMethod(&store, g.load);
        })->Unit(benchmark::kMicrosecond)->UseRealTime();
    }

    // One save as the device runs it: the file, then a real flush child started.
    benchmark::RegisterBenchmark("save_starting_a_flush_child/MachineSettingsQV520.xml", [&](benchmark::State &state) {
        runner.flushStandIn = QStringLiteral("exit 0");
        for (auto _ : state) {
            store.saveMachineSettings(30, false, 180);
            state.PauseTiming();
            settle(20);
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(50);

    // A save right after another: the second finds the first's flush
    // ("sleep 0.2") running and blocks until it ends.
    benchmark::RegisterBenchmark("save_blocked_by_running_flush/ActualCounters.xml", [&](benchmark::State &state) {
        runner.flushStandIn = QStringLiteral("sleep 0.2");
        for (auto _ : state) {
            settle(250);
            store.saveMachineSettings(30, false, 180);
            const auto start = std::chrono::steady_clock::now();
            store.saveActualCounters(123456, 42);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        settle(250);
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
