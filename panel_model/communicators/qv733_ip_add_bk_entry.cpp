/*
 * The IP communicator's receiver entry: it adds to the base entry's validity a check on address
 * and ports, filters which events it takes, and adds its two ports and SIA code to the base XML.
 */
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"

#include "common/events/global_event_mask.h"
#include "common/xml/xml_attr.h"

TQV733IpAddBkEntry::TQV733IpAddBkEntry(const QString& name, TNamed* owner, int index)
    : TQVAddBkEntry(name, owner, index)
{
    customerCode = QStringLiteral("0000000000");
}

bool TQV733IpAddBkEntry::IsValid() const
{
    return TQVAddBkEntry::IsValid() && number != u"0.0.0.0" && localPort != 0 && remotePort != 0;
}

bool TQV733IpAddBkEntry::isGoodForEvents(const TGlobalEventMask& eventMask) const
{
    const TCommInternalEventMask& internal = eventMask.CommInternal();
    // Events of the communicator's own internal alarm, fault or logic fault are refused on every
    // receiver.
    if (internal.InternalAlarm || internal.InternalFault || internal.InternalLogicFault)
        return false;
    // Beyond that, only an entry with index 0 or below takes events.
    return Idx() <= 0;
}

void TQV733IpAddBkEntry::ToXmlNode(pugi::xml_node node) const
{
    TQVAddBkEntry::ToXmlNode(node);
    WriteXmlAttrInt(node, "lPort", localPort);
    WriteXmlAttrInt(node, "rPort", remotePort);
    WriteXmlAttrStr(node, "siaCustmr", SiaCustomerCode);
}

void TQV733IpAddBkEntry::FromXmlNode(const pugi::xml_node& node)
{
    TQVAddBkEntry::FromXmlNode(node);
    ReadXmlAttrWord(node, "lPort", localPort);
    ReadXmlAttrWord(node, "rPort", remotePort);
    ReadXmlAttrStr(node, "siaCustmr", SiaCustomerCode);
}
