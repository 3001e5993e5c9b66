/*
 * Checks the documentation writer against exact file bytes: per-sealing records appended to a day
 * file on the stick, validation records, the trace log on the share, and copying that log to the
 * stick. Each test builds a Writer, which joins a sandbox, a runner that records shell commands
 * and a clock the test moves. The per-seal records go to /year/month/day/SERIAL.csv below the
 * mount point. A header without a line break comes first, and each record begins with "\n", so no
 * file ends in a line break. Plain appends run no shell command; only the copy and the delete go
 * through the runner.
 */
#include "documentation/docuviahandling.h"
#include "recordingcommandrunner.h"
#include "system/shellcommandrunner.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

using TestSupport::Sandbox;

namespace {

// Seventeen columns, each closed by ";", which is why recordColumns counts 3 * 17 semicolons for a
// header and two records.
const QByteArray kDocuviaHeader = "State;Date/Time;Event;T;F;s;Pce cntr;ID;Expiry-Date;LOT;Info;Sterilizer;CE;qnty;"
                                  "Scanner;Reference;Serial;";
// Seven columns, each closed by ";", as in every trace record below.
const QByteArray kTraceHeader = "State;Date/Time;ID;Event;Temp;ContactPressure;Time;";

// The values of one sealing as the scene hands them over; a test changes
// what it is about.
struct Sealing {
    QString status = "OK";
    QString dateTime = "12.12.2026 10:15:30";
    int temp = 180;
    int force = 420;
    // Written with one decimal, so this default shows up as "2.5" in the expected records.
    double time = 2.46;
    int counter = 1234;
    // Passed as UTF-8 and expected in the file as the UTF-8 bytes C3 BC.
    QString user = QString::fromUtf8("Müller");
    QString expiry = "12.06.2027";
    QString batch = "LOT-7";
    QString text = "Sieb 3";
    QString sterilizer = "Steri A";
    QString ce = "CE 0123";
    int quantity = 5;
    QString scanner = "scanner";
    QString ref = "REF-9";

    // The serial "SN4711" names the file and closes each record; "Packliste 1" and "Dampf" appear
    // in none of the expected lines.
    void saveTo(DocuviaHandling &docuvia) const
    {
        docuvia.saveDocuviaToCSV("/data/media/usb0", "SN4711", status, dateTime, "Process", temp, force, time,
                                 counter, "SN4711", "Packliste 1", user, expiry, batch, text, "Dampf", sterilizer,
                                 ce, quantity, scanner, ref);
    }
};

} // namespace
// Sealing must be a registered metatype for QTest::addColumn and QFETCH; the macro has to sit at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Sealing)
namespace {

// Parses "yyyy-MM-dd HH:mm:ss"; any other form gives an invalid QDateTime.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

// A sandbox with a stick and a share, and the writer under a clock the test
// sets (12.12.2026 10:15:31 unless it says otherwise).
struct Writer {
    Sandbox box;
    RecordingCommandRunner sh;
    // Declared after box and sh, so both are built before the writer that uses their paths and
    // runner.
    DocuviaHandling docuvia {Platform(box.paths(), sh)};
    QDateTime now = at("2026-12-12 10:15:31");

