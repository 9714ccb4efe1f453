/*
 * Holds what every fire-panel output kind shares. The constructor fixes the kind and creates the
 * network mask only when asked. ResetToDefault clears zones, trigger points and every event mask;
 * the final kinds call it and then add their own defaults. PanelAbove walks up the owners to reach
 * the panel. The XML pair writes and reads the behaviour flags and masks after the generic
 * channel. The network mask can exist only from construction, so every later step tests for it
 * before use.
 */
#include "panel_model/channels/qv_out_channel.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"

TQVOutChannel::TQVOutChannel(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts,
                             bool networkAvailable, bool programmable, EOutput_Type outputType)
    : TOutputChannel(name, owner, index, nZones, nTriggerPts, programmable)
{
    // The kind is kept as its ordinal in the generic raw type; OutputType casts it back.
    SetRawType(EnumOrdinal(outputType));
    SetEnabled(true);
    if (networkAvailable)
        FOptionsNetwork = std::make_unique<TGeneralEventMask>();
    FRtStatus.SetHistoryLogActive(true);
}

TQVOutChannel::~TQVOutChannel() = default;

namespace {

// Clears the five event flags handled here; the zone mask's DoubleKnock is cleared by
// ResetToDefault itself.
void SwitchOffEvents(TGeneralEventMask& mask)
{
    mask.Warning = false;
    mask.Fault = false;
    mask.Prealarm = false;
    mask.Alarm = false;
    mask.WalkTest = false;
}

} // namespace

void TQVOutChannel::ResetToDefault()
{
    SetEnabled(true);
    // Slot numbers run from 0 to NumZones() - 1, and each slot is set to zone 0.
    for (int slot = 0; slot < NumZones(); ++slot)
        zones().SetZone(slot, 0);
    for (int point = 0; point < NumTriggerPoints(); ++point) {
        // Each trigger point is copied, has its logic loop index and address zeroed, and is
        // written back, so its other fields stay as they were.
        SDeviceRef device = TriggerDevice(point);
        device.logicloopIdx = 0;
        device.Address = 0;
        SetTriggerDevice(point, device);
    }
    SwitchOffEvents(FOptionsZone);
    FOptionsZone.DoubleKnock = false;
    SwitchOffEvents(FOptionsPoint);
    SwitchOffEvents(FOptionsPanel);
    // A channel created without network has no mask to clear.
    if (FOptionsNetwork)
        SwitchOffEvents(*FOptionsNetwork);
}

// The direct parent counts as level 1, and each further level takes that object's parent. So with
// levels 3 the result is three owners up, and with levels 0 or 1 it is the parent itself. An owner
// that is not a TNamedOwned, or a null parent, ends the walk with nullptr. The final object must
// also be a panel, or nullptr is returned.
TTavrinPanel* TQVOutChannel::PanelAbove(int levels) const
{
    TNamed* object = Parent();
    for (int level = 1; level < levels && object != nullptr; ++level) {
        const auto* owned = dynamic_cast<const TNamedOwned*>(object);
        object = owned != nullptr ? owned->Parent() : nullptr;
    }
    return dynamic_cast<TTavrinPanel*>(object);
}

void TQVOutChannel::ToXmlNode(pugi::xml_node node) const
{
    TOutputChannel::ToXmlNode(node);
    WriteXmlAttrBool(node, "silenceable", Silenceable);
    WriteXmlAttrInt(node, "delay", LinkedDelay);
    WriteXmlAttrBool(node, "asNacFire", SetAsNacFire);
    WriteXmlAttrBool(node, "activeOnDisablement", ActiveOnDisablement);
    WriteXmlAttrBool(node, "monostable", Monostable);
    WriteXmlAttrBool(node, "timedWarning", TimedWarning);
    WriteXmlAttrBool(node, "usePanelSettings", UsePanelSettings);
    WriteXmlAttrBool(node, "pulseOnPrealarm", PulseOnPrealarm);
    WriteXmlAttrBool(node, "pulseOnWarning", PulseOnWarning);
    WriteXmlAttrBool(node, "pulseOnDetectorAlarm", PulseOnDetectorAlarm);
    // Each mask is written into its own child element, which FromXmlNode looks up by the same
    // name.
    FOptionsZone.ToXmlNode(node.append_child("optsZone"));
    FOptionsPoint.ToXmlNode(node.append_child("optsPoint"));
    FOptionsPanel.ToXmlNode(node.append_child("optsPanel"));
    if (FOptionsNetwork)
        FOptionsNetwork->ToXmlNode(node.append_child("optsNetwork"));
}

void TQVOutChannel::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    // The generic part is read first, mirroring ToXmlNode, and the flags after it overwrite only
    // the attributes that are present.
    TOutputChannel::FromXmlNode(node);
    ReadXmlAttrBool(node, "silenceable", Silenceable);
    ReadXmlAttrInt(node, "delay", LinkedDelay);
    ReadXmlAttrBool(node, "asNacFire", SetAsNacFire);
    ReadXmlAttrBool(node, "activeOnDisablement", ActiveOnDisablement);
    ReadXmlAttrBool(node, "monostable", Monostable);
    ReadXmlAttrBool(node, "timedWarning", TimedWarning);
    ReadXmlAttrBool(node, "usePanelSettings", UsePanelSettings);
    ReadXmlAttrBool(node, "pulseOnPrealarm", PulseOnPrealarm);
    ReadXmlAttrBool(node, "pulseOnWarning", PulseOnWarning);
    ReadXmlAttrBool(node, "pulseOnDetectorAlarm", PulseOnDetectorAlarm);
    // A missing child leaves its mask exactly as it was before reading.
    if (const pugi::xml_node child = node.child("optsZone"))
        FOptionsZone.FromXmlNode(child);
    if (const pugi::xml_node child = node.child("optsPoint"))
        FOptionsPoint.FromXmlNode(child);
    if (const pugi::xml_node child = node.child("optsPanel"))
        FOptionsPanel.FromXmlNode(child);
    // A network mask in the file is ignored by a channel created without one, because reading
    // never creates the mask.
    if (const pugi::xml_node child = node.child("optsNetwork"); child && FOptionsNetwork)
        FOptionsNetwork->FromXmlNode(child);
}
