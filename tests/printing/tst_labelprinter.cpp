// The simulated label printer: how it cuts what it receives into jobs, how
// it draws them, and the device file a real `cat` writes to.

#include "labelgolden.h"
#include "labelpreview.h"
#include "printer.h"
#include "sbpl.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <sys/stat.h>

using TestSupport::Sandbox;

namespace {

const QByteArray workedExample =
    golden("echo - e ^A^V235^H330^%2^L0101^XSA7^V235^H418^%2^L0202^GM0110,{BMapLot}^Q1^Z\n");
const QByteArray udiExample = golden("echo - e ^A^V235^H330^%2^L0101^XU+A123BJC5D6E71"
                                     "^V220^H418^%2^L0202^GM1590,{BMapHIBC}"
                                     "^V170^H418^2D50,03,03,000,000^DN0015,+A123BJC5D6E71G^Q1^Z\n");

int darkIn(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    }
    return n;
}

QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real writer: the shell copying a file onto the device, as the terminal does.
bool catOnto(const QString &device, const QByteArray &bytes, const QString &scratch)
{
    QFile f(scratch);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    // A job fits the pipe's buffer, so the copy ends before the printer,
    // which reads in this thread's event loop, has taken it.
    QProcess sh;
    sh.start("/bin/sh", {"-c", "cat '" + scratch + "' > '" + device + "'"});
    return sh.waitForFinished(10000) && sh.exitCode() == 0;
}

} // namespace

class TestLabelPrinter : public QObject
{
    Q_OBJECT
private slots:
    void jobsAreCutAtTheirEnd_data();
    void jobsAreCutAtTheirEnd();
    void jobsNotUnderstood_data();
    void jobsNotUnderstood();
    void previewDrawsItemsWhereTheyBelong();
    void deviceKeepsAndDrawsEveryJob();
};

void TestLabelPrinter::jobsAreCutAtTheirEnd_data()
{
    // columns: what one writer sent, the jobs it must be cut into
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QList<QByteArray>>("jobs");
    QTest::newRow("one job") << workedExample << QList<QByteArray>{workedExample};
    QTest::newRow("two jobs in one go") << workedExample + udiExample << QList<QByteArray>{workedExample, udiExample};
    // The bitmap holds ESC Z LF: data, not the job's end.
    const QByteArray trap = golden("^A^V010^H010^GM0006,") + QByteArray("\x1bZ\n\x1bZ\n", 6) + golden("^Q1^Z\n");
    QTest::newRow("end command inside a bitmap") << trap << QList<QByteArray>{trap};
    QTest::newRow("blanks after the job stay with it")
        << workedExample + "\n \n" << QList<QByteArray>{workedExample + "\n \n"};
    QTest::newRow("junk after a job is a job of its own")
        << workedExample + "junk" << QList<QByteArray>{workedExample, "junk"};
    QTest::newRow("no job start") << QByteArray("hello printer\n") << QList<QByteArray>{"hello printer\n"};
}

void TestLabelPrinter::jobsAreCutAtTheirEnd()
{
    QFETCH(QByteArray, sent);
    QFETCH(QList<QByteArray>, jobs);
    QCOMPARE(Sbpl::split(sent), jobs);
}

void TestLabelPrinter::jobsNotUnderstood_data()
{
    // columns: the job, the reason the printer gives
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown command") << golden("^A^V010^K1^Q1^Z\n") << "unknown command ESC 4b 31 at byte 7";
    QTest::newRow("graphic cut short") << golden("^A^GM0110,BM^Q1^Z\n") << "graphic cut short at byte 2";
    QTest::newRow("symbol data longer than announced")
        << golden("^A^2D50,03,03,000,000^DN0002,+AB^Q1^Z\n") << "more Data Matrix data than announced at byte 31";
    QTest::newRow("no end") << golden("^A^V010^H010^XSabc") << "no job end (ESC Z)";
    QTest::newRow("no start") << QByteArray("V010") << "no job start (ESC A)";
}

void TestLabelPrinter::jobsNotUnderstood()
{
    QFETCH(QByteArray, job);
    QFETCH(QString, reason);
    QCOMPARE(Sbpl::parse(job).error, reason);
}

