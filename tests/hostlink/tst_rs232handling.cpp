#include "hostlink/hostlinkthread.h"
#include "hostlink/rs232commands.h"
#include "hostlink/rs232handling.h"
#include "simulatedsealer.h"
#include "spytexts.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace {

// The host's end of a pseudo-terminal; the line under test opens the other
// end as its serial device.
class PtyHost
{
public:
    PtyHost()
    {
        m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0 && ::grantpt(m_fd) == 0 && ::unlockpt(m_fd) == 0)
            m_device = QString::fromLocal8Bit(::ptsname(m_fd));
    }
    ~PtyHost()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    QString device() const { return m_device; }

    // Writes all of `bytes`, waiting while the line's buffer is full.
    void write(const QByteArray &bytes) const
    {
        qsizetype done = 0;
        QDeadlineTimer deadline(5000);
        while (done < bytes.size() && !deadline.hasExpired()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else
                QThread::msleep(1);
        }
        QCOMPARE(done, qsizetype(bytes.size()));
    }

    // Reads until `count` bytes came or `msecs` passed; the test's event
    // loop keeps running meanwhile.
    QByteArray read(int count, int msecs = 3000)
    {
        QDeadlineTimer deadline(msecs);
        while (m_buffer.size() < count && !deadline.hasExpired()) {
            pollfd p {m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char chunk[4096];
                const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
                if (n > 0)
                    m_buffer.append(chunk, int(n));
            }
            QCoreApplication::processEvents();
        }
        const QByteArray out = m_buffer.left(count);
        m_buffer.remove(0, out.size());
        return out;
    }

private:
    int m_fd = -1;
    QString m_device;
    QByteArray m_buffer;
};

// The two objects of the host line wired as the program wires them, the
// line on its own thread.
struct HostLine {
    RS232Commands commands;
    RS232Handling handling;
    HostLinkThread thread {handling};
    QSignalSpy raw {&handling, &RS232Handling::sendReceivedCommand};
    QSignalSpy scene {&commands, &RS232Commands::signalCommandReceived};

    HostLine()
    {
        thread.start();
        HostLinkThread::connect(commands, handling);
    }
};

// Opens the line on `host` and waits until a record has gone through it.
bool openOn(HostLine &line, PtyHost &host)
{
    line.thread.openSerial(host.device());
    line.commands.writeCommand("sync");
    return host.read(6) == "sync\r\n";
}

} // namespace

class TestRS232Handling : public QObject
{
    Q_OBJECT
private slots:
    void recordsGoOutAsUtf8WithCrLf_data();
    void recordsGoOutAsUtf8WithCrLf();
    void receiving_data();
    void receiving();
    void endlessLineIsBounded();
    void portLivesOnTheHostLinkThread();
    void hostNotReadingHoldsNothingUp();
    void lineThatCannotOpen();
    void answerMode_data();
    void answerMode();
    void simulatedHost();
    void hostThatGoesAwayIsHeardAgain();
};

void TestRS232Handling::recordsGoOutAsUtf8WithCrLf_data()
{
    // columns: records given to writeCommand, bytes on the line
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("host record")
        << QStringList{QString::fromUtf8("OK;12.12.2026 10:15:30;180;420;2.5;Müller;12.06.2027;LOT-7;Dampf;Sieb 3;1234;SN4711")}
        << QByteArray("OK;12.12.2026 10:15:30;180;420;2.5;M\xC3\xBCller;12.06.2027;LOT-7;Dampf;Sieb 3;1234;SN4711\r\n");
    QTest::newRow("three in order") << QStringList{"a", "", "c"} << QByteArray("a\r\n\r\nc\r\n");
}

void TestRS232Handling::recordsGoOutAsUtf8WithCrLf()
{
    QFETCH(QStringList, records);
    QFETCH(QByteArray, bytes);
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    for (const QString &record : records)
        line.commands.writeCommand(record);
    QCOMPARE(host.read(bytes.size()), bytes);
    QCOMPARE(host.read(1, 100), QByteArray());
}

