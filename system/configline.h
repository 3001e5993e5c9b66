#pragma once

#include <QString>

// Operator text that becomes a value in a line-based configuration file which
// the system reads as root (the network interfaces, the time service). A line
// break in it would add lines of the operator's choosing, so such text is
// refused rather than written.
namespace ConfigLine {

inline bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace ConfigLine
