/*
 * Returns zlib's CRC-32 of a byte range, seeded with zero.
 */
#include "system/checksum.h"

#include <zlib.h>

namespace Checksum {

quint32 crc32(const char *data, int size)
{
    return quint32(::crc32(0L, reinterpret_cast<const Bytef *>(data), uInt(size)));
}

} // namespace Checksum
