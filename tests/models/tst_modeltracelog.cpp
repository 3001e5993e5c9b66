/*
 * Tests ModelTraceLog: entries shown newest first, stored in TraceLogXML1.xml in the service home,
 * with a journal beside it whose records are folded into the file. Loading and writing run outside
 * the calling thread. Tests therefore call loadTraceLogModel and then waitUntilLoaded before
 * reading rows, and waitUntilWritten before reading files. Several tests build a second model on
 * the same home to check what survives a restart. The helpers add entries through the scene's
 * slot, read the view back through roles 257 to 263, and read the file with the store's own
 * reader, which is independent of the model.
 */
#include "models/modeltracelog.h"
#include "servicehome.h"
#include "signalorderrecorder.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>

class TestModelTraceLog : public QObject
{
    Q_OBJECT
private slots:
    void newestOnTopInViewFileAndAfterRestart();
    void fieldQueries();
    void deleteAllWritesTheEmptyFileEvenWhenEmpty();
    void journalRecordLayout();
    void journalFillsInWhatTheFileLacks_data();
    void journalFillsInWhatTheFileLacks();
    void awkwardTextKeepsTheFileReadable();
    void unreadableFileIsKeptAside();
    void fileOfTheDomSerialiserIsRead();
    void fileChangedAfterReadingAheadIsReadAgain();
    void entriesAddedWhileTheLogIsReadGoOnTop();
    void resetWhileTheLogIsReadLeavesOnlyNewEntries();
};

namespace {

// Fixture entries in time order, a oldest. b and c share a user. d is only used in the journal
// cases.
const TraceLog a("OK", "02.03.2026 10:00:00", "Anna", "User Logged in", "0", "0", "0");
const TraceLog b("NOT OK", "02.03.2026 10:00:41", "Bert", "Process", "181", "420", "2.5");
const TraceLog c("ER 9", "02.03.2026 10:01:10", "Bert", "Process", "150", "120", "2.5");
const TraceLog d("OK", "02.03.2026 10:02:00", "Bert", "Add Charge", "0", "0", "0");

void add(ModelTraceLog &log, const TraceLog &e)
{
    // Goes through the same slot the scene calls, with fields in the order state, dateTime, user,
    // event, temp, contactPressure, speed.
    log.addTraceLogFromQML(e.state(), e.dateTime(), e.user(), e.event(), e.temp(), e.contactPressure(), e.speed());
}

QList<TraceLog> rows(const ModelTraceLog &log)
{
    QList<TraceLog> r;
    for (int i = 0; i < log.rowCount(); ++i) {
        const QModelIndex x = log.index(i);
        // Roles 257 to 263 are read in the TraceLog constructor's field order, so comparing with
        // the fixtures covers every field of every row.
        r << TraceLog(log.data(x, 257).toString(), log.data(x, 258).toString(), log.data(x, 259).toString(),
                      log.data(x, 260).toString(), log.data(x, 261).toString(), log.data(x, 262).toString(),
                      log.data(x, 263).toString());
    }
    return r;
}

QList<TraceLog> inFile(const QString &fileName)
{
    QList<TraceLog> entries;
    // The result of readFile is not checked. The list starts empty, so the caller sees only what
    // the reader put into it.
    TraceLogStore::readFile(fileName, entries);
    return entries;
}

} // namespace

namespace QTest {
// Lets QCOMPARE print TraceLog values on failure as fields joined by '|'. The string is qstrdup'ed
// because QTest frees it with delete[].
template <> char *toString(const TraceLog &e)
{
    QStringList f;
    for (int i = 0; i < TraceLog::fieldCount; ++i)
        f << e.field(i);
    return qstrdup(qPrintable(f.join('|')));
}
} // namespace QTest

