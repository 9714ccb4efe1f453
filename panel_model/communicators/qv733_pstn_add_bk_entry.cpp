/*
 * Implements the PSTN address-book entry. The constructor gives it a five-digit customer code.
 * isGoodForEvents filters an event mask in three steps: first the entry's alarms-only flag, then
 * its faults-only flag, then the panel family, which it finds by walking from the entry to its
 * communicator and then to the panel. The XML pair adds the protocol and the two flags to the base
 * entry's attributes, in the same order in both directions.
 */
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"

#include "common/events/global_event_mask.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/xml/xml_attr.h"

TQV733PstnAddBkEntry::TQV733PstnAddBkEntry(const QString& name, TNamed* owner, int index)
    : TQVAddBkEntry(name, owner, index)
{
    // Replaces the customer code set by the base constructor with five zeros.
    customerCode = QStringLiteral("00000");
}

namespace {

// Whether the entry's communicator belongs to a second-family panel.
bool OnSecondFamilyPanel(const TPnlCmmAddBkEntry& entry)
{
    // The entry's parent is expected to be the communicator and the communicator's parent the
    // panel; if either cast fails, the entry counts as not being on a second-family panel, so a
    // communicator built without a panel owner keeps every event.
    const auto* communicator = dynamic_cast<const TNamedOwned*>(entry.Parent());
    const auto* panel = communicator != nullptr ? dynamic_cast<const TTavrinPanel*>(communicator->Parent()) : nullptr;
    return panel != nullptr && panel->PanelTypeRaw() == EnumOrdinal(Epanel_Type::ptQV736);
}

} // namespace

bool TQV733PstnAddBkEntry::isGoodForEvents(const TGlobalEventMask& eventMask) const
{
    const TPanelEventMask& panel = eventMask.Panel();
    const TCommInternalEventMask& internal = eventMask.CommInternal();
    // Each of the three checks can only refuse, so with both flags set a mask passes only when it
    // holds none of the states either list names; an empty mask passes. The communicator's
    // internal alarm is not in this list, so an alarms-only number still takes it.
    if (alarmsOnly &&
        (panel.Fault_220V || panel.Low_Battery || panel.No_Battery || panel.Fault || panel.OutputFault ||
         panel.LoopFault || panel.EarthFault || panel.Rs485Fault || panel.Warning || panel.WalkTest ||
         internal.InternalFault || internal.InternalLogicFault || internal.PeriodicTest))
        return false;
    if (faultsOnly && (panel.Alarm || panel.Prealarm || internal.InternalAlarm))
        return false;
    // This check does not look at the two flags, so on a second-family panel it refuses these two
    // internal states for every entry.
    if ((internal.InternalFault || internal.InternalAlarm) && OnSecondFamilyPanel(*this))
        return false;
    return true;
}

void TQV733PstnAddBkEntry::ToXmlNode(pugi::xml_node node) const
{
    // The base attributes are written first; FromXmlNode reads in the same order and uses the same
    // attribute names.
    TQVAddBkEntry::ToXmlNode(node);
    WriteXmlAttrEnum(node, "tmProtocol", tmProtocol);
    WriteXmlAttrBool(node, "onlyAlm", alarmsOnly);
    WriteXmlAttrBool(node, "onlyFlt", faultsOnly);
}

void TQV733PstnAddBkEntry::FromXmlNode(const pugi::xml_node& node)
{
    TQVAddBkEntry::FromXmlNode(node);
    ReadXmlAttrEnum(node, "tmProtocol", tmProtocol);
    ReadXmlAttrBool(node, "onlyAlm", alarmsOnly);
    ReadXmlAttrBool(node, "onlyFlt", faultsOnly);
}
