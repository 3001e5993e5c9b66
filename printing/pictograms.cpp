/*
 * Finds pictogram bitmaps by name in the build-time table and lists the names in table order.
 */
#include "printing/pictograms.h"

namespace Pictograms {

QByteArray bitmap(const QString &name)
{
    for (int i = 0; i < entryCount; ++i) {
        // The returned array wraps the static table bytes without copying them.
        if (name == QLatin1String(entries[i].name))
            return QByteArray::fromRawData(reinterpret_cast<const char *>(entries[i].data), entries[i].size);
    }
    return QByteArray();
}

QStringList names()
{
    QStringList result;
    for (int i = 0; i < entryCount; ++i)
        result << QLatin1String(entries[i].name);
    return result;
}

} // namespace Pictograms