void TestModelTraceLog::newestOnTopInViewFileAndAfterRestart()
{
    ServiceHome home;
    {
        ModelTraceLog log(home.platform());
        QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalOrderRecorder recorder(&log);
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        // With no file in the home, loading reports the empty log and nothing else.
        QCOMPARE(recorder.names, QStringList{"sendNoEntryOnTraceLogs"});
        add(log, a);
        add(log, b);
        // b was added after a, so it is on top in the view and, as the next check shows, also
        // first in the file.
        QCOMPARE(rows(log), (QList<TraceLog>{b, a}));
        QCOMPARE(log.roleNames(), (QHash<int, QByteArray>{{257, "state"}, {258, "dateTime"}, {259, "user"},
                                                          {260, "event"}, {261, "temp"}, {262, "contactPressure"},
                                                          {263, "speed"}}));
        // Without this wait the file could still be missing the adds, because the writer runs
        // apart from the caller.
        log.waitUntilWritten();
        QCOMPARE(home.read("TraceLogXML1.xml"),
                 QByteArray("<TraceLogs>\n"
                            " <TraceLog state=\"NOT OK\" dateTime=\"02.03.2026 10:00:41\" user=\"Bert\" event=\"Process\""
                            " temp=\"181\" contactPressure=\"420\" speed=\"2.5\"/>\n"
                            " <TraceLog state=\"OK\" dateTime=\"02.03.2026 10:00:00\" user=\"Anna\" event=\"User Logged in\""
                            " temp=\"0\" contactPressure=\"0\" speed=\"0\"/>\n"
                            "</TraceLogs>\n"));
        // Folded into the file: the journal is empty again, and the disk flushed.
        QCOMPARE(home.read("TraceLogXML1.xml.journal"), QByteArray());
        // Asks only for at least one sync, not an exact count.
        QVERIFY(home.syncs() >= 1);
    }
    ModelTraceLog log(home.platform());
    QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalOrderRecorder recorder(&log);
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    // A non-empty stored log loads without any signal.
    QCOMPARE(recorder.names, QStringList());
    QCOMPARE(rows(log), (QList<TraceLog>{b, a}));
    add(log, c);
    QCOMPARE(rows(log), (QList<TraceLog>{c, b, a}));
    log.waitUntilWritten();
    QCOMPARE(inFile(home.path("TraceLogXML1.xml")), (QList<TraceLog>{c, b, a}));
}

void TestModelTraceLog::fieldQueries()
{
    ServiceHome home;
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    add(log, a);
    add(log, b);
    SignalOrderRecorder recorder(&log);
    // "Speed" and "x" do not match any key exactly, so they emit nothing. The recorder ends up
    // with seven signals for the seven real keys.
    for (const char *which : {"state", "dateTime", "user", "event", "temp", "contactPressure", "speed", "Speed", "x"})
        log.getTraceLogData(0, which);
    // Row 2 is one past the end of a two-entry log and -1 is below it. Neither emits anything.
    log.getTraceLogData(2, "state");
    log.getTraceLogData(-1, "state");
    QCOMPARE(recorder.names, (QStringList{"sendState", "sendDateTime", "sendUser", "sendEvent", "sendTemp",
                                          "sendContactPressure", "sendSpeed"}));
    QCOMPARE(recorder.arguments, (QList<QVariantList>{{"NOT OK"}, {"02.03.2026 10:00:41"}, {"Bert"}, {"Process"},
                                                      {"181"}, {"420"}, {"2.5"}}));
    // Row 1 is a, the older entry.
    log.getTraceLogData(1, "user");
    QCOMPARE(recorder.arguments.last(), QVariantList{"Anna"});
}

void TestModelTraceLog::deleteAllWritesTheEmptyFileEvenWhenEmpty()
{
    ServiceHome home;
    {
        ModelTraceLog log(home.platform());
        QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::QtTest);
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        SignalOrderRecorder recorder(&log);
        // Deleting an empty log still emits the empty signal, writes an empty root element and
        // syncs exactly once, with no other command.
        log.deleteAllTraceLogEntrys();
        QCOMPARE(recorder.names, QStringList{"sendNoEntryOnTraceLogs"});
        QCOMPARE(home.read("TraceLogXML1.xml"), QByteArray("<TraceLogs/>\n"));
        QCOMPARE(home.sh.commands(), QStringList{"sudo sync"});

        add(log, a);
        add(log, b);
        // The test needs the result to be the empty log whether or not the writer has already
        // stored a and b.
        log.deleteAllTraceLogEntrys(); // right after the adds, while the writer may still be at work
        QCOMPARE(recorder.names, (QStringList{"sendNoEntryOnTraceLogs", "sendNoEntryOnTraceLogs"}));
        QCOMPARE(log.rowCount(), 0);
        QCOMPARE(home.read("TraceLogXML1.xml"), QByteArray("<TraceLogs/>\n"));
        QCOMPARE(home.read("TraceLogXML1.xml.journal"), QByteArray());
        // Only c may come back after the restart, so neither a nor b may reappear from the journal
        // or from a write that finished late.
        add(log, c);
    }
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    QCOMPARE(rows(log), QList<TraceLog>{c});
}

