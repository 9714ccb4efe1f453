#include "tools/page_pictures/loop_editor_pictures.h"

#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/sw_page_type.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/page_walk.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTreeView>
#include <initializer_list>

namespace {
using enum ELoopDevice_Type;

// The selections pictured: one model, or two that the editor shows together.
const std::initializer_list<ELoopDevice_Type> kSelections[] = {
    {dt326KM}, {dt326WM},   {dt326KW},  {dtLH346},  {dtVRNO3nn}, {dtVRGE3nn, dtVRNO5k},
    {dtKEZ326}, {dtNXB322}, {dtVKH322}, {dtROF322}, {dtJEV372},
};

void CollectLoopNodes(const QAbstractItemModel& model, const QModelIndex& parent, QList<QModelIndex>& nodes)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(TPanelTreeModel::PageRole).toInt() == static_cast<int>(EswPage_Type::ptLOOP))
            nodes << index;
        CollectLoopNodes(model, index, nodes);
    }
}

QTreeView* PanelTree(QWidget& view)
{
    for (QTreeView* tree : view.findChildren<QTreeView*>()) {
        if (qobject_cast<TPanelTreeModel*>(tree->model()) != nullptr)
            return tree;
    }
    return nullptr;
}

TFrameLoopPage* OpenLoopPage(QTreeView& tree, const QModelIndex& node, QWidget& view)
{
    tree.setCurrentIndex(node);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TFrameLoopPage* page : view.findChildren<TFrameLoopPage*>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// The rows of the first listed device of each model; none when a model is not listed.
QList<int> RowsOf(const QTableView& list, const std::initializer_list<ELoopDevice_Type>& types)
{
    const auto& sorted = static_cast<const QSortFilterProxyModel&>(*list.model());
    const auto& devices = static_cast<const TLoopDevicesModel&>(*sorted.sourceModel());
    QList<int> rows;
    for (const ELoopDevice_Type type : types) {
        for (int row = 0; row < sorted.rowCount(); ++row) {
            const TQVLoopDevice* device = devices.DeviceAt(sorted.mapToSource(sorted.index(row, 0)).row());
            if (device != nullptr && device->DeviceType() == type) {
                rows << row;
                break;
            }
        }
    }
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
    QTreeView* tree = PanelTree(view);
    if (tree == nullptr)
        return;
    // The models sit on different physical loops: each selection on the first loop page that lists them all.
    QList<QModelIndex> loops;
    CollectLoopNodes(*tree->model(), {}, loops);
    QList<const std::initializer_list<ELoopDevice_Type>*> missing;
    for (const std::initializer_list<ELoopDevice_Type>& selection : kSelections)
        missing << &selection;
    for (const QModelIndex& node : loops) {
        TFrameLoopPage* page = OpenLoopPage(*tree, node, view);
        if (page == nullptr)
            continue;
        for (qsizetype i = 0; i < missing.size();) {
            const QList<int> rows = RowsOf(*page->lvDevices, *missing[i]);
            if (rows.isEmpty()) {
                ++i;
                continue;
            }
            QStringList names;
            for (const ELoopDevice_Type type : *missing[i])
                names << TQVLoopDevice::GetDeviceTypeString(type);
            SelectRows(*page->lvDevices, rows);
            walk.PictureWhole(family, QStringLiteral("loop-editor-") + names.join(u'-').toLower().remove(u' ').remove(u'/'),
                              QStringLiteral("Loop page, ") + names.join(QStringLiteral(" and ")) + QStringLiteral(" selected"), view);
            missing.removeAt(i);
        }
        page->ClearSelection();
    }
}
