// Documentation files: the time to append one per-seal record to the day's
// file when it already holds N records (N = 0 to 100 000). The append opens
// the file, writes the record in one write and syncs it to the disk, so the
// figure includes the sync and must not grow with N. The files lie in a
// temporary folder on the disk (TMPDIR chooses where).

#include "documentation/docuviahandling.h"
#include "recordingcommandrunner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray kHeader = "State;Date/Time;Event;T;F;s;Pce cntr;ID;Expiry-Date;LOT;Info;Sterilizer;CE;qnty;"
                           "Scanner;Reference;Serial;";
const QByteArray kRecord = "\nOK;12.12.2026 10:15:30;Process;180;420;2.5;1234;Meier;12.06.2027;LOT-7;Sieb 3;"
                           "Steri A;CE 0123;5;scanner;REF-9;SN4711;";

void appendRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data/media/usb0/2026/12/12";
    QDir().mkpath(folder);
    {
        QFile f(folder + "/SN4711.csv");
        f.open(QIODevice::WriteOnly);
        QByteArray content = kHeader;
        for (int i = 0; i < state.range(0); ++i)
            content += kRecord;
        f.write(content);
    }
    RecordingCommandRunner sh;
    DocuviaHandling docuvia(Platform(SystemPaths(dir.path()), sh));
    docuvia.setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 15, 31)); });
    for (auto _ : state) {
        docuvia.saveDocuviaToCSV("/data/media/usb0", "SN4711", "OK", "12.12.2026 10:15:30", "Process", 180, 420, 2.46,
                                 1234, "SN4711", "Packliste 1", "Meier", "12.06.2027", "LOT-7", "Sieb 3", "Dampf",
                                 "Steri A", "CE 0123", 5, "scanner", "REF-9");
    }
    state.counters["file_kB"] = QFile(folder + "/SN4711.csv").size() / 1024.0;
}

} // namespace

BENCHMARK(appendRecord)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
