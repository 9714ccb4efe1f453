#pragma once
// An input channel of a loop device (a detector's sensor, a module's input): its kind, whether
// it may be programmed and disabled, and the zones it reports to.
//
// XML: "type", "programmable", "enabled", "canDisable", then the zone list ("zones").
#include "common/generic_model/zone_list.h"
#include "common/xml/named_indexed.h"

class TInputChannel : public TNamedIndexed
{
public:
    // Enabled and may be disabled, type 0, every zone 0.
    TInputChannel(const QString& name, TNamed* owner, int index, quint8 nZones, bool programmable);

    quint8 NumZones() const { return static_cast<quint8>(Fzones.Count()); }
    // The input kind, an ordinal of the fire-panel model.
    quint8 RawType() const { return FInputType; }
    void SetRawType(quint8 type) { FInputType = type; }
    bool CanDisable() const { return FCanDisable; }
    void SetCanDisable(bool value) { FCanDisable = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    bool isProgrammable() const { return FProgrammable; }
    void SetProgrammable(bool value) { FProgrammable = value; }

    TZoneList& zones() { return Fzones; }
    const TZoneList& zones() const { return Fzones; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    quint8 FInputType = 0;
    bool FCanDisable = true;
    bool FEnabled = true;
    bool FProgrammable;
    TZoneList Fzones;
};
