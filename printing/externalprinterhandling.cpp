/*
 * Turns label requests from the scene into printer command jobs and sends them one at a time to
 * the printer device. Each compose function takes a copy of the last label's LabelState and writes
 * position, rotation, text, bar code and pictogram commands into a Stream. It returns the bytes
 * together with the changed state, and print() keeps that state in m_label for the next label and
 * queues the bytes with the device known at that moment. sendNext() writes a job into the label
 * file and starts a shell copy of it to the device, and copyEnded() or copyTimedOut() release that
 * copy and start the next job.
 */
#include "printing/externalprinterhandling.h"

#include "printing/pictograms.h"
#include "system/atomicfile.h"
#include "system/commandrunner.h"

#include <QDebug>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// The escape character that begins every printer command.
const char Esc = '\x1b';

// Raw pieces: written as they stand, never through the text conversion.
const QByteArray JobStart = QByteArray("echo - e ") + Esc + 'A';
const QByteArray JobEnd = QByteArray(1, Esc) + "Z\n";
const QByteArray Rotate180 = QByteArray(1, Esc) + "%2";
const QByteArray Rotate270 = QByteArray(1, Esc) + "%3";

QString command(const char *text)
{
    // For example command("XS") gives the escape character followed by XS.
    return QChar(Esc) + QLatin1String(text);
}

// Positions are zero-padded to at least three digits ("V035", "V235").
QString position(char axis, int dots)
{
    // Values of 1000 or more print with four digits, and a negative value keeps its sign inside
    // the width, so -5 gives "-05".
    return QString(QChar(Esc)) + QLatin1Char(axis) + QString::asprintf("%03d", dots);
}

// The code page 850 byte of each West European letter the printer prints
// from its own character set.
struct Cp850
{
    char16_t character;
    unsigned char byte;
};
const Cp850 cp850[] = {
    {u'À', 0xB7}, {u'Á', 0xB5}, {u'Â', 0xB6}, {u'Ã', 0xC7}, {u'Ä', 0x8E}, {u'Å', 0x8F}, {u'Æ', 0x92},
    {u'Ç', 0x80}, {u'È', 0xD4}, {u'É', 0x90}, {u'Ê', 0xD2}, {u'Ì', 0xDE}, {u'Í', 0xD6}, {u'Î', 0xD7},
    {u'Ñ', 0xA5}, {u'Ò', 0xE3}, {u'Ó', 0xE0}, {u'Ô', 0xE2}, {u'Õ', 0xE5}, {u'Ö', 0x99}, {u'Ù', 0xEB},
    {u'Ú', 0xE9}, {u'Û', 0xEA}, {u'Ü', 0x9A}, {u'à', 0x85}, {u'á', 0xA0}, {u'â', 0x83}, {u'ã', 0xC6},
    {u'ä', 0x84}, {u'å', 0x86}, {u'æ', 0x91}, {u'ç', 0x87}, {u'è', 0x8A}, {u'é', 0x82}, {u'ê', 0x88},
    {u'ì', 0x8D}, {u'í', 0xA1}, {u'î', 0x8C}, {u'ñ', 0xA4}, {u'ò', 0x95}, {u'ó', 0xA2}, {u'ô', 0x93},
    {u'õ', 0xE4}, {u'ö', 0x94}, {u'ù', 0x97}, {u'ú', 0xA3}, {u'û', 0x96}, {u'ü', 0x81}, {u'¿', 0xA8},
};

// The HIBC check table: each character's value is its index.
const QString hibcCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

} // namespace

// One job being composed: text pieces go through the conversion, the raw
// pieces are appended as they are.
class ExternalPrinterHandling::Stream
{
public:
    // Every job begins with the start bytes, and the pieces added after them follow in the order
    // they are streamed.
    Stream()
        : bytes(JobStart)
    {
    }
    Stream &operator<<(const QString &text)
    {
        bytes += printerText(text);
        return *this;
    }
    Stream &operator<<(const QByteArray &raw)
    {
        bytes += raw;
        return *this;
    }
    // The graphic command with the whole bitmap, raw like the bitmap itself.
    void graphic(const QByteArray &bitmap)
    {
        // A missing bitmap adds no graphic command at all, which leaves the position and size
        // commands just before it with nothing to draw.
        if (bitmap.isEmpty())
            return;
        bytes += Esc;
        // The byte count is padded to four digits, so a 212-byte bitmap gives "GM0212,"; a
        // five-digit count is written in full.
        bytes += "GM" + QByteArray::number(bitmap.size()).rightJustified(4, '0') + ',';
        bytes += bitmap;
    }
    // The copy count goes through the text conversion like any other text, so 3 copies gives the
    // escape character, Q and 3.
    QByteArray finish(int copies)
    {
        *this << command("Q") + QString::number(copies);
        bytes += JobEnd;
        return bytes;
    }

