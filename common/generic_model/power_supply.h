#pragma once
// A panel's power supply: its model and ratings.
// XML: "type", "maxIout_mA" (milliamperes), "inp_mV" and "out_mV" (volts × 1000).
#include "common/xml/named.h"

class TPowerSupply : public TNamed
{
public:
    using TNamed::TNamed;

    // The supply model, an ordinal of the fire-panel model.
    quint8 RawType() const { return FRawType; }
    void SetRawType(quint8 type) { FRawType = type; }
    qint32 MaxOutputCurrent_mA() const { return FMaxOutputCurrent_mA; }
    void SetMaxOutputCurrent_mA(qint32 value) { FMaxOutputCurrent_mA = value; }
    double InputVoltage_V() const { return FInputVoltage_V; }
    void SetInputVoltage_V(double value) { FInputVoltage_V = value; }
    double OutputVoltage_V() const { return FOutputVoltage_V; }
    void SetOutputVoltage_V(double value) { FOutputVoltage_V = value; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    quint8 FRawType = 0;
    qint32 FMaxOutputCurrent_mA = 0;
    double FInputVoltage_V = 0;
    double FOutputVoltage_V = 0;
};
