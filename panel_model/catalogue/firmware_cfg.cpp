/*
 * Holds one firmware entry of a panel type. FromXmlNode reads its own attributes and then resolves
 * each managed device, base and sub-model reference against the owning panel entry. Because of
 * that lookup, the panel must have read its loop devices, bases and sub-models before its
 * firmwares.
 */
#include "panel_model/catalogue/firmware_cfg.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/loop_device_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"

TFirmwareCfg::TFirmwareCfg(const QString& name, TPanelCfg* owner) : TNamedOwned(name, owner) {}

SLoopDeviceSet_Type TFirmwareCfg::SetOfAvailableLoopDevices() const
{
    SLoopDeviceSet_Type models;
    for (const TLoopDeviceCfg* device : FLoopDevices)
        models.insert(device->DeviceType());
    return models;
}

TPanelCfg* TFirmwareCfg::RelevantPanelConfig() const
{
    // The owner is the panel entry passed to the constructor.
    return ParentAs<TPanelCfg>();
}

namespace {

// The key of `map` whose value name is `ref`; nullptr when none is.
template <class Map>
const typename Map::key_type* KeyNamed(const Map& map, const QString& ref)
{
    // A linear search by value name. Keys without a value name never match.
    for (const auto& [key, displayName] : map) {
        if (EnumIsNamed(key) && EnumValueName(key) == ref)
            return &key;
    }
    return nullptr;
}

} // namespace

void TFirmwareCfg::FromXmlNode(const pugi::xml_node& node)
{
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrStr(node, "id", FId);
    QString versionText;
    if (ReadXmlAttrStr(node, "ver", versionText))
        FVersion.FromString(versionText, u'.');
    ReadXmlAttrStr(node, "denyDowngradeBelowVer", FDowngradeIsDeniedBelowVersion);

    // Requires a non-null owning panel entry, since it is dereferenced here.
    const TPanelCfg& panel = *RelevantPanelConfig();
    QString ref;
    for (const pugi::xml_node item : node.child("ManagedLoopDevices").children("LoopDevice")) {
        // The string is reused across items, so clearing it keeps one item's reference from
        // carrying into the next.
        ref.clear();
        ReadXmlAttrStr(item, "ref", ref);
        // A reference that names no loop device of the panel is dropped without error. Listing a
        // model twice adds it twice here, though SetOfAvailableLoopDevices merges the copies.
        if (const TLoopDeviceCfg* device = panel.FindLoopDeviceNamed(ref))
            FLoopDevices.push_back(device);
    }
    for (const pugi::xml_node item : node.child("ManagedLoopDeviceBases").children("LoopDeviceBase")) {
        ref.clear();
        ReadXmlAttrStr(item, "ref", ref);
        if (const auto* base = KeyNamed(panel.AvailableLoopDeviceBases(), ref))
            FSetOfAvailableDeviceBases.insert(*base);
    }
    for (const pugi::xml_node item : node.child("ManagedLoopDeviceSubtypes").children("LoopDeviceSubtype")) {
        ref.clear();
        ReadXmlAttrStr(item, "ref", ref);
        if (const auto* subtype = KeyNamed(panel.AvailableLoopDeviceSubtypes(), ref))
            FSetOfAvailableDeviceSubtypes.insert(*subtype);
    }
}

void TFirmwareCfg::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    // The common attributes are written before the throw, so the node is left partly filled.
    throw QvException(QStringLiteral("Not Implemented TFirmwareCfg.ToXmlNode"));
}
