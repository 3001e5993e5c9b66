/*
 * Checks the QV520 codec without any line: request frames are compared byte for byte, and replies
 * are decoded into a version text, an error text, a nominal temperature and process-data flags and
 * words. Each reply is assembled by the local reply() helper from a LEN, CMD, SUB and data, so
 * each decode test controls every byte the codec sees. Each *_data table feeds the test slot of
 * the same stem, which fetches the columns by name, so column names and types must match.
 */
#include "controller/qv520.h"
#include "testsupport.h"

namespace {
// Lets frames be written as spaced hex pairs: spaces are removed before decoding, so "02 03"
// becomes the two bytes 0x02 0x03.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A reply frame as the controller sends it: header, data, trailing byte, ETX.
QByteArray reply(quint8 len, quint8 cmd, quint8 sub, const QByteArray &data)
{
    QByteArray r;
    // LEN is taken from the caller, not computed, so each test passes the length the controller
    // would put there. Data starts at index 4, which the version table calls bytes 4..7.
    r.append(char(0x02)).append(char(len)).append(char(cmd)).append(char(sub)).append(data);
    r.append(char(0x00)).append(char(0x03));
    return r;
}
} // namespace

class TestQV520 : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void builderKeepsCopy();
    void softwareVersion_data();
    void softwareVersion();
    void errorTexts_data();
    void errorTexts();
    void normalTemp();
    void processData_data();
    void processData();
};

void TestQV520::requestFrames_data()
{
    // columns: frame built by the codec, exact bytes on the line
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // One codec builds every row, and builderKeepsCopy shows that a returned frame is not altered
    // by later builds.
    QV520 c;
    QTest::newRow("readSoftwareVersion") << c.readSoftwareVersion() << hex("02 03 01 01 03");
    QTest::newRow("readErrorEnquiry") << c.readErrorEnquiry() << hex("02 03 10 01 03");
    QTest::newRow("deleteErrorEnquiry") << c.deleteErrorEnquiry() << hex("02 03 10 81 03");
    QTest::newRow("readNormalTemp") << c.readNormalTemp() << hex("02 03 22 01 03");
    QTest::newRow("writeNormalTemp 0") << c.writeNormalTemp(0) << hex("02 05 22 81 00 00 03");
    // 16-bit values go low byte first: 0x1234 becomes 34 12, and LEN 0x05 counts CMD, SUB, the two
    // data bytes and ETX.
    QTest::newRow("writeNormalTemp 0x1234") << c.writeNormalTemp(0x1234) << hex("02 05 22 81 34 12 03");
    QTest::newRow("writeNormalTemp 0xFFFF") << c.writeNormalTemp(0xFFFF) << hex("02 05 22 81 FF FF 03");
    QTest::newRow("readTempCalibration") << c.readTempCalibration() << hex("02 03 22 02 03");
    QTest::newRow("readProcessData") << c.readProcessData() << hex("02 03 30 01 03");

    QV520::tempCalibrationData first;
    first.normalTemp1 = 0x0102;
    // Only normalTemp1 is set: 0x0102 lands as 02 01 in the first word, and the seven unset words
    // are expected as zeros. LEN 0x13 (19) counts CMD, SUB, sixteen data bytes and ETX.
    QTest::newRow("writeTempCalibration normalTemp1")
        << c.writeTempCalibration(first) << hex("02 13 22 82 02 01 0000 0000 0000 0000 0000 0000 0000 03");

    // Every field in its place, low byte first.
    QV520::tempCalibrationData all;
    // Each value's high byte names its group (0x1n nominal, 0x2n measured) and its low byte its
    // position, so a swapped or misplaced word shows in the hex.
    all.normalTemp1 = 0x1101; all.normalTemp2 = 0x1202; all.normalTemp3 = 0x1303; all.normalTemp4 = 0x1404;
    all.measuredTemp1 = 0x2105; all.measuredTemp2 = 0x2206; all.measuredTemp3 = 0x2307; all.measuredTemp4 = 0x2408;
    QTest::newRow("writeTempCalibration all fields")
        << c.writeTempCalibration(all) << hex("02 13 22 82 0111 0212 0313 0414 0521 0622 0723 0824 03");
}

void TestQV520::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Comparing hex text rather than raw bytes makes a failing row print both frames readably.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    // LEN counts everything after itself, ETX included.
    QCOMPARE(int(quint8(frame.at(1))), frame.size() - 2);
}

void TestQV520::builderKeepsCopy()
{
    // The returned frame is a copy: building the next one must not change it.
    QV520 c;
    // 130 is 0x82, so the frame must still read 82 00 after readProcessData has been built on the
    // same codec.
    const QByteArray first = c.writeNormalTemp(130);
    c.readProcessData();
    QCOMPARE(first, hex("02 05 22 81 82 00 03"));
}

