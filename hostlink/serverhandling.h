#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A TCP server for plain text lines with one current client: a host may send
// a line or semicolon-separated fields and receives the lines given to
// write(). A client that connects later becomes the target of write(); the
// earlier one stays connected and is still heard.
class ServerHandling : public QObject
{
    Q_OBJECT
public:
    explicit ServerHandling(QObject *parent = nullptr);

    // The port the server listens on, 0 while it does not listen.
    quint16 serverPort() const;

public slots:
    // Sends one line to the current client; CR LF is appended unless the
    // text already holds one.
    void write(const QString &data);

signals:
    void newDataReceived(QString data);
    void connectionChanged(bool connectedToClient, QString ipFromClient);

private slots:
    // Listens on every local address (IPv4 and IPv6) at `portNumber`.
    void initServer(int portNumber);
    void newConnection();
    void readyRead();
    void connectionStateChanged(QAbstractSocket::SocketState socketState);

private:
    QPointer<QTcpSocket> socket;
    QTcpServer *server = nullptr;
    // Received bytes per client, so two clients' halves never mix and a
    // character split between two packets is decoded whole.
    QHash<QTcpSocket *, QByteArray> receivedMessage;
    QString messageToSend;
    QString sendString;
    QStringList readedStringList;
};
