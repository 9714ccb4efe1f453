#pragma once
// Bit and byte helpers of the programming-page codec. They run for every byte of every
// frame, page and log entry, so they work in place and never allocate.
#include <QtEndian>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>

// The number of 1-bits in `count` bytes (byte sets: device types, dB values, event kinds).
inline int CountSetBits(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    int bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bits += std::popcount(bytes[i]);
    }
    return bits;
}

// Whether bit (bit AND 31) of the value is set.
constexpr bool IsBitSet(std::uint32_t value, std::uint8_t bit)
{
    return ((value >> (bit & 31U)) & 1U) != 0;
}

// Sets or clears one bit of `value` and returns the new value; a bit number at or beyond the
// width leaves the value unchanged.
template <std::unsigned_integral Value>
constexpr Value SetBitOf(Value& value, unsigned bit, bool set)
{
    if (bit < sizeof(Value) * 8) {
        const auto mask = static_cast<Value>(Value{1} << bit);
        value = set ? static_cast<Value>(value | mask) : static_cast<Value>(value & ~mask);
    }
    return value;
}

constexpr std::uint8_t SetBit8(std::uint8_t& value, unsigned bit, bool set)
{
    return SetBitOf(value, bit, set);
}

constexpr std::uint16_t SetBit16(std::uint16_t& value, unsigned bit, bool set)
{
    return SetBitOf(value, bit, set);
}

constexpr std::uint32_t SetBit32(std::uint32_t& value, unsigned bit, bool set)
{
    return SetBitOf(value, bit, set);
}

constexpr std::uint16_t Swap16(std::uint16_t value)
{
    return qbswap(value);
}

constexpr std::uint32_t Swap32(std::uint32_t value)
{
    return qbswap(value);
}

// Copies `count` bytes forward, one at a time. Unlike memmove, on overlapping ranges with
// the destination after the source the first bytes repeat.
inline void MoveBytes(const void* source, void* destination, std::uint16_t count)
{
    const auto* from = static_cast<const std::uint8_t*>(source);
    auto* to = static_cast<std::uint8_t*>(destination);
    for (std::uint16_t i = 0; i < count; ++i) {
        to[i] = from[i];
    }
}
