/*
 * Tests the SerialHexHandling facade between the scene and the serial worker. Its slots encode
 * requests with the QV520 codec and queue them on the Worker that workerSerial points to. The
 * worker's decoded results come back through the facade's on* slots, which re-emit them as scene
 * signals carrying a flag list and scaled values. Some tests run a real Worker against a
 * SimulatedSealer and wait for the board to log frames; others never start the worker and inspect
 * its priority queues directly. The last two tests check that the facade drops its worker pointer
 * when the worker is stopped or deleted.
 */
#include "app/startup.h"
#include "controller/controllerthread.h"
#include "controller/serialhexhandling.h"
#include "simulatedsealer.h"
#include "testsupport.h"
#include "workerharness.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

class TestSerialHexHandling : public QObject
{
    Q_OBJECT
private slots:
    void publishesProcessDataInSinglePrecision();
    void requestFramesReachTheBoard_data();
    void requestFramesReachTheBoard();
    void resultsReachTheScene();
    void pollQueuesOneReadEveryTick();
    void everySlotQueuesItsRequest_data();
    void everySlotQueuesItsRequest();
    void stoppedWorkerIsForgotten();
    void stopWaitsOnlySoLong();
};

void TestSerialHexHandling::publishesProcessDataInSinglePrecision()
{
    SerialHexHandling facade;
    QSignalSpy spy(&facade, &SerialHexHandling::sendProcessData);
    QV520::processDataDaten d;
    d.isClosed = true;
    d.errorIsThere = true;
    d.actualTemperature = 1234;
    d.actualContactPressure = 42055;
    // Only isClosed and errorIsThere are set, so the single false flag is the unset
    // overtempDetected, which sits in first place.
    facade.onGetProcessData(d);
    QCOMPARE(spy.count(), 1);
    const auto flags = spy.first().at(0).value<QList<bool>>();
    const auto values = spy.first().at(1).value<QList<qreal>>();
    QCOMPARE(flags, (QList<bool>{false, true, true}));
    QCOMPARE(values.size(), 2);
    // 1234 / 10 in single precision, widened: 123.40000153, not 123.4.
    QCOMPARE(values.at(0), qreal(123.4f));
    QVERIFY(values.at(0) != 123.4);
    // 42055 is scaled by 100 into 420.55, also through float, so the comparison uses 420.55f
    // widened.
    QCOMPARE(values.at(1), qreal(420.55f));

    // The lists are rebuilt for every record, never appended to.
    facade.onGetProcessData(QV520::processDataDaten());
    QCOMPARE(spy.last().at(0).value<QList<bool>>(), (QList<bool>{false, false, false}));
    QCOMPARE(spy.last().at(1).value<QList<qreal>>(), (QList<qreal>{0.0, 0.0}));
}

void TestSerialHexHandling::requestFramesReachTheBoard_data()
{
    // columns: which slot is called, the frame the board must receive
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("frame");
    QTest::newRow("writeNormalTemp 130") << "temp 130" << "02 05 22 81 82 00 03";
    // Only the low 16 bits are sent: 70000 is 0x11170, leaving 0x1170, which is written 70 11. -1
    // likewise becomes FF FF.
    QTest::newRow("writeNormalTemp 70000 keeps 16 bits") << "temp 70000" << "02 05 22 81 70 11 03";
    QTest::newRow("writeNormalTemp -1") << "temp -1" << "02 05 22 81 FF FF 03";
    // The eight ints are cut the same way: 0x10001 gives 01 00, -1 gives FF FF and 70000 gives 70
    // 11. The rest fit as they are, e.g. 120 is 78 00 and 160 is A0 00.
    QTest::newRow("writeTempCalibration truncated") << "calibration"
        << "02 13 22 82 01 00 FF FF 78 00 9B 00 70 11 00 00 7D 00 A0 00 03";
    QTest::newRow("resetFailureMemory") << "reset" << "02 03 10 81 03";
    QTest::newRow("readTempCalibration") << "readcal" << "02 03 22 02 03";
    QTest::newRow("serialUpdate") << "poll" << "02 03 30 01 03";
}

void TestSerialHexHandling::requestFramesReachTheBoard()
{
    QFETCH(QString, call);
    QFETCH(QString, frame);
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningWorker w(sim.root());
    SerialHexHandling facade;
    // The pointer is set by hand rather than by a ControllerThread, so the facade queues on this
    // worker with no signal connections in place.
    facade.workerSerial = &w.worker;
    if (call == "temp 130")
        facade.writeNormalTemp(130);
    else if (call == "temp 70000")
        facade.writeNormalTemp(70000);
    else if (call == "temp -1")
        facade.writeNormalTemp(-1);
    else if (call == "calibration")
        facade.writeTempCalibration(0x10001, -1, 120, 155, 70000, 0, 125, 160);
    else if (call == "reset")
        facade.resetFailureMemory();
    else if (call == "readcal")
        facade.readTempCalibration();
    else if (call == "poll")
        facade.serialUpdate();
    // This is checked before the loop runs, so the request is still in the Medium queue; each of
    // these calls must queue exactly one.
    QCOMPARE(w.worker.pendingRequests(Worker::Medium), 1);
    w.start();
    // The simulator logs each request frame as spaced hex, and the list must hold this one frame
    // only.
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests(), QStringList{frame}, 5000);
}

