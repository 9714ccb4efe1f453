/*
 * Fills the real-time requests byte by byte over zeroed data and reads the named fields out of the
 * replies.
 */
#include "panel_link/frames/qv_realtime_messages.h"

#include "panel_link/frames/wire_bytes.h"

PcToQvMsgRtLoop::PcToQvMsgRtLoop(std::uint8_t loopIdx, EqvRtLoopStsParam_Type param) : QvRequest(2, 2)
{
    SetLoopIndex(loopIdx);
    SetParameter(param);
}

std::uint8_t QvToPcMsgRtLoop::getDeviceStatus(int devAddr) const
{
    // Byte 0 holds the loop status, so a device address is itself the byte index.
    return qvByte(devAddr >= 1 && devAddr <= kMaxDeviceAddress ? devAddr : 1);
}

PcToQvMsgRtLoopDevice::PcToQvMsgRtLoopDevice(std::uint8_t loopIdx, std::uint8_t devAddr) : QvRequest(kSize, kSize)
{
    SetLoopIndex(loopIdx);
    SetDeviceAddress(devAddr);
}

PcToQvMsgRtPanel::PcToQvMsgRtPanel(std::uint8_t panelIdx) : QvRequest(1, 1)
{
    SetPanelIndex(panelIdx);
}

PcToQvMsgRtZone::PcToQvMsgRtZone(std::uint8_t panelIdx, std::uint8_t zone64BlockNo) : QvRequest(2, 2)
{
    SetPanelIndex(panelIdx);
    SetZone64BlockNo(zone64BlockNo);
}

// Variable length: the password is appended whole, with no cut to any size.
PcToQvMsgKeypadCmd::PcToQvMsgKeypadCmd(EqvRtKeyboardCommand_Type cmdIdx, const QByteArray& pwd)
    : QvRequest(QByteArray(1, static_cast<char>(EnumOrdinal(cmdIdx))) + pwd)
{
}

PcToQvRtAction::PcToQvRtAction(std::uint8_t actionIdx, const QByteArray& pwd, std::uint8_t target,
                               const QByteArray& additionalData)
    : QvRequest(kSize, kSize)
{
    const QByteArray password = pwd.left(kMaxPasswordSize);
    // The target follows the password directly, so it moves with the password's length. A 3-byte
    // password puts the target at byte 4 and the additional data at bytes 5 to 7, leaving bytes 8
    // and 9 at 0. A 5-byte password fills all ten bytes.
    const int targetOffset = 1 + static_cast<int>(password.size());
    setQvByte(0, actionIdx);
    setQvBytes(1, password);
    setQvByte(targetOffset, target);
    setQvBytes(targetOffset + 1, additionalData.left(kAdditionalDataSize));
}

QByteArray QvToPcRtAction::getAdditionalData() const
{
    return WireBytes::BytesOf({qvByte(2), qvByte(3), qvByte(4)});
}
