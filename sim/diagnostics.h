#pragma once

#include <QString>

#include <cstdio>

// Everything the simulator has to say about its input goes to standard error
// with its name in front, so it stands out among a test's own output.
inline void complain(const QString &text)
{
    std::fprintf(stderr, "sealersim: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
