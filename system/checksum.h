#pragma once

#include <QtGlobal>

// The checksum of stored records that must tell a whole record from one a
// power cut tore: zlib's CRC-32 (the polynomial of Ethernet and zip), so a
// record can be checked with any common tool.
namespace Checksum {

quint32 crc32(const char *data, int size);

} // namespace Checksum
