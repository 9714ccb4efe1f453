/*
 * Tests the bit and byte helpers: counting set bits over a buffer, testing and setting bits in 8-,
 * 16- and 32-bit values, swapping byte order, and a forward byte copy.
 */
#include "common/codecs/bit_helpers.h"

#include <gtest/gtest.h>

#include <array>

TEST(BitHelpers, CountSetBitsCountsOverTheWholeBuffer)
{
    const std::array<std::uint8_t, 5> bytes{0x00, 0xFF, 0x80, 0x11, 0x7E};
    EXPECT_EQ(CountSetBits(bytes.data(), bytes.size()), 0 + 8 + 1 + 2 + 6);
    EXPECT_EQ(CountSetBits(bytes.data(), 2), 8);
    EXPECT_EQ(CountSetBits(bytes.data(), 0), 0);
}

TEST(BitHelpers, IsBitSetTakesTheBitNumberModulo32)
{
    EXPECT_TRUE(IsBitSet(0x80000000U, 31));
    EXPECT_TRUE(IsBitSet(0x00000001U, 0));
    EXPECT_FALSE(IsBitSet(0x00000001U, 1));
    // 34 mod 32 is 2, so bit 2 of 0x4 is tested; likewise 255 mod 32 is 31.
    EXPECT_TRUE(IsBitSet(0x00000004U, 34));
    EXPECT_TRUE(IsBitSet(0x80000000U, 255));
}

TEST(BitHelpers, SetBitSetsClearsAndIgnoresBitsBeyondTheWidth)
{
    std::uint8_t byte = 0x10;
    EXPECT_EQ(SetBit8(byte, 0, true), 0x11);
    EXPECT_EQ(byte, 0x11);
    EXPECT_EQ(SetBit8(byte, 4, false), 0x01);
    EXPECT_EQ(SetBit8(byte, 7, true), 0x81);
    // Bit numbers at or beyond the width leave the value unchanged instead of wrapping as IsBitSet
    // does.
    EXPECT_EQ(SetBit8(byte, 8, true), 0x81);
    EXPECT_EQ(SetBit8(byte, 9, false), 0x81);

    std::uint16_t word = 0;
    EXPECT_EQ(SetBit16(word, 15, true), 0x8000);
    EXPECT_EQ(SetBit16(word, 16, true), 0x8000);

    std::uint32_t dword = 0xFFFFFFFFU;
    EXPECT_EQ(SetBit32(dword, 31, false), 0x7FFFFFFFU);
    EXPECT_EQ(SetBit32(dword, 32, false), 0x7FFFFFFFU);
}

TEST(BitHelpers, SwapReversesTheBytes)
{
    EXPECT_EQ(Swap16(0x1234), 0x3412);
    EXPECT_EQ(Swap32(0x12345678U), 0x78563412U);
}

TEST(BitHelpers, MoveBytesCopiesForwardOneByteAtATime)
{
    std::array<std::uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    std::array<std::uint8_t, 6> copy{};
    MoveBytes(bytes.data(), copy.data(), 4);
    EXPECT_EQ(copy, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 0, 0}));

    // Overlap with the destination one byte ahead repeats the first byte.
    MoveBytes(bytes.data(), bytes.data() + 1, 5);
    // Each step copies the byte that was just written, so the 1 spreads to every position, where a
    // memmove would give 1,1,2,3,4,5.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{1, 1, 1, 1, 1, 1}));
}