    QByteArray bytes;
};

ExternalPrinterHandling::ExternalPrinterHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_copyTimer(new QTimer(this))
{
    m_copyTimer->setSingleShot(true);
    connect(m_copyTimer, &QTimer::timeout, this, &ExternalPrinterHandling::copyTimedOut);
}

ExternalPrinterHandling::~ExternalPrinterHandling()
{
    // Labels still due when the program ends are sent first: the copy that
    // runs is let finish and the waiting labels follow, each given a few
    // seconds. A copy stuck on the device is ended, and what still waits
    // behind it is given up.
    m_copyTimer->stop();
    // Each pass waits for the running copy, and sendNext() may then start the next waiting job,
    // which the following pass waits for in turn.
    while (printerWriteProcess) {
        QProcess *process = printerWriteProcess;
        // Disconnected first, so copyEnded() and copyTimedOut() cannot act on a process that is
        // deleted here.
        process->disconnect(this);
        printerWriteProcess = nullptr;
        // A process that has already ended counts as finished without any wait.
        const bool finished = process->state() == QProcess::NotRunning
            || m_platform.commands().waitForFinished(*process, 3000);
        if (!finished) {
            process->kill();
            process->waitForFinished(1000);
        }
        delete process;
        // After a copy had to be killed the device is taken as stuck, so the remaining jobs are
        // not tried.
        if (!finished)
            break;
        sendNext();
    }
    if (!m_waiting.isEmpty())
        qDebug() << "Labels not sent at exit: " << m_waiting.size();
}

QByteArray ExternalPrinterHandling::printerText(const QString &text)
{
    QByteArray newText;
    newText.reserve(text.size());
    // Works on whole code points, so a character outside the basic plane is one code and not two
    // surrogates.
    for (const uint code : text.toUcs4()) {
        if (code < 0x80) {
            newText += char(code);
            continue;
        }
        // The degree sign has a byte of its own and is tested before the table.
        if (code == u'°') {
            newText += '\xA7';
            continue;
        }
        const auto entry = std::find_if(std::begin(cp850), std::end(cp850),
                                        [code](const Cp850 &e) { return e.character == code; });
        // A letter missing from the table goes out as its UTF-8 bytes, which can be more than one
        // byte per character.
        if (entry != std::end(cp850))
            newText += char(entry->byte);
        else
            newText += QString::fromUcs4(&code, 1).toUtf8();
    }
    return newText;
}

void ExternalPrinterHandling::checkIfExtPrinterIsAvaible()
{
    QString found;
    // Tries LP1 to LP4 and takes the first that exists, and the loop stops as soon as one is
    // found.
    for (int n = 1; n <= 4 && found.isEmpty(); ++n) {
        const QString device = QStringLiteral("/dev/usb/LP%1").arg(n);
        if (m_platform.paths().exists(device))
            found = m_platform.path(device);
    }
    // Logged only when the detected device changes, so repeated checks stay quiet.
    if (found != printerName)
        qDebug() << "External printer: " << (found.isEmpty() ? QStringLiteral("none") : found);
    // Jobs already queued keep the device they were queued with, and only later jobs use this one.
    printerName = found;
    if (found.isEmpty())
        emit extPrinterNotAvaible();
    else
        emit extPrinterAvaible();
}

void ExternalPrinterHandling::loadLayout(LabelState &state, int labelSize, bool udiIsActive)
{
    // Per label size (1 = 55 x 33 mm, 2 = 60 x 44 mm), in dots.
    struct Layout
    {
        int vText, hText, vBMp, hBMp, vBcode, hBcode, stepText, stepBcode, stepBMp, linesMax, linesMaxUdi;
    };
    static const Layout layouts[] = {
        {235, 330, 235, 418, 242, 325, 48, 48, 46, 4, 3},
        {320, 342, 320, 430, 325, 337, 48, 48, 45, 6, 4},
    };
    // Any other size keeps the positions already in the state, which for a print are the ones the
    // previous label left.
    if (labelSize != 1 && labelSize != 2)
        return; // the previous label's positions stay
    const Layout &l = layouts[labelSize - 1];
    state.vCntrText = l.vText;
    state.hCntrText = l.hText;
    state.vCntrBMp = l.vBMp;
    state.hCntrBMp = l.hBMp;
    state.vCntrBcode = l.vBcode;
    state.hCntrBcode = l.hBcode;
    state.lineStepText = l.stepText;
    state.lineStepBcode = l.stepBcode;
    state.lineStepBMp = l.stepBMp;
    // With UDI active fewer lines are allowed, so size 2 gives 4 lines instead of 6.
    state.printLinesMax = udiIsActive ? l.linesMaxUdi : l.linesMax;
}

