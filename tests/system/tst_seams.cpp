// The seams on their own: this program links the seams library and nothing
// above it (every object of it, see CMakeLists.txt), so it also proves that no
// seam reaches up into a service, a model or the scene.

#include "settings/xmlrecordfile.h"
#include "system/atomicfile.h"
#include "system/checksum.h"
#include "system/commandchain.h"
#include "system/platform.h"
#include "system/shellcommandrunner.h"
#include "system/shellquote.h"
#include "system/systempaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Checks the low-level helpers on their own: shell quoting against fixed expected words and
// against a real /bin/sh, CRC-32 against check values, CommandChain's ordering, exit-code
// reporting and stop rules with real child processes, SystemPaths' root prefixing, and the exact
// bytes of an XML record file. The chain tests share one pattern. They queue steps that append to
// a log file in a temporary directory, wait until isIdle() turns true, and compare the log, so the
// line order is the order in which the steps ran. The metatype declaration lets
// CommandChain::Needs be a data column.
Q_DECLARE_METATYPE(CommandChain::Needs)

class TestSeams : public QObject
{
    Q_OBJECT
private slots:
    void shellWord_data();
    void shellWord();
    void insideSingleQuotes_data();
    void insideSingleQuotes();
    void quotedWordIsOneArgument_data();
    void quotedWordIsOneArgument();
    void checksum_data();
    void checksum();
    void chainRunsEveryStepInOrder();
    void chainReportsExitCodes();
    void chainGoesOnAsTheStepNeeds_data();
    void chainGoesOnAsTheStepNeeds();
    void paths();
    void recordFile();
};

void TestSeams::shellWord_data()
{
    // Columns: the text, the shell word made of it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("path") << "/data/media/usb0/backup/DeviceSettings.xml"
                          << "/data/media/usb0/backup/DeviceSettings.xml";
    QTest::newRow("share") << "//server/share" << "//server/share";
    QTest::newRow("host") << "pool.ntp.org" << "pool.ntp.org";
    // Rows whose text holds only these signs expect the text back unchanged, with no quotes added.
    QTest::newRow("plain signs") << "a_b@c%d+e=f:g,h.i/j-k" << "a_b@c%d+e=f:g,h.i/j-k";
    // An empty text becomes two quotes, so the shell still sees one empty argument rather than
    // none.
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("blank") << "SN 12" << "'SN 12'";
    // A single quote cannot stand inside single quotes. The quoted run is closed, an escaped quote
    // is added and the run is reopened, so O'Brien gives 'O' then \' then 'Brien'.
    QTest::newRow("quote") << "O'Brien" << "'O'\\''Brien'";
    QTest::newRow("command") << "$(reboot)" << "'$(reboot)'";
    QTest::newRow("semicolon") << "a;reboot" << "'a;reboot'";
    QTest::newRow("glob") << "*" << "'*'";
    QTest::newRow("tilde") << "~root" << "'~root'";
    // A line break ends a command: even at the very end it must be quoted.
    QTest::newRow("trailing line feed") << "pool.ntp.org\n" << "'pool.ntp.org\n'";
    QTest::newRow("line feed inside") << "a\nreboot" << "'a\nreboot'";
    // A non-ASCII letter is not among the unquoted signs, so the word gets quotes.
    QTest::newRow("umlaut") << QString::fromUtf8("Gerät") << QString::fromUtf8("'Gerät'");
}

void TestSeams::shellWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(ShellQuote::word(text), word);
}

void TestSeams::insideSingleQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    // Unlike word(), no surrounding quotes are added, because the result goes between quotes the
    // caller writes. Only each ' is replaced.
    QTest::newRow("plain") << "2024-02-29 12:00:00" << "2024-02-29 12:00:00";
    QTest::newRow("quote") << "it's" << "it'\\''s";
    // Two quotes in a row give two replacements back to back.
    QTest::newRow("two quotes") << "''" << "'\\'''\\''";
}

void TestSeams::insideSingleQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(ShellQuote::insideSingleQuotes(text), quoted);
}

