#include "controller/qv520.h"
#include "simulatedsealer.h"
#include "testsupport.h"
#include "workerharness.h"

#include <QElapsedTimer>

#include <sys/resource.h>

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Process-data reply: lever closed (0x1000), 130.0 °C, 420.00 N.
const char *kClosedReply = "02 09 30 01 00 10 14 05 10 A4 00 03";
} // namespace

class TestWorker : public QObject
{
    Q_OBJECT
private slots:
    void pollsAndDecodesProcessData();
    void idleSendsNothingAndReadClocksOutZeros();
    void priorityOrder();
    void requestOfTheIdleMethodTakesItsFrameAlong();
    void framing_data();
    void framing();
    void partialReplyDoesNotSurviveItsPhase();
    void everyFifthPhaseReportsTimeout();
    void abortEndsLoopPromptly();
    void receivePhaseEndsAfterSilenceNotAfterSending();
    void dispatchNeedsCmdAndSub();
    void lateReplyIsNotTakenForTheNextRequest();
    void unsolicitedFramesInAPhaseChangeNothing();
    void halfReplyIsClearedWhenItsPhaseEnds();
    void idleWaitSleepsBeforeAndAfter();
    void deadLineWaitsAndReopensWhenTheBoardReturns();
    void closeSerialEmptiesEveryQueue();
};

void TestWorker::pollsAndDecodesProcessData()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("close 420");
    sim.command("temp 128.4");
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_5, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.processData.size(), 1, 5000);
    const QV520::processDataDaten d = w.results.processData.first();
    QVERIFY(d.isClosed);
    QVERIFY(!d.overtempDetected);
    QVERIFY(!d.errorIsThere);
    QCOMPARE(d.actualContactPressure, quint16(42000));
    QVERIFY(qAbs(int(d.actualTemperature) - 1284) <= 5); // it creeps towards the set point
    QCOMPARE(w.worker.processData().actualContactPressure, quint16(42000));

    sim.command("open");
    sim.command("overtemp on");
    sim.command("fault 9");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_5, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.processData.size(), 2, 5000);
    const QV520::processDataDaten e = w.results.processData.last();
    QVERIFY(!e.isClosed);
    QVERIFY(e.overtempDetected);
    QVERIFY(e.errorIsThere);
    QCOMPARE(e.actualContactPressure, quint16(0));
}

void TestWorker::idleSendsNothingAndReadClocksOutZeros()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    w.start();
    QTest::qWait(800);
    QCOMPARE(sim.receivedBytes().size(), 0);

    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.processData.size(), 1, 5000);
    // The frame, as many zeros as it has, then 22 zeros for the reply: 32 bytes.
    QCOMPARE(sim.receivedBytes().toHex(' '), (hex("02 03 30 01 03") + QByteArray(27, '\0')).toHex(' '));

    // A write clocks out only its own length in zeros and awaits nothing.
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(130), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(sim.receivedBytes().size(), 32 + 14, 5000);
    QCOMPARE(sim.receivedBytes().mid(32).toHex(' '), (hex("02 05 22 81 82 00 03") + QByteArray(7, '\0')).toHex(' '));
    QTest::qWait(500);
    QCOMPARE(sim.receivedBytes().size(), 32 + 14);
}

void TestWorker::priorityOrder()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    QV520 codec;
    // Queued before the loop runs, so the order is decided by priority alone.
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(1), Worker::Low);
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(2), Worker::Medium);
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(3), Worker::Medium);
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.deleteErrorEnquiry(), Worker::High);
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(4), Worker::Prio(7));
    QCOMPARE(w.worker.getCurrentPrio(), Worker::High);
    w.start();
    const QStringList expected = {
        "02 03 10 81 03", "02 05 22 81 02 00 03", "02 05 22 81 03 00 03", "02 05 22 81 01 00 03",
    };
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests(), expected, 5000);
    QTest::qWait(400);
    QCOMPARE(sim.requests(), expected); // the request of an unknown level was never queued
}

