/*
 * Checks the application bytes each request class puts into its frame. A table pairs a builder
 * with the command and data the frame must carry; one test runs each builder and compares its data
 * and its PC_TO_PANEL link command. Another compares whole built frames with known link vectors,
 * stuffed and unstuffed, and the last checks that setters rewrite the stored data in place.
 */
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "test_support/panel_link/link_vectors_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using enum EqvProgrammingPage_Type;

struct RequestCase {
    const char* name;
    // A fresh builder per row, since some requests come from static factory functions or need
    // setter calls after construction.
    std::function<QuorVantaMessage()> build;
    QByteArray frameData; // application command and data
};

QByteArray Zeros(int count)
{
    return QByteArray(count, '\0');
}

// Appends two pages after the header; each is closed as it is added: 01 02 03 gains FA (0x100
// minus 6) and 10 20 30 gains A0 (0x100 minus 0x60).
PcToQvMsgWriteBlockPage BlockOfTwoPages()
{
    PcToQvMsgWriteBlockPage request(ppLABELS, 1, 2);
    EXPECT_TRUE(request.setPageToWriteData(Hex("01 02 03 00")));
    EXPECT_TRUE(request.setPageToWriteData(Hex("10 20 30 40")));
    return request;
}

// ppPANEL_OPTIONS goes out as 04, ppZONE as 02 and ppLABELS as 07. A closed page ends in 0x100
// minus the sum of the rest, so an all-zero page keeps 00. Display languages take two bytes then
// eight slots, zero-filled or cut. The loop-device data is 64 bytes. Bridge mode data carries 256
// bytes, filled or cut. The address 0x00012345 goes high byte first. A real-time action has a
// five-character password and three extra bytes, each zero-filled or cut.
const RequestCase kRequests[] = {
    {"read version", [] { return PcToQvMsgReadVer(0x3E); }, Hex("BE 01 3E")},
    {"read parameter", [] { return PcToQvMsgReadParameter(ppPANEL_OPTIONS, 0, 0); }, Hex("BE 02 04 00 00")},
    {"write single page, closed", [] { return PcToQvMsgWriteSinglePage(ppZONE, 0, 5, Hex("01 02 03 00"), true); },
     Hex("BE 03 02 00 05 01 02 03 FA")},
    {"write single page as given", [] { return PcToQvMsgWriteSinglePage(ppZONE, 0, 5, Hex("01 02 03 00"), false); },
     Hex("BE 03 02 00 05 01 02 03 00")},
    {"write block page header", [] { return PcToQvMsgWriteBlockPage(ppLABELS, 1, 2); }, Hex("BE 04 07 01 02")},
    {"write block page, zero page closed", [] { return PcToQvMsgWriteBlockPage(ppLABELS, 1, 2, Zeros(4), true); },
     Hex("BE 04 07 01 02 00 00 00 00")},
    {"write block page, pages appended", [] { return BlockOfTwoPages(); },
     Hex("BE 04 07 01 02 01 02 03 FA 10 20 30 A0")},
    {"writing end", [] { return PcToQvMsgWritingEnd(); }, Hex("BE 05")},
    {"read log", [] { return PcToQvMsgReadLog('A', 3); }, Hex("BE 08 41 03")},
    {"bridge data", [] { return PcToQvMsgBridgeDataToPeripheral(Hex("AA BB")); }, Hex("BE 0A AA BB")},
    {"stop peripheral upgrade", [] { return PcToQvMsgStopBridgeUpgradePeripheralFirmware(6); }, Hex("BE 0C 06")},
    {"factory reset", [] { return PcToQvMsgFactoryReset(); }, Hex("BE 0D")},
    {"start bridge read", [] { return PcToQvMsgStartBridgeRead(6); }, Hex("BE 0E 06")},
    {"packet bridge read", [] { return PcToQvMsgPacketBridgeRead(Hex("80 08 00 01")); }, Hex("BE 0F 80 08 00 01")},
    {"PSTN section request", [] { return PcToQvMsgPacketBridgeRead::CreateAsPstnCmdProgDataRequest(0x0102); },
     Hex("BE 0F 80 08 01 02")},
    {"PSTN EEPROM read", [] { return PcToQvMsgPacketBridgeRead::CreateAsPstnCmdEepromReadRequest(0x0304, 0x10); },
     Hex("BE 0F 80 0A 03 04 10")},
    {"stop bridge read", [] { return PcToQvMsgStopBridgeRead(6); }, Hex("BE 10 06")},
    {"peripheral programming", [] { return PcToQvMsgStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN); },
     Hex("BE 11 06")},
    {"display languages", [] { return PcToQvMsgUpdateLanguageDisplay(2, 'A', Hex("01 00 03")); },
     Hex("BE 12 02 41 01 00 03 00 00 00 00 00")},
    {"display languages, nine slots given", [] { return PcToQvMsgUpdateLanguageDisplay(0, 0, Hex("01 02 03 04 05 06 07 08 09")); },
     Hex("BE 12 00 00 01 02 03 04 05 06 07 08")},
    {"real-time loop", [] { return PcToQvMsgRtLoop(1, EqvRtLoopStsParam_Type::rtlscDIRTY_LEVEL); }, Hex("BE 13 01 04")},
    {"real-time loop device", [] { return PcToQvMsgRtLoopDevice(2, 17); }, Hex("BE 14 02 11") + Zeros(62)},
    {"real-time panel", [] { return PcToQvMsgRtPanel(1); }, Hex("BE 15 01")},
    {"real-time zones", [] { return PcToQvMsgRtZone(0, 1); }, Hex("BE 16 00 01")},
    {"keypad", [] { return PcToQvMsgKeypadCmd(EqvRtKeyboardCommand_Type::rtkcRIARMO, "1234"); },
     Hex("BE 1A 04 31 32 33 34")},
    {"peripheral upgrade phase 2", [] { return PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2(0, 6); }, Hex("BE 1B 00 06")},
    {"start bridge mode", [] { return PcToQvStartBridgeMode(0, 6, 0, 0x00012345); }, Hex("BE 1C 00 06 00 00 01 23 45")},
    {"bridge mode data, short block", [] { return PcToQvBridgeModeData(6, 0x0102, Hex("AA BB")); },
     Hex("BE 1D 06 01 02 AA BB") + Zeros(254)},
    {"bridge mode data, long block cut", [] { return PcToQvBridgeModeData(6, 1, QByteArray(300, '\x55')); },
     Hex("BE 1D 06 00 01") + QByteArray(256, '\x55')},
    {"stop bridge mode", [] { return PcToQvStopBridgeMode(0, 6); }, Hex("BE 1E 00 06")},
    {"real-time action", [] { return PcToQvRtAction(3, "12345", 9, Hex("AA BB CC DD")); },
     Hex("BE 1F 03 31 32 33 34 35 09 AA BB CC")},
    {"real-time action, short password", [] { return PcToQvRtAction(3, "12", 9, Hex("AA")); },
     Hex("BE 1F 03 31 32 09 AA 00 00 00 00 00")},
    {"real-time action, long password cut", [] { return PcToQvRtAction(3, "1234567", 9, QByteArray()); },
     Hex("BE 1F 03 31 32 33 34 35 09 00 00 00")},
};
} // namespace

