#pragma once
// One variant of a panel type in the catalogue: the firmwares it may run, its default supply and
// the prefixes of its panel-language and firmware files. The name is the display name.
#include "common/xml/named_owned.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <vector>

class TFirmwareCfg;
class TPanelCfg;

// One item of a firmware list: the version as "." text and its catalogue entry.
struct SFirmwareListItem {
    QString VersionText;
    const TFirmwareCfg* Firmware = nullptr;
};

class TPanelVariantCfg : public TNamedOwned
{
public:
    TPanelVariantCfg(const QString& name, TPanelCfg* owner);

    Epanel_Variant PanelVariant() const { return FPanelVariant; }
    const QString& LanguageFilesPrefix() const { return FLanguageFilesPrefix; }
    const QString& FirmwareFilePrefix() const { return FFirmwareFilePrefix; }
    // Entries of the panel entry's firmwares, in the variant's order.
    const std::vector<const TFirmwareCfg*>& AvailableFirmwares() const { return FAvailableFirmwares; }
    EpanelPsu_Type DefaultPsu() const { return FDefaultPsu; }
    TPanelCfg* RelevantPanelConfig() const;

    // One item per firmware, in the variant's order.
    QList<SFirmwareListItem> CreateStringListOfFirmwares() const;
    // The firmware with the highest version, the first of equal ones; nullptr without any.
    const TFirmwareCfg* LatestFirmware() const;
    // The first firmware whose version equals the text (a wildcard on either side ends the
    // comparison as equal); nullptr when none does. An empty text raises "Invalid version string".
    const TFirmwareCfg* SearchFirmware(const QString& versionText) const;
    // The exact match, or else the first match once build, revision, minor and major in turn
    // have become wildcards; any firmware matches in the end, so only a variant without
    // firmwares gives nullptr.
    const TFirmwareCfg* SearchClosestFirmware(const QString& versionText) const;

    // "name", "id" (the variant's value name), "languageFilesPrefix"; with a "ManagedFirmwares"
    // child also "firmwareFilePrefix" and the references to firmwares of the panel entry; the
    // "ref" of a "PowerSupply" child as the default supply.
    void FromXmlNode(const pugi::xml_node& node) override;
    // The catalogue is never saved: raises "Not Implemented TPanelVariantCfg.ToXmlNode".
    void ToXmlNode(pugi::xml_node node) const override;

private:
    Epanel_Variant FPanelVariant = Epanel_Variant::pvNONE;
    QString FLanguageFilesPrefix;
    QString FFirmwareFilePrefix;
    std::vector<const TFirmwareCfg*> FAvailableFirmwares;
    EpanelPsu_Type FDefaultPsu = EpanelPsu_Type::pstNONE;
};
