/*
 * Base64 codec: encoding is left to QByteArray::toBase64 with the '=' fill omitted. Decoding is a
 * bit accumulator driven by a compile-time table that maps each byte value to its alphabet
 * position.
 */
#include "common/codecs/base64_text.h"

#include <array>
#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Position of every byte value in the alphabet, -1 outside it.
constexpr std::array<std::int8_t, 256> MakeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr auto kDecodeTable = MakeDecodeTable();
} // namespace

QByteArray Base64EncodeStr(const QByteArray& data)
{
    // Qt's encoder with the fill omitted writes exactly the same characters.
    return data.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
}

QByteArray Base64DecodeStr(const QByteArray& text)
{
    QByteArray bytes;
    // Four characters give at most three bytes, so this reserve covers the whole output.
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (const char c : text) {
        const int position = kDecodeTable[static_cast<unsigned char>(c)];
        if (position < 0) {
            break;
        }
        acc = (acc << 6) | static_cast<std::uint32_t>(position);
        bits += 6;
        // Once 8 or more bits have collected, the top byte is emitted and masked off. Example:
        // "TWE" (19, 22, 4) emits 0x4D and then 0x61 ("Ma"), and 2 bits are left over and dropped.
        if (bits > 7) {
            bits -= 8;
            bytes.append(static_cast<char>((acc >> bits) & 0xFF));
            acc &= (1U << bits) - 1;
        }
    }
    return bytes;
}
