/*
 * Drives the label printer handler through its print slots and checks the exact bytes it leaves in
 * the job file, the copy command it runs, its printer detection, its copy queue and its preview.
 * Each case builds a Call, whose on() unpacks it into the slot's flat argument list, and runs it
 * on a Rig: a sandbox whose working directory is the service home, a recording command runner, and
 * a handler built on both. Expected streams are written with golden(), so each case reads as
 * escape commands with pictogram bitmaps filled in. Layout state carries over from one print to
 * the next, so several tests print in a set order and use QTRY to wait for each copy before the
 * next print; compose() checks the same carry-over on the static compose functions.
 */
#include "printing/externalprinterhandling.h"
#include "labelgolden.h"
#include "printing/pictograms.h"
#include "recordingcommandrunner.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtEndian>

using TestSupport::Sandbox;

namespace {

// One of the seven label places as the slot takes it; the default function "nothing" gives no
// pictogram, and an empty value leaves the place off the label.
struct Place
{
    bool barcode = false;
    QString function = QStringLiteral("nothing");
    QString value;
};

// One call of a print slot, as the scene would make it.
struct Call
{
    // Chooses which slot on() calls and which compose function compose() uses.
    enum Kind { Label, Udi, Sealcheck } kind = Label;
    bool unit = false;
    int labelSize = 1;
    int charSignWidth = 1;
    int labelcount = 1;
    int barcodeWidth = 1;
    bool udiIsActive = false;
    // Always seven places, because every slot takes exactly seven; place() indexes into this list.
    QList<Place> places = QList<Place>() << Place() << Place() << Place() << Place() << Place() << Place() << Place();
    QString header;
    // on() and compose() read seven entries, so a seal check call needs at least seven values in
    // this order.
    QStringList sealcheck; // event, time, temp, contactPressure, speed, user, serial

    // n is 1-based, so place(1, ...) fills the first slot argument. Returns *this so calls can be
    // chained, as the data rows do.
    Call &place(int n, const QString &function, const QString &value, bool barcode = false)
    {
        places[n - 1] = {barcode, function, value};
        return *this;
    }

    // The product label's arguments as the preview takes them.
    ExternalPrinterHandling::LabelRequest request() const
    {
        // Copies every field, including places whose value is empty, so the preview sees the same
        // input the slot gets.
        ExternalPrinterHandling::LabelRequest r;
        r.unit = unit;
        r.labelSize = labelSize;
        r.charSignWidth = charSignWidth;
        r.labelcount = labelcount;
        r.barcodeWidth = barcodeWidth;
        r.udiIsActive = udiIsActive;
        for (const Place &p : places)
            r.places.append({p.barcode, p.function, p.value});
        return r;
    }

    // Spreads the places into the flat argument list; the order barcode, function, value per place
    // must match the slot signatures exactly.
    void on(ExternalPrinterHandling &h) const
    {
        const auto &p = places;
        switch (kind) {
        case Label:
            h.extPrintLabel(unit, labelSize, charSignWidth, labelcount, barcodeWidth, udiIsActive, p[0].barcode,
                            p[0].function, p[0].value, p[1].barcode, p[1].function, p[1].value, p[2].barcode,
                            p[2].function, p[2].value, p[3].barcode, p[3].function, p[3].value, p[4].barcode,
                            p[4].function, p[4].value, p[5].barcode, p[5].function, p[5].value, p[6].barcode,
                            p[6].function, p[6].value);
            break;
        case Udi:
            // The UDI slot also takes the header and the same seven places.
            h.extPrintUDILabel(header, unit, labelSize, charSignWidth, labelcount, barcodeWidth, udiIsActive,
                               p[0].barcode, p[0].function, p[0].value, p[1].barcode, p[1].function, p[1].value,
                               p[2].barcode, p[2].function, p[2].value, p[3].barcode, p[3].function, p[3].value,
                               p[4].barcode, p[4].function, p[4].value, p[5].barcode, p[5].function, p[5].value,
                               p[6].barcode, p[6].function, p[6].value);
            break;
        case Sealcheck: {
            const QStringList &s = sealcheck;
            // Only the unit and the seven strings reach the seal check slot; places and sizes are
            // ignored.
            h.extPrintSealcheck(unit, s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
            break;
        }
        }
    }
};

// A product label with all defaults: small label, narrow font, one copy, all places empty.
Call label()
{
    return Call();
}

// A UDI label; every field other than the header keeps its default until the row changes it.
Call udi(const QString &header)
{
    Call c;
    c.kind = Call::Udi;
    c.header = header;
    return c;
}

// A seal check label; values is used as given and is not checked for length here.
Call sealcheck(bool unit, const QStringList &values)
{
    Call c;
    c.kind = Call::Sealcheck;
    c.unit = unit;
    c.sealcheck = values;
    return c;
}

// A handler in a sandbox whose working directory is the service home, with a
// printer on LP1, as on the device.
struct Rig
{
    // Declared before sh and handler so that it is built first and handler can take its paths.
    // Members are destroyed in reverse order, so the handler, which still sends waiting labels
    // while it is destroyed, goes before the runner and the sandbox.
    Sandbox box;
    RecordingCommandRunner sh;
    // The handler runs its copies through sh, so the test records each command instead of running
    // it.
    ExternalPrinterHandling handler{Platform(box.paths(), sh)};
    // Read while the members are built, before the constructor body changes the working directory,
    // so the destructor can restore it.
    QString previous = QDir::currentPath();

