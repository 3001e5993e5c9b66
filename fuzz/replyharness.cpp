#include "replyharness.h"

#include "controller/qv520.h"
#include "controller/replyframing.h"

namespace ReplyHarness {

Outcome feed(const uint8_t *data, size_t size)
{
    Outcome outcome;
    if (size == 0)
        return outcome;
    const int piece = data[0] % 23 + 1;
    QV520 codec;
    QByteArray ba;
    int receivedLenght = 0;
    for (size_t at = 1; at < size; at += size_t(piece)) {
        const size_t n = qMin(size - at, size_t(piece));
        ba.append(reinterpret_cast<const char *>(data + at), int(n));
        const std::optional<QByteArray> reply = ReplyFraming::take(ba, receivedLenght);
        if (!reply)
            continue;
        ++outcome.replies;
        const QByteArray &frame = *reply;
        // The decoders index the frame without checks: the framing must only
        // ever hand over a known header with its ETX where LEN puts it.
        if (!ReplyFraming::isReplyHeader(frame) || frame.size() <= receivedLenght + 3
            || receivedLenght != quint8(frame[1]) || quint8(frame[receivedLenght + 2]) != 0x03 || !ba.isEmpty()) {
            outcome.rulesHeld = false;
            continue;
        }
        const quint8 cmd = quint8(frame[2]);
        const quint8 sub = quint8(frame[3]);
        if (cmd == 0x01 && sub == 0x01)
            codec.convertSoftwareVersion(frame);
        else if (cmd == 0x10 && sub == 0x01)
            codec.convertErrorEnquiry(frame);
        else if (cmd == 0x22 && sub == 0x01)
            codec.convertNormalTemp(frame);
        else if (cmd == 0x30 && sub == 0x01)
            codec.convertProcessData(frame);
    }
    // What the framing keeps is never more than an unfinished reply could
    // need plus one arrival.
    if (ba.size() > 0x13 + 3 + piece + 4)
        outcome.rulesHeld = false;
    return outcome;
}

} // namespace ReplyHarness