void TestRS232Handling::receiving_data()
{
    // columns: pieces the host sends (a pause between them), texts the line
    // hands on, the same as the scene gets them
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QStringList>("scene");
    QTest::newRow("two pieces joined")
        << QList<QByteArray>{"WF4/47", "11\r\n"} << QStringList{"WF4/4711\r\n"} << QStringList{"WF4/4711"};
    QTest::newRow("two lines together") << QList<QByteArray>{"WF4/4711\r\nWF13/5\r\n"}
                                        << QStringList{"WF4/4711\r\nWF13/5\r\n"} << QStringList{"WF4/4711\r\nWF13/5"};
    QTest::newRow("lone line feed waits") << QList<QByteArray>{"WF4/4711\n", "WF13/5\r\n"}
                                          << QStringList{"WF4/4711\nWF13/5\r\n"} << QStringList{"WF4/4711\nWF13/5"};
    QTest::newRow("CR LF mid-text, tail kept") << QList<QByteArray>{" WF1/180\r\nWF4"}
                                               << QStringList{" WF1/180\r\nWF4"} << QStringList{"WF1/180\r\nWF4"};
    QTest::newRow("character split between pieces")
        << QList<QByteArray>{"WF4/Gr\xC3", "\xB6\xC3\x9F" "e\r\n"} << QStringList{QString::fromUtf8("WF4/Größe\r\n")}
        << QStringList{QString::fromUtf8("WF4/Größe")};
}

void TestRS232Handling::receiving()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, raw);
    QFETCH(QStringList, scene);
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    for (int i = 0; i < pieces.size(); ++i) {
        host.write(pieces.at(i));
        QTest::qWait(150);
        if (i + 1 < pieces.size())
            QCOMPARE(line.raw.count(), 0); // nothing before the line end
    }
    QTRY_COMPARE(line.scene.count(), scene.size());
    QCOMPARE(spyTexts(line.raw), raw);
    QCOMPARE(spyTexts(line.scene), scene);
}

void TestRS232Handling::endlessLineIsBounded()
{
    // What the host sends without CR LF is dropped once it passes 64 KiB;
    // what follows is still heard.
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    host.write(QByteArray(200000, 'x'));
    QTest::qWait(200);
    host.write("WF4/1\r\n");
    QTRY_COMPARE(line.raw.count(), 1);
    const QString text = line.raw.first().first().toString();
    // Where the dropping stops depends on how the bytes arrived in pieces;
    // what matters is that the line end is still heard and the line bounded.
    QVERIFY(text.endsWith("WF4/1\r\n"));
    QVERIFY2(text.size() <= 64 * 1024 + 7, qPrintable(QString::number(text.size())));
}

void TestRS232Handling::portLivesOnTheHostLinkThread()
{
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    QThread *hostThread = line.thread.thread();
    QVERIFY(hostThread && hostThread != QThread::currentThread());
    QCOMPARE(line.handling.thread(), hostThread);
    auto *port = line.handling.findChild<QSerialPort *>();
    QVERIFY(port);
    QCOMPARE(port->thread(), hostThread);

    // The orderly stop closes the port on its thread and hands the object
    // back, so it can be destroyed here.
    QVERIFY(line.thread.stop(3000));
    QCOMPARE(line.handling.thread(), QThread::currentThread());
    QVERIFY(!line.handling.findChild<QSerialPort *>());
}

void TestRS232Handling::hostNotReadingHoldsNothingUp()
{
    // Far more than the line holds while the host does not read: the line
    // keeps the rest, still hears the host, and delivers everything in
    // order once the host reads.
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    QByteArray expected;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 500; ++i) {
        const QString record = QStringLiteral("OK;%1;").arg(i, 4, 10, QLatin1Char('0')) + QString(90, QLatin1Char('x'));
        line.commands.writeCommand(record);
        expected += record.toUtf8() + "\r\n";
    }
    // A blocking write would stall here until the host reads; a loaded
    // machine is slow, but not seconds slow.
    QVERIFY(t.elapsed() < 5000);
    QTest::qWait(200);
    host.write("WF1/180\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(line.scene.count(), 1, 3000);
    QCOMPARE(line.scene.first().first().toString(), QString("WF1/180"));
    QCOMPARE(host.read(expected.size(), 10000), expected);
}

