#pragma once
// The firmware of one processor of a device: which processor and its version.
// XML: "version" (dotted, a wildcard part as "x") and "mcuId".
#include "common/settings/version_number.h"
#include "common/xml/named_indexed.h"

class TMcuFirmware : public TNamedIndexed
{
public:
    // The version is parsed from the text; an empty text raises "Invalid version string".
    TMcuFirmware(const QString& name, TNamed* owner, int index, const QString& version);

    const TVersionNumber& Version() const { return FVersion; }
    void SetVersion(const TVersionNumber& version) { FVersion = version; }
    // The processor, an ordinal of the fire-panel model's processor ids.
    quint8 Mcu_Id() const { return Fmcu_id; }
    void SetMcu_Id(quint8 id) { Fmcu_id = id; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    TVersionNumber FVersion;
    quint8 Fmcu_id = 0;
};
