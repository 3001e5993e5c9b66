#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <csignal>
#include <memory>

// The real terminal with its scene against the simulated board: what the
// scene decides shows up on the controller line and in the saved files.
class TestSceneBoard : public QObject
{
    Q_OBJECT
private slots:
    void setPointThroughOffsetAndCyclesCounted();
    // One sealer, one terminal, used by the three tests below in turn.
    void cycleDocumentedAlike_data();
    void cycleDocumentedAlike();
    void hostSetPointThroughOffset();
    void setPointKeptOverRestart();
    void cleanupTestCase();

private:
    static bool waitForFile(const QString &fileName, const QByteArray &part, int msecs = 15000);

    struct Session;
    std::unique_ptr<Session> m_session;
    Session &session();
};

#define ESC "\x1b"

namespace {

QByteArray fileContent(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile f(fileName);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

// The attributes of the first "TraceLog" element: the newest entry.
QMap<QString, QString> newestTraceElement(const QByteArray &document)
{
    QMap<QString, QString> attributes;
    QXmlStreamReader xml(document);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("TraceLog")) {
            for (const QXmlStreamAttribute &a : xml.attributes())
                attributes.insert(a.name().toString(), a.value().toString());
            break;
        }
        if (xml.hasError())
            break;
    }
    return attributes;
}

// A label job with the pictograms' bitmaps (whose pixels are drawn freely)
// replaced by "<bmp>", each checked to be a bitmap of the announced size.
QByteArray withoutBitmaps(const QByteArray &job)
{
    QByteArray out;
    int at = 0;
    for (;;) {
        const int graphic = job.indexOf("\x1bGM", at);
        if (graphic < 0 || graphic + 8 > job.size())
            return out + job.mid(at);
        const int size = job.mid(graphic + 3, 4).toInt();
        const int data = graphic + 8;
        out += job.mid(at, data - at);
        out += job.mid(data, 2) == "BM" && data + size <= job.size() ? QByteArray("<bmp>") : QByteArray("<bad bmp>");
        at = data + size;
    }
}

} // namespace

// What the sealer and the terminal started with, and what one of its
// cycles must leave in every output.
struct TestSceneBoard::Session {
    SimulatedSealer sim;
    // The test's hand on the screen: the scene driver taps what only a
    // finger reaches (see tests/e2e/scenedriver).
    std::unique_ptr<RunningTerminal> terminal;
    bool ready = false;
    QString failure = "the simulated sealer did not start";
    QByteArray hostRecords;   // all the host should have received so far
    QByteArray stickFile;     // the per-seal file as it should be
    int labels = 0;
};

TestSceneBoard::Session &TestSceneBoard::session()
{
    if (m_session)
        return *m_session;
    m_session = std::make_unique<Session>();
    Session &s = *m_session;
    if (!s.sim.isReady())
        return s;
    const QString home = s.sim.path("/home/orvo/");
    // Offset -4 for the band from 155 to 184; 170 degrees and 3.0 s stored;
    // counters at 41 and 7; the device's serial number; documentation of
    // every item but the sterilisation kind, the CE entry and the reference;
    // a label of four places printed after each good cycle.
    writeFile(home + "QV520CaliRangeValues.xml",
              "<QV520CaliRangeValues>\n <QV520CaliRangeValue diff1=\"0\" diff2=\"0\" diff3=\"-4\" diff4=\"0\"/>\n"
              "</QV520CaliRangeValues>\n");
    writeFile(home + "MachineSettingsQV520.xml",
              "<MachineSettings>\n <MachineSetting settedTime=\"30\" fpsIsActive=\"0\" temp=\"170\"/>\n"
              "</MachineSettings>\n");
    writeFile(home + "ActualCounters.xml",
              "<ActualCounters>\n <ActualCounter absolutCounter=\"41\" actualCounter=\"7\"/>\n</ActualCounters>\n");
    writeFile(home + "ServiceSettings.xml",
              "<ServiceSettings>\n <ServiceSetting deviceType=\"QV520\" printerTyp=\"\" printerValue=\"0\" "
              "serialNumber=\"520123\"/>\n</ServiceSettings>\n");
    writeFile(home + "DocuvixSettings.xml",
              "<DocuvixSettings>\n <DocuvixSetting printList=\"1\" printUser=\"1\" printExpiry=\"1\" "
              "printCharge=\"1\" printText=\"1\" printSterile=\"0\" printSterilisator=\"1\" printCE=\"0\" "
              "printCount=\"1\" printScannerData=\"1\" printRef=\"0\"/>\n</DocuvixSettings>\n");
    writeFile(home + "ExtPrinterSettings.xml",
              "<ExtPrinterSettings>\n <ExtPrinterSetting mode=\"0\" size=\"1\" signWidth=\"1\" count=\"1\" "
              "barcodeWidth=\"1\" udiActive=\"0\" functionPlace1=\"temp\" functionPlace2=\"contactPressure\" "
              "functionPlace3=\"user\" functionPlace4=\"charge\" functionPlace5=\"nothing\" "
              "functionPlace6=\"nothing\" functionPlace7=\"nothing\"/>\n</ExtPrinterSettings>\n");
    writeFile(home + "printerExtActive.txt", "active");
    s.sim.command("printer on LP1");
    s.sim.command("stick in");

    s.terminal = std::make_unique<RunningTerminal>(s.sim, RunningTerminal::SceneDriven);
    RunningTerminal &terminal = *s.terminal;
    s.failure = "no process data shown";
    if (!terminal.waitForLog("Lever closed: false", 60000))
        return s;
    s.failure = "the stick was not seen";
    if (!terminal.waitForLog("USB stick: plugged"))
        return s;
    // Documentation is switched on by a touch once the stick is there (before
    // the host logs a user in, whose pop-up would take the touch).
    s.failure = "the documentation switch was not tapped";
    if (!terminal.tap("docuButton"))
        return s;
    // The operator's choices of the shift, from the host: user, batch, text,
    // steriliser data, quantity, expiry in three months.
    for (const char *line : {"WF5/Anna", "WF4/LOT42", "WF10/Info1", "WF11/Steri7", "WF13/12", "WF80/3"}) {
        s.failure = QStringLiteral("the host command did not arrive: ") + QLatin1String(line);
        s.sim.command(QStringLiteral("host ") + QLatin1String(line));
        if (!terminal.waitForLog(QStringLiteral("Host command: ") + QLatin1String(line)))
            return s;
    }
    // Jaws at 166 show as 170, the set temperature.
    s.sim.command("temp 166");
    QTest::qWait(1600);
    s.ready = true;
    s.failure.clear();
    return s;
}

