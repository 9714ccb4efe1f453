/*
 * Implements a panel variant's catalogue entry and its firmware searches. Reading links the
 * variant to firmware entries that its owning panel entry already holds, looked up by their id, so
 * the panel entry must have read its firmwares before its variants. Every firmware search compares
 * versions through TVersionNumber. The closest search repeats the exact search with ever wider
 * wildcard texts built by WithWildcardsFrom. Writing the entry back is refused with an exception.
 */
#include "panel_model/catalogue/panel_variant_cfg.h"

#include "common/settings/qv_exception.h"
#include "common/settings/version_number.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/enumerations/enum_xml_attr.h"

#include <QStringList>

namespace {

// The version as text with every part from `firstWildcard` on a wildcard ("x").
QString WithWildcardsFrom(const TVersionNumber& version, int firstWildcard)
{
    const std::int32_t parts[] = {version.Major(), version.Minor(), version.Revision(), version.Build()};
    QStringList texts;
    for (int i = 0; i < firstWildcard; ++i)
        texts << (parts[i] == TVersionNumber::kWildcard ? QStringLiteral("x") : QString::number(parts[i]));
    // A single trailing "x" stands for all the remaining parts, so firstWildcard 0 gives just "x".
    texts << QStringLiteral("x");
    return texts.join(u'.');
}

} // namespace

TPanelVariantCfg::TPanelVariantCfg(const QString& name, TPanelCfg* owner) : TNamedOwned(name, owner) {}

TPanelCfg* TPanelVariantCfg::RelevantPanelConfig() const
{
    // The owner passed to the constructor. FromXmlNode dereferences it as a TPanelCfg, so a
    // variant must be built with its panel entry as owner.
    return ParentAs<TPanelCfg>();
}

QList<SFirmwareListItem> TPanelVariantCfg::CreateStringListOfFirmwares() const
{
    QList<SFirmwareListItem> list;
    for (const TFirmwareCfg* firmware : FAvailableFirmwares)
        list.append({firmware->Version().AsString(u'.'), firmware});
    return list;
}

const TFirmwareCfg* TPanelVariantCfg::LatestFirmware() const
{
    const TFirmwareCfg* latest = nullptr;
    for (const TFirmwareCfg* firmware : FAvailableFirmwares) {
        // Strictly greater keeps the earlier of two equal versions.
        if (latest == nullptr || firmware->Version().compareTo(latest->Version()) > 0)
            latest = firmware;
    }
    return latest;
}

const TFirmwareCfg* TPanelVariantCfg::SearchFirmware(const QString& versionText) const
{
    for (const TFirmwareCfg* firmware : FAvailableFirmwares) {
        if (firmware->Version().compareTo(versionText) == 0)
            return firmware;
    }
    return nullptr;
}

const TFirmwareCfg* TPanelVariantCfg::SearchClosestFirmware(const QString& versionText) const
{
    if (const TFirmwareCfg* exact = SearchFirmware(versionText))
        return exact;
    TVersionNumber wanted;
    // An empty text has already raised in the SearchFirmware call above, so parsing only sees
    // non-empty text here.
    wanted.FromString(versionText, u'.');
    // Widen from the least significant part: 1.14.3.7, then 1.14.3.x, 1.14.x, 1.x, x.
    for (int firstWildcard = 3; firstWildcard >= 0; --firstWildcard) {
        if (const TFirmwareCfg* match = SearchFirmware(WithWildcardsFrom(wanted, firstWildcard)))
            return match;
    }
    return nullptr;
}

void TPanelVariantCfg::FromXmlNode(const pugi::xml_node& node)
{
    TNamedOwned::FromXmlNode(node);
    // The "id" is read as the value name of the variant enumeration.
    ReadXmlAttrEnumName(node, "id", FPanelVariant);
    ReadXmlAttrStr(node, "languageFilesPrefix", FLanguageFilesPrefix);
    // The file prefix counts only for a variant that lists its firmwares.
    if (const pugi::xml_node managed = node.child("ManagedFirmwares")) {
        // The prefix is read from the variant's own element, not from "ManagedFirmwares".
        ReadXmlAttrStr(node, "firmwareFilePrefix", FFirmwareFilePrefix);
        const TPanelCfg& panel = *RelevantPanelConfig();
        for (const pugi::xml_node item : managed.children("Firmware")) {
            QString ref;
            // A "Firmware" item without "ref" is skipped. A ref that matches no firmware of the
            // panel entry adds nothing.
            if (!ReadXmlAttrStr(item, "ref", ref))
                continue;
            if (const TFirmwareCfg* firmware = panel.FindFirmwareWithId(ref))
                FAvailableFirmwares.push_back(firmware);
        }
    }
    ReadXmlAttrEnumName(node.child("PowerSupply"), "ref", FDefaultPsu);
}

void TPanelVariantCfg::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    // The common attributes are written before the exception is raised.
    throw QvException(QStringLiteral("Not Implemented TPanelVariantCfg.ToXmlNode"));
}