void TestModelTraceLog::journalFillsInWhatTheFileLacks_data()
{
    // columns: entries in the file (newest first), journal bytes, the log after start-up
    QTest::addColumn<QList<TraceLog>>("file");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QList<TraceLog>>("expected");
    // journalRecord takes the entry's position counted from the oldest entry. With the file {b,
    // a}, a is position 0 and b is position 1, so r0 and r1 are already in the file and r2 and r3
    // extend it.
    const QByteArray r0 = TraceLogStore::journalRecord(0, a);
    const QByteArray r1 = TraceLogStore::journalRecord(1, b);
    const QByteArray r2 = TraceLogStore::journalRecord(2, c);
    const QByteArray r3 = TraceLogStore::journalRecord(3, d);
    // A copy of r3 with one bit changed near its end. The record keeps its length but is damaged.
    QByteArray r3flipped = r3;
    r3flipped[r3flipped.size() - 3] = r3flipped.at(r3flipped.size() - 3) ^ 0x20;

    // The file holds two entries, so records at positions 2 and 3 are new. d and c end up on top.
    QTest::newRow("entries the file lacks") << QList<TraceLog>{b, a} << r2 + r3 << QList<TraceLog>{d, c, b, a};
    // Records at positions below the file's length are skipped, so r0 and r1 are not added twice.
    QTest::newRow("folded records not yet dropped")
        << QList<TraceLog>{b, a} << r0 + r1 + r2 << QList<TraceLog>{c, b, a};
    QTest::newRow("all folded") << QList<TraceLog>{b, a} << r0 + r1 << QList<TraceLog>{b, a};
    // The last byte is cut off, so r3 is dropped and r2 is still applied.
    QTest::newRow("torn last record") << QList<TraceLog>{b, a} << r2 + r3.left(r3.size() - 1)
                                      << QList<TraceLog>{c, b, a};
    QTest::newRow("damaged last record") << QList<TraceLog>{b, a} << r2 + r3flipped << QList<TraceLog>{c, b, a};
    // With no file, the journal alone rebuilds the log from position 0.
    QTest::newRow("no file yet") << QList<TraceLog>() << r0 + r1 << QList<TraceLog>{b, a};
    // The file holds one entry, so position 2 would leave a gap after it. Neither record is
    // applied.
    QTest::newRow("file replaced by a shorter one") << QList<TraceLog>{a} << r2 + r3 << QList<TraceLog>{a};
    // Forty zero bytes do not form a record, and the file's entries stay as they are.
    QTest::newRow("garbage journal") << QList<TraceLog>{b, a} << QByteArray(40, '\0') << QList<TraceLog>{b, a};
}

void TestModelTraceLog::journalFillsInWhatTheFileLacks()
{
    QFETCH(QList<TraceLog>, file);
    QFETCH(QByteArray, journal);
    QFETCH(QList<TraceLog>, expected);
    ServiceHome home;
    // The file is written only when there are entries, so the "no file yet" row has no file at
    // all.
    if (!file.isEmpty())
        home.write("TraceLogXML1.xml", TraceLogStore::serialise(file));
    home.write("TraceLogXML1.xml.journal", journal);
    {
        ModelTraceLog log(home.platform());
        QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::QtTest);
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        QCOMPARE(rows(log), expected);
        log.waitUntilWritten();
        // The file is compared only when the journal should have changed it. When the log equals
        // the file, only the view was checked.
        if (expected != file)
            QCOMPARE(inFile(home.path("TraceLogXML1.xml")), expected);
        // In every row the journal is empty once loading has folded it into the file.
        QCOMPARE(home.read("TraceLogXML1.xml.journal"), QByteArray());
        // Counting goes on from the log's length.
        add(log, a);
    }
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    // a is on top of the expected entries after the restart. Its journal record was therefore
    // numbered from the log's length after loading, and was not skipped as already folded or
    // rejected as a gap.
    QCOMPARE(rows(log), QList<TraceLog>{a} + expected);
}

