/*
 * Computes the live state set of a map object from the installation's real-time objects.
 * `GetMapObjectState` dispatches on the node type. A page ORs together the states of its children,
 * skipping areas that lead to a page. A point resolves its link to a panel output, a device or a
 * device channel. An area takes its zone's state, or, with `PanelId` 255, the state of the map
 * page it refers to, found by searching the whole map tree. Pages and page-linked areas recurse
 * back through `GetMapObjectState`.
 */
#include "pages/maintenance/graphic_maps/map_object_state.h"

#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

using enum E_RTSts_Type;

namespace {

// Depth-first search in child order from the given node. It returns the first page node with the
// id, which may be the node itself.
const TTavrinGraphicMapNode* FindMapPage(const TTavrinGraphicMapNode& node, quint32 id)
{
    if (node.ObjType == E_Gmap_Object_Type::gmotNODE && node.Id == id)
        return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const TTavrinGraphicMapNode* found = FindMapPage(*node.ChildNode(i), id))
            return found;
    }
    return nullptr;
}

// Moves a flag to another flag only when it is present; otherwise the set is left unchanged.
void Replace(S_RTStsSet_Type& state, E_RTSts_Type from, E_RTSts_Type to)
{
    if (state.Contains(from)) {
        state.Exclude(from);
        state.Include(to);
    }
}

S_RTStsSet_Type ChannelState(const TQVLoopDevice& device, quint8 chanIdx)
{
    // Of the device's own status only the fault flag is kept. A device in alarm and fault
    // therefore gives just fault to a channel point.
    S_RTStsSet_Type state(device.RtStatus().Status().Bits() & S_RTStsSet_Type{rtsFAULT}.Bits());
    // Channels 1-4 are inputs 0-3; anything higher is treated as an output, numbered from 5
    // (channel 5 is output 0).
    if (chanIdx <= 4) {
        if (const TQVInputChannel* input = device.GetInputChannel(chanIdx - 1)) {
            if (input->RtStatus().Active())
                state.Include(rtsINPUT_ACTIVE);
            if (!input->Enabled())
                state.Include(rtsDISABLED);
        }
    } else if (const TQVOutChannel* output = device.GetOutputChannel(chanIdx - 5)) {
        if (output->RtStatus().Active())
            state.Include(rtsOUTPUT_ACTIVE);
        if (!output->enabled())
            state.Include(rtsDISABLED);
    }
    return state;
}

S_RTStsSet_Type DeviceState(const TQVLoopDevice& device)
{
    S_RTStsSet_Type state = device.RtStatus().Status();
    // A device that is not fully enabled is marked as disabled when still enabled overall, and as
    // fully disabled otherwise.
    if (!device.fullyEnabled())
        state.Include(device.enabled() ? rtsDISABLED : rtsFULLY_DISABLED);
    // Output modules and call points show an alarm as their own activity. For example, an output
    // module in alarm is drawn as an active output.
    if (dynamic_cast<const TQVOutModDevice*>(&device) != nullptr)
        Replace(state, rtsALARM, rtsOUTPUT_ACTIVE);
    else if (dynamic_cast<const TQVCallPointDevice*>(&device) != nullptr)
        Replace(state, rtsALARM, rtsINPUT_ACTIVE);
    return state;
}

S_RTStsSet_Type PanelOutputState(const TQVPanel& panel, quint8 slot)
{
    // Slot 0 means no panel output, and the state is empty.
    const TQVPanelOut* output = slot == 0 ? nullptr : panel.GetOutputBySlot(slot);
    if (output == nullptr)
        return {};
    S_RTStsSet_Type state;
    if (output->RtStatus().Active())
        state.Include(rtsOUTPUT_ACTIVE);
    if (!output->enabled())
        state.Include(rtsDISABLED);
    return state;
}

S_RTStsSet_Type PointState(const SLinkedObject& link, const TQVInstallation& installation)
{
    const SMapPointTarget target = ResolvePointTarget(installation, link);
    if (target.panel == nullptr)
        return {};
    if (target.loop == nullptr)
        return PanelOutputState(*target.panel, link.PanOutIdx);
    if (target.device == nullptr)
        return {};
    // `ChanIdx` 0 binds the whole device; any other value binds one of its channels.
    return link.ChanIdx != 0 ? ChannelState(*target.device, link.ChanIdx) : DeviceState(*target.device);
}

S_RTStsSet_Type AreaState(const SLinkedObject& link, const TQVInstallation& installation)
{
    // `PanelId` 255 binds the area to a map page through `mapNodeRef`. A zero reference finds no
    // page, which gives an empty state.
    if (link.PanelId == 255) {
        const TTavrinGraphicMapNode* page =
            link.mapNodeRef == 0 ? nullptr : FindMapPage(installation.RtData().graphicMapRoot(), link.mapNodeRef);
        return GetMapObjectState(page, installation);
    }
    const TQVPanel* panel = MapLinkedPanel(installation, link);
    // `ZoneIdx` is 1-based: 1 to `ZONES_NUM()` are valid, and zone 1 is index 0.
    if (panel == nullptr || link.ZoneIdx == 0 || link.ZoneIdx > panel->ZONES_NUM())
        return {};
    const TQVZone* zone = panel->GetQVZone(link.ZoneIdx - 1);
    if (zone == nullptr)
        return {};
    S_RTStsSet_Type state = zone->RtStatus().Status();
    if (!zone->enabled())
        state.Include(rtsDISABLED);
    return state;
}

S_RTStsSet_Type PageState(const TTavrinGraphicMapNode& page, const TQVInstallation& installation)
{
    quint32 bits = 0;
    for (int i = 0; i < page.ChildCount(); ++i) {
        const TTavrinGraphicMapNode* child = page.ChildNode(i);
        // Areas leading to another page are left out, so that page's state is not folded into this
        // one.
        const bool areaLeadingSomewhere = child->ObjType == E_Gmap_Object_Type::gmotAREA && child->ObjData.mapNodeRef != 0;
        if (!areaLeadingSomewhere)
            bits |= GetMapObjectState(child, installation).Bits();
    }
    return S_RTStsSet_Type(bits);
}

} // namespace

S_RTStsSet_Type GetMapObjectState(const TTavrinGraphicMapNode* node, const TQVInstallation& installation)
{
    if (node == nullptr)
        return {};
    switch (node->ObjType) {
    case E_Gmap_Object_Type::gmotNODE: return PageState(*node, installation);
    case E_Gmap_Object_Type::gmotPOINT: return PointState(node->ObjData, installation);
    case E_Gmap_Object_Type::gmotAREA: return AreaState(node->ObjData, installation);
    default: return {};
    }
}
