/*
 * Pictures the first loop page on its address grid, either out of real time after switching to the
 * grid with the list/grid button, or in real time with live statuses and dirty levels set on the
 * devices of its physical loop. The live values are written onto the device objects, the grid is
 * reloaded to draw them, and after the picture the statuses are cleared and the dirty levels set
 * to 0.
 */
#include "tools/page_pictures/loop_grid_pictures.h"

#include "app/installation_view/frame_installation.h"
#include "common/generic_model/logic_loop.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "tools/page_pictures/page_walk.h"

#include <QAction>

namespace {
using enum E_RTSts_Type;

// What the first devices of the physical loop report while pictured live, in list order.
const S_RTStsSet_Type kLiveStates[] = {{rtsALARM}, {rtsPREALARM}, {rtsWARNING}, {rtsWALK_TEST_EVENT}, {rtsFAULT},
                                       {rtsNOT_SCANNED}, {rtsFAULT, rtsALARM}, {rtsISOLATOR_ON}};

void SetLiveStates(const QList<TLoopDevice*>& devices, bool on)
{
    for (qsizetype k = 0; k < devices.size(); ++k) {
        // The page's devices are treated as TQVLoopDevice to reach their live status.
        auto& device = static_cast<TQVLoopDevice&>(*devices[k]);
        if (!on) {
            device.RtStatus().Clear();
            device.RtStatus().SetDirtyLevelValue(0);
            continue;
        }
        // Only the first eight devices get a status, one per kLiveStates entry; later ones get
        // only a dirty level, e.g. k = 3 gives 20 + 21 = 41.
        if (k < static_cast<qsizetype>(std::size(kLiveStates)))
            device.RtStatus().SetStatus(kLiveStates[k]);
        // Dirty levels from clean to beyond the panel's range, so each bar colour shows.
        device.RtStatus().SetDirtyLevelValue(static_cast<quint8>(20 + (k * 7) % 40));
    }
}
} // namespace

void PictureLoopGrid(PageWalk& walk, const QString& family, QWidget& view, bool realTime)
{
    auto* frame = dynamic_cast<TFrameInstallation*>(&view);
    // Node 1 is taken as the first loop page's node; if it cannot be selected, or the page, loop
    // or device list is missing, nothing is pictured.
    if (frame == nullptr || !frame->SelectNode(1))
        return;
    auto* page = dynamic_cast<TFrameLoopPage*>(frame->FrameShown());
    const TLogicLoop* loop = page != nullptr ? page->LogicLoop() : nullptr;
    const QList<TLoopDevice*>* devices = loop != nullptr ? loop->GetRawPhisicalLoopDevices(page->PhiLoopRelIdx()) : nullptr;
    if (devices == nullptr)
        return;
    if (!realTime) {
        // The button toggles between list and grid, so the second trigger puts the page back on
        // its list for later pictures.
        page->tbtnListGrid->trigger();
        walk.PictureWhole(family, QStringLiteral("loop-grid"), QStringLiteral("Loop page, address grid"), view);
        page->tbtnListGrid->trigger();
        return;
    }
    SetLiveStates(*devices, true);
    // The grid is reloaded after the statuses change so that it draws them.
    page->CaricaGriglia();
    walk.PictureWhole(family, QStringLiteral("loop-grid-real-time"), QStringLiteral("Loop page, address grid in real time"), view);
    SetLiveStates(*devices, false);
}
