/*
 * Checks the helpers for the LPC ARM7 boot-loader protocol: the CRC-16, the fixed 8-byte command
 * frames, the 128-byte write segments that carry their own CRC, and which replies are accepted for
 * which command sent. Reply builds a reply frame from its six leading bytes in the same way a
 * frame is built, so every reply case carries a correct CRC unless a test spoils it on purpose.
 */
#include "panel_link/boards/philips_lpc_arm7.h"

#include "common/settings/qv_exception.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <gtest/gtest.h>

using Lpc = TPhilipsLpcARM7;

namespace {
// A boot-loader reply with its CRC.
QByteArray Reply(const char* hexWithoutCrc)
{
    // The two zero bytes make room for the CRC, which AppendFrameCrc16 writes over them, so a
    // six-byte hex string gives an eight-byte frame.
    QByteArray reply = QByteArray::fromHex(hexWithoutCrc) + QByteArray(2, '\0');
    Lpc::AppendFrameCrc16(reply);
    return reply;
}
} // namespace

TEST(PhilipsLpcARM7, Crc16IsXmodem)
{
    // 0x31C3 is the standard check value of CRC-16/XMODEM for "123456789". Empty input leaves the
    // initial value, 0.
    EXPECT_EQ(Lpc::Crc16("123456789"), 0x31C3);
    EXPECT_EQ(Lpc::Crc16(""), 0);
}

TEST(PhilipsLpcARM7, FramesAsTheBootLoaderKnowsThem)
{
    struct Case {
        QByteArray frame;
        const char* hex;
    };
    const Case cases[] = {
        {Lpc::BuildStop(), "c3000000000070d0"},
        {Lpc::BuildStatus(), "3c0000000000246f"},
        {Lpc::BuildStart(), "aae718668199b664"},
        {Lpc::BuildStartBoot(), "559981e71866b5f4"},
        {Lpc::BuildEraseAll(), "a581e7669918e7ee"},
        {Lpc::BuildCRC(), "cc0000000000"},
        {Lpc::BuildCopyFlash(7, 31), "33000000071f"},
    };
    for (const Case& c : cases) {
        const QByteArray expected = QByteArray::fromHex(c.hex);
        EXPECT_EQ(c.frame.size(), 8);
        // Only the listed prefix is compared: the CRC and CopyFlash strings give six bytes, so
        // their two CRC bytes are checked only through the zero sum below.
        EXPECT_EQ(c.frame.first(expected.size()).toHex(), expected.toHex());
        EXPECT_EQ(Lpc::Crc16(c.frame), 0) << c.hex;  // a frame with its CRC checks to 0
    }
}

TEST(PhilipsLpcARM7, WriteRamCarriesOneSegmentWithItsCrc)
{
    const QByteArray image = RandomBytes(32768, 5);
    const QByteArray segment = Lpc::BuildBlock(image, 3, 17);
    ASSERT_EQ(segment.size(), 130);
    // Blocks are 1024 bytes and segments 128: segment 3 of block 17 starts at 17 * 1024 + 3 * 128
    // = 17792, and its CRC adds two bytes to make 130.
    EXPECT_EQ(segment.first(128), image.mid(17 * 1024 + 3 * 128, 128));
    EXPECT_EQ(Lpc::Crc16(segment), 0);
    const QByteArray frame = Lpc::BuildWriteRam(segment, 3, 17);
    ASSERT_EQ(frame.size(), 138);
    // 5a is the command, 0x82 is the 130-byte segment length, 03 is the segment and 0x11 is block
    // 17. The header's own CRC closes the first eight bytes.
    EXPECT_EQ(frame.first(6).toHex(), QByteArrayLiteral("5a0000820311"));
    EXPECT_EQ(Lpc::Crc16(frame.first(8)), 0);
    EXPECT_EQ(frame.sliced(8), segment);
}

TEST(PhilipsLpcARM7, SegmentBeyondAShortImageRaises)
{
    // Block 31 starts at 31744. Segment 0 ends at 31872, inside the 31944 bytes, but segment 1
    // would need bytes up to 32000.
    const QByteArray image = RandomBytes(31 * 1024 + 200, 5);
    EXPECT_NO_THROW((void)Lpc::BuildBlock(image, 0, 31));
    try {
        (void)Lpc::BuildBlock(image, 1, 31);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Exception: Occurred Building block:31 segment:1"));
    }
}

TEST(PhilipsLpcARM7, RepliesAreCheckedByCommand)
{
    struct Case {
        QByteArray sent;
        QByteArray reply;
        bool accepted;
    };
    QByteArray badCrc = Reply("3c0000010000");
    // Flipping one bit of the last CRC byte leaves a frame of the right length that fails only its
    // CRC.
    badCrc[7] = static_cast<char>(badCrc[7] ^ 1);
    // A status reply must echo the command byte. A write-RAM or copy-flash reply fails when its
    // second byte is not 0. Start and start-boot replies must echo all six bytes. A command with
    // no rule, here 0x77, accepts any reply with a good CRC.
    const Case cases[] = {
        {Lpc::BuildStatus(), Reply("3c0000010000"), true},
        {Lpc::BuildStatus(), badCrc, false},
        {Lpc::BuildStatus(), Reply("3c0000010000").first(7), false},
        {Lpc::BuildStatus(), QByteArray(), false},
        {Lpc::BuildStatus(), Reply("c30000010000"), false},  // another command
        {Lpc::BuildWriteRam(QByteArray(130, 'a'), 0, 4), Reply("5a0000000000"), true},
        {Lpc::BuildWriteRam(QByteArray(130, 'a'), 0, 4), Reply("5a0100000000"), false},
        {Lpc::BuildCopyFlash(7, 4), Reply("330100000000"), false},
        {Lpc::BuildStart(), Reply("aae718668199"), true},
        {Lpc::BuildStart(), Reply("aae718008199"), false},
        {Lpc::BuildStartBoot(), Reply("559981e71866"), true},
        {Lpc::BuildEraseAll(), Reply("a581e7669918"), true},
        {Lpc::BuildEraseAll(), Reply("a500000000000"), false},
        {Reply("770000000000"), Reply("77ffffffffff"), true},  // any other command
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lpc::ValidateBootLoaderReceivedData(c.sent, c.reply), c.accepted) << c.reply.toHex().constData();
    // The status is the fourth byte of the reply: 3c 00 00 81 gives 0x81.
    EXPECT_EQ(Lpc::GetStatus(Reply("3c0000810000")), 0x81);
}