void TestWorker::requestOfTheIdleMethodTakesItsFrameAlong()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    QV520 codec;
    // A request may name the idle method; its frame is never sent, and the
    // request queued behind it goes out with its own frame.
    w.worker.requestMethod(Worker::Nothing, Worker::Sekunde1, codec.writeNormalTemp(1), Worker::Medium);
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(2), Worker::Medium);
    w.start();
    const QStringList expected = {"02 05 22 81 02 00 03"};
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests(), expected, 5000);
    QTest::qWait(400);
    QCOMPARE(sim.requests(), expected);
    QCOMPARE(w.worker.pendingRequests(Worker::Medium), 0);
}

void TestWorker::framing_data()
{
    // columns: the board's answer to one process-data read ('|' = a second
    // write 50 ms later, within the same receive phase), whether it is decoded
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("decoded");
    const QString reply = QString::fromLatin1(kClosedReply);
    QTest::newRow("embedded in zeros") << "00 00 00 00 00 " + reply + " 00 00 00" << true;
    QTest::newRow("leading junk dropped") << "00 00 FF 02 03 " + reply + " 00" << true;
    QTest::newRow("split in two writes") << "00 00 02 09 30 01 00 10 | 14 05 10 A4 00 03 00 00" << true;
    QTest::newRow("split inside the header") << "00 02 09 | 30 01 00 10 14 05 10 A4 00 03 00" << true;
    QTest::newRow("exactly 12 bytes, nothing behind") << reply << false;
    QTest::newRow("ETX missing at index 11") << "02 09 30 01 00 10 14 05 10 A4 00 04 00 00" << false;
    QTest::newRow("unknown header only") << "02 09 30 02 00 10 14 05 10 A4 00 03 00" << false;
    // An unsolicited 0xF1 frame is a reply header of its own: taken (and
    // ignored) in place of the reply behind it in the same arrival.
    QTest::newRow("F1/01 in front, one arrival") << "00 02 04 F1 01 07 00 03 " + reply + " 00" << false;
    QTest::newRow("F1/02 in front, one arrival")
        << "02 0E F1 02 01 02 03 04 05 06 07 08 09 0A 0B 00 03 " + reply + " 00" << false;
    QTest::newRow("F1/03 in front, one arrival") << "02 0C F1 03 01 02 03 04 05 06 07 08 09 00 03 " + reply + " 00"
                                                 << false;
    QTest::newRow("F1/03 in front, reply in the next arrival")
        << "02 0C F1 03 01 02 03 04 05 06 07 08 09 00 03 00 | " + reply + " 00" << true;
}

void TestWorker::framing()
{
    QFETCH(QString, answer);
    QFETCH(bool, decoded);
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("reply " + answer);
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_3, codec.readProcessData(), Worker::Medium);
    // A normal poll behind it shows the buffer was left clean either way.
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_3, codec.readNormalTemp(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.normalTemps.size(), 1, 5000);
    QCOMPARE(w.results.processData.size(), decoded ? 1 : 0);
    if (decoded)
        QCOMPARE(w.results.processData.first().actualContactPressure, quint16(42000));
    QCOMPARE(w.results.normalTemps.first(), 130);
}

void TestWorker::partialReplyDoesNotSurviveItsPhase()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    // First phase: only the front half of a reply arrives.
    sim.command("reply 00 00 02 09 30 01 00 10");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, 5000);
    QTest::qWait(500);
    // Second phase: the back half. Joined, they would look like a valid reply.
    sim.command("reply 14 05 10 A4 00 03 00 00 00");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, 5000);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readNormalTemp(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.normalTemps.size(), 1, 5000);
    QCOMPARE(w.results.processData.size(), 0);
}