void TestSeams::quotedWordIsOneArgument_data()
{
    QTest::addColumn<QString>("text");
    // The last text is itself an escape sequence, so already-escaped input must be quoted like any
    // other.
    for (const char *text : {"plain", "SN 12", "O'Brien", "$(echo x)", "a;b", "a\n", "*", "", "'\\''"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestSeams::quotedWordIsOneArgument()
{
    // The real shell reads the word back as exactly the text, as one argument.
    QFETCH(QString, text);
    QProcess sh;
    // printf repeats its format once per argument, so a text split into words prints several bars.
    // For example, SN 12 unquoted would print SN|12| instead of SN 12|.
    sh.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("printf '%s|' ") + ShellQuote::word(text)});
    QVERIFY(sh.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(sh.readAllStandardOutput()), text + QLatin1Char('|'));
}

void TestSeams::checksum_data()
{
    // Columns: the bytes, their CRC-32 (the common check values).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("crc");
    // The empty row passes size 0 and expects 0.
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("check string") << QByteArray("123456789") << quint32(0xCBF43926);
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << quint32(0x414FA339);
}

void TestSeams::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, crc);
    QCOMPARE(Checksum::crc32(bytes.constData(), bytes.size()), crc);
}

void TestSeams::chainRunsEveryStepInOrder()
{
    // Steps whose exit code nobody looks at, a failing one among them, and
    // work of the owner's between them: all run, one after another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("log"));
    ShellCommandRunner commands;
    QObject owner;
    auto *chain = new CommandChain(Platform(SystemPaths(dir.path()), commands), &owner);
    chain->run(QStringLiteral("printf 'one\\n' >> ") + log);
    // The sleep makes this step slower than the work queued after it, so an early start of that
    // work would put work before two. Exit 3 is ignored because run() is given no check.
    chain->run(QStringLiteral("sleep 0.2; printf 'two\\n' >> ") + log + QStringLiteral("; exit 3"));
    // then() queues the owner's own work as a step of its own, between two commands.
    chain->then([log] {
        QFile f(log);
        if (f.open(QIODevice::Append))
            f.write("work\n");
    });
    // The shell reports the unknown tool and carries on, so three is still written.
    chain->run(QStringLiteral("no-such-tool-here 2>/dev/null; printf 'three\\n' >> ") + log);
    // The shell kills itself. An unchecked crash must still let the next step run.
    chain->run(QStringLiteral("kill -9 $$"));
    chain->run(QStringLiteral("printf 'four\\n' >> ") + log);
    // Queueing returns at once and the steps run later from the event loop, so the chain is busy
    // here.
    QVERIFY(!chain->isIdle());
    // QTRY_ lets the event loop turn while it polls, and that is what moves the chain from step to
    // step.
    QTRY_VERIFY_WITH_TIMEOUT(chain->isIdle(), 20000);
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The killed step writes nothing, so nothing is expected between three and four.
    QCOMPARE(f.readAll(), QByteArray("one\ntwo\nwork\nthree\nfour\n"));
}

void TestSeams::chainReportsExitCodes()
{
    ShellCommandRunner commands;
    QObject owner;
    // No root is given, which is harmless here because these steps only exit.
    auto *chain = new CommandChain(Platform(SystemPaths(), commands), &owner);
    QList<int> codes;
    chain->run(QStringLiteral("exit 0"), [&codes](int code) { codes << code; });
    chain->run(QStringLiteral("exit 7"), [&codes](int code) { codes << code; });
    // A crash is no exit code at all.
    chain->run(QStringLiteral("kill -9 $$"), [&codes](int code) { codes << code; });
    chain->run(QStringLiteral("exit 1"), [&codes](int code) { codes << code; });
    QTRY_VERIFY_WITH_TIMEOUT(chain->isIdle(), 20000);
    // Each callback gets its own step's code, in queue order. The killed shell reports -1.
    QCOMPARE(codes, (QList<int>{0, 7, -1, 1}));
}

