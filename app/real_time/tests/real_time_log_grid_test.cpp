// The real-time log grid: which entries of the panel's real-time log it shows, their texts
// and colours (each row coloured by its own entry, however long the log), the headers, and
// the column widths that follow the grid's width.
#include "app/real_time/real_time_log_grid.h"
#include "common/generic_model/log_entry.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/log_texts_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
// The class Record gets for the panel's log-clearing record, which uses event code 300.
constexpr int kGenericClass = 6;

// A second-family record outside the loops of the class, with an event code, stamped
// 2024-05-06 01:<minute>:00.
QByteArray Record(int eventClass, int code, int minute)
{
    // The fourth data byte packs the class with the high part of the code, as (class − 1) × 8 +
    // code / 256, and the fifth holds the low byte. Class 6 with code 300 gives 41 and 44. The
    // minute is the ninth byte.
    return LogRecord(32, {62, 254, 0, (eventClass - 1) * 8 + code / 256, code % 256, 0, 0, 0, minute, 1, 6, 5, 24});
}

// Fills the real-time log as the polling thread does: position 1 (index 0) newest. Position
// p is stamped at minute 10 + p; the positions in clears hold the panel's log-clearing
// record, the others cycle through the classes 1 to 9.
void FillLog(TQVPanel& panel, int count, std::initializer_list<int> clears = {})
{
    // Clears the log first so that each case starts from an empty one.
    panel.RtLog().Clear();
    for (int position = count; position >= 1; --position) {
        const bool clear = std::find(clears.begin(), clears.end(), position) != clears.end();
        // Position 11 without a clear gets class (10 mod 9) + 1 = 2.
        const QByteArray data = clear ? Record(kGenericClass, 300, 10 + position) : Record((position - 1) % 9 + 1, 1, 10 + position);
        // Inserting at index 0 from the highest position down leaves position 1 at index 0.
        panel.RtLog().Insert(0, std::make_unique<TLogEntry>(QString(), nullptr, position, data));
    }
}

int ClassAt(int position, std::initializer_list<int> clears)
{
    // Returns the class FillLog gave the position, which gives the expected colour.
    return std::find(clears.begin(), clears.end(), position) != clears.end() ? kGenericClass : (position - 1) % 9 + 1;
}

class RealTimeLogGrid : public ::testing::Test
{
protected:
    PanelTestServices services;
    PanelList installation;
    // Members are built in declaration order, so services exist before the panel is made and added
    // to the installation.
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
};
} // namespace

TEST_F(RealTimeLogGrid, EachRowShowsAndIsColouredByItsOwnEntry)
{
    struct Case {
        int entries;
        bool userMode;
        std::initializer_list<int> clears;
        int firstShown;
        int lastShown;
    };
    // At most eight rows show. Out of user mode, clearing records change nothing. In user mode,
    // when a clearing record lies within the first eight positions, the rows start at the highest
    // such position: clears at 2 and 6 leave positions 6 to 8, while a clear at 10 changes
    // nothing.
    const Case cases[] = {
        {3, false, {}, 1, 3},
        {8, false, {}, 1, 8},
        {12, false, {}, 1, 8},
        {12, false, {5}, 1, 8},
        {12, true, {5}, 5, 8},
        {12, true, {2, 6}, 6, 8},
        {12, true, {10}, 1, 8},
        {12, true, {}, 1, 8},
    };
    for (const Case& c : cases) {
        FillLog(panel, c.entries, c.clears);
        TRealTimeLogModel model;
        model.RefreshRealTimeLog(panel, c.userMode);
        const auto label = ::testing::Message() << c.entries << " entries, user mode " << c.userMode;
        // Positions 5 to 8, for instance, give 4 rows.
        ASSERT_EQ(model.rowCount(), c.lastShown - c.firstShown + 1) << label;
        for (int row = 0; row < model.rowCount(); ++row) {
            const int position = c.firstShown + row;
            const QString time = model.index(row, TRealTimeLogModel::colTime).data().toString();
            // Position 5 was stamped at minute 15, so its time holds ":15".
            EXPECT_TRUE(time.contains(QStringLiteral(":%1").arg(10 + position))) << label << " row " << row << ": " << time.toStdString();
            // The colour comes from the row's own entry, so a clearing record's row gets class 6's
            // colour.
            EXPECT_EQ(model.index(row, TRealTimeLogModel::colZone).data(Qt::BackgroundRole).value<QColor>(),
                      TRealTimeLogModel::ClassColour(ClassAt(position, c.clears)))
                << label << " row " << row;
        }
    }
}

