/*
 * Checks how message classes parse frames with setFromRaw and how reply getters read their fields.
 * Frames come from Reply as panel-to-PC, stuffed, and Parsed fills a fresh message from one. The
 * tests cover minimum data sizes and the texts left in lastError, escaped length bytes, the page
 * checksum rules, getters at fixed offsets with out-of-range and missing bytes, PSTN bridge
 * packets, log pages, error code texts and command names.
 */
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

namespace {
using enum EplexaProtocolCmd_Type;

// The command is hex text such as "BE 01"; the data follows it unchanged.
QByteArray Reply(const char* command, const QByteArray& qvData)
{
    return FrameOf(PANEL_TO_PC, Hex(command) + qvData);
}

// Parses a stuffed frame and records lastError on failure, but returns the message either way so
// the caller can check its getters.
template <class Message>
Message Parsed(const QByteArray& frame)
{
    Message message;
    EXPECT_TRUE(message.setFromRaw(frame, true)) << message.lastError().toStdString();
    return message;
}

// Bytes 0, 1, 2 and so on, so the value at each offset is its own index, which makes getter
// offsets easy to read off.
QByteArray Counting(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(i));
    }
    return bytes;
}
} // namespace

TEST(QuorVantaMessage, ReplyNeedsAtLeastItsMinimumSize)
{
    struct Case {
        int size;
        bool parses;
    };
    // 29 data bytes is the minimum for READ_VERSION; 28 fails and 30 still parses.
    for (const Case c : {Case{28, false}, Case{29, true}, Case{30, true}}) {
        QvToPcMsgReadVer reply;
        EXPECT_EQ(reply.setFromRaw(Reply("BE 01", QByteArray(c.size, '\1')), true), c.parses) << c.size;
        if (!c.parses) {
            EXPECT_EQ(reply.lastError(), QStringLiteral("Wrong data length for QV READ_VERSION Reply"));
        }
    }
}

