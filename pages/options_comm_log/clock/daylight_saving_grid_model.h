#pragma once
// The grid of the clock page's daylight-saving table: twelve rows, one per year, with the year
// and the two change-over moments as date and hour columns. The grid works on its own copy of
// the table, which the page stores into the panel; cells hold their dates and times as values
// (Qt::UserRole) and only show them formatted, so no shown text is ever read back.
#include "panel_model/options/daylight_saving_time_table.h"

#include <QAbstractTableModel>
#include <array>

class TlanguageMngr;

class TDaylightSavingGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn { colYear, colSpringDay, colSpringHour, colAutumnDay, colAutumnHour, kColumns };
    static constexpr int kValueRole = Qt::UserRole;

    void LinkLanguage(const TlanguageMngr* language) { language_ = language; }
    // Shows the table; each row's year is its spring change-over's.
    void Load(const TDaylightSavingTimeTable& table);
    // The table as shown: the control words as loaded, the change-overs as edited.
    const TDaylightSavingTimeTable& Table() const { return table_; }

    static bool IsDateColumn(int column) { return column == colSpringDay || column == colAutumnDay; }
    static bool IsHourColumn(int column) { return column == colSpringHour || column == colAutumnHour; }
    // An edited date; the row's year follows it.
    void SetDate(int row, int column, const QDate& date);
    // An edited hour: whole hours, zero minutes and seconds.
    void SetHour(int row, int column, int hour);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QDateTime& MomentAt(int row, int column);
    const QDateTime& MomentAt(int row, int column) const;
    void RowChanged(int row);

    TDaylightSavingTimeTable table_{};
    std::array<int, kDaylightSavingTimeEntries> years_{};
    const TlanguageMngr* language_ = nullptr;
};
