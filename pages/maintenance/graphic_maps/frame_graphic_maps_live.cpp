// The graphic maps page in real time: the blink tick, the live states of map objects and map
// pages, and the pop-up menu's device commands.
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/map_live_host.h"
#include "app/page_framework/page_host.h"
#include "app/real_time/live_device_commands.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "pages/maintenance/graphic_maps/map_object_state.h"
#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "pages/maintenance/graphic_maps/map_popup_items.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QAction>
#include <QRegion>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {
// Sent as the channel to EnableDisableLoopElement when the point's ChanIdx is 0, that is, for a
// point bound to the whole device.
constexpr quint8 kWholeDevice = 255;
} // namespace

IMapLiveHost* TFrameGraphicMaps::LiveHost() const
{
    // Null when the host is not a live host; callers treat that as no panel being polled.
    return dynamic_cast<IMapLiveHost*>(host_);
}

ILiveDeviceCommands* TFrameGraphicMaps::DeviceCommands() const
{
    return LiveDeviceCommandsOf(*this);
}

// True only when the panel exists, the host is a live host, and that host reports the panel as
// polled.
bool TFrameGraphicMaps::PanelPolling(const TQVPanel* panel) const
{
    const IMapLiveHost* live = LiveHost();
    return panel != nullptr && live != nullptr && live->PanelPolling(*panel);
}

// Starts from false, so no linked installation means not live. It checks net types 0 to 7 and
// stops at the first polled panel.
void TFrameGraphicMaps::ComputeRtActive()
{
    rtActive_ = false;
    if (linkedInstallation == nullptr)
        return;
    for (quint8 net = 0; net <= 7 && !rtActive_; ++net)
        rtActive_ = PanelPolling(linkedInstallation->GetPanel(static_cast<EpanelNet_Type>(net)));
}

S_RTStsSet_Type TFrameGraphicMaps::GetMapObjectState(const TTavrinGraphicMapNode* node) const
{
    // With no linked installation every object shows the empty state.
    return linkedInstallation == nullptr ? S_RTStsSet_Type{} : ::GetMapObjectState(node, *linkedInstallation);
}

// The blink phase flips on every tick. When live mode starts or stops, visibility, tabs and tree
// marks are refreshed; on stopping, that refresh clears the blink marks because rtActive_ is
// already false.
void TFrameGraphicMaps::tmpBlinkingObjectTimer()
{
    highlightSignal_ = !highlightSignal_;
    const bool wasActive = rtActive_;
    ComputeRtActive();
    if (rtActive_ != wasActive) {
        ComputeVisibility();
        ShowOptionTabs();
        AggiornaAlberoMappa();
    }
    if (!rtActive_)
        return;
    UpdateBlinkingObjects();
    GuardUpdate(u"TFrameGraphicMaps.AggiornaAlberoMappa"_s, [this] { AggiornaAlberoMappa(); });
}

// Repaints only the objects of the page shown whose look changes: those that blink, and those
// whose state came or went since they were drawn.
void TFrameGraphicMaps::UpdateBlinkingObjects()
{
    if (currentNode_ == nullptr || background_.isNull())
        return;
    // On the off phase of a blink objects show no state, so every object that showed one lands in
    // the repaint region.
    pbxMappa->update(ChangedLookRegion(DrawContext(rtActive_ && highlightSignal_)));
}

// Sub-pages (gmotNODE) are not drawn on the map and are skipped. An object is added when it has no
// recorded drawn state, or when the state it would show now differs. For example, a point last
// drawn with a state, checked on the off phase, now shows an empty state and is repainted.
QRegion TFrameGraphicMaps::ChangedLookRegion(const SMapDrawContext& context) const
{
    QRegion changed;
    for (int i = 0; i < currentNode_->ChildCount(); ++i) {
        const TTavrinGraphicMapNode& child = *currentNode_->ChildNode(i);
        if (child.ObjType == E_Gmap_Object_Type::gmotNODE)
            continue;
        const auto drawn = drawnStates_.constFind(&child);
        if (drawn == drawnStates_.cend() || *drawn != ShownState(child, context))
            changed += MapObjectBounds(child, mapFont_);
    }
    return changed;
}