    explicit Rig(bool printer = true)
    {
        // The copy command names label.txt by a relative path, so the working directory must be
        // the sandboxed home for it to point at the file jobFile() reads.
        QDir::setCurrent(box.path("/home/orvo"));
        if (printer)
            box.writeFile("/dev/usb/LP1");
        // Without this call the handler has no printer chosen and sends nothing.
        handler.checkIfExtPrinterIsAvaible();
    }
    ~Rig()
    {
        // Lets any copy that was scripted to keep running end before the sandbox goes away.
        sh.release();
        QDir::setCurrent(previous);
    }
    QByteArray jobFile() const { return box.readFile("/home/orvo/label.txt"); }
    // The command the handler is expected to run for the device, with the device's path mapped
    // into the sandbox.
    QString copyCommand(const QString &device = "/dev/usb/LP1") const
    {
        return "cat label.txt > " + box.path(device);
    }
};

} // namespace

// Needed so Call can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Call)

class TestExternalPrinterHandling : public QObject
{
    Q_OBJECT
private slots:
    void jobStreams_data();
    void jobStreams();
    void layoutSetsFollowTheLatestLabel();
    void pictogramPerFunctionKey_data();
    void pictogramPerFunctionKey();
    void conversionMatchesCodePage850();
    void pictograms_data();
    void pictograms();
    void detection_data();
    void detection();
    void copiesRunOneAtATime();
    void labelsDueAtExitAreSent();
    void stuckCopyIsEndedAndTheNextLabelGoes();
    void noPrinterOrNoJobFileSendsNothing();
    void previewIsTheLabelPrinted_data();
    void previewIsTheLabelPrinted();
    void previewBetweenPrintsLeavesTheNextPrintAlone();
    void composingCarriesStateToTheNextPrint_data();
    void composingCarriesStateToTheNextPrint();
};

void TestExternalPrinterHandling::jobStreams_data()
{
    // columns: the print call, the whole job file it must leave
    QTest::addColumn<Call>("call");
    // Each row holds the whole file from "echo - e" to the newline, so one extra or missing byte
    // fails the row.
    QTest::addColumn<QByteArray>("expected");

    // Small label and narrow font: the text goes at V235 H330 with XS, and the Lot pictogram goes
    // beside it at H418 with its byte count 0110.
    QTest::newRow("worked example") << label().place(1, "charge", "A7")
                                    << golden("echo - e ^A^V235^H330^%2^L0101^XSA7"
                                              "^V235^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n");
    // Empty places add nothing, which leaves only the frame of start, quantity and end.
    QTest::newRow("all places empty") << label() << golden("echo - e ^A^Q1^Z\n");
    {
        // The empty first place is skipped, so the second takes the first line's position.
        Call c = label().place(1, "charge", "").place(2, "user", "Anna");
        QTest::newRow("empty place skipped") << c
                                             << golden("echo - e ^A^V235^H330^%2^L0101^XSAnna"
                                                       "^V235^H418^%2^L0202^GM0134,{BMapUser}^Q1^Z\n");
    }
    {
        Call c = label().place(1, "hinweis", "Nur einmal");
        c.labelSize = 2;
        c.charSignWidth = 2;
        // A label size of 2 moves the first line to V320 and the columns to H342/H430; a width of
        // 2 switches the font from XS to XM. "hinweis" has no pictogram, so the column gets no
        // graphic command.
        QTest::newRow("key without pictogram, large label, wide font")
            << c << golden("echo - e ^A^V320^H342^%2^L0101^XMNur einmal^V320^H430^%2^L0202^Q1^Z\n");
    }
    {
        // A barcode place sets its value upper-cased ("ab-1" becomes AB-1) through the D command
        // at H325; a bar width of 2 appears as 02 in that command.
        Call c = label().place(1, "charge", "ab-1", true);
        c.barcodeWidth = 2;
        QTest::newRow("barcode") << c
                                 << golden("echo - e ^A^V242^H325^%2^D102030*AB-1+"
                                           "^V235^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n");
    }
    // ü and ° come out as the single bytes 0x81 and 0xA7, but ß stays the two UTF-8 bytes C3 9F.
    // The split literal stops \x9F from taking the following "e" as another hex digit.
    QTest::newRow("u umlaut, degree, sharp s")
        << label().place(1, "text", "T\u00fcr 5\u00b0").place(2, "temp", "Stra\u00dfe")
        << golden("echo - e ^A^V235^H330^%2^L0101^XST\x81r 5\xA7^V235^H418^%2^L0202^GM0138,{BMapText}"
                  "^V187^H330^%2^L0101^XSStra\xC3\x9F" "e^V189^H418^%2^L0202^GM0150,{BMapTempC}^Q1^Z\n");
    {
        // The copy count goes straight into the quantity command: 12 gives ^Q12.
        Call c = label();
        c.labelcount = 12;
        QTest::newRow("quantity 12") << c << golden("echo - e ^A^Q12^Z\n");
    }
    {
        // Seven lines do not fit the small label: the two that would start
        // above its edge are left out, the job stays one the printer takes.
        Call c = label()
                     .place(1, "date", "1")
                     .place(2, "haltbarkeit", "2")
                     .place(3, "user", "3")
                     .place(4, "charge", "4")
                     .place(5, "ce", "5")
                     .place(6, "text", "6")
                     .place(7, "menge", "7");
        // The text lines step down by 48 (235, 187, 139, 91, 43), so a sixth line would start at
        // -5 and a seventh at -53; those two places are left out.
        QTest::newRow("seven places on the small label")
            << c
            << golden("echo - e ^A"
                      "^V235^H330^%2^L0101^XS1^V235^H418^%2^L0202^GM0126,{BMapDate}"
                      "^V187^H330^%2^L0101^XS2^V189^H418^%2^L0202^GM0130,{BMapExpDate}"
                      "^V139^H330^%2^L0101^XS3^V143^H418^%2^L0202^GM0134,{BMapUser}"
                      "^V091^H330^%2^L0101^XS4^V097^H418^%2^L0202^GM0110,{BMapLot}"
                      "^V043^H330^%2^L0101^XS5^V051^H418^%2^L0202^GM0122,{BMapCE}"
                      "^Q1^Z\n");
    }
    {
        // The large label starts at 320. The barcode in place 4 sits at H337 and takes a different
        // step from the text lines around it. unit = true chooses the F and Fps pictograms.
        Call c = label()
                     .place(1, "temp", "180")
                     .place(2, "contactPressure", "94")
                     .place(3, "speed", "0.3")
                     .place(4, "pieceCounter", "12", true)
                     .place(5, "totalPieceCounter", "4711")
                     .place(6, "referenz", "R-1")
                     .place(7, "serialNumber", "SN9");
        c.unit = true;
        c.labelSize = 2;
        QTest::newRow("seven places on the large label, imperial")
            << c
            << golden("echo - e ^A"
                      "^V320^H342^%2^L0101^XS180^V320^H430^%2^L0202^GM0150,{BMapTempF}"
                      "^V272^H342^%2^L0101^XS94^V275^H430^%2^L0202^GM0150,{BMapPressureFps}"
                      "^V224^H342^%2^L0101^XS0.3^V230^H430^%2^L0202^GM0106,{BMapSpeedFps}"
                      "^V181^H337^%2^D101030*12+^V185^H430^%2^L0202^GM0130,{BMapCounter}"
                      "^V128^H342^%2^L0101^XS4711^V140^H430^%2^L0202^GM0130,{BMapCounterT}"
                      "^V080^H342^%2^L0101^XSR-1^V095^H430^%2^L0202^GM0130,{BMapRef}"
                      "^V032^H342^%2^L0101^XSSN9^V050^H430^%2^L0202^GM0106,{BMapSN}"
                      "^Q1^Z\n");
    }
    // A seal check always uses XM and its own fixed layout: rows step down by 39 from 220, under a
    // heading and a frame line.
    QTest::newRow("seal check, SI")
        << sealcheck(false, {"Sealcheck", "12.12.2026 10:15:00", "180", "420", "3.0", "Anna", "SN4711"})
        << golden("echo - e ^A^V250^H265^%2^XMSealcheck^V240^H090^FW02V260^V000^H080^%3^XSFreigabe:"
                  "^V220^H340^%2^L0101^XM12.12.2026 10:15:00^V220^H420^%2^L0202^GM0126,{BMapDate}"
                  "^V181^H340^%2^L0101^XM180^V181^H420^%2^L0202^GM0150,{BMapTempC}"
                  "^V142^H340^%2^L0101^XM420^V142^H420^%2^L0202^GM0106,{BMapPressureSi}"
                  "^V103^H340^%2^L0101^XM3.0^V103^H420^%2^L0202^GM0174,{BMapt}"
                  "^V064^H340^%2^L0101^XMAnna^V064^H420^%2^L0202^GM0134,{BMapUser}"
                  "^V025^H340^%2^L0101^XMSN4711^V025^H420^%2^L0202^GM0106,{BMapSN}"
                  "^Q1^Z\n");
    // Empty values still print each row with its pictogram, and unit = true swaps in the F and Fps
    // pictograms for temperature and pressure only.
    QTest::newRow("seal check, imperial, empty values")
        << sealcheck(true, {"Sealcheck", "", "", "", "", "", ""})
        << golden("echo - e ^A^V250^H265^%2^XMSealcheck^V240^H090^FW02V260^V000^H080^%3^XSFreigabe:"
                  "^V220^H340^%2^L0101^XM^V220^H420^%2^L0202^GM0126,{BMapDate}"
                  "^V181^H340^%2^L0101^XM^V181^H420^%2^L0202^GM0150,{BMapTempF}"
                  "^V142^H340^%2^L0101^XM^V142^H420^%2^L0202^GM0150,{BMapPressureFps}"
                  "^V103^H340^%2^L0101^XM^V103^H420^%2^L0202^GM0174,{BMapt}"
                  "^V064^H340^%2^L0101^XM^V064^H420^%2^L0202^GM0134,{BMapUser}"
                  "^V025^H340^%2^L0101^XM^V025^H420^%2^L0202^GM0106,{BMapSN}"
                  "^Q1^Z\n");
    // The printed text is "+" and the header; the HIBC pictogram is 15 below it, at 220, and the
    // 2D symbol 50 below that, at 170. The symbol data "+A123BJC5D6E71G" is 15 characters, the
    // header plus a check character, and DN0015 gives that count.
    QTest::newRow("UDI example") << udi("A123BJC5D6E71")
                                 << golden("echo - e ^A^V235^H330^%2^L0101^XU+A123BJC5D6E71"
                                           "^V220^H418^%2^L0202^GM1590,{BMapHIBC}"
                                           "^V170^H418^2D50,03,03,000,000^DN0015,+A123BJC5D6E71G^Q1^Z\n");
    {
        // Only the header, the label size and the values count; lower case
        // is printed as it is and upper-cased for the symbol and its check.
        Call c = udi("a1").place(2, "charge", "lot1", true).place(5, "user", "x");
        // Neither the count nor the width is used for the UDI label: the stream keeps ^Q1 and the
        // XU font.
        c.labelcount = 3;
        c.charSignWidth = 2;
        // Only the non-empty places 2 and 5 print, each 15 lower than the previous line, and the
        // barcode flag is ignored. The symbol joins header and values with '/', upper-cased:
        // "+A1/LOT1/X" is 10 characters, plus the check character gives DN0011.
        QTest::newRow("UDI positions with two values")
            << c
            << golden("echo - e ^A^V235^H330^%2^L0101^XU+a1^V220^H330^%2^L0101^XUlot1^V205^H330^%2^L0101^XUx"
                      "^V190^H418^%2^L0202^GM1590,{BMapHIBC}"
                      "^V140^H418^2D50,03,03,000,000^DN0011,+A1/LOT1/XP^Q1^Z\n");
    }
    // ä prints lower-case as 0x84, but in the symbol it is upper-cased to 0x8E. The empty header
    // still yields "+", and the symbol data counts five characters.
    QTest::newRow("UDI empty header, characters outside the check table")
        << udi("").place(1, "text", "\u00e4_")
        << golden("echo - e ^A^V235^H330^%2^L0101^XU+^V220^H330^%2^L0101^XU\x84_"
                  "^V205^H418^%2^L0202^GM1590,{BMapHIBC}"
                  "^V155^H418^2D50,03,03,000,000^DN0005,+/\x8E_ ^Q1^Z\n");
    // Used by the two size rows below: "+" plus 48 ones plus the check character makes 50
    // characters, and one more one makes 51.
    const QByteArray ones48(48, '1');
    // At 50 characters the cell size stays 03.
    QTest::newRow("UDI 50 characters: cell size 03")
        << udi(QString(48, '1'))
        << golden("echo - e ^A^V235^H330^%2^L0101^XU+" + ones48 + "^V220^H418^%2^L0202^GM1590,{BMapHIBC}"
                  "^V170^H418^2D50,03,03,000,000^DN0050,+" + ones48 + "3^Q1^Z\n");
    // One character more than the row above, 51 in all, drops the cell size to 02.
    QTest::newRow("UDI 51 characters: cell size 02")
        << udi(QString(49, '1'))
        << golden("echo - e ^A^V235^H330^%2^L0101^XU+1" + ones48 + "^V220^H418^%2^L0202^GM1590,{BMapHIBC}"
                  "^V170^H418^2D50,02,02,000,000^DN0051,+1" + ones48 + "4^Q1^Z\n");
}

// Runs each row on a fresh Rig, so no earlier print's layout state leaks in.
void TestExternalPrinterHandling::jobStreams()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, expected);
    Rig rig;
    // The copy starts at once, so commands() can be checked without waiting.
    call.on(rig.handler);
    QCOMPARE(rig.jobFile(), expected);
    // Exactly one copy, to LP1, for each print.
    QCOMPARE(rig.sh.commands(), QStringList{rig.copyCommand()});
}

