/*
 * Builds the installation tree that map points are dropped from, and turns a dropped tree item
 * into a bound map point. FillInstallationTree rebuilds the tree from the model: the installation
 * as root, one item for each panel present among net types 0 to 7, one item for each physical
 * loop, the loop's devices sorted by address, and channel items under input/output modules. Device
 * and channel items store the device pointer and channel index in their item data. DroppedObjectOf
 * reads that data back, and AddDroppedPoint turns it into a new point on a map page.
 */
#include "pages/maintenance/graphic_maps/installation_map_tree.h"

#include "app/pictures/gui_shared.h"
#include "app/pictures/jpeg_saving.h"
#include "common/maps/graphic_map_node.h"
#include "common/text/translated.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QPainter>
#include <QTreeWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Item data roles for the device pointer and the channel index; items with no device leave both
// empty, which is how DroppedObjectOf tells them apart.
constexpr int kDeviceRole = Qt::UserRole;
constexpr int kChannelRole = Qt::UserRole + 1;
constexpr quint8 kHighestNetType = 7;
constexpr int kPointSide = 48;

// Data is set only when a device is given, so installation, panel and loop items carry none.
QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, TQVLoopDevice* device = nullptr, quint8 chanIdx = 0)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    if (device != nullptr) {
        item->setData(0, kDeviceRole, QVariant::fromValue(static_cast<void*>(device)));
        item->setData(0, kChannelRole, chanIdx);
    }
    return item;
}

// Channel data uses 1-4 for inputs and 5-8 for outputs. Missing channel slots are skipped, so a
// module with inputs 1 and 3 shows INP[1] and INP[3] only.
void AddChannels(QTreeWidgetItem* deviceItem, TQVLoopDevice& device)
{
    if (dynamic_cast<TQVInOutDevice*>(&device) == nullptr)
        return;
    for (int n = 1; n <= 4; ++n) {
        if (const auto* input = device.GetInputChannel(n - 1))
            AddItem(deviceItem, u"INP[%1]-%2"_s.arg(n).arg(input->name()), &device, quint8(n));
    }
    for (int n = 1; n <= 4; ++n) {
        if (const auto* output = device.GetOutputChannel(n - 1))
            AddItem(deviceItem, u"OUT[%1]-%2"_s.arg(n).arg(output->name()), &device, quint8(n + 4));
    }
}

// The loop number is 1-based and goes straight to GetRawAbsolutePhisicalLoop. Entries that are not
// TQVLoopDevice are left out of the tree.
void AddLoop(QTreeWidgetItem* loopItem, const TQVPanel& panel, quint8 loop)
{
    const QList<TLoopDevice*>* listed = panel.GetRawAbsolutePhisicalLoop(loop);
    if (listed == nullptr)
        return;
    // Sorted by address in a copy: showing the tree does not reorder the model's list.
    QList<TLoopDevice*> devices = *listed;
    // The stable sort keeps the model's relative order among devices with equal addresses.
    std::stable_sort(devices.begin(), devices.end(),
                     [](const TLoopDevice* a, const TLoopDevice* b) { return a->addressOnLoop() < b->addressOnLoop(); });
    for (TLoopDevice* raw : devices) {
        auto* device = dynamic_cast<TQVLoopDevice*>(raw);
        if (device == nullptr)
            continue;
        // The address is zero-padded to three digits, so address 7 gives "[007]-type-name".
        const QString text = u"[%1]-%2-%3"_s.arg(device->addressOnLoop(), 3, 10, QLatin1Char('0'))
                                 .arg(TQVLoopDevice::GetDeviceTypeString(device->DeviceType()), device->name());
        AddChannels(AddItem(loopItem, text, device), *device);
    }
}

// Starts from a white 48 x 48 square; the device's icon is drawn on it only when guiShared is
// available, otherwise the picture stays blank.
QImage DevicePicture(const TQVLoopDevice& device)
{
    QImage picture(kPointSide, kPointSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (const TguiShared* shared = guiShared()) {
        QPainter painter(&picture);
        const int index = shared->Get48x48DeviceImageIdx(static_cast<int>(device.DeviceType()), static_cast<int>(device.Subtype()));
        shared->imgDev48x48.Draw(painter, QPoint(0, 0), index);
    }
    return picture;
}

} // namespace

// Clears the tree first, so calling it again never duplicates items. The language is used only for
// the loop captions.
void FillInstallationTree(QTreeWidget& tree, const TQVInstallation& installation, const TlanguageMngr* language)
{
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree, {installation.name()});
    for (quint8 net = 0; net <= kHighestNetType; ++net) {
        const TQVPanel* panel = installation.GetPanel(static_cast<EpanelNet_Type>(net));
        if (panel == nullptr)
            continue;
        auto* panelItem = AddItem(root, PanelNetTypeToText(static_cast<EpanelNet_Type>(net)) + u" - "_s + panel->name());
        for (quint8 loop = 1; loop <= panel->TOTAL_PHISICAL_LOOPS_NUM(); ++loop)
            AddLoop(AddItem(panelItem, Tr(language, "Loop") + u' ' + QString::number(loop)), *panel, loop);
    }
    root->setExpanded(true);
}

std::optional<SDroppedObject> DroppedObjectOf(const QTreeWidgetItem* item)
{
    if (item == nullptr)
        return std::nullopt;
    // A null pointer here means an installation, panel or loop item.
    auto* device = static_cast<TQVLoopDevice*>(item->data(0, kDeviceRole).value<void*>());
    if (device == nullptr)
        return std::nullopt;
    SDroppedObject object{device, static_cast<quint8>(item->data(0, kChannelRole).toUInt()), device->name()};
    // The channel index is mapped back to a slot: 1-4 give input slot n-1, 5-8 give output slot
    // n-5. For example, 6 gives output slot 1, and the object takes that channel's name instead of
    // the device's.
    if (object.chanIdx >= 1 && object.chanIdx <= 4)
        object.name = device->GetInputChannel(object.chanIdx - 1)->name();
    else if (object.chanIdx >= 5)
        object.name = device->GetOutputChannel(object.chanIdx - 5)->name();
    return object;
}

// The point is appended to the page's children and placed with its picture at the drop position.
TTavrinGraphicMapNode& AddDroppedPoint(TTavrinGraphicMapNode& page, const SDroppedObject& object, QPoint at)
{
    const TQVLoopDevice& device = *object.device;
    TTavrinGraphicMapNode& point = page.AddChildNode();
    point.ObjType = E_Gmap_Object_Type::gmotPOINT;
    point.name = object.name;
    point.position = at;
    // The picture is stored as JPEG bytes; TMapPictureCache decodes them again when the point is
    // drawn.
    point.ImgData = SaveJpegToBytes(DevicePicture(device));
    point.ImgSize = QSize(kPointSide, kPointSide);
    const TTavrinPanel* panel = device.GetPanel();
    // A device with no panel leaves PanelId at 255.
    point.ObjData.PanelId = panel != nullptr ? panel->PanelNetTypeRaw() : 255;
    point.ObjData.PLoopIdx = device.GetPhisicalLoopAbsIdx();
    point.ObjData.DevIdx = static_cast<quint8>(device.Idx());
    point.ObjData.ChanIdx = object.chanIdx;
    // mapNodeRef 0 means the point has no target page.
    point.ObjData.ZoneIdx = 255;
    point.ObjData.mapNodeRef = 0;
    return point;
}
