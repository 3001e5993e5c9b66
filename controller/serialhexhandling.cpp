/*
 * Turns the scene's calls into controller requests and the worker's results into scene signals.
 * Each request slot has qv520 build a frame and hands it, with a method and a timeout, to request.
 * While workerSerial is cleared, the frame is built and then dropped. The worker's results reach
 * the on-get slots, which re-emit them; only process data is reshaped, into two lists.
 */
#include "controller/serialhexhandling.h"

SerialHexHandling::SerialHexHandling(QObject *parent)
    : QObject(parent)
{
}

void SerialHexHandling::request(Worker::Method method, Worker::Timeout timeout, const QByteArray &frame)
{
    // One priority level for everything: the controller sees the requests in
    // exactly the order the scene made them.
    if (workerSerial)
        workerSerial->requestMethod(method, timeout, frame, Worker::Medium);
}

// The periodic update only polls process data, with Sekunde0_5, the shortest timeout used here.
void SerialHexHandling::serialUpdate()
{
    readProcessData();
}

void SerialHexHandling::readSoftwareVersion()
{
    // Reads use Sekunde3 except for the process-data poll; writes use Sekunde1 except for the
    // calibration write.
    request(Worker::Read, Worker::Sekunde3, qv520.readSoftwareVersion());
}

void SerialHexHandling::resetFailureMemory()
{
    request(Worker::Write, Worker::Sekunde1, qv520.deleteErrorEnquiry());
}

void SerialHexHandling::readFailureMemory()
{
    request(Worker::Read, Worker::Sekunde3, qv520.readErrorEnquiry());
}

void SerialHexHandling::writeNormalTemp(int normalTemp)
{
    // The quint16 cast keeps only the low 16 bits: -1 becomes 65535, and 70000 becomes 4464.
    request(Worker::Write, Worker::Sekunde1, qv520.writeNormalTemp(quint16(normalTemp)));
}

void SerialHexHandling::readNormalTemp()
{
    request(Worker::Read, Worker::Sekunde3, qv520.readNormalTemp());
}

void SerialHexHandling::writeTempCalibration(int normalTemp1, int normalTemp2, int normalTemp3, int normalTemp4,
                                             int measuredTemp1, int measuredTemp2, int measuredTemp3,
                                             int measuredTemp4)
{
    // Each argument is truncated to 16 bits in the same way, then stored in the member struct the
    // codec takes.
    tempCalibrationData.normalTemp1 = quint16(normalTemp1);
    tempCalibrationData.normalTemp2 = quint16(normalTemp2);
    tempCalibrationData.normalTemp3 = quint16(normalTemp3);
    tempCalibrationData.normalTemp4 = quint16(normalTemp4);
    tempCalibrationData.measuredTemp1 = quint16(measuredTemp1);
    tempCalibrationData.measuredTemp2 = quint16(measuredTemp2);
    tempCalibrationData.measuredTemp3 = quint16(measuredTemp3);
    tempCalibrationData.measuredTemp4 = quint16(measuredTemp4);
    request(Worker::Write, Worker::Sekunde3, qv520.writeTempCalibration(tempCalibrationData));
}

void SerialHexHandling::readTempCalibration()
{
    request(Worker::Read, Worker::Sekunde3, qv520.readTempCalibration());
}

void SerialHexHandling::readProcessData()
{
    request(Worker::Read, Worker::Sekunde0_5, qv520.readProcessData());
}

void SerialHexHandling::onGetProcessData(const QV520::processDataDaten &processData)
{
    convertedProcessData = processData;
    // Cleared so that each emit carries exactly three bools (overtemp, closed, error) and two
    // reals (temperature, pressure), in that order.
    boolToSendList.clear();
    qrealToSendList.clear();
    boolToSendList << convertedProcessData.overtempDetected << convertedProcessData.isClosed
                   << convertedProcessData.errorIsThere;
    // Divided in single precision and widened, as the scene has always seen
    // these values (1234 gives 123.40000153).
    qrealToSendList << qreal(float(convertedProcessData.actualTemperature) / 10.0f)
                    << qreal(float(convertedProcessData.actualContactPressure) / 100.0f);
    emit sendProcessData(boolToSendList, qrealToSendList);
}

// The three remaining slots pass the worker's decoded values on unchanged.
void SerialHexHandling::onGetNormalTemp(int temp)
{
    emit sendNormalTemp(temp);
}

void SerialHexHandling::onGetErrorString(const QString &errorString)
{
    emit sendErrorString(errorString);
}

void SerialHexHandling::onGetSoftwareVersion(const QString &number)
{
    emit sendSoftwareNummer(number);
}