// Checks that a product label loads its layout set only for a label size or width of 1 or 2, and
// otherwise keeps whatever the previous print left.
void TestExternalPrinterHandling::layoutSetsFollowTheLatestLabel()
{
    Rig rig;
    // Before any print the positions are 0 and no font is chosen.
    Call unknown = label().place(1, "nothing", "x");
    // Size 0 and width 0 match no layout set, and nothing has been printed yet, so every position
    // is 000 and the value is written without a font command.
    unknown.labelSize = 0;
    unknown.charSignWidth = 0;
    unknown.on(rig.handler);
    QCOMPARE(rig.jobFile(), golden("echo - e ^A^V000^H000^%2^L0101x^V000^H000^%2^L0202^Q1^Z\n"));

    // A seal check leaves its own positions behind; the next product label
    // loads its layout set again.
    QTRY_COMPARE(rig.handler.waitingJobs(), 0);
    // The next print must wait until the first copy has ended, so that the job file it writes is
    // the one checked.
    sealcheck(false, {"Sealcheck", "", "", "", "", "", ""}).on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 2);
    // Size 1 loads the product label layout again, despite the seal check's positions.
    label().place(1, "charge", "A7").on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 3);
    QCOMPARE(rig.jobFile(), golden("echo - e ^A^V235^H330^%2^L0101^XSA7^V235^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n"));

    // Other sizes and widths keep what the previous label chose.
    Call keep = label().place(1, "charge", "b", true).place(2, "charge", "c");
    // 7, 3 and 0 all keep the previous choice: the first line continues below the line already
    // used (V194), the font stays XS, and the barcode keeps bar width 01.
    keep.labelSize = 7;
    keep.charSignWidth = 3;
    keep.barcodeWidth = 0;
    keep.on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 4);
    QCOMPARE(rig.jobFile(), golden("echo - e ^A^V194^H325^%2^D101030*B+^V189^H418^%2^L0202^GM0110,{BMapLot}"
                                   "^V139^H330^%2^L0101^XSc^V143^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n"));
}

