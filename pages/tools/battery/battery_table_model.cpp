/*
 * Holds the rows built by CalculateBattery for the table view. The display role gives the plain
 * text, kMarkupRole the raw mark-up, and ExportRows the plain texts for CSV.
 */
#include "pages/tools/battery/battery_table_model.h"

#include "pages/tools/battery/battery_cell.h"

void TBatteryTableModel::SetRows(const QList<BatteryRow>& rows)
{
    // A full reset, because the whole list is replaced and its row count may differ, so the view
    // drops every old index.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

CsvRows TBatteryTableModel::ExportRows() const
{
    CsvRows records;
    for (const BatteryRow& row : rows_) {
        QStringList fields;
        for (const QString& cell : row)
            fields << BatteryCellExportText(cell);
        records << fields;
    }
    return records;
}

int TBatteryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TBatteryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TBatteryTableModel::data(const QModelIndex& index, int role) const
{
    // Rows outside the current list give an empty variant.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const QString& cell = rows_[index.row()][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole: return BatteryCellLook(cell).text;
    case kMarkupRole: return cell;
    default: return {};
    }
}
