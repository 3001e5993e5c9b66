// Measures the controller link against the simulated board:
//  - the share of 750 ms polls answered over a run of polls, with whole and
//    with split replies;
//  - the delay from closing the lever on the board to the real program's
//    scene seeing it closed (median and maximum).
// Prints figures; it is not a pass/fail test.
//
//   bench_controller_link [polls=200] [lever-samples=20]

#include "app/startup.h"
#include "controller/controllerthread.h"
#include "controller/serialhexhandling.h"
#include "runningterminal.h"
#include "simulatedsealer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void wait(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

void pollShare(int polls, bool split)
{
    SimulatedSealer sim(split ? QStringList{"--split"} : QStringList());
    if (!sim.isReady()) {
        std::printf("simulator did not start\n");
        return;
    }
    sim.command("close 420");
    SerialHexHandling facade;
    int answered = 0;
    int wrong = 0;
    QObject::connect(&facade, &SerialHexHandling::sendProcessData, [&](QList<bool> flags, QList<qreal> values) {
        ++answered;
        if (!flags.value(1) || values.value(1) != 420.0)
            ++wrong;
    });
    // The worker on its thread, wired to the facade, as the program does it.
    ControllerThread controller;
    controller.start(SystemPaths(sim.root()), &facade);
    // The program's poll: one read every 750 ms.
    int sent = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (sent < polls) {
            facade.serialUpdate();
            ++sent;
        }
    });
    poll.start(750);
    QElapsedTimer t;
    t.start();
    while (sent < polls)
        wait(50);
    wait(1500); // the last reply and its quiet time
    controller.stop();
    std::printf("%-28s polls %d, answered %d (%.1f %%), wrong values %d, %.1f s\n",
                split ? "polls, split replies:" : "polls, whole replies:", polls, answered,
                100.0 * answered / polls, wrong, t.elapsed() / 1000.0);
}

void leverLatency(int samples)
{
    SimulatedSealer sim;
    if (!sim.isReady())
        return;
    RunningTerminal terminal(sim);
    auto waitFor = [&](const QString &text, int from, int msecs) { return terminal.waitForLog(text, msecs, from); };
    if (!waitFor("Lever closed: false", 0, 20000)) {
        std::printf("terminal did not start\n");
        return;
    }
    QList<qint64> delays;
    for (int i = 0; i < samples; ++i) {
        wait(int(QRandomGenerator::global()->bounded(750))); // any moment of the poll cycle
        const int from = terminal.log().size();
        QElapsedTimer t;
        t.start();
        sim.command("close 420");
        if (!waitFor("Lever closed: true", from, 5000))
            break;
        delays << t.elapsed();
        const int openFrom = terminal.log().size();
        sim.command("open");
        waitFor("Lever closed: false", openFrom, 5000);
    }
    terminal.stop(SIGTERM);
    if (delays.isEmpty())
        return;
    std::sort(delays.begin(), delays.end());
    std::printf("lever close seen by the scene: %d samples, median %lld ms, max %lld ms (min %lld ms)\n",
                int(delays.size()), delays.at(delays.size() / 2), delays.last(), delays.first());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int polls = argc > 1 ? atoi(argv[1]) : 200;
    const int samples = argc > 2 ? atoi(argv[2]) : 20;
    qSetMessagePattern("%{if-warning}%{message}%{endif}");
    pollShare(polls, false);
    pollShare(polls, true);
    leverLatency(samples);
    return 0;
}
