/*
 * Draws a parsed Sbpl::Job as an image of the label, at 8 dots per mm. The label size comes from
 * whether every item's origin fits the small label. Each item is drawn at its origin and rotation:
 * text in a monospace font decoded from CP850, Code 39 and Data Matrix through zint, bitmaps, and
 * lines. Anything that cannot be drawn, or that starts off the label, is added to the notes. The
 * finished image is flipped both ways and turned to grayscale.
 */
#include "labelpreview.h"

#include <QFont>
#include <QPainter>
#include <QTextCodec>

#include <zint.h>

#include <memory>

namespace LabelPreview {

namespace {

// At this density the small 55 x 33 mm label is 440 x 264 dots and the large 60 x 44 mm label is
// 480 x 352 dots.
const int DotsPerMm = 8;

// Height in dots of the printer's fonts.
int fontHeight(const QByteArray &font)
{
    if (font == "XU")
        return 9;
    if (font == "XS")
        return 17;
    if (font == "XM")
        return 24;
    if (font == "XB")
        return 30;
    // Any font code not listed above also gets 48 dots.
    return 48; // XL
}

struct Symbol
{
    int rows = 0;
    int columns = 0;
    QVector<bool> modules;
    bool at(int row, int column) const { return modules.at(row * columns + column); }
};

// Encodes `data` with the barcode library; the modules come back row by row.
bool encode(int symbology, const QByteArray &data, Symbol *symbol, QString *error)
{
    // The deleter frees the zint symbol on every return, the error return included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> s(ZBarcode_Create(), ZBarcode_Delete);
    s->symbology = symbology;
    // The bytes are encoded as given, without text conversion.
    s->input_mode = DATA_MODE;
    if (symbology == BARCODE_DATAMATRIX)
        s->option_3 = DM_SQUARE;
    const int result = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    // Only results from ZINT_ERROR up count as failure; lower nonzero results are warnings that
    // still give a symbol.
    if (result >= ZINT_ERROR) {
        *error = QString::fromLatin1(s->errtxt);
        return false;
    }
    symbol->rows = s->rows;
    symbol->columns = s->width;
    symbol->modules.resize(s->rows * s->width);
    // encoded_data packs eight modules per byte, lowest bit first: column 10 is bit 2 of byte 1.
    for (int r = 0; r < s->rows; ++r) {
        for (int c = 0; c < s->width; ++c)
            symbol->modules[r * s->width + c] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    }
    return true;
}

void drawText(QPainter &p, const Sbpl::Item &item)
{
    // The codec is looked up once and kept for later calls.
    static QTextCodec *cp850 = QTextCodec::codecForName("IBM 850");
    const int height = fontHeight(item.font);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(height);
    font.setStyleStrategy(QFont::NoAntialias);
    // This scaling adds to the translate and rotate set in render, so glyphs grow by whole
    // multiples of scaleH and scaleV.
    p.scale(item.scaleH, item.scaleV);
    p.setFont(font);
    p.setPen(Qt::black);
    // The rectangle is a quarter of the font height taller than the font, to leave room below the
    // baseline, and TextDontClip lets long text run past it.
    p.drawText(QRect(0, 0, 10000, height + height / 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               cp850->toUnicode(item.data));
}

void drawBarcode(QPainter &p, const Sbpl::Item &item, QStringList *notes)
{
    // The data carries Code 39's start character; the library adds start
    // and stop characters itself.
    QByteArray data = item.data;
    if (data.startsWith('*'))
        data.remove(0, 1);
    if (data.endsWith('*'))
        data.chop(1);
    else
        notes->append(QStringLiteral("Code 39 data \"%1\" has no stop character *").arg(QString::fromLatin1(item.data)));
    Symbol symbol;
    QString error;
    if (!encode(BARCODE_CODE39, data, &symbol, &error)) {
        notes->append(QStringLiteral("Code 39 \"%1\" not printable: %2").arg(QString::fromLatin1(data), error));
        return;
    }
    // Code 39 is a single row, so only row 0 is read; each module becomes a bar barWidth dots wide
    // and barHeight tall.
    for (int c = 0; c < symbol.columns; ++c) {
        if (symbol.at(0, c))
            p.fillRect(c * item.barWidth, 0, item.barWidth, item.barHeight, Qt::black);
    }
}

void drawGraphic(QPainter &p, const Sbpl::Item &item, QStringList *notes)
{
    const QImage bitmap = QImage::fromData(item.data, "BMP");
    if (bitmap.isNull()) {
        notes->append(QStringLiteral("graphic at V%1 H%2 is not a bitmap").arg(item.v).arg(item.h));
        return;
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // A pixel darker than mid-grey fills a scaleH by scaleV block, so with a scale of 2
            // the pixel at x=3 covers dots 6 and 7.
            if (qGray(bitmap.pixel(x, y)) < 128)
                p.fillRect(x * item.scaleH, y * item.scaleV, item.scaleH, item.scaleV, Qt::black);
        }
    }
}

void drawDataMatrix(QPainter &p, const Sbpl::Item &item, QStringList *notes)
{
    Symbol symbol;
    QString error;
    if (!encode(BARCODE_DATAMATRIX, item.data, &symbol, &error)) {
        notes->append(QStringLiteral("Data Matrix not printable: %1").arg(error));
        return;
    }
    // Each Data Matrix module becomes a cellWidth by cellHeight block.
    for (int r = 0; r < symbol.rows; ++r) {
        for (int c = 0; c < symbol.columns; ++c) {
            if (symbol.at(r, c))
                p.fillRect(c * item.cellWidth, r * item.cellHeight, item.cellWidth, item.cellHeight, Qt::black);
        }
    }
}

} // namespace

QSize smallLabel()
{
    return QSize(55 * DotsPerMm, 33 * DotsPerMm);
}

QSize largeLabel()
{
    return QSize(60 * DotsPerMm, 44 * DotsPerMm);
}

QSize labelFor(const Sbpl::Job &job)
{
    // Only origins are tested, so an item that starts inside 440 x 264 dots but runs past the edge
    // still keeps the small label.
    const QRect small(QPoint(0, 0), smallLabel());
    for (const Sbpl::Item &item : job.items) {
        if (!small.contains(item.h, item.v))
            return largeLabel();
    }
    return smallLabel();
}

QImage render(const Sbpl::Job &job, const QSize &label, QStringList *notes)
{
    QImage image(label, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own scope, so it has ended before the image is mirrored.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRect sheet(QPoint(0, 0), label);
        for (const Sbpl::Item &item : job.items) {
            // An item that starts outside the label is noted and still drawn.
            if (!sheet.contains(item.h, item.v))
                notes->append(QStringLiteral("item at V%1 H%2 starts outside the label").arg(item.v).arg(item.h));
            p.save();
            p.translate(item.h, item.v);
            // Each rotation step turns the item a further 90 degrees counterclockwise about its
            // origin.
            p.rotate(-90.0 * item.rotation);
            switch (item.kind) {
            case Sbpl::Item::Text:
                drawText(p, item);
                break;
            case Sbpl::Item::Barcode:
                drawBarcode(p, item, notes);
                break;
            case Sbpl::Item::Graphic:
                drawGraphic(p, item, notes);
                break;
            case Sbpl::Item::Line:
                // A vertical line is barWidth wide and barHeight tall; a horizontal line swaps the
                // two.
                if (item.vertical)
                    p.fillRect(0, 0, item.barWidth, item.barHeight, Qt::black);
                else
                    p.fillRect(0, 0, item.barHeight, item.barWidth, Qt::black);
                break;
            case Sbpl::Item::DataMatrix:
                drawDataMatrix(p, item, notes);
                break;
            }
            // Undoes this item's translate, rotate and text scale before the next item.
            p.restore();
        }
    }
    // Turned the way one reads the label.
    return image.mirrored(true, true).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace LabelPreview
