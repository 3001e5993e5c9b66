#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>

class QSerialPort;
class QThread;
class QTimer;

// The host line. Lives on the host-link thread, which runs an ordinary event
// loop: the port is created, opened, written and read there only, and the
// object is fed and read through queued signals. Outgoing records are
// written at once in queue order; incoming bytes are collected until a CR LF
// is anywhere in them and then handed on whole.
class RS232Handling : public QObject
{
    Q_OBJECT
public:
    struct tCommandQueue {
        QByteArray nextCommand;
        bool answerIsNeeded = false;
        int timeout = 0;
    };

    explicit RS232Handling(QObject *parent = nullptr);

    // Closes and releases the port, hands this object back to `home` and
    // ends the host-link thread (through finished()). Runs on the object's
    // own thread whoever calls it.
    void shutdown(QThread *home);

public slots:
    // Opens the host line, 9600 baud 8N1 without flow control. Called from
    // another thread it is carried over to the object's thread first.
    void openSerial(const QString &port);
    void getCommand(const QByteArray &nextSerialCommand, bool answerIsNeeded, int timeout);
    void mainLoop();

signals:
    void timeOutisActiv();
    void timeOutisNotActive();
    void finished();
    void signalCheckForCommandQueue();
    void signalStartTimeoutTimer(int time);
    void signalStopTimeoutTimer();
    void sendReceivedCommand(QString command);

private slots:
    void serialReceived();
    void commandRequestTimerExpired();
    void timeoutTimerExpired();

private:
    void checkForCommandQueue();
    bool onOwnThread() const;
    void lineLost();
    void reopenLostLine();

    bool isReceiving = false;
    // Set once an open was tried: records queued before the first open wait
    // for it, records for a line that could not be opened are dropped.
    bool openTried = false;
    QTimer *commandRequestTimer = nullptr;
    QTimer *timeOutTimer = nullptr;
    QTimer *reopenTimer = nullptr;
    QSerialPort *serial = nullptr;
    QByteArray ba;
    QQueue<tCommandQueue> tCommandQueueQueue;
    tCommandQueue tempCommandQueue;
    tCommandQueue startCommandQueue;
    QString serialReceivedString;
};
