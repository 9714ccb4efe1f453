/*
 * Checks the factory that turns a raw link frame into an object of the message class for its
 * command and direction. A table pairs each application command with the class the PC sends and
 * the class the panel answers with, and the first test builds two-byte frames from it in both link
 * directions. The other tests show four things: unfilled received requests keep little of the
 * frame, a filled reply's parse failure stays in lastError instead of being thrown, only the low
 * byte of the link command picks the direction, and the factory throws four texts. The second
 * argument marks the frame as stuffed, the third fills the message from it.
 */
#include "panel_link/frames/quorvanta_msg_factory.h"

#include "common/settings/qv_exception.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {
using enum EplexaProtocolCmd_Type;

// One row per application command: the command and the std::type_index of the request and reply
// classes the factory must build for it.
struct ClassCase {
    QvCmd command;
    std::type_index request;
    std::type_index reply;
};

// Turns a command name and two class names into a row so each pairing stays on one line of the
// table; it is undefined right after the table.
#define QV_CLASSES(cmd, Request, Reply) {QvCmd::cmd, typeid(Request), typeid(Reply)}
// The error reply, 0xBE5A, has no row because the factory builds it only in the panel-to-PC
// direction, as the first and last tests show.
const ClassCase kClasses[] = {
    QV_CLASSES(READ_VERSION, PcToQvMsgReadVer, QvToPcMsgReadVer),
    QV_CLASSES(READ_PARAMETERS, PcToQvMsgReadParameter, QvToPcMsgReadParameter),
    QV_CLASSES(WRITE_SINGLE_PAGE, PcToQvMsgWriteSinglePage, QvToPcMsgWriteSinglePage),
    QV_CLASSES(WRITE_BLOCK_PAGE, PcToQvMsgWriteBlockPage, QvToPcMsgWriteBlockPage),
    QV_CLASSES(WRITING_END, PcToQvMsgWritingEnd, QvToPcMsgWritingEnd),
    QV_CLASSES(READ_LOG, PcToQvMsgReadLog, QvToPcMsgReadLog),
    QV_CLASSES(ACTIVATE_BRIDGE_PERIPHERAL, PcToQvMsgBridgeDataToPeripheral, QvToPcMsgBridgeDataToPeripheral),
    QV_CLASSES(STOP_UPGRADE_FW_PERIPHERAL, PcToQvMsgStopBridgeUpgradePeripheralFirmware,
               QvToPcMsgStopBridgeUpgradePeripheralFirmware),
    QV_CLASSES(FACTORY_DEFAULTS, PcToQvMsgFactoryReset, QvToPcMsgFactoryReset),
    QV_CLASSES(START_BRIDGE_READ, PcToQvMsgStartBridgeRead, QvToPcMsgStartBridgeRead),
    QV_CLASSES(PACKET_BRIDGE_READ, PcToQvMsgPacketBridgeRead, QvToPcMsgPacketBridgeRead),
    QV_CLASSES(STOP_BRIDGE_READ, PcToQvMsgStopBridgeRead, QvToPcMsgStopBridgeRead),
    QV_CLASSES(PERIPHERAL_PROGRAMMING, PcToQvMsgStartPeripheralProgramming, QvToPcMsgStartPeripheralProgramming),
    QV_CLASSES(UPDATE_DISPLAY_LANGUAGE, PcToQvMsgUpdateLanguageDisplay, QvToPcMsgUpdateLanguageDisplay),
    QV_CLASSES(RT_LOOP, PcToQvMsgRtLoop, QvToPcMsgRtLoop),
    QV_CLASSES(RT_LOOP_DEVICE, PcToQvMsgRtLoopDevice, QvToPcMsgRtLoopDevice),
    QV_CLASSES(RT_PANEL, PcToQvMsgRtPanel, QvToPcMsgRtPanel),
    QV_CLASSES(RT_ZONE, PcToQvMsgRtZone, QvToPcMsgRtZone),
    QV_CLASSES(KEYBOARD_COMMAND_SIMULATE, PcToQvMsgKeypadCmd, QvToPcMsgKeypadCmd),
    QV_CLASSES(START_BRIDGE_PERIPHERAL_PHASE_2, PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2,
               QvToPcMsgStartBridgeUpgradePeripheralFirmwareP2),
    QV_CLASSES(START_BRIDGE_MODE, PcToQvStartBridgeMode, QvToPcStartBridgeMode),
    QV_CLASSES(BRIDGE_MODE_DATA, PcToQvBridgeModeData, QvToPcBridgeModeData),
    QV_CLASSES(STOP_BRIDGE_MODE, PcToQvStopBridgeMode, QvToPcStopBridgeMode),
    QV_CLASSES(RT_ACTION, PcToQvRtAction, QvToPcRtAction),
};
#undef QV_CLASSES

// Puts the 16-bit command on the wire high byte first, so READ_VERSION becomes the two bytes BE 01
// that the other tests write by hand.
QByteArray CommandBytes(QvCmd command)
{
    const auto value = static_cast<std::uint16_t>(command);
    return QByteArray(1, static_cast<char>(value >> 8)) + QByteArray(1, static_cast<char>(value & 0xFF));
}

// Parses as stuffed and filled and hands back the exception text; a frame that parses returns "no
// exception", which then fails the comparison instead of ending the test.
QString FactoryError(const QByteArray& frame)
{
    try {
        TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(frame, true, true);
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("no exception");
}
} // namespace

