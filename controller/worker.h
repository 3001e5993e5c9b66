#pragma once

#include "controller/qv520.h"
#include "system/systempaths.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QList>
#include <QQueue>
#include <QWaitCondition>

#include <optional>

class QSerialPort;

// Owns the serial line to the sealer's controller and runs a blocking loop on
// a thread of its own: it sends one queued request at a time, collects the
// reply bytes, frames and decodes them and reports the results by signals.
class Worker : public QObject
{
    Q_OBJECT
public:
    enum Method { Read = 1, Write = 2, Nothing = 3 };
    Q_ENUM(Method)
    enum Prio { Low = 0, Medium = 1, High = 2 };
    Q_ENUM(Prio)
    enum Timeout {
        Sekunde0_1 = 100, Sekunde0_2 = 200, Sekunde0_3 = 300, Sekunde0_4 = 400,
        Sekunde0_5 = 500, Sekunde0_6 = 600, Sekunde0_7 = 700, Sekunde0_8 = 800,
        Sekunde0_9 = 900, Sekunde1 = 1000, Sekunde2 = 2000, Sekunde3 = 3000,
        Sekunde4 = 4000, Sekunde5 = 5000, Sekunde10 = 10000, Sekunde15 = 15000,
        Sekunde20 = 20000, Sekunde25 = 25000, Sekunde30 = 30000, Sekunde35 = 35000,
        Sekunde40 = 40000
    };
    Q_ENUM(Timeout)

    explicit Worker(const SystemPaths &paths, QObject *parent = nullptr);
    ~Worker() override;

    // Called from the facade's thread: queues one request on level `prio`.
    void requestMethod(Method method, Timeout timeout, const QByteArray &frame, Prio prio);
    void executeMethod(Method method, Timeout timeout);
    Prio getCurrentPrio();
    // Ends the main loop soon: at the latest after the current slice of a
    // receive phase or idle wait.
    void abort();

    // Empties every level's queue, and drops the request taken but not yet
    // sent, and closes the port. Callable from any thread: the
    // port itself is closed on the worker's thread, at once when called there,
    // otherwise at its next pass. The next request opens it again.
    void closeSerial();

    // The last decoded process data (a consistent copy).
    QV520::processDataDaten processData() const;
    // One request: the kind of transfer, its reply time-out and its frame,
    // queued, taken and dropped together.
    struct Request {
        Method method;
        Timeout timeout;
        QByteArray frame;
    };
    // Requests still waiting on level `prio`.
    int pendingRequests(Prio prio) const;
    // The requests waiting on level `prio`, oldest first.
    QList<Request> pending(Prio prio) const;

public slots:
    void mainLoop();
    void serialReceived();

signals:
    void timeOutisActiv();
    void timeOutisNotActive();
    void finished();
    // Carries the decoded record, so the receiver sees exactly the reply that
    // raised the signal however late it runs.
    void sendStatusIsReceived(const QV520::processDataDaten &processData);
    void sendNormalTempIsReceived(int normalTemp);
    void sendSoftwareVersionIsReceived(const QString &number);
    void sendErrorStringIsReceived(const QString &errorString);

private:
    QQueue<Request> *level(Prio prio);
    const QQueue<Request> *level(Prio prio) const;
    bool anyRequestQueued() const;
    Prio currentPrioLocked() const;
    void openSerial();
    void closePort();
    void reopenIfClosed();
    bool lineFailed() const;
    void honourCloseRequest();
    void writeSerial(const QByteArray &frame);
    void readSerial(const QByteArray &frame);
    void receivePhase();
    void doNothing();
    void sleepUnlessAborted(int msecs);
    void searchCommand(const QByteArray &frame);

    const QString portName;

    QByteArray zeroArray;
    QByteArray readArray;
    bool nothingIsActive = false;
    bool isReceiving = false;
    QV520::processDataDaten processDataDatenStruct;
    Method _method = Nothing;
    Timeout _timeout = Sekunde0_3;
    bool _abort = false;
    bool _interrupt = false;
    mutable QMutex mutex;
    QWaitCondition condition;
    Prio _prio = Low;
    QSerialPort *serial = nullptr;
    QByteArray receivedData;
    QByteArray ba;
    const quint8 STX = 0x02;
    const quint8 ETX = 0x03;
    int timeOutCounterHex = 0;
    // The pending requests of each level, oldest first (guarded by mutex).
    QQueue<Request> requestsLow, requestsMid, requestsHigh;
    // The request taken from its level for the transfer now being handed
    // over; a close in between drops it (guarded by mutex).
    std::optional<Request> requestInHand;
    Method method = Nothing;
    int receivedLenght = 0;
    QV520 qv520;

    // CMD and SUB of the read in flight: only its reply is taken in a phase.
    quint8 expectedCmd = 0;
    quint8 expectedSub = 0;
    bool closeRequested = false; // guarded by mutex
    bool lastLoggedOpen = false;
    bool openLogged = false;
};

Q_DECLARE_METATYPE(QV520::processDataDaten)
