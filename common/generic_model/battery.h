#pragma once
// A standby battery of a panel: its model and ratings.
// XML: "type", "capacity_mAh" (ampere-hours × 1000), "voltage_mV" (volts × 1000) and
// "maxIcharge_uA", which despite its name holds amperes × 1000 (milliamperes), as the stored
// files have it.
#include "common/xml/named_indexed.h"

class TBattery : public TNamedIndexed
{
public:
    using TNamedIndexed::TNamedIndexed;

    // The battery model, an ordinal of the fire-panel model.
    quint8 RawType() const { return FRawType; }
    void SetRawType(quint8 type) { FRawType = type; }
    double Capacity_Ah() const { return FCapacity_Ah; }
    void SetCapacity_Ah(double value) { FCapacity_Ah = value; }
    double Voltage_V() const { return FVoltage_V; }
    void SetVoltage_V(double value) { FVoltage_V = value; }
    double MaxChargeCurrent_A() const { return FMaxChargeCurrent_A; }
    void SetMaxChargeCurrent_A(double value) { FMaxChargeCurrent_A = value; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    quint8 FRawType = 0;
    double FCapacity_Ah = 0;
    double FVoltage_V = 0;
    double FMaxChargeCurrent_A = 0;
};
