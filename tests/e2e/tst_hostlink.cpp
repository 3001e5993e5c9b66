/*
 * Runs the sealer program against a simulated sealer to check the serial host link in both
 * directions. The first test starts the real program in a sandbox and waits for the host port to
 * open at the end of start-up. It then feeds host commands through the simulator and checks that a
 * SIGTERM stop leaves no thread warnings in the log. The second test wires the backend, host-link
 * thread and QML scene in-process and checks that a record raised by the scene reaches the
 * simulated host.
 */
#include "app/backend.h"
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "hostlink/hostlinkthread.h"
#include "recordingcommandrunner.h"
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// Gives everything the simulated host has received so far, or an empty array if the file cannot be
// opened, so a polling compare keeps failing until data arrives.
QByteArray hostReceived(const SimulatedSealer &sim)
{
    QFile f(sim.path("/sim/host-rx.bin"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHostLink : public QObject
{
    Q_OBJECT
private slots:
    void hostLineReachesTheSceneOfTheProgram();
    void sceneRecordReachesTheHost();
};

void TestHostLink::hostLineReachesTheSceneOfTheProgram()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    RunningTerminal terminal(sim);
    // The host line is opened at the end of start-up, in the sandbox's
    // place of the device (the controller line logs the same label earlier).
    const QString port = "Port:  \"" + sim.path("/dev/ttyAMA0") + "\"\n";
    QVERIFY2(terminal.waitForLog(port), qPrintable(terminal.log()));
    // The search starts at the port line, so the earlier controller-line "Serial is open" entry
    // does not count.
    QTRY_VERIFY2(terminal.log().indexOf("Serial is open:  true", terminal.log().indexOf(port)) > 0,
                 qPrintable(terminal.log()));
    QVERIFY(terminal.log().indexOf(port) > terminal.log().indexOf("hier auch"));

    sim.command("host WF4/4711");
    QVERIFY2(terminal.waitForLog("Host command: WF4/4711"), qPrintable(terminal.log()));
    // The extra spaces around the argument must be trimmed, since the expected log line ends right
    // after "WF13/5".
    sim.command("host  WF13/5 ");
    QVERIFY2(terminal.waitForLog("Host command: WF13/5\n"), qPrintable(terminal.log()));

    // The host-link thread is stopped before what it reports to is gone.
    QCOMPARE(terminal.stop(SIGTERM), 0);
    const QString log = terminal.log();
    // Any of these texts in the log would show a thread or socket notifier still running while its
    // objects were destroyed.
    for (const char *fault : {"Destroyed while thread", "QThread:", "from another thread", "QSocketNotifier"})
        QVERIFY2(!log.contains(fault), qPrintable(log));
}

void TestHostLink::sceneRecordReachesTheHost()
{
    // The scene's window signal, the backend and the host-link thread wired
    // as the program wires them, against the simulated host.
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString previous = QDir::currentPath();
    // The sandbox home is the working directory for the scope below, and the previous one is
    // restored after it.
    QDir::setCurrent(sim.path("/home/orvo"));
    RecordingCommandRunner sh;
    {
        Backend backend(Platform(SystemPaths(sim.root()), sh));
        HostLinkThread hostLink(backend.rs232Handling);
        hostLink.start();
        HostLinkThread::connect(backend.rs232Commands, backend.rs232Handling);
        MyLang::registerType();
        MyTranslator translator(QCoreApplication::instance());
        QQmlApplicationEngine engine;
        engine.rootContext()->setContextProperty("mytrans", &translator);
        engine.rootContext()->setContextProperty("applicationPath", QStringLiteral("file:///"));
        backend.publish(engine.rootContext());
        engine.load(QUrl("qrc:/main2"));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject *window = engine.rootObjects().first();
        // The loaded scene lacks this signal, so the warning from connectScene is registered as
        // expected beforehand.
        TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
        backend.connectScene(window);
        hostLink.openSerial(sim.path("/dev/ttyAMA0"));

        const QString record = QString::fromUtf8("OK;12.12.2026 10:15:30;180;420;2.5;Müller;12.06.2027;LOT-7;Dampf;"
                                                 "Sieb 3;1234;SN4711");
        QVERIFY(QMetaObject::invokeMethod(window, "writeCommandSignal", Q_ARG(QString, record)));
        // The umlaut must arrive UTF-8 encoded as C3 BC, and the record must be closed by CR LF.
        QTRY_COMPARE(hostReceived(sim), QByteArray("OK;12.12.2026 10:15:30;180;420;2.5;M\xC3\xBC"
                                                   "ller;12.06.2027;LOT-7;Dampf;Sieb 3;1234;SN4711\r\n"));
        // The thread is stopped inside the scope, before the backend it was given is destroyed.
        QVERIFY(hostLink.stop());
    }
    QDir::setCurrent(previous);
}

SEALER_GUI_TEST_MAIN(TestHostLink)
#include "tst_hostlink.moc"
