/*
 * Queues pieces of output and hands them to the sink in timed chunks; a 2 ms precise timer drives
 * pump() while anything is queued or not yet accepted. m_lineFreeAt is the time at which the last
 * byte handed out would have finished on a 9600 baud line, and each piece's delay counts from that
 * moment. As a result, pieces go out strictly one after another in queue order. Bytes the sink
 * refuses wait in m_backlog and are offered again before any piece moves on.
 */
#include "linepacer.h"

#include <algorithm>

LinePacer::LinePacer(Sink sink, QObject *parent)
    : QObject(parent)
    , m_sink(std::move(sink))
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, &LinePacer::pump);
}

void LinePacer::sendClocked(const QByteArray &bytes, int delayMs)
{
    enqueue(bytes, true, delayMs);
}

void LinePacer::sendBurst(const QByteArray &bytes, int delayMs)
{
    enqueue(bytes, false, delayMs);
}

void LinePacer::sendAhead(const QByteArray &bytes)
{
    int at = 0;
    // Stops at the first piece that has sent nothing. A piece already waiting out its delay keeps
    // its notBefore and simply goes after these bytes.
    while (at < m_pieces.size() && m_pieces.at(at).sent > 0)
        ++at;
    Piece piece;
    piece.bytes = bytes;
    m_pieces.insert(at, piece);
    pump();
}

void LinePacer::discard()
{
    m_pieces.clear();
    m_backlog.clear();
    m_timer.stop();
}

void LinePacer::enqueue(const QByteArray &bytes, bool clocked, int delayMs)
{
    // An empty piece that has a delay is still queued, because it holds the line quiet for that
    // long.
    if (bytes.isEmpty() && delayMs == 0)
        return;
    // Clocked bytes that simply follow clocked bytes belong to the same run.
    if (clocked && delayMs == 0 && !m_pieces.isEmpty() && m_pieces.last().clocked) {
        m_pieces.last().bytes += bytes;
    } else {
        Piece piece;
        piece.bytes = bytes;
        piece.clocked = clocked;
        piece.delayMs = delayMs;
        m_pieces.append(piece);
    }
    pump();
}

void LinePacer::pump()
{
    if (!m_backlog.isEmpty()) {
        const qint64 taken = m_sink(m_backlog);
        m_backlog.remove(0, int(std::max<qint64>(taken, 0)));
    }
    QByteArray out;
    const qint64 now = m_clock.nsecsElapsed();
    while (m_backlog.isEmpty() && !m_pieces.isEmpty()) {
        Piece &piece = m_pieces.first();
        if (!piece.started) {
            piece.started = true;
            // The delay runs from now or from when the line is free, whichever is later: with the
            // line free in 3 ms and delayMs 10, notBefore is 13 ms from now.
            piece.notBefore = std::max(now, m_lineFreeAt) + qint64(piece.delayMs) * 1000000;
        }
        if (now < piece.notBefore)
            break;
        if (piece.clocked) {
            // A line that was idle starts again now, not in the past.
            m_lineFreeAt = std::max(m_lineFreeAt, piece.notBefore);
            int due = 0;
            // Hands out each byte whose slot has already begun. If the line became free 2 ms ago,
            // slots start at -2, -0.96 and +0.08 ms, so two bytes go now.
            while (piece.sent + due < piece.bytes.size() && m_lineFreeAt <= now) {
                ++due;
                m_lineFreeAt += byteNanoseconds;
            }
            out += piece.bytes.mid(piece.sent, due);
            piece.sent += due;
            // An unfinished clocked piece ends this round, so every later piece waits behind it.
            if (piece.sent < piece.bytes.size())
                break;
        } else {
            out += piece.bytes.mid(piece.sent);
            // A burst is handed out whole and moves the free time only up to now, so the next
            // piece's delay counts from this moment.
            m_lineFreeAt = std::max(m_lineFreeAt, now);
        }
        m_pieces.removeFirst();
    }
    if (!out.isEmpty()) {
        const qint64 taken = m_sink(out);
        // Whatever the sink did not take becomes the backlog, and no new piece moves until the
        // backlog has gone out.
        m_backlog = out.mid(int(std::max<qint64>(taken, 0)));
    }
    const bool busy = !m_pieces.isEmpty() || !m_backlog.isEmpty();
    if (busy && !m_timer.isActive())
        m_timer.start();
    else if (!busy)
        m_timer.stop();
}
