#pragma once

#include <QSignalSpy>
#include <QStringList>

// The first argument of every emission a spy recorded, as text, in order.
inline QStringList spyTexts(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}
