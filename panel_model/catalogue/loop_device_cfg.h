#pragma once
// One loop-device model of a panel type in the catalogue: the console's model number and the
// type id and sub id by which the panel knows it. The name is the model's display name.
#include "common/xml/named.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>
#include <cstdint>

class TLoopDeviceCfg : public TNamed
{
public:
    explicit TLoopDeviceCfg(const QString& name);

    ELoopDevice_Type DeviceType() const { return FDeviceType; }
    std::int32_t TypeId() const { return FTypeId; }
    std::int32_t SubId() const { return FSubId; }
    const QString& DataSheetFilename() const { return FDataSheetFilename; }

    // "name", "id" (the model's value name), "typeId", "subId", "datasheetFileName".
    void FromXmlNode(const pugi::xml_node& node) override;
    // The common attributes, "id", "typeId" and "subId".
    void ToXmlNode(pugi::xml_node node) const override;

private:
    ELoopDevice_Type FDeviceType = ELoopDevice_Type::dtNONE;
    std::int32_t FTypeId = 0;
    std::int32_t FSubId = 0;
    QString FDataSheetFilename;
};
