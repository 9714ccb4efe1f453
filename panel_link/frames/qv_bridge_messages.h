#pragma once
// Requests and replies that reach a peripheral through the panel: the PSTN board's bridged
// reads, its programming, and the bridge mode that carries a firmware image to a peripheral.
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/frames/qv_message_kinds.h"

// The bytes to pass on to the peripheral.
class PcToQvMsgBridgeDataToPeripheral final : public QvRequest<QvCmd::ACTIVATE_BRIDGE_PERIPHERAL>
{
public:
    explicit PcToQvMsgBridgeDataToPeripheral(const QByteArray& dataToBridge) : QvRequest(dataToBridge) {}
};

class QvToPcMsgBridgeDataToPeripheral final : public QvReply<QvCmd::ACTIVATE_BRIDGE_PERIPHERAL, -1>
{
};

// 0: peripheral.
class PcToQvMsgStopBridgeUpgradePeripheralFirmware final : public QvRequest<QvCmd::STOP_UPGRADE_FW_PERIPHERAL>
{
public:
    explicit PcToQvMsgStopBridgeUpgradePeripheralFirmware(std::uint8_t peripheral);
};

// 0: peripheral, 1: programming result (0: done).
class QvToPcMsgStopBridgeUpgradePeripheralFirmware final : public QvReply<QvCmd::STOP_UPGRADE_FW_PERIPHERAL, 1>
{
public:
    std::uint8_t PeripheralIdx() const { return qvByte(0); }
    std::uint8_t ProgrammingResult() const { return qvByte(1); }
};

// 0: peripheral index.
class PcToQvMsgStartBridgeRead final : public QvRequest<QvCmd::START_BRIDGE_READ>
{
public:
    explicit PcToQvMsgStartBridgeRead(std::uint8_t periphIdx);
    std::uint8_t PeripheralIdx() const { return qvByte(0); }
    void setPeripheralIdx(std::uint8_t periphIdx) { setQvByte(0, periphIdx); }
};

class QvToPcMsgStartBridgeRead final : public QvReply<QvCmd::START_BRIDGE_READ, 1>
{
public:
    std::uint8_t PeripheralIdx() const { return qvByte(0); }
};

// A packet for the PSTN board: 0x80, a link command of the section protocol, its fields.
class PcToQvMsgPacketBridgeRead final : public QvRequest<QvCmd::PACKET_BRIDGE_READ>
{
public:
    explicit PcToQvMsgPacketBridgeRead(const QByteArray& packetToBridgeToPeripheral)
        : QvRequest(packetToBridgeToPeripheral)
    {
    }
    // 80 08 and the section number.
    static PcToQvMsgPacketBridgeRead CreateAsPstnCmdProgDataRequest(std::uint16_t sectionNumber);
    // 80 0A, the EEPROM address and the number of bytes to read.
    static PcToQvMsgPacketBridgeRead CreateAsPstnCmdEepromReadRequest(std::uint16_t eepromAddress,
                                                                     std::uint8_t bytesToRead);
};

// The PSTN board's answer packet.
class QvToPcMsgPacketBridgeRead final : public QvReply<QvCmd::PACKET_BRIDGE_READ, -1>
{
public:
    // True for exactly 80 09, the asked section and its data type, EEPROM address, size.
    bool GetPstnCmdProgDataResponse(std::uint16_t askedSectionNumber, std::uint8_t& dataType,
                                    std::uint16_t& eepromAddress, std::uint8_t& numBytes) const;
    // True for 80 0B and the asked address; responseData = the bytes after them.
    bool GetPstnCmdEepromReadResponse(std::uint16_t askedEepromAddress, QByteArray& responseData) const;
};

// 0: peripheral index.
class PcToQvMsgStopBridgeRead final : public QvRequest<QvCmd::STOP_BRIDGE_READ>
{
public:
    explicit PcToQvMsgStopBridgeRead(std::uint8_t periphIdx);
    std::uint8_t PeripheralIdx() const { return qvByte(0); }
    void setPeripheralIdx(std::uint8_t periphIdx) { setQvByte(0, periphIdx); }
};