// Covers every function key with a pictogram in both units where they differ, plus keys that get
// none; an empty pictogram means no graphic command is expected.
void TestExternalPrinterHandling::pictogramPerFunctionKey_data()
{
    // columns: function key, unit switch, pictogram, its byte count as the graphic command gives it
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("unit");
    QTest::addColumn<QString>("pictogram");
    // Always equal to the bitmap's whole size in bytes as pictograms_data lists it, for example
    // BMapDate's 0126 and 126.
    QTest::addColumn<QByteArray>("count");
    const struct
    {
        const char *key;
        bool unit;
        const char *pictogram;
        const char *count;
    } rows[] = {
        {"date", false, "BMapDate", "0126"},
        {"haltbarkeit", false, "BMapExpDate", "0130"},
        {"user", true, "BMapUser", "0134"},
        {"charge", false, "BMapLot", "0110"},
        {"ce", false, "BMapCE", "0122"},
        {"text", false, "BMapText", "0138"},
        {"pieceCounter", false, "BMapCounter", "0130"},
        {"totalPieceCounter", false, "BMapCounterT", "0130"},
        {"time", false, "BMapClock", "0130"},
        {"sterilisationsart", false, "BMapSterile", "0126"},
        {"steridaten", false, "BMapSterilizer", "0126"},
        {"menge", false, "BMapMenge", "0130"},
        {"serialNumber", true, "BMapSN", "0106"},
        {"temp", true, "BMapTempF", "0150"},
        {"temp", false, "BMapTempC", "0150"},
        {"contactPressure", true, "BMapPressureFps", "0150"},
        {"contactPressure", false, "BMapPressureSi", "0106"},
        {"speed", true, "BMapSpeedFps", "0106"},
        {"speed", false, "BMapSpeedSi", "0106"},
        {"referenz", false, "BMapRef", "0130"},
        {"nothing", false, "", ""},
        {"verwendung", false, "", ""},
        {"hinweis", false, "", ""},
        {"scannerdaten", false, "", ""},
        {"someOtherKey", false, "", ""},
    };
    // temp, contactPressure and speed appear twice, so the unit is part of the row name to keep
    // names unique.
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString("%1 %2").arg(r.key, r.unit ? "imperial" : "SI")))
            << QString(r.key) << r.unit << QString(r.pictogram) << QByteArray(r.count);
}