QString ExternalPrinterHandling::pictogramFor(const QString &function, bool unit)
{
    static const QHash<QString, QString> fixed = {
        {QStringLiteral("date"), QStringLiteral("BMapDate")},
        {QStringLiteral("haltbarkeit"), QStringLiteral("BMapExpDate")},
        {QStringLiteral("user"), QStringLiteral("BMapUser")},
        {QStringLiteral("charge"), QStringLiteral("BMapLot")},
        {QStringLiteral("ce"), QStringLiteral("BMapCE")},
        {QStringLiteral("text"), QStringLiteral("BMapText")},
        {QStringLiteral("pieceCounter"), QStringLiteral("BMapCounter")},
        {QStringLiteral("totalPieceCounter"), QStringLiteral("BMapCounterT")},
        {QStringLiteral("time"), QStringLiteral("BMapClock")},
        {QStringLiteral("sterilisationsart"), QStringLiteral("BMapSterile")},
        {QStringLiteral("steridaten"), QStringLiteral("BMapSterilizer")},
        {QStringLiteral("menge"), QStringLiteral("BMapMenge")},
        {QStringLiteral("serialNumber"), QStringLiteral("BMapSN")},
        {QStringLiteral("referenz"), QStringLiteral("BMapRef")},
    };
    // Temperature, pressure and speed depend on `unit`: true picks the F or Fps pictogram and
    // false picks the C or Si one.
    if (function == QLatin1String("temp"))
        return unit ? QStringLiteral("BMapTempF") : QStringLiteral("BMapTempC");
    if (function == QLatin1String("contactPressure"))
        return unit ? QStringLiteral("BMapPressureFps") : QStringLiteral("BMapPressureSi");
    if (function == QLatin1String("speed"))
        return unit ? QStringLiteral("BMapSpeedFps") : QStringLiteral("BMapSpeedSi");
    // A function that is not listed gives an empty name.
    return fixed.value(function);
}

void ExternalPrinterHandling::extPrintLabel(
    bool unit, int labelSize, int charSignWidth, int labelcount, int barcodeWidth, bool udiIsActive,
    bool barcode1IsActive, const QString &place1Function, const QString &place1Value, bool barcode2IsActive,
    const QString &place2Function, const QString &place2Value, bool barcode3IsActive, const QString &place3Function,
    const QString &place3Value, bool barcode4IsActive, const QString &place4Function, const QString &place4Value,
    bool barcode5IsActive, const QString &place5Function, const QString &place5Value, bool barcode6IsActive,
    const QString &place6Function, const QString &place6Value, bool barcode7IsActive, const QString &place7Function,
    const QString &place7Value)
{
    // The seven places in order, each holding its bar code flag, its function and its value.
    const Places places = {
        {barcode1IsActive, place1Function, place1Value}, {barcode2IsActive, place2Function, place2Value},
        {barcode3IsActive, place3Function, place3Value}, {barcode4IsActive, place4Function, place4Value},
        {barcode5IsActive, place5Function, place5Value}, {barcode6IsActive, place6Function, place6Value},
        {barcode7IsActive, place7Function, place7Value},
    };
    qDebug() << "in print function";
    qDebug() << "unit: " << unit;
    qDebug() << "labelSize: " << labelSize;
    qDebug() << "charSignWidth: " << charSignWidth;
    qDebug() << "labelcount: " << labelcount;
    for (int i = 0; i < places.size(); ++i)
        qDebug() << QStringLiteral("place%1Value: ").arg(i + 1) << places.at(i).value;
    for (int i = 0; i < places.size(); ++i)
        qDebug() << QStringLiteral("place%1Function: ").arg(i + 1) << places.at(i).function;

    // Composed from the state the last print left behind, and print() keeps the new state for the
    // next label.
    print(composeLabel({unit, labelSize, charSignWidth, labelcount, barcodeWidth, udiIsActive, places}, m_label));
}

