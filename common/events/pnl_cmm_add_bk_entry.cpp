/*
 * Stores an address-book entry's number, customer code and behaviour ordinal. The entry's type is
 * not stored but taken from the communicator that owns it.
 */
#include "common/events/pnl_cmm_add_bk_entry.h"

#include "common/events/panel_communicator.h"
#include "common/xml/xml_attr.h"

TPnlCmmAddBkEntry::TPnlCmmAddBkEntry(const QString& name, TNamed* owner, int index) : TNamedIndexed(name, owner, index) {}

EPanelCommunicator_Type TPnlCmmAddBkEntry::entryType() const
{
    // The type is looked up from the owner on every call, so it follows any change to the
    // communicator's type, such as when FromXmlNode reads "type".
    const auto* communicator = ParentAs<TPanelCommunicator>();
    return communicator ? communicator->Communicator_Type() : EPanelCommunicator_Type::pcNONE;
}

void TPnlCmmAddBkEntry::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrStr(node, "number", number);
    ReadXmlAttrStr(node, "custCode", customerCode);
    // "behaviour" is read as a byte and written as an int, so the stored value stays within 0 to
    // 255.
    ReadXmlAttrByte(node, "behaviour", FRawBehaviour);
}

void TPnlCmmAddBkEntry::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrStr(node, "number", number);
    WriteXmlAttrStr(node, "custCode", customerCode);
    WriteXmlAttrInt(node, "behaviour", FRawBehaviour);
}