void TestSeams::chainGoesOnAsTheStepNeeds_data()
{
    // Columns: what the middle step needs, how it ends, whether the steps
    // after it run.
    QTest::addColumn<CommandChain::Needs>("needs");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("goesOn");
    using N = CommandChain::Needs;
    // Anything goes on after every ending, NormalExit stops only on a crash, and Success stops on
    // anything but exit 0.
    QTest::newRow("anything, success") << N::Anything << "exit 0" << true;
    QTest::newRow("anything, failure") << N::Anything << "exit 1" << true;
    QTest::newRow("anything, crash") << N::Anything << "kill -9 $$" << true;
    QTest::newRow("normal exit, success") << N::NormalExit << "exit 0" << true;
    QTest::newRow("normal exit, failure") << N::NormalExit << "exit 1" << true;
    QTest::newRow("normal exit, crash") << N::NormalExit << "kill -9 $$" << false;
    QTest::newRow("success, success") << N::Success << "exit 0" << true;
    QTest::newRow("success, failure") << N::Success << "exit 1" << false;
    QTest::newRow("success, crash") << N::Success << "kill -9 $$" << false;
}

void TestSeams::chainGoesOnAsTheStepNeeds()
{
    QFETCH(CommandChain::Needs, needs);
    QFETCH(QString, ending);
    QFETCH(bool, goesOn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("log"));
    ShellCommandRunner commands;
    QObject owner;
    auto *chain = new CommandChain(Platform(SystemPaths(), commands), &owner);
    chain->run(QStringLiteral("printf 'before\\n' >> ") + log);
    // runChecked decides by needs whether the steps queued after it run at all.
    chain->runChecked(ending, needs);
    bool workDone = false;
    // Queued work is skipped too when the chain stops, and workDone shows whether it ran.
    chain->then([&workDone] { workDone = true; });
    chain->run(QStringLiteral("printf 'after\\n' >> ") + log);
    QTRY_VERIFY_WITH_TIMEOUT(chain->isIdle(), 20000);
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(goesOn ? "before\nafter\n" : "before\n"));
    QCOMPARE(workDone, goesOn);
    // A chain that stopped takes new steps.
    chain->run(QStringLiteral("printf 'again\\n' >> ") + log);
    QTRY_VERIFY_WITH_TIMEOUT(chain->isIdle(), 20000);
    // f is still positioned after its first read, so readAll returns only what was appended since,
    // which must end with again.
    QVERIFY(f.readAll().endsWith("again\n"));
}

void TestSeams::paths()
{
    // Without a root the path comes back unchanged.
    QCOMPARE(SystemPaths().path(QStringLiteral("/home/orvo/QV520")), QStringLiteral("/home/orvo/QV520"));
    // A root with a trailing slash is joined without doubling it: /tmp/box/ plus /dev/ft801 gives
    // /tmp/box/dev/ft801.
    QCOMPARE(SystemPaths(QStringLiteral("/tmp/box/")).path(QStringLiteral("/dev/ft801")),
             QStringLiteral("/tmp/box/dev/ft801"));
    QVERIFY(!SystemPaths().isSandbox());
}

void TestSeams::recordFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("OEMSettings.xml"));
    XmlRecordFile file(name, QStringLiteral("OEMSettings"), QStringLiteral("OEMSetting"));
    XmlRecordFile::Record record;
    // The ampersand must come out escaped as &amp; in the attribute.
    record.set(QStringLiteral("logoPath"), QStringLiteral("a&b"));
    QVERIFY(file.write(record));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The expected bytes fix the root element, the one-space indent, the self-closing record and
    // the final line feed.
    QCOMPARE(f.readAll(), QByteArray("<OEMSettings>\n <OEMSetting logoPath=\"a&amp;b\"/>\n"
                                     "</OEMSettings>\n"));
    // After a successful write, removeLeftovers must report 0.
    QCOMPARE(AtomicFile::removeLeftovers(name), 0);
}

QTEST_GUILESS_MAIN(TestSeams)
#include "tst_seams.moc"
