// Pages of the event log taken into the panel's log or its live log.
#include "panel_link/live/log_pages.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
// A record that starts with its number and is otherwise its number's byte pattern.
QByteArray Record(int size, int number)
{
    // Every byte but the first is 0x40 plus the number, so Record(16, 2) is 0x02 followed by
    // fifteen 0x42 bytes, and distinct numbers give records that RawData comparisons can tell
    // apart.
    QByteArray record(size, static_cast<char>(0x40 + number));
    record[0] = static_cast<char>(number);
    return record;
}

class LogPages : public ::testing::Test
{
protected:
    ModelPanels panels;
};
} // namespace

// Sixteen 16-byte records make the 256-byte page. The all-zero third record ends it, so the
// thirteen copies of record 4 after it are never taken. The two records taken use counter values 8
// and 9, and record 2, the last one read, takes 9 and sits first. With false they land in the
// panel log.
TEST_F(LogPages, RecordsBeforeTheEndGoToTheFrontWithTheLastRecordFirst)
{
    auto panel = NewPanel(FirstFamily());
    const QByteArray page = Record(16, 1) + Record(16, 2) + QByteArray(16, '\0') + Record(16, 4).repeated(13);
    int counter = 7;
    ASSERT_TRUE(ImportLogPage16(*panel, page, false, counter));
    EXPECT_EQ(counter, 9);
    ASSERT_EQ(panel->PanelLog().size(), 2U);
    EXPECT_EQ(panel->PanelLog()[0]->RawData(), Record(16, 2));
    EXPECT_EQ(panel->PanelLog()[0]->Idx(), 9);
    EXPECT_EQ(panel->PanelLog()[1]->RawData(), Record(16, 1));
    EXPECT_EQ(panel->PanelLog()[1]->Idx(), 8);
    EXPECT_EQ(panel->RtLog().Count(), 0);
}

// Eight 32-byte records fill the 256 bytes with no end record, so all eight are taken and numbered
// 1 to 8, and record 8 becomes item 0 of the live log.
TEST_F(LogPages, AFullPageOfTheSecondFamilyGoesToTheLiveLog)
{
    auto panel = NewPanel(SecondFamily());
    QByteArray page;
    for (int i = 1; i <= 8; ++i)
        page += Record(32, i);
    int counter = 0;
    ASSERT_TRUE(ImportLogPage32(*panel, page, true, counter));
    EXPECT_EQ(counter, 8);
    ASSERT_EQ(panel->RtLog().Count(), 8);
    EXPECT_EQ(panel->RtLog().GetItem(0)->RawData(), Record(32, 8));
    EXPECT_EQ(panel->RtLog().GetItem(7)->RawData(), Record(32, 1));
    EXPECT_TRUE(panel->PanelLog().empty());
}

TEST_F(LogPages, ABadPageAddsNothingAndKeepsTheCounter)
{
    auto panel = NewPanel(FirstFamily());
    // An end record must be all zeros. A mixed end record or a 240-byte page is refused even
    // though a valid record 1 comes before it.
    const struct {
        const char* what;
        QByteArray page;
    } cases[] = {
        {"an end record of 0xFF then 0x00", Record(16, 1) + QByteArray(15, '\xFF') + QByteArray(1, '\0') + QByteArray(224, '\0')},
        {"an end record of zeros with one other byte", Record(16, 1) + QByteArray(15, '\0') + QByteArray(1, '\x01') + QByteArray(224, '\0')},
        {"a short page", Record(16, 1).repeated(15)},
    };
    for (const auto& c : cases) {
        int counter = 5;
        EXPECT_FALSE(ImportLogPage16(*panel, c.page, true, counter)) << c.what;
        EXPECT_EQ(counter, 5) << c.what;
        EXPECT_EQ(panel->RtLog().Count(), 0) << c.what;
    }
    int counter = 5;
    // A page of 0xFF bytes is accepted yet leaves the counter at 5, so no record was given a
    // number.
    EXPECT_TRUE(ImportLogPage16(*panel, QByteArray(256, '\xFF'), true, counter));
    EXPECT_EQ(counter, 5);
}
