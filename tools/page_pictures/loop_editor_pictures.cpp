#include "tools/page_pictures/loop_editor_pictures.h"

#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/sw_page_type.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/page_walk.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>
#include <initializer_list>

namespace {
using enum ELoopDevice_Type;

// The selections pictured: one model, or two that the editor shows together.
const std::initializer_list<ELoopDevice_Type> kSelections[] = {
    {dt326KM}, {dt326WM},   {dt326KW},  {dtLH346},  {dtVRNO3nn}, {dtVRNO3nn, dtVRNO5k},
    {dtKEZ326}, {dtNXB322}, {dtVKH322}, {dtROF322}, {dtJEV372},
};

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TFrameLoopPage* page : view.findChildren<TFrameLoopPage*>()) {
            if (page->isVisible())
                return page;
        }
    }
    return nullptr;
}

// The first device of the model on the logic loop; 0 when none.
int AddressOf(const TQVLogicLoop& loop, ELoopDevice_Type type)
{
    for (const TLoopDevice* device : loop.OccupiedSlots()) {
        if (static_cast<const TQVLoopDevice*>(device)->DeviceType() == type)
            return device->addressOnLoop();
    }
    return 0;
}

void SelectAddresses(QTableView& list, const QList<int>& addresses)
{
    QItemSelection rows;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (addresses.contains(model.index(row, TLoopDevicesModel::colAddress).data().toInt()))
            rows.select(model.index(row, 0), model.index(row, model.columnCount() - 1));
    }
    list.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}
} // namespace

void PictureLoopDeviceEditors(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736 || panel->GetQvLogicLoop(0) == nullptr)
        return;
    TFrameLoopPage* page = OpenFirstLoopPage(view);
    if (page == nullptr)
        return;
    for (const std::initializer_list<ELoopDevice_Type>& selection : kSelections) {
        QList<int> addresses;
        QStringList names;
        for (const ELoopDevice_Type type : selection) {
            addresses << AddressOf(*panel->GetQvLogicLoop(0), type);
            names << TQVLoopDevice::GetDeviceTypeString(type);
        }
        if (addresses.contains(0))
            continue;
        SelectAddresses(*page->lvDevices, addresses);
        walk.PictureWhole(family, QStringLiteral("loop-editor-") + names.join(u'-').toLower().remove(u' ').remove(u'/'),
                          QStringLiteral("Loop page, ") + names.join(QStringLiteral(" and ")) + QStringLiteral(" selected"), view);
    }
    page->ClearSelection();
}