    // The lambda reads now on each call, so setting w.now between saves moves the writer's clock;
    // it captures this, so a Writer must stay where it was built.
    Writer() { docuvia.setClock([this] { return now; }); }
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows of the slot of the same
// name.
class TestDocuviaHandling : public QObject
{
    Q_OBJECT
private slots:
    void sealingsOfOneDayShareTheDayFile();
    void sealingJustAfterMidnightStartsTheNewDay();
    void recordColumns_data();
    void recordColumns();
    void missingStickCreatesNothing();
    void cutWriteLeavesNoHalfRecord();
    void validationRecord();
    void traceFileRecreatedAfterDeletingNetworkData();
    void traceCopyToStick_data();
    void traceCopyToStick();
};

void TestDocuviaHandling::sealingsOfOneDayShareTheDayFile()
{
    Writer w;

    Sealing first;
    first.saveTo(w.docuvia);
    const QByteArray firstRecord = "\nOK;12.12.2026 10:15:30;Process;180;420;2.5;1234;M\xC3\xBCller;12.06.2027;LOT-7;"
                                   "Sieb 3;Steri A;CE 0123;5;scanner;REF-9;SN4711;";
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv"), kDocuviaHeader + firstRecord);

    Sealing second;
    second.status = "ER 9";
    second.dateTime = "12.12.2026 10:16:02";
    second.force = 660;
    second.time = 3;
    second.counter = 1235;
    second.saveTo(w.docuvia);
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv"),
             kDocuviaHeader + firstRecord
                 + "\nER 9;12.12.2026 10:16:02;Process;180;660;3.0;1235;M\xC3\xBCller;12.06.2027;LOT-7;Sieb 3;"
                   "Steri A;CE 0123;5;scanner;REF-9;SN4711;");
    // Appending to the stick's file needs no shell command.
    QVERIFY(w.sh.commands().isEmpty());
}

void TestDocuviaHandling::sealingJustAfterMidnightStartsTheNewDay()
{
    Writer w;
    // With the clock two seconds before the new year, the second save, after midnight, must open
    // 2027/01/01 with a fresh header.
    w.now = at("2026-12-31 23:59:58");

    Sealing late;
    late.dateTime = "31.12.2026 23:59:58";
    late.saveTo(w.docuvia);
    w.now = at("2027-01-01 00:00:03");
    Sealing early;
    early.dateTime = "01.01.2027 00:00:03";
    early.saveTo(w.docuvia);

    const QByteArray rest = ";Process;180;420;2.5;1234;M\xC3\xBCller;12.06.2027;LOT-7;Sieb 3;Steri A;CE 0123;5;"
                            "scanner;REF-9;SN4711;";
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/31/SN4711.csv"),
             kDocuviaHeader + "\nOK;31.12.2026 23:59:58" + rest);
    QCOMPARE(w.box.readFile("/data/media/usb0/2027/01/01/SN4711.csv"),
             kDocuviaHeader + "\nOK;01.01.2027 00:00:03" + rest);
}

void TestDocuviaHandling::recordColumns_data()
{
    // columns: the sealing as handed over, the record's line as written
    QTest::addColumn<Sealing>("sealing");
    QTest::addColumn<QByteArray>("line");

    Sealing off;
    // Items the scene hands over as "n/a" and a quantity of 0 are written unchanged.
    off.expiry = off.batch = off.text = off.sterilizer = off.ce = off.scanner = off.ref = off.user = "n/a";
    off.quantity = 0;
    QTest::newRow("items switched off")
        << off << QByteArray("\nOK;12.12.2026 10:15:30;Process;180;420;2.5;1234;n/a;n/a;n/a;n/a;n/a;n/a;0;n/a;n/a;SN4711;");

    Sealing t;
    t.user = t.batch = t.text = t.sterilizer = t.ce = "x";
    t.ref = "r";
    const QByteArray tail = ";1234;x;12.06.2027;x;x;x;x;5;scanner;r;SN4711;";
    // One decimal, rounded: 2.46 gives "2.5", 2.44 gives "2.4", 0.96 gives "1.0", and whole
    // numbers keep ".0".
    const QList<QPair<double, QByteArray>> times = {{2.46, "2.5"}, {3, "3.0"}, {2.44, "2.4"}, {0.96, "1.0"},
                                                    {12.0, "12.0"}};
    for (const auto &time : times) {
        t.time = time.first;
        // The expected text names the row, so each row name is unique.
        QTest::newRow(QByteArray("time " + time.second).constData())
            << t << QByteArray("\nOK;12.12.2026 10:15:30;Process;180;420;" + time.second + tail);
    }

    // A ";" would add a column, a line break would split the record: both
    // are cleaned, everything else stays as it was typed.
    Sealing s = t;
    s.time = 2.5;
    s.batch = "LOT;7";
    s.text = "Sieb 3\r\nzweite Zeile";
    s.ref = "a\nb\rc";
    s.scanner = QString::fromUtf8("Größe;XL\u2028rot");
    QTest::newRow("semicolon and line breaks")
        << s
        << QByteArray("\nOK;12.12.2026 10:15:30;Process;180;420;2.5;1234;x;12.06.2027;LOT,7;Sieb 3 zweite Zeile;x;x;5;"
                      "Gr\xC3\xB6\xC3\x9F" "e,XL rot;a b c;SN4711;");
    Sealing date = t;
    date.time = 2.5;
    date.dateTime = "12.12.2026\n10:15:30";
    // A line break in the time stamp becomes a blank as well.
    QTest::newRow("line break in the time stamp")
        << date << QByteArray("\nOK;12.12.2026 10:15:30;Process;180;420;2.5" + tail);
}

