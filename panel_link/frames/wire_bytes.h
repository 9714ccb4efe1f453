#pragma once
// Big-endian fields inside panel-link data. A read past the end yields 0, so a short reply
// reads as zeros and never out of bounds; a write past the end grows the bytes with zeros.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace WireBytes {

inline QByteArray BytesOf(std::initializer_list<std::uint8_t> bytes)
{
    QByteArray result;
    result.reserve(static_cast<qsizetype>(bytes.size()));
    for (const std::uint8_t byte : bytes) {
        result.append(static_cast<char>(byte));
    }
    return result;
}

inline std::uint8_t ByteAt(const QByteArray& bytes, qsizetype offset)
{
    return offset >= 0 && offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

inline std::uint16_t WordAt(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<std::uint16_t>(ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1));
}

inline void PutByte(QByteArray& bytes, qsizetype offset, std::uint8_t value)
{
    if (offset >= bytes.size()) {
        bytes.resize(offset + 1, '\0');
    }
    bytes[offset] = static_cast<char>(value);
}

inline void PutWord(QByteArray& bytes, qsizetype offset, std::uint16_t value)
{
    PutByte(bytes, offset, static_cast<std::uint8_t>(value >> 8));
    PutByte(bytes, offset + 1, static_cast<std::uint8_t>(value));
}

inline void AppendWord(QByteArray& bytes, std::uint16_t value)
{
    PutWord(bytes, bytes.size(), value);
}

} // namespace WireBytes