void TestModelTraceLog::journalRecordLayout()
{
    // Magic "TLJ1", payload length, CRC-32 (IEEE, as zlib and gzip compute
    // it) of the payload, then the position and the seven fields, each with
    // its length; little-endian. Journals left by a power cut must stay
    // readable by every later build.
    const QByteArray expected("\x54\x4c\x4a\x31\x2c\x00\x00\x00\x2d\x52\x2e\x2d"
                              "\x00\x00\x00\x00\x00\x00\x00\x00"
                              "\x02\x00\x00\x00OK\x01\x00\x00\x00" "d\x01\x00\x00\x00u\x01\x00\x00\x00" "e"
                              "\x01\x00\x00\x00" "0\x01\x00\x00\x00" "0\x01\x00\x00\x00" "0",
                              56);
    // Compares byte for byte against the fixed layout for position 0 and short fields.
    QCOMPARE(TraceLogStore::journalRecord(0, TraceLog("OK", "d", "u", "e", "0", "0", "0")), expected);
}

void TestModelTraceLog::awkwardTextKeepsTheFileReadable()
{
    ServiceHome home;
    // Text with quotes, markup characters, a CDATA terminator, newline, tab, carriage return, the
    // control character 0x01 and non-ASCII characters including one outside the BMP. The expected
    // read-back differs only in lacking 0x01.
    const QString text = QString("\"quoted\" <tag> & ]]> line\nbreak\ttab\r") + QChar(0x01) + QString::fromUtf8("äß€😀");
    const QString readBack = QString("\"quoted\" <tag> & ]]> line\nbreak\ttab\r") + QString::fromUtf8("äß€😀");
    {
        ModelTraceLog log(home.platform());
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        log.addTraceLogFromQML("OK", "d", text, "e", "0", "0", "0");
        log.waitUntilWritten();
    }
    QDomDocument document;
    // The written file must parse with QDomDocument, not only with the store's reader.
    QVERIFY(document.setContent(home.read("TraceLogXML1.xml")));
    QCOMPARE(document.documentElement().firstChildElement().attribute("user"), readBack);
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    // A reload gives the same text as the DOM parser, line breaks and non-ASCII characters
    // included.
    QCOMPARE(log.data(log.index(0), 259).toString(), readBack);
}

void TestModelTraceLog::unreadableFileIsKeptAside()
{
    ServiceHome home;
    // The first 150 bytes of a serialised two-entry log: XML that stops partway.
    const QByteArray damaged = TraceLogStore::serialise({b, a}).left(150);
    home.write("TraceLogXML1.xml", damaged);
    ModelTraceLog log(home.platform());
    SignalOrderRecorder recorder(&log);
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    // The damaged file loads as an empty log.
    QCOMPARE(recorder.names, QStringList{"sendNoEntryOnTraceLogs"});
    add(log, c);
    log.waitUntilWritten();
    // The next write replaces the damaged file with only c. The damaged bytes are kept unchanged
    // in the .unreadable copy.
    QCOMPARE(inFile(home.path("TraceLogXML1.xml")), QList<TraceLog>{c});
    QCOMPARE(home.read("TraceLogXML1.xml.unreadable"), damaged);
}

void TestModelTraceLog::fileOfTheDomSerialiserIsRead()
{
    // A log written by the DOM serialiser with a control character (ESC,
    // from a scanner) in a user name: the DOM parser reads it, so it must
    // neither come up empty nor be set aside.
    ServiceHome home;
    // ESC followed by "[2J", inside a user name.
    const QString scanned = QString("Anna") + QChar(0x1b) + "[2J";
    QDomDocument document;
    QDomElement root = document.createElement("TraceLogs");
    document.appendChild(root);
    for (const TraceLog &e : {b, TraceLog("OK", "02.03.2026 10:00:00", scanned, "User Logged in", "0", "0", "0")}) {
        QDomElement element = document.createElement("TraceLog");
        for (int i = 0; i < TraceLog::fieldCount; ++i)
            element.setAttribute(TraceLog::fieldNames[i], e.field(i));
        root.appendChild(element);
    }
    // The test would prove nothing if the serialiser left ESC out, so the next check asserts that
    // the raw byte is really in the output.
    const QByteArray written = document.toString(1).toUtf8();
    QVERIFY(written.contains('\x1b'));
    home.write("TraceLogXML1.xml", written);
    {
        ModelTraceLog log(home.platform());
        SignalOrderRecorder recorder(&log);
        log.loadTraceLogModel();
        log.waitUntilLoaded();
        // No empty signal, because both entries were read.
        QCOMPARE(recorder.names, QStringList());
        QCOMPARE(log.rowCount(), 2);
        QCOMPARE(log.data(log.index(0), 259).toString(), QString("Bert"));
        QCOMPARE(log.data(log.index(1), 259).toString(), scanned);
        QVERIFY(!home.exists("TraceLogXML1.xml.unreadable"));
        add(log, c);
        log.waitUntilWritten();
    }
    // Rewritten in the stored form, all three entries there after a restart.
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    QCOMPARE(log.rowCount(), 3);
    // Only the first two rows are compared field by field. The third, with the scanned name, is
    // only counted.
    QCOMPARE(rows(log).mid(0, 2), (QList<TraceLog>{c, b}));
    QVERIFY(!home.exists("TraceLogXML1.xml.unreadable"));
}