// The frames hold only the two command bytes and are not filled, so the class comes from link
// direction and command alone and no data-length check can reject them.
TEST(QuorvantaMsgFactory, BuildsTheClassOfEveryCommandInBothDirections)
{
    for (const ClassCase& c : kClasses) {
        const QString name = QvCommandName(static_cast<std::uint16_t>(c.command));
        const auto reply = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PANEL_TO_PC, CommandBytes(c.command)), true, false);
        // Comparing type_index values checks the exact dynamic class rather than a base, and the
        // command name labels a failing row.
        EXPECT_EQ(std::type_index(typeid(*reply)), c.reply) << name.toStdString();
        EXPECT_EQ(reply->QvExpectedCmd(), static_cast<std::uint16_t>(c.command)) << name.toStdString();

        // The request side checks only the class, since an unfilled received request mostly
        // reports 0 as its expected command.
        const auto request = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PC_TO_PANEL, CommandBytes(c.command)), true, false);
        EXPECT_EQ(std::type_index(typeid(*request)), c.request) << name.toStdString();
    }
    // A known panel frame carrying error code 0x18 must still come out as QvToPcMsgError even
    // though no table row covers it.
    const auto error = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(KnownLinkVector("error reply 0x18").stuffed, true, true);
    EXPECT_EQ(std::type_index(typeid(*error)), std::type_index(typeid(QvToPcMsgError)));
}

TEST(QuorvantaMsgFactory, BuildsReceivedRequestsBareExceptFour)
{
    // A real options-page request comes back with no expected command, no expected size, the
    // POLL_RQST link command and empty data.
    const auto bare = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(KnownLinkVector("read options page").stuffed, true, false);
    EXPECT_EQ(bare->QvExpectedCmd(), 0);
    EXPECT_EQ(bare->QvUnstuffedDataExpectedSize(), 0);
    EXPECT_EQ(bare->fieldPxCmd(), POLL_RQST);
    EXPECT_TRUE(bare->fieldPxData().isEmpty());

    // WRITING_END keeps its own command, 0xBE05, even unfilled.
    const auto end = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 05")), true, false);
    EXPECT_EQ(end->QvExpectedCmd(), 0xBE05);
    // The frame asks with 02 04 but the object holds 01 00, so these bytes are the class's own
    // values, not read from the frame.
    const auto loop = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 13 02 04")), true, false);
    EXPECT_EQ(loop->fieldQvData(), Hex("01 00"));
    // The frame has no data at all, so the 01 01 here again comes from the class itself.
    const auto device = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PC_TO_PANEL, Hex("BE 14")), true, false);
    EXPECT_EQ(device->fieldQvData().left(2), Hex("01 01"));

    // Filled, a received request carries what was sent.
    const auto filled = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(KnownLinkVector("READ_VERSION to '>'").stuffed, true, true);
    // With filling on, the panel index byte '>' in the vector's data reaches GetPanelIndex.
    EXPECT_EQ(dynamic_cast<const PcToQvMsgReadVer&>(*filled).GetPanelIndex(), '>');
}

TEST(QuorvantaMsgFactory, FillsTheReplyAndLeavesItsParseResultInLastError)
{
    // The unstuffed vector goes with false; the text gives the code in hex, its name and a CRLF
    // ending.
    const auto error = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(KnownLinkVector("error reply 0x18").unstuffed, false, true);
    EXPECT_EQ(dynamic_cast<const QvToPcMsgError&>(*error).getErrorString(), QStringLiteral("QVE:[0x18] Wrong Installer Code\r\n"));

    // A READ_VERSION reply needs at least 29 data bytes; with 28 the parse fails, yet the factory
    // still returns the object with the reason in lastError.
    const auto shortVersion = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(PANEL_TO_PC, Hex("BE 01") + QByteArray(28, '\0')), true, true);
    EXPECT_EQ(shortVersion->lastError(), QStringLiteral("Wrong data length for QV READ_VERSION Reply"));

    // Only the low byte of the link command tells the direction.
    const auto highByte = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(FrameOf(static_cast<EplexaProtocolCmd_Type>(0x0103), Hex("BE 15 00 00")), true, true);
    EXPECT_EQ(std::type_index(typeid(*highByte)), std::type_index(typeid(QvToPcMsgRtPanel)));
}

TEST(QuorvantaMsgFactory, RaisesItsFourTexts)
{
    // The frame is 7 bytes but its length field says 4, and a whole frame is the length plus 4,
    // that is 8 bytes, so it is rejected as Wrong Size.
    EXPECT_EQ(FactoryError(Hex("7E 00 04 00 00 00 7F")), QStringLiteral("Wrongly formatted PLexa message : Wrong Size\r\n [7E 00 04 00 00 00 04 7F]"));
    // The escaped form yields exactly the same text, so the bytes in the brackets are not the
    // input as given.
    EXPECT_EQ(FactoryError(Hex("7E 7D 83 02 7D 83 02 7F")),
              QStringLiteral("Wrongly formatted PLexa message : Wrong Size\r\n [7E 00 04 00 00 00 04 7F]"));
    // NACK is neither link direction, so no message class is tried.
    EXPECT_EQ(FactoryError(FrameOf(NACK, Hex("BE 01"))), QStringLiteral("Not a KPT2PANEL or A PANEL2KPT message"));
    // 0xBE06 has no class, and a frame with no application bytes at all is reported the same way.
    EXPECT_EQ(FactoryError(FrameOf(PANEL_TO_PC, Hex("BE 06"))), QStringLiteral("Unknown or Unmanaged Message"));
    EXPECT_EQ(FactoryError(FrameOf(PANEL_TO_PC, QByteArray())), QStringLiteral("Unknown or Unmanaged Message"));
    // In the PC-to-panel direction an error message cannot be built, so the factory throws.
    EXPECT_EQ(FactoryError(FrameOf(PC_TO_PANEL, Hex("BE 5A 18"))),
              QStringLiteral("impossible to create an Error message to be sent to the panel"));
}
