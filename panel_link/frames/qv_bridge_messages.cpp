/*
 * Builds the bridge requests by writing their fields at fixed application-data offsets, and reads
 * the PSTN board's packets out of the bridged replies. PstnPacket forms the four-byte head used by
 * both requests and replies. A reply check rebuilds the head it expects from the asked section or
 * address, then compares it byte for byte.
 */
#include "panel_link/frames/qv_bridge_messages.h"

#include "panel_link/frames/plexa_protocol_cmd.h"
#include "panel_link/frames/wire_bytes.h"

namespace {
// First byte of every packet exchanged with the PSTN board through the panel.
constexpr std::uint8_t kPstnPacketMark = 0x80;
// A four-byte head, then data type, a two-byte EEPROM address and a length: 4 + 1 + 2 + 1 = 8.
constexpr int kProgDataResponseSize = 8;
constexpr int kEepromReadResponseHeader = 4;

// Only the low byte of the link command goes into the packet. Example: PROG_DATA_RQST with section
// 0x0102 gives 80 08 01 02.
QByteArray PstnPacket(EplexaProtocolCmd_Type command, std::uint16_t word)
{
    return WireBytes::BytesOf({kPstnPacketMark, static_cast<std::uint8_t>(command), static_cast<std::uint8_t>(word >> 8),
                               static_cast<std::uint8_t>(word)});
}
} // namespace

PcToQvMsgStopBridgeUpgradePeripheralFirmware::PcToQvMsgStopBridgeUpgradePeripheralFirmware(std::uint8_t peripheral)
    : QvRequest(1, 1)
{
    setQvByte(0, peripheral);
}

PcToQvMsgStartBridgeRead::PcToQvMsgStartBridgeRead(std::uint8_t periphIdx) : QvRequest(1, 1)
{
    setPeripheralIdx(periphIdx);
}

PcToQvMsgPacketBridgeRead PcToQvMsgPacketBridgeRead::CreateAsPstnCmdProgDataRequest(std::uint16_t sectionNumber)
{
    return PcToQvMsgPacketBridgeRead(PstnPacket(EplexaProtocolCmd_Type::PROG_DATA_RQST, sectionNumber));
}

PcToQvMsgPacketBridgeRead PcToQvMsgPacketBridgeRead::CreateAsPstnCmdEepromReadRequest(std::uint16_t eepromAddress,
                                                                                     std::uint8_t bytesToRead)
{
    // Five bytes in all: address 0x0040 with 16 bytes to read gives 80 0A 00 40 10.
    return PcToQvMsgPacketBridgeRead(PstnPacket(EplexaProtocolCmd_Type::EEPROM_READ_RQST, eepromAddress)
                                     + QByteArray(1, static_cast<char>(bytesToRead)));
}

bool QvToPcMsgPacketBridgeRead::GetPstnCmdProgDataResponse(std::uint16_t askedSectionNumber, std::uint8_t& dataType,
                                                           std::uint16_t& eepromAddress, std::uint8_t& numBytes) const
{
    // The size must be exactly 8 and the head must echo the asked section. On false, the output
    // arguments keep their previous values.
    if (qvDataSize() != kProgDataResponseSize
        || fieldQvData().left(4) != PstnPacket(EplexaProtocolCmd_Type::PROG_DATA_REPLY, askedSectionNumber)) {
        return false;
    }
    dataType = qvByte(4);
    eepromAddress = qvWord(5);
    numBytes = qvByte(7);
    return true;
}

bool QvToPcMsgPacketBridgeRead::GetPstnCmdEepromReadResponse(std::uint16_t askedEepromAddress,
                                                             QByteArray& responseData) const
{
    const QByteArray packet = fieldQvData();
    // At least the 4-byte head is required; a reply with nothing after it succeeds with empty
    // responseData.
    if (packet.size() < kEepromReadResponseHeader
        || packet.left(kEepromReadResponseHeader) != PstnPacket(EplexaProtocolCmd_Type::EEPROM_READ_REPLY, askedEepromAddress)) {
        return false;
    }
    responseData = packet.mid(kEepromReadResponseHeader);
    return true;
}

PcToQvMsgStopBridgeRead::PcToQvMsgStopBridgeRead(std::uint8_t periphIdx) : QvRequest(1, 1)
{
    setPeripheralIdx(periphIdx);
}

PcToQvMsgStartPeripheralProgramming::PcToQvMsgStartPeripheralProgramming(EqvPeripheral_Type peripheral)
    : QvRequest(1, 1)
{
    setQvByte(0, EnumOrdinal(peripheral));
}

PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2::PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2(std::uint8_t panelIdx,
                                                                                                 std::uint8_t peripheral)
    : QvRequest(2, 2)
{
    setQvByte(0, panelIdx);
    setQvByte(1, peripheral);
}

PcToQvStartBridgeMode::PcToQvStartBridgeMode(std::uint8_t panelIdx, std::uint8_t peripheral, std::uint8_t option,
                                             std::uint32_t imageLength)
    : QvRequest(7, 7)
{
    setQvByte(0, panelIdx);
    setQvByte(1, peripheral);
    setQvByte(2, option);
    // The 32-bit length goes high word first: 0x00012345 puts 00 01 at bytes 3-4 and 23 45 at
    // bytes 5-6.
    setQvWord(3, static_cast<std::uint16_t>(imageLength >> 16));
    setQvWord(5, static_cast<std::uint16_t>(imageLength));
}

PcToQvBridgeModeData::PcToQvBridgeModeData(std::uint8_t peripheral, std::uint16_t blockIdx, const QByteArray& block)
    : QvRequest(3 + kBlockSize, 3 + kBlockSize)
{
    setQvByte(0, peripheral);
    setQvWord(1, blockIdx);
    // left caps the copy at 256 bytes, so setQvBytes writes no further than byte 258.
    setQvBytes(3, block.left(kBlockSize));
}

PcToQvStopBridgeMode::PcToQvStopBridgeMode(std::uint8_t panelIdx, std::uint8_t peripheral) : QvRequest(2, 2)
{
    setQvByte(0, panelIdx);
    setQvByte(1, peripheral);
}