// Prints one place with value "v" on a fresh small label and expects only the pictogram part to
// vary with the key.
void TestExternalPrinterHandling::pictogramPerFunctionKey()
{
    QFETCH(QString, key);
    QFETCH(bool, unit);
    QFETCH(QString, pictogram);
    QFETCH(QByteArray, count);
    Rig rig;
    Call c = label().place(1, key, "v");
    c.unit = unit;
    c.on(rig.handler);
    QByteArray graphic;
    if (!pictogram.isEmpty())
        graphic = "\x1bGM" + count + ',' + Pictograms::bitmap(pictogram);
    QCOMPARE(rig.jobFile(), golden("echo - e ^A^V235^H330^%2^L0101^XSv^V235^H418^%2^L0202") + graphic
                                + golden("^Q1^Z\n"));
}

void TestExternalPrinterHandling::conversionMatchesCodePage850()
{
    // sonderZeichenKonventieren is called on the handler, so a Rig supplies one.
    Rig rig;
    // The 49 letters the printer gets in code page 850, checked against
    // Qt's own code page table.
    const QString letters = QString::fromUtf8("ÀÁÂÃÄÅÆÇÈÉÊÌÍÎÑÒÓÔÕÖÙÚÛÜàáâãäåæçèéêìíîñòóôõöùúûü¿");
    // Guards the literal: a lost letter would make the codec comparison pass on fewer letters.
    QCOMPARE(letters.size(), 49);
    // Qt's codec for IBM 850 is the reference; if the build lacks it, the test fails rather than
    // comparing against nothing.
    QTextCodec *cp850 = QTextCodec::codecForName("IBM 850");
    QVERIFY(cp850);
    QCOMPARE(rig.handler.sonderZeichenKonventieren(letters), cp850->fromUnicode(letters));
    // One byte per letter, so no letter fell back to two-byte UTF-8.
    QCOMPARE(rig.handler.sonderZeichenKonventieren(letters).size(), 49);
    // The degree sign is sent as 0xA7, everything else as UTF-8.
    QCOMPARE(rig.handler.sonderZeichenKonventieren(QString::fromUtf8("°ßëïØ€\U0001F600 ^a")),
             QByteArray("\xA7\xC3\x9F\xC3\xAB\xC3\xAF\xC3\x98\xE2\x82\xAC\xF0\x9F\x98\x80 ^a"));
}

// Describes each pictogram as a BMP file. The byte counts match what the GM commands in the job
// streams carry.
void TestExternalPrinterHandling::pictograms_data()
{
    // columns: name, width, height, bits per pixel, whole size in bytes, framed
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("framed");
    QTest::newRow("date") << "BMapDate" << 18 << 16 << 1 << 126 << false;
    QTest::newRow("expiry date") << "BMapExpDate" << 10 << 17 << 1 << 130 << false;
    QTest::newRow("user") << "BMapUser" << 7 << 18 << 1 << 134 << false;
    QTest::newRow("lot") << "BMapLot" << 25 << 12 << 1 << 110 << true;
    QTest::newRow("ce") << "BMapCE" << 22 << 15 << 1 << 122 << false;
    QTest::newRow("text") << "BMapText" << 15 << 19 << 1 << 138 << false;
    QTest::newRow("counter") << "BMapCounter" << 23 << 17 << 1 << 130 << true;
    QTest::newRow("total counter") << "BMapCounterT" << 23 << 17 << 1 << 130 << true;
    QTest::newRow("clock") << "BMapClock" << 17 << 17 << 1 << 130 << false;
    QTest::newRow("sterile") << "BMapSterile" << 41 << 8 << 1 << 126 << false;
    QTest::newRow("sterilizer") << "BMapSterilizer" << 15 << 16 << 1 << 126 << true;
    QTest::newRow("quantity") << "BMapMenge" << 11 << 17 << 1 << 130 << false;
    QTest::newRow("serial number") << "BMapSN" << 19 << 11 << 1 << 106 << true;
    QTest::newRow("temperature F") << "BMapTempF" << 34 << 11 << 1 << 150 << false;
    QTest::newRow("temperature C") << "BMapTempC" << 34 << 11 << 1 << 150 << false;
    QTest::newRow("force imperial") << "BMapPressureFps" << 36 << 11 << 1 << 150 << false;
    QTest::newRow("force SI") << "BMapPressureSi" << 30 << 11 << 1 << 106 << false;
    QTest::newRow("speed imperial") << "BMapSpeedFps" << 29 << 11 << 1 << 106 << false;
    QTest::newRow("speed SI") << "BMapSpeedSi" << 29 << 11 << 1 << 106 << false;
    QTest::newRow("reference") << "BMapRef" << 23 << 17 << 1 << 130 << true;
    QTest::newRow("time in seconds") << "BMapt" << 34 << 14 << 1 << 174 << false;
    // HIBC is the only 8-bit pictogram, so it carries a 256-entry palette.
    QTest::newRow("HIBC") << "BMapHIBC" << 32 << 16 << 8 << 1590 << false;
}

