#include "../printing/labelgolden.h"
#include "app/labelpreviewprovider.h"
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QImage>
#include <QRegularExpression>

// The real program against the simulated sealer, printer and stick, driven
// through the settings screens by taps: what is set there reaches the next
// label, the next stick record and the next start.
class TestSettingsScreens : public QObject
{
    Q_OBJECT
private slots:
    void printerScreenPlacesReachTheNextLabel();
    void documentationItemSwitchedOffIsNotAvailable();
    void dateFormatAndLanguageSurviveARestart();
};

// A tap on the visible item of that name, once it is there: a list makes
// its rows when it is first laid out, after the screen opened. The driver's
// answer on failure.
#define TAP(name) QVERIFY2(tapWhenThere(terminal, name), qPrintable(lastLines(terminal)))

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

bool tapWhenThere(RunningTerminal &terminal, const QString &name)
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (terminal.tap(name))
            return true;
        QTest::qWait(50);
    } while (waited.elapsed() < 10000);
    return false;
}

// The terminal's log without the driver's repeated answers, for a failure.
QString lastLines(RunningTerminal &terminal)
{
    QStringList lines = terminal.log().split('\n');
    QStringList kept;
    for (int i = 0; i < lines.size(); ++i) {
        if (i + 1 == lines.size() || lines.at(i) != lines.at(i + 1))
            kept << lines.at(i);
    }
    return kept.mid(qMax(0, kept.size() - 30)).join('\n');
}

// Opens the menu on its set-up page (the last; the menu keeps the page it
// was left on, so it is chosen rather than counted) and taps `entry`.
#define OPEN_FROM_MENU(entry) \
    do { \
        TAP("menuButton"); \
        QVERIFY(terminal.call("navigator", "setMenuPage", QJsonArray{8})); \
        TAP("menu_" entry); \
    } while (false)

// One good sealing at the stored 130 degrees and 3.0 s.
bool goodCycle(SimulatedSealer &sim, RunningTerminal &terminal)
{
    sim.command("close 420");
    if (!terminal.waitForLog("Sealing time reached"))
        return false;
    sim.command("open");
    return terminal.waitForLog("Cycle finished: OK");
}

const QByteArray serviceSettings =
    "<ServiceSettings>\n <ServiceSetting deviceType=\"\" printerTyp=\"\" printerValue=\"0\" "
    "serialNumber=\"403117\"/>\n</ServiceSettings>\n";

} // namespace

void TestSettingsScreens::printerScreenPlacesReachTheNextLabel()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    writeFile(sim.path("/home/orvo/ServiceSettings.xml"), serviceSettings);
    writeFile(sim.path("/home/orvo/printerExtActive.txt"), "yes");   // printing on
    sim.command("printer on LP1");
    sim.command("temp 130");
    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("External printer:  \"" + sim.path("/dev/usb/LP1") + "\""), qPrintable(terminal.log()));

    // Place 1 the user, place 2 the piece counter as a barcode.
    OPEN_FROM_MENU("printerSettings");
    TAP("printerPlace0");
    TAP("printerFunctionChoice_user");
    TAP("printerPlace1");
    TAP("printerFunctionChoice_pieceCounter");
    TAP("printerBarcode1");
    TAP("printerSettingsBack");
    TAP("menuBack");
    const QByteArray stored = readFile(sim.path("/home/orvo/ExtPrinterSettings.xml"));
    QVERIFY2(stored.contains("functionPlace1=\"user\"") && stored.contains("functionPlace2=\"pieceCounter\""),
             stored.constData());

    QVERIFY2(goodCycle(sim, terminal), qPrintable(terminal.log()));
    const QString jobs = sim.path("/sim/printer/jobs.log");
    QTRY_VERIFY2_WITH_TIMEOUT(readFile(jobs).contains("job-1 "), qPrintable(terminal.log()), 15000);
    const QByteArray job = readFile(sim.path("/sim/printer/job-1.sbpl"));
    QCOMPARE(job, golden("echo - e ^A^V235^H330^%2^L0101^XSN.N^V235^H418^%2^L0202^GM0134,{BMapUser}"
                         "^V194^H325^%2^D101030*0+^V189^H418^%2^L0202^GM0130,{BMapCounter}^Q1^Z\n"));

    // The printer's picture of the job is the terminal's preview of it.
    const QImage printed(sim.path("/sim/printer/job-1.png"));
    QVERIFY(!printed.isNull());
    QCOMPARE(LabelPreviewProvider::picture(job, 1).convertToFormat(QImage::Format_RGB32),
             printed.convertToFormat(QImage::Format_RGB32));
}

