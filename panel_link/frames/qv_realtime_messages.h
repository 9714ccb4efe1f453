#pragma once
// Real-time requests and replies: loop, device, panel and zone states, the remote keypad and
// the real-time actions.
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/frames/qv_message_kinds.h"

// 0: loop index, 1: which value of every device to report.
class PcToQvMsgRtLoop final : public QvRequest<QvCmd::RT_LOOP>
{
public:
    PcToQvMsgRtLoop(std::uint8_t loopIdx, EqvRtLoopStsParam_Type param);
    std::uint8_t GetLoopIndex() const { return qvByte(0); }
    void SetLoopIndex(std::uint8_t loopIdx) { setQvByte(0, loopIdx); }
    EqvRtLoopStsParam_Type GetParameter() const { return static_cast<EqvRtLoopStsParam_Type>(qvByte(1)); }
    void SetParameter(EqvRtLoopStsParam_Type param) { setQvByte(1, EnumOrdinal(param)); }
};

// 0: loop status; byte a: the asked value of the device at address a (1..250).
class QvToPcMsgRtLoop final : public QvReply<QvCmd::RT_LOOP, -1>
{
public:
    static constexpr int kMaxDeviceAddress = 250;
    EqvRtLoopSts_Type getLoopStatus() const { return static_cast<EqvRtLoopSts_Type>(qvByte(0)); }
    // An address outside 1..250 reads address 1.
    std::uint8_t getDeviceStatus(int devAddr) const;
};

// 0: loop index, 1: device address, 2-63: 0.
class PcToQvMsgRtLoopDevice final : public QvRequest<QvCmd::RT_LOOP_DEVICE>
{
public:
    static constexpr int kSize = 64;
    PcToQvMsgRtLoopDevice(std::uint8_t loopIdx, std::uint8_t devAddr);
    std::uint8_t GetLoopIndex() const { return qvByte(0); }
    void SetLoopIndex(std::uint8_t loopIdx) { setQvByte(0, loopIdx); }
    std::uint8_t GetDeviceAddress() const { return qvByte(1); }
    void SetDeviceAddress(std::uint8_t devAddr) { setQvByte(1, devAddr); }
};

// 64 bytes of device data, not decoded by the console.
class QvToPcMsgRtLoopDevice final : public QvReply<QvCmd::RT_LOOP_DEVICE, 64>
{
};

// 0: panel index.
class PcToQvMsgRtPanel final : public QvRequest<QvCmd::RT_PANEL>
{
public:
    explicit PcToQvMsgRtPanel(std::uint8_t panelIdx);
    std::uint8_t GetPanelIndex() const { return qvByte(0); }
    void SetPanelIndex(std::uint8_t panelIdx) { setQvByte(0, panelIdx); }
};

// The panel's state bits (own and of the network of panels).
class QvToPcMsgRtPanel final : public QvReply<QvCmd::RT_PANEL, 2>
{
public:
    bool getAvviso() const { return qvBit(0, 7); }           // warning
    bool getAvvisoRete() const { return qvBit(0, 6); }       // network warning
    bool getGuasto() const { return qvBit(0, 5); }           // fault
    bool getGuastoRete() const { return qvBit(0, 4); }       // network fault
    bool getPreallarme() const { return qvBit(0, 3); }       // pre-alarm
    bool getPreallarmeRete() const { return qvBit(0, 2); }   // network pre-alarm
    bool getAllarme() const { return qvBit(0, 1); }          // alarm
    bool getAllarmeRete() const { return qvBit(0, 0); }      // network alarm
    bool getProva() const { return qvBit(1, 7); }            // test
    bool getDisabilitazione() const { return qvBit(1, 6); }  // disablement
    bool getEventiProva() const { return qvBit(1, 5); }      // test events
};

// 0: panel index, 1: number of the block of 64 zones.
class PcToQvMsgRtZone final : public QvRequest<QvCmd::RT_ZONE>
{
public:
    PcToQvMsgRtZone(std::uint8_t panelIdx, std::uint8_t zone64BlockNo);
    std::uint8_t GetPanelIndex() const { return qvByte(0); }
    void SetPanelIndex(std::uint8_t panelIdx) { setQvByte(0, panelIdx); }
    std::uint8_t GetZone64BlockNo() const { return qvByte(1); }
    void SetZone64BlockNo(std::uint8_t blockNo) { setQvByte(1, blockNo); }
};

// One state byte per zone of the block, zoneIdx 0..63; bit 1 is not used.
class QvToPcMsgRtZone final : public QvReply<QvCmd::RT_ZONE, 64>
{
public:
    bool getInAvviso(int zoneIdx) const { return qvBit(zoneIdx, 7); }
    bool getInGuasto(int zoneIdx) const { return qvBit(zoneIdx, 6); }
    bool getInPreallarme(int zoneIdx) const { return qvBit(zoneIdx, 5); }
    bool getInAllarme(int zoneIdx) const { return qvBit(zoneIdx, 4); }
    bool getInDoppioAllarme(int zoneIdx) const { return qvBit(zoneIdx, 3); } // double alarm
    bool getDisabilitata(int zoneIdx) const { return qvBit(zoneIdx, 2); }
    bool getInProva(int zoneIdx) const { return qvBit(zoneIdx, 0); }
};

// 0: keypad command, 1..: the password bytes.
class PcToQvMsgKeypadCmd final : public QvRequest<QvCmd::KEYBOARD_COMMAND_SIMULATE>
{
public:
    PcToQvMsgKeypadCmd(EqvRtKeyboardCommand_Type cmdIdx, const QByteArray& pwd);
};

class QvToPcMsgKeypadCmd final : public QvReply<QvCmd::KEYBOARD_COMMAND_SIMULATE, -1>
{
};

// 10 bytes: the action, the password (at most 5 bytes), the target, the first three bytes of
// additionalData; what is left stays 0.
class PcToQvRtAction final : public QvRequest<QvCmd::RT_ACTION>
{
public:
    static constexpr int kSize = 10;
    static constexpr int kMaxPasswordSize = 5;
    static constexpr int kAdditionalDataSize = 3;
    PcToQvRtAction(std::uint8_t actionIdx, const QByteArray& pwd, std::uint8_t target, const QByteArray& additionalData);
};

// 0: action, 1: target, 2-4: additional data, 5: result (0 = done).
class QvToPcRtAction final : public QvReply<QvCmd::RT_ACTION, -1>
{
public:
    std::uint8_t getActionIdx() const { return qvByte(0); }
    std::uint8_t getTarget() const { return qvByte(1); }
    QByteArray getAdditionalData() const;
    std::uint8_t getResult() const { return qvByte(5); }
};
