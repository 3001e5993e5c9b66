#include "board.h"

#include "appendfile.h"
#include "diagnostics.h"
#include "linepacer.h"

#include <algorithm>
#include <cmath>

namespace {
QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
    return bytes;
}

quint16 clampTo16(double value)
{
    if (!(value > 0)) // also NaN
        return 0;
    return quint16(std::min(std::lround(value), 65535L));
}

QString hexLine(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Status word bits of the process data.
constexpr quint16 overtemperatureBit = 1u << 3;
constexpr quint16 leverClosedBit = 1u << 12;
constexpr quint16 errorStoredBit = 1u << 14;
} // namespace

// Every request the board knows. Requests with bit 7 of SUB set write or
// delete and get no reply.
const Board::RequestKind Board::requestKinds[] = {
    {0x01, 0x01, 0, &Board::readVersion},
    {0x10, 0x01, 0, &Board::readFault},
    {0x10, 0x81, 0, &Board::deleteFault},
    {0x22, 0x01, 0, &Board::readSetTemperature},
    {0x22, 0x81, 2, &Board::writeSetTemperature},
    {0x22, 0x02, 0, &Board::readCalibration},
    {0x22, 0x82, 16, &Board::writeCalibration},
    {0x30, 0x01, 0, &Board::readProcessData},
};

Board::Board(LinePacer &line, AppendFile &receivedLog, AppendFile &requestLog, quint32 seed, QObject *parent)
    : QObject(parent)
    , m_line(line)
    , m_receivedLog(receivedLog)
    , m_requestLog(requestLog)
    , m_random(seed)
{
    m_temperatureSince.start();
}

void Board::receive(const QByteArray &bytes)
{
    m_receivedLog.append(bytes);

    // What the board clocks out for these bytes, gathered into runs that go
    // to the line together; a split reply starts a new run after a pause.
    QByteArray run;
    int runPauseMs = 0;
    auto sendRun = [&] {
        if (!run.isEmpty())
            m_line.sendClocked(run, runPauseMs);
        run.clear();
        runPauseMs = 0;
    };
    // Replies that take processing time go out after everything clocked for
    // these bytes, each its delay after the line went quiet.
    QList<QPair<QByteArray, int>> delayed;

    for (const char byte : bytes) {
        if (m_muted && byte == RequestScanner::STX && m_scanner.isIdle())
            m_muted = false;
        if (!m_muted) {
            if (!m_silent && !m_owed.empty()) {
                const OutByte out = m_owed.front();
                m_owed.pop_front();
                if (out.pauseBeforeMs > 0) {
                    sendRun();
                    runPauseMs = out.pauseBeforeMs;
                }
                run.append(out.byte);
            } else {
                run.append('\0');
            }
        }
        for (const QByteArray &frame : m_scanner.feed(byte)) {
            m_requestLog.append(frame.toHex(' ').toUpper() + '\n');
            const std::optional<QByteArray> reply = answer(frame);
            if (!reply || m_silent)
                continue;
            if (m_scripted.isEmpty()) {
                const int delayMs = m_delayMs + takeFirst(m_lateMs);
                if (delayMs > 0)
                    delayed.append({*reply, delayMs});
                else
                    queueReply(*reply);
                continue;
            }
            // A scripted reply replaces the board's own, is not clocked and
            // is all the terminal gets for this request.
            sendRun();
            const QList<QByteArray> pieces = m_scripted.takeFirst();
            for (int i = 0; i < pieces.size(); ++i)
                m_line.sendBurst(pieces[i], i == 0 ? 0 : scriptedPauseMs);
            m_muted = true;
        }
    }
    sendRun();
    for (auto &reply : delayed) {
        // Sent the way the terminal makes room for a reply: 22 bytes, the
        // reply and zeros behind it.
        if (reply.first.size() < replyWindow)
            reply.first.append(QByteArray(replyWindow - reply.first.size(), '\0'));
        const int gapMs = takeFirst(m_gapMs);
        if (gapMs <= 0) {
            m_line.sendClocked(reply.first, reply.second);
            continue;
        }
        const int half = reply.first.size() / 2;
        m_line.sendClocked(reply.first.left(half), reply.second);
        m_line.sendClocked(reply.first.mid(half), gapMs);
    }
}

int Board::takeFirst(QList<int> &list)
{
    return list.isEmpty() ? 0 : list.takeFirst();
}

void Board::queueReply(const QByteArray &reply)
{
    // A gap splits the reply in the middle; otherwise `split` picks a point.
    const int gapMs = takeFirst(m_gapMs);
    int splitAt = -1;
    int pauseMs = 0;
    if (gapMs > 0) {
        splitAt = reply.size() / 2;
        pauseMs = gapMs;
    } else if (m_split) {
        splitAt = int(m_random.bounded(1, reply.size()));
        pauseMs = splitPauseMs;
    }
    for (int i = 0; i < reply.size(); ++i)
        m_owed.push_back(OutByte{reply[i], i == splitAt ? pauseMs : 0});
}