void TestSettingsScreens::documentationItemSwitchedOffIsNotAvailable()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    writeFile(sim.path("/home/orvo/ServiceSettings.xml"), serviceSettings);
    writeFile(sim.path("/home/orvo/DocuvixSettings.xml"),
                      "<DocuvixSettings>\n <DocuvixSetting printList=\"1\" printUser=\"1\" printExpiry=\"1\" "
                      "printCharge=\"1\" printText=\"1\" printSterile=\"1\" printSterilisator=\"1\" printCE=\"1\" "
                      "printCount=\"1\" printScannerData=\"1\" printRef=\"1\"/>\n</DocuvixSettings>\n");
    sim.command("temp 130");
    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    sim.command("stick in");
    QVERIFY2(terminal.waitForLog("USB stick: plugged", 10000), qPrintable(terminal.log()));
    TAP("docuButton");

    // The user switched off.
    OPEN_FROM_MENU("docuSettings");
    TAP("docuItem1");
    TAP("docuSettingsBack");
    TAP("menuBack");
    QVERIFY2(readFile(sim.path("/home/orvo/DocuvixSettings.xml")).contains("printUser=\"0\""),
             readFile(sim.path("/home/orvo/DocuvixSettings.xml")).constData());

    QVERIFY2(goodCycle(sim, terminal), qPrintable(terminal.log()));
    const QString record = sim.path("/data/media/usb0/" + QDate::currentDate().toString("yyyy/MM/dd")
                                    + "/403117.csv");
    QTRY_VERIFY2_WITH_TIMEOUT(readFile(record).contains("\nOK;"), qPrintable(terminal.log()), 10000);
    const QList<QByteArray> fields = readFile(record).split('\n').last().split(';');
    // State; Date/Time; Event; T; F; s; Pce cntr; ID; Expiry-Date; LOT; ...
    QCOMPARE(fields.value(0), QByteArray("OK"));
    QCOMPARE(fields.value(7), QByteArray("n/a"));
    QVERIFY2(fields.value(8) != "n/a", readFile(record).constData());
    QCOMPARE(fields.value(14), QByteArray("scanner"));
    QCOMPARE(fields.value(16), QByteArray("403117"));
}

void TestSettingsScreens::dateFormatAndLanguageSurviveARestart()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    {
        RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
        QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
        QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
        OPEN_FROM_MENU("deviceSettings");
        TAP("deviceDateFormatButton");
        TAP("dateFormatChoice_JJJJ.MM.TT");
        TAP("deviceLanguageButton");
        TAP("languageChoice_8");   // Arabic
        QVERIFY2(terminal.waitForLog("Language: Arabic"), qPrintable(terminal.log()));
        QCOMPARE(terminal.stop(SIGTERM), 0);
    }
    const QByteArray device = readFile(sim.path("/home/orvo/DeviceSettings.xml"));
    QVERIFY2(device.contains("dateFormat=\"yyyy.MM.dd\"") && device.contains("firstLanguage=\"Arabic\""),
             device.constData());

    RunningTerminal terminal(sim);
    QVERIFY2(terminal.waitForLog("Language: Arabic"), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    // The start's trace entry is stamped in the chosen format.
    const QString trace = sim.path("/home/orvo/Network/Tracelog1.csv");
    QTRY_COMPARE_WITH_TIMEOUT(readFile(trace).count("Machine started"), 2, 10000);
    const QByteArray last = readFile(trace).split('\n').last();
    QVERIFY2(QRegularExpression("^OK;\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2};[^;]*;Machine started;")
                 .match(QString::fromUtf8(last))
                 .hasMatch(),
             last.constData());
}

SEALER_GUI_TEST_MAIN(TestSettingsScreens)
#include "tst_settingsscreens.moc"
