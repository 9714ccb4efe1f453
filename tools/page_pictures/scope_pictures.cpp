/*
 * Opens the live graph window for the first occupied slot of the master panel's first logic loop
 * through the installation frame, pictures it on its graph page and then on its details page, and
 * closes it. Nothing is pictured when the view is not an installation frame, the master or its
 * loop is missing, the loop is empty, or the graph does not open.
 */
#include "tools/page_pictures/scope_pictures.h"

#include "app/installation_view/frame_installation.h"
#include "common/generic_model/logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/page_walk.h"

void PictureScopeWindows(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    auto* frame = dynamic_cast<TFrameInstallation*>(&view);
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    const TLogicLoop* loop = panel != nullptr ? panel->GetRawLoop(0) : nullptr;
    if (frame == nullptr || loop == nullptr || loop->OccupiedSlots().isEmpty())
        return;
    // The slot's loop address, narrowed to the byte OpenRtGraph takes, picks the device whose
    // graph opens.
    const auto address = static_cast<quint8>(loop->OccupiedSlots().first()->addressOnLoop());
    if (!frame->OpenRtGraph(EpanelNet_Type::pntMASTER, 0, address) || frame->RealTimeGraphs().empty())
        return;
    // The newest of the frame's graph windows is taken as the one just opened.
    TScopeWindow& window = *frame->RealTimeGraphs().back();
    walk.PictureWhole(family, QStringLiteral("scope-graph"), QStringLiteral("Loop device, live graph"), window);
    window.SetActivePageIdx(TScopeWindow::kDetailsPage);
    walk.PictureWhole(family, QStringLiteral("scope-details"), QStringLiteral("Loop device, details"), window);
    window.close();
}
