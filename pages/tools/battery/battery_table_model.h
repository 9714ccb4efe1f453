#pragma once
// The battery grid's rows: three cells per row in mark-up (battery_cell.h). The display role
// gives the shown text, kMarkupRole the whole cell for the delegate and the export.
#include "pages/tools/battery/battery_calculation.h"

#include "common/text/csv_writer.h"

#include <QAbstractTableModel>

class TBatteryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kMarkupRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(const QList<BatteryRow>& rows);
    const QList<BatteryRow>& Rows() const { return rows_; }
    // One record per row: each cell without its mark-up.
    CsvRows ExportRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<BatteryRow> rows_;
};
