/*
 * Writes and reads numeric fields at a byte position in a page: a single byte, big-endian 16 or 24
 * bits, little-endian 32 bits, or a run of bits inside one byte. A put keeps only the low bits its
 * kind holds, and a get reassembles the same bytes in the same order, so a value that fits
 * round-trips. Text fields are not handled here: a put leaves the page unchanged and a get gives
 * 0. The caller keeps each field inside the page.
 */
#include "panel_link/page_field.h"

namespace {
// Read as unsigned, so a byte such as 0x80 is not sign-extended when shifted and combined.
quint8 ByteAt(QByteArrayView page, int position)
{
    return static_cast<quint8>(page[position]);
}

// A mask with `width` low ones, e.g. width 3 gives 0b111.
quint32 BitMask(int width)
{
    return (quint32{1} << width) - 1;
}
} // namespace

void PutPageNumber(QByteArray& page, int position, FieldKind kind, quint32 value, int bit, int width)
{
    switch (kind) {
    case FieldKind::Byte:
        page[position] = static_cast<char>(value);
        break;
    case FieldKind::BE16:
        // High byte first: 0x1234 becomes 12 34, and bits above 16 are dropped.
        page[position] = static_cast<char>(value >> 8);
        page[position + 1] = static_cast<char>(value);
        break;
    case FieldKind::BE24:
        // 0x123456 becomes 12 34 56.
        page[position] = static_cast<char>(value >> 16);
        page[position + 1] = static_cast<char>(value >> 8);
        page[position + 2] = static_cast<char>(value);
        break;
    case FieldKind::LE32:
        // Low byte first: 0x12345678 becomes 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            page[position + i] = static_cast<char>(value >> (8 * i));
        break;
    case FieldKind::Bits: {
        // The write reads, modifies and writes back, so the other bits of the byte are kept. With
        // bit 2 and width 3 the mask is 0x1C, and value 5 lands as 0x14. Value bits beyond the
        // width are cut off by the mask.
        const quint32 mask = BitMask(width) << bit;
        const quint32 kept = ByteAt(page, position) & ~mask;
        page[position] = static_cast<char>(kept | ((value << bit) & mask));
        break;
    }
    case FieldKind::Text:
        break;
    }
}

quint32 GetPageNumber(QByteArrayView page, int position, FieldKind kind, int bit, int width)
{
    switch (kind) {
    case FieldKind::Byte:
        return ByteAt(page, position);
    case FieldKind::BE16:
        return quint32{ByteAt(page, position)} << 8 | ByteAt(page, position + 1);
    case FieldKind::BE24:
        return quint32{ByteAt(page, position)} << 16 | quint32{ByteAt(page, position + 1)} << 8 | ByteAt(page, position + 2);
    case FieldKind::LE32: {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32{ByteAt(page, position + i)} << (8 * i);
        return value;
    }
    case FieldKind::Bits:
        // Byte 0x14 with bit 2 and width 3 reads back as 5.
        return (quint32{ByteAt(page, position)} >> bit) & BitMask(width);
    case FieldKind::Text:
        break;
    }
    // Text fields, and any kind not listed, read as 0.
    return 0;
}