void TestLabelPrinter::previewDrawsItemsWhereTheyBelong()
{
    // The worked example, turned as one reads it: the batch pictogram at the
    // top left (the printer's H 368..418, V 211..235 turned by 180 degrees),
    // the batch text to its right, nothing anywhere else.
    QStringList notes;
    const Sbpl::Job example = Sbpl::parse(workedExample);
    QVERIFY(example.error.isEmpty());
    QCOMPARE(LabelPreview::labelFor(example), QSize(440, 264));
    const QImage label = LabelPreview::render(example, LabelPreview::labelFor(example), &notes);
    QCOMPARE(notes, QStringList());
    QCOMPARE(label.size(), QSize(440, 264));
    const QRect pictogram(22, 29, 50, 24);
    const QRect text(110, 29, 40, 20);
    QVERIFY(darkIn(label, pictogram) > 150); // the frame and the letters of LOT
    QVERIFY(darkIn(label, text) > 20);       // A7
    QCOMPARE(darkIn(label, label.rect()), darkIn(label, pictogram) + darkIn(label, text));

    // The UDI example: the HIBC logo, then a Data Matrix of 3-dot cells below
    // it, solid along its left and bottom edges as the symbol's finder is.
    const QImage udi = LabelPreview::render(Sbpl::parse(udiExample), QSize(440, 264), &notes);
    QCOMPARE(notes, QStringList());
    QVERIFY(darkIn(udi, QRect(22, 44, 64, 32)) > 150);
    const QRect symbol(22, 94, 48, 48); // 16 x 16 cells hold the 15 characters
    const int dark = darkIn(udi, symbol);
    QVERIFY2(dark > symbol.width() * symbol.height() / 3 && dark < symbol.width() * symbol.height() * 2 / 3,
             qPrintable(QString::number(dark)));
    QCOMPARE(darkIn(udi, QRect(symbol.left(), symbol.top(), 3, symbol.height())), 3 * symbol.height());
    QCOMPARE(darkIn(udi, QRect(symbol.left(), symbol.bottom() - 2, symbol.width(), 3)), 3 * symbol.width());
    QCOMPARE(darkIn(udi, QRect(symbol.left(), symbol.top() - 6, symbol.width(), 6)), 0);

    // A larger label is taken when an item starts beyond the small one.
    QCOMPARE(LabelPreview::labelFor(Sbpl::parse(golden("^A^V320^H342^XSx^Q1^Z\n"))), QSize(480, 352));
}

void TestLabelPrinter::deviceKeepsAndDrawsEveryJob()
{
    Sandbox box;
    LabelPrinter printer(box.root());
    QString error;
    QVERIFY(!printer.switchOn("LP5", QSize(), &error));
    QVERIFY(printer.switchOn("LP3", QSize(), &error));
    const QString device = box.path("/dev/usb/LP3");
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

    // Two copies one after the other, then one with two jobs and junk.
    const QString scratch = box.path("/tmp/label.txt");
    QVERIFY(catOnto(device, workedExample, scratch));
    QVERIFY(catOnto(device, udiExample, scratch));
    QVERIFY(catOnto(device, workedExample + udiExample + "junk", scratch));
    const QString folder = box.path("/sim/printer/");
    QTRY_COMPARE(readAll(folder + "jobs.log").count('\n'), 5);
    const QList<QByteArray> expected = {workedExample, udiExample, workedExample, udiExample, "junk"};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(readAll(folder + QString("job-%1.sbpl").arg(n)), expected.at(n - 1));
    QCOMPARE(QImage(folder + "job-1.png").size(), QSize(440, 264));
    QVERIFY(QFileInfo::exists(folder + "job-4.png"));
    QVERIFY(!QFileInfo::exists(folder + "job-5.png"));
    const QList<QByteArray> log = readAll(folder + "jobs.log").split('\n');
    QCOMPARE(log.at(0), QByteArray("job-1 LP3 178 bytes: 55 x 33 mm, 1 copy"));
    QCOMPARE(log.at(4), QByteArray("job-5 LP3 4 bytes: not understood: no job start (ESC A)"));

    // Unplugged, the device file is gone; what a writer then leaves in an
    // ordinary file is taken as a job when the printer comes back, and the
    // numbers go on from the jobs already kept.
    printer.switchOff();
    QVERIFY(!QFileInfo::exists(device));
    box.writeFile("/dev/usb/LP3", workedExample);
    LabelPrinter again(box.root());
    QVERIFY(again.switchOn("LP3", QSize(480, 352), &error));
    QCOMPARE(readAll(folder + "job-6.sbpl"), workedExample);
    QCOMPARE(QImage(folder + "job-6.png").size(), QSize(480, 352));
    QVERIFY(::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

    // A pipe left by a simulator that was killed goes at the next start; a
    // test's plain device file stays.
    QVERIFY(::mkfifo(QFile::encodeName(box.path("/dev/usb/LP2")).constData(), 0666) == 0);
    box.writeFile("/dev/usb/LP1");
    LabelPrinter(box.root()).removeStalePipes();
    QVERIFY(!QFileInfo::exists(box.path("/dev/usb/LP2")));
    QVERIFY(QFileInfo::exists(box.path("/dev/usb/LP1")));
}

SEALER_GUI_TEST_MAIN(TestLabelPrinter)
#include "tst_labelprinter.moc"
