#include "controller/worker.h"

#include "controller/replyframing.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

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

QQueue<Worker::Request> *Worker::level(Prio prio)
{
    switch (prio) {
    case Low: return &requestsLow;
    case Medium: return &requestsMid;
    case High: return &requestsHigh;
    }
    return nullptr;
}

const QQueue<Worker::Request> *Worker::level(Prio prio) const
{
    return const_cast<Worker *>(this)->level(prio);
}

void Worker::requestMethod(Method method, Timeout timeout, const QByteArray &frame, Prio prio)
{
    QMutexLocker lock(&mutex);
    if (QQueue<Request> *requests = level(prio))
        requests->enqueue(Request{method, timeout, frame});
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
    if (!requestsHigh.isEmpty())
        return High;
    if (!requestsMid.isEmpty())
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
    const QQueue<Request> *requests = level(prio);
    return requests ? requests->size() : 0;
}

QList<Worker::Request> Worker::pending(Prio prio) const
{
    QMutexLocker lock(&mutex);
    const QQueue<Request> *requests = level(prio);
    return requests ? QList<Request>(*requests) : QList<Request>();
}

void Worker::closeSerial()
{
    QMutexLocker lock(&mutex);
    for (Prio prio : {Low, Medium, High})
        level(prio)->clear();
    requestInHand.reset();
    if (QThread::currentThread() == thread()) {
        lock.unlock();
        closePort();
        return;
    }
    closeRequested = true;
    condition.wakeAll();
}

void Worker::honourCloseRequest()
{
    bool close = false;
    {
        QMutexLocker lock(&mutex);
        close = closeRequested;
        closeRequested = false;
    }
    if (close)
        closePort();
}

bool Worker::anyRequestQueued() const
{
    return !requestsLow.isEmpty() || !requestsMid.isEmpty() || !requestsHigh.isEmpty();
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
    // While the board is away every request tries again; only a change is
    // worth a line in the log.
    if (!openLogged || open != lastLoggedOpen)
        qDebug() << "Serial is open: " << open;
    openLogged = true;
    lastLoggedOpen = open;
}

void Worker::closePort()
{
    if (!serial)
        return;
    serial->close();
    delete serial;
    serial = nullptr;
}

void Worker::reopenIfClosed()
{
    // The board may have been power-cycled, or its line may be back under
    // the same device name: a request finds the port open again.
    if (serial && serial->isOpen())
        return;
    closePort();
    openSerial();
}

bool Worker::lineFailed() const
{
    // A quiet line reports a time-out; anything else (a hang-up, EIO after
    // the board's side went away) means the port is of no more use.
    const QSerialPort::SerialPortError error = serial->error();
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

void Worker::writeSerial(const QByteArray &frame)
{
    // The controller clocks its answer out while the terminal clocks bytes in,
    // so every frame is followed by as many zero bytes as it has.
    zeroArray = QByteArray(frame.size(), '\0');
    if (!serial || !serial->isOpen())
        return;
    serial->clearError();
    serial->write(frame);
    serial->write(zeroArray);
    serial->flush();
    if (lineFailed())
        closePort();
}

void Worker::readSerial(const QByteArray &frame)
{
    // Whatever is still waiting on the line came before this request and
    // cannot be its reply.
    if (serial && serial->isOpen()) {
        serial->clear(QSerialPort::Input);
        serial->readAll();
    }
    expectedCmd = frame.size() > 3 ? quint8(frame[2]) : 0;
    expectedSub = frame.size() > 3 ? quint8(frame[3]) : 0;
    writeSerial(frame);
    // 22 more zero bytes make room for the longest reply.
    readArray = QByteArray(11, '\0');
    if (serial && serial->isOpen()) {
        serial->write(readArray);
        serial->write(readArray);
        serial->flush();
        if (lineFailed())
            closePort();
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
        honourCloseRequest();
        if (!serial || !serial->isOpen()) {
            sleepUnlessAborted(slice);
            continue;
        }
        QElapsedTimer waited;
        waited.start();
        serial->clearError();
        if (serial->waitForReadyRead(slice)) {
            quiet.restart();
            continue;
        }
        if (lineFailed()) {
            // A dead line answers every wait at once; without this the loop
            // would spin for the rest of the time-out. The next request
            // opens the port again.
            closePort();
        }
        const qint64 left = slice - waited.elapsed();
        if (left > 0)
            sleepUnlessAborted(int(left));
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
            if (anyRequestQueued()) {
                nothingIsActive = false;
                break;
            }
            if (closeRequested) {
                lock.unlock();
                honourCloseRequest();
                lock.relock();
                continue;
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
        honourCloseRequest();
        if (isReceiving)
            receivePhase();

        Method next = Nothing;
        Timeout nextTimeout = Sekunde0_3;
        bool execute = false;
        {
            QMutexLocker lock(&mutex);
            if (anyRequestQueued()) {
                _prio = currentPrioLocked();
                requestInHand = level(_prio)->dequeue();
                next = requestInHand->method;
                nextTimeout = requestInHand->timeout;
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
            // No request in hand: the idle method was issued, or a close
            // dropped the request since it was taken.
            idle = !requestInHand;
            if (requestInHand)
                frame = requestInHand->frame;
            requestInHand.reset();
        }

        if (idle || method == Nothing) {
            doNothing();
            continue;
        }
        reopenIfClosed();
        if (method == Write)
            writeSerial(frame);
        else if (method == Read)
            readSerial(frame);
    }
    closePort();
    emit finished();
}

void Worker::serialReceived()
{
    if (!serial)
        return;
    ba.append(serial->readAll());
    const std::optional<QByteArray> reply = ReplyFraming::take(ba, receivedLenght);
    if (!reply)
        return;
    // Only the reply to the read in flight counts. A reply that comes after
    // its own phase ended, or an unsolicited 0xF1 frame, says nothing about
    // what was asked now.
    if (!isReceiving || quint8(reply->at(2)) != expectedCmd || quint8(reply->at(3)) != expectedSub) {
        if (quint8(reply->at(2)) != 0xF1)
            qDebug() << "Reply to another request dropped: " << reply->left(4).toHex(' ');
        return;
    }
    searchCommand(*reply);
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