QByteArray ExternalPrinterHandling::previewLabel(const LabelRequest &request) const
{
    // Composes the same bytes without printing and without keeping the state, so a preview never
    // shifts a later label.
    return composeLabel(request, m_label).bytes;
}

bool ExternalPrinterHandling::labelRequest(const QVariantList &arguments, LabelRequest *request)
{
    // Exactly 27 values: six label settings, then seven places of three values each (bar code
    // flag, function, value) starting at indexes 6, 9 and so on up to 24.
    if (arguments.size() != 27)
        return false;
    request->unit = arguments.at(0).toBool();
    request->labelSize = arguments.at(1).toInt();
    request->charSignWidth = arguments.at(2).toInt();
    request->labelcount = arguments.at(3).toInt();
    request->barcodeWidth = arguments.at(4).toInt();
    request->udiIsActive = arguments.at(5).toBool();
    // Cleared first, so a request object that is used again does not keep its earlier places.
    request->places.clear();
    for (int i = 6; i < 27; i += 3)
        request->places.append({arguments.at(i).toBool(), arguments.at(i + 1).toString(), arguments.at(i + 2).toString()});
    return true;
}

ExternalPrinterHandling::Composed ExternalPrinterHandling::composeLabel(const LabelRequest &request,
                                                                      LabelState state)
{
    // Every bar code is printed at this one fixed height.
    static const QString barcodeHeight = QStringLiteral("030");
    // A width other than 1 or 2 keeps the font from the passed state, and the bar width below
    // follows the same rule.
    if (request.charSignWidth == 1)
        state.actualCharSize = command("XS");
    else if (request.charSignWidth == 2)
        state.actualCharSize = command("XM");
    if (request.barcodeWidth == 1)
        state.actualBarcodeWidth = QStringLiteral("01");
    else if (request.barcodeWidth == 2)
        state.actualBarcodeWidth = QStringLiteral("02");
    // For size 1 or 2 the positions start again from that size's first line; for any other size
    // the previous label's end positions are used.
    loadLayout(state, request.labelSize, request.udiIsActive);

    LabelState &s = state;
    Stream job;
    for (int i = 0; i < request.places.size(); ++i) {
        const Place &place = request.places.at(i);
        // An empty place prints nothing and does not move the next line.
        if (place.value.isEmpty())
            continue;
        // Lines run up the label from its first line; one whose item would
        // start above the label's edge (a negative position the printer
        // cannot place) is left out rather than spoiling the whole label.
        if ((place.barcode ? s.vCntrBcode : s.vCntrText) < 0 || s.vCntrBMp < 0) {
            qDebug() << "Label full, place not printed: " << i + 1;
            continue;
        }
        if (place.barcode) {
            job << position('V', s.vCntrBcode) + position('H', s.hCntrBcode) << Rotate180
                << command("D1") + s.actualBarcodeWidth + barcodeHeight + QLatin1Char('*') + place.value.toUpper()
                       + QLatin1Char('+');
        } else {
            job << position('V', s.vCntrText) + position('H', s.hCntrText) << Rotate180
                << command("L0101") + s.actualCharSize + place.value;
        }
        // Each printed place, whether text or bar code, gets its function's pictogram at the
        // pictogram position of the same line.
        job << position('V', s.vCntrBMp) + position('H', s.hCntrBMp) << Rotate180 << command("L0202");
        job.graphic(Pictograms::bitmap(pictogramFor(place.function, request.unit)));
        // On size 1 the text line runs 235, 187, 139, 91, 43 and then -5, so a sixth filled place
        // is left out by the check above.
        s.vCntrBcode -= s.lineStepBcode;
        s.vCntrText -= s.lineStepText;
        s.vCntrBMp -= s.lineStepBMp;
    }
    // The returned state holds the positions after the last place, and print() keeps them.
    return {job.finish(request.labelcount), state};
}

void ExternalPrinterHandling::extPrintUDILabel(
    const QString &udiHeaderString, bool /*unit*/, int labelSize, int /*charSignWidth*/, int /*labelcount*/,
    int /*barcodeWidth*/, bool udiIsActive, bool /*barcode1IsActive*/, const QString & /*place1Function*/,
    const QString &place1Value, bool /*barcode2IsActive*/, const QString & /*place2Function*/,
    const QString &place2Value, bool /*barcode3IsActive*/, const QString & /*place3Function*/,
    const QString &place3Value, bool /*barcode4IsActive*/, const QString & /*place4Function*/,
    const QString &place4Value, bool /*barcode5IsActive*/, const QString & /*place5Function*/,
    const QString &place5Value, bool /*barcode6IsActive*/, const QString & /*place6Function*/,
    const QString &place6Value, bool /*barcode7IsActive*/, const QString & /*place7Function*/,
    const QString &place7Value)
{
    // Only the values are used here, while the places' functions, flags and the other settings are
    // ignored.
    const QStringList values = {place1Value, place2Value, place3Value, place4Value,
                                place5Value, place6Value, place7Value};
    qDebug() << "LinuxPrinter:" << printerName;
    print(composeUdiLabel({udiHeaderString, labelSize, udiIsActive, values}, m_label));
}