void TestDocuviaHandling::recordColumns()
{
    QFETCH(Sealing, sealing);
    QFETCH(QByteArray, line);
    Writer w;
    sealing.saveTo(w.docuvia);
    // A second save proves the header is written once and the record appended after it.
    sealing.saveTo(w.docuvia);
    const QByteArray content = w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv");
    QCOMPARE(content, kDocuviaHeader + line + line);
    // Exactly two: one before each record, none at the end and none left inside a cleaned field.
    QCOMPARE(content.count('\n'), 2);
    QCOMPARE(content.count(';'), 3 * 17);
}

void TestDocuviaHandling::missingStickCreatesNothing()
{
    // Without the mount point no folder may appear in its place: the path
    // itself is never created, only the dated levels below it.
    Writer w;
    // Removing the mount point stands for a stick that is not plugged in.
    QDir(w.box.path("/data/media/usb0")).removeRecursively();
    TestSupport::expectWarning(QRegularExpression("Documentation record lost"));
    Sealing().saveTo(w.docuvia);
    QVERIFY(!QFileInfo::exists(w.box.path("/data/media/usb0")));

    // Year and month there, the day not yet: only the day is added.
    QVERIFY(QDir().mkpath(w.box.path("/data/media/usb0/2026/12")));
    Sealing().saveTo(w.docuvia);
    QVERIFY(QFileInfo::exists(w.box.path("/data/media/usb0/2026/12/12/SN4711.csv")));
}

void TestDocuviaHandling::cutWriteLeavesNoHalfRecord()
{
    // A write that stops part-way (here: the file-size limit, as a full
    // stick would) must not leave half a record that the next one continues.
    Writer w;
    Sealing().saveTo(w.docuvia);
    const QByteArray before = w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv");

    // By default SIGXFSZ ends the process; ignored, a write past the limit just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    // Twenty bytes more than the file holds is less than one record, so the write stops part-way
    // through it.
    tight.rlim_cur = rlim_t(before.size() + 20);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    TestSupport::expectWarning(QRegularExpression("Documentation record lost"));
    Sealing second;
    second.counter = 1235;
    second.saveTo(w.docuvia);
    // Restored before reading, so the later saves and the rest of the run are not limited.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    // The failed save leaves the file byte for byte as before.
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv"), before);

    second.counter = 1236;
    second.saveTo(w.docuvia);
    // The next record follows the first directly, with no fragment of 1235 between them.
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/12/SN4711.csv"),
             before + "\nOK;12.12.2026 10:15:30;Process;180;420;2.5;1236;M\xC3\xBCller;12.06.2027;LOT-7;Sieb 3;"
                      "Steri A;CE 0123;5;scanner;REF-9;SN4711;");
}

void TestDocuviaHandling::validationRecord()
{
    Writer w;
    // The validation record takes its time from the clock, to the minute; 10:20:59 is written
    // "10:20", cut and not rounded.
    w.docuvia.saveQualenCSV("/data/media/usb0", 180, 190, 175);
    w.now = at("2026-12-12 10:20:59");
    w.docuvia.saveQualenCSV("/data/media/usb0", 150, 160, 148);
    QCOMPARE(w.box.readFile("/data/media/usb0/2026/12/12/Qualen.csv"),
             QByteArray("State;Date/Time;Event;SetTemp;OverTemp;OptimalTemp;"
                        "\nOK;12.12.2026 10:15;Qualen;180;190;175;"
                        "\nOK;12.12.2026 10:20;Qualen;150;160;148;"));
}

