#include "hostlink/rs232handling.h"

#include <QDebug>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

namespace {
// A host that never ends its line must not fill the memory; real commands
// are a few dozen bytes.
constexpr int kMaxPending = 64 * 1024;
// How often a line that went away is tried again.
constexpr int kReopenMs = 1000;
} // namespace

RS232Handling::RS232Handling(QObject *parent)
    : QObject(parent)
    , commandRequestTimer(new QTimer(this))
    , timeOutTimer(new QTimer(this))
    , reopenTimer(new QTimer(this))
{
    // The timers are children, so they move to the host-link thread with
    // this object. The port is not made here: it is created on that thread
    // when the line is opened.
    timeOutTimer->setSingleShot(true);
    connect(commandRequestTimer, &QTimer::timeout, this, &RS232Handling::commandRequestTimerExpired);
    connect(timeOutTimer, &QTimer::timeout, this, &RS232Handling::timeoutTimerExpired);
    reopenTimer->setSingleShot(true);
    connect(reopenTimer, &QTimer::timeout, this, &RS232Handling::reopenLostLine);
}

bool RS232Handling::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

void RS232Handling::openSerial(const QString &port)
{
    if (!onOwnThread()) {
        QMetaObject::invokeMethod(this, [this, port] { openSerial(port); }, Qt::QueuedConnection);
        return;
    }
    qDebug() << "Port: " << port;
    delete serial;
    serial = new QSerialPort(this);
    connect(serial, &QSerialPort::readyRead, this, &RS232Handling::serialReceived);
    connect(serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A hung-up line reads as an I/O error on every poll.
        if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
            lineLost();
    });
    serial->setPortName(port);
    serial->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    const bool open = serial->open(QIODevice::ReadWrite);
    openTried = true;
    qDebug() << "Serial is open: " << open;
    checkForCommandQueue();
}

void RS232Handling::getCommand(const QByteArray &nextSerialCommand, bool answerIsNeeded, int timeout)
{
    tempCommandQueue.nextCommand = nextSerialCommand;
    tempCommandQueue.answerIsNeeded = answerIsNeeded;
    tempCommandQueue.timeout = timeout;
    tCommandQueueQueue.enqueue(tempCommandQueue);
    checkForCommandQueue();
}

void RS232Handling::checkForCommandQueue()
{
    if (!serial || !serial->isOpen()) {
        if (openTried && !tCommandQueueQueue.isEmpty()) {
            qDebug() << "Host line not open, records dropped: " << tCommandQueueQueue.size();
            tCommandQueueQueue.clear();
        }
        return;
    }
    while (!isReceiving && !tCommandQueueQueue.isEmpty()) {
        startCommandQueue = tCommandQueueQueue.dequeue();
        // Handed to the port's buffer; the event loop writes it out, so a
        // host that does not read never holds up this thread.
        serial->write(startCommandQueue.nextCommand);
        if (startCommandQueue.answerIsNeeded) {
            // The queue waits for the host's answer, but never longer than
            // the record's time-out.
            isReceiving = true;
            timeOutTimer->start(startCommandQueue.timeout);
        }
    }
}

void RS232Handling::mainLoop()
{
}

void RS232Handling::serialReceived()
{
    ba += serial->readAll();
    serialReceivedString = QString::fromUtf8(ba);
    if (!ba.contains("\r\n")) {
        if (ba.size() > kMaxPending) {
            qDebug() << "Received bytes without line end dropped: " << ba.size();
            ba.clear();
        }
        return;
    }
    ba.clear();
    emit sendReceivedCommand(serialReceivedString);
    if (isReceiving) {
        isReceiving = false;
        timeOutTimer->stop();
        checkForCommandQueue();
    }
}

// A line that went away (an adapter pulled, the far side hung up) reports
// every poll at once; left open, the thread would spin on it. It is closed
// and tried again every second, so the host is heard again once it is back.
void RS232Handling::lineLost()
{
    if (!serial || !serial->isOpen())
        return;
    qDebug() << "Host line lost: " << serial->portName();
    serial->close();
    ba.clear();
    reopenTimer->start(kReopenMs);
}

void RS232Handling::reopenLostLine()
{
    if (!serial || serial->isOpen())
        return;
    serial->clearError();
    if (!serial->open(QIODevice::ReadWrite)) {
        reopenTimer->start(kReopenMs);
        return;
    }
    qDebug() << "Serial is open: " << true;
    checkForCommandQueue();
}

void RS232Handling::commandRequestTimerExpired()
{
    checkForCommandQueue();
}

void RS232Handling::timeoutTimerExpired()
{
    ba.clear();
    isReceiving = false;
    timeOutTimer->stop();
    checkForCommandQueue();
}

void RS232Handling::shutdown(QThread *home)
{
    if (!onOwnThread()) {
        QMetaObject::invokeMethod(this, [this, home] { shutdown(home); }, Qt::QueuedConnection);
        return;
    }
    commandRequestTimer->stop();
    timeOutTimer->stop();
    reopenTimer->stop();
    delete serial;
    serial = nullptr;
    moveToThread(home);
    emit finished();
}
