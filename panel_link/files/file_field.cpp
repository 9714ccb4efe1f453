/*
 * Reads and writes unsigned numbers of 1 to 8 bytes at a field's place in a byte array. The value
 * is assembled or split one byte at a time, so both byte orders share one loop, and both functions
 * refuse a field that does not lie wholly inside the bytes.
 */
#include "panel_link/files/file_field.h"

namespace {
bool Inside(qsizetype size, const FileField& field, qint64 base)
{
    return base >= 0 && field.offset >= 0 && field.width >= 1 && field.width <= 8
        && base + field.offset + field.width <= size;
}

// Position of the i-th byte of the value (0 = least significant) within the field.
qint64 BytePosition(const FileField& field, int i)
{
    // Big-endian keeps the least significant byte last: width 4, i = 0 gives position 3.
    return field.order == ByteOrder::LittleEndian ? i : field.width - 1 - i;
}
} // namespace

quint64 ReadFileField(QByteArrayView bytes, const FileField& field, qint64 base)
{
    if (!Inside(bytes.size(), field, base))
        return 0;
    const qint64 start = base + field.offset;
    quint64 value = 0;
    for (int i = 0; i < field.width; ++i)
        value |= quint64{static_cast<quint8>(bytes[start + BytePosition(field, i)])} << (8 * i);
    return value;
}

void WriteFileField(QByteArray& bytes, const FileField& field, quint64 value, qint64 base)
{
    Q_ASSERT(Inside(bytes.size(), field, base));
    if (!Inside(bytes.size(), field, base))
        return;
    const qint64 start = base + field.offset;
    for (int i = 0; i < field.width; ++i)
        bytes[start + BytePosition(field, i)] = static_cast<char>(value >> (8 * i));
}
