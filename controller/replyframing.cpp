#include "controller/replyframing.h"

namespace ReplyFraming {

namespace {
constexpr quint8 STX = 0x02;
constexpr quint8 ETX = 0x03;

// STX, LEN, CMD, SUB of every reply the terminal recognises.
constexpr quint8 headers[8][4] = {
    {STX, 0x07, 0x01, 0x01}, {STX, 0x04, 0x10, 0x01}, {STX, 0x05, 0x22, 0x01},
    {STX, 0x13, 0x22, 0x02}, {STX, 0x04, 0xF1, 0x01}, {STX, 0x0E, 0xF1, 0x02},
    {STX, 0x0C, 0xF1, 0x03}, {STX, 0x09, 0x30, 0x01},
};

bool isHeaderAt(const char *b)
{
    for (const auto &h : headers) {
        if (quint8(b[0]) == h[0] && quint8(b[1]) == h[1] && quint8(b[2]) == h[2] && quint8(b[3]) == h[3])
            return true;
    }
    return false;
}
} // namespace

bool isReplyHeader(const QByteArray &bytes)
{
    return bytes.size() >= 4 && isHeaderAt(bytes.constData());
}

std::optional<QByteArray> take(QByteArray &ba, int &receivedLenght)
{
    if (ba.size() <= 3)
        return std::nullopt;
    // Drop everything in front of the first known reply header; fewer than
    // four bytes stay for the next arrival.
    int start = 0;
    while (ba.size() - start >= 4 && !isHeaderAt(ba.constData() + start))
        ++start;
    ba.remove(0, start);
    if (ba.size() <= 3)
        return std::nullopt;
    receivedLenght = quint8(ba[1]);
    // At least one byte beyond the reply must be there before it is taken;
    // until then the rest of the reply may still come within this phase.
    if (ba.size() <= receivedLenght + 3)
        return std::nullopt;
    std::optional<QByteArray> reply;
    if (quint8(ba[receivedLenght + 2]) == ETX)
        reply = ba;
    // One reply per arrival: whatever came behind it is dropped with it.
    ba.clear();
    return reply;
}

} // namespace ReplyFraming
