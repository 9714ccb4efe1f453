/*
 * Checks the fixed-layout link messages built on PlexaMessage: their command, data layout and
 * field accessors, and how the board-reply readers treat data that is too short.
 */
#include "panel_link/frames/plexa_link_messages.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

namespace {
using enum EplexaProtocolCmd_Type;
}

TEST(PlexaLinkMessages, RequestsCarryTheirCommandAndLayout)
{
    // With no data the checksum is the sum of the length and command bytes: 04 + 03 gives 07, and
    // 04 + 07 gives 0B.
    EXPECT_EQ(TPLexaPnlToPc().getRaw(false), Hex("7E 00 04 00 03 00 07 7F"));
    EXPECT_EQ(TPLexaPcToPnl().getRaw(false), Hex("7E 00 04 00 07 00 0B 7F"));
    // The section number goes into the data big-endian, so the length is 6 and the checksum is 06
    // + 08 + 01 + 02 = 0x11.
    EXPECT_EQ(TPLexaProgDataRqst(0x0102).getRaw(false), Hex("7E 00 06 00 08 01 02 00 11 7F"));
    EXPECT_EQ(TPLexaEepromReadRqst(0x0A0B, 0x20).fieldPxData(), Hex("0A 0B 20"));
    EXPECT_EQ(TPLexaEepromReadRqst(0x0A0B, 0x20).fieldPxCmd(), EEPROM_READ_RQST);

    TPLexaEepromWrite write(0x1234, Hex("AA BB"));
    EXPECT_EQ(write.fieldPxCmd(), EEPROM_WRITE);
    EXPECT_EQ(write.fieldPxData(), Hex("12 34 AA BB"));
    EXPECT_EQ(write.fieldStartEepromAddress(), 0x1234);
    EXPECT_EQ(write.fieldDataToWrite(), Hex("AA BB"));
    // The setters rewrite the data in place, and the address stays two bytes ahead of the bytes to
    // write.
    write.setFieldDataToWrite(Hex("01"));
    write.setFieldStartEepromAddress(0x0005);
    EXPECT_EQ(write.fieldPxData(), Hex("00 05 01"));
}

TEST(PlexaLinkMessages, FieldsOfShortDataReadAsMissing)
{
    TPLexaProgDataRqst request(7);
    EXPECT_EQ(request.fieldSectionNumber(), 7);
    request.setFieldPxData(Hex("01"));
    // Data of one byte is too short for the two-byte section, so the section reads as 0xFFFF.
    EXPECT_EQ(request.fieldSectionNumber(), 0xFFFF);

    TPLexaEepromWrite write(1, QByteArray());
    EXPECT_TRUE(write.fieldDataToWrite().isEmpty());
}

TEST(PlexaLinkMessages, ReadersOfBoardRepliesHandleShortData)
{
    struct Case {
        const char* data;
        std::uint16_t section;
        std::uint16_t address;
        std::uint8_t length;
        const char* eepromBytes;
    };
    // Section is bytes 0-1 and address is bytes 3-4, each reading 0xFFFF when missing. Length is
    // byte 5 and reads 0 when missing. The EEPROM data is everything from byte 2 on.
    const Case cases[] = {
        {"00 03 01 02 00 40 AA", 0x0003, 0x0200, 0x40, "01 02 00 40 AA"},
        {"00 03 01 02 00 40", 0x0003, 0x0200, 0x40, "01 02 00 40"},
        {"00 03 01 02 00", 0x0003, 0x0200, 0, "01 02 00"},
        {"00 03 01 02", 0x0003, 0xFFFF, 0, "01 02"},
        {"00 03 01", 0x0003, 0xFFFF, 0, "01"},
        {"00 03", 0x0003, 0xFFFF, 0, ""},
        {"00", 0xFFFF, 0xFFFF, 0, ""},
        {"", 0xFFFF, 0xFFFF, 0, ""},
    };
    for (const Case& c : cases) {
        const PlexaMessage reply(PROG_DATA_REPLY, Hex(c.data));
        EXPECT_EQ(GetProgDataReplySection(reply), c.section) << c.data;
        EXPECT_EQ(GetProgDataReplyAddress(reply), c.address) << c.data;
        EXPECT_EQ(GetProgDataReplyLength(reply), c.length) << c.data;
        EXPECT_EQ(GetEepromReadReplyData(reply), Hex(c.eepromBytes)) << c.data;
    }
}
