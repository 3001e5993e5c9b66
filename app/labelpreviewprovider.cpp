/*
 * Serves label preview pictures to the QML engine. requestImage takes the argument list out of the
 * image id and lets ExternalPrinterHandling turn it into a label request and produce the job
 * bytes. It then parses those bytes as SBPL and draws them with LabelPreview. Any failure along
 * the way yields a blank white small label rather than a null image.
 */
#include "app/labelpreviewprovider.h"

#include "printing/externalprinterhandling.h"
#include "printing/preview/labelpreview.h"
#include "printing/preview/sbpl.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

LabelPreviewProvider::LabelPreviewProvider(const ExternalPrinterHandling &printer)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_printer(printer)
{
}

QVariantList LabelPreviewProvider::arguments(const QString &id)
{
    static const QString prefix = QStringLiteral("label/");
    if (!id.startsWith(prefix))
        return {};
    // fromHex skips characters that are not hex digits, and text that is not a JSON array gives an
    // empty list; "label/5b5d" decodes to [] and so to no arguments.
    const QByteArray json = QByteArray::fromHex(id.mid(prefix.size()).toLatin1());
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isArray() ? document.array().toVariantList() : QVariantList();
}

QImage LabelPreviewProvider::picture(const QByteArray &job, int labelSize)
{
    const Sbpl::Job parsed = Sbpl::parse(job);
    if (!parsed.error.isEmpty()) {
        qDebug() << "Label preview: job not understood: " << parsed.error;
        return QImage();
    }
    // The values 1 and 2 choose a fixed roll; any other value, 0 included, sizes the label from
    // the parsed job.
    const QSize label = labelSize == 1   ? LabelPreview::smallLabel()
                        : labelSize == 2 ? LabelPreview::largeLabel()
                                         : LabelPreview::labelFor(parsed);
    QStringList notes;
    return LabelPreview::render(parsed, label, &notes);
}

QImage LabelPreviewProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    ExternalPrinterHandling::LabelRequest request;
    QImage image;
    if (ExternalPrinterHandling::labelRequest(arguments(id), &request))
        image = picture(m_printer.previewLabel(request), request.labelSize);
    else
        qDebug() << "Label preview: not a label: " << id.left(80);
    if (image.isNull()) {
        image = QImage(LabelPreview::smallLabel(), QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    if (size)
        *size = image.size();
    // *size reports the unscaled picture. Only a valid, non-empty requested size scales it,
    // keeping the aspect ratio.
    if (requestedSize.isValid() && !requestedSize.isEmpty())
        return image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
