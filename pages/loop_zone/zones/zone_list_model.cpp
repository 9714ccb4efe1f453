/*
 * Qt list model of a panel's zones, one row per caption the panel's CreateZonesList returns: bold
 * when the zone has assigned objects, dark grey when disabled. TakeFromZones caches the captions
 * and bold marks. LinkPanel rebuilds them inside a model reset, and AggiornaLista rebuilds them
 * and signals every row changed. ShowTypedLabel rewrites chosen captions only, leaving the zones
 * themselves untouched.
 */
#include "pages/loop_zone/zones/zone_list_model.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/generic_model/zone.h"

#include <QColor>
#include <QFont>

void TZoneListModel::LinkPanel(const TTavrinPanel* panel)
{
    beginResetModel();
    panel_ = panel;
    TakeFromZones();
    endResetModel();
}

void TZoneListModel::AggiornaLista()
{
    TakeFromZones();
    // An empty list sends no signal, since index(-1) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void TZoneListModel::TakeFromZones()
{
    captions_ = panel_ != nullptr ? panel_->CreateZonesList() : QStringList();
    assigned_.clear();
    for (int row = 0; row < captions_.size(); ++row) {
        const TZone* zone = ZoneAt(row);
        assigned_ << (zone != nullptr && !zone->CreateObjectsList().isEmpty());
    }
}

void TZoneListModel::ShowTypedLabel(const QList<int>& rows, const QString& text)
{
    // Pads to the row count's digit count: with 240 rows, row 1 with "Lab" becomes "  2 - Lab".
    // Rows out of range are skipped.
    const int width = static_cast<int>(QString::number(rowCount()).size());
    for (const int row : rows) {
        if (row < 0 || row >= captions_.size())
            continue;
        captions_[row] = QStringLiteral("%1 - %2").arg(row + 1, width).arg(text);
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
    }
}

TZone* TZoneListModel::ZoneAt(int row) const
{
    // With no panel, or for rows outside 0 to ZONES_NUM-1, the result is null, and data then
    // returns nothing.
    return panel_ != nullptr && row >= 0 && row < panel_->ZONES_NUM() ? panel_->GetRawZone(static_cast<quint16>(row)) : nullptr;
}

int TZoneListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant TZoneListModel::data(const QModelIndex& index, int role) const
{
    const TZone* zone = ZoneAt(index.row());
    if (zone == nullptr || index.row() >= captions_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return captions_.at(index.row());
    case Qt::FontRole:
        if (assigned_.at(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        return zone->enabled() ? QColor(Qt::black) : QColor(80, 80, 80);
    default:
        return {};
    }
}
