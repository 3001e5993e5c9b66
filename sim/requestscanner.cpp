#include "requestscanner.h"

RequestScanner::RequestScanner()
{
    m_lastByte.start();
}

QList<QByteArray> RequestScanner::feed(char byte)
{
    if (!m_pending.isEmpty() && m_lastByte.elapsed() > staleAfterMs)
        m_pending.clear();
    m_lastByte.restart();
    if (m_pending.isEmpty() && byte != STX)
        return {};
    m_pending.append(byte);
    return scan();
}

// Works on m_pending, which always starts with STX when not empty.
QList<QByteArray> RequestScanner::scan()
{
    QList<QByteArray> frames;
    while (m_pending.size() >= 2) {
        const int length = quint8(m_pending[1]);
        const bool lengthPossible = length >= 3 && length <= maximumLength;
        if (lengthPossible && m_pending.size() < length + 2)
            break;
        if (lengthPossible && m_pending[length + 1] == ETX) {
            frames.append(m_pending.left(length + 2));
            dropToNextStx(length + 2);
        } else {
            // Not a frame after all: look again from the byte after its STX.
            dropToNextStx(1);
        }
    }
    return frames;
}

void RequestScanner::dropToNextStx(int from)
{
    const int next = m_pending.indexOf(STX, from);
    if (next < 0)
        m_pending.clear();
    else
        m_pending.remove(0, next);
}