bool TestSceneBoard::waitForFile(const QString &fileName, const QByteArray &part, int msecs)
{
    QElapsedTimer t;
    t.start();
    while (!fileContent(fileName).contains(part)) {
        if (t.elapsed() > msecs)
            return false;
        QTest::qWait(50);
    }
    return true;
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

    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));

    // The stored set point went out through the offset of its band:
    // 170 - 4 = 166 = A6 00, then it was read back.
    const QStringList requests = sim.requests();
    const int written = requests.indexOf("02 05 22 81 A6 00 03");
    QVERIFY2(written >= 0, qPrintable(requests.join('\n')));
    QCOMPARE(requests.mid(written + 1, 1), QStringList{"02 03 22 01 03"});

    // Jaws at 166 show as 170: a cycle held past the set time is good, one
    // opened early fails on time; both are counted and saved.
    sim.command("temp 166");
    int from = terminal.log().size();
    sim.command("close 420");
    QVERIFY2(terminal.waitForLog("Lever closed: true", 45000, from), qPrintable(terminal.log()));
    QTest::qWait(3400);
    sim.command("open");
    QVERIFY2(terminal.waitForLog("Cycle finished: OK", 45000, from), qPrintable(terminal.log()));
    from = terminal.log().size();
    sim.command("close 420");
    QVERIFY2(terminal.waitForLog("Lever closed: true", 45000, from), qPrintable(terminal.log()));
    QTest::qWait(1000);
    sim.command("open");
    QVERIFY2(terminal.waitForLog("Cycle finished: ER 1", 45000, from), qPrintable(terminal.log()));
    QTest::qWait(300);
    QFile counters(sim.path("/home/orvo/ActualCounters.xml"));
    QVERIFY(counters.open(QIODevice::ReadOnly));
    const QByteArray saved = counters.readAll();
    QVERIFY2(saved.contains("absolutCounter=\"2\"") && saved.contains("actualCounter=\"2\""), saved.constData());

    QCOMPARE(terminal.stop(SIGTERM), 0);
}

void TestSceneBoard::cycleDocumentedAlike_data()
{
    // hold: how long the jaws stay closed once the terminal saw them close;
    // counted: the absolute piece counter the cycle's records carry;
    // absolute, actual: the counters saved after it.
    QTest::addColumn<int>("hold");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("absolute");
    QTest::addColumn<int>("actual");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("held for the set time") << 3500 << "OK" << 41 << 42 << 8 << true;
    QTest::newRow("opened early") << 1000 << "ER 1" << 42 << 43 << 9 << false;
}

