/*
 * Runs Terminal::run in a second process of this same binary and checks what it recorded. main
 * routes "--run-terminal ROOT" to runTerminal, which prints log messages as "LOG", then every
 * recorded command as "COMMAND", then an "EXIT" line. runChild starts that process and sorts its
 * standard output into a ChildRun by prefix. initTestCase lays down the markers and a saved
 * machine setting, then runs the child once, and all three tests read that one shared ChildRun.
 */
#include "app/terminal.h"
#include "recordingcommandrunner.h"
#include "settings/saveloadhandling.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// The start-up sequence as Terminal::run performs it, watched from inside:
// this program runs Terminal::run in a child of its own ("--run-terminal
// ROOT") with the commands recorded, every log line kept in order, and a
// probe that listens to the settings store the moment the scene's window
// appears, as the scene's own handlers do. The child closes the window once
// the scene is up, as an operator (or the window system) would.

namespace {

// ---- the child -------------------------------------------------------------

QtMessageHandler previousHandler = nullptr;

// The mutex keeps lines from different threads whole. Flushing each line puts it in the pipe
// before the child exits or is killed.
void printLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // One line per message on standard output, in the order they came.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    std::fprintf(stdout, "LOG %s\n", qPrintable(message));
    std::fflush(stdout);
}

class SceneProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        // Only the first Show of any QQuickWindow is handled, and returning false lets every event
        // through unchanged.
        if (!window || event->type() != QEvent::Show || m_attached)
            return false;
        m_attached = true;
        QQmlEngine *engine = qmlEngine(window);
        // The store is found by its context property name. If there is no engine or no matching
        // SaveLoadHandling, nothing is connected, but the window is still closed.
        QObject *store = engine ? engine->rootContext()->contextProperty("mySaveLoadHandling").value<QObject *>()
                                : nullptr;
        if (auto *settings = qobject_cast<SaveLoadHandling *>(store)) {
            connect(settings, &SaveLoadHandling::sendLoadedMachineSettings, this,
                    [](int settedTime, bool fpsIsActive, int temp) {
                        // For the values saved in initTestCase this prints "Probe: machine
                        // settings 42 1 177", the exact text loadsReachTheConnectedScene looks
                        // for.
                        qDebug("Probe: machine settings %d %d %d", settedTime, int(fpsIsActive), temp);
                    });
        }
        // Once the event loop runs and the scene was shown: close it.
        QTimer::singleShot(500, window, [window] {
            qDebug("Probe: closing the window");
            window->close();
        });
        return false;
    }

private:
    bool m_attached = false;
};

void attachProbe()
{
    // A filter on the application sees the events of every object, so the window need not be known
    // in advance. The pre-routine runs when the application object is constructed inside
    // Terminal::run.
    qApp->installEventFilter(new SceneProbe(qApp));
}

int runTerminal(int argc, char **argv, const QString &root)
{
    previousHandler = qInstallMessageHandler(printLine);
    qAddPreRoutine(attachProbe);
    // This is the same directory initTestCase switches to while saving the machine settings.
    QDir::setCurrent(root + "/home/orvo");
    RecordingCommandRunner commands;
    // A count of 1 hides "--run-terminal ROOT" from the application's own argument handling.
    int childArgc = 1;
    const int exitCode = Terminal::run(childArgc, argv, Platform(SystemPaths(root), commands));
    Q_UNUSED(argc)
    for (const QString &line : commands.commands())
        std::fprintf(stdout, "COMMAND %s\n", qPrintable(line));
    std::fprintf(stdout, "EXIT %d\n", exitCode);
    std::fflush(stdout);
    commands.release();
    // The process always returns 0, and Terminal::run's real code travels in the EXIT line
    // instead.
    return 0;
}

// ---- the test --------------------------------------------------------------

struct ChildRun {
    bool finished = false;
    QStringList log;
    QStringList commands;
    QString exitLine;
    QString errors;
};

ChildRun runChild(const QString &root)
{
    ChildRun run;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen and software rendering let the scene run with no display or GPU.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--run-terminal", root});
    // The child gets 30 seconds. On timeout it is killed, finished stays false, and initTestCase
    // fails, showing the log collected so far.
    run.finished = child.waitForFinished(30000);
    if (!run.finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    // Lines without a known prefix are dropped, and only the last EXIT line is kept.
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        if (line.startsWith("LOG "))
            run.log << line.mid(4);
        else if (line.startsWith("COMMAND "))
            run.commands << line.mid(8);
        else if (line.startsWith("EXIT "))
            run.exitLine = line;
    }
    // Standard error is kept so closingTheWindowEndsTheRun can look for thread warnings.
    run.errors = QString::fromUtf8(child.readAllStandardError());
    return run;
}

} // namespace

class TestTerminalRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commandsInTheDevicesOrder();
    void loadsReachTheConnectedScene();
    void closingTheWindowEndsTheRun();

private:
    // These are members so the single child run from initTestCase serves every test.
    TestSupport::Sandbox box;
    ChildRun run;
};

