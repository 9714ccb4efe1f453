#pragma once
// A user of the panel's keypad: privilege and access code.
// XML: "type" (the privilege) and "password".
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_indexed.h"

class TPanelUser : public TNamedIndexed
{
public:
    TPanelUser(const QString& name, TNamed* owner, int index, EPanelUser_Type privileges, const QString& password);

    EPanelUser_Type Privileges() const { return FPrivileges; }
    void SetPrivileges(EPanelUser_Type value) { FPrivileges = value; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    QString Password;

private:
    EPanelUser_Type FPrivileges;
};
