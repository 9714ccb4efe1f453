/*
 * Holds one panel type's catalogue entry: its datasheets, power supplies, loop-device models,
 * sub-models, bases, firmwares and variants, all read from the panel's XML node. Firmware and
 * variant entries are built with this entry as owner, so they can resolve references against what
 * it has already read. The lookups are linear scans that return the first match, or a fixed
 * fallback when nothing matches.
 */
#include "panel_model/catalogue/panel_cfg.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/loop_device_cfg.h"
#include "panel_model/enumerations/enum_xml_attr.h"

TPanelCfg::TPanelCfg(const QString& name) : TNamed(name) {}

TPanelCfg::~TPanelCfg() = default;

SPanelVariant_Type TPanelCfg::SetOfAvailableVariants() const
{
    SPanelVariant_Type variants;
    for (const auto& entry : FAvailableVariants)
        variants.insert(entry->PanelVariant());
    return variants;
}

// Returns the first entry of the variant, or nullptr.
const TPanelVariantCfg* TPanelCfg::GetPanelVariantCfg(Epanel_Variant variant) const
{
    for (const auto& entry : FAvailableVariants) {
        if (entry->PanelVariant() == variant)
            return entry.get();
    }
    return nullptr;
}

QList<SFirmwareListItem> TPanelCfg::CreateStringListOfAvailableFirmwares(Epanel_Variant variant) const
{
    const TPanelVariantCfg* entry = GetPanelVariantCfg(variant);
    return entry != nullptr ? entry->CreateStringListOfFirmwares() : QList<SFirmwareListItem>();
}

// The loop does not stop at a match, so the result comes from the last entry with this variant,
// even when that entry returns nullptr.
const TFirmwareCfg* TPanelCfg::SearchFirmware(Epanel_Variant variant, const QString& versionText) const
{
    const TFirmwareCfg* found = nullptr;
    for (const auto& entry : FAvailableVariants) {
        if (entry->PanelVariant() == variant)
            found = entry->SearchFirmware(versionText);
    }
    return found;
}

// pvNONE searches every variant, and an empty version asks each entry for its latest firmware. The
// highest version among the candidates wins; on a tie, the earlier entry stays.
const TFirmwareCfg* TPanelCfg::SearchClosestFirmware(Epanel_Variant variant, const QString& versionText) const
{
    const TFirmwareCfg* best = nullptr;
    for (const auto& entry : FAvailableVariants) {
        if (variant != Epanel_Variant::pvNONE && entry->PanelVariant() != variant)
            continue;
        const TFirmwareCfg* candidate =
            versionText.isEmpty() ? entry->LatestFirmware() : entry->SearchClosestFirmware(versionText);
        if (candidate != nullptr && (best == nullptr || candidate->Version().compareTo(best->Version()) > 0))
            best = candidate;
    }
    return best;
}

// Type id 0 gives dtNONE and an unknown type id gives dtUNKNOWN. The sub id is consulted only when
// several models share the type id. Example: with models (5,0) A and (5,1) B, (5,1) gives B and
// (5,7) falls back to A, while a lone model (6,2) is returned for (6,9) as well.
ELoopDevice_Type TPanelCfg::GetLoopDeviceType(std::uint8_t typeId, std::uint8_t subId) const
{
    if (typeId == 0)
        return ELoopDevice_Type::dtNONE;
    const TLoopDeviceCfg* first = nullptr;
    int count = 0;
    // Catalogue ids are int32 compared against a uint8, so an id above 255 never matches.
    for (const auto& device : FAvailableLoopDevices) {
        if (device->TypeId() != typeId)
            continue;
        if (first == nullptr)
            first = device.get();
        ++count;
    }
    if (first == nullptr)
        return ELoopDevice_Type::dtUNKNOWN;
    if (count > 1) {
        for (const auto& device : FAvailableLoopDevices) {
            if (device->TypeId() == typeId && device->SubId() == subId)
                return device->DeviceType();
        }
    }
    return first->DeviceType();
}

// 255 marks a model this panel does not list. The cast keeps only the low byte of a larger
// catalogue id.
std::uint8_t TPanelCfg::GetDeviceTypeId(ELoopDevice_Type deviceType) const
{
    for (const auto& device : FAvailableLoopDevices) {
        if (device->DeviceType() == deviceType)
            return static_cast<std::uint8_t>(device->TypeId());
    }
    return 255;
}

std::uint8_t TPanelCfg::GetDeviceSubId(ELoopDevice_Type deviceType) const
{
    for (const auto& device : FAvailableLoopDevices) {
        if (device->DeviceType() == deviceType)
            return static_cast<std::uint8_t>(device->SubId());
    }
    return 0;
}