void TestSerialHexHandling::resultsReachTheScene()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    // The board is set up before the worker starts: lever closed at 420 N, fault number 1 stored
    // and version 1000.2.7.
    sim.command("close 420");
    sim.command("fault 1");
    sim.command("version 1000.2.7");
    RunningWorker w(sim.root());
    SerialHexHandling facade;
    facade.workerSerial = &w.worker;
    // These connections carry decoded results from the worker into the facade's on* slots, whose
    // re-emitted signals the spies below record.
    QObject::connect(&w.worker, &Worker::sendStatusIsReceived, &facade, &SerialHexHandling::onGetProcessData);
    QObject::connect(&w.worker, &Worker::sendNormalTempIsReceived, &facade, &SerialHexHandling::onGetNormalTemp);
    QObject::connect(&w.worker, &Worker::sendErrorStringIsReceived, &facade, &SerialHexHandling::onGetErrorString);
    QObject::connect(&w.worker, &Worker::sendSoftwareVersionIsReceived, &facade,
                     &SerialHexHandling::onGetSoftwareVersion);
    QSignalSpy process(&facade, &SerialHexHandling::sendProcessData);
    QSignalSpy temp(&facade, &SerialHexHandling::sendNormalTemp);
    QSignalSpy error(&facade, &SerialHexHandling::sendErrorString);
    QSignalSpy version(&facade, &SerialHexHandling::sendSoftwareNummer);
    w.start();

    // All five requests go into the Medium queue in this order. The write of 150 is queued before
    // the read, so the read returns 150.
    facade.writeNormalTemp(150);
    facade.readNormalTemp();
    facade.readFailureMemory();
    facade.readSoftwareVersion();
    facade.readProcessData();
    // Process data is queued last, so once its signal arrives the earlier replies have been
    // handled and can be checked without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(process.count(), 1, 15000);
    QCOMPARE(temp.count(), 1);
    QCOMPARE(temp.first().at(0).toInt(), 150);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(0).toString(), QString()); // number 1 has no text
    QCOMPARE(version.first().at(0).toString(), QString("1000.2.7"));
    const auto flags = process.first().at(0).value<QList<bool>>();
    const auto values = process.first().at(1).value<QList<qreal>>();
    QCOMPARE(flags, (QList<bool>{false, true, true}));
    // The pressure of 420 N comes back as 420.0 after scaling.
    QCOMPARE(values.at(1), 420.0);

    // Changing the fault and reading again shows the error text is fetched anew: number 12 maps to
    // Kolt Service.
    sim.command("fault 12");
    facade.readFailureMemory();
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 2, 10000);
    QCOMPARE(error.last().at(0).toString(), QString("Kolt Service"));
}