void TestSceneBoard::cycleDocumentedAlike()
{
    QFETCH(int, hold);
    QFETCH(QString, status);
    QFETCH(int, counted);
    QFETCH(int, absolute);
    QFETCH(int, actual);
    QFETCH(bool, labelled);
    Session &s = session();
    QVERIFY2(s.ready, qPrintable(s.failure + "\n" + (s.terminal ? s.terminal->log().right(2500) : QString())));
    RunningTerminal &terminal = *s.terminal;

    const int from = terminal.log().size();
    s.sim.command("close 420");
    QVERIFY2(terminal.waitForLog("Lever closed: true", 45000, from), qPrintable(terminal.log().mid(from)));
    QTest::qWait(hold);
    const QDateTime opened = QDateTime::currentDateTime();
    s.sim.command("open");
    QVERIFY2(terminal.waitForLog("Cycle finished: " + status + " ", 45000, from),
             qPrintable(terminal.log().mid(from)));
    const QDateTime finished = QDateTime::currentDateTime();

    // The host's record; its time stamp is the cycle's, taken at the finish.
    const QString hostFile = s.sim.path("/sim/host-rx.bin");
    QElapsedTimer waited;
    waited.start();
    QByteArray received;
    while (!((received = fileContent(hostFile)).size() > s.hostRecords.size() && received.endsWith("\r\n"))
           && waited.elapsed() < 10000)
        QTest::qWait(50);
    const QString newest = QString::fromUtf8(received.mid(s.hostRecords.size()));
    const QRegularExpressionMatch m =
        QRegularExpression("^" + status + ";(\\d\\d\\.\\d\\d\\.\\d{4}) (\\d\\d:\\d\\d:\\d\\d);").match(newest);
    QVERIFY2(m.hasMatch(), qPrintable(newest));
    QCOMPARE(m.captured(1), opened.date().toString("dd.MM.yyyy"));
    const QTime at = QTime::fromString(m.captured(2), "hh:mm:ss");
    QVERIFY2(at >= opened.time().addSecs(-1) && at <= finished.time().addSecs(1), qPrintable(m.captured(2)));
    const QString stamp = m.captured(1) + " " + m.captured(2);
    const QString expiry = QDate::currentDate().addMonths(3).toString("dd.MM.yyyy");
    const QString counter = QString::number(counted);

    s.hostRecords += (status + ";" + stamp + ";170;420;3.0;Anna;" + expiry + ";LOT42;Steri7;Info1;" + counter
                      + ";520123\r\n").toUtf8();
    QCOMPARE(received, s.hostRecords);

    // The trace file on the network share: its newest line.
    const QByteArray traceLine = (status + ";" + stamp + ";Anna;Process;170;420;3.0;").toUtf8();
    const QString traceFile = s.sim.path("/home/orvo/Network/Tracelog1.csv");
    QVERIFY2(waitForFile(traceFile, traceLine), fileContent(traceFile).constData());
    const QByteArray trace = fileContent(traceFile);
    QVERIFY2(trace.startsWith("State;Date/Time;ID;Event;Temp;ContactPressure;Time;\n"), trace.constData());
    QVERIFY2(trace.endsWith("\n" + traceLine), trace.constData());

    // The trace log kept by the terminal: its newest entry.
    const QString traceXml = s.sim.path("/home/orvo/TraceLogXML1.xml");
    const QMap<QString, QString> traceEntry = {
        {"state", status}, {"dateTime", stamp}, {"user", "Anna"}, {"event", "Process"},
        {"temp", "170"}, {"contactPressure", "420"}, {"speed", "3.0"},
    };
    waited.restart();
    while (newestTraceElement(fileContent(traceXml)) != traceEntry && waited.elapsed() < 15000)
        QTest::qWait(100);
    QCOMPARE(newestTraceElement(fileContent(traceXml)), traceEntry);

    // The record on the stick, in today's folder, under the serial number.
    if (s.stickFile.isEmpty())
        s.stickFile = "State;Date/Time;Event;T;F;s;Pce cntr;ID;Expiry-Date;LOT;Info;Sterilizer;CE;qnty;Scanner;"
                      "Reference;Serial;";
    s.stickFile += ("\n" + status + ";" + stamp + ";Process;170;420;3.0;" + counter + ";Anna;" + expiry
                    + ";LOT42;Info1;Steri7;n/a;12;scanner;n/a;520123;").toUtf8();
    const QString stick = s.sim.path("/data/media/usb0/" + opened.date().toString("yyyy/MM/dd") + "/520123.csv");
    QVERIFY2(waitForFile(stick, s.stickFile), fileContent(stick).constData());
    QCOMPARE(fileContent(stick), s.stickFile);

    // The label of a good cycle: temperature, force, user, batch, one copy.
    const QString jobs = s.sim.path("/sim/printer/jobs.log");
    if (labelled) {
        ++s.labels;
        const QString job = QString("job-%1").arg(s.labels);
        QVERIFY2(waitForFile(jobs, (job + " LP1").toUtf8()), fileContent(jobs).constData());
        QCOMPARE(withoutBitmaps(fileContent(s.sim.path("/sim/printer/" + job + ".sbpl"))),
                 QByteArray("echo - e " ESC "A"
                            ESC "V235" ESC "H330" ESC "%2" ESC "L0101" ESC "XS170"
                            ESC "V235" ESC "H418" ESC "%2" ESC "L0202" ESC "GM0150,<bmp>"
                            ESC "V187" ESC "H330" ESC "%2" ESC "L0101" ESC "XS420"
                            ESC "V189" ESC "H418" ESC "%2" ESC "L0202" ESC "GM0106,<bmp>"
                            ESC "V139" ESC "H330" ESC "%2" ESC "L0101" ESC "XSAnna"
                            ESC "V143" ESC "H418" ESC "%2" ESC "L0202" ESC "GM0134,<bmp>"
                            ESC "V091" ESC "H330" ESC "%2" ESC "L0101" ESC "XSLOT42"
                            ESC "V097" ESC "H418" ESC "%2" ESC "L0202" ESC "GM0110,<bmp>"
                            ESC "Q1" ESC "Z\n"));
    } else {
        QTest::qWait(1500);
        QVERIFY2(!fileContent(jobs).contains(QString("job-%1 ").arg(s.labels + 1).toUtf8()),
                 fileContent(jobs).constData());
    }

    // The counters, saved.
    const QString counters = s.sim.path("/home/orvo/ActualCounters.xml");
    const QByteArray savedAbsolute = "absolutCounter=\"" + QByteArray::number(absolute) + "\"";
    QVERIFY2(waitForFile(counters, savedAbsolute), fileContent(counters).constData());
    QVERIFY2(fileContent(counters).contains("actualCounter=\"" + QByteArray::number(actual) + "\""),
             fileContent(counters).constData());
}