void TestQV520::softwareVersion_data()
{
    // columns: bytes 4..7 of the reply, version text
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    // The first two data bytes form a little-endian 16-bit major number (E8 03 is 1000), and the
    // next two are printed as single bytes, giving 1000.2.7. FF FF FF FF gives 65535.255.255, so
    // no byte is sign-extended.
    QTest::newRow("1000.2.7") << hex("E8 03 02 07") << "1000.2.7";
    QTest::newRow("0.0.0") << hex("00 00 00 00") << "0.0.0";
    QTest::newRow("65535.255.255") << hex("FF FF FF FF") << "65535.255.255";
}

void TestQV520::softwareVersion()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QV520 c;
    // The reply carries LEN 0x07 and command 01/01 around the four data bytes of the row.
    QCOMPARE(c.convertSoftwareVersion(reply(0x07, 0x01, 0x01, data)), text);
}

void TestQV520::errorTexts_data()
{
    // columns: error number in the reply, text shown to service staff
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Numbers without a text (1, 10, 11, 13 and 255) must decode to an empty string, not a default
    // text or the text of the previous decode.
    const QList<QPair<int, QString>> table = {
        {0, "No Error"}, {1, ""}, {2, "Tx Byte Timeout"}, {3, "Telegramm Timeout"}, {4, "STX"},
        {5, "ETX"}, {6, "Data Length"}, {7, "Command"}, {8, "Sub Command"}, {9, "Data Out Of Range"},
        {10, ""}, {11, ""}, {12, "Kolt Service"}, {13, ""}, {255, ""},
    };
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TestQV520::errorTexts()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QV520 c;
    // A previous decode must not leak into the next one.
    c.convertErrorEnquiry(reply(0x04, 0x10, 0x01, QByteArray(1, char(12))));
    QCOMPARE(c.convertErrorEnquiry(reply(0x04, 0x10, 0x01, QByteArray(1, char(number)))), text);
}

void TestQV520::normalTemp()
{
    QV520 c;
    QCOMPARE(c.convertNormalTemp(reply(0x05, 0x22, 0x01, hex("82 00"))), 130);
    // FF FF must come back as 65535, so the two bytes are read as an unsigned little-endian word.
    QCOMPARE(c.convertNormalTemp(reply(0x05, 0x22, 0x01, hex("FF FF"))), 65535);
}

void TestQV520::processData_data()
{
    // columns: status word, temperature and force words, the three flags expected
    QTest::addColumn<quint16>("status");
    QTest::addColumn<quint16>("temperature");
    QTest::addColumn<quint16>("force");
    QTest::addColumn<bool>("overtemp");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("error");
    // Bit 3 is the overtemperature flag, bit 12 lever closed and bit 14 error. 0x5008 sets exactly
    // these three bits, and its complement 0xAFF7 sets every other bit and none of these.
    QTest::newRow("0x5008 all flags") << quint16(0x5008) << quint16(1234) << quint16(42000) << true << true << true;
    QTest::newRow("0xAFF7 no flag") << quint16(0xAFF7) << quint16(0) << quint16(65535) << false << false << false;
    QTest::newRow("bit 12 only") << quint16(0x1000) << quint16(1300) << quint16(0) << false << true << false;
    QTest::newRow("bit 3 only") << quint16(0x0008) << quint16(2500) << quint16(1) << true << false << false;
    QTest::newRow("bit 14 only") << quint16(0x4000) << quint16(1) << quint16(100) << false << false << true;
}

void TestQV520::processData()
{
    QFETCH(quint16, status);
    QFETCH(quint16, temperature);
    QFETCH(quint16, force);
    QByteArray data;
    // Each word goes low byte first: status 0x5008 becomes 08 50, which puts six data bytes behind
    // CMD and SUB.
    for (quint16 w : {status, temperature, force})
        data.append(char(w & 0xFF)).append(char(w >> 8));
    QV520 c;
    const QV520::processDataDaten d = c.convertProcessData(reply(0x09, 0x30, 0x01, data));
    QTEST(d.overtempDetected, "overtemp");
    QTEST(d.isClosed, "closed");
    QTEST(d.errorIsThere, "error");
    QCOMPARE(d.actualTemperature, temperature);
    QCOMPARE(d.actualContactPressure, force);
    // The codec also keeps the last decoded record, which lastProcessData returns after the call.
    QCOMPARE(c.lastProcessData().actualContactPressure, force);
}

SEALER_TEST_MAIN(TestQV520)
#include "tst_qv520.moc"
