#pragma once

#include <QByteArray>

#include <optional>

// Finding the controller's replies in the received byte stream. Kept apart
// from the serial worker so it can be exercised with arbitrary bytes (tests,
// fuzzing) without a port or a thread.
namespace ReplyFraming {

// True if the first four bytes are one of the eight known reply headers
// (STX, LEN, CMD, SUB). `bytes` must hold at least four bytes.
bool isReplyHeader(const QByteArray &bytes);

// One pass over the receive buffer `ba` after new bytes were appended:
// drops everything in front of the first known header, then, once the reply
// and at least one byte behind it are there, returns a copy of the buffer if
// the reply's ETX stands where its LEN says (the reply is at its front).
// `ba` is cleared whenever a reply was checked, taken or not; a reply that is
// still incomplete stays in `ba` for the next arrival. `receivedLenght` gets
// the LEN byte of the reply checked.
std::optional<QByteArray> take(QByteArray &ba, int &receivedLenght);

} // namespace ReplyFraming
