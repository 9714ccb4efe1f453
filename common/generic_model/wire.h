#pragma once
// A cable type of the wire database: its description, loop resistance and conductor section.
// The loop loading calculation picks from these the cable that fits a loop's resistance.
//
// XML: the "wire" element carries "name" (when set), "dt", "res" (ohm per km), "sec" (mm²).
#include "common/xml/named.h"

#include <QByteArray>

class TWire : public TNamed
{
public:
    // One record of the legacy binary wire file: description length byte, 55 description
    // bytes (one character each), resistance and section as little-endian IEEE-754 doubles.
    static constexpr int kLegacyRecordSize = 72;
    static constexpr int kLegacyDescriptionMax = 55;

    explicit TWire(const QString& name = QStringLiteral("dummy"));

    double Resistance_Ohm_per_Km() const { return FResistance_Ohm_per_Km; }
    double Section_mm() const { return FSection_mm; }
    void SetResistance_Ohm_per_Km(double value) { FResistance_Ohm_per_Km = value; }
    void SetSection_mm(double value) { FSection_mm = value; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
    // Fills the wire from one legacy record (kLegacyRecordSize bytes; fewer count as zeros).
    // A length byte above 55 takes the 55 characters the record holds.
    void FromLegacyRecord(const QByteArray& record);

private:
    double FResistance_Ohm_per_Km = 0.0;
    double FSection_mm = 0.0;
};
