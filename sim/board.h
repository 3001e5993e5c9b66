#pragma once

#include "requestscanner.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRandomGenerator>

#include <deque>
#include <optional>

class AppendFile;
class LinePacer;

// The sealer's controller board as the terminal sees it on its line.
//
// The board works like a shift register: for every byte clocked in it clocks
// one byte out, a zero while it has nothing to say, otherwise the next byte
// of the reply it owes. So the terminal writes a request followed by zero
// bytes, and the reply comes back embedded in the zeros, starting with the
// byte after the request's ETX.
//
// Its state (lever, force, temperature, stored error, ...) is set from the
// control channel; the jaw temperature drifts towards the set temperature.
class Board : public QObject
{
    Q_OBJECT
public:
    Board(LinePacer &line, AppendFile &receivedLog, AppendFile &requestLog, quint32 seed,
          QObject *parent = nullptr);

    // Bytes the terminal wrote on the line.
    void receive(const QByteArray &bytes);

    void setLever(bool closed) { m_leverClosed = closed; }
    void setForce(double newtons) { m_forceNewtons = newtons; }
    void setActualTemperature(double celsius);
    void setSetTemperature(quint16 celsius);
    void setOvertemperature(bool on) { m_overtemperature = on; }
    void setFault(quint8 errorNumber) { m_errorNumber = errorNumber; }
    void setVersion(quint16 major, quint8 minor, quint8 patch);
    void setSilent(bool on);
    void setSplit(bool on) { m_split = on; }
    // Processing time: every reply is sent `ms` after the zeros clocked out
    // for its request, on its own (not clocked into them). 0 = at once.
    void setDelay(int ms) { m_delayMs = ms; }
    // Only the next reply is sent `ms` late (on top of any processing time),
    // for a reply that comes after the terminal stopped waiting for it.
    void delayNextReply(int ms) { m_lateMs.append(ms); }
    // The next reply comes in two halves with `ms` of silence between them.
    void gapInNextReply(int ms) { m_gapMs.append(ms); }
    // Puts an unsolicited frame 0xF1/sub on the line now, at line pace, ahead
    // of a reply that still waits for its delay.
    void sendUnsolicited(quint8 sub);
    // The line went away (the board's process died): nothing owed survives.
    void lineLost();
    // The next request that would get a reply gets these pieces instead,
    // each written at once, the second and later ones 50 ms apart.
    void scriptReply(const QList<QByteArray> &pieces) { m_scripted.append(pieces); }

    static constexpr int splitPauseMs = 30;
    static constexpr int scriptedPauseMs = 50;
    static constexpr int replyWindow = 22;
    // Heating and cooling rates of the jaws, in degrees Celsius per second.
    static constexpr double heatingRate = 2.0;
    static constexpr double coolingRate = 0.5;

private:
    struct OutByte
    {
        char byte;
        int pauseBeforeMs;
    };
    struct RequestKind
    {
        quint8 cmd;
        quint8 sub;
        int dataLength;
        // The data of the reply, or nothing for requests that get none.
        std::optional<QByteArray> (Board::*answer)(const QByteArray &data);
    };
    static const RequestKind requestKinds[];

    std::optional<QByteArray> answer(const QByteArray &frame);
    static QByteArray replyFrame(quint8 cmd, quint8 sub, const QByteArray &data);
    void queueReply(const QByteArray &reply);
    int takeFirst(QList<int> &list);
    double actualTemperature();

    std::optional<QByteArray> readVersion(const QByteArray &);
    std::optional<QByteArray> readFault(const QByteArray &);
    std::optional<QByteArray> deleteFault(const QByteArray &);
    std::optional<QByteArray> readSetTemperature(const QByteArray &);
    std::optional<QByteArray> writeSetTemperature(const QByteArray &data);
    std::optional<QByteArray> readCalibration(const QByteArray &);
    std::optional<QByteArray> writeCalibration(const QByteArray &data);
    std::optional<QByteArray> readProcessData(const QByteArray &);

    LinePacer &m_line;
    AppendFile &m_receivedLog;
    AppendFile &m_requestLog;
    QRandomGenerator m_random;
    RequestScanner m_scanner;
    std::deque<OutByte> m_owed; // reply bytes not yet clocked out
    QList<QList<QByteArray>> m_scripted;
    // After a scripted reply the board stays quiet until the next request,
    // so that what the terminal sees is exactly the script.
    bool m_muted = false;

    bool m_leverClosed = false;
    double m_forceNewtons = 0;
    double m_temperature = 22.0;
    QElapsedTimer m_temperatureSince;
    quint16 m_setTemperature = 130;
    bool m_overtemperature = false;
    quint8 m_errorNumber = 0;
    quint16 m_versionMajor = 1000;
    quint8 m_versionMinor = 2;
    quint8 m_versionPatch = 7;
    QByteArray m_calibration = QByteArray(16, '\0');
    bool m_silent = false;
    bool m_split = false;
    int m_delayMs = 0;
    QList<int> m_lateMs;
    QList<int> m_gapMs;
    quint8 m_unsolicitedCount = 0;
};
