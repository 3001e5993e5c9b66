#include "controller/worker.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>

namespace {
// The receive phase and the idle wait look at the stop request this often.
constexpr int kSliceMs = 50;
constexpr int kIdleSleepMs = 100;
} // namespace

Worker::Worker(const SystemPaths &paths, QObject *parent)
    : QObject(parent)
    , portName(paths.path(QStringLiteral("/dev/ttySPIC0")))
{
    qRegisterMetaType<QV520::processDataDaten>();
}

Worker::~Worker()
{
    closePort();
}

Worker::Level Worker::level(Prio prio)
{
    switch (prio) {
    case Low: return {&queuezPrioLow, &nextSerialCommandQueuePrioLow, &queuezTimeoutPrioLow};
    case Medium: return {&queuezPrioMid, &nextSerialCommandQueuePrioMid, &queuezTimeoutPrioMid};
    case High: return {&queuezPrioHigh, &nextSerialCommandQueuePrioHigh, &queuezTimeoutPrioHigh};
    }
    return {nullptr, nullptr, nullptr};
}

void Worker::requestMethod(Method method, Timeout timeout, const QByteArray &frame, Prio prio)
{
    QMutexLocker lock(&mutex);
    const Level l = level(prio);
    if (l.methods) {
        l.commands->enqueue(frame);
        l.methods->enqueue(method);
        l.timeouts->enqueue(timeout);
    }
    nothingIsActive = false;
    condition.wakeAll();
}

void Worker::executeMethod(Method method, Timeout timeout)
{
    QMutexLocker lock(&mutex);
    _method = method;
    _timeout = timeout;
    _interrupt = true;
    condition.wakeAll();
}

Worker::Prio Worker::currentPrioLocked() const
{
    if (!queuezPrioHigh.isEmpty() && !nextSerialCommandQueuePrioHigh.isEmpty() && !queuezTimeoutPrioHigh.isEmpty())
        return High;
    if (!queuezPrioMid.isEmpty() && !nextSerialCommandQueuePrioMid.isEmpty() && !queuezTimeoutPrioMid.isEmpty())
        return Medium;
    return Low;
}

Worker::Prio Worker::getCurrentPrio()
{
    QMutexLocker lock(&mutex);
    return currentPrioLocked();
}

void Worker::abort()
{
    QMutexLocker lock(&mutex);
    _abort = true;
    condition.wakeAll();
}

QV520::processDataDaten Worker::processData() const
{
    QMutexLocker lock(&mutex);
    return processDataDatenStruct;
}

int Worker::pendingRequests(Prio prio) const
{
    QMutexLocker lock(&mutex);
    return const_cast<Worker *>(this)->level(prio).methods->size();
}

bool Worker::anyMethodQueued() const
{
    return !queuezPrioLow.isEmpty() || !queuezPrioMid.isEmpty() || !queuezPrioHigh.isEmpty();
}

bool Worker::allCommandQueuesEmpty() const
{
    return nextSerialCommandQueuePrioLow.isEmpty() && nextSerialCommandQueuePrioMid.isEmpty()
        && nextSerialCommandQueuePrioHigh.isEmpty();
}

void Worker::openSerial()
{
    serial = new QSerialPort;
    serial->setPortName(portName);
    serial->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    connect(serial, &QSerialPort::readyRead, this, &Worker::serialReceived, Qt::DirectConnection);
    const bool open = serial->open(QIODevice::ReadWrite);
    qDebug() << "Serial is open: " << open;
}

void Worker::closePort()
{
    if (!serial)
        return;
    serial->close();
    delete serial;
    serial = nullptr;
}

void Worker::writeSerial(const QByteArray &frame)
{
    // The controller clocks its answer out while the terminal clocks bytes in,
    // so every frame is followed by as many zero bytes as it has.
    zeroArray = QByteArray(frame.size(), '\0');
    if (!serial || !serial->isOpen())
        return;
    serial->write(frame);
    serial->write(zeroArray);
    serial->flush();
}

void Worker::readSerial(const QByteArray &frame)
{
    writeSerial(frame);
    // 22 more zero bytes make room for the longest reply.
    readArray = QByteArray(11, '\0');
    if (serial && serial->isOpen()) {
        serial->write(readArray);
        serial->write(readArray);
        serial->flush();
    }
    isReceiving = true;
}

void Worker::sleepUnlessAborted(int msecs)
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&mutex);
    qint64 remaining = msecs;
    while (!_abort && remaining > 0) {
        condition.wait(&mutex, ulong(remaining));
        remaining = msecs - timer.elapsed();
    }
}

