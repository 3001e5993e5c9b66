#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Codec of the controller's serial frames: builds every request the terminal
// sends and decodes every reply it interprets. No I/O, no threads; one
// instance per thread (the facade builds, the worker decodes).
class QV520
{
public:
    // The four calibration points of the heater: nominal (set) temperature and
    // the temperature measured at it.
    struct tempCalibrationData {
        quint16 normalTemp1 = 0;
        quint16 normalTemp2 = 0;
        quint16 normalTemp3 = 0;
        quint16 normalTemp4 = 0;
        quint16 measuredTemp1 = 0;
        quint16 measuredTemp2 = 0;
        quint16 measuredTemp3 = 0;
        quint16 measuredTemp4 = 0;
    };

    // The controller's live state.
    struct processDataDaten {
        bool overtempDetected = false;
        bool isClosed = false;
        bool errorIsThere = false;
        quint16 actualTemperature = 0;     // tenths of a degree Celsius
        quint16 actualContactPressure = 0; // hundredths of a newton
    };

    QV520();

    // Request frames.
    QByteArray readSoftwareVersion();
    QByteArray readErrorEnquiry();
    QByteArray deleteErrorEnquiry();
    QByteArray readNormalTemp();
    QByteArray writeNormalTemp(quint16 normalTemp);
    QByteArray readTempCalibration();
    QByteArray writeTempCalibration(tempCalibrationData calibration);
    QByteArray readProcessData();

    // Reply decoders; each takes the whole reply, STX at index 0, already
    // checked by the worker's framing.
    QString convertSoftwareVersion(const QByteArray &reply);
    QString convertErrorEnquiry(const QByteArray &reply);
    int convertNormalTemp(const QByteArray &reply);
    processDataDaten convertProcessData(const QByteArray &reply);

    static bool intToBoolean(int value) { return value != 0; }

    processDataDaten lastProcessData() const { return dataProcess; }

private:
    QByteArray frame(quint8 cmd, quint8 sub, const QByteArray &data = QByteArray());
    quint16 word(const QByteArray &reply, int index);

    QByteArray sendData;
    QString convertString;
    quint16 tempUint16 = 0;
    quint8 tempUint8 = 0;
    quint8 tempUint8Low = 0;
    quint8 tempUint8High = 0;
    processDataDaten dataProcess;
};
