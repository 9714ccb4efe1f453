// The log grid's model: the rows each filter leaves, the class colours of the "N." cell, and
// entries that cannot be read shown white with their bytes, never raising.
#include "pages/options_comm_log/event_log/event_log_model.h"

#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "pages/options_comm_log/event_log/tests/event_log_fixture.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Each test starts from a second-family panel whose five-record log is linked to the model. Each
// test calls FillLogGrid itself before it reads any rows.
class EventLogModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The records cover the master (62) and slaves 1 and 2 (49, 50), zones 0, 3, 7 and 300,
        // and classes 1, 2, 5, 9 and 10, in this order from newest to oldest.
        SetPanelLog(*panel, {
                                LogRecord({.panel = 62, .loop = 0, .address = 4, .eventClass = 2, .zone = 3, .phisicalLoop = 0}),
                                LogRecord({.panel = 62, .loop = 0, .address = 5, .eventClass = 1, .zone = 3, .phisicalLoop = 1}),
                                LogRecord({.panel = 50, .loop = 1, .address = 4, .eventClass = 10, .zone = 7, .phisicalLoop = 1}),
                                LogRecord({.panel = 62, .loop = 255, .address = 0, .eventClass = 5, .zone = 0}),
                                LogRecord({.panel = 49, .loop = 0, .address = 4, .eventClass = 9, .zone = 300, .phisicalLoop = 0}),
                            });
        model.LinkPanel(panel.get());
    }

    // Refills the grid with the filter and returns the row count it leaves. This lets several
    // filters run one after another on the same model.
    int RowsWith(const SLogFilter& filter)
    {
        model.FillLogGrid(filter);
        return model.rowCount();
    }

    OfflinePanels panels;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TEventLogModel model;
};

// Builds the ClassFilter mask by setting the bit of each listed class's number. Hide({1, 10})
// gives 0x0402. A set bit hides that class.
constexpr quint16 Hide(std::initializer_list<int> classes)
{
    quint16 bits = 0;
    for (const int eventClass : classes)
        bits = static_cast<quint16>(bits | (1u << eventClass));
    return bits;
}

// Worked counts: "master" keeps records 1, 2 and 4. "Zone above 255" matches only the record with
// zone 300, which needs both zone bytes. "Master, zone 3, alarm hidden" starts from records 1
// (class 2) and 2 (class 1), and hiding class 2 leaves one row.
TEST_F(EventLogModel, EachFilterLeavesItsRows)
{
    const struct {
        const char* name;
        SLogFilter filter;
        int rows;
    } cases[] = {
        {"none", {}, 5},
        {"restore hidden (classes 1 and 10)", {.ClassFilter = Hide({1, 10})}, 3},
        {"alarm and fault hidden", {.ClassFilter = Hide({2, 5})}, 3},
        {"master", {.UserFilterPanel = 62}, 3},
        {"slave 1", {.UserFilterPanel = 49}, 1},
        {"slave 2", {.UserFilterPanel = 50}, 1},
        {"master, physical loop 2", {.UserFilterPanel = 62, .UserFilterLoop = 2}, 1},
        {"master, physical loop 1, device 5", {.UserFilterPanel = 62, .UserFilterLoop = 1, .UserFilterAddr = 5}, 1},
        {"device 5 anywhere", {.UserFilterAddr = 5}, 3},
        {"zone 3", {.UserFilterZone = 3}, 2},
        {"zone above 255", {.UserFilterZone = 300}, 1},
        {"master, zone 3, alarm hidden", {.ClassFilter = Hide({2}), .UserFilterPanel = 62, .UserFilterZone = 3}, 1},
    };
    // The case name goes into the failure message, so a failing check names its filter.
    for (const auto& test : cases)
        EXPECT_EQ(RowsWith(test.filter), test.rows) << test.name;
}

TEST_F(EventLogModel, FirstFamilyFiltersTheLoopByte)
{
    auto first = NewFirstFamilyPanel();
    // A first-family record is the first 15 bytes of a second-family one plus a new sum, 16 bytes
    // in all. Its loop byte is 2, so loop filter 2 keeps it and loop filter 1 drops it.
    QByteArray record = LogRecord({.loop = 2}).left(15);
    record.append(static_cast<char>(Checksum8(record)));
    SetPanelLog(*first, {record});
    model.LinkPanel(first.get());
    EXPECT_EQ(RowsWith({.UserFilterLoop = 2}), 1);
    EXPECT_EQ(RowsWith({.UserFilterLoop = 1}), 0);
}

