#pragma once
// Additive checksums of the panel link: the 8-bit sum closes programming pages and log
// entries, the 16-bit sum closes every panel-link frame. Bytes count as unsigned.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

std::uint8_t Checksum8Buf(const void* buffer, std::size_t count);
std::uint16_t Checksum16Buf(const void* buffer, std::size_t count);

inline std::uint8_t Checksum8(const QByteArray& data)
{
    return Checksum8Buf(data.constData(), static_cast<std::size_t>(data.size()));
}

inline std::uint16_t Checksum16(const QByteArray& data)
{
    return Checksum16Buf(data.constData(), static_cast<std::size_t>(data.size()));
}
