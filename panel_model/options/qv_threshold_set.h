#pragma once
// One threshold set of the dual-detector modules: a fixed number of one-byte thresholds.
// XML: "numElements" (the count, for information) and one "thr" child per threshold with
// "val". Reading takes the first children, whatever their names, up to the count.
#include "common/xml/named_indexed.h"

#include <vector>

class TQVThresholdSet : public TNamedIndexed
{
public:
    // Every threshold 0.
    TQVThresholdSet(const QString& name, TNamed* owner, int index, quint8 numThresholds);

    quint8 numThresholds() const { return static_cast<quint8>(Thresholds.size()); }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    // Sized once by the constructor; the values are the set's to change.
    std::vector<quint8> Thresholds;
};