void TestTerminalRun::initTestCase()
{
    // Every marker that selects a branch of the start-up is there.
    box.writeFile("/home/orvo/Network/Tracelog.csv");
    box.writeFile("/home/orvo/TraceLogXML.xml");
    box.writeFile("/data/media/usb0hv 321 K-V.csv");
    // Together with the image and the external marker, this restart marker selects the
    // asplashimage.raw splash.
    box.writeFile("/tmp/machineStarted.txt", "Monitoring\n");
    box.writeFile("/home/orvo/optimizing.raw", "raw");
    box.writeFile("/home/orvo/externMonitorActive.txt");
    // This marker is expected to cause the first-start reset that commandsInTheDevicesOrder
    // checks.
    box.writeFile("/home/orvo/veryFirst.txt");
    // Saved in the run before this restart.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    {
        RecordingCommandRunner sh;
        SaveLoadHandling store(Platform(box.paths(), sh));
        // The child must later report these values as "42 1 177", with true printed as 1.
        store.saveMachineSettings(42, true, 177);
        sh.release();
    }
    QDir::setCurrent(previous);
    run = runChild(box.root());
    QVERIFY2(run.finished, qPrintable(run.log.join('\n')));
}

void TestTerminalRun::commandsInTheDevicesOrder()
{
    const QString r = box.root();
    const QStringList startUp = {
        "sudo hwclock -s",
        "sudo chmod 666 " + r + "/dev/ttyAMA0",
        "sudo chmod 666 " + r + "/dev/ttyS0",
        "sudo chmod 666 " + r + "/dev/serial0",
        "sudo chmod 666 " + r + "/dev/serial1",
        r + "/usr/bin/sudo /bin/bash -c 'cat " + r + "/home/orvo/asplashimage.raw > " + r + "/dev/fb1'",
        "sudo rm " + r + "/home/orvo/Network/Tracelog.csv",
        "sudo rm " + r + "/home/orvo/TraceLogXML.xml",
        "sudo echo disable > " + r + "/dev/ft801",
        "sudo rm " + r + "/data/media/*.csv",
        "sudo xset s off",
        "sudo xset -dpms",
        "sudo xset s noblank",
    };
    // The first thirteen commands must match exactly, including the root-prefixed sudo in the
    // splash line.
    QCOMPARE(run.commands.mid(0, startUp.size()), startUp);
    // The first-start reset is the last load of the restore, after all the
    // above.
    QStringList reset;
    for (const char *name : {"UserXML.xml", "MachineSettingsQV520.xml", "TraceLogXML1.xml", "TexteXML.xml",
                             "ChargenXML.xml", "SterisXML.xml", "RefsXML.xml", "CesXML.xml", "ExtPrinterSettings.xml",
                             "PieceCounterReachedSettings.xml", "InkTestSettings.xml", "PeelTestSettings.xml",
                             "SealCheckTestSettings.xml"})
        reset << "sudo rm " + r + "/home/orvo/" + name;
    // The search starts after the start-up block, so the reset must follow it as thirteen
    // consecutive removals in this order.
    const int at = run.commands.indexOf(reset.first(), startUp.size());
    QVERIFY2(at >= 0, qPrintable(run.commands.join('\n')));
    QCOMPARE(run.commands.mid(at, reset.size()), reset);
}

void TestTerminalRun::loadsReachTheConnectedScene()
{
    const int shown = run.log.indexOf("Scene: external monitor");
    const int connecting = run.log.indexOf("hier auch");
    // The last occurrence is used, so any earlier copies of this line do not count.
    const int connected = run.log.lastIndexOf("Hier gehts noch");
    const int loaded = run.log.indexOf("Probe: machine settings 42 1 177");
    // connected is not tested for -1 here, but -1 would fail the ordering check that follows.
    QVERIFY2(shown >= 0 && connecting >= 0 && loaded >= 0, qPrintable(run.log.join('\n')));
    // Scene loaded, then connected, then the saved value reaches it.
    QVERIFY2(shown < connecting && connecting < connected && connected < loaded, qPrintable(run.log.join('\n')));
}

void TestTerminalRun::closingTheWindowEndsTheRun()
{
    QVERIFY2(run.log.contains("Probe: closing the window"), qPrintable(run.log.join('\n')));
    QCOMPARE(run.exitLine, QString("EXIT 0"));
    // Any QThread or "did not stop" message, on standard error or in the log, fails the run.
    QVERIFY2(!run.errors.contains("QThread") && !run.errors.contains("did not stop"), qPrintable(run.errors));
    for (const QString &line : run.log)
        QVERIFY2(!line.contains("did not stop") && !line.contains("QThread"), qPrintable(line));
}

int main(int argc, char *argv[])
{
    // Only exactly three arguments switch into child mode, and everything else runs the tests.
    if (argc == 3 && qstrcmp(argv[1], "--run-terminal") == 0)
        return runTerminal(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSupport::installStrictWarnings();
    TestTerminalRun tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_terminalrun.moc"