void TestModelTraceLog::fileChangedAfterReadingAheadIsReadAgain()
{
    ServiceHome home;
    home.write("TraceLogXML1.xml", TraceLogStore::serialise({a}));
    // Building the model starts reading the file. The short sleep lets that read begin before the
    // file is replaced, so the load must notice the change and read the three-entry file instead
    // of the one-entry file it started with.
    ModelTraceLog log(home.platform()); // starts reading the file
    QThread::msleep(50);
    home.write("TraceLogXML1.xml", TraceLogStore::serialise({c, b, a}));
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    QCOMPARE(rows(log), (QList<TraceLog>{c, b, a}));
}

namespace {
// A log long enough to take a while to read, newest first.
QList<TraceLog> longLog()
{
    QList<TraceLog> entries;
    // Twenty thousand entries with distinct dateTime values, from 20000 down to 1, so the first is
    // the newest.
    for (int i = 20000; i > 0; --i)
        entries << TraceLog("OK", QString("02.03.2026 %1").arg(i), "Anna", "Process", "180", "400", "2.5");
    return entries;
}
} // namespace

void TestModelTraceLog::entriesAddedWhileTheLogIsReadGoOnTop()
{
    // The view may take the stored log a moment after the load was asked
    // for; entries added meanwhile stay on top, nothing is lost or
    // reordered, in the view, in the file and after a restart.
    ServiceHome home;
    const QList<TraceLog> stored = longLog();
    home.write("TraceLogXML1.xml", TraceLogStore::serialise(stored));
    {
        ModelTraceLog log(home.platform());
        QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalOrderRecorder recorder(&log);
        // The load is not waited for, so a and b may arrive before the stored log is in the view.
        log.loadTraceLogModel();
        add(log, a);
        add(log, b);
        // QTRY_COMPARE waits for the load to finish in the background.
        QTRY_COMPARE(log.rowCount(), stored.size() + 2);
        QCOMPARE(rows(log), QList<TraceLog>({b, a}) + stored);
        // The empty signal must not appear, even though the view had no stored entries at the
        // moment of the adds.
        QVERIFY(!recorder.names.contains("sendNoEntryOnTraceLogs"));
        log.waitUntilWritten();
    }
    QCOMPARE(inFile(home.path("TraceLogXML1.xml")), QList<TraceLog>({b, a}) + stored);
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    QTRY_COMPARE(log.rowCount(), stored.size() + 2);
    // After the restart, the first three rows show b and a still above the newest stored entry.
    QCOMPARE(rows(log).mid(0, 3), (QList<TraceLog>{b, a, stored.first()}));
}

void TestModelTraceLog::resetWhileTheLogIsReadLeavesOnlyNewEntries()
{
    // The first-start reset comes right after the load was asked for, while
    // the long log may still be read: it cannot come back afterwards.
    ServiceHome home;
    home.write("TraceLogXML1.xml", TraceLogStore::serialise(longLog()));
    // A journal record at position 20000, the stored log's length, which would otherwise put a on
    // top at the next start.
    home.write("TraceLogXML1.xml.journal", TraceLogStore::journalRecord(20000, a));
    {
        ModelTraceLog log(home.platform());
        log.loadTraceLogModel();
        // The reset comes right after the load request, while the long file may still be being
        // read.
        log.forgetStoredLog();
        QVERIFY(QFile::remove(home.path("TraceLogXML1.xml"))); // what the reset's "sudo rm" does
        // forgetStoredLog has already removed the journal by the time it returns.
        QVERIFY(!home.exists("TraceLogXML1.xml.journal"));
        add(log, c);
        log.waitUntilWritten();
    }
    ModelTraceLog log(home.platform());
    log.loadTraceLogModel();
    log.waitUntilLoaded();
    // After the restart only c is left: neither the stored entries nor the journal's a come back.
    QCOMPARE(rows(log), QList<TraceLog>{c});
}

SEALER_TEST_MAIN(TestModelTraceLog)
#include "tst_modeltracelog.moc"
