// Host line round trip against the simulated host: from writeCommand on the
// main thread until the simulated host has the whole record (with its CR LF)
// in its receive file. The line runs on its own thread as in the program.
// Prints the median and the maximum; it is not a pass/fail test.
//
//   bench_hostlink [records=100]

#include "hostlink/hostlinkthread.h"
#include "hostlink/rs232commands.h"
#include "hostlink/rs232handling.h"
#include "simulatedsealer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

qint64 fileSize(const QByteArray &name)
{
    struct stat st {};
    return ::stat(name.constData(), &st) == 0 ? qint64(st.st_size) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const int records = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    SimulatedSealer sim;
    if (!sim.isReady()) {
        std::printf("simulator did not start\n");
        return 1;
    }
    RS232Commands commands;
    RS232Handling handling;
    HostLinkThread thread(handling);
    thread.start();
    HostLinkThread::connect(commands, handling);
    thread.openSerial(sim.path("/dev/ttyAMA0"));

    const QByteArray received = QFile::encodeName(sim.path("/sim/host-rx.bin"));
    QByteArray expected;
    std::vector<double> micros;
    // One record first, so the line is open before timing starts.
    for (int i = -1; i < records; ++i) {
        const QString record = QStringLiteral("OK;12.12.2026 10:15:30;180;420;2.5;Meier;12.06.2027;LOT-7;Dampf;"
                                              "Sieb 3;%1;SN4711").arg(1000 + i);
        expected += record.toUtf8() + "\r\n";
        QElapsedTimer t;
        t.start();
        commands.writeCommand(record);
        while (fileSize(received) < expected.size()) {
            if (t.elapsed() > 5000) {
                std::printf("record %d did not arrive\n", i);
                return 1;
            }
            QThread::usleep(20);
        }
        if (i >= 0)
            micros.push_back(t.nsecsElapsed() / 1000.0);
    }
    QFile f(QString::fromLocal8Bit(received));
    const bool same = f.open(QIODevice::ReadOnly) && f.readAll() == expected;
    std::sort(micros.begin(), micros.end());
    std::printf("host line round trip, %d records of %d bytes: median %.0f us, max %.0f us, bytes %s\n", records,
                int(expected.size() / (records + 1)), micros[micros.size() / 2], micros.back(),
                same ? "identical" : "DIFFER");
    return same ? 0 : 1;
}
