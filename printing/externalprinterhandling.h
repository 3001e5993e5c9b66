#pragma once

#include "system/platform.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QTimer;

// The external label printer on USB: finds its device file, composes each
// label as one job in the printer's command language, writes it to the job
// file "label.txt" in the working directory and copies that file to the
// device through a shell ("cat label.txt > /dev/usb/LPn").
//
// Composing is apart from sending: the compose functions are pure, taking
// what the previous print left behind (positions, font, bar width) and
// giving the job's bytes and what this print leaves for the next one. The
// print slots compose on the handler's carried state, keep the state the
// job left, and hand the bytes to the sending part, which only sends.
//
// One copy runs at a time. A label asked for while the previous copy is
// still running waits in memory and is written and sent when that copy has
// ended, so the job file is never replaced under a running copy and no label
// is lost or printed twice. Each copy gets its own process object, released
// as soon as the copy has ended.
class ExternalPrinterHandling : public QObject
{
    Q_OBJECT
public:
    explicit ExternalPrinterHandling(const Platform &platform, QObject *parent = nullptr);
    ~ExternalPrinterHandling() override;

    // Text to the printer's character set: the West European letters the
    // printer has in code page 850 become their single byte there, "°" the
    // byte 0xA7, everything else UTF-8.
    QByteArray sonderZeichenKonventieren(const QString &text) const { return printerText(text); }
    static QByteArray printerText(const QString &text);

    // Device file of the detected printer (empty when none), and the one the
    // latest copy went to.
    QString detectedPrinter() const { return printerName; }
    QString lastPrinter() const { return linuxPrinter; }
    // Labels waiting for the running copy to end.
    int waitingJobs() const { return m_waiting.size(); }

    // One place of a label: its barcode switch, function key and value.
    struct Place
    {
        bool barcode = false;
        QString function;
        QString value;
    };
    // The arguments of a product label, as the scene hands them over.
    struct LabelRequest
    {
        bool unit = false;
        int labelSize = 0;
        int charSignWidth = 0;
        int labelcount = 1;
        int barcodeWidth = 0;
        bool udiIsActive = false;
        QList<Place> places;
    };
    // The 27 arguments of extPrintLabel in their order; false when there
    // are not 27 of them.
    static bool labelRequest(const QVariantList &arguments, LabelRequest *request);

    // What a label carries over to the next one: the font and bar width
    // chosen last, and the positions and steps of the layout loaded last (a
    // label size, character width or bar width other than 1 or 2 keeps them).
    struct LabelState
    {
        QString actualCharSize;
        QString actualBarcodeWidth;
        int vCntrText = 0;
        int hCntrText = 0;
        int vCntrBMp = 0;
        int hCntrBMp = 0;
        int vCntrBcode = 0;
        int hCntrBcode = 0;
        int lineStepText = 0;
        int lineStepBcode = 0;
        int lineStepBMp = 0;
        int printLinesMax = 0;
    };

    // The arguments of a UDI label that count: the header, the label size,
    // the UDI switch and the seven places' values.
    struct UdiRequest
    {
        QString header;
        int labelSize = 0;
        bool udiIsActive = false;
        QStringList values;
    };
    // The arguments of a seal-check printout.
    struct SealcheckRequest
    {
        bool unit = false;
        QString event, time, temp, contactPressure, speed, user, serial;
    };

    // One composed job: its bytes, and the state the next print starts from.
    struct Composed
    {
        QByteArray bytes;
        LabelState state;
    };
    static Composed composeLabel(const LabelRequest &request, LabelState state);
    static Composed composeUdiLabel(const UdiRequest &request, LabelState state);
    static Composed composeSealcheck(const SealcheckRequest &request, LabelState state);

    // The state the next print starts from.
    LabelState carriedState() const { return m_label; }

    // The bytes extPrintLabel would send for `request` now. Looking at a
    // label never changes the next one printed.
    QByteArray previewLabel(const LabelRequest &request) const;

    // A copy that has not ended after this long (a printer switched off or
    // out of paper takes no more bytes) is ended and reported in the log, and
    // the next label goes ahead; otherwise every later label would wait
    // behind it in memory, unseen.
    static constexpr int copyTimeLimitMsecs = 60000;
    void setCopyTimeLimit(int msecs) { m_copyTimeLimit = msecs; }

signals:
    void extPrinterAvaible();
    void extPrinterNotAvaible();

public slots:
    void checkIfExtPrinterIsAvaible();
    void extPrintLabel(bool unit, int labelSize, int charSignWidth, int labelcount, int barcodeWidth, bool udiIsActive,
                       bool barcode1IsActive, const QString &place1Function, const QString &place1Value,
                       bool barcode2IsActive, const QString &place2Function, const QString &place2Value,
                       bool barcode3IsActive, const QString &place3Function, const QString &place3Value,
                       bool barcode4IsActive, const QString &place4Function, const QString &place4Value,
                       bool barcode5IsActive, const QString &place5Function, const QString &place5Value,
                       bool barcode6IsActive, const QString &place6Function, const QString &place6Value,
                       bool barcode7IsActive, const QString &place7Function, const QString &place7Value);
    void extPrintUDILabel(const QString &udiHeaderString, bool unit, int labelSize, int charSignWidth, int labelcount,
                          int barcodeWidth, bool udiIsActive,
                          bool barcode1IsActive, const QString &place1Function, const QString &place1Value,
                          bool barcode2IsActive, const QString &place2Function, const QString &place2Value,
                          bool barcode3IsActive, const QString &place3Function, const QString &place3Value,
                          bool barcode4IsActive, const QString &place4Function, const QString &place4Value,
                          bool barcode5IsActive, const QString &place5Function, const QString &place5Value,
                          bool barcode6IsActive, const QString &place6Function, const QString &place6Value,
                          bool barcode7IsActive, const QString &place7Function, const QString &place7Value);
    void extPrintSealcheck(bool unit, const QString &event, const QString &time, const QString &temp,
                           const QString &contactPressure, const QString &speed, const QString &user,
                           const QString &serial);

private:
    using Places = QList<Place>;
    struct Job
    {
        QByteArray bytes;
        QString device;
    };
    class Stream;

    static void loadLayout(LabelState &state, int labelSize, bool udiIsActive);
    static QString pictogramFor(const QString &function, bool unit);
    // Keeps what the job leaves for the next print and sends its bytes.
    void print(const Composed &job);
    void queue(const QByteArray &job);
    void sendNext();
    void copyEnded(QProcess *process);
    void copyTimedOut();

    Platform m_platform;

    QProcess *printerWriteProcess = nullptr; // the running copy, if any
    QString printerName;
    QString linuxPrinter;
    const QString filename = QStringLiteral("label.txt");
    LabelState m_label;

    QList<Job> m_waiting;
    QTimer *m_copyTimer;
    int m_copyTimeLimit = copyTimeLimitMsecs;
};
