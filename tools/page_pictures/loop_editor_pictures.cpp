/*
 * Pictures the loop page of a ptQV736 master with each listed selection of device models
 * highlighted at once. VisitLoopPages opens the loop pages in tree order; on each one, every
 * selection still missing whose models are all listed there is selected, pictured and dropped, and
 * the walk stops once none remain. A selection is pictured only on the first page that lists all
 * its models, and one found on no page is left unpictured.
 */
#include "tools/page_pictures/loop_editor_pictures.h"

#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/loop_pages.h"
#include "tools/page_pictures/page_walk.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <initializer_list>

namespace {
using enum ELoopDevice_Type;

// The selections pictured: one model, or two that the editor shows together.
const std::initializer_list<ELoopDevice_Type> kSelections[] = {
    {dt326KM}, {dt326WM},   {dt326KW},  {dtLH346},  {dtVRNO3nn}, {dtVRGE3nn, dtVRNO5k},
    {dtKEZ326}, {dtNXB322}, {dtVKH322}, {dtROF322}, {dtJEV372},
};

// The rows of the first listed device of each model; none when a model is not listed.
QList<int> RowsOf(const QTableView& list, const std::initializer_list<ELoopDevice_Type>& types)
{
    QList<int> rows;
    for (const ELoopDevice_Type type : types) {
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const TQVLoopDevice* device = ListedDevice(list, row);
            if (device != nullptr && device->DeviceType() == type) {
                rows << row;
                break;
            }
        }
    }
    // All or nothing: if any model has no row, e.g. only dtVRGE3nn of its pair is listed, an empty
    // list tells the caller to try the next page.
    return rows.size() == static_cast<qsizetype>(types.size()) ? rows : QList<int>();
}

void SelectRows(QTableView& list, const QList<int>& rows)
{
    QItemSelection selection;
    const QAbstractItemModel& model = *list.model();
    for (const int row : rows)
        selection.select(model.index(row, 0), model.index(row, model.columnCount() - 1));
    list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}
} // namespace

void PictureLoopDeviceEditors(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736)
        return;
    // The models sit on different physical loops: each selection on the first loop page that lists them all.
    QList<const std::initializer_list<ELoopDevice_Type>*> missing;
    for (const std::initializer_list<ELoopDevice_Type>& selection : kSelections)
        missing << &selection;
    VisitLoopPages(view, [&](TFrameLoopPage& page) {
        // The index moves on only when a selection stays missing; removeAt shifts the next one
        // into place at i.
        for (qsizetype i = 0; i < missing.size();) {
            const QList<int> rows = RowsOf(*page.lvDevices, *missing[i]);
            if (rows.isEmpty()) {
                ++i;
                continue;
            }
            QStringList names;
            for (const ELoopDevice_Type type : *missing[i])
                names << TQVLoopDevice::GetDeviceTypeString(type);
            SelectRows(*page.lvDevices, rows);
            // The names are joined with hyphens, lower-cased and stripped of spaces and slashes,
            // e.g. models "A B" and "C/D" give loop-editor-ab-cd.
            walk.PictureWhole(family, QStringLiteral("loop-editor-") + names.join(u'-').toLower().remove(u' ').remove(u'/'),
                              QStringLiteral("Loop page, ") + names.join(QStringLiteral(" and ")) + QStringLiteral(" selected"), view);
            missing.removeAt(i);
        }
        // The selection is cleared before the next page opens or the walk ends.
        page.ClearSelection();
        // Returning true stops VisitLoopPages once every selection is pictured.
        return missing.isEmpty();
    });
}
