/*
 * Tests the 8- and 16-bit byte sums: bytes add as unsigned values and wrap at the width.
 */
#include "common/codecs/byte_sums.h"

#include <gtest/gtest.h>

namespace {
struct SumCase {
    QByteArray data;
    std::uint8_t sum8;
    std::uint16_t sum16;
};

// 0xFF 0xFF sums to 0x1FE, of which the 8-bit sum keeps 0xFE; 300 bytes of 0x80 give 38400, whose
// low byte is 0.
const SumCase kSumCases[] = {
    {QByteArray(), 0x00, 0x0000},
    {QByteArray("\xFF\xFF", 2), 0xFE, 0x01FE},
    {QByteArray("\x00\x07\x00\x07\xBE\x01\x00\x00", 8), 0xCD, 0x00CD},
    {QByteArray(300, '\xFF'), static_cast<std::uint8_t>(300 * 0xFF), static_cast<std::uint16_t>(300 * 0xFF)},
    {QByteArray(300, '\x80'), 0x00, static_cast<std::uint16_t>(300 * 0x80)},
};
} // namespace

TEST(ByteSums, AddBytesAsUnsignedModuloWidth)
{
    for (const auto& c : kSumCases) {
        EXPECT_EQ(Checksum8(c.data), c.sum8) << c.data.toHex().constData();
        EXPECT_EQ(Checksum16(c.data), c.sum16) << c.data.toHex().constData();
    }
}

TEST(ByteSums, SixteenBitSumWrapsAt65536)
{
    // 258 × 255 = 65790, which wraps to 254.
    EXPECT_EQ(Checksum16(QByteArray(258, '\xFF')), static_cast<std::uint16_t>(258 * 255 % 65536));
}
