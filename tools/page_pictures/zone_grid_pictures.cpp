/*
 * Takes two pictures of the zones page grid. On the view already open, it spreads the selected
 * panel's first-loop devices over the zones with live states, opens the zones node, marks the
 * first tile and takes a picture. It then spreads the master panel's devices the same way without
 * live states, opens a second view from userModeFile in user mode, selects node 1 and takes a
 * picture of that.
 */
#include "tools/page_pictures/zone_grid_pictures.h"

#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_view.h"
#include "common/generic_model/loop_device.h"
#include "pages/loop_zone/zones/frame_zone_page.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "tools/page_pictures/page_walk.h"
#include "tools/page_pictures/picture_console.h"

namespace {
constexpr int kZonesInUse = 12;

using enum E_RTSts_Type;
// Cycled by index. Device number 8 goes to zone 8 % 12 + 1 = 9 with kStates[8 % 7], that is
// {rtsFAULT}. Zone index 0 gets kStates[2], which is {}.
const S_RTStsSet_Type kStates[] = {{}, {rtsFAULT}, {}, {rtsPREALARM}, {rtsWALK_TEST_EVENT}, {rtsALARM, rtsFAULT}, {rtsNOT_SCANNED}};

// The first loop's devices over the first zones, by turns; with live states when asked.
void SpreadDevicesOverZones(TQVPanel& panel, bool live)
{
    const TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    int placed = 0;
    for (quint16 slot = 0; slot < loop.MAX_DEVICES_NUM(); ++slot) {
        TQVLoopDevice* device = loop.GetDevice(slot);
        // Empty slots and devices without a zone entry are skipped and do not advance placed, so
        // the devices that remain fill zones 1 to 12 in turn.
        if (device == nullptr || device->zones().Count() == 0)
            continue;
        device->zones().SetZone(0, static_cast<quint16>(placed % kZonesInUse + 1));
        if (live)
            device->RtStatus().SetStatus(kStates[placed % std::size(kStates)]);
        ++placed;
    }
    // Because live is part of the loop condition, zones get states only when live is true.
    for (quint16 zone = 0; live && zone < kZonesInUse; ++zone)
        panel.GetQVZone(zone)->RtStatus().SetStatus(kStates[(zone + 2) % std::size(kStates)]);
}

// Opens the zones node and marks the first tile.
void ShowZoneGrid(TFrameInstallation& frame, int zonesNode)
{
    if (!frame.SelectNode(zonesNode))
        return;
    // If the shown frame is not a zone page, no tile is marked, but the caller still takes its
    // picture.
    if (auto* page = dynamic_cast<TFrameZonePage*>(frame.FrameShown()))
        page->sgGridViewClick(page->GridModel().index(0, 0));
}
} // namespace

void PictureZoneGrids(PageWalk& walk, const FamilyInstallation& family, QWidget& view, PictureConsole& console,
                      const QString& userModeFile)
{
    auto* frame = dynamic_cast<TFrameInstallation*>(&view);
    TQVPanel* panel = frame != nullptr ? frame->SelectedPanel() : nullptr;
    // Without an installation frame or a selected panel, neither picture is taken.
    if (panel == nullptr)
        return;
    SpreadDevicesOverZones(*panel, true);
    // Root, then the physical loops: the zones node follows them.
    ShowZoneGrid(*frame, panel->TOTAL_PHISICAL_LOOPS_NUM() + 1);
    walk.PictureWhole(family.family, QStringLiteral("zone-grid-real-time"), QStringLiteral("Zones page, live grid"), view);

    TQVPanel& own = *family.installation->GetPanel(EpanelNet_Type::pntMASTER);
    SpreadDevicesOverZones(own, false);
    // User mode is set only around Open; installer mode is restored right after it.
    family.installation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    IInstallationView& userView = console.Open(*family.installation, userModeFile);
    family.installation->SetWorkingMode(EWorkingMode::wmINSTALLER_MODE);
    if (auto* userFrame = dynamic_cast<TFrameInstallation*>(userView.Widget())) {
        // In user mode the tree holds the root and the zones.
        ShowZoneGrid(*userFrame, 1);
        walk.PictureWhole(family.family, QStringLiteral("zone-grid-user-mode"), QStringLiteral("Zones page, grid in user mode"),
                          *userView.Widget());
    }
}