class QvToPcMsgStopBridgeRead final : public QvReply<QvCmd::STOP_BRIDGE_READ, 1>
{
public:
    std::uint8_t PeripheralIdx() const { return qvByte(0); }
};

// 0: peripheral.
class PcToQvMsgStartPeripheralProgramming final : public QvRequest<QvCmd::PERIPHERAL_PROGRAMMING>
{
public:
    explicit PcToQvMsgStartPeripheralProgramming(EqvPeripheral_Type peripheral);
};

// 0: peripheral, 1: result (0 done, 1 peripheral not responding, 2 a section's length does
// not match, 3 no data, 4 EEPROM write failed), 2-3: the section of results 2 and 4.
class QvToPcMsgStartPeripheralProgramming final : public QvReply<QvCmd::PERIPHERAL_PROGRAMMING, 4>
{
public:
    EqvPeripheral_Type Peripheral() const { return static_cast<EqvPeripheral_Type>(qvByte(0)); }
    std::uint8_t ProgrammingResult() const { return qvByte(1); }
    std::uint16_t ErroneousSection() const { return qvWord(2); }
};

// 0: panel index, 1: peripheral.
class PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2 final
    : public QvRequest<QvCmd::START_BRIDGE_PERIPHERAL_PHASE_2>
{
public:
    PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2(std::uint8_t panelIdx, std::uint8_t peripheral);
};

class QvToPcMsgStartBridgeUpgradePeripheralFirmwareP2 final
    : public QvReply<QvCmd::START_BRIDGE_PERIPHERAL_PHASE_2, 2>
{
public:
    std::uint8_t PanelIdx() const { return qvByte(0); }
    std::uint8_t PeripheralIdx() const { return qvByte(1); }
};

// 0: panel index, 1: peripheral, 2: option byte (the firmware upgrade sends 0),
// 3-6: image length, big-endian.
class PcToQvStartBridgeMode final : public QvRequest<QvCmd::START_BRIDGE_MODE>
{
public:
    PcToQvStartBridgeMode(std::uint8_t panelIdx, std::uint8_t peripheral, std::uint8_t option,
                          std::uint32_t imageLength);
};

// 2: outcome, 0 = accepted.
class QvToPcStartBridgeMode final : public QvReply<QvCmd::START_BRIDGE_MODE, 3>
{
public:
    std::uint8_t getPanelIdx() const { return qvByte(0); }
    std::uint8_t getPeripheralIdx() const { return qvByte(1); }
    std::uint8_t getEsito() const { return qvByte(2); }
};

// 0: peripheral, 1-2: block index, 3-258: the block, zero-filled after a shorter one.
class PcToQvBridgeModeData final : public QvRequest<QvCmd::BRIDGE_MODE_DATA>
{
public:
    static constexpr int kBlockSize = 256;
    // A block longer than kBlockSize is cut to it.
    PcToQvBridgeModeData(std::uint8_t peripheral, std::uint16_t blockIdx, const QByteArray& block);
};

class QvToPcBridgeModeData final : public QvReply<QvCmd::BRIDGE_MODE_DATA, 3>
{
public:
    std::uint8_t getPeripheralIdx() const { return qvByte(0); }
    std::uint16_t getBlockIdx() const { return qvWord(1); }
};

// 0: panel index, 1: peripheral.
class PcToQvStopBridgeMode final : public QvRequest<QvCmd::STOP_BRIDGE_MODE>
{
public:
    PcToQvStopBridgeMode(std::uint8_t panelIdx, std::uint8_t peripheral);
};

// 2: final outcome, 0 = success.
class QvToPcStopBridgeMode final : public QvReply<QvCmd::STOP_BRIDGE_MODE, 3>
{
public:
    std::uint8_t getPanelIdx() const { return qvByte(0); }
    std::uint8_t getPeripheralIdx() const { return qvByte(1); }
    std::uint8_t getEsitoFinale() const { return qvByte(2); }
};
