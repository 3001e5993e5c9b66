#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickImageProvider>
#include <QVariantList>

class ExternalPrinterHandling;

// The picture of the label the printer settings would print now, for the
// scene as "image://labelpreview/label/<hex>": <hex> is the UTF-8 of a JSON
// array with the 27 arguments of the product label, in hexadecimal (so no
// value can be taken for part of the address). The picture is drawn from the
// very bytes the printer handler would send, by the printer's own reading of
// them, without sending anything or changing what the next label carries
// over.
class LabelPreviewProvider : public QQuickImageProvider
{
public:
    explicit LabelPreviewProvider(const ExternalPrinterHandling &printer);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The 27 arguments out of an address's id; empty when it holds none.
    static QVariantList arguments(const QString &id);
    // The picture of one job on the roll of `labelSize` (1 the small, 2 the
    // large, else the roll it fits).
    static QImage picture(const QByteArray &job, int labelSize);

private:
    const ExternalPrinterHandling &m_printer;
};