void TestSerialHexHandling::pollQueuesOneReadEveryTick()
{
    Worker worker{SystemPaths()}; // never started: the queue only fills
    SerialHexHandling facade;
    facade.workerSerial = &worker;
    // The returned timer lets the test check that it is owned by the facade, repeats every 750 ms,
    // and queues one Medium read per tick.
    QTimer *timer = Startup::startPollTimer(&facade);
    QCOMPARE(timer->parent(), &facade);
    QCOMPARE(timer->interval(), 750);
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(worker.pendingRequests(Worker::Medium), 0);
    // With a 750 ms interval, the first tick comes within 3000 ms and the second within another
    // 3000 ms. Nothing lands at High or Low.
    QTRY_COMPARE_WITH_TIMEOUT(worker.pendingRequests(Worker::Medium), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(worker.pendingRequests(Worker::Medium), 2, 3000);
    QCOMPARE(worker.pendingRequests(Worker::High), 0);
    QCOMPARE(worker.pendingRequests(Worker::Low), 0);
}

void TestSerialHexHandling::everySlotQueuesItsRequest_data()
{
    // columns: slot, the frame queued (hex), method (Read = 1, Write = 2),
    // time-out in ms, priority (Low = 0, Medium = 1, High = 2)
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("prio");
    // Polls get 500 ms, short writes 1000 ms, and the other reads and the calibration write 3000
    // ms. Every slot queues at Medium.
    QTest::newRow("serialUpdate") << "serialUpdate" << "02 03 30 01 03" << 1 << 500 << 1;
    QTest::newRow("readSoftwareVersion") << "readSoftwareVersion" << "02 03 01 01 03" << 1 << 3000 << 1;
    QTest::newRow("resetFailureMemory") << "resetFailureMemory" << "02 03 10 81 03" << 2 << 1000 << 1;
    QTest::newRow("readFailureMemory") << "readFailureMemory" << "02 03 10 01 03" << 1 << 3000 << 1;
    // 180 is 0xB4, sent as b4 00. This column is lower-case because it is compared with toHex
    // output.
    QTest::newRow("writeNormalTemp") << "writeNormalTemp" << "02 05 22 81 b4 00 03" << 2 << 1000 << 1;
    QTest::newRow("readNormalTemp") << "readNormalTemp" << "02 03 22 01 03" << 1 << 3000 << 1;
    QTest::newRow("writeTempCalibration") << "writeTempCalibration"
        << "02 13 22 82 64 00 78 00 9b 00 b9 00 65 00 79 00 9c 00 ba 00 03" << 2 << 3000 << 1;
    QTest::newRow("readTempCalibration") << "readTempCalibration" << "02 03 22 02 03" << 1 << 3000 << 1;
    QTest::newRow("readProcessData") << "readProcessData" << "02 03 30 01 03" << 1 << 500 << 1;
}

void TestSerialHexHandling::everySlotQueuesItsRequest()
{
    QFETCH(QString, slot);
    QFETCH(QString, frame);
    QFETCH(int, method);
    QFETCH(int, timeout);
    QFETCH(int, prio);
    Worker worker{SystemPaths()}; // never started: the queues only fill
    SerialHexHandling facade;
    facade.workerSerial = &worker;
    // Called by name, as the scene's window signals reach them.
    const QByteArray name = slot.toLatin1();
    if (slot == "writeNormalTemp") {
        QVERIFY(QMetaObject::invokeMethod(&facade, name, Q_ARG(int, 180)));
    } else if (slot == "writeTempCalibration") {
        // The eight ints are sent in order, each as a little-endian word: 100 is 64 00, 185 is b9
        // 00 and 186 is ba 00.
        QVERIFY(QMetaObject::invokeMethod(&facade, name, Q_ARG(int, 100), Q_ARG(int, 120), Q_ARG(int, 155),
                                          Q_ARG(int, 185), Q_ARG(int, 101), Q_ARG(int, 121), Q_ARG(int, 156),
                                          Q_ARG(int, 186)));
    } else {
        QVERIFY(QMetaObject::invokeMethod(&facade, name));
    }
    const QList<Worker::Request> queued = worker.pending(Worker::Prio(prio));
    QCOMPARE(queued.size(), 1);
    QCOMPARE(QString::fromLatin1(queued.first().frame.toHex(' ')), frame);
    QCOMPARE(int(queued.first().method), method);
    QCOMPARE(int(queued.first().timeout), timeout);
    int elsewhere = 0;
    // Sums the two other queues; any request found there would mean the slot used the wrong
    // priority.
    for (int p : {0, 1, 2})
        elsewhere += p == prio ? 0 : worker.pendingRequests(Worker::Prio(p));
    QCOMPARE(elsewhere, 0);
}

void TestSerialHexHandling::stoppedWorkerIsForgotten()
{
    SerialHexHandling facade;
    {
        // Stopped in order: the facade lets go before the worker is deleted.
        ControllerThread controller;
        TestSupport::Sandbox box;
        // start hands the facade its worker. stop must clear workerSerial before the worker is
        // gone, so the facade is left holding no pointer to it.
        controller.start(box.paths(), &facade);
        QVERIFY(facade.workerSerial);
        QVERIFY(controller.stop());
        QVERIFY(!facade.workerSerial);
    }
    {
        // Deleted by whoever owns it: the facade's pointer follows.
        auto *worker = new Worker(SystemPaths());
        facade.workerSerial = worker;
        // The worker is deleted without any call on the facade, yet workerSerial must read null
        // afterwards.
        delete worker;
        QVERIFY(!facade.workerSerial);
    }
    // The scene may still call every slot; none does anything.
    facade.serialUpdate();
    facade.readSoftwareVersion();
    facade.resetFailureMemory();
    facade.readFailureMemory();
    facade.writeNormalTemp(150);
    facade.readNormalTemp();
    facade.writeTempCalibration(1, 2, 3, 4, 5, 6, 7, 8);
    facade.readTempCalibration();
    facade.readProcessData();
}

void TestSerialHexHandling::stopWaitsOnlySoLong()
{
    SerialHexHandling facade;
    TestSupport::Sandbox box;
    ControllerThread controller;
    controller.start(box.paths(), &facade);
    // QPointers watch the thread and the worker, so the test can see both deleted after the
    // controller has let go of them.
    QPointer<QThread> thread = controller.thread();
    QPointer<Worker> worker = controller.worker();
    // No worker stops within 0 ms: the stop gives up, says so, and leaves
    // the running worker alone; it and its thread go once its loop ends.
    TestSupport::expectWarning(
        QRegularExpression("^Controller thread did not stop within 0 ms; left to end on its own$"));
    // A 0 ms limit makes stop give up: it returns false and logs the expected warning.
    QVERIFY(!controller.stop(0));
    // Even when it gives up, stop clears the facade's pointer and the controller's own thread and
    // worker.
    QVERIFY(!facade.workerSerial);
    QVERIFY(!controller.thread());
    QVERIFY(!controller.worker());
    // The worker and its thread are still deleted once the worker's loop ends, here within 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!thread && !worker, 10000);
}

SEALER_TEST_MAIN(TestSerialHexHandling)
#include "tst_serialhexhandling.moc"
