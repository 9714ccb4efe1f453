#pragma once
// The 32 KB flash image of a peripheral's LPC2103 from the Intel HEX file its toolchain writes,
// and the stamps its boot ROM and the panel check before they run it.
#include <QByteArray>
#include <cstdint>

namespace PeripheralImage {

// 32 blocks of 1024 bytes, 256 segments of 128 bytes.
inline constexpr int kSize = 32768;
// The firmware identifier (processor) of the PSTN board, whose image carries one CRC only.
inline constexpr std::uint8_t kPstnBoardIndex = 6;

// The bytes of the HEX text's data records in a 32 KB image of zero bytes. Every record is
// checked: its form, its byte count and its checksum. Extended linear (04) and extended segment
// (02) address records move the records that follow; start address records (03, 05) are
// skipped; the end-of-file record (01) ends the reading, and so does an extended linear
// address of 0x00FF or more (the toolchain's records beyond the flash). Raises QvException
// naming the line for a malformed record, a bad checksum, or data outside the 32 KB image.
QByteArray FromIntelHex(const QByteArray& hexText);

// The vector checksum of the LPC2000 boot ROM: word 5 (bytes 20-23, little-endian) becomes the
// two's complement of the sum of the little-endian words 0-4, 6 and 7, so that the eight
// vectors add up to 0.
void StoreVectorChecksum(QByteArray& image);

// CRC-32 of image[first, last] with its last 4 bytes taken as 0 (polynomial 0x04C11DB7,
// initial value 0, most significant bit first, no final complement), stored big-endian in
// those 4 bytes.
void StoreImageCrc32(QByteArray& image, int first, int last);

// Both stamps as the panel expects them for that processor: the vector checksum, then the PSTN
// board's one CRC over the whole image, or for any other processor one CRC over 0x0000-0x6FFF
// and one over 0x7000-0x7FFF. The image must be kSize bytes.
void StampForPeripheral(QByteArray& image, std::uint8_t index);

} // namespace PeripheralImage