TEST_F(EventLogModel, NumberCellTakesTheColourOfTheClass)
{
    const struct {
        int eventClass;
        QColor colour;
    } cases[] = {
        {1, QColor(0x00, 0x80, 0x00)}, {2, QColor(0xFF, 0x00, 0x00)}, {3, QColor(0xFF, 0x63, 0x47)}, {4, QColor(0xFF, 0xA5, 0x00)},
        {5, QColor(0xFF, 0xFF, 0x00)}, {6, QColor(0x90, 0xEE, 0x90)}, {7, QColor(0x00, 0xFF, 0xFF)}, {8, QColor(0x05, 0xCF, 0xFF)},
        {9, QColor(0x05, 0x9F, 0x9F)}, {10, QColor(0x00, 0x80, 0x00)}, {11, QColor(Qt::white)},
    };
    QList<QByteArray> records;
    // SetPanelLog keeps the list order, so row r holds class r + 1. Class 11 lies outside 1 to 10,
    // and its row expects white.
    for (const auto& test : cases)
        records << LogRecord({.eventClass = test.eventClass});
    SetPanelLog(*panel, records);
    model.FillLogGrid({});
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.index(row, TEventLogModel::colNumber).data(Qt::BackgroundRole).value<QColor>(), cases[row].colour) << row;
        EXPECT_EQ(model.index(row, TEventLogModel::colNumber).data().toString(), QString::number(row + 1));
        // Only the N. cell carries the class colour; the date cell has no background.
        EXPECT_FALSE(model.index(row, TEventLogModel::colDate).data(Qt::BackgroundRole).isValid());
    }
}

TEST_F(EventLogModel, UnreadableEntriesShowWhiteWithTheirBytesAndPassOnlyWithoutFilter)
{
    QByteArray badSum = LogRecord({.eventClass = 2});
    // Adding one to the sum byte breaks the checksum and keeps the length at 32.
    badSum[31] = static_cast<char>(badSum[31] + 1);
    const QByteArray shortEntry("\x01\x02\x03", 3);  // sum closes, but no record
    // The log holds four entries: a bad sum, a short entry, an empty entry and a valid class-2
    // record. Only the last can be read.
    SetPanelLog(*panel, {badSum, shortEntry, QByteArray(), LogRecord({.eventClass = 2})});
    model.FillLogGrid({});
    ASSERT_EQ(model.rowCount(), 4);
    // Reading every column of the three unreadable rows must not raise; the values are thrown
    // away.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.index(row, TEventLogModel::colNumber).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white)) << row;
        for (int column = 0; column < TEventLogModel::kColumnCount; ++column)
            model.index(row, column).data();
    }
    EXPECT_EQ(model.index(0, TEventLogModel::colClass).data().toString(), u"Entry not valid"_s);
    // The bytes are shown as spaced upper-case hex. 3E is panel 62 and 08 is the class-2 byte (1 *
    // 8).
    EXPECT_TRUE(model.index(0, TEventLogModel::colDescription).data().toString().startsWith(u"3E 00 00 08"_s));
    EXPECT_TRUE(model.index(1, TEventLogModel::colDescription).data().toString().contains(u"01 02 03"_s))
        << model.index(1, TEventLogModel::colDescription).data().toString().toStdString();
    // Hiding class 5 matches no record, yet only the valid class-2 row is left. Under any filter,
    // the unreadable rows drop out.
    EXPECT_EQ(RowsWith({.ClassFilter = Hide({5})}), 1);
    // The valid record is the master's, so the panel filter also leaves one row.
    EXPECT_EQ(RowsWith({.UserFilterPanel = 62}), 1);
}

TEST_F(EventLogModel, GridTextsAreTheHeaderAndTheShownRows)
{
    model.FillLogGrid({.UserFilterPanel = 62});
    const QList<QStringList> texts = model.GridTexts();
    // The result is the header plus the three master rows. N. keeps each row's place in the whole
    // log, so the fourth record shows 4 and the slave-2 record (3) is skipped.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], (QStringList{u"N."_s, u"Date"_s, u"Time"_s, u"Class"_s, u"Description"_s, u"Panel"_s, u"Loop"_s, u"Device"_s,
                                     u"Mode"_s, u"Thr./Chan."_s, u"Zone"_s}));
    EXPECT_EQ(texts[1][0], u"1"_s);
    EXPECT_EQ(texts[2][0], u"2"_s);
    EXPECT_EQ(texts[3][0], u"4"_s);
}

TEST_F(EventLogModel, PassesTheModelTester)
{
    // The tester checks the model's indices and change signals on each refill, and Fatal stops the
    // test at a broken invariant. Filtering and then clearing removes rows and adds them back.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.FillLogGrid({.ClassFilter = Hide({2})});
    model.FillLogGrid({});
    EXPECT_EQ(model.rowCount(), 5);
}
}  // namespace
