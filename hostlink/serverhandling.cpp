/*
 * Runs a TCP server for host messages. initServer listens on a port, and newConnection makes the
 * newest client the one write sends to. readyRead collects each client's bytes separately until a
 * CR LF arrives. It then emits either one trimmed line or, when the text holds ";", each field.
 * connectionStateChanged forgets a client once it is unconnected.
 */
#include "hostlink/serverhandling.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
// A client that never ends its line must not fill the memory; real messages
// are a few dozen bytes.
constexpr int kMaxPending = 64 * 1024;
} // namespace

ServerHandling::ServerHandling(QObject *parent)
    : QObject(parent)
{
}

quint16 ServerHandling::serverPort() const
{
    // Gives 0 before initServer or after a failed listen.
    return server && server->isListening() ? server->serverPort() : 0;
}

void ServerHandling::initServer(int portNumber)
{
    // Started again (another port): the old server stops listening first,
    // or the same port could never be taken again.
    delete server;
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &ServerHandling::newConnection);
    // A failed listen is only logged; serverPort then reports 0.
    if (server->listen(QHostAddress::Any, quint16(portNumber)))
        qDebug() << "Server started!";
    else
        qDebug() << "Server could not start";
}

void ServerHandling::newConnection()
{
    qDebug() << "in new Connection";
    QTcpSocket *next = server->nextPendingConnection();
    if (!next)
        return;
    // A newer client replaces this one as write's target, while older clients are still read.
    socket = next;
    disconnect(next, nullptr, this, nullptr);
    connect(next, &QTcpSocket::readyRead, this, &ServerHandling::readyRead);
    connect(next, &QTcpSocket::stateChanged, this, &ServerHandling::connectionStateChanged);
    // An IPv4 client reaches the dual-stack server as "::ffff:a.b.c.d".
    const QString peer = next->peerAddress().toString();
    // An address without ':' gives lastIndexOf -1, and mid(0) keeps it whole.
    emit connectionChanged(true, peer.mid(peer.lastIndexOf(QLatin1Char(':')) + 1));
}

void ServerHandling::readyRead()
{
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (!client)
        return;
    // operator[] creates an empty buffer on a client's first data.
    QByteArray &buffer = receivedMessage[client];
    buffer += client->readAll();
    if (!buffer.contains("\r\n")) {
        if (buffer.size() > kMaxPending) {
            qDebug() << "Received bytes without line end dropped: " << buffer.size();
            buffer.clear();
        }
        return;
    }
    const QString text = QString::fromUtf8(buffer);
    buffer.clear();
    if (!text.contains(QLatin1Char(';'))) {
        qDebug() << "receivedMessage: " << text;
        // Example: "PING\r\nxyz" emits "PING", and "xyz" is only logged.
        const int end = text.indexOf(QStringLiteral("\r\n"));
        messageToSend = text.left(end);
        qDebug() << text.mid(end + 2);
        emit newDataReceived(messageToSend.trimmed());
        return;
    }
    // Example: "A;B;C\r\n" emits A, B and C one by one, untrimmed. Every CR LF is removed before
    // the split.
    readedStringList = QString(text).remove(QStringLiteral("\r\n")).split(QLatin1Char(';'));
    for (const QString &field : qAsConst(readedStringList))
        emit newDataReceived(field);
}

void ServerHandling::connectionStateChanged(QAbstractSocket::SocketState socketState)
{
    if (socketState != QAbstractSocket::UnconnectedState)
        return;
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (client) {
        receivedMessage.remove(client);
        // deleteLater, because the client is still inside its own signal.
        client->deleteLater();
        // Cleared so that write stops instead of sending to a client that is being deleted.
        if (client == socket)
            socket = nullptr;
    }
    emit connectionChanged(false, QString());
}

void ServerHandling::write(const QString &data)
{
    if (!socket || !socket->isOpen())
        return;
    // CR LF is added unless it already appears anywhere in the text.
    sendString = data.contains(QStringLiteral("\r\n")) ? data : data + QStringLiteral("\r\n");
    qDebug() << "sendString: " << sendString;
    socket->write(sendString.toUtf8());
    socket->flush();
    socket->waitForBytesWritten(sendString.size());
}
