// The label preview the scene shows: drawn from the bytes the printer
// handler would send, with the printer's own picture of them.

#include "app/labelpreviewprovider.h"
#include "labelpreview.h"
#include "printing/externalprinterhandling.h"
#include "recordingcommandrunner.h"
#include "sbpl.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

using TestSupport::Sandbox;

namespace {

// The address the scene asks for: the 27 arguments as JSON, in hexadecimal.
QString address(const QVariantList &arguments)
{
    // Compact JSON, then hex, so the address after "label/" holds only hexadecimal digits. For
    // example, [true] is the bytes `[true]`, which gives "label/5b747275655d".
    const QByteArray json = QJsonDocument(QJsonArray::fromVariantList(arguments)).toJson(QJsonDocument::Compact);
    return QStringLiteral("label/") + QString::fromLatin1(json.toHex());
}

// QImage equality also compares the pixel format, so both sides are converted to one format before
// they are compared.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLabelPreviewProvider : public QObject
{
    Q_OBJECT
private slots:
    void pictureIsThePrintersPictureOfThePrintedJob_data();
    void pictureIsThePrintersPictureOfThePrintedJob();
    void addressWithoutALabelGivesABlankLabel();
};

void TestLabelPreviewProvider::pictureIsThePrintersPictureOfThePrintedJob_data()
{
    // columns: the 27 arguments of the label; the picture's size in dots
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QSize>("size");
    // After the first two texts, each place is a (flag, function, value) triple, and `empty` fills
    // a place with "nothing". The small row has 18 values plus 3 triples, and the large row has 15
    // values plus 4 triples: 27 values each time.
    const QVariantList empty = {false, "nothing", ""};
    QVariantList small = {false, 1, 1, 1, 1, false, false, "charge", "A7", true, "user", "Anna",
                          false, "nothing", "", false, "temp", "180"};
    small << empty << empty << empty;
    QTest::newRow("small label, text, barcode, pictograms") << small << QSize(440, 264);
    QVariantList large = {true, 2, 2, 2, 2, false, false, "date", "12.12.2026 10:15", false, "ce", "0123",
                          true, "referenz", "ref-9"};
    large << empty << empty << empty << empty;
    QTest::newRow("large label, wide font and bars, imperial") << large << QSize(480, 352);
}

void TestLabelPreviewProvider::pictureIsThePrintersPictureOfThePrintedJob()
{
    QFETCH(QVariantList, arguments);
    QFETCH(QSize, size);
    Sandbox box;
    RecordingCommandRunner sh;
    const QString previous = QDir::currentPath();
    // Work relative to the current directory happens inside the sandbox. The previous directory is
    // restored before the checks.
    QDir::setCurrent(box.path("/home/orvo"));
    // An empty file is placed at the printer's device path before the availability check, so the
    // handler treats the printer as present.
    box.writeFile("/dev/usb/LP1");
    ExternalPrinterHandling printer{Platform(box.paths(), sh)};
    printer.checkIfExtPrinterIsAvaible();
    LabelPreviewProvider provider(printer);

    QSize reported;
    // An empty requested size leaves the size to the provider, and the provider reports it through
    // `reported`. Small labels give 440 x 264 and large labels 480 x 352.
    const QImage preview = provider.requestImage(address(arguments), &reported, QSize());
    QCOMPARE(reported, size);

    // The same label printed: the simulated printer's picture of its job.
    const QVariantList &a = arguments;
    // The same 27 values are passed in order, so the printed job and the preview describe the same
    // label.
    printer.extPrintLabel(a[0].toBool(), a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toInt(), a[5].toBool(),
                          a[6].toBool(), a[7].toString(), a[8].toString(), a[9].toBool(), a[10].toString(),
                          a[11].toString(), a[12].toBool(), a[13].toString(), a[14].toString(), a[15].toBool(),
                          a[16].toString(), a[17].toString(), a[18].toBool(), a[19].toString(), a[20].toString(),
                          a[21].toBool(), a[22].toString(), a[23].toString(), a[24].toBool(), a[25].toString(),
                          a[26].toString());
    // The job the handler wrote is parsed back. Any parse error is reported by the check further
    // down.
    const Sbpl::Job job = Sbpl::parse(box.readFile("/home/orvo/label.txt"));
    sh.release();
    QDir::setCurrent(previous);
    QVERIFY2(job.error.isEmpty(), qPrintable(job.error));
    QStringList notes;
    const QImage printed = LabelPreview::render(job, LabelPreview::labelFor(job), &notes);
    QCOMPARE(rgb(preview), rgb(printed));

    // Something was drawn: a blank picture would match a blank picture.
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(rgb(preview) != blank);
}

void TestLabelPreviewProvider::addressWithoutALabelGivesABlankLabel()
{
    Sandbox box;
    RecordingCommandRunner sh;
    ExternalPrinterHandling printer{Platform(box.paths(), sh)};
    LabelPreviewProvider provider(printer);
    QSize reported;
    // "zz" is not hexadecimal, so no arguments can be read from it. The provider still answers
    // with a white picture at the small label's size, 440 x 264.
    const QImage image = provider.requestImage(QStringLiteral("label/zz"), &reported, QSize());
    QCOMPARE(reported, QSize(440, 264));
    QImage blank(reported, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(rgb(image), blank);
    sh.release();
}

SEALER_GUI_TEST_MAIN(TestLabelPreviewProvider)
#include "tst_labelpreviewprovider.moc"