void TestRS232Handling::lineThatCannotOpen()
{
    PtyHost host;
    HostLine line;
    line.thread.openSerial("/nonexistent/ttyAMA0");
    line.commands.writeCommand("lost 1");
    line.commands.writeCommand("lost 2");
    // The records are dropped, not held for a later line.
    QVERIFY(openOn(line, host));
    QCOMPARE(host.read(1, 200), QByteArray());
}

void TestRS232Handling::answerMode_data()
{
    // columns: the host answers the first record, time-out of the first record (ms)
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("timeout");
    QTest::newRow("answer ends the wait") << true << 5000;
    QTest::newRow("time-out ends the wait") << false << 400;
}

void TestRS232Handling::answerMode()
{
    QFETCH(bool, answers);
    QFETCH(int, timeout);
    PtyHost host;
    HostLine line;
    QVERIFY(openOn(line, host));
    QElapsedTimer t;
    t.start();
    emit line.commands.signalCommandToSerial("ask\r\n", true, timeout);
    line.commands.writeCommand("next");
    QCOMPARE(host.read(5), QByteArray("ask\r\n"));
    QCOMPARE(host.read(1, 150), QByteArray()); // the queue waits
    if (answers)
        host.write("ACK\r\n");
    QCOMPARE(host.read(6, 3000), QByteArray("next\r\n"));
    if (answers)
        QVERIFY(t.elapsed() < timeout);
    else
        QVERIFY(t.elapsed() >= timeout - 50); // a coarse timer may fire a little early
}

void TestRS232Handling::simulatedHost()
{
    SimulatedSealer sim;
    QVERIFY(sim.isReady());
    HostLine line;
    line.thread.openSerial(sim.path("/dev/ttyAMA0"));
    const QByteArray record = "OK;12.12.2026 10:15:30;180;420;2.5;M\xC3\xBCller;12.06.2027;LOT-7;Dampf;Sieb 3;1234;SN4711";
    line.commands.writeCommand(QString::fromUtf8(record));
    auto received = [&] {
        QFile f(sim.path("/sim/host-rx.bin"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTRY_COMPARE(received(), record + "\r\n");

    sim.command("host WF4/4711");
    QTRY_COMPARE_WITH_TIMEOUT(line.scene.count(), 1, 5000);
    QCOMPARE(spyTexts(line.raw), QStringList{"WF4/4711\r\n"});
    QCOMPARE(spyTexts(line.scene), QStringList{"WF4/4711"});
}

void TestRS232Handling::hostThatGoesAwayIsHeardAgain()
{
    // The line is opened by a name that points to the host's device, as the
    // simulator links it. The host hangs up, and comes back on a new device
    // under the same name: the line must neither spin while it is gone nor
    // stay deaf after.
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyAMA0");
    auto first = std::make_unique<PtyHost>();
    QVERIFY(QFile::link(first->device(), link));
    HostLine line;
    line.thread.openSerial(link);
    line.commands.writeCommand("sync");
    QCOMPARE(first->read(6), QByteArray("sync\r\n"));

    first.reset();
    const std::clock_t before = std::clock();
    QTest::qWait(1000);
    const double busy = double(std::clock() - before) / CLOCKS_PER_SEC;
    // Spinning on the hung-up line costs about a second of CPU per second.
    QVERIFY2(busy < 0.5, qPrintable(QString::number(busy)));

    PtyHost second;
    QVERIFY(QFile::remove(link) && QFile::link(second.device(), link));
    // Tried again every second: within a few, the host is heard again.
    QDeadlineTimer deadline(5000);
    while (line.scene.isEmpty() && !deadline.hasExpired()) {
        second.write("WF4/1\r\n");
        QTest::qWait(300);
    }
    QVERIFY(!line.scene.isEmpty());
    // Lines written while the line was reopening arrive together.
    QVERIFY(line.scene.first().first().toString().startsWith("WF4/1"));
}

SEALER_TEST_MAIN(TestRS232Handling)
#include "tst_rs232handling.moc"
