#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>

class TestTerminal : public QObject
{
    Q_OBJECT
private slots:
    void leverReachesTheSceneAndExitIsOrderly_data();
    void leverReachesTheSceneAndExitIsOrderly();
    void markerFilesChooseSceneAndSplash();
    void sceneWithoutRootEndsWithMinusOne();
};

void TestTerminal::leverReachesTheSceneAndExitIsOrderly_data()
{
    // columns: the signal that ends the program
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestTerminal::leverReachesTheSceneAndExitIsOrderly()
{
    QFETCH(int, signalNumber);
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningTerminal terminal(sim);
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    QVERIFY(terminal.log().contains("Scene: built-in display"));

    sim.command("close 420");
    QVERIFY2(terminal.waitForLog("Lever closed: true force: 420.0"), qPrintable(terminal.log()));

    // What the program asked of the system, in order.
    const QString r = sim.root();
    const QStringList expected = {
        "sudo hwclock -s",
        "sudo chmod 666 " + r + "/dev/ttyAMA0",
        "sudo chmod 666 " + r + "/dev/ttyS0",
        "sudo chmod 666 " + r + "/dev/serial0",
        "sudo chmod 666 " + r + "/dev/serial1",
        "sudo echo disable",
        "sudo xset s off",
        "sudo xset -dpms",
        "sudo xset s noblank",
    };
    QCOMPARE(sim.commandLog().mid(0, expected.size()), expected);
    // The scene writes the stored set point (130 degrees) once the machine
    // settings are restored and reads it and the firmware back; the polls
    // of the process data follow.
    const QStringList requests = sim.requests();
    QCOMPARE(requests.mid(0, 4), (QStringList{"02 05 22 81 82 00 03", "02 03 22 01 03", "02 03 01 01 03",
                                             "02 03 22 01 03"}));
    QVERIFY(requests.mid(4).contains("02 03 30 01 03"));

    QCOMPARE(terminal.stop(signalNumber), 0);
    const QString log = terminal.log();
    QVERIFY2(!log.contains("Destroyed while thread"), qPrintable(log));
    QVERIFY2(!log.contains("QThread:"), qPrintable(log));
}

void TestTerminal::markerFilesChooseSceneAndSplash()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QByteArray image(2048, '\x5a');
    auto write = [&](const QString &absolute, const QByteArray &content) {
        QFile f(sim.path(absolute));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write("/home/orvo/externMonitorActive.txt", "");
    write("/home/orvo/optimizing.raw", QByteArray(16, '\x01'));
    write("/home/orvo/asplashimage.raw", image);
    write("/tmp/machineStarted.txt", "Monitoring\n");
    RunningTerminal terminal(sim);
    QVERIFY2(terminal.waitForLog("Scene: external monitor"), qPrintable(terminal.log()));
    QVERIFY(terminal.waitForLog("Lever closed: false"));
    QFile fb(sim.path("/dev/fb1"));
    QVERIFY(fb.open(QIODevice::ReadOnly));
    QCOMPARE(fb.readAll(), image); // the external monitor's splash, not the built-in one
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

void TestTerminal::sceneWithoutRootEndsWithMinusOne()
{
    // An import path whose window module declares no types makes the scene
    // fail to load, as a broken scene would on the device.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString imports = sim.path("/broken-imports");
    QVERIFY(QDir().mkpath(imports + "/QtQuick/Window.2"));
    QFile qmldir(imports + "/QtQuick/Window.2/qmldir");
    QVERIFY(qmldir.open(QIODevice::WriteOnly));
    qmldir.write("module QtQuick.Window\n");
    qmldir.close();
    QProcessEnvironment extra;
    extra.insert("QML2_IMPORT_PATH", imports);
    RunningTerminal terminal(sim, RunningTerminal::SceneUntouched, extra);
    QVERIFY(terminal.process.waitForFinished(20000));
    terminal.log();
    QCOMPARE(terminal.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(terminal.process.exitCode(), 255); // -1 as the shell sees it
    QVERIFY2(!terminal.output.contains("Destroyed while thread"), qPrintable(terminal.output));
}

SEALER_TEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