// Reads the BMP headers at their standard little-endian offsets, then decodes the picture with
// QImage to check it is a real drawing.
void TestExternalPrinterHandling::pictograms()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, bytes);
    QFETCH(bool, framed);
    const QByteArray bmp = Pictograms::bitmap(name);
    // The whole size must match, or the GM byte count sent before the bitmap would be wrong.
    QCOMPARE(bmp.size(), bytes);

    // Headers as the printer reads them.
    auto u32 = [&](int at) { return int(qFromLittleEndian<quint32>(bmp.constData() + at)); };
    auto u16 = [&](int at) { return int(qFromLittleEndian<quint16>(bmp.constData() + at)); };
    // File header: "BM", then the file size at offset 2 and the pixel data offset at 10.
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(u32(2), bytes);
    const int colours = bits == 1 ? 2 : 256;
    // 14-byte file header, 40-byte info header, and a palette of 4 bytes per colour: 2 colours
    // give 62 and 256 give 1078.
    QCOMPARE(u32(10), 14 + 40 + 4 * colours); // 62 or 1078
    QCOMPARE(u32(14), 40);
    QCOMPARE(u32(18), width);
    QCOMPARE(u32(22), height); // positive: rows bottom-up
    // One plane, the row's bit depth, and compression 0, meaning uncompressed.
    QCOMPARE(u16(26), 1);
    QCOMPARE(u16(28), bits);
    QCOMPARE(u32(30), 0);
    // Rows are padded to 4 bytes. BMapDate: (18 + 31) / 32 * 4 = 4 bytes, times 16 rows = 64, and
    // 62 + 64 = 126, the whole size listed for it. HIBC: 32 bytes times 16 rows = 512, and 1078 +
    // 512 = 1590.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QCOMPARE(u32(34), rowBytes * height);
    // The first palette entry sits right after the 54 bytes of headers; it must be black so that
    // index 0 prints dark.
    QCOMPARE(bmp.mid(54, 4), QByteArray("\0\0\0\0", 4)); // index 0 is black: dark

    // A picture, not a blank or a blot: decoded independently, it has dark
    // pixels spread over most of its box, and the framed ones a full frame.
    const QImage image = QImage::fromData(bmp, "BMP");
    QCOMPARE(image.size(), QSize(width, height));
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int darkCount = 0;
    QRect box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (dark(x, y)) {
                ++darkCount;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    // More than a twelfth and less than two thirds of the pixels must be dark: an empty or nearly
    // solid bitmap fails.
    QVERIFY2(darkCount > width * height / 12 && darkCount < width * height * 2 / 3, qPrintable(QString::number(darkCount)));
    // The dark pixels must reach at least three fifths of the width and of the height, so a small
    // blot in one corner fails.
    QVERIFY2(box.width() >= width * 3 / 5 && box.height() >= height * 3 / 5,
             qPrintable(QString("%1x%2").arg(box.width()).arg(box.height())));
    // Framed pictograms must have every pixel of the outer rows and columns dark.
    if (framed) {
        for (int x = 0; x < width; ++x)
            QVERIFY(dark(x, 0) && dark(x, height - 1));
        for (int y = 0; y < height; ++y)
            QVERIFY(dark(0, y) && dark(width - 1, y));
    }
}

// Going by these rows, the handler picks the lowest-numbered present LP device from LP1 up;
// neither LP0 nor a lower-case name counts.
void TestExternalPrinterHandling::detection_data()
{
    // columns: device files present, the device chosen (empty: none)
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("LP2 and LP3") << QStringList{"/dev/usb/LP2", "/dev/usb/LP3"} << "/dev/usb/LP2";
    QTest::newRow("LP4 only") << QStringList{"/dev/usb/LP4"} << "/dev/usb/LP4";
    QTest::newRow("no LP0, lower case lp1") << QStringList{"/dev/usb/LP0", "/dev/usb/lp1"} << QString();
}

void TestExternalPrinterHandling::detection()
{
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    // Starts without LP1, so only the row's devices can be found.
    Rig rig(false);
    for (const QString &device : present)
        rig.box.writeFile(device);
    QSignalSpy avaible(&rig.handler, &ExternalPrinterHandling::extPrinterAvaible);
    QSignalSpy notAvaible(&rig.handler, &ExternalPrinterHandling::extPrinterNotAvaible);
    // A signal on every call, changed or not.
    rig.handler.checkIfExtPrinterIsAvaible();
    rig.handler.checkIfExtPrinterIsAvaible();
    // The handler signals on each of the two checks, even when the second finds the same result.
    QCOMPARE(avaible.size(), chosen.isEmpty() ? 0 : 2);
    QCOMPARE(notAvaible.size(), chosen.isEmpty() ? 2 : 0);
    QCOMPARE(rig.handler.detectedPrinter(), chosen.isEmpty() ? QString() : rig.box.path(chosen));
    if (!chosen.isEmpty()) {
        // A print goes to the chosen device, not to LP1.
        label().on(rig.handler);
        QCOMPARE(rig.sh.commands(), QStringList{rig.copyCommand(chosen)});
    }

    // The printer unplugged: the next call finds none.
    for (const QString &device : present)
        QFile::remove(rig.box.path(device));
    // Removing the files is enough for the next check to drop the printer and raise one more
    // not-available signal.
    rig.handler.checkIfExtPrinterIsAvaible();
    QCOMPARE(notAvaible.size(), chosen.isEmpty() ? 3 : 1);
    QCOMPARE(rig.handler.detectedPrinter(), QString());
}

