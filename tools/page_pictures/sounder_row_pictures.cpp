/*
 * Pictures the loop-device editor's sounder rows on a QV736 master panel: the first QV112UOG
 * beacon among the sounders of its first logic loop alone, then every sounder of that loop
 * together. Each picture builds the rows on a bare parent widget, links and fills them from the
 * devices, and sizes the widget to the rows' height before picturing it. Masters of other panel
 * types, and loops without sounders, give no picture.
 */
#include "tools/page_pictures/sounder_row_pictures.h"

#include "common/settings/core_services.h"
#include "pages/loop_zone/loop_device_editor/device_sounder_rows.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/page_walk.h"

#include <QWidget>

namespace {
// Every rows picture has this width; only its height follows the rows.
constexpr int kRowsWidth = 640;

void PictureRows(PageWalk& walk, const QString& family, const QString& baseName, const QString& what, const TQVPanel& panel,
                 const QList<TQVLoopDevice*>& devices)
{
    QWidget eventsPanel;
    TDeviceSounderRows rows(devices, panel, &CoreServices().langMngr(), &eventsPanel, nullptr);
    // Link comes before DataToForm, and Height is read only after both, so the widget fits the
    // filled rows.
    rows.Link();
    rows.DataToForm();
    eventsPanel.resize(kRowsWidth, rows.Height());
    walk.PictureWhole(family, baseName, what, eventsPanel);
}
} // namespace

void PictureSounderRows(PageWalk& walk, const QString& family, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736)
        return;
    QList<TQVLoopDevice*> sounders;
    TQVLoopDevice* highBeacon = nullptr;
    for (TLoopDevice* slot : panel->GetQvLogicLoop(0)->OccupiedSlots()) {
        auto* device = dynamic_cast<TQVOutModDevice*>(slot);
        if (device == nullptr || !device->isSounder())
            continue;
        sounders << device;
        if (highBeacon == nullptr && device->isBeacon() && device->DeviceType() == ELoopDevice_Type::dtQV112UOG)
            highBeacon = device;
    }
    if (highBeacon != nullptr)
        PictureRows(walk, family, QStringLiteral("sounder-rows-one"), QStringLiteral("Loop device, sounder rows of one sounder"),
                    *panel, {highBeacon});
    if (!sounders.isEmpty())
        PictureRows(walk, family, QStringLiteral("sounder-rows-mixed"),
                    QStringLiteral("Loop device, sounder rows of every sounder of the loop"), *panel, sounders);
}
