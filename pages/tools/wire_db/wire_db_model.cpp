/*
 * Shows the linked wire list as a flat four-column table and reads the list live on every call,
 * caching nothing. rowCount takes the list's current size, and data and ExportRows both get their
 * texts from Text, so the grid and the export match. headerData translates the fixed titles
 * through the linked language manager. After the list or a wire changes, Refresh must be called so
 * that views ask for every row again.
 */
#include "pages/tools/wire_db/wire_db_model.h"

#include "common/text/translated.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

namespace {
const char* const kHeaders[] = {"Id", "Description", "Resistance [Ohm/Km]", "Section [mm]"};
constexpr int kColumns = 4;

// Two decimals, with the point swapped for the separator of the default QLocale: 1.5 gives "1.50",
// or "1,50" where the locale uses a comma.
QString Decimal(double value)
{
    return QString::number(value, 'f', 2).replace(u'.', QLocale().decimalPoint());
}
} // namespace

void TWireDbModel::Refresh()
{
    // An empty reset pair is enough because the model holds no copy of the list: views drop every
    // row and query rowCount and data afresh.
    beginResetModel();
    endResetModel();
}

CsvRows TWireDbModel::ExportRows() const
{
    CsvRows rows;
    QStringList header;
    for (int column = 0; column < kColumns; ++column)
        header << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    rows << header;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < kColumns; ++column)
            fields << Text(row, column);
        rows << fields;
    }
    return rows;
}

int TWireDbModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent and an unlinked list both give zero rows, so data refuses every index before
    // Text dereferences the list.
    return parent.isValid() || wires_ == nullptr ? 0 : static_cast<int>(wires_->size());
}

int TWireDbModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString TWireDbModel::Text(int row, int column) const
{
    const TWire& wire = *(*wires_)[static_cast<std::size_t>(row)];
    switch (column) {
    // The Id is the row position plus one, not a stored value, so it renumbers after a delete: the
    // third row always shows 3.
    case 0: return QString::number(row + 1);
    case 1: return wire.name();
    case 2: return Decimal(wire.Resistance_Ohm_per_Km());
    default: return Decimal(wire.Section_mm());
    }
}

QVariant TWireDbModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return Text(index.row(), index.column());
    // Only the Id column gets the palette's button brush, which makes it look like a row header.
    case Qt::BackgroundRole: return index.column() == 0 ? QVariant(QApplication::palette().button()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant() : QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant TWireDbModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return {};
    return Tr(language_, kHeaders[section]);
}