void Worker::receivePhase()
{
    // The phase ends only after `_timeout` ms without a byte on the line.
    QElapsedTimer quiet;
    quiet.start();
    for (;;) {
        {
            QMutexLocker lock(&mutex);
            if (_abort)
                break;
        }
        const qint64 remaining = _timeout - quiet.elapsed();
        if (remaining <= 0)
            break;
        const int slice = int(qMin<qint64>(remaining, kSliceMs));
        if (serial && serial->isOpen()) {
            if (serial->waitForReadyRead(slice))
                quiet.restart();
        } else {
            sleepUnlessAborted(slice);
        }
    }
    isReceiving = false;
    // A reply still incomplete when the line went quiet will never be
    // completed by this request; keeping it would let its stale bytes be
    // decoded as part of the next reply.
    ba.clear();
    if (++timeOutCounterHex >= 5) {
        timeOutCounterHex = 0;
        emit timeOutisActiv();
        receivedData.clear();
        ba.clear();
    }
}

void Worker::doNothing()
{
    sleepUnlessAborted(kIdleSleepMs);
    {
        QMutexLocker lock(&mutex);
        while (nothingIsActive && !_abort) {
            if (anyMethodQueued()) {
                nothingIsActive = false;
                break;
            }
            condition.wait(&mutex);
        }
    }
    sleepUnlessAborted(kIdleSleepMs);
}

void Worker::mainLoop()
{
    openSerial();
    for (;;) {
        if (isReceiving)
            receivePhase();

        Method next = Nothing;
        Timeout nextTimeout = Sekunde0_3;
        bool execute = false;
        {
            QMutexLocker lock(&mutex);
            if (anyMethodQueued()) {
                _prio = currentPrioLocked();
                const Level l = level(_prio);
                next = l.methods->dequeue();
                nextTimeout = l.timeouts->dequeue();
                execute = true;
            } else if (!nothingIsActive) {
                nothingIsActive = true;
                execute = true;
            }
        }
        if (execute)
            executeMethod(next, nextTimeout);

        QByteArray frame;
        bool idle = false;
        {
            QMutexLocker lock(&mutex);
            while (!_interrupt && !_abort)
                condition.wait(&mutex);
            _interrupt = false;
            if (_abort)
                break;
            method = _method;
            idle = allCommandQueuesEmpty();
            if (!idle && method != Nothing)
                frame = level(_prio).commands->dequeue();
        }

        if (idle || method == Nothing) {
            doNothing();
            continue;
        }
        if (method == Write)
            writeSerial(frame);
        else if (method == Read)
            readSerial(frame);
    }
    closePort();
    emit finished();
}

bool Worker::isReplyHeader(const QByteArray &b)
{
    static const quint8 headers[8][4] = {
        {0x02, 0x07, 0x01, 0x01}, {0x02, 0x04, 0x10, 0x01}, {0x02, 0x05, 0x22, 0x01},
        {0x02, 0x13, 0x22, 0x02}, {0x02, 0x04, 0xF1, 0x01}, {0x02, 0x0E, 0xF1, 0x02},
        {0x02, 0x0C, 0xF1, 0x03}, {0x02, 0x09, 0x30, 0x01},
    };
    for (const auto &h : headers) {
        if (quint8(b[0]) == h[0] && quint8(b[1]) == h[1] && quint8(b[2]) == h[2] && quint8(b[3]) == h[3])
            return true;
    }
    return false;
}

void Worker::serialReceived()
{
    ba.append(serial->readAll());
    if (ba.size() <= 3)
        return;
    // Drop everything in front of the first known reply header.
    while (ba.size() >= 4 && !isReplyHeader(ba))
        ba.remove(0, 1);
    if (ba.size() <= 3)
        return;
    receivedLenght = quint8(ba[1]);
    // At least one byte beyond the reply must be there before it is taken.
    if (ba.size() <= receivedLenght + 3)
        return; // the rest of the reply may still come within this phase
    if (quint8(ba[receivedLenght + 2]) == ETX)
        searchCommand(ba);
    ba.clear();
}

void Worker::searchCommand(const QByteArray &frame)
{
    const quint8 cmd = quint8(frame[2]);
    const quint8 sub = quint8(frame[3]);
    if (cmd == 0x01 && sub == 0x01) {
        emit sendSoftwareVersionIsReceived(qv520.convertSoftwareVersion(frame));
    } else if (cmd == 0x10 && sub == 0x01) {
        emit sendErrorStringIsReceived(qv520.convertErrorEnquiry(frame));
    } else if (cmd == 0x22 && sub == 0x01) {
        qDebug() << "Normal temp received";
        emit sendNormalTempIsReceived(qv520.convertNormalTemp(frame));
    } else if (cmd == 0x30 && sub == 0x01) {
        const QV520::processDataDaten data = qv520.convertProcessData(frame);
        {
            QMutexLocker lock(&mutex);
            processDataDatenStruct = data;
        }
        emit sendStatusIsReceived(data);
    }
}
