/*
 * Builds the controller's request frames and decodes the payloads of its replies. Every request
 * goes through frame, which puts STX and a length byte in front of command, subcommand and
 * optional data, and ETX behind them. 16-bit values travel low byte first, both when appendWord
 * writes them and when word reads them. Decoders read the payload from index 4, behind STX, LEN,
 * CMD and SUB. Member buffers are reused on every call, so one instance must not be used from two
 * threads at once.
 */
#include "controller/qv520.h"

namespace {
constexpr quint8 STX = 0x02;
constexpr quint8 ETX = 0x03;

// Low byte first: 0x04D2 appends D2, then 04.
void appendWord(QByteArray &data, quint16 value)
{
    data.append(char(value & 0xFF));
    data.append(char(value >> 8));
}
} // namespace

QV520::QV520() = default;

// sendData is overwritten on each call, so every frame starts from an empty buffer.
QByteArray QV520::frame(quint8 cmd, quint8 sub, const QByteArray &data)
{
    // LEN counts everything after itself: CMD, SUB, the data and ETX.
    sendData.clear();
    sendData.append(char(STX));
    sendData.append(char(data.size() + 3));
    sendData.append(char(cmd));
    sendData.append(char(sub));
    sendData.append(data);
    sendData.append(char(ETX));
    return sendData;
}

QByteArray QV520::readSoftwareVersion() { return frame(0x01, 0x01); }
QByteArray QV520::readErrorEnquiry() { return frame(0x10, 0x01); }
QByteArray QV520::deleteErrorEnquiry() { return frame(0x10, 0x81); }
QByteArray QV520::readNormalTemp() { return frame(0x22, 0x01); }
QByteArray QV520::readTempCalibration() { return frame(0x22, 0x02); }
QByteArray QV520::readProcessData() { return frame(0x30, 0x01); }

// writeNormalTemp(1234) yields 02 05 22 81 D2 04 03: a two-byte payload gives LEN 5 and a
// seven-byte frame.
QByteArray QV520::writeNormalTemp(quint16 normalTemp)
{
    QByteArray data;
    appendWord(data, normalTemp);
    return frame(0x22, 0x81, data);
}

QByteArray QV520::writeTempCalibration(tempCalibrationData c)
{
    QByteArray data;
    // Sixteen data bytes, the four nominal points first and then the four measured ones, each low
    // byte first, so LEN comes to 19.
    for (quint16 v : {c.normalTemp1, c.normalTemp2, c.normalTemp3, c.normalTemp4,
                      c.measuredTemp1, c.measuredTemp2, c.measuredTemp3, c.measuredTemp4})
        appendWord(data, v);
    return frame(0x22, 0x82, data);
}

// Combines the bytes at index and index + 1 into one word, low byte first; the reply must reach
// index + 1.
quint16 QV520::word(const QByteArray &reply, int index)
{
    tempUint8Low = quint8(reply.at(index));
    tempUint8High = quint8(reply.at(index + 1));
    tempUint16 = quint16(tempUint8Low | (tempUint8High << 8));
    return tempUint16;
}

QString QV520::convertSoftwareVersion(const QByteArray &reply)
{
    convertString.clear();
    // Payload 01 00 02 03 gives "1.2.3": the major number is a word, while the minor and patch
    // numbers are single bytes.
    const quint16 major = word(reply, 4);
    convertString = QString::number(major) + QLatin1Char('.')
        + QString::number(quint8(reply.at(6))) + QLatin1Char('.')
        + QString::number(quint8(reply.at(7)));
    return convertString;
}

QString QV520::convertErrorEnquiry(const QByteArray &reply)
{
    // Cleared first, so a code without a case returns an empty string rather than the previous
    // text.
    convertString.clear();
    tempUint8 = quint8(reply.at(4));
    switch (tempUint8) {
    case 0: convertString = QStringLiteral("No Error"); break;
    case 2: convertString = QStringLiteral("Tx Byte Timeout"); break;
    case 3: convertString = QStringLiteral("Telegramm Timeout"); break;
    case 4: convertString = QStringLiteral("STX"); break;
    case 5: convertString = QStringLiteral("ETX"); break;
    case 6: convertString = QStringLiteral("Data Length"); break;
    case 7: convertString = QStringLiteral("Command"); break;
    case 8: convertString = QStringLiteral("Sub Command"); break;
    case 9: convertString = QStringLiteral("Data Out Of Range"); break;
    case 12: convertString = QStringLiteral("Kolt Service"); break;
    default: break; // numbers the controller does not document read as no text
    }
    return convertString;
}

int QV520::convertNormalTemp(const QByteArray &reply)
{
    // The whole unsigned word is returned as an int, so the result lies in 0..65535 and is never
    // negative.
    return word(reply, 4);
}

QV520::processDataDaten QV520::convertProcessData(const QByteArray &reply)
{
    // Status word at bytes 4 and 5: 0x5008 sets all three flags, while 0x1000 sets only isClosed.
    const quint16 status = word(reply, 4);
    processDataDaten data;
    data.overtempDetected = intToBoolean(status & (1u << 3));
    data.isClosed = intToBoolean(status & (1u << 12));
    data.errorIsThere = intToBoolean(status & (1u << 14));
    data.actualTemperature = word(reply, 6);
    data.actualContactPressure = word(reply, 8);
    // Also kept as the last result, which lastProcessData returns.
    dataProcess = data;
    return dataProcess;
}
