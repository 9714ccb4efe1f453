#pragma once
// A user or installer of a fire panel's keypad. The first users of each family are always
// present: their presence is fixed at present-and-enabled and cannot be changed.
// XML: "alwPres" and "present" after the generic user's attributes.
#include "common/generic_model/generic_panel_types.h"
#include "common/generic_model/panel_user.h"

class TQVPanelUser : public TPanelUser
{
public:
    // An always-present user starts present and enabled, any other without a presence.
    TQVPanelUser(const QString& name, TNamed* owner, int index, EPanelUser_Type priv, bool alwaysEnabled,
                 const QString& pwd);

    bool AlwaysPresent() const { return FAlwaysPresent; }
    Epresence_Type presence() const { return FPresence; }
    // A user that is not always present takes the value (true). An always-present user keeps
    // its presence and answers whether the value was present-and-enabled anyway.
    bool SetPresence(Epresence_Type value);

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    bool FAlwaysPresent;
    Epresence_Type FPresence = Epresence_Type::prtNONE;
};