void TestDocuviaHandling::traceFileRecreatedAfterDeletingNetworkData()
{
    // The real shell empties the sandbox's share folder.
    Sandbox box;
    // The real shell runs here, so the deletion really empties the share folder.
    ShellCommandRunner sh;
    DocuviaHandling docuvia(Platform(box.paths(), sh));
    docuvia.saveTracelogToCSV("/home/orvo/Network", "OK", "12.12.2026 10:15:30", "Meier", "Process", "180", "420",
                              "2.5");
    // The ";" in the event becomes "," as in the per-seal file.
    docuvia.saveTracelogToCSV("/home/orvo/Network", "Error E9", "12.12.2026 10:16:00", "Meier", "Error;E9", "0",
                              "0", "0");
    QCOMPARE(box.readFile("/home/orvo/Network/Tracelog1.csv"),
             kTraceHeader + "\nOK;12.12.2026 10:15:30;Meier;Process;180;420;2.5;"
                            "\nError E9;12.12.2026 10:16:00;Meier;Error,E9;0;0;0;");

    // A dated subfolder shows that the deletion removes folders too.
    QVERIFY(QDir().mkpath(box.path("/home/orvo/Network/2026/12")));
    docuvia.deleteNetworkData();
    QVERIFY(QDir(box.path("/home/orvo/Network")).isEmpty());
    // Only the share's contents go; its parent stays.
    QVERIFY(QFileInfo::exists(box.path("/home/orvo")));

    // After the deletion the next trace save starts the file again with its header.
    docuvia.saveTracelogToCSV("/home/orvo/Network", "OK", "12.12.2026 10:17:00", "Meier", "Login", "0", "0", "0");
    QCOMPARE(box.readFile("/home/orvo/Network/Tracelog1.csv"),
             kTraceHeader + "\nOK;12.12.2026 10:17:00;Meier;Login;0;0;0;");
}

void TestDocuviaHandling::traceCopyToStick_data()
{
    // columns: serial number, target operand of the copy (ROOT = the sandbox
    // root), exit code of the copy, whether the copy is reported done (else
    // failed)
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("done");
    QTest::newRow("copied") << "SN4711" << "ROOT/data/media/usb0/Tracelog-SN4711.csv" << 0 << true;
    QTest::newRow("copy failed") << "SN4711" << "ROOT/data/media/usb0/Tracelog-SN4711.csv" << 1 << false;
    // The row's exit code is handed to the copy unchanged; every nonzero code tested counts as
    // failed.
    QTest::newRow("stick full") << "SN4711" << "ROOT/data/media/usb0/Tracelog-SN4711.csv" << 28 << false;
    // A serial typed with shell characters stays one word and runs nothing.
    QTest::newRow("serial with blank, quote and ;")
        << "SN 47'11;reboot" << "'ROOT/data/media/usb0/Tracelog-SN 47'\\''11;reboot.csv'" << 0 << true;
    // A "/" would name a folder on the stick that does not exist; the file
    // name is cleaned as the per-seal file's name is.
    QTest::newRow("serial with slashes") << "SN/47/11" << "ROOT/data/media/usb0/Tracelog-SN_47_11.csv" << 0 << true;
}

void TestDocuviaHandling::traceCopyToStick()
{
    QFETCH(QString, serial);
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(bool, done);
    Writer w;
    // Every command starting "sudo cp" is answered with the row's exit code.
    w.sh.script("sudo cp", {exitCode, {}, false});
    QSignalSpy finished(&w.docuvia, &DocuviaHandling::sendTracelogToUSBFinished);
    QSignalSpy failed(&w.docuvia, &DocuviaHandling::sendTracelogToUSBFailed);
    // The warning is expected only when the copy fails.
    if (!done)
        TestSupport::expectWarning(QRegularExpression("Trace file not copied"));
    w.docuvia.saveTracelogToUSB("/data/media/usb0", serial);
    QCOMPARE(w.sh.commands(),
             QStringList{"sudo cp " + w.box.root() + "/home/orvo/Network/Tracelog1.csv " + target.replace("ROOT", w.box.root())});
    // Exactly one answer: a failed copy is never reported as done.
    QCOMPARE(finished.count(), done ? 1 : 0);
    QCOMPARE(failed.count(), done ? 0 : 1);

    // Cleared so that only the deletion's command is compared.
    w.sh.clear();
    w.docuvia.deleteNetworkData();
    // The share's contents are removed through a glob, in one command.
    QCOMPARE(w.sh.commands(), QStringList{"rm -r " + w.box.root() + "/home/orvo/Network/*"});
}

SEALER_TEST_MAIN(TestDocuviaHandling)
#include "tst_docuviahandling.moc"
