/*
 * Gives every persisted object its dynamic class name and writes it as the "dt" attribute.
 */
#include "common/xml/xml_taggable.h"

#include "common/xml/class_name.h"
#include "common/xml/xml_attr.h"

QString IXmlTaggable::ClassName() const
{
    // typeid on the dereferenced polymorphic this yields the most-derived class.
    return ClassNameOf(typeid(*this));
}

void IXmlTaggable::WriteClassName(pugi::xml_node node) const
{
    WriteXmlAttrStr(node, "dt", ClassName());
}
