/*
 * Carries the object's name through XML; writing puts the class stamp straight after it, so a
 * derived class's attributes follow both.
 */
#include "common/xml/named.h"

#include "common/xml/xml_attr.h"

TNamed::TNamed(const QString& name) : Fname(name) {}

void TNamed::FromXmlNode(const pugi::xml_node& node)
{
    ReadXmlAttrNonEmptyStr(node, "name", Fname);
}

void TNamed::ToXmlNode(pugi::xml_node node) const
{
    WriteXmlAttrNonEmptyStr(node, "name", Fname);
    WriteClassName(node);
}
