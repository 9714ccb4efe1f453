#include "common/codecs/aes_cipher.h"
#include "panel_link/transport/enciphered_reply_end.h"

#include <gtest/gtest.h>

namespace {
const QString kKey = QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C");

struct EndCase {
    const char* name;
    const char* plainHex; // what the panel enciphered: frame (with board header when set)
    bool boardHeader;
    qsizetype keepBytes; // how much of the ciphertext has arrived (-1: all)
    bool complete;
};

// An unstuffed frame may carry 0x7F as data; a stuffed one never; the IP board's reply has its
// header (00 L in clear, 01 b1 b2 enciphered) before the frame.
const char* const kInnerEndByte = "7E0018000300000000000000000000" "7F000000000000000000009A7F"; // 7F at 15
const char* const kBoardReply = "011234" "7E000E000B0010555555555555555502D17F";
const EndCase kCases[] = {
    {"unstuffed with an inner end byte", "7E00060003017F00897F", false, -1, true},
    {"first block ends in a data 0x7F", kInnerEndByte, false, 16, false},
    {"the same, whole", kInnerEndByte, false, -1, true},
    {"stuffed with escapes", "7E000500037D0100867F", false, -1, true},
    {"board reply, first block", kBoardReply, true, 18, false},
    {"board reply, whole", kBoardReply, true, -1, true},
};

TEST(EncipheredReplyEnd, WholeFramesEndTheReceiveAndPartsDoNot)
{
    for (const auto& c : kCases) {
        const QByteArray cipher = AesEncryptString(QByteArray::fromHex(c.plainHex), kKey);
        QByteArray received = c.boardHeader ? QByteArray::fromHex("0010") + cipher : cipher;
        if (c.keepBytes >= 0)
            received.truncate(c.keepBytes);
        EXPECT_EQ(EncipheredReplyEnd(kKey, c.boardHeader)(received), c.complete) << c.name;
    }
}

TEST(EncipheredReplyEnd, BytesThatAreNotWholeBlocksAreNotAReply)
{
    const QByteArray cipher = AesEncryptString(QByteArray::fromHex("7E00060003017F00897F"), kKey);
    EXPECT_FALSE(EncipheredReplyEnd(kKey, false)(cipher.left(15)));
    EXPECT_FALSE(EncipheredReplyEnd(kKey, false)(QByteArray()));
}
} // namespace