void TestWorker::everyFifthPhaseReportsTimeout()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("silent on");
    RunningWorker w(sim.root());
    QV520 codec;
    for (int i = 0; i < 9; ++i)
        w.worker.requestMethod(Worker::Read, Worker::Sekunde0_1, codec.readProcessData(), Worker::Medium);
    w.start();
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 9, 10000);
    QTest::qWait(400);
    QCOMPARE(w.results.timeOuts, 1);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_1, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.timeOuts, 2, 5000);
    QCOMPARE(w.results.processData.size(), 0);
}

void TestWorker::abortEndsLoopPromptly()
{
    // Stopping must not wait for a long receive phase to run out.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("silent on");
    RunningWorker w(sim.root());
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde40, codec.readProcessData(), Worker::Medium);
    w.start();
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, 5000);
    QSignalSpy finished(&w.worker, &Worker::finished);
    w.worker.abort();
    QVERIFY(w.thread.wait(10000));
    QCOMPARE(finished.count(), 1);
}

namespace {
// Time the board takes until it logs `count` requests, polled finely.
qint64 msUntilRequests(const SimulatedSealer &sim, int count, const QElapsedTimer &since)
{
    while (sim.requests().size() < count) {
        if (since.elapsed() > 5000)
            return -1;
        QThread::msleep(2);
    }
    return since.elapsed();
}

double cpuSeconds()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

void TestWorker::receivePhaseEndsAfterSilenceNotAfterSending()
{
    // The halves of the reply come 300 ms and 600 ms after the request: past
    // the 500 ms time-out counted from sending, but never 500 ms of silence.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("close 420");
    sim.command("late 300");
    sim.command("gap 300");
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_5, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.processData.size(), 1, 5000);
    QCOMPARE(w.results.processData.first().actualContactPressure, quint16(42000));
}

void TestWorker::dispatchNeedsCmdAndSub()
{
    // The calibration reply shares CMD 0x22 with the nominal temperature.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readTempCalibration(), Worker::Medium);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readNormalTemp(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.normalTemps.size(), 1, 5000);
    QTest::qWait(300);
    QCOMPARE(w.results.normalTemps, QList<int>{130});
    QCOMPARE(sim.requests(), (QStringList{"02 03 22 02 03", "02 03 22 01 03"}));
}

void TestWorker::lateReplyIsNotTakenForTheNextRequest()
{
    // The nominal temperature's reply comes 400 ms late, after its 200 ms
    // phase ended, in the middle of the process-data read behind it.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("late 400");
    RunningWorker w(sim.root());
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readNormalTemp(), Worker::Medium);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde1, codec.readProcessData(), Worker::Medium);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readSoftwareVersion(), Worker::Medium);
    w.start();
    QTRY_COMPARE_WITH_TIMEOUT(w.results.versions.size(), 1, 8000);
    QCOMPARE(sim.requests().size(), 3);
    QCOMPARE(w.results.normalTemps, QList<int>());
    QVERIFY(w.results.processData.size() <= 1);
}

void TestWorker::unsolicitedFramesInAPhaseChangeNothing()
{
    // The board sends frames of its own while the terminal still waits out
    // the quiet time of a read: nothing is reported for them and nothing is
    // sent in return.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("fault 12");
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde2, codec.readErrorEnquiry(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.errorTexts.size(), 1, 5000);
    const QByteArray received = sim.receivedBytes();
    for (const char *sub : {"1", "2", "3", "1"})
        sim.command(QString("unsolicited ") + sub);
    QTest::qWait(1000);
    QCOMPARE(w.results.errorTexts, QStringList{"Kolt Service"});
    QCOMPARE(w.results.processData.size() + w.results.normalTemps.size() + w.results.versions.size(), 0);
    QCOMPARE(sim.receivedBytes(), received);
}

