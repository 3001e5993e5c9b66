#include "simulatedsealer.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>

// The real program in a sandbox against the simulated sealer, with the scene
// driver preloaded so the test raises window signals as the screens do.
class DrivenTerminal
{
public:
    explicit DrivenTerminal(const SimulatedSealer &sim)
        : m_commands(sim.path("/sim/scene-driver.cmd"))
    {
        QFile(m_commands).remove();
        QProcessEnvironment env = sim.environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("QT_LOGGING_RULES", "qt.qpa.*=false");
        env.insert("LD_PRELOAD", SCENE_DRIVER);
        env.insert("SCENE_DRIVER_COMMANDS", m_commands);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(sim.path("/home/orvo"));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(SEALER_TERMINAL), QStringList());
    }
    ~DrivenTerminal()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString log()
    {
        m_output += QString::fromUtf8(process.readAll());
        return m_output;
    }
    // The log's first line that starts with `prefix` (after the debug
    // prefixes), waiting for it; empty when none came.
    QString waitForLine(const QString &prefix, int msecs = 15000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            for (const QString &line : log().split('\n').mid(m_linesSeen)) {
                ++m_linesSeen;
                if (line.startsWith(prefix))
                    return line;
            }
            if (m_linesSeen > 0)
                --m_linesSeen; // the last line may be incomplete
            if (t.elapsed() > msecs || process.state() == QProcess::NotRunning)
                return QString();
            process.waitForReadyRead(100);
        }
    }
    // Raises a window signal; returns once its slot has returned.
    bool send(const QStringList &fields)
    {
        append(fields.join('\t'));
        return waitForLine("Scene driver: sent " + fields.first()) == "Scene driver: sent " + fields.first();
    }
    QString rows(const QString &model)
    {
        append("?rows\t" + model);
        const QString prefix = "Scene driver: rows " + model + ": ";
        return waitForLine(prefix).mid(prefix.size());
    }

    QProcess process;

private:
    void append(const QString &line)
    {
        QFile f(m_commands);
        if (f.open(QIODevice::Append))
            f.write(line.toUtf8() + '\n');
    }

    QString m_commands;
    QString m_output;
    int m_linesSeen = 0;
};

class TestLists : public QObject
{
    Q_OBJECT
private slots:
    void listsAndTraceLogOutliveAPowerCut();
};

void TestLists::listsAndTraceLogOutliveAPowerCut()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    const QString entry = "OK,01.02.2026 10:00:00,Anna,Add Charge,0,0,0";
    {
        DrivenTerminal terminal(sim);
        QVERIFY2(!terminal.waitForLine("Scene driver: ready").isEmpty(), qPrintable(terminal.log()));
        QCOMPARE(terminal.rows("myChargeModel"), QString());
        const int syncsBefore = sim.commandLog().count("sudo sync");
        QVERIFY(terminal.send({"newUserSignal", "Anna", "12345", "1", "Deutsch"}));
        QVERIFY(terminal.send({"newChargeSignal", "Lot 4711"}));
        QVERIFY(terminal.send({"newChargeSignal", "Lot 4712"}));
        QVERIFY(terminal.send({"removeChargeAtIndexSignal", "0"}));
        QVERIFY(terminal.send({"newTextSignal", "Sterile goods"}));
        // Users and batches are flushed to the disk after each save, texts not.
        QCOMPARE(sim.commandLog().count("sudo sync") - syncsBefore, 4);
        QVERIFY(terminal.send({"addTraceLogFromQMLSignal", "OK", "01.02.2026 10:00:00", "Anna", "Add Charge", "0",
                               "0", "0"}));
        // The mains go off right after the entry was added.
        ::kill(pid_t(terminal.process.processId()), SIGKILL);
        QVERIFY(terminal.process.waitForFinished(10000));
    }
    {
        DrivenTerminal terminal(sim);
        QVERIFY2(!terminal.waitForLine("Scene driver: ready").isEmpty(), qPrintable(terminal.log()));
        QCOMPARE(terminal.rows("myUserModel"), QString("Anna,12345,1,Deutsch"));
        QCOMPARE(terminal.rows("myChargeModel"), QString("Lot 4712"));
        QCOMPARE(terminal.rows("myTextModel"), QString("Sterile goods"));
        QCOMPARE(terminal.rows("myTraceLogModel"), entry);
        QVERIFY(terminal.send({"addTraceLogFromQMLSignal", "NOT OK", "01.02.2026 10:05:00", "Anna", "Process",
                               "181", "420", "2.5"}));
        QCOMPARE(terminal.rows("myTraceLogModel"), "NOT OK,01.02.2026 10:05:00,Anna,Process,181,420,2.5 | " + entry);
        ::kill(pid_t(terminal.process.processId()), SIGTERM);
        QVERIFY(terminal.process.waitForFinished(15000));
        QCOMPARE(terminal.process.exitCode(), 0);
    }
    auto read = [&](const QString &name) {
        QFile f(sim.path("/home/orvo/" + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(read("ChargenXML.xml"), QByteArray("<Chargen>\n <Charge charge=\"Lot 4712\"/>\n</Chargen>\n"));
    QCOMPARE(read("TexteXML.xml"), QByteArray("<Texte>\n <Texte text=\"Sterile goods\"/>\n</Texte>\n"));
    // After an orderly end the file holds the whole log and the journal nothing.
    QCOMPARE(read("TraceLogXML1.xml"),
             QByteArray("<TraceLogs>\n"
                        " <TraceLog state=\"NOT OK\" dateTime=\"01.02.2026 10:05:00\" user=\"Anna\" event=\"Process\""
                        " temp=\"181\" contactPressure=\"420\" speed=\"2.5\"/>\n"
                        " <TraceLog state=\"OK\" dateTime=\"01.02.2026 10:00:00\" user=\"Anna\" event=\"Add Charge\""
                        " temp=\"0\" contactPressure=\"0\" speed=\"0\"/>\n"
                        "</TraceLogs>\n"));
    QCOMPARE(read("TraceLogXML1.xml.journal"), QByteArray());
}

SEALER_TEST_MAIN(TestLists)
#include "tst_lists.moc"
