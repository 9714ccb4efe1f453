#pragma once
// One panel type of the catalogue: its variants, firmwares, loop-device models, sub-models,
// bases, power supplies and data sheets. The name is the panel type's display name.
#include "common/xml/named.h"
#include "panel_model/catalogue/panel_variant_cfg.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TFirmwareCfg;
class TLoopDeviceCfg;

class TPanelCfg : public TNamed
{
public:
    explicit TPanelCfg(const QString& name = QString());
    ~TPanelCfg() override;

    Epanel_Type PanelType() const { return FPanelType; }
    const std::vector<std::unique_ptr<TPanelVariantCfg>>& AvailableVariants() const { return FAvailableVariants; }
    const std::vector<std::unique_ptr<TLoopDeviceCfg>>& AvailableLoopDevices() const { return FAvailableLoopDevices; }
    const std::map<ELoopDeviceSub_Type, QString>& AvailableLoopDeviceSubtypes() const
    {
        return FAvailableLoopDeviceSubtypes;
    }
    const std::map<ELoopDeviceBase_Type, QString>& AvailableLoopDeviceBases() const
    {
        return FAvailableLoopDeviceBases;
    }
    const std::vector<std::unique_ptr<TFirmwareCfg>>& AvailableFirmwares() const { return FAvailableFirmwares; }
    // Data-sheet file name by language name ("ENGLISH").
    const std::map<QString, QString>& AvailableDataSheets() const { return FAvailableDataSheets; }
    const std::map<EpanelPsu_Type, QString>& AvailablePowerSupplyUnits() const { return FAvailablePowerSupplyUnits; }

    SPanelVariant_Type SetOfAvailableVariants() const;
    // The first entry of the variant; nullptr when the catalogue does not list it.
    const TPanelVariantCfg* GetPanelVariantCfg(Epanel_Variant variant) const;
    // The firmwares of the variant's first entry; empty when the variant is not listed.
    QList<SFirmwareListItem> CreateStringListOfAvailableFirmwares(Epanel_Variant variant) const;
    // The variant's firmware equal to the version text; a variant listed more than once is
    // searched in its last entry.
    const TFirmwareCfg* SearchFirmware(Epanel_Variant variant, const QString& versionText) const;
    // The closest firmware of the variant (of every variant for pvNONE); an empty text asks for
    // the latest. Among the variants' candidates the highest version wins, the earlier variant
    // among equal ones; nullptr when no variant has a firmware.
    const TFirmwareCfg* SearchClosestFirmware(Epanel_Variant variant, const QString& versionText) const;

    // The model of a panel-side device: dtNONE for type id 0, dtUNKNOWN for a type id that no
    // entry has; of several entries with the type id the one with the sub id, else the first.
    ELoopDevice_Type GetLoopDeviceType(std::uint8_t typeId, std::uint8_t subId) const;
    // The type id of the model's first entry; 255 when the panel type does not list the model.
    std::uint8_t GetDeviceTypeId(ELoopDevice_Type deviceType) const;
    // The sub id of the model's first entry; 0 when the panel type does not list the model.
    std::uint8_t GetDeviceSubId(ELoopDevice_Type deviceType) const;
    // The sub id of the first entry with the type id; 0 when none has it.
    std::uint8_t GetDefaultSubIdForDevice(std::uint8_t typeId) const;
    SLoopDeviceBaseSet_Type GetSetOfAvailableDeviceBases() const;

    // The first loop-device entry whose model has this value name; nullptr when none has.
    const TLoopDeviceCfg* FindLoopDeviceNamed(const QString& valueName) const;
    // The first firmware whose Id is exactly this text; nullptr when none is.
    const TFirmwareCfg* FindFirmwareWithId(const QString& id) const;

    // Reads a "Panel" element in a fixed order, whatever the order of its children: "name" and
    // "id", data sheets, power supplies, loop devices, sub-models, bases, firmwares, variants;
    // so firmwares can refer to models and variants to firmwares. A repeated "id" among the
    // supplies, sub-models or bases raises a QvException.
    void FromXmlNode(const pugi::xml_node& node) override;
    // The catalogue is never saved: raises "Not Implemented TPanelCfg.ToXmlNode".
    void ToXmlNode(pugi::xml_node node) const override;

private:
    template <class E>
    void ReadDisplayNames(const pugi::xml_node& section, const char* itemTag, std::map<E, QString>& names);

    Epanel_Type FPanelType = Epanel_Type::ptNONE;
    std::vector<std::unique_ptr<TPanelVariantCfg>> FAvailableVariants;
    std::vector<std::unique_ptr<TLoopDeviceCfg>> FAvailableLoopDevices;
    std::map<ELoopDeviceSub_Type, QString> FAvailableLoopDeviceSubtypes;
    std::map<ELoopDeviceBase_Type, QString> FAvailableLoopDeviceBases;
    std::vector<std::unique_ptr<TFirmwareCfg>> FAvailableFirmwares;
    std::map<QString, QString> FAvailableDataSheets;
    std::map<EpanelPsu_Type, QString> FAvailablePowerSupplyUnits;
};