// A host line sets the temperature as the operator would: 180 lies in the
// band from 155 to 184, whose offset is -4, so 176 = B0 00 is written, then
// read back, and 180 is stored.
void TestSceneBoard::hostSetPointThroughOffset()
{
    Session &s = session();
    QVERIFY2(s.ready, qPrintable(s.failure + "\n" + (s.terminal ? s.terminal->log().right(2500) : QString())));
    RunningTerminal &terminal = *s.terminal;
    const int before = s.sim.requests().size();
    const int from = terminal.log().size();
    s.sim.command("host WF1/180");
    QVERIFY2(terminal.waitForLog("Host command: WF1/180", 45000, from), qPrintable(terminal.log().mid(from)));
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.requests().mid(before).contains("02 05 22 81 B0 00 03"), 5000);
    const QStringList after = s.sim.requests().mid(before);
    const int written = after.indexOf("02 05 22 81 B0 00 03");
    QCOMPARE(after.mid(written + 1, 1), QStringList{"02 03 22 01 03"});
    for (const QString &request : after)
        QVERIFY2(!request.startsWith("02 05 22 81") || request == "02 05 22 81 B0 00 03", qPrintable(request));
    const QString machine = s.sim.path("/home/orvo/MachineSettingsQV520.xml");
    QVERIFY2(waitForFile(machine, "temp=\"180\""), fileContent(machine).constData());
}

// The set point saved before a clean stop is the one the terminal writes
// to the board after the next start: the stored settings reach the scene,
// so they are loaded after it is connected.
void TestSceneBoard::setPointKeptOverRestart()
{
    Session &s = session();
    QVERIFY2(s.ready, qPrintable(s.failure + "\n" + (s.terminal ? s.terminal->log().right(2500) : QString())));
    // An orderly exit on SIGTERM.
    QCOMPARE(s.terminal->stop(SIGTERM), 0);

    const int before = s.sim.requests().size();
    s.terminal = std::make_unique<RunningTerminal>(s.sim, RunningTerminal::SceneDriven);
    QVERIFY2(s.terminal->waitForLog("Lever closed: false"), qPrintable(s.terminal->log()));
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.requests().mid(before).contains("02 03 22 01 03"), 5000);
    QStringList writes;
    for (const QString &request : s.sim.requests().mid(before)) {
        if (request.startsWith("02 05 22 81"))
            writes << request;
    }
    QCOMPARE(writes.value(0), QString("02 05 22 81 B0 00 03"));
}

void TestSceneBoard::cleanupTestCase()
{
    if (m_session && m_session->terminal && m_session->terminal->process.state() != QProcess::NotRunning)
        m_session->terminal->stop(SIGTERM);
    m_session.reset();
}

SEALER_TEST_MAIN(TestSceneBoard)
#include "tst_scene_board.moc"