// Call after a paint of the dirty region with the states that paint used. A child missing from
// drawn is recorded as the empty state. Children the paint did not touch keep their record.
void TFrameGraphicMaps::NoteDrawnStates(const QRegion& dirty, const QHash<const TTavrinGraphicMapNode*, S_RTStsSet_Type>& drawn)
{
    for (int i = 0; i < currentNode_->ChildCount(); ++i) {
        const TTavrinGraphicMapNode* child = currentNode_->ChildNode(i);
        if (child->ObjType == E_Gmap_Object_Type::gmotNODE)
            continue;
        const QRect bounds = MapObjectBounds(*child, mapFont_);
        // Empty after subtraction means the object's bounds lie wholly inside the painted region.
        if (QRegion(bounds).subtracted(dirty).isEmpty())
            drawnStates_[child] = drawn.value(child);
        else if (dirty.intersects(bounds))
            drawnStates_.remove(child);  // drawn in part: unknown until drawn whole
    }
}

void TFrameGraphicMaps::AggiornaAlberoMappa()
{
    for (QTreeWidgetItemIterator it(tvGraphicMaps); *it != nullptr; ++it) {
        // Each tree item holds its page pointer as void* under UserRole.
        const auto* page = static_cast<const TTavrinGraphicMapNode*>((*it)->data(0, Qt::UserRole).value<void*>());
        // A page blinks only in live mode, on the on phase, and when its own state is not empty;
        // -1 sets no image.
        const bool blinking = rtActive_ && highlightSignal_ && !GetMapObjectState(page).IsEmpty();
        // The page shown keeps its mark between blinks.
        SetStateImage(*it, blinking ? kBlinkMark : (page == currentNode_ ? kCurrentPageMark : -1));
    }
}

void TFrameGraphicMaps::pumGraphicMapPopup()
{
    // With no selected point the items stay default-constructed.
    SMapPopupItems items;
    if (selectedItem_ != nullptr && selectedItem_->ObjType == E_Gmap_Object_Type::gmotPOINT && linkedInstallation != nullptr) {
        const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, selectedItem_->ObjData);
        items = MapPopupItems(selectedItem_->ObjData, target, PanelPolling(target.panel));
    }
    // A host without the device commands offers none of them.
    const bool windows = DeviceCommands() != nullptr;
    DeviceDetails1->setEnabled(items.details && windows);
    DeviceGraph1->setEnabled(items.graph && windows);
    // Enable and Disable ignore the host here; EnableDisablePiontClick checks for device commands
    // itself.
    EnableDevice1->setEnabled(items.enable);
    DisableDevice1->setEnabled(items.disable);
}

void TFrameGraphicMaps::DeviceDetails1Click()
{
    // Nothing opens when the point's link resolves to no device or the host offers no device
    // commands.
    if (selectedItem_ == nullptr || linkedInstallation == nullptr)
        return;
    const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, selectedItem_->ObjData);
    if (target.device != nullptr && DeviceCommands() != nullptr)
        DeviceCommands()->OpenDeviceDetailsModalPage(target.device);
}

void TFrameGraphicMaps::DeviceGraph1Click()
{
    if (selectedItem_ == nullptr || linkedInstallation == nullptr)
        return;
    const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, selectedItem_->ObjData);
    // The loop goes as the 0-based logicLoopIdx, but the device as DevIdx + 1, so DevIdx 0 is sent
    // as device 1.
    if (target.device != nullptr && DeviceCommands() != nullptr)
        DeviceCommands()->OpenRtGraph(EpanelNet_Type(selectedItem_->ObjData.PanelId), target.logicLoopIdx,
                                      static_cast<quint8>(selectedItem_->ObjData.DevIdx + 1));
}

// The view's command holds the busy flag itself while it runs; the page only declines to start
// one while another command holds it.
void TFrameGraphicMaps::EnableDisablePiontClick(int tag)
{
    // Tag 1 enables and tag 2 disables; any other tag is ignored.
    if (HostBusy() || (tag != 1 && tag != 2) || selectedItem_ == nullptr || linkedInstallation == nullptr)
        return;
    const SLinkedObject& link = selectedItem_->ObjData;
    const SMapPointTarget target = ResolvePointTarget(*linkedInstallation, link);
    if (target.device == nullptr || DeviceCommands() == nullptr)
        return;
    // Loop and device are sent 1-based: logicLoopIdx 0 and DevIdx 4 become loop 1 and device 5.
    DeviceCommands()->EnableDisableLoopElement(tag == 1, quint8(target.logicLoopIdx + 1), quint8(link.DevIdx + 1),
                                               link.ChanIdx != 0 ? link.ChanIdx : kWholeDevice);
    // Redrawn so the map reflects the command straight away.
    DisegnaMappa();
}
