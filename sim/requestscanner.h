#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

// Finds request frames in the byte stream the terminal clocks in:
// STX, LEN, CMD, SUB, data, ETX, where LEN counts the bytes after it, ETX
// included. Zero bytes and junk between frames are skipped. A frame whose
// ETX is not where LEN puts it is not a frame: scanning resumes at the byte
// after its STX, so a real frame hidden behind a stray 0x02 is still found.
// A frame left unfinished for longer than a frame could ever take on the line
// is given up, so that a lone STX does not swallow the next request.
class RequestScanner
{
public:
    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;
    // No request is longer than a calibration write (LEN 0x13). A longer
    // LEN is noise, not a frame to wait for: waiting would swallow the real
    // request and its zeros behind a stray STX.
    static constexpr int maximumLength = 0x13;
    static constexpr qint64 staleAfterMs = 100;

    RequestScanner();

    // Takes one byte; returns the frames it completed (nearly always none or
    // one; more only when a failed candidate turned out to hide whole frames).
    QList<QByteArray> feed(char byte);

    // True between frames, where a new STX starts a new request.
    bool isIdle() const { return m_pending.isEmpty(); }

private:
    QList<QByteArray> scan();
    void dropToNextStx(int from);

    QByteArray m_pending; // STX and what followed it, not yet a whole frame
    QElapsedTimer m_lastByte;
};
