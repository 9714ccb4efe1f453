/*
 * Serializes a keypad user's privilege and access code after the named-indexed base data. The code
 * is kept as a QString in the public Password field, which callers set directly.
 */
#include "common/generic_model/panel_user.h"

#include "common/xml/xml_attr.h"

TPanelUser::TPanelUser(const QString& name, TNamed* owner, int index, EPanelUser_Type privileges, const QString& password)
    : TNamedIndexed(name, owner, index), Password(password), FPrivileges(privileges)
{
}

void TPanelUser::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrEnum(node, "type", FPrivileges);
    ReadXmlAttrStr(node, "password", Password);
}

void TPanelUser::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrEnum(node, "type", FPrivileges);
    WriteXmlAttrStr(node, "password", Password);
}