ExternalPrinterHandling::Composed ExternalPrinterHandling::composeUdiLabel(const UdiRequest &request,
                                                                         LabelState state)
{
    loadLayout(state, request.labelSize, request.udiIsActive);

    // Header "ABC" with values "1" and "" gives "+ABC/1", because empty values are left out of
    // both the text lines and the code.
    const QString udiHeader = QLatin1Char('+') + request.header;
    QString udiText = udiHeader;
    for (const QString &value : request.values) {
        if (!value.isEmpty())
            udiText += QLatin1Char('/') + value;
    }

    Stream job;
    const QString smallFont = command("L0101") + command("XU");
    job << position('V', state.vCntrText) + position('H', state.hCntrText) << Rotate180 << smallFont + udiHeader;
    state.vCntrText -= 15;
    for (const QString &value : request.values) {
        if (value.isEmpty())
            continue;
        job << position('V', state.vCntrText) + position('H', state.hCntrText) << Rotate180 << smallFont + value;
        state.vCntrText -= 15;
    }

    const QString upper = udiText.toUpper();
    int sum = 0;
    // Each character counts its index in the table, and one not found counts 0. For "+A1" that is
    // 41 + 10 + 1 = 52, and 52 % 43 = 9, so '9' is appended.
    for (const QChar c : upper)
        sum += qMax(0, hibcCharacters.indexOf(c));
    const QString hibcPlainString = upper + hibcCharacters.at(sum % 43);
    // Data of more than 50 characters gets cell size 02 and shorter data gets 03.
    const QString cellSize = hibcPlainString.size() > 50 ? QStringLiteral("02,") : QStringLiteral("03,");

    job << position('V', state.vCntrText) + position('H', state.hCntrBMp) << Rotate180 << command("L0202");
    job.graphic(Pictograms::bitmap(QStringLiteral("BMapHIBC")));
    // The 2D symbol is placed 50 dots on from the HIBC pictogram's line.
    state.vCntrText -= 50;

    // The symbol's data command announces how many bytes follow; it counts
    // the bytes actually sent, so a character that needs more than one byte
    // cannot make the printer read part of the data as commands.
    const QByteArray data = printerText(hibcPlainString);
    // Unlike position(), these V and H values are not zero-padded; a 23-byte string announces
    // "0023,".
    job << command("V") + QString::number(state.vCntrText) + command("H") + QString::number(state.hCntrBMp)
        << command("2D50,") + cellSize + cellSize + QStringLiteral("000,000")
        << command("DN") + QString::asprintf("%04d,", int(data.size())) << hibcPlainString;
    // One copy only, whatever count the scene asked for.
    return {job.finish(1), state};
}

void ExternalPrinterHandling::extPrintSealcheck(bool unit, const QString &event, const QString &time,
                                                const QString &temp, const QString &contactPressure,
                                                const QString &speed, const QString &user, const QString &serial)
{
    print(composeSealcheck({unit, event, time, temp, contactPressure, speed, user, serial}, m_label));
}

