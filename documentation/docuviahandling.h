#pragma once

#include "system/platform.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

// Writes the documentation files: one record per sealing process into the
// per-device file of the day on the stick, one per validation run into the
// day's validation file, and one per trace-log event into the running trace
// file on the network share; copies the trace file to the stick and empties
// the share's folder. Paths given by the scene are device paths ("/data/...",
// "/home/orvo/...").
class DocuviaHandling : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit DocuviaHandling(const Platform &platform, QObject *parent = nullptr);

    // Where "now" comes from for the dated folders and the validation record
    // (local time); the system clock unless a test sets another.
    void setClock(Clock clock);

signals:
    // The trace file is on the stick.
    void sendTracelogToUSBFinished();
    // The copy to the stick failed (no stick, no trace file, stick full):
    // the stick does not hold the trace file.
    void sendTracelogToUSBFailed();

public slots:
    void saveDocuviaToCSV(const QString &path, const QString &deviceNumber, const QString &status,
                          const QString &dateTime, const QString &event, int temp, int contactPressure,
                          double time, int peaceCounterTotal, const QString &serialNumber,
                          const QString &packingName, const QString &userName, const QString &haltBarkeitsDatum,
                          const QString &charge, const QString &text, const QString &sterilart,
                          const QString &sterilisator, const QString &CEDaten, int menge,
                          const QString &datenBarcode, const QString &refData);
    void saveQualenCSV(const QString &path, int choosenTemp, int tempHigh, int optimumTemp);
    void saveTracelogToCSV(const QString &path, const QString &state, const QString &dateTime, const QString &user,
                           const QString &event, const QString &temp, const QString &contactPressure,
                           const QString &time);
    void saveTracelogToUSB(const QString &usbPath, const QString &serial);
    void deleteNetworkData();

private:
    // Makes sure path/yyyy/MM/dd exists for `today`, one level at a time (the
    // path itself is never created: a missing stick must not become a local
    // folder), and returns it as a file-system path.
    QString datedFolder(const QString &path, const QDate &today) const;

    Platform m_platform;
    Clock m_clock;
};
