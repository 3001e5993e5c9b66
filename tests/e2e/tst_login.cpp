#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <csignal>

// The real program in a sandbox against the simulated sealer: an operator
// logs in by touching the code on the login screen, and the next sealing
// cycle carries the name into the trace log and the host's record.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void loggedInUserSignsTheNextCycle();
};

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// The attributes of the trace log's newest entry (its first "TraceLog").
QMap<QString, QString> newestTraceEntry(const QByteArray &document)
{
    QMap<QString, QString> attributes;
    QXmlStreamReader xml(document);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("TraceLog")) {
            for (const QXmlStreamAttribute &a : xml.attributes())
                attributes.insert(a.name().toString(), a.value().toString());
            break;
        }
    }
    return attributes;
}

} // namespace

void TestLogin::loggedInUserSignsTheNextCycle()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    auto write = [&](const QString &absolute, const QByteArray &content) {
        QFile f(sim.path(absolute));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write("/home/orvo/UserXML.xml",
          "<Users>\n <User name=\"Anna\" password=\"24680\" adminRights=\"0\" packingList=\"-\"/>\n</Users>\n");
    // 170 degrees, 1.0 s.
    write("/home/orvo/MachineSettingsQV520.xml",
          "<MachineSettings>\n <MachineSetting settedTime=\"10\" fpsIsActive=\"0\" temp=\"170\"/>\n</MachineSettings>\n");
    sim.command("temp 170");

    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));

    // The menu's login entry, the code digit by digit, accept, and back to
    // the main screen.
    QVERIFY(terminal.tap("menuButton"));
    QVERIFY(terminal.tap("menu_login"));
    for (const char digit : QByteArray("24680"))
        QVERIFY(terminal.tap(QStringLiteral("loginDigit_") + QLatin1Char(digit)));
    QVERIFY(terminal.tap("loginAccept"));
    QVERIFY2(terminal.tap("menuBack"), qPrintable(terminal.log().split('\n').filter(QRegularExpression("scene-driver|Login|qml")).join('\n')));
    QVERIFY2(!terminal.tap("loginAccept"), "the login screen is still open");

    // One good cycle: the jaws held past the set time.
    const int from = terminal.log().size();
    sim.command("close 420");
    QVERIFY2(terminal.waitForLog("Lever closed: true"), qPrintable(terminal.log().mid(from)));
    QTest::qWait(1600);
    sim.command("open");
    QVERIFY2(terminal.waitForLog("Cycle finished: OK"), qPrintable(terminal.log().mid(from)));

    // The host's record: status, time stamp, temperature, force, time, user.
    QElapsedTimer waited;
    waited.start();
    QByteArray host;
    while (!(host = readFile(sim.path("/sim/host-rx.bin"))).endsWith("\r\n") && waited.elapsed() < 10000)
        QTest::qWait(50);
    const QList<QByteArray> fields = host.split(';');
    QVERIFY2(fields.size() == 12, host.constData());
    QCOMPARE(fields.at(0), QByteArray("OK"));
    QCOMPARE(fields.at(5), QByteArray("Anna"));

    // The trace log: the login, then the cycle, both with her name.
    QCOMPARE(terminal.modelRows("myTraceLogModel").split(" | ").value(0).section(',', 2, 3), QString("Anna,Process"));
    QVERIFY(terminal.modelRows("myTraceLogModel").contains(",Anna,User Logged in,0,0,0"));
    QCOMPARE(terminal.stop(SIGTERM), 0);
    const QMap<QString, QString> newest = newestTraceEntry(readFile(sim.path("/home/orvo/TraceLogXML1.xml")));
    QCOMPARE(newest.value("user"), QString("Anna"));
    QCOMPARE(newest.value("event"), QString("Process"));
    QCOMPARE(newest.value("state"), QString("OK"));
}

SEALER_TEST_MAIN(TestLogin)
#include "tst_login.moc"
