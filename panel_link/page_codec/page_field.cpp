/*
 * Codes single numbers into page bytes and back; the text, raw-byte and group kinds are skipped on
 * writing and read as 0. Bytes, 16 and 24-bit words and the words holding bit fields go through
 * the big-endian helpers, with WordBytes choosing 1, 2 or 3 bytes. LE32 is coded inline, low byte
 * first.
 */
#include "panel_link/page_codec/page_field.h"

namespace {
quint32 BitMask(int width)
{
    // Shifting a 32-bit 1 by 32 or more is undefined, so those widths take the all-ones mask
    // directly.
    return width >= 32 ? ~quint32{0} : (quint32{1} << width) - 1;
}

quint32 ReadBigEndian(QByteArrayView page, int position, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<quint8>(page[position + i]);
    return value;
}

void WriteBigEndian(QByteArray& page, int position, int bytes, quint32 value)
{
    for (int i = bytes - 1; i >= 0; --i) {
        page[position + i] = static_cast<char>(value);
        value >>= 8;
    }
}

int WordBytes(FieldKind kind)
{
    switch (kind) {
    case FieldKind::BE16:
    case FieldKind::BitsBE16:
        return 2;
    case FieldKind::BE24:
    case FieldKind::BitsBE24:
        return 3;
    default:
        return 1;
    }
}
} // namespace

void PutPageNumber(QByteArray& page, int position, FieldKind kind, quint32 value, int bit, int width)
{
    switch (kind) {
    case FieldKind::Byte:
    case FieldKind::BE16:
    case FieldKind::BE24:
        WriteBigEndian(page, position, WordBytes(kind), value);
        break;
    case FieldKind::LE32:
        for (int i = 0; i < 4; ++i)
            page[position + i] = static_cast<char>(value >> (8 * i));
        break;
    case FieldKind::Bits:
    case FieldKind::BitsBE16:
    case FieldKind::BitsBE24: {
        const int bytes = WordBytes(kind);
        // This is a read-modify-write of the whole word. With BitsBE16, bit 3 and width 4, the
        // mask is 0x78. A value of 0x1F shifts to 0xF8 and is cut to 0x78, so only its low four
        // bits land and the rest of the word is kept.
        const quint32 mask = BitMask(width) << bit;
        const quint32 kept = ReadBigEndian(page, position, bytes) & ~mask;
        WriteBigEndian(page, position, bytes, kept | ((value << bit) & mask));
        break;
    }
    case FieldKind::Text:
    case FieldKind::Bytes:
    case FieldKind::Group:
        break;
    }
}

quint32 GetPageNumber(QByteArrayView page, int position, FieldKind kind, int bit, int width)
{
    switch (kind) {
    case FieldKind::Byte:
    case FieldKind::BE16:
    case FieldKind::BE24:
        return ReadBigEndian(page, position, WordBytes(kind));
    case FieldKind::LE32: {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32{static_cast<quint8>(page[position + i])} << (8 * i);
        return value;
    }
    case FieldKind::Bits:
    case FieldKind::BitsBE16:
    case FieldKind::BitsBE24:
        return (ReadBigEndian(page, position, WordBytes(kind)) >> bit) & BitMask(width);
    case FieldKind::Text:
    case FieldKind::Bytes:
    case FieldKind::Group:
        break;
    }
    return 0;
}
