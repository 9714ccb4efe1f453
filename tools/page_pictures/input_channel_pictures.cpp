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

// The first node of the tree that opens a loop page.
QModelIndex FirstLoopNode(const QAbstractItemModel& model, const QModelIndex& parent)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(TPanelTreeModel::PageRole).toInt() == static_cast<int>(EswPage_Type::ptLOOP))
            return index;
        if (const QModelIndex below = FirstLoopNode(model, index); below.isValid())
            return below;
    }
    return {};
}

TFrameLoopPage* OpenFirstLoopPage(QWidget& view)
{
    for (QTreeView* tree : view.findChildren<QTreeView*>()) {
        if (qobject_cast<TPanelTreeModel*>(tree->model()) == nullptr)
            continue;
        const QModelIndex loop = FirstLoopNode(*tree->model(), {});
        if (!loop.isValid())
            return nullptr;
        tree->setCurrentIndex(loop);
        QCoreApplication::processEvents();
        for (TFrameLoopPage* page : view.findChildren<TFrameLoopPage*>()) {
            if (page->isVisible())
                return page;
        }
    }
    return nullptr;
}

// Selects the first listed device of the type; false when the page lists none.
bool SelectFirstOfType(TFrameLoopPage& page, const TQVLogicLoop& loop, ELoopDevice_Type type)
{
    const QAbstractItemModel& model = *page.lvDevices->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const int address = model.index(row, TLoopDevicesModel::colAddress).data().toInt();
        const TQVLoopDevice* device = address > 0 ? loop.GetDevice(static_cast<quint16>(address - 1)) : nullptr;
        if (device != nullptr && device->DeviceType() == type) {
            page.lvDevices->selectionModel()->select(model.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}
} // namespace

void PictureInputChannelTabs(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736 || panel->GetQvLogicLoop(0) == nullptr)
        return;
    TFrameLoopPage* page = OpenFirstLoopPage(view);
    if (page == nullptr)
        return;
    for (const ELoopDevice_Type type : {dtTOF322, dtNXB322, dtVKH322}) {
        if (!SelectFirstOfType(*page, *panel->GetQvLogicLoop(0), type))
            continue;
        auto* editor = qobject_cast<TFrameLoopDevice*>(page->EditorHost().Editor());
        if (editor == nullptr || !editor->pcDevProg->isTabVisible(TFrameLoopDevice::kFirstInPage))
            continue;
        editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstInPage);
        const QString model = TQVLoopDevice::GetDeviceTypeString(type);
        walk.PictureWhole(family, QStringLiteral("loop-input-") + model.toLower() + QStringLiteral("-in1"),
                          QStringLiteral("Loop page, ") + model + QStringLiteral(" selected, In1 tab"), *page);
    }
}