void Board::sendUnsolicited(quint8 sub)
{
    // The frames the board sends on its own; their data means nothing to the
    // terminal. Lengths as the terminal expects them: 7, 17 and 15 bytes.
    static const int dataLength[] = {0, 1, 11, 9};
    QByteArray data(dataLength[sub], '\0');
    data[0] = char(++m_unsolicitedCount);
    m_line.sendAhead(replyFrame(0xF1, sub, data));
}

void Board::lineLost()
{
    m_owed.clear();
    m_scripted.clear();
    m_muted = false;
    m_scanner = RequestScanner();
}

std::optional<QByteArray> Board::answer(const QByteArray &frame)
{
    const quint8 cmd = quint8(frame[2]);
    const quint8 sub = quint8(frame[3]);
    const QByteArray data = frame.mid(4, frame.size() - 5);
    for (const RequestKind &kind : requestKinds) {
        if (kind.cmd != cmd || kind.sub != sub)
            continue;
        if (data.size() != kind.dataLength) {
            complain(QStringLiteral("request with %1 data bytes instead of %2 ignored: %3")
                         .arg(data.size())
                         .arg(kind.dataLength)
                         .arg(hexLine(frame)));
            return std::nullopt;
        }
        const std::optional<QByteArray> replyData = (this->*kind.answer)(data);
        if (!replyData)
            return std::nullopt;
        return replyFrame(cmd, sub, *replyData);
    }
    complain(QStringLiteral("unknown request ignored: ") + hexLine(frame));
    return std::nullopt;
}

// STX, LEN, CMD, SUB, data, one trailing byte, ETX. Unlike in a request, LEN
// counts CMD, SUB, the data and the trailing byte, but not ETX.
QByteArray Board::replyFrame(quint8 cmd, quint8 sub, const QByteArray &data)
{
    QByteArray reply;
    reply.append(RequestScanner::STX);
    reply.append(char(2 + data.size() + 1));
    reply.append(char(cmd));
    reply.append(char(sub));
    reply.append(data);
    reply.append('\0');
    reply.append(RequestScanner::ETX);
    return reply;
}

double Board::actualTemperature()
{
    // Computed from the time that passed, so the curve does not depend on
    // how often the terminal asks.
    const double seconds = m_temperatureSince.restart() / 1000.0;
    if (m_temperature < m_setTemperature)
        m_temperature = std::min<double>(m_setTemperature, m_temperature + heatingRate * seconds);
    else
        m_temperature = std::max<double>(m_setTemperature, m_temperature - coolingRate * seconds);
    return m_temperature;
}

void Board::setActualTemperature(double celsius)
{
    m_temperature = celsius;
    m_temperatureSince.restart();
}

void Board::setSetTemperature(quint16 celsius)
{
    actualTemperature(); // the way so far was towards the old set point
    m_setTemperature = celsius;
}

void Board::setVersion(quint16 major, quint8 minor, quint8 patch)
{
    m_versionMajor = major;
    m_versionMinor = minor;
    m_versionPatch = patch;
}

void Board::setSilent(bool on)
{
    m_silent = on;
    if (on)
        m_owed.clear(); // a silent board owes nothing once it speaks again
}

std::optional<QByteArray> Board::readVersion(const QByteArray &)
{
    return littleEndian16(m_versionMajor) + char(m_versionMinor) + char(m_versionPatch);
}

std::optional<QByteArray> Board::readFault(const QByteArray &)
{
    return QByteArray(1, char(m_errorNumber));
}

std::optional<QByteArray> Board::deleteFault(const QByteArray &)
{
    m_errorNumber = 0;
    return std::nullopt;
}

std::optional<QByteArray> Board::readSetTemperature(const QByteArray &)
{
    return littleEndian16(m_setTemperature);
}

std::optional<QByteArray> Board::writeSetTemperature(const QByteArray &data)
{
    setSetTemperature(quint16(quint8(data[0]) | quint8(data[1]) << 8));
    return std::nullopt;
}

std::optional<QByteArray> Board::readCalibration(const QByteArray &)
{
    return m_calibration;
}

std::optional<QByteArray> Board::writeCalibration(const QByteArray &data)
{
    m_calibration = data;
    return std::nullopt;
}

std::optional<QByteArray> Board::readProcessData(const QByteArray &)
{
    quint16 status = 0;
    if (m_overtemperature)
        status |= overtemperatureBit;
    if (m_leverClosed)
        status |= leverClosedBit;
    if (m_errorNumber != 0)
        status |= errorStoredBit;
    return littleEndian16(status) + littleEndian16(clampTo16(actualTemperature() * 10))
        + littleEndian16(clampTo16(m_forceNewtons * 100));
}
