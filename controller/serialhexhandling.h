#pragma once

#include "controller/qv520.h"
#include "controller/worker.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The scene's only door to the sealer's controller: every request slot builds
// one frame and queues it on the serial worker; the worker's results come back
// to the result slots and are re-emitted in the form the scene consumes.
class SerialHexHandling : public QObject
{
    Q_OBJECT
public:
    explicit SerialHexHandling(QObject *parent = nullptr);

    // Set by main after construction; never owned here. Cleared when the
    // worker stops or is deleted, after which the request slots do nothing.
    QPointer<Worker> workerSerial;

public slots:
    void serialUpdate();
    void readSoftwareVersion();
    void resetFailureMemory();
    void readFailureMemory();
    void writeNormalTemp(int normalTemp);
    void readNormalTemp();
    void writeTempCalibration(int normalTemp1, int normalTemp2, int normalTemp3, int normalTemp4,
                              int measuredTemp1, int measuredTemp2, int measuredTemp3, int measuredTemp4);
    void readTempCalibration();
    void readProcessData();
    void onGetProcessData(const QV520::processDataDaten &processData);
    void onGetNormalTemp(int temp);
    void onGetErrorString(const QString &errorString);
    void onGetSoftwareVersion(const QString &number);

signals:
    void sendProcessData(QList<bool> boolDataList, QList<qreal> qrealDataList);
    void sendNormalTemp(int normalTemp);
    void sendErrorString(QString errorString);
    void sendSoftwareNummer(QString number);

private:
    void request(Worker::Method method, Worker::Timeout timeout, const QByteArray &frame);

    QV520 qv520;
    QV520::tempCalibrationData tempCalibrationData;
    QV520::processDataDaten convertedProcessData;
    QList<bool> boolToSendList;
    QList<qreal> qrealToSendList;
};
