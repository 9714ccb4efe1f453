/*
 * Builds an RS-485 network device and reads or writes its address and presence as XML attributes
 * on the same node as the electronic device's own. Every device starts with one firmware entry and
 * 25.0 mA in standby and in alarm; the panel can override these currents afterwards.
 */
#include "panel_model/panel/qv_network_485_device.h"

#include "common/xml/xml_attr.h"
#include "panel_model/panel/qv_mcu_firmware.h"

namespace {
constexpr double kDefaultCurrent_mA = 25.0;
}

TQVNetwork_485_Device::TQVNetwork_485_Device(const QString& name, TNamed* owner, int index, quint8 address485,
                                             EMcuId_Type fwType, const QString& fwVer)
    : TElectronicDevice(name, owner, index, 1), FAddress(address485)
{
    // The firmware entry takes the device's own name, owner and index rather than names of its
    // own.
    AddFirmware(std::make_unique<TQVMcuFirmware>(name, owner, index, fwType, fwVer));
    SetHasOwnPwrSupply(false);
    SetStbyCurrent_mA(kDefaultCurrent_mA);
    SetAlarmCurrent_mA(kDefaultCurrent_mA);
}

void TQVNetwork_485_Device::FromXmlNode(const pugi::xml_node& node)
{
    // A null node leaves the whole device as constructed, the base attributes included.
    if (!node)
        return;
    TElectronicDevice::FromXmlNode(node);
    // The address and presence are read after the base class, on the same node.
    ReadXmlAttrByte(node, "netAddr", FAddress);
    ReadXmlAttrEnum(node, "present", Presence);
}

void TQVNetwork_485_Device::ToXmlNode(pugi::xml_node node) const
{
    TElectronicDevice::ToXmlNode(node);
    WriteXmlAttrInt(node, "netAddr", FAddress);
    WriteXmlAttrEnum(node, "present", Presence);
}
