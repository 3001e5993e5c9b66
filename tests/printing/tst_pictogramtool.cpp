#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace('\n', ""));
}

// The 256 grey steps of an 8-bit bitmap's palette, black first: blue, green,
// red, reserved.
QByteArray greyRamp()
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += QByteArray(3, char(i)) + '\0';
    return palette;
}
} // namespace

// The build-time tool that turns pixel-art pictures into the bitmaps the
// label printer is sent, run as the build runs it.
class TestPictogramTool : public QObject
{
    Q_OBJECT
private slots:
    void bitmapOfATinyPicture_data();
    void bitmapOfATinyPicture();
    void faultyPictureFailsTheBuild_data();
    void faultyPictureFailsTheBuild();
    void tablesForEveryPicture();

private:
    int run(const QStringList &arguments, QByteArray *errors = nullptr);
    QTemporaryDir m_dir;
};

int TestPictogramTool::run(const QStringList &arguments, QByteArray *errors)
{
    QProcess tool;
    tool.start(QStringLiteral(PICTOGRAM_TOOL), arguments);
    if (!tool.waitForFinished(30000))
        return -1;
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
}

void TestPictogramTool::bitmapOfATinyPicture_data()
{
    // columns: the picture file, the whole bitmap file
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("bitmap");

    // 3 x 2, 1 bit: rows of 4 bytes, a 2-entry palette, 62 + 8 = 70 bytes.
    QTest::newRow("1 bit, 3 x 2")
        << QByteArray("// a tiny one\n#..\n.#.\n")
        << hex("42 4D 46 00 00 00 00 00 00 00 3E 00 00 00"             // file header
               "28 00 00 00 03 00 00 00 02 00 00 00 01 00 01 00"       // size, width, height, planes, depth
               "00 00 00 00 08 00 00 00 40 1F 00 00 40 1F 00 00"       // compression, image size, 8000 dots/m
               "02 00 00 00 00 00 00 00"                               // colours used, important
               "00 00 00 00 FF FF FF 00"                               // black, white
               "BF FF FF FF"                                           // bottom row .#. then light padding
               "7F FF FF FF");                                         // top row #..
    // 9 x 1, 1 bit: the tenth to 32nd bits are light.
    QTest::newRow("1 bit, 9 x 1, second byte")
        << QByteArray("bits 1\r\n.......##\r\n")
        << hex("42 4D 42 00 00 00 00 00 00 00 3E 00 00 00"
               "28 00 00 00 09 00 00 00 01 00 00 00 01 00 01 00"
               "00 00 00 00 04 00 00 00 40 1F 00 00 40 1F 00 00"
               "02 00 00 00 00 00 00 00"
               "00 00 00 00 FF FF FF 00"
               "FE 7F FF FF");
    // 2 x 1, 8 bit: a 256-step palette, 1078 + 4 = 1082 bytes.
    QTest::newRow("8 bit, 2 x 1")
        << QByteArray("bits 8\n#.\n")
        << hex("42 4D 3A 04 00 00 00 00 00 00 36 04 00 00"
               "28 00 00 00 02 00 00 00 01 00 00 00 01 00 08 00"
               "00 00 00 00 04 00 00 00 40 1F 00 00 40 1F 00 00"
               "00 01 00 00 00 00 00 00")
               + greyRamp() + hex("00 FF FF FF");
}

void TestPictogramTool::bitmapOfATinyPicture()
{
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, bitmap);
    const QString source = m_dir.filePath("Tiny.txt");
    const QString output = m_dir.filePath("Tiny.bmp");
    TestSupport::writeFile(source, picture);
    QFile::remove(output);
    QCOMPARE(run({"--bmp", source, output}), 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toHex(' '), bitmap.toHex(' '));
}

void TestPictogramTool::faultyPictureFailsTheBuild_data()
{
    // columns: the picture file, what the tool says
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("message");
    QTest::newRow("rows of different widths") << QByteArray("##\n#\n") << "rows of different widths (1 and 2)";
    QTest::newRow("stray character in a row") << QByteArray("#x#\n") << "not a picture row: '#x#'";
    QTest::newRow("unknown depth") << QByteArray("bits 4\n#\n") << "not a depth line: 'bits 4'";
    QTest::newRow("no rows") << QByteArray("// nothing\n") << "no picture rows";
}

void TestPictogramTool::faultyPictureFailsTheBuild()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, message);
    const QString source = m_dir.filePath("Faulty.txt");
    TestSupport::writeFile(source, picture);
    QByteArray errors;
    QCOMPARE(run({"--bmp", source, m_dir.filePath("Faulty.bmp")}, &errors), 1);
    QVERIFY2(errors.contains(message.toUtf8()), errors.constData());
}

void TestPictogramTool::tablesForEveryPicture()
{
    QTemporaryDir pictures;
    TestSupport::writeFile(pictures.filePath("BMapB.txt"), "#\n");
    TestSupport::writeFile(pictures.filePath("BMapA.txt"), "bits 8\n.\n");
    TestSupport::writeFile(pictures.filePath("notes.md"), "not a picture");
    const QString output = m_dir.filePath("tables.cpp");
    QCOMPARE(run({pictures.path(), output}), 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // In name order, each with its byte count.
    QVERIFY(text.contains("    {\"BMapA\", BMapA, 1082},\n    {\"BMapB\", BMapB, 66},\n};\n"));
    QVERIFY(text.contains("const int Pictograms::entryCount = 2;\n"));
    // BMapB: 1 x 1 dark, so its only row is 7F FF FF FF, the table's end.
    QVERIFY(text.contains("0x7f, 0xff, 0xff, 0xff,\n};\n\n} // namespace"));
}

SEALER_TEST_MAIN(TestPictogramTool)
#include "tst_pictogramtool.moc"
