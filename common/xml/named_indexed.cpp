/*
 * Adds the collection index to the owned object's XML, always after the base attributes, so the
 * common ones lead every element.
 */
#include "common/xml/named_indexed.h"

#include "common/xml/xml_attr.h"

TNamedIndexed::TNamedIndexed(const QString& name, TNamed* owner, int index) : TNamedOwned(name, owner), FidxOnParent(index) {}

void TNamedIndexed::FromXmlNode(const pugi::xml_node& node)
{
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrInt(node, "idx", FidxOnParent);
}

void TNamedIndexed::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    WriteXmlAttrInt(node, "idx", FidxOnParent);
}