// Gives the sub id of the first model with this type id, or 0 when none has it.
std::uint8_t TPanelCfg::GetDefaultSubIdForDevice(std::uint8_t typeId) const
{
    for (const auto& device : FAvailableLoopDevices) {
        if (device->TypeId() == typeId)
            return static_cast<std::uint8_t>(device->SubId());
    }
    return 0;
}

SLoopDeviceBaseSet_Type TPanelCfg::GetSetOfAvailableDeviceBases() const
{
    SLoopDeviceBaseSet_Type bases;
    for (const auto& [base, displayName] : FAvailableLoopDeviceBases)
        bases.insert(base);
    return bases;
}

const TLoopDeviceCfg* TPanelCfg::FindLoopDeviceNamed(const QString& valueName) const
{
    for (const auto& device : FAvailableLoopDevices) {
        if (EnumIsNamed(device->DeviceType()) && EnumValueName(device->DeviceType()) == valueName)
            return device.get();
    }
    return nullptr;
}

const TFirmwareCfg* TPanelCfg::FindFirmwareWithId(const QString& id) const
{
    for (const auto& firmware : FAvailableFirmwares) {
        if (firmware->Id() == id)
            return firmware.get();
    }
    return nullptr;
}

namespace {

// A list of entries: each item with an "id" becomes an entry named by it, which then reads the
// item; an item without "id" is skipped.
template <class Entry, class... Owner>
void ReadEntries(const pugi::xml_node& section, const char* itemTag, std::vector<std::unique_ptr<Entry>>& entries,
                 Owner*... owner)
{
    // For loop devices the Owner pack is empty, and for firmwares and variants it passes the panel
    // entry.
    for (const pugi::xml_node item : section.children(itemTag)) {
        QString id;
        if (!ReadXmlAttrStr(item, "id", id))
            continue;
        auto entry = std::make_unique<Entry>(id, owner...);
        entry->FromXmlNode(item);
        entries.push_back(std::move(entry));
    }
}

} // namespace

template <class E>
void TPanelCfg::ReadDisplayNames(const pugi::xml_node& section, const char* itemTag, std::map<E, QString>& names)
{
    for (const pugi::xml_node item : section.children(itemTag)) {
        E key{};
        ReadXmlAttrEnumName(item, "id", key);
        QString displayName;
        ReadXmlAttrStr(item, "name", displayName);
        // A repeated id aborts the load with an exception naming the panel type, the item tag and
        // the id.
        if (!names.emplace(key, displayName).second) {
            throw QvException(QStringLiteral("Catalogue panel %1: %2 \"%3\" is listed twice")
                                  .arg(EnumNameOrNotSet(FPanelType), QLatin1StringView(itemTag),
                                       QString::fromUtf8(item.attribute("id").value())));
        }
    }
}

void TPanelCfg::FromXmlNode(const pugi::xml_node& node)
{
    TNamed::FromXmlNode(node);
    ReadXmlAttrEnumName(node, "id", FPanelType);

    for (const pugi::xml_node item : node.child("Datasheets").children("Datasheet")) {
        QString language;
        if (!ReadXmlAttrStr(item, "language", language))
            continue;
        QString fileName;
        ReadXmlAttrStr(item, "filename", fileName);
        FAvailableDataSheets.emplace(language, fileName); // the first of a language counts
    }

    ReadDisplayNames(node.child("PowerSupplyUnits"), "PowerSupply", FAvailablePowerSupplyUnits);

    // Order matters: devices, sub-models and bases come before firmwares, which resolve references
    // to them, and firmwares come before variants, which refer to firmwares by Id.
    ReadEntries(node.child("LoopDevices"), "LoopDevice", FAvailableLoopDevices);

    ReadDisplayNames(node.child("LoopDeviceSubtypes"), "LoopDeviceSubtype", FAvailableLoopDeviceSubtypes);
    ReadDisplayNames(node.child("LoopDeviceBases"), "LoopDeviceBase", FAvailableLoopDeviceBases);

    ReadEntries(node.child("Firmwares"), "Firmware", FAvailableFirmwares, this);
    ReadEntries(node.child("Variants"), "Variant", FAvailableVariants, this);
}

void TPanelCfg::ToXmlNode(pugi::xml_node node) const
{
    TNamed::ToXmlNode(node);
    // The common attributes are written before the throw.
    throw QvException(QStringLiteral("Not Implemented TPanelCfg.ToXmlNode"));
}
