/*
 * Paints each row by hand between save and restore, so the fill, pen and font it sets do not carry
 * over to the next row.
 */
#include "pages/loop_zone/zone_grid/assigned_device_delegate.h"

#include "app/widgets/drawable_text.h"
#include "common/xml/named_indexed.h"
#include "pages/loop_zone/live_state_colour.h"
#include "pages/loop_zone/zone_grid/assigned_loop_device.h"
#include "panel_model/devices/qv_loop_device.h"

#include <QPainter>

TAssignedDeviceDelegate::TAssignedDeviceDelegate(std::function<bool()> realTime, QObject* parent)
    : QStyledItemDelegate(parent), realTime_(std::move(realTime))
{
}

void TAssignedDeviceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect row = option.rect;
    // The row's object comes as a void* under kObjectRole; a row without one gets no fill.
    auto* object = static_cast<TNamedIndexed*>(index.data(kObjectRole).value<void*>());
    const TQVLoopDevice* device = object != nullptr ? AssignedLoopDevice(object).device : nullptr;
    // The fill needs a device and real time; an empty realTime_ function counts as not real time.
    if (device != nullptr && realTime_ && realTime_())
        painter->fillRect(row, LiveStateColour(device->RtStatus().Status()));
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(QPen(Qt::red, 1));
        // The rectangle is shrunk by 1 pixel on the right and 3 at the bottom, so the 1-pixel red
        // outline ends above the row's bottom edge.
        painter->drawRect(row.adjusted(0, 0, -1, -3));
    }
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    // The caption is fitted to the font by DrawableText and drawn 5 pixels in from the left,
    // vertically centred.
    painter->drawText(row.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      DrawableText(index.data(Qt::DisplayRole).toString(), option.font));
    painter->restore();
}
