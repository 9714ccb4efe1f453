/*
 * Keeps a device's supply flag, alarm and standby currents and an owned list of firmware entries,
 * capped at the slot count given at construction, and moves them to and from XML. Subclasses
 * append entries in slot order through AddFirmware. GetFirmware reads an entry by slot and
 * GetRawFirmware searches by processor id. Reading pairs the existing entries with the "firmwares"
 * children and refreshes them, but it never creates an entry.
 */
#include "common/generic_model/electronic_device.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

#include <string_view>

TElectronicDevice::TElectronicDevice(const QString& name, TNamed* owner, int index, quint8 numMcus)
    : TNamedIndexed(name, owner, index), FNumMcus(numMcus)
{
    FFirmwares.reserve(numMcus);
}

TElectronicDevice::~TElectronicDevice() = default;

TMcuFirmware& TElectronicDevice::AddFirmware(std::unique_ptr<TMcuFirmware> firmware)
{
    // The check runs after the entry has moved into the parameter, so a rejected entry is freed
    // with that parameter when the exception leaves.
    if (FFirmwares.size() >= FNumMcus) {
        throw QvException(QStringLiteral("Firmware index out of range"));
    }
    return *FFirmwares.emplace_back(std::move(firmware));
}

TMcuFirmware& TElectronicDevice::GetFirmware(quint8 slot) const
{
    if (slot >= FNumMcus) {
        throw QvException(QStringLiteral("Firmware index out of range"));
    }
    // On a device with 2 slots and one entry so far, slot 1 passes the first check and fails here.
    if (slot >= FFirmwares.size()) {
        throw QvException(QStringLiteral("List index out of bounds (%1)").arg(slot));
    }
    return *FFirmwares[slot];
}

TMcuFirmware* TElectronicDevice::GetRawFirmware(quint8 mcuId) const
{
    for (const auto& firmware : FFirmwares) {
        if (firmware->Mcu_Id() == mcuId) {
            return firmware.get();
        }
    }
    return nullptr;
}

void TElectronicDevice::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrBool(node, "hasOwnPsu", FHasOwnPwrSupply);
    FalarmCurrent_mA = 0;
    FstbyCurrent_mA = 0;
    ReadXmlAttrMilli(node, "almI_uA", FalarmCurrent_mA);
    ReadXmlAttrMilli(node, "stbyI_uA", FstbyCurrent_mA);
    // Most devices carry no firmware: their children are not searched for it.
    pugi::xml_node child = FFirmwares.empty() ? pugi::xml_node() : node.child("firmwares").first_child();
    // Entries and child elements advance together. A child with another name is skipped but still
    // uses up an entry: with children firmware, note, firmware, entry 1 is not read and entry 2
    // takes the third child. Entries left over when the children run out keep their values.
    for (const auto& firmware : FFirmwares) {
        if (!child) {
            break;
        }
        if (std::string_view(child.name()) == "firmware") {
            firmware->FromXmlNode(child);
        }
        child = child.next_sibling();
    }
}

void TElectronicDevice::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrBool(node, "hasOwnPsu", FHasOwnPwrSupply);
    WriteXmlAttrMilli(node, "almI_uA", FalarmCurrent_mA);
    WriteXmlAttrMilli(node, "stbyI_uA", FstbyCurrent_mA);
    if (FNumMcus > 0) {
        pugi::xml_node firmwares = node.append_child("firmwares");
        // FromXmlNode reads neither "num" nor "max"; it goes by the child elements alone.
        WriteXmlAttrInt(firmwares, "num", static_cast<qint64>(FFirmwares.size()));
        WriteXmlAttrInt(firmwares, "max", FNumMcus);
        for (std::size_t i = 0; i < FFirmwares.size(); ++i) {
            pugi::xml_node child = firmwares.append_child("firmware");
            WriteXmlAttrInt(child, "num", static_cast<qint64>(i));
            FFirmwares[i]->ToXmlNode(child);
        }
    }
}
