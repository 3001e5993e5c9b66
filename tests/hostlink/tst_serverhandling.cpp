#include "hostlink/serverhandling.h"
#include "spytexts.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// A host on 127.0.0.1, connected and announced to the server.
struct Client {
    QTcpSocket socket;

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(3000);
    }
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
        socket.waitForBytesWritten(1000);
    }
    // What arrived within `msecs` (the server's event loop runs meanwhile).
    QByteArray received(int msecs = 300)
    {
        QTest::qWait(msecs);
        return socket.readAll();
    }
};

quint16 startServer(ServerHandling &server, int port = 0)
{
    QMetaObject::invokeMethod(&server, "initServer", Q_ARG(int, port));
    return server.serverPort();
}

} // namespace

class TestServerHandling : public QObject
{
    Q_OBJECT
private slots:
    void receiving_data();
    void receiving();
    void endlessLineIsBounded();
    void secondClientTakesOverWrite();
    void lineEndOfWrite_data();
    void lineEndOfWrite();
    void portInUse();
};

void TestServerHandling::receiving_data()
{
    // columns: pieces the client sends (a pause between them), texts handed on
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one line, trimmed, rest dropped")
        << QList<QByteArray>{"  WF4/4711 \r\nWF13/5\r\n"} << QStringList{"WF4/4711"};
    QTest::newRow("line in two pieces") << QList<QByteArray>{"WF4/47", "11\r\n"} << QStringList{"WF4/4711"};
    QTest::newRow("three fields, one empty") << QList<QByteArray>{"a;;c\r\n"} << QStringList{"a", "", "c"};
    QTest::newRow("fields untrimmed") << QList<QByteArray>{" a ; b\r\n"} << QStringList{" a ", " b"};
    QTest::newRow("lone line feed waits") << QList<QByteArray>{"a;b\n", "c\r\n"} << QStringList{"a", "b\nc"};
    QTest::newRow("character split between packets")
        << QList<QByteArray>{"Gr\xC3", "\xB6\xC3\x9F" "e\r\n"} << QStringList{QString::fromUtf8("Größe")};
}

void TestServerHandling::receiving()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, texts);
    ServerHandling server;
    const quint16 port = startServer(server);
    QVERIFY(port != 0);
    QSignalSpy connection(&server, &ServerHandling::connectionChanged);
    QSignalSpy data(&server, &ServerHandling::newDataReceived);
    Client client;
    QVERIFY(client.connectTo(port));
    QVERIFY(connection.wait(2000));
    QCOMPARE(connection.takeFirst(), (QVariantList{true, QString("127.0.0.1")}));

    for (const QByteArray &piece : pieces) {
        client.send(piece);
        QTest::qWait(100);
    }
    QTRY_COMPARE(data.count(), texts.size());
    QTest::qWait(100);
    QCOMPARE(spyTexts(data), texts);

    client.socket.disconnectFromHost();
    QVERIFY(connection.wait(2000));
    QCOMPARE(connection.takeFirst(), (QVariantList{false, QString()}));
}

void TestServerHandling::endlessLineIsBounded()
{
    // What a client sends without a line end is dropped once it passes
    // 64 KiB; what follows is still heard.
    ServerHandling server;
    const quint16 port = startServer(server);
    QSignalSpy data(&server, &ServerHandling::newDataReceived);
    Client client;
    QVERIFY(client.connectTo(port));
    client.send(QByteArray(200000, 'x'));
    QTest::qWait(200);
    client.send("WF4/1\r\n");
    QTRY_COMPARE(data.count(), 1);
    const QString text = data.first().first().toString();
    // Where the dropping stops depends on how the bytes arrived in pieces;
    // what matters is that the line end is still heard and the line bounded.
    QVERIFY(text.endsWith("WF4/1"));
    QVERIFY2(text.size() <= 64 * 1024 + 6, qPrintable(QString::number(text.size())));
}

void TestServerHandling::secondClientTakesOverWrite()
{
    ServerHandling server;
    const quint16 port = startServer(server);
    QSignalSpy connection(&server, &ServerHandling::connectionChanged);
    QSignalSpy data(&server, &ServerHandling::newDataReceived);
    Client first;
    QVERIFY(first.connectTo(port));
    QTRY_COMPARE(connection.count(), 1);
    server.write("to first");
    QCOMPARE(first.received(), QByteArray("to first\r\n"));

    Client second;
    QVERIFY(second.connectTo(port));
    QTRY_COMPARE(connection.count(), 2);
    server.write("to second");
    QCOMPARE(second.received(), QByteArray("to second\r\n"));
    QCOMPARE(first.received(0), QByteArray());

    // The first one is still heard, the halves of the two never mix.
    first.send("WF4/47");
    QTest::qWait(100);
    second.send("x;y\r\n");
    QTRY_COMPARE(data.count(), 2);
    first.send("11\r\n");
    QTRY_COMPARE(data.count(), 3);
    QCOMPARE(spyTexts(data), (QStringList{"x", "y", "WF4/4711"}));

    // The current client leaves: write reaches nobody, the first included.
    second.socket.disconnectFromHost();
    QTRY_COMPARE(connection.count(), 3);
    QCOMPARE(connection.at(2), (QVariantList{false, QString()}));
    server.write("to nobody");
    QCOMPARE(first.received(), QByteArray());
}

void TestServerHandling::lineEndOfWrite_data()
{
    // columns: text given to write, bytes the client receives
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF appended") << "OK;180;420" << QByteArray("OK;180;420\r\n");
    QTest::newRow("ending in CR LF") << "OK\r\n" << QByteArray("OK\r\n");
    QTest::newRow("CR LF inside") << "a\r\nb" << QByteArray("a\r\nb");
    QTest::newRow("lone line feed") << "a\n" << QByteArray("a\n\r\n");
    QTest::newRow("UTF-8") << QString::fromUtf8("Grüße") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n");
}

void TestServerHandling::lineEndOfWrite()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    ServerHandling server;
    server.write(text); // no client yet: nothing happens
    const quint16 port = startServer(server);
    QSignalSpy connection(&server, &ServerHandling::connectionChanged);
    Client client;
    QVERIFY(client.connectTo(port));
    QTRY_COMPARE(connection.count(), 1);
    server.write(text);
    QCOMPARE(client.received(), bytes);
}

void TestServerHandling::portInUse()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::Any));
    ServerHandling server;
    QCOMPARE(startServer(server, other.serverPort()), quint16(0));
    // Started again on a free port, it listens; started once more on that
    // port, the old server has made way for the new one.
    const quint16 port = startServer(server);
    QVERIFY(port != 0);
    QCOMPARE(startServer(server, port), port);
}

SEALER_TEST_MAIN(TestServerHandling)
#include "tst_serverhandling.moc"
