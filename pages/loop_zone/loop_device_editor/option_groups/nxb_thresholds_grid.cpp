/*
 * Builds and fills the read-only level table of the dual-detector module. NxbThresholdTexts turns
 * the connection kind and the panel's threshold sets into plain cell texts without touching any
 * widget. PrepareThresholdsGrid shapes an empty grid once, and ShowThresholdTexts writes a text
 * list into it. Both of those end in FitGrid, so the grid's fixed size always follows the current
 * texts and row count.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/nxb_thresholds_grid.h"

#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_panel.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
// "##0.00" with the locale's decimal separator.
QString Number(double value)
{
    // A default QLocale follows the application's default locale, so only the decimal separator
    // changes, e.g. 17.46 shows as "17.46" or "17,46". Dropping the group separator keeps larger
    // values such as 1234.5 as "1234.50" rather than "1,234.50".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

constexpr int kConventionalRows = 4;
// Five gas bands lie between four thresholds and the two fixed ends. This is also the row count
// the grid starts with in PrepareThresholdsGrid.
constexpr int kGasRows = 5;
} // namespace

QList<QStringList> NxbThresholdTexts(EInputConnection_Type connection, int setPosition, const TQVPanel& panel)
{
    QList<QStringList> rows;
    // The conventional bands are constant, so setPosition and panel are not read on this path.
    if (connection == EInputConnection_Type::icctCONVENTIONAL) {
        const auto volts = [](double value) { return Number(value) + u" V"_s; };
        rows << QStringList{QString(), QString(), u"Short Circuit"_s, u"≤"_s, volts(4.59)}
             << QStringList{volts(4.59), u"<"_s, u"Normal Level"_s, u"≤"_s, volts(17.46)}
             << QStringList{volts(17.46), u"<"_s, u"Alarm Level"_s, u"≤"_s, volts(20.11)}
             << QStringList{volts(20.11), u"<"_s, u"Open Circuit"_s, QString(), QString()};
        return rows;
    }
    // Any other connection gives an empty list, and ShowThresholdTexts then blanks every cell.
    if (connection != EInputConnection_Type::icctGAS_SRC && connection != EInputConnection_Type::icctGAS_SNK)
        return rows;
    // A position out of range, negative included, leaves set null, so all four thresholds show as
    // "--- mA".
    const TQVThresholdSet* set = setPosition >= 0 && setPosition < panel.Num_NxbThresholdSets()
                                     ? panel.GetNxbThreshold(static_cast<quint8>(setPosition))
                                     : nullptr;
    std::array<QString, 4> t;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A set holding fewer than four thresholds shows "---" for the missing ones, and any
        // beyond four are ignored. A stored 45 becomes 45 / 10.0 = "4.50 mA".
        const bool known = set != nullptr && i < set->Thresholds.size();
        t[i] = (known ? Number(set->Thresholds[i] / 10.0) : u"---"_s) + u" mA"_s;
    }
    const QString levels[kGasRows] = {u"Open Circuit"_s, u"Normal Level"_s, u"Warning Level"_s, u"Alarm Level"_s, u"Short Circuit"_s};
    // Row r runs from t[r-1] to t[r], with 0.00 mA below the first threshold and 25.50 mA above
    // the last. Row 0 is thus "0.00 mA < Open Circuit ≤ t[0]" and row 4 is "t[3] < Short Circuit ≤
    // 25.50 mA".
    for (int row = 0; row < kGasRows; ++row) {
        const QString low = row == 0 ? Number(0) + u" mA"_s : t[static_cast<std::size_t>(row - 1)];
        const QString high = row == kGasRows - 1 ? Number(25.5) + u" mA"_s : t[static_cast<std::size_t>(row)];
        rows << QStringList{low, u"<"_s, levels[row], u"≤"_s, high};
    }
    return rows;
}

namespace {
// These are minimum widths only; FitGrid widens a column whose texts need more.
constexpr int kColumnWidths[kThresholdColumns] = {55, 13, 75, 13, 55};

// The grid as large as its cells, each column at least its design width and wide enough for its texts.
void FitGrid(QTableWidget& grid)
{
    // Columns are first sized to their texts, then raised to the design width, so a column never
    // ends up narrower than either.
    grid.resizeColumnsToContents();
    int width = 2 * grid.frameWidth();
    for (int column = 0; column < kThresholdColumns; ++column) {
        grid.setColumnWidth(column, std::max(grid.columnWidth(column), kColumnWidths[column]));
        width += grid.columnWidth(column);
    }
    // Scroll bars are off, so the height must hold every row: rows times the 18-pixel default
    // section plus both frames, e.g. 5 × 18 + 2 × frame.
    grid.setFixedSize(width, grid.rowCount() * grid.verticalHeader()->defaultSectionSize() + 2 * grid.frameWidth());
}
} // namespace

void PrepareThresholdsGrid(QTableWidget& grid)
{
    grid.setColumnCount(kThresholdColumns);
    grid.setRowCount(kGasRows);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    // FitGrid takes its row height from this default, so the two must stay in step.
    grid.verticalHeader()->setDefaultSectionSize(18);
    // No editing, selection or focus: the grid only displays.
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setWordWrap(false);
    FitGrid(grid);
}

void ShowThresholdTexts(QTableWidget& grid, const QList<QStringList>& rows)
{
    // An empty list keeps the current row count, so the old rows are blanked rather than removed.
    // A non-empty list resizes the grid, e.g. from 5 gas rows to 4 conventional rows.
    if (!rows.isEmpty())
        grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < kThresholdColumns; ++column) {
            // A row list shorter than five gives empty texts, because value() returns an empty
            // string out of range.
            const QString text = row < rows.size() ? rows[row].value(column) : QString();
            // Existing items are reused, and new ones are created only for cells that have none
            // yet; the grid owns them.
            if (QTableWidgetItem* item = grid.item(row, column))
                item->setText(text);
            else
                grid.setItem(row, column, new QTableWidgetItem(text));
        }
    }
    grid.clearSelection();
    FitGrid(grid);
}
