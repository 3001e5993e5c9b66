#include "simulatedsealer.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

// The real terminal with its scene against the simulated board: what the
// scene decides shows up on the controller line and in the saved files.
class TestSceneBoard : public QObject
{
    Q_OBJECT
private slots:
    void setPointThroughOffsetAndCyclesCounted();

private:
    // Waits until `text` appears in the log after position `from`.
    bool waitFor(QProcess &terminal, QString &log, const QString &text, int from = 0, int msecs = 45000);
};

bool TestSceneBoard::waitFor(QProcess &terminal, QString &log, const QString &text, int from, int msecs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        log += QString::fromUtf8(terminal.readAll());
        if (log.indexOf(text, from) >= 0)
            return true;
        if (t.elapsed() > msecs || terminal.state() == QProcess::NotRunning)
            return false;
        terminal.waitForReadyRead(100);
    }
}

void TestSceneBoard::setPointThroughOffsetAndCyclesCounted()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    auto write = [&](const QString &absolute, const QByteArray &content) {
        QFile f(sim.path(absolute));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    // Offset -4 for the band from 155 to 184; 170 degrees, 3.0 s stored.
    write("/home/orvo/QV520CaliRangeValues.xml",
          "<QV520CaliRangeValues>\n <QV520CaliRangeValue diff1=\"0\" diff2=\"0\" diff3=\"-4\" diff4=\"0\"/>\n"
          "</QV520CaliRangeValues>\n");
    write("/home/orvo/MachineSettingsQV520.xml",
          "<MachineSettings>\n <MachineSetting settedTime=\"30\" fpsIsActive=\"0\" temp=\"170\"/>\n</MachineSettings>\n");

    QProcess terminal;
    QProcessEnvironment env = sim.environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(sim.path("/home/orvo"));
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(QStringLiteral(SEALER_TERMINAL), QStringList());
    QString log;
    QVERIFY2(waitFor(terminal, log, "Lever closed: false"), qPrintable(log));

    // The stored set point went out through the offset of its band:
    // 170 - 4 = 166 = A6 00, then it was read back.
    const QStringList requests = sim.requests();
    const int written = requests.indexOf("02 05 22 81 A6 00 03");
    QVERIFY2(written >= 0, qPrintable(requests.join('\n')));
    QCOMPARE(requests.mid(written + 1, 1), QStringList{"02 03 22 01 03"});

    // Jaws at 166 show as 170: a cycle held past the set time is good, one
    // opened early fails on time; both are counted and saved.
    sim.command("temp 166");
    int from = log.size();
    sim.command("close 420");
    QVERIFY2(waitFor(terminal, log, "Lever closed: true", from), qPrintable(log));
    QTest::qWait(3400);
    sim.command("open");
    QVERIFY2(waitFor(terminal, log, "Cycle finished: OK", from), qPrintable(log));
    from = log.size();
    sim.command("close 420");
    QVERIFY2(waitFor(terminal, log, "Lever closed: true", from), qPrintable(log));
    QTest::qWait(1000);
    sim.command("open");
    QVERIFY2(waitFor(terminal, log, "Cycle finished: ER 1", from), qPrintable(log));
    QTest::qWait(300);
    QFile counters(sim.path("/home/orvo/ActualCounters.xml"));
    QVERIFY(counters.open(QIODevice::ReadOnly));
    const QByteArray saved = counters.readAll();
    QVERIFY2(saved.contains("absolutCounter=\"2\"") && saved.contains("actualCounter=\"2\""), saved.constData());

    terminal.terminate();
    QVERIFY(terminal.waitForFinished(15000));
}

SEALER_TEST_MAIN(TestSceneBoard)
#include "tst_scene_board.moc"
