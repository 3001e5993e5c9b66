#pragma once

#include <cstddef>
#include <cstdint>

// Drives the reply framing and the decoders with arbitrary bytes, the way
// the serial worker does: the input after its first byte arrives in pieces
// (their size taken from the first byte), each piece is appended to the
// receive buffer, a reply found there is decoded by the decoder its header
// names. Shared by the fuzz target and the corpus regression test.
namespace ReplyHarness {

struct Outcome {
    int replies = 0;         // replies taken from the stream
    bool rulesHeld = true;   // every reply taken was whole and well placed
};

Outcome feed(const uint8_t *data, size_t size);

} // namespace ReplyHarness
