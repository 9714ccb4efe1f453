/*
 * Both checksums are one unsigned byte sum, cut to the width of the result type, so carries past 8
 * or 16 bits are lost.
 */
#include "common/codecs/byte_sums.h"

namespace {
template <typename Sum>
Sum AddBytes(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    Sum sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The cast wraps on every step: the 8-bit sum of 0xFF and 0x02 is 0x01. A count of zero
        // gives 0.
        sum = static_cast<Sum>(sum + bytes[i]);
    }
    return sum;
}
} // namespace

std::uint8_t Checksum8Buf(const void* buffer, std::size_t count)
{
    return AddBytes<std::uint8_t>(buffer, count);
}

std::uint16_t Checksum16Buf(const void* buffer, std::size_t count)
{
    return AddBytes<std::uint16_t>(buffer, count);
}
