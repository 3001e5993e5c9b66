#include "runningterminal.h"
#include "simulatedsealer.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>

// The real program against the simulated sealer and printer, worked by taps
// on its screens: a batch chosen from the list reaches the printed label,
// and a piece-counter target entered by touch is reached by real cycles.
class TestPackData : public QObject
{
    Q_OBJECT
private slots:
    void chosenBatchIsPrintedAndTheTargetIsReached();
};

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

} // namespace

void TestPackData::chosenBatchIsPrintedAndTheTargetIsReached()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    // 130 degrees and 1.0 s; a batch list of two; a label of one place,
    // the batch, after every good cycle.
    const QString home = sim.path("/home/orvo/");
    writeFile(home + "MachineSettingsQV520.xml",
              "<MachineSettings>\n <MachineSetting settedTime=\"10\" fpsIsActive=\"0\" temp=\"130\"/>\n"
              "</MachineSettings>\n");
    writeFile(home + "ChargenXML.xml", "<Chargen>\n <Charge charge=\"LOT-A1\"/>\n <Charge charge=\"LOT-B2\"/>\n</Chargen>\n");
    writeFile(home + "ExtPrinterSettings.xml",
              "<ExtPrinterSettings>\n <ExtPrinterSetting mode=\"0\" size=\"1\" signWidth=\"1\" count=\"1\" "
              "barcodeWidth=\"1\" udiActive=\"0\" functionPlace1=\"charge\" functionPlace2=\"nothing\" "
              "functionPlace3=\"nothing\" functionPlace4=\"nothing\" functionPlace5=\"nothing\" "
              "functionPlace6=\"nothing\" functionPlace7=\"nothing\"/>\n</ExtPrinterSettings>\n");
    writeFile(home + "printerExtActive.txt", "active");
    sim.command("temp 130");
    sim.command("printer on LP1");

    RunningTerminal terminal(sim, RunningTerminal::SceneDriven);
    QVERIFY2(terminal.waitForScene(), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("Lever closed: false"), qPrintable(terminal.log()));
    QVERIFY2(terminal.waitForLog("External printer:  \"" + sim.path("/dev/usb/LP1") + "\""), qPrintable(terminal.log()));

    // The menu's last page, the pack data, the batch list's second entry.
    for (const char *name : {"menuButton", "menuNextPage", "menuNextPage", "menuNextPage", "menuNextPage", "menu_packData",
                             "pack_charge", "choiceRow_1", "packDataBack", "menuBack"})
        QVERIFY2(terminal.tap(name), qPrintable(QString(name) + "\n" + terminal.log().split("\n").filter("scene-driver").join("\n")));

    // Jaws closed for about 2 s of the 1.0 s set: a good cycle.
    const auto seal = [&](const QString &outcome) {
        const int from = terminal.log().size();
        const auto seen = [&](const QString &text) { return terminal.log().indexOf(text, from) >= 0; };
        sim.command("close 420");
        QTRY_VERIFY2_WITH_TIMEOUT(seen("Lever closed: true"), qPrintable(terminal.log().mid(from)), 15000);
        QTest::qWait(2000);
        sim.command("open");
        QTRY_VERIFY2_WITH_TIMEOUT(seen("Cycle finished: " + outcome), qPrintable(terminal.log().mid(from)), 15000);
    };
    seal("OK");
    if (QTest::currentTestFailed())
        return;
    const QString job1 = sim.path("/sim/printer/job-1.sbpl");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(job1), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(readFile(job1).contains("\x1b" "XSLOT-B2\x1b"), 10000);

    // Counting down to 2, entered on the counter's screen.
    for (const char *name : {"counterButton", "counterDirection", "digitReset", "digit1", "digitUp", "digitUp",
                             "counterAccept"})
        QVERIFY2(terminal.tap(name), qPrintable(QString(name) + "\n" + terminal.log().split("\n").filter("scene-driver").join("\n")));
    QTRY_VERIFY(readFile(home + "PieceCounterReachedSettings.xml").contains("maxValue=\"2\""));
    QVERIFY(readFile(home + "PieceCounterReachedSettings.xml").contains("counterIsActive=\"1\""));
    seal("OK");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!terminal.tap("reachedConfirm"));          // 1 of 2: no pop-up yet
    seal("OK");
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(terminal.tap("reachedConfirm"), qPrintable(terminal.log().right(2000)));   // 2 of 2
    // Confirmed: counting up again, from 0.
    QTRY_VERIFY(readFile(home + "PieceCounterReachedSettings.xml").contains("counterIsActive=\"0\""));
    QTRY_VERIFY(readFile(home + "ActualCounters.xml").contains("actualCounter=\"0\""));
    QVERIFY(readFile(home + "ActualCounters.xml").contains("absolutCounter=\"3\""));
    QCOMPARE(terminal.stop(SIGTERM), 0);
}

SEALER_TEST_MAIN(TestPackData)
#include "tst_packdata.moc"