ExternalPrinterHandling::Composed ExternalPrinterHandling::composeSealcheck(const SealcheckRequest &request,
                                                                          LabelState state)
{
    // Its own positions, left behind for the next print; font, bar width,
    // the bar code's line step and the other positions stay as they were.
    state.vCntrText = 220;
    state.hCntrText = 245;
    state.vCntrBMp = 220;
    state.hCntrBMp = 420;
    state.vCntrBcode = 140;
    state.hCntrBcode = 190;
    state.lineStepText = 48;
    state.lineStepBMp = 46;
    state.printLinesMax = 5;

    const bool unit = request.unit;
    Stream job;
    // The event title, the fixed commands and the rotated "Freigabe:" text come first, each at a
    // fixed position.
    job << command("V250") + command("H265") << Rotate180 << command("XM") + request.event;
    job << command("V240") + command("H090") + command("FW02V260");
    job << command("V000") + command("H080") << Rotate270 << command("XS") + QStringLiteral("Freigabe:");

    const struct
    {
        const QString &value;
        QString pictogram;
    } lines[] = {
        {request.time, QStringLiteral("BMapDate")},
        {request.temp, unit ? QStringLiteral("BMapTempF") : QStringLiteral("BMapTempC")},
        {request.contactPressure, unit ? QStringLiteral("BMapPressureFps") : QStringLiteral("BMapPressureSi")},
        {request.speed, QStringLiteral("BMapt")},
        {request.user, QStringLiteral("BMapUser")},
        {request.serial, QStringLiteral("BMapSN")},
    };
    for (const auto &line : lines) {
        // Text goes 95 dots right of hCntrText, which puts it at 340.
        job << position('V', state.vCntrText) + position('H', state.hCntrText + 95) << Rotate180
            << command("L0101") + command("XM") + line.value;
        // Lines here are 39 dots apart instead of the layout's step, so text and pictograms go at
        // 220, 181, 142, 103, 64 and 25.
        state.vCntrText -= 39;
        job << position('V', state.vCntrBMp) + position('H', state.hCntrBMp) << Rotate180 << command("L0202");
        job.graphic(Pictograms::bitmap(line.pictogram));
        state.vCntrBMp -= 39;
    }
    // The lowered positions are returned, and print() keeps them as the state for the next label.
    return {job.finish(1), state};
}

void ExternalPrinterHandling::print(const Composed &job)
{
    // The state is stored before queueing, so a label asked for while this one waits is built on
    // it.
    m_label = job.state;
    queue(job.bytes);
}

void ExternalPrinterHandling::queue(const QByteArray &job)
{
    // The device is recorded with the job now, so a later change of printerName does not redirect
    // it.
    m_waiting.append({job, printerName});
    // Only one copy runs at a time; otherwise the job waits until copyEnded() or copyTimedOut()
    // calls sendNext().
    if (!printerWriteProcess)
        sendNext();
}

void ExternalPrinterHandling::sendNext()
{
    while (!printerWriteProcess && !m_waiting.isEmpty()) {
        // The job is taken off the queue before writing, so a job that fails is dropped and the
        // loop goes on to the next one.
        const Job job = m_waiting.takeFirst();
        // Replaced whole: a power cut leaves the old or the new job, and a
        // job file that cannot be written never sends the previous label
        // again in its place.
        if (!AtomicFile::write(filename, job.bytes)) {
            qDebug() << "Label file cannot be written, label not sent: " << filename;
            continue;
        }
        // A job queued while no printer was found is dropped after its file has been written.
        if (job.device.isEmpty()) {
            qDebug() << "No printer detected, label not sent: " << filename;
            continue;
        }
        linuxPrinter = job.device;
        auto *process = new QProcess(this);
        printerWriteProcess = process;
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [this, process] { copyEnded(process); });
        // Only a failed start ends the copy here, because a process that did start reports its end
        // through finished.
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                copyEnded(process);
        });
        // The shell redirection copies the label file to the device.
        m_platform.commands().start(*process, QStringLiteral("cat ") + filename + QStringLiteral(" > ") + linuxPrinter);
        // If the copy already ended inside start(), copyEnded() has cleared the pointer and may
        // have started the next job, so the timer runs only for a copy that is still running.
        if (printerWriteProcess == process)
            m_copyTimer->start(m_copyTimeLimit);
    }
}

void ExternalPrinterHandling::copyEnded(QProcess *process)
{
    // A signal from a process that is no longer the current copy is ignored.
    if (process != printerWriteProcess)
        return;
    // A failure is only logged, and the job is not sent again.
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        qDebug() << "Label copy failed: " << process->exitCode();
    m_copyTimer->stop();
    printerWriteProcess = nullptr;
    // Deleted later because this runs inside the process's own signal.
    process->deleteLater();
    sendNext();
}

void ExternalPrinterHandling::copyTimedOut()
{
    QProcess *process = printerWriteProcess;
    if (!process)
        return;
    qWarning().noquote() << "Label copy to" << linuxPrinter << "did not end within" << m_copyTimeLimit
                         << "ms; ended, the label is not printed";
    // Cleared and disconnected before the kill, so the killed process's finished signal cannot
    // reach copyEnded().
    printerWriteProcess = nullptr;
    process->disconnect(this);
    // Released once it has really ended; the next label does not wait.
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    process->kill();
    // The next label starts without waiting for the killed copy to end.
    sendNext();
}