// Shows that the handler keeps a single copy process: a later label waits in a queue, because
// writing it would overwrite the job file the running copy reads.
void TestExternalPrinterHandling::copiesRunOneAtATime()
{
    Rig rig;
    RecordingCommandRunner::Answer slow;
    slow.keepRunning = true;
    // Every command starting with "cat " keeps running until release(), which holds the copy open.
    rig.sh.script("cat ", slow);

    label().place(1, "charge", "first").on(rig.handler);
    label().place(1, "charge", "second").on(rig.handler);
    label().place(1, "charge", "third").on(rig.handler);
    // The second label waits: the job file still holds the first, which the
    // running copy may be reading.
    QCOMPARE(rig.sh.commands(), QStringList{rig.copyCommand()});
    QVERIFY(rig.jobFile().contains("first"));
    // The second and third labels are queued, not written.
    QCOMPARE(rig.handler.waitingJobs(), 2);
    // Process objects are children of the handler, so counting them shows how many copies are
    // alive.
    QCOMPARE(rig.handler.findChildren<QProcess *>().size(), 1);

    // Each ended copy lets the next label go, one process object at a time,
    // each released once it has ended.
    rig.sh.release();
    QTRY_COMPARE(rig.sh.commands().size(), 2);
    QVERIFY(rig.jobFile().contains("second"));
    // The ended copy's process is deleted later, so the count is awaited rather than checked at
    // once.
    QTRY_COMPARE(rig.handler.findChildren<QProcess *>().size(), 1);
    rig.sh.release();
    QTRY_COMPARE(rig.sh.commands().size(), 3);
    QVERIFY(rig.jobFile().contains("third"));
    rig.sh.release();
    // After the last copy ends, no process object remains.
    QTRY_COMPARE(rig.handler.findChildren<QProcess *>().size(), 0);
    QCOMPARE(rig.handler.waitingJobs(), 0);
    QCOMPARE(rig.sh.commands(), (QStringList{rig.copyCommand(), rig.copyCommand(), rig.copyCommand()}));
}

void TestExternalPrinterHandling::stuckCopyIsEndedAndTheNextLabelGoes()
{
    // The printer takes no bytes (switched off, out of paper): the first
    // copy never ends on its own. After the time limit it is ended, the log
    // says so, and the next label is sent.
    Rig rig;
    // Keeps the first copy running, so only the time limit can end it.
    RecordingCommandRunner::Answer stuck;
    stuck.keepRunning = true;
    rig.sh.script("cat ", stuck);
    // A short limit, in milliseconds, keeps the test fast.
    rig.handler.setCopyTimeLimit(300);
    // Registered before the copy starts, so the expected warning is consumed and does not fail the
    // test.
    TestSupport::expectWarning(QRegularExpression("Label copy to .*/dev/usb/LP1 did not end within 300 ms"));

    label().place(1, "charge", "first").on(rig.handler);
    label().place(1, "charge", "second").on(rig.handler);
    QCOMPARE(rig.sh.commands(), QStringList{rig.copyCommand()});
    QCOMPARE(rig.handler.waitingJobs(), 1);
    // Takes effect before the limit fires, so only the first copy is stuck.
    rig.sh.script("cat ", {0, {}, false}); // the next copy goes through

    QTRY_COMPARE(rig.sh.commands(), (QStringList{rig.copyCommand(), rig.copyCommand()}));
    QVERIFY(rig.jobFile().contains("second"));
    QCOMPARE(rig.handler.waitingJobs(), 0);
    // The ended copy is released as well as the finished one.
    QTRY_COMPARE(rig.handler.findChildren<QProcess *>().size(), 0);
}

// Destroying a handler with a queued label still writes and copies that label.
void TestExternalPrinterHandling::labelsDueAtExitAreSent()
{
    Rig rig;
    {
        // A handler of its own in an inner scope, sharing the Rig's sandbox and runner, so it can
        // be destroyed while the Rig keeps the records.
        ExternalPrinterHandling handler{Platform(rig.box.paths(), rig.sh)};
        handler.checkIfExtPrinterIsAvaible();
        label().place(1, "charge", "first").on(handler);
        label().place(1, "charge", "second").on(handler);
        // The first copy is still running, so the second label is queued when the scope ends.
        QCOMPARE(handler.waitingJobs(), 1);
    }
    // Both copies were run, the second during the handler's destruction.
    QCOMPARE(rig.sh.commands(), (QStringList{rig.copyCommand(), rig.copyCommand()}));
    QVERIFY(rig.jobFile().contains("second"));
}

// Covers the two ways a print stops before the copy: no detected device, and a job file that
// cannot be written.
void TestExternalPrinterHandling::noPrinterOrNoJobFileSendsNothing()
{
    // No printer: the job is kept in the job file, no copy without a target.
    {
        Rig rig(false);
        label().place(1, "charge", "A7").on(rig.handler);
        // The file is written even though nothing can be sent.
        QVERIFY(rig.jobFile().contains("A7"));
        QCOMPARE(rig.sh.commands(), QStringList());
    }
    // A job file that cannot be written never sends the previous label again.
    {
        Rig rig;
        label().place(1, "charge", "old").on(rig.handler);
        // Waits for the first copy to end, so the next label is not queued behind it.
        QTRY_COMPARE(rig.handler.findChildren<QProcess *>().size(), 0);
        QVERIFY(QFile::remove(rig.box.path("/home/orvo/label.txt")));
        // A directory now has the job file's name, so opening it for writing fails.
        QVERIFY(QDir().mkpath(rig.box.path("/home/orvo/label.txt/in-the-way")));
        label().place(1, "charge", "new").on(rig.handler);
        // Still only the first copy: a failed write sends no copy at all, rather than sending the
        // old file again.
        QCOMPARE(rig.sh.commands(), QStringList{rig.copyCommand()});
    }
}


// Reuses every jobStreams row, so the preview is held to the same bytes as the print.
void TestExternalPrinterHandling::previewIsTheLabelPrinted_data()
{
    jobStreams_data();
}

void TestExternalPrinterHandling::previewIsTheLabelPrinted()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, expected);
    // Only the product label slot has a matching preview call.
    if (call.kind != Call::Label)
        QSKIP("only the product label has a preview");
    Rig rig;
    // The preview runs on a fresh Rig, like the print that follows, so both start from the same
    // state.
    QCOMPARE(rig.handler.previewLabel(call.request()), expected);
    QVERIFY(rig.sh.commands().isEmpty()); // looking sends nothing
    call.on(rig.handler);
    // The print after the preview still matches, so the preview left the handler's layout state
    // unchanged.
    QCOMPARE(rig.jobFile(), expected);
}

