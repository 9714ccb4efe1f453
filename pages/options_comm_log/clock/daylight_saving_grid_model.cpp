/*
 * Table model over a private copy of a daylight-saving table. Load replaces the copy and derives
 * each row's year. SetDate and SetHour change one moment and signal the whole row. data serves
 * each cell either as a raw value under kValueRole or as locale-formatted text. Spring columns map
 * to a row's summer moment and autumn columns to its winter one.
 */
#include "pages/options_comm_log/clock/daylight_saving_grid_model.h"

#include "common/text/translated.h"

#include <QLocale>

namespace {
// Header texts in EColumn order, translated only when headerData is asked.
const char* const kHeaders[TDaylightSavingGridModel::kColumns] = {"Year", "Solar Time Day", "Solar Time Hour",
                                                                   "Daylight Saving Time Day", "Daylight Saving Time Hour"};
}  // namespace

void TDaylightSavingGridModel::Load(const TDaylightSavingTimeTable& table)
{
    // The reset brackets tell attached views to drop everything they show. A row whose summer
    // moment is invalid gets year 0, which is what QDate::year returns for an invalid date.
    beginResetModel();
    table_ = table;
    for (int row = 0; row < kDaylightSavingTimeEntries; ++row)
        years_[row] = table_[row].summer.date().year();
    endResetModel();
}

QDateTime& TDaylightSavingGridModel::MomentAt(int row, int column)
{
    // Columns 0 to 2 pick the summer moment and columns 3 and 4 the winter one; for example,
    // colAutumnHour (4) gives the row's winter moment.
    return column <= colSpringHour ? table_[row].summer : table_[row].winter;
}

const QDateTime& TDaylightSavingGridModel::MomentAt(int row, int column) const
{
    return column <= colSpringHour ? table_[row].summer : table_[row].winter;
}

void TDaylightSavingGridModel::SetDate(int row, int column, const QDate& date)
{
    if (row < 0 || row >= kDaylightSavingTimeEntries || !IsDateColumn(column) || !date.isValid())
        return;
    QDateTime& moment = MomentAt(row, column);
    // Keeps the moment's hour, or midnight when the moment was invalid, and stores the result as
    // UTC.
    moment = QDateTime(date, moment.isValid() ? moment.time() : QTime(0, 0), Qt::UTC);
    // The year follows whichever date was edited, so an autumn date in 2031 makes the row's year
    // 2031.
    years_[row] = date.year();
    RowChanged(row);
}

void TDaylightSavingGridModel::SetHour(int row, int column, int hour)
{
    if (row < 0 || row >= kDaylightSavingTimeEntries || !IsHourColumn(column) || hour < 0 || hour > 23)
        return;
    QDateTime& moment = MomentAt(row, column);
    moment = QDateTime(moment.date(), QTime(hour, 0), Qt::UTC);
    RowChanged(row);
}

void TDaylightSavingGridModel::RowChanged(int row)
{
    // The whole row is signalled, since a date edit also changes the year column.
    emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

int TDaylightSavingGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kDaylightSavingTimeEntries;
}

int TDaylightSavingGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TDaylightSavingGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != kValueRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const int row = index.row();
    // The year column is answered before MomentAt, which would otherwise map it to the summer
    // moment.
    if (index.column() == colYear)
        return role == kValueRole ? QVariant(years_[row]) : QVariant(QString::number(years_[row]));
    const QDateTime& moment = MomentAt(row, index.column());
    if (IsDateColumn(index.column()))
        return role == kValueRole ? QVariant(moment.date()) : QVariant(QLocale().toString(moment.date(), QLocale::ShortFormat));
    return role == kValueRole ? QVariant(moment.time()) : QVariant(QLocale().toString(moment.time(), QLocale::ShortFormat));
}

QVariant TDaylightSavingGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < kColumns ? QVariant(Tr(language_, kHeaders[section])) : QVariant();
}
