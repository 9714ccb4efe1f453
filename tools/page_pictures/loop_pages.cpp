/*
 * Walks an installation view's loop pages by making each loop node of its panel tree current, as a
 * click would, and maps a row of a loop page's sorted device list back to its device. The tree is
 * found by its TPanelTreeModel model, its loop nodes are gathered depth first, and each opened
 * page goes to the caller's callback until that returns true.
 */
#include "tools/page_pictures/loop_pages.h"

#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/sw_page_type.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"

#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTreeView>

namespace {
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

// The page the node opens; the page shown before goes first.
TFrameLoopPage* OpenLoopPage(QTreeView& tree, const QModelIndex& node, QWidget& view)
{
    tree.setCurrentIndex(node);
    QCoreApplication::processEvents();
    // Posted deferred deletes run here, before the search, so pages already scheduled for deletion
    // are gone from the children it scans.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TFrameLoopPage* page : view.findChildren<TFrameLoopPage*>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}
} // namespace

void VisitLoopPages(QWidget& view, const std::function<bool(TFrameLoopPage&)>& visit)
{
    QTreeView* tree = PanelTree(view);
    if (tree == nullptr)
        return;
    QList<QModelIndex> nodes;
    CollectLoopNodes(*tree->model(), {}, nodes);
    for (const QModelIndex& node : nodes) {
        TFrameLoopPage* page = OpenLoopPage(*tree, node, view);
        // A node whose page is not found is skipped without calling visit.
        if (page != nullptr && visit(*page))
            return;
    }
}

TQVLoopDevice* ListedDevice(const QTableView& list, int row)
{
    // The list's model is taken as a QSortFilterProxyModel over a TLoopDevicesModel; mapping the
    // row through the proxy gives the device shown at that row in the current sort.
    const auto& sorted = static_cast<const QSortFilterProxyModel&>(*list.model());
    const auto& devices = static_cast<const TLoopDevicesModel&>(*sorted.sourceModel());
    return devices.DeviceAt(sorted.mapToSource(sorted.index(row, 0)).row());
}
