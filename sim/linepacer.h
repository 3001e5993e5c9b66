#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

// Puts bytes on a pseudo-terminal at the pace of a 9600 baud line. A
// pseudo-terminal hands everything over at once whatever the baud rate, and
// the terminal's receive loop has to be tested against bytes that trickle in
// as they do from the board, so the writes are spread out by a timer in
// small chunks, each byte about 1.04 ms after the one before.
//
// Output is a queue of pieces. A clocked piece goes out byte by byte at line
// speed; a burst goes out in one write. Each piece may wait a number of
// milliseconds after the line went quiet before it starts.
class LinePacer : public QObject
{
    Q_OBJECT
public:
    // Delivers bytes to the line; returns how many it took (fewer when the
    // line is full, which the pacer then retries).
    using Sink = std::function<qint64(const QByteArray &)>;

    explicit LinePacer(Sink sink, QObject *parent = nullptr);

    void sendClocked(const QByteArray &bytes, int delayMs = 0);
    void sendBurst(const QByteArray &bytes, int delayMs = 0);
    // Clocked bytes that go out as soon as the line is free, ahead of pieces
    // that still wait for their delay (which keep their time), never in the
    // middle of a piece already going out.
    void sendAhead(const QByteArray &bytes);
    // Forgets everything not yet on the line.
    void discard();

    // Ten bit times (start, eight data, stop) at 9600 baud.
    static constexpr qint64 byteNanoseconds = 10 * 1000000000LL / 9600;

private:
    struct Piece
    {
        QByteArray bytes;
        bool clocked = true;
        int delayMs = 0;
        int sent = 0;
        bool started = false;
        qint64 notBefore = 0;
    };

    void enqueue(const QByteArray &bytes, bool clocked, int delayMs);
    void pump();

    Sink m_sink;
    QList<Piece> m_pieces;
    QByteArray m_backlog; // handed out but not yet taken by the line
    QElapsedTimer m_clock;
    qint64 m_lineFreeAt = 0; // when the last byte written has left the line
    QTimer m_timer;
};