TEST(QuorVantaMessage, ReportsEveryApplicationParseFailure)
{
    QvToPcMsgWriteSinglePage wrongReply;
    // A reply class fed another command's reply reports "Not a QV <name> Reply".
    EXPECT_FALSE(wrongReply.setFromRaw(Reply("BE 01", QByteArray(29, '\0')), true));
    EXPECT_EQ(wrongReply.lastError(), QStringLiteral("Not a QV WRITE_SINGLE_PAGE Reply"));

    PcToQvMsgReadVer wrongRequest(0);
    // A request class names itself with "Command" instead of "Reply".
    EXPECT_FALSE(wrongRequest.setFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 03 00")), true));
    EXPECT_EQ(wrongRequest.lastError(), QStringLiteral("Not a QV READ_VERSION Command"));

    PcToQvMsgRtLoopDevice shortRequest(1, 1);
    // The RT_LOOP_DEVICE request needs 64 data bytes after the command; 63 is one short.
    EXPECT_FALSE(shortRequest.setFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 14") + QByteArray(63, '\0')), true));
    EXPECT_EQ(shortRequest.lastError(), QStringLiteral("Wrong data length for QV RT_LOOP_DEVICE Command"));

    // A request accepting any command still wants one of the panel's.
    PcToQvMsgReadParameter anyCommand(EqvProgrammingPage_Type::ppNONE, 0, 0);
    // Wrong high byte, 0xBE5B, 0xBDFF, a lone 00 and no bytes at all are each refused, while
    // 0xBE5A below is taken.
    for (const char* data : {"12 34", "BE 5B", "BD FF", "00", ""}) {
        EXPECT_FALSE(anyCommand.setFromRaw(FrameOf(PC_TO_PANEL, Hex(data)), true)) << data;
        EXPECT_EQ(anyCommand.lastError(), QStringLiteral("Not a QV Plexa Message ")) << data;
    }
    EXPECT_TRUE(anyCommand.setFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 5A")), true));
    // A missing second byte counts as 0: this is READ.
    EXPECT_TRUE(anyCommand.setFromRaw(FrameOf(PC_TO_PANEL, Hex("BE")), true));
    // The request object also takes a panel-to-PC frame of command 0xBE00.
    EXPECT_TRUE(anyCommand.setFromRaw(FrameOf(PANEL_TO_PC, Hex("BE 00")), true));

    // Link command neither reply nor request: the name stands alone.
    QvToPcMsgReadVer otherLink;
    // ACK is neither direction, so the text has no Reply or Command suffix.
    EXPECT_FALSE(otherLink.setFromRaw(FrameOf(ACK, Hex("BE 02")), true));
    EXPECT_EQ(otherLink.lastError(), QStringLiteral("Not a QV READ_VERSION"));

    // The frame's own failure comes through unchanged.
    QvToPcMsgReadVer badFrame;
    // The frame-level text arrives bare, without the "Wrongly formatted PLexa message" prefix the
    // factory adds around it.
    EXPECT_FALSE(badFrame.setFromRaw(Hex("7E 00 04 00 00 00 7F"), true));
    EXPECT_EQ(badFrame.lastError(), QStringLiteral("Wrong Size"));
}

TEST(QuorVantaMessage, StuffedLengthBytesParseLikeAnyOther)
{
    // 119 and 121 application bytes make the length byte 0x7D and 0x7F.
    for (const int size : {119, 121}) {
        const QByteArray frame = Reply("BE 02", Counting(size));
        EXPECT_EQ(frame.mid(1, 3), Hex(size == 119 ? "00 7D 00" : "00 7D 02")) << size;
        const auto reply = Parsed<QvToPcMsgReadParameter>(frame);
        EXPECT_EQ(reply.fieldQvData(), Counting(size)) << size;
    }
}

TEST(QuorVantaMessage, HandsOutPagesThatPassTheirChecks)
{
    QByteArray zeroSum(64, '\1');
    // 63 bytes of 1 plus 0x100 - 63 = 0xC1 sum to 0x100, i.e. 0 mod 256, but the last byte is not
    // 63, so only the complemented rule holds.
    zeroSum[63] = static_cast<char>(0x100 - 63);
    QByteArray bothRules(64, '\0');
    // 0x80 and 0x80 sum to 0 mod 256 and the last byte equals the sum of the others, so both rules
    // hold.
    bothRules[0] = static_cast<char>(0x80);
    bothRules[63] = static_cast<char>(0x80);
    struct Case {
        const char* name;
        QByteArray page;
        int size;
        bool check;
        bool complemented;
        const char* error; // nullptr: accepted
    };
    const Case cases[] = {
        {"short page", QByteArray(63, '\0'), 64, false, false, "Wrong Page Size"},
        {"long page", QByteArray(65, '\0'), 64, false, false, "Wrong Page Size"},
        {"unchecked", QByteArray(64, '\7'), 64, false, false, nullptr},
        {"sums to 0, complemented", zeroSum, 64, true, true, nullptr},
        {"sums to 0, plain", zeroSum, 64, true, false, "Wrong Page checksum"},
        {"both rules, plain", bothRules, 64, true, false, nullptr},
        {"both rules, complemented", bothRules, 64, true, true, nullptr},
        {"bad sum, complemented", QByteArray(64, '\7'), 64, true, true, "Wrong Page checksum"},
        {"empty page, plain", QByteArray(), 0, true, false, "Wrong Page checksum"},
    };
    // The page must be exactly the asked size; when checked, the plain rule wants the last byte to
    // equal the low byte of the sum of the others, the complemented rule wants all bytes to sum to
    // 0. Bytes of 7 fail both: 63 × 7 = 0x1B9.
    for (const Case& c : cases) {
        auto reply = Parsed<QvToPcMsgReadParameter>(Reply("BE 02", c.page));
        QByteArray buffer("untouched");
        const bool accepted = reply.getPageData(buffer, c.size, c.check, c.complemented);
        EXPECT_EQ(accepted, c.error == nullptr) << c.name;
        // The buffer is overwritten only when the page is accepted, and lastError holds the reason
        // or stays empty.
        EXPECT_EQ(buffer, accepted ? c.page : QByteArray("untouched")) << c.name;
        EXPECT_EQ(reply.lastError(), c.error ? QString::fromLatin1(c.error) : QString()) << c.name;
    }
}

TEST(QvReplies, VersionReplyReadsNineTriples)
{
    // Byte 0 is the panel type, then nine version triples in bytes 1 to 27: slot 0 reads bytes 1-3
    // and slot 8 bytes 25-27.
    const auto reply = Parsed<QvToPcMsgReadVer>(Reply("BE 01", Hex("23") + Counting(28).mid(1) + Hex("FF")));
    EXPECT_EQ(reply.getPanelType(), 0x23);
    EXPECT_EQ(reply.getMajorVersion(0), 1);
    EXPECT_EQ(reply.getMinorVersion(0), 2);
    EXPECT_EQ(reply.getTestVersion(0), 3);
    EXPECT_EQ(reply.getMajorVersion(8), 25);
    EXPECT_EQ(reply.getTestVersion(8), 27);
    // Slots 9 and 200 are out of range and read slot 0.
    EXPECT_EQ(reply.getMajorVersion(9), 1);
    EXPECT_EQ(reply.getTestVersion(200), 3);
    // A first byte of 0x24 reads as panel type 0, while 0x23 above is returned as is.
    EXPECT_EQ(Parsed<QvToPcMsgReadVer>(Reply("BE 01", Hex("24") + QByteArray(28, '\0'))).getPanelType(), 0);
}

TEST(QvReplies, RealTimeRepliesReadTheirBits)
{
    // Byte 0 is the loop status, 02 here, and device n's status is byte n, so device 250 reads
    // 250.
    const auto loop = Parsed<QvToPcMsgRtLoop>(Reply("BE 13", Hex("02") + Counting(251).mid(1) + Hex("AA")));
    EXPECT_EQ(loop.getLoopStatus(), EqvRtLoopSts_Type::rtlsRIARMO);
    EXPECT_EQ(loop.getDeviceStatus(1), 1);
    EXPECT_EQ(loop.getDeviceStatus(250), 250);
    // Devices 0 and 251 are out of range and read device 1.
    EXPECT_EQ(loop.getDeviceStatus(0), 1);
    EXPECT_EQ(loop.getDeviceStatus(251), 1);
    // Device 2 lies past the two data bytes, so it reads 0.
    EXPECT_EQ(Parsed<QvToPcMsgRtLoop>(Reply("BE 13", Hex("01 05"))).getDeviceStatus(2), 0);

    // The eight results for the first byte follow the bits of 0xA5 from bit 0 up; the three for
    // the second byte come from 0xA0, which has bits 5 and 7 set.
    const auto panel = Parsed<QvToPcMsgRtPanel>(Reply("BE 15", Hex("A5 A0")));
    EXPECT_TRUE(panel.getAvviso());
    EXPECT_FALSE(panel.getAvvisoRete());
    EXPECT_TRUE(panel.getGuasto());
    EXPECT_FALSE(panel.getGuastoRete());
    EXPECT_FALSE(panel.getPreallarme());
    EXPECT_TRUE(panel.getPreallarmeRete());
    EXPECT_FALSE(panel.getAllarme());
    EXPECT_TRUE(panel.getAllarmeRete());
    EXPECT_TRUE(panel.getProva());
    EXPECT_FALSE(panel.getDisabilitazione());
    EXPECT_TRUE(panel.getEventiProva());

    QByteArray zones(64, '\0');
    zones[5] = static_cast<char>(0xFF);
    zones[63] = static_cast<char>(0x5A);
    // One byte per zone, 64 zones: 0xFF sets every flag of zone 5, and zone 64 lies past the data
    // and reads false.
    const auto zone = Parsed<QvToPcMsgRtZone>(Reply("BE 16", zones));
    EXPECT_TRUE(zone.getInAvviso(5) && zone.getInGuasto(5) && zone.getInPreallarme(5) && zone.getInAllarme(5)
                && zone.getInDoppioAllarme(5) && zone.getDisabilitata(5) && zone.getInProva(5));
    EXPECT_FALSE(zone.getInAvviso(4) || zone.getInProva(4));
    EXPECT_FALSE(zone.getInAvviso(63));
    EXPECT_TRUE(zone.getInGuasto(63));
    EXPECT_FALSE(zone.getInPreallarme(63));
    EXPECT_TRUE(zone.getInAllarme(63));
    EXPECT_TRUE(zone.getInDoppioAllarme(63));
    EXPECT_FALSE(zone.getDisabilitata(63));
    EXPECT_FALSE(zone.getInProva(63));
    EXPECT_FALSE(zone.getInAllarme(64));

    // Byte 0 is the action index, byte 1 the target, then three bytes of extra data, zero-filled
    // when short, so AA BB reads as AA BB 00; the absent result reads 0.
    const auto action = Parsed<QvToPcRtAction>(Reply("BE 1F", Hex("03 09 AA BB")));
    EXPECT_EQ(action.getActionIdx(), 3);
    EXPECT_EQ(action.getTarget(), 9);
    EXPECT_EQ(action.getAdditionalData(), Hex("AA BB 00"));
    EXPECT_EQ(action.getResult(), 0);
}

TEST(QvReplies, PeripheralRepliesReadTheirFields)
{
    // Two-byte values such as the erroneous section are read high byte first: 01 03 gives 0x0103,
    // and peripheral 6 is ptPSTN.
    const auto programming = Parsed<QvToPcMsgStartPeripheralProgramming>(Reply("BE 11", Hex("06 02 01 03")));
    EXPECT_EQ(programming.Peripheral(), EqvPeripheral_Type::ptPSTN);
    EXPECT_EQ(programming.ProgrammingResult(), 2);
    EXPECT_EQ(programming.ErroneousSection(), 0x0103);

    const auto stop = Parsed<QvToPcMsgStopBridgeUpgradePeripheralFirmware>(Reply("BE 0C", Hex("06")));
    EXPECT_EQ(stop.PeripheralIdx(), 6);
    EXPECT_EQ(stop.ProgrammingResult(), 0);

    EXPECT_EQ(Parsed<QvToPcMsgStartBridgeRead>(Reply("BE 0E", Hex("06"))).PeripheralIdx(), 6);
    EXPECT_EQ(Parsed<QvToPcMsgStopBridgeRead>(Reply("BE 10", Hex("07"))).PeripheralIdx(), 7);

    const auto phase2 = Parsed<QvToPcMsgStartBridgeUpgradePeripheralFirmwareP2>(Reply("BE 1B", Hex("01 06")));
    EXPECT_EQ(phase2.PanelIdx(), 1);
    EXPECT_EQ(phase2.PeripheralIdx(), 6);

    const auto start = Parsed<QvToPcStartBridgeMode>(Reply("BE 1C", Hex("00 06 01")));
    EXPECT_EQ(start.getPanelIdx(), 0);
    EXPECT_EQ(start.getPeripheralIdx(), 6);
    EXPECT_EQ(start.getEsito(), 1);

    const auto block = Parsed<QvToPcBridgeModeData>(Reply("BE 1D", Hex("06 01 02")));
    EXPECT_EQ(block.getPeripheralIdx(), 6);
    EXPECT_EQ(block.getBlockIdx(), 0x0102);

    const auto end = Parsed<QvToPcStopBridgeMode>(Reply("BE 1E", Hex("00 06 00")));
    EXPECT_EQ(end.getPeripheralIdx(), 6);
    EXPECT_EQ(end.getEsitoFinale(), 0);
}

TEST(QvReplies, PstnPacketsMatchOnlyTheAskedSection)
{
    // A section reply is exactly eight bytes starting 80 09; bytes 2-3 hold the section, 5 here,
    // then data type, address 0x0140 and count.
    const auto section = Parsed<QvToPcMsgPacketBridgeRead>(Reply("BE 0F", Hex("80 09 00 05 02 01 40 20")));
    std::uint8_t dataType = 0;
    std::uint16_t address = 0;
    std::uint8_t count = 0;
    ASSERT_TRUE(section.GetPstnCmdProgDataResponse(5, dataType, address, count));
    EXPECT_EQ(dataType, 2);
    EXPECT_EQ(address, 0x0140);
    EXPECT_EQ(count, 0x20);
    // A reply for section 5 does not answer a request for section 6.
    EXPECT_FALSE(section.GetPstnCmdProgDataResponse(6, dataType, address, count));
    // One byte short, one byte long, a first byte of 81 and a marker of 0B are each refused.
    for (const char* wrong : {"80 09 00 05 02 01 40", "80 09 00 05 02 01 40 20 00", "81 09 00 05 02 01 40 20",
                              "80 0B 00 05 02 01 40 20"}) {
        EXPECT_FALSE(Parsed<QvToPcMsgPacketBridgeRead>(Reply("BE 0F", Hex(wrong)))
                         .GetPstnCmdProgDataResponse(5, dataType, address, count))
            << wrong;
    }

    QByteArray bytes("kept");
    // An EEPROM reply starts 80 0B, then the two-byte address and the data; a different address
    // leaves the buffer as it was.
    const auto eeprom = Parsed<QvToPcMsgPacketBridgeRead>(Reply("BE 0F", Hex("80 0B 01 40 AA BB")));
    EXPECT_FALSE(eeprom.GetPstnCmdEepromReadResponse(0x0141, bytes));
    EXPECT_EQ(bytes, QByteArray("kept"));
    ASSERT_TRUE(eeprom.GetPstnCmdEepromReadResponse(0x0140, bytes));
    EXPECT_EQ(bytes, Hex("AA BB"));
    // With no data after the address the result is accepted and the buffer emptied; with the
    // address cut short, as in the next line, it is refused.
    ASSERT_TRUE(Parsed<QvToPcMsgPacketBridgeRead>(Reply("BE 0F", Hex("80 0B 01 40"))).GetPstnCmdEepromReadResponse(0x0140, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(Parsed<QvToPcMsgPacketBridgeRead>(Reply("BE 0F", Hex("80 0B 01"))).GetPstnCmdEepromReadResponse(0x0100, bytes));
}

TEST(QvReplies, LogPageChecksOnlyItsFirstRecord)
{
    QByteArray page(256, static_cast<char>(0xFF));
    // The record's last byte, 0x78 = 120, is the sum of 01 to 0F; the other fifteen records, all
    // 0xFF, are not checked.
    page.replace(0, 16, Hex("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 78"));
    const auto reply = Parsed<QvToPcMsgReadLog>(Reply("BE 08", page));
    QByteArray buffer;
    EXPECT_TRUE(reply.getPageData(buffer, 256, 16));
    EXPECT_EQ(buffer, page);
    EXPECT_FALSE(reply.isLastPage());

    QByteArray untouched("untouched");
    // A wrong page size or a record size of 15 or 0 is refused, leaving the buffer and lastError
    // untouched.
    EXPECT_FALSE(reply.getPageData(untouched, 255, 16));
    EXPECT_FALSE(reply.getPageData(untouched, 256, 15));
    EXPECT_FALSE(reply.getPageData(untouched, 256, 0));
    EXPECT_EQ(untouched, QByteArray("untouched"));
    EXPECT_TRUE(reply.lastError().isEmpty());

    // Only data of exactly A5 5A marks the last page; an extra byte or the swapped order does not.
    EXPECT_TRUE(Parsed<QvToPcMsgReadLog>(Reply("BE 08", Hex("A5 5A"))).isLastPage());
    EXPECT_FALSE(Parsed<QvToPcMsgReadLog>(Reply("BE 08", Hex("A5 5A 00"))).isLastPage());
    EXPECT_FALSE(Parsed<QvToPcMsgReadLog>(Reply("BE 08", Hex("5A A5"))).isLastPage());
}

TEST(QvReplies, ErrorReplyNamesItsCode)
{
    struct Case {
        const char* code;
        const char* text;
    };
    // 0x98 gets the text of 0x18, while getErrorCode still returns 0x98; codes without a name,
    // such as 0x1B, 0x30 and 0xFF, read "Unknown Error" with their own value.
    const Case cases[] = {
        {"00", "QVE:[0x00] Wrong Frame Start\r\n"},
        {"02", "QVE:[0x02] Wrong Lenght\r\n"},
        {"18", "QVE:[0x18] Wrong Installer Code\r\n"},
        {"98", "QVE:[0x18] Wrong Installer Code\r\n"},
        {"1A", "QVE:[0x1A] Panel already at level 2\r\n"},
        {"1B", "QVE:[0x1B] Unknown Error\r\n"},
        {"30", "QVE:[0x30] Unknown Error\r\n"},
        {"FF", "QVE:[0xFF] Unknown Error\r\n"},
    };
    for (const Case& c : cases) {
        const auto reply = Parsed<QvToPcMsgError>(Reply("BE 5A", Hex(c.code)));
        EXPECT_EQ(reply.getErrorString(), QString::fromLatin1(c.text)) << c.code;
        EXPECT_EQ(EnumOrdinal(reply.getErrorCode()), static_cast<std::uint8_t>(Hex(c.code)[0])) << c.code;
    }
    const auto known = Parsed<QvToPcMsgError>(KnownLinkVector("error reply 0x18").stuffed);
    EXPECT_EQ(known.getErrorCode(), EQvErrorMessageCode_Type::emcWRONG_INSTALLER_CODE);
}

TEST(QvReplies, GettersOfMissingBytesReadZero)
{
    // Getters of an object never parsed read 0.
    QvToPcMsgReadVer unparsed;
    EXPECT_EQ(unparsed.getMajorVersion(3), 0);
    EXPECT_EQ(unparsed.getPanelType(), 0);
    const auto shortLoop = Parsed<QvToPcMsgRtLoop>(Reply("BE 13", QByteArray()));
    // An empty RT_LOOP reply has no status byte, so it reads rtlsUNKNOWN.
    EXPECT_EQ(shortLoop.getLoopStatus(), EqvRtLoopSts_Type::rtlsUNKNOWN);
}

TEST(QvCommandName, NamesKnownCommandsOnly)
{
    EXPECT_EQ(QvCommandName(0xBE00), QStringLiteral("READ"));
    EXPECT_EQ(QvCommandName(0xBE0B), QStringLiteral("START_UPGRADE_FW_PERIPHERAL_PHASE_1"));
    EXPECT_EQ(QvCommandName(0xBE1F), QStringLiteral("RT_ACTION"));
    EXPECT_EQ(QvCommandName(0xBE5A), QStringLiteral("ERROR_MSG"));
    // 0xBE20, just past RT_ACTION, and a value without the BE high byte both read "Unknown
    // Message".
    EXPECT_EQ(QvCommandName(0xBE20), QStringLiteral("Unknown Message"));
    EXPECT_EQ(QvCommandName(0x0001), QStringLiteral("Unknown Message"));
}
