/*
 * Keeps a keypad user's presence in step with its always-present flag through construction,
 * SetPresence and XML reading. Each of these forces present-and-enabled while the flag is set, so
 * such a user's presence is never anything else.
 */
#include "panel_model/options/qv_panel_user.h"

#include "common/xml/xml_attr.h"

TQVPanelUser::TQVPanelUser(const QString& name, TNamed* owner, int index, EPanelUser_Type priv, bool alwaysEnabled,
                           const QString& pwd)
    : TPanelUser(name, owner, index, priv, pwd), FAlwaysPresent(alwaysEnabled)
{
    if (FAlwaysPresent)
        FPresence = Epresence_Type::prtPRESENT_AND_ENABLED;
}

bool TQVPanelUser::SetPresence(Epresence_Type value)
{
    if (FAlwaysPresent)
        return value == Epresence_Type::prtPRESENT_AND_ENABLED;
    FPresence = value;
    return true;
}

void TQVPanelUser::FromXmlNode(const pugi::xml_node& node)
{
    if (!node)
        return;
    TPanelUser::FromXmlNode(node);
    // The file can turn the flag on or off, overriding the constructor's argument.
    ReadXmlAttrBool(node, "alwPres", FAlwaysPresent);
    // An always-present user is present and enabled whatever the file says.
    if (FAlwaysPresent) {
        FPresence = Epresence_Type::prtPRESENT_AND_ENABLED;
        return;
    }
    ReadXmlAttrEnum(node, "present", FPresence);
}

void TQVPanelUser::ToXmlNode(pugi::xml_node node) const
{
    TPanelUser::ToXmlNode(node);
    WriteXmlAttrBool(node, "alwPres", FAlwaysPresent);
    WriteXmlAttrEnum(node, "present", FPresence);
}
