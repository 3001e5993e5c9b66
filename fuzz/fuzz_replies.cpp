#include "replyharness.h"

#include <cstdlib>

// libFuzzer entry: any byte stream; a broken framing rule is a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!ReplyHarness::feed(data, size).rulesHeld)
        std::abort();
    return 0;
}
