#pragma once
// CRC-32 checks of what the console exchanges with the panels: thumb-drive containers,
// voice-message files, firmware-package images and display-string files. Every user
// stores the value big-endian in its own format.
//
// Standard CRC-32 (IEEE 802.3, zlib): reflected, polynomial 0xEDB88320, register preset
// to 0xFFFFFFFF and complemented at the end. The first panel family checks its display
// strings with the most-significant-bit-first form instead (CRC-32/MPEG-2 parameters).
#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <optional>

class QIODevice;

using Crc32Table = std::array<quint32, 256>;

// The standard reflected table: entry n is the register after eight reflected steps from n.
const Crc32Table& StandardCrc32Table();

// The CRC-32 of the table's own 1024 bytes taken entry by entry, little-endian. The table is
// checked against 0x6FCF9E13 when the program is compiled; this lets a test look at any table.
quint32 Crc32TableCheckValue(const Crc32Table& table);

// The bare table step over `bytes`: neither presets nor complements the register, so
// several pieces can be run through one register (start at 0xFFFFFFFF, complement at the end).
[[nodiscard]] quint32 AddBytesToCrc32(quint32 crc, QByteArrayView bytes);

// The standard CRC-32 of a byte string or raw buffer; 0 for no bytes.
quint32 CalcCrc32(QByteArrayView data);

struct StreamCrc32 {
    quint32 crc = 0;
    bool readError = false;  // the device could not be read to its end; crc covers what was read
};

// The standard CRC-32 of a device's whole content, from its first byte to its size whatever its
// current position, read in chunks; the position is restored afterwards. The device must be open
// for reading and random-access (a file, a buffer); anything else reports a read error.
[[nodiscard]] StreamCrc32 CalcStreamCrc32(QIODevice& stream);

// CRC most significant bit first, no reflection, no final complement, with the
// caller's preset and polynomial. Empty data gives no value at all.
std::optional<quint32> CalcCrc32Msb(QByteArrayView data, quint32 initial, quint32 polynomial);
