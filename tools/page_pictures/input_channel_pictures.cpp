/*
 * Pictures, for a ptQV736 master panel with a first logic loop, the loop page with each of three
 * input module models selected and its editor on the In1 tab. For each model the panel tree's loop
 * nodes are gathered in tree order, each page is opened by making its node current, and the first
 * page listing a device of that model gets it selected and pictured. Each model restarts from the
 * first node, so a model found only on a later physical loop costs a pass over the earlier pages.
 */
#include "tools/page_pictures/input_channel_pictures.h"

#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/sw_page_type.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/page_walk.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

namespace {
using enum ELoopDevice_Type;

// The nodes of the tree that open a loop page, in tree order.
void CollectLoopNodes(const QAbstractItemModel& model, const QModelIndex& parent, QList<QModelIndex>& nodes)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // Only loop-page nodes are kept, but the recursion descends into every node, so loop nodes
        // at any depth are found depth first.
        if (index.data(TPanelTreeModel::PageRole).toInt() == static_cast<int>(EswPage_Type::ptLOOP))
            nodes.append(index);
        CollectLoopNodes(model, index, nodes);
    }
}

QTreeView* PanelTree(QWidget& view)
{
    for (QTreeView* tree : view.findChildren<QTreeView*>()) {
        // The view may hold other tree views; the panel tree is the one whose model casts to
        // TPanelTreeModel.
        if (qobject_cast<TPanelTreeModel*>(tree->model()) != nullptr)
            return tree;
    }
    return nullptr;
}

TFrameLoopPage* OpenLoopPage(QWidget& view, QTreeView& tree, const QModelIndex& node)
{
    // Making the node current opens its page, and processEvents lets the view build and show it
    // before the search below.
    tree.setCurrentIndex(node);
    QCoreApplication::processEvents();
    for (TFrameLoopPage* page : view.findChildren<TFrameLoopPage*>()) {
        // More than one page may exist as a child, so the visible one is taken as the page just
        // opened.
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// Selects the first listed device of the type; false when the page lists none.
bool SelectFirstOfType(TFrameLoopPage& page, const TQVLogicLoop& loop, ELoopDevice_Type type)
{
    const QAbstractItemModel& model = *page.lvDevices->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        // The device is found through the address column, not the row, so a sorted list still
        // matches; addresses start at 1 and the loop indexes from 0, e.g. address 5 is
        // GetDevice(4), and an address of 0 or less is skipped.
        const int address = model.index(row, TLoopDevicesModel::colAddress).data().toInt();
        const TQVLoopDevice* device = address > 0 ? loop.GetDevice(static_cast<quint16>(address - 1)) : nullptr;
        if (device != nullptr && device->DeviceType() == type) {
            // ClearAndSelect with Rows replaces any earlier selection with the whole row.
            page.lvDevices->selectionModel()->select(model.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

// Selects the first device of the type on the pages of the first logic loop's physical loops.
TFrameLoopPage* ShowFirstOfType(QWidget& view, const TQVLogicLoop& loop, ELoopDevice_Type type)
{
    QTreeView* tree = PanelTree(view);
    if (tree == nullptr)
        return nullptr;
    QList<QModelIndex> nodes;
    CollectLoopNodes(*tree->model(), {}, nodes);
    for (const QModelIndex& node : nodes) {
        TFrameLoopPage* page = OpenLoopPage(view, *tree, node);
        if (page != nullptr && SelectFirstOfType(*page, loop, type))
            return page;
    }
    return nullptr;
}
} // namespace

void PictureInputChannelTabs(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    // Any other installation yields no pictures.
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736 || panel->GetQvLogicLoop(0) == nullptr)
        return;
    for (const ELoopDevice_Type type : {dtTOF322, dtNXB322, dtVKH322}) {
        TFrameLoopPage* page = ShowFirstOfType(view, *panel->GetQvLogicLoop(0), type);
        auto* editor = page != nullptr ? qobject_cast<TFrameLoopDevice*>(page->EditorHost().Editor()) : nullptr;
        // A model listed on no loop page, or whose editor hides the In1 tab, is skipped with no
        // picture.
        if (editor == nullptr || !editor->pcDevProg->isTabVisible(TFrameLoopDevice::kFirstInPage))
            continue;
        editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstInPage);
        // The new editor's height reaches the scroll area one layout pass later.
        QCoreApplication::processEvents();
        const QString model = TQVLoopDevice::GetDeviceTypeString(type);
        // The file name uses the model string up to its first space, lower-cased, e.g. a model
        // string "Abc 12" gives loop-input-abc-in1.
        walk.PictureWhole(family, QStringLiteral("loop-input-") + model.section(u' ', 0, 0).toLower() + QStringLiteral("-in1"),
                          QStringLiteral("Loop page, ") + model + QStringLiteral(" selected, In1 tab"), *page);
    }
}