TEST(QvRequests, CarryTheirCommandAndLayout)
{
    for (const RequestCase& c : kRequests) {
        const QuorVantaMessage request = c.build();
        // Every request goes out with the PC_TO_PANEL link command.
        EXPECT_EQ(request.fieldPxCmd(), EplexaProtocolCmd_Type::PC_TO_PANEL) << c.name;
        // Compared as spaced hex so a failure prints readable bytes.
        EXPECT_EQ(request.fieldPxData().toHex(' '), c.frameData.toHex(' ')) << c.name;
    }
}

TEST(QvRequests, BuildTheKnownFrames)
{
    // true gives the stuffed frame and false the unstuffed one, each matched with the named known
    // vector.
    EXPECT_EQ(PcToQvMsgReadVer(0).getRaw(true), KnownLinkVector("read version request to panel 0").stuffed);
    EXPECT_EQ(PcToQvMsgReadVer('>').getRaw(true), KnownLinkVector("READ_VERSION to '>'").stuffed);
    EXPECT_EQ(PcToQvMsgReadParameter(ppPANEL_OPTIONS, 0, 0).getRaw(false), KnownLinkVector("read options page").unstuffed);
}

TEST(QvRequests, SettersRewriteTheirBytes)
{
    PcToQvMsgRtLoopDevice device(1, 1);
    device.SetLoopIndex(3);
    device.SetDeviceAddress(200);
    EXPECT_EQ(device.GetLoopIndex(), 3);
    EXPECT_EQ(device.GetDeviceAddress(), 200);
    // After both setters the data is still kSize bytes, so they overwrite fields in place rather
    // than append.
    EXPECT_EQ(device.fieldQvData().size(), PcToQvMsgRtLoopDevice::kSize);

    PcToQvMsgRtLoop loop(1, EqvRtLoopStsParam_Type::rtlscINP1);
    loop.SetParameter(EqvRtLoopStsParam_Type::rtlscSTATO_ABILITAZIONE_DISPOSITIVO);
    EXPECT_EQ(loop.GetParameter(), EqvRtLoopStsParam_Type::rtlscSTATO_ABILITAZIONE_DISPOSITIVO);
    // The loop index 01 stays and the parameter byte becomes 07.
    EXPECT_EQ(loop.fieldQvData(), Hex("01 07"));

    PcToQvMsgRtZone zone(0, 0);
    zone.SetPanelIndex(2);
    zone.SetZone64BlockNo(3);
    // Panel index first, then the 64-zone block number, one byte each.
    EXPECT_EQ(zone.fieldQvData(), Hex("02 03"));
}