void TestWorker::halfReplyIsClearedWhenItsPhaseEnds()
{
    // The two halves of a reply, 400 ms apart with no clocked zeros between
    // them; the phase (200 ms) ends in the gap. Joined across two phases they
    // would be a valid reply with the lever closed at 420 N.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("close 420");
    sim.command("gap 400");
    RunningWorker w(sim.root());
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readProcessData(), Worker::Medium);
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_5, codec.readProcessData(), Worker::Medium);
    w.start();
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, 5000);
    sim.command("open"); // the second request's reply: lever open, 0 N
    QTRY_VERIFY_WITH_TIMEOUT(!w.results.processData.isEmpty(), 5000);
    QTest::qWait(700);
    for (const QV520::processDataDaten &d : qAsConst(w.results.processData))
        QCOMPARE(d.actualContactPressure, quint16(0));
}

void TestWorker::idleWaitSleepsBeforeAndAfter()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    w.start();
    QTest::qWait(500); // long idle: the worker waits for work
    QV520 codec;
    QElapsedTimer since;
    since.start();
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(1), Worker::Medium);
    const qint64 first = msUntilRequests(sim, 1, since);
    // Noticed at once, sent after the closing 100 ms sleep.
    QVERIFY2(first >= 90, qPrintable(QString::number(first)));
    since.restart();
    w.worker.requestMethod(Worker::Write, Worker::Sekunde1, codec.writeNormalTemp(2), Worker::Medium);
    const qint64 second = msUntilRequests(sim, 2, since);
    // Queued as the idle wait began: after both sleeps.
    QVERIFY2(second >= 170, qPrintable(QString::number(second)));
}

void TestWorker::deadLineWaitsAndReopensWhenTheBoardReturns()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    w.start();
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readSoftwareVersion(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.versions.size(), 1, 5000);

    // The line dies in the middle of a long read, then more reads follow:
    // waiting them out must not burn the CPU.
    sim.command("silent on");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde5, codec.readProcessData(), Worker::Medium);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, 5000);
    QTest::qWait(100);
    sim.command("line down");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde3, codec.readProcessData(), Worker::Medium);
    QTest::qWait(200);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(2);
    const double share = (cpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0);
    qInfo("CPU share of the process while the line is dead: %.3f", share);
    QVERIFY2(share < 0.2, qPrintable(QString::number(share)));

    // The board comes back under the same name; the next request finds it.
    sim.command("line up");
    sim.command("silent off");
    sim.command("version 1001.0.3");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_2, codec.readSoftwareVersion(), Worker::High);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.versions.size(), 2, 15000);
    QCOMPARE(w.results.versions.last(), QString("1001.0.3"));
}

void TestWorker::closeSerialEmptiesEveryQueue()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("silent on");
    RunningWorker w(sim.root());
    QV520 codec;
    w.worker.requestMethod(Worker::Read, Worker::Sekunde3, codec.readProcessData(), Worker::Medium);
    w.start();
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, 5000);
    for (Worker::Prio prio : {Worker::Low, Worker::Medium, Worker::High}) {
        w.worker.requestMethod(Worker::Read, Worker::Sekunde40, codec.readNormalTemp(), prio);
        w.worker.requestMethod(Worker::Write, Worker::Sekunde5, codec.writeNormalTemp(7), prio);
    }
    w.worker.closeSerial(); // from another thread than the worker's
    for (Worker::Prio prio : {Worker::Low, Worker::Medium, Worker::High})
        QCOMPARE(w.worker.pendingRequests(prio), 0);

    // A request after it carries its own time-out, not one left behind,
    // and reaches the board through the port opened again.
    sim.command("silent off");
    w.worker.requestMethod(Worker::Read, Worker::Sekunde0_1, codec.readNormalTemp(), Worker::Low);
    const QList<Worker::Request> left = w.worker.pending(Worker::Low);
    QCOMPARE(left.size(), 1);
    QCOMPARE(int(left.first().method), 1);
    QCOMPARE(int(left.first().timeout), 100);
    QTRY_COMPARE_WITH_TIMEOUT(w.results.normalTemps.size(), 1, 8000);
    QCOMPARE(sim.requests(), (QStringList{"02 03 30 01 03", "02 03 22 01 03"}));
}

SEALER_TEST_MAIN(TestWorker)
#include "tst_worker.moc"
