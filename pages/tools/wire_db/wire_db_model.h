#pragma once
// The wire database grid: one row per wire of the list (numbered from 1 in the "Id" column,
// which is drawn like a header), with the description, the resistance ("###0.00") and the
// section ("#0.00"). The model reads the list live and owns nothing.
#include "app/shell/wire_db_file.h"
#include "common/text/csv_writer.h"

#include <QAbstractTableModel>

class TlanguageMngr;

class TWireDbModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void LinkWires(TWireList* wires) { wires_ = wires; }
    void LinkLangMngr(const TlanguageMngr* language) { language_ = language; }
    // Follows a change of the list (add, delete, import) or of a wire.
    void Refresh();
    // The header row, then one record per wire, with the grid's texts.
    CsvRows ExportRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(int row, int column) const;

    TWireList* wires_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
};
