/*
 * Lays out the zones that have assigned objects as a grid model, one tile per zone in zone order,
 * filling rows left to right, and answers captions, tooltips and live tile states from the tile
 * under an index. LinkPanel builds tiles_ and shape_ inside a model reset, so views read nothing
 * before it runs.
 */
#include "pages/loop_zone/zone_grid/zone_grid_model.h"

#include "common/generic_model/tavrin_panel.h"
#include "pages/loop_zone/zone_grid/assigned_loop_device.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_zone.h"

void TZoneGridModel::LinkPanel(const TTavrinPanel* panel, const QStringList& captions)
{
    beginResetModel();
    tiles_.clear();
    // A null panel gives zero zones and so an empty grid.
    const int zones = panel != nullptr ? panel->ZONES_NUM() : 0;
    for (int idx = 0; idx < zones; ++idx) {
        auto* zone = dynamic_cast<TQVZone*>(panel->GetRawZone(static_cast<quint16>(idx)));
        // Zones without objects, or not TQVZone, get no tile, so tile positions need not match
        // zone ids; the caption is still taken at the zone's index, empty when the list is
        // shorter.
        if (zone == nullptr || zone->CreateObjectsList().isEmpty())
            continue;
        tiles_.append({zone, captions.value(idx), ZoneTileDevices(*zone)});
    }
    shape_ = ZoneGridShape(static_cast<int>(tiles_.size()));
    endResetModel();
}

const TZoneGridModel::STile* TZoneGridModel::TileAt(const QModelIndex& index) const
{
    // An index from another model, or an invalid one, gives no tile.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // Row-major: with 8 columns, row 1 column 2 is tile 10; cells past the last tile in the final
    // row are blank and give nullptr.
    const qsizetype k = qsizetype(index.row()) * shape_.columns + index.column();
    return k < tiles_.size() ? &tiles_[k] : nullptr;
}

TQVZone* TZoneGridModel::ZoneAt(const QModelIndex& index) const
{
    const STile* tile = TileAt(index);
    return tile != nullptr ? tile->zone : nullptr;
}

QModelIndex TZoneGridModel::IndexOf(const TZone& zone) const
{
    for (qsizetype k = 0; k < tiles_.size(); ++k) {
        // The inverse of TileAt: tile 10 with 8 columns is row 1, column 2; a zone with no tile
        // gives an invalid index.
        if (tiles_[k].zone == &zone)
            return index(int(k / shape_.columns), int(k % shape_.columns));
    }
    return {};
}

QString TZoneGridModel::Caption(const QModelIndex& index) const
{
    const STile* tile = TileAt(index);
    return tile != nullptr ? tile->caption : QString();
}

SZoneTileState TZoneGridModel::TileState(const QModelIndex& index) const
{
    const STile* tile = TileAt(index);
    if (tile == nullptr)
        return {};
    SZoneTileState state;
    state.zone = tile->zone->RtStatus().Status();
    state.devices.reserve(tile->devices.size());
    for (const TQVLoopDevice* device : tile->devices)
        state.devices << device->RtStatus().Status();
    // A tile is marked only when a marking function is set and returns true for its zone.
    state.marked = marked_ && marked_(*tile->zone);
    state.disabled = !tile->zone->enabled();
    return state;
}

int TZoneGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : shape_.rows;
}

int TZoneGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shape_.columns;
}

QVariant TZoneGridModel::data(const QModelIndex& index, int role) const
{
    const STile* tile = TileAt(index);
    if (tile == nullptr)
        return {};
    if (role == Qt::DisplayRole)
        return tile->caption;
    if (role == Qt::ToolTipRole)
        return QString::number(tile->zone->ZoneId()) + QStringLiteral(": ") + tile->zone->name();
    return {};
}

Qt::ItemFlags TZoneGridModel::flags(const QModelIndex& index) const
{
    // A blank cell cannot be selected.
    return TileAt(index) != nullptr ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
