#include "../printing/labelgolden.h"
#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

// The real program against the simulated sealer and its label printer: the
// scene's window signals are raised by the scene driver plugin, as the
// scene's controls would.
class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void labelsReachThePrinterByteForByte();
};

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A label's settings followed by its seven places as (barcode, function,
// value): the given ones, then empty ones.
QJsonArray withPlaces(QJsonArray arguments, const QJsonArray &places)
{
    for (const QJsonValue &value : places)
        arguments.append(value);
    for (int i = places.size() / 3; i < 7; ++i)
        arguments << false << "nothing" << "";
    return arguments;
}

} // namespace

void TestPrinting::labelsReachThePrinterByteForByte()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    sim.command("printer on LP2");
    QTRY_VERIFY(QFileInfo(sim.path("/dev/usb/LP2")).exists());

    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));

    // The printer switched on is found.
    QVERIFY(terminal.emitSignal("checkIfExtPrinterIsAvaibleSignal"));
    QVERIFY2(terminal.waitForLog("External printer:  \"" + sim.path("/dev/usb/LP2") + "\""), qPrintable(terminal.log()));

    // The worked example: small label, place 1 the batch A7, one copy.
    QVERIFY(terminal.emitSignal("extPrintLabelSignal",
                                withPlaces({false, 1, 1, 1, 1, false}, {false, "charge", "A7"})));
    const QString log = sim.path("/sim/printer/jobs.log");
    QTRY_VERIFY2(readAll(log).contains("job-1 "), qPrintable(terminal.log()));
    const QByteArray example =
        golden("echo - e ^A^V235^H330^%2^L0101^XSA7^V235^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n");
    QCOMPARE(readAll(sim.path("/sim/printer/job-1.sbpl")), example);
    QCOMPARE(readAll(sim.path("/home/orvo/label.txt")), example);
    QVERIFY2(readAll(log).contains("job-1 LP2 "), readAll(log).constData());
    QVERIFY2(!readAll(log).contains("not understood"), readAll(log).constData());
    const QImage preview(sim.path("/sim/printer/job-1.png"));
    QCOMPARE(preview.size(), QSize(440, 264)); // 55 x 33 mm at 8 dots per mm

    // A UDI label right behind a seal-check printout: each arrives whole
    // and in order.
    QVERIFY(terminal.emitSignal("extPrintSealcheckSignal", {false, "Sealcheck", "12.12.2026 10:15:00", "180", "420",
                                                            "3.0", "Anna", "SN4711"}));
    QVERIFY(terminal.emitSignal(
        "extPrintUDILabelSignal",
        withPlaces({"A123BJC5D6E71", false, 1, 1, 1, 1, true},
                   {false, "charge", "LOT42", false, "haltbarkeit", "2027-12"})));
    QTRY_VERIFY2(readAll(log).contains("job-3 "), qPrintable(terminal.log()));
    QVERIFY(readAll(sim.path("/sim/printer/job-2.sbpl")).contains("Freigabe:"));
    QCOMPARE(readAll(sim.path("/sim/printer/job-3.sbpl")),
             golden("echo - e ^A^V235^H330^%2^L0101^XU+A123BJC5D6E71^V220^H330^%2^L0101^XULOT42"
                    "^V205^H330^%2^L0101^XU2027-12^V190^H418^%2^L0202^GM1590,{BMapHIBC}"
                    "^V140^H418^2D50,03,03,000,000^DN0029,+A123BJC5D6E71/LOT42/2027-12B^Q1^Z\n"));
    QVERIFY(QFileInfo::exists(sim.path("/sim/printer/job-2.png")));
    QVERIFY(QFileInfo::exists(sim.path("/sim/printer/job-3.png")));

    // Unplugged: the device file goes, and the program notices.
    sim.command("printer off");
    QTRY_VERIFY(!QFileInfo::exists(sim.path("/dev/usb/LP2")));
    QVERIFY(terminal.emitSignal("checkIfExtPrinterIsAvaibleSignal"));
    QVERIFY2(terminal.waitForLog("External printer:  \"none\""), qPrintable(terminal.log()));
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

SEALER_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
