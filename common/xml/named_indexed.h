#pragma once
// A model object that sits at an index of its owner's collection (a zone, an output, a loop
// device's channel). XML: the common attributes, then "idx"; reading takes "idx" when present.
#include "common/xml/named_owned.h"

class TNamedIndexed : public TNamedOwned
{
public:
    TNamedIndexed(const QString& name, TNamed* owner, int index);

    int Idx() const { return FidxOnParent; }
    void SetIdx(int index) { FidxOnParent = index; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    int FidxOnParent;
};