TEST_F(RealTimeLogGrid, ClassColours)
{
    // Only classes 1 to 9 have colours of their own; 0, 10 and 127 all get the same colour.
    const std::pair<int, QRgb> colours[] = {
        {0, 0xFFFFFF}, {1, 0x008000}, {2, 0xFF0000}, {3, 0xFF6347}, {4, 0xFFA500}, {5, 0xFFFF00},
        {6, 0x90EE90}, {7, 0x00FFFF}, {8, 0x05CEFF}, {9, 0x059F9F}, {10, 0xFFFFFF}, {127, 0xFFFFFF},
    };
    // The alpha is masked off so that only red, green and blue are compared.
    for (const auto& [eventClass, rgb] : colours)
        EXPECT_EQ(TRealTimeLogModel::ClassColour(eventClass).rgb() & 0xFFFFFF, rgb) << eventClass;
}

TEST_F(RealTimeLogGrid, DamagedRecordShowsItsErrorLineInWhite)
{
    QByteArray damaged = Record(2, 1, 30);
    // Raising byte 31 by one damages the record. The row still appears, with a white background
    // and its error line in the class column.
    damaged[31] = static_cast<char>(damaged[31] + 1);
    panel.RtLog().Insert(0, std::make_unique<TLogEntry>(QString(), nullptr, 1, damaged));
    TRealTimeLogModel model;
    model.RefreshRealTimeLog(panel, false);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(model.index(0, TRealTimeLogModel::colClass).data().toString().isEmpty());
}

TEST_F(RealTimeLogGrid, EmptyLogKeepsTheRows)
{
    TRealTimeLogModel model;
    FillLog(panel, 2);
    model.RefreshRealTimeLog(panel, false);
    // An empty log on a later refresh leaves the two rows from the earlier refresh.
    panel.RtLog().Clear();
    model.RefreshRealTimeLog(panel, false);
    EXPECT_EQ(model.rowCount(), 2);
}

TEST_F(RealTimeLogGrid, HeadersInTheActiveLanguage)
{
    TRealTimeLogModel model;
    model.LinkLangMngr(&services.langMngr());
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    // The texts come from the linked language manager.
    EXPECT_EQ(headers.join(u'|'), u"Date|Time|Class|Description|Panel|Loop|Device|Mode|Thr./Chan.|Zone");
}

TEST(RealTimeLogGridWidths, ShareOfTheWidthWithCaps)
{
    using W = std::array<int, TRealTimeLogModel::kColumnCount>;
    // At 2000 the date, time, class, loop and mode widths stay at their 1000 values while the
    // others grow, and at 250 the description keeps 130. Halves round to even: 45/2 gives 22, 25/2
    // gives 12, 75/2 gives 38 and 85/2 gives 42.
    const std::pair<int, W> cases[] = {
        // date, time, class, description, panel, loop, device, mode, thr./chan., zone
        {1000, W{70, 60, 70, 220, 50, 30, 150, 40, 170, 100}},
        {500, W{45, 45, 50, 130, 25, 20, 75, 25, 85, 50}},
        {250, W{22, 22, 25, 130, 12, 10, 38, 12, 42, 25}},  // halves to even
        {2000, W{70, 60, 70, 780, 70, 30, 300, 40, 340, 200}},
    };
    for (const auto& [width, widths] : cases)
        EXPECT_EQ(TRealTimeLogGrid::ColumnWidths(width), widths) << width;
    // The font shrinks with the width: 3 points at 250, 6 at 500, and 8 from 700 up.
    const std::pair<int, int> fonts[] = {{250, 3}, {500, 6}, {700, 8}, {701, 8}, {1500, 8}};
    for (const auto& [width, points] : fonts)
        EXPECT_EQ(TRealTimeLogGrid::FontPointSize(width), points) << width;
}

TEST_F(RealTimeLogGrid, GridFollowsItsWidthAndKeepsTheNewestRowInView)
{
    TRealTimeLogGrid grid;
    // At 90 pixels high the eight rows overflow; the last check below makes sure there is
    // something to scroll.
    grid.resize(1000, 90);
    grid.show();
    FillLog(panel, 12);
    grid.RefreshRealTimeLog(panel, false);

    EXPECT_EQ(grid.model()->rowCount(), 8);
    EXPECT_EQ(grid.columnWidth(TRealTimeLogModel::colDescription), 220);
    EXPECT_EQ(grid.columnWidth(TRealTimeLogModel::colDevice), 150);
    EXPECT_EQ(grid.font().pointSize(), 8);
    // After the refresh the grid is scrolled to the bottom.
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);

    // Resizing alone reapplies the widths and the font for the new width.
    grid.resize(500, 90);
    EXPECT_EQ(grid.columnWidth(TRealTimeLogModel::colDescription), 130);
    EXPECT_EQ(grid.font().pointSize(), 6);
}