// A preview with different settings, made between two prints, must not change what the second
// print keeps from the first.
void TestExternalPrinterHandling::previewBetweenPrintsLeavesTheNextPrintAlone()
{
    Rig rig;
    label().place(1, "charge", "A7").on(rig.handler);
    // Wait for the first copy so the first print's state is final.
    QTRY_COMPARE(rig.sh.commands().size(), 1);

    // The large label in the wide font with wide bars, only looked at.
    Call other = label().place(1, "user", "Eva").place(2, "charge", "x1", true);
    other.labelSize = 2;
    other.charSignWidth = 2;
    other.barcodeWidth = 2;
    // The large, wide, bar-width-2 layout appears only in the returned bytes.
    QCOMPARE(rig.handler.previewLabel(other.request()),
             golden("echo - e ^A^V320^H342^%2^L0101^XMEva^V320^H430^%2^L0202^GM0134,{BMapUser}"
                    "^V277^H337^%2^D102030*X1+^V275^H430^%2^L0202^GM0110,{BMapLot}^Q1^Z\n"));
    // Still one command: the preview copied nothing.
    QCOMPARE(rig.sh.commands().size(), 1);

    // The next label keeps what the first print chose and where it ended.
    Call keep = label().place(1, "charge", "b", true).place(2, "charge", "c");
    keep.labelSize = 7;
    keep.charSignWidth = 3;
    keep.barcodeWidth = 0;
    // Same inputs and same expected bytes as in layoutSetsFollowTheLatestLabel: the previewed
    // large layout left no trace.
    keep.on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 2);
    QCOMPARE(rig.jobFile(), golden("echo - e ^A^V194^H325^%2^D101030*B+^V189^H418^%2^L0202^GM0110,{BMapLot}"
                                   "^V139^H330^%2^L0101^XSc^V143^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n"));
}

using Printer = ExternalPrinterHandling;

// Composes `call` on `state` without any handler, as a print would.
Printer::Composed compose(const Call &call, const Printer::LabelState &state)
{
    // Builds the compose functions' input from a Call as each slot would, with no handler, sandbox
    // or copy involved.
    const auto &p = call.places;
    switch (call.kind) {
    case Call::Label:
        return Printer::composeLabel(call.request(), state);
    case Call::Udi: {
        QStringList values;
        for (const Place &place : p)
            values << place.value;
        // The UDI compose input takes only the header, the label size, the UDI flag and the seven
        // values; barcode flags and functions are dropped.
        return Printer::composeUdiLabel({call.header, call.labelSize, call.udiIsActive, values}, state);
    }
    case Call::Sealcheck: {
        const QStringList &v = call.sealcheck;
        return Printer::composeSealcheck({call.unit, v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, state);
    }
    }
    // Reached only for a kind outside the enum; returns an empty result.
    return {};
}

// Each row starts from a default LabelState, so the first print's state is fixed and the second's
// output depends only on it.
void TestExternalPrinterHandling::composingCarriesStateToTheNextPrint_data()
{
    // columns: the first print, the second, the second's whole job when
    // composed on the state the first left
    QTest::addColumn<Call>("first");
    QTest::addColumn<Call>("second");
    QTest::addColumn<QByteArray>("expected");

    // A size, width and bar width other than 1 or 2 keep the first label's
    // layout, its lines already used, its font and its bar width.
    Call keep = label().place(1, "charge", "b", true).place(2, "charge", "c");
    keep.labelSize = 7;
    keep.charSignWidth = 3;
    keep.barcodeWidth = 0;
    QTest::newRow("label after label") << label().place(1, "charge", "A7") << keep
                                       << golden("echo - e ^A^V194^H325^%2^D101030*B+^V189^H418^%2^L0202"
                                                 "^GM0110,{BMapLot}^V139^H330^%2^L0101^XSc^V143^H418^%2^L0202"
                                                 "^GM0110,{BMapLot}^Q1^Z\n");
    // The UDI label moves the text line down by 15 per line and 50 for the
    // symbol: 235 - 15 - 50 = 170; the pictogram column stays at 235.
    Call unknownSize = label().place(1, "text", "x");
    unknownSize.labelSize = 0;
    // Label size 0 keeps the UDI label's layout, so the text line continues from where the UDI
    // lines ended.
    QTest::newRow("label after UDI label") << udi("A1") << unknownSize
                                           << golden("echo - e ^A^V170^H330^%2^L0101^XSx"
                                                     "^V235^H418^%2^L0202^GM0138,{BMapText}^Q1^Z\n");
    // The seal check leaves its pictogram column above the label's edge
    // (220 - 6 x 39 = -14): a label that keeps the layout has no room left.
    Call kept = label().place(1, "text", "t");
    kept.labelSize = 0;
    // Both places of the label are dropped, leaving only the frame.
    QTest::newRow("label after seal check") << sealcheck(false, {"Sealcheck", "", "", "", "", "", ""}) << kept
                                            << golden("echo - e ^A^Q1^Z\n");
}

void TestExternalPrinterHandling::composingCarriesStateToTheNextPrint()
{
    QFETCH(Call, first);
    QFETCH(Call, second);
    QFETCH(QByteArray, expected);
    // The state is passed in and returned explicitly, so the carry-over can be checked without the
    // handler.
    const Printer::Composed one = compose(first, Printer::LabelState());
    // The second print is composed on the state the first returned.
    const Printer::Composed two = compose(second, one.state);
    QCOMPARE(two.bytes, expected);

    // The handler's prints carry the same state from one to the next.
    Rig rig;
    // Then the same two prints through the handler, each copy awaited, must leave the same job
    // file as the composed bytes.
    first.on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 1);
    second.on(rig.handler);
    QTRY_COMPARE(rig.sh.commands().size(), 2);
    QCOMPARE(rig.jobFile(), expected);
}

SEALER_TEST_MAIN(TestExternalPrinterHandling)
#include "tst_externalprinterhandling.moc"
