// The daylight-saving, periodic-test, threshold-set and screen-saver pages bound to the panel.
#include "common/settings/qv_exception.h"
#include "common/xml/xml_date_time.h"
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
// Re-seals a page after a test edits its bytes, so the checksum passes and the import reaches its
// field checks.
QByteArray Sealed(QByteArray page)
{
    SealPage(page);
    return page;
}

// Pages 0 and 1 together hold the whole table, since index 2 raises.
QByteArray DstPages(const TQVPanel& panel)
{
    return ExportDstTablePage(panel, 0) + ExportDstTablePage(panel, 1);
}

class PanelSettingsPages : public ::testing::Test
{
protected:
    ModelPanels panels;
};
} // namespace

TEST_F(PanelSettingsPages, DefaultDaylightSavingTableIsTheLastSundaysPythonFinds)
{
    const auto panel = NewPanel(SecondFamily());
    // The expected bytes come from an independent Python computation. Each page has six 10-byte
    // entries for six years, then three zero bytes, then a byte that makes the sum zero mod 256
    // (6*10+3+1 = 64). The last Sunday of a month is found by stepping back (weekday+1)%7 days
    // from its last day. March 2013 ends on Sunday the 31st, so the step is 0.
    const QByteArray expected = RunPython(QStringLiteral(R"(
import datetime
def last_sunday(year, month):
    day = datetime.date(year + (month == 12), month % 12 + 1, 1) - datetime.timedelta(days=1)
    return day - datetime.timedelta(days=(day.weekday() + 1) % 7)
pages = []
for page in range(2):
    data = bytearray()
    for year in range(2013 + 6 * page, 2019 + 6 * page):
        end, start = last_sunday(year, 10), last_sunday(year, 3)
        data += bytes([0xFF, 0xFF, 3, end.day, end.month, 2, start.day, start.month, year - 2000, 0])
    data += bytes(3)
    data.append(-sum(data) % 256)
    pages.append(data.hex())
print(''.join(pages), end='')
)"));
    EXPECT_EQ(DstPages(*panel).toHex(), expected);

    auto read = NewPanel(SecondFamily());
    // The read panel's table and valid flag are cleared first, so the checks below can only pass
    // if the imports filled them.
    read->DaylightSavingTimeTable = TDaylightSavingTimeTable{};
    read->DaylightSavingTimeTableValid = false;
    ASSERT_TRUE(ImportDstTablePage(*read, 0, ExportDstTablePage(*panel, 0)));
    ASSERT_TRUE(ImportDstTablePage(*read, 1, ExportDstTablePage(*panel, 1)));
    EXPECT_TRUE(read->DaylightSavingTimeTableValid);
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        EXPECT_EQ(read->DaylightSavingTimeTable[i].summer, panel->DaylightSavingTimeTable[i].summer) << i;
        EXPECT_EQ(read->DaylightSavingTimeTable[i].winter, panel->DaylightSavingTimeTable[i].winter) << i;
    }
}

TEST_F(PanelSettingsPages, AnInvalidTableIsWrittenAsEmptyEntriesAndAMonthZeroReadsAsInvalid)
{
    auto panel = NewPanel(FirstFamily());
    panel->DaylightSavingTimeTableValid = false;
    // With the table marked invalid, each of the six entries is written as ff ff followed by eight
    // zero bytes.
    const QByteArray page = ExportDstTablePage(*panel, 1);
    for (int k = 0; k < kDstEntriesPerPage; ++k)
        EXPECT_EQ(page.mid(10 * k, 10).toHex(' '), "ff ff 00 00 00 00 00 00 00 00") << k;

    auto read = NewPanel(FirstFamily());
    // A page exported as index 1 is imported at index 0 here. Its month-zero entries mark the
    // table invalid, and the entry values stay equal to the source panel's defaults.
    ASSERT_TRUE(ImportDstTablePage(*read, 0, page));
    EXPECT_FALSE(read->DaylightSavingTimeTableValid);
    EXPECT_EQ(read->DaylightSavingTimeTable[0].summer, panel->DaylightSavingTimeTable[0].summer);
}

TEST_F(PanelSettingsPages, DaylightSavingPagesBeyondTheSecondRaise)
{
    auto panel = NewPanel(FirstFamily());
    try {
        ExportDstTablePage(*panel, 2);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        // Both export and import accept only page indices 0 and 1. Index 2 raises a QvException
        // with this text.
        EXPECT_EQ(error.text(), QStringLiteral("DayLight Saving Time Page Index [2] not available"));
    }
    EXPECT_THROW(ImportDstTablePage(*panel, 2, QByteArray(64, '\0')), QvException);
}

TEST_F(PanelSettingsPages, ADaylightSavingPageWithAnImpossibleDateChangesNothing)
{
    auto panel = NewPanel(FirstFamily());
    const TDaylightSavingTimeTable before = panel->DaylightSavingTimeTable;
    // Each string replaces the second entry and the page is re-sealed. Only the first string is
    // expected to be accepted. Each rejected page must leave the whole table unchanged.
    for (const char* badEntry : {"ffff031b0a021f030d00", "ffff031b0d021f030d00", "ffff031e02021f030d00", "ffff181b0a021f030d00"}) {
        QByteArray page = ExportDstTablePage(*panel, 0);
        page.replace(10, 10, QByteArray::fromHex(badEntry)); // the second entry
        page = Sealed(page);
        const bool expectTaken = QByteArrayView(badEntry) == "ffff031b0a021f030d00";
        EXPECT_EQ(ImportDstTablePage(*panel, 0, page), expectTaken) << badEntry;
    }
    // Only the good page was taken: its second entry is summer 2013, not 2014.
    EXPECT_EQ(panel->DaylightSavingTimeTable[1].summer.date(), QDate(2013, 3, 31));
    // Entry 2 keeps its earlier value after the three refused pages.
    EXPECT_EQ(panel->DaylightSavingTimeTable[2].summer, before[2].summer);
    EXPECT_TRUE(panel->DaylightSavingTimeTableValid);
}

TEST_F(PanelSettingsPages, PeriodicTestTakesWholeHoursAndAStartOnlyWithAPeriod)
{
    auto panel = NewPanel(SecondFamily());
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.SupervisionPeriod_s = 5400;
    pstn.SupervisionStartTime = WallClockDateTime(QDate(2031, 12, 24), QTime(23, 59, 58));
    const QByteArray page = ExportPeriodicTestPage(*panel);
    // Bytes 1 to 5 carry 59, 23, 24, 12 and 31: minute, hour, day, month and year less 2000 for
    // 23:59 on 24 December 2031. Byte 6 holds the 5400 s period as 1 whole hour.
    EXPECT_EQ(page.first(7).toHex(' '), "00 3b 17 18 0c 1f 01");

    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportPeriodicTestPage(*read, page));
    // 5400 s reads back as 3600, since only whole hours are kept. The start time reads back
    // without its seconds.
    EXPECT_EQ(read->CommunicatorPSTN()->SupervisionPeriod_s, 3600);
    EXPECT_EQ(read->CommunicatorPSTN()->SupervisionStartTime, WallClockDateTime(QDate(2031, 12, 24), QTime(23, 59)));

    // With a zero period in byte 6, the changed day in byte 3 is ignored: the period becomes 0 and
    // the start time stays as it was.
    QByteArray noPeriod = page;
    noPeriod[6] = 0;
    noPeriod[3] = 1;
    const QDateTime start = read->CommunicatorPSTN()->SupervisionStartTime;
    ASSERT_TRUE(ImportPeriodicTestPage(*read, Sealed(noPeriod)));
    EXPECT_EQ(read->CommunicatorPSTN()->SupervisionPeriod_s, 0);
    EXPECT_EQ(read->CommunicatorPSTN()->SupervisionStartTime, start);

    QByteArray impossible = page;
    // Month 13 makes the page refused, and the period keeps its last value of 0.
    impossible[4] = 13;
    EXPECT_FALSE(ImportPeriodicTestPage(*read, Sealed(impossible)));
    EXPECT_EQ(read->CommunicatorPSTN()->SupervisionPeriod_s, 0);
}

TEST_F(PanelSettingsPages, ThresholdSetNamesArePaddedWithBlanksOnReading)
{
    auto panel = NewPanel(SecondFamily());
    if (panel->Num_NxbThresholdSets() == 0)
        GTEST_SKIP() << "the panel has no threshold sets";
    panel->GetNxbThreshold(0)->SetName(QStringLiteral("Garage"));
    panel->GetNxbThreshold(0)->Thresholds = {9, 8, 7, 6};
    const QByteArray page = ExportThresholdSetsPage(*panel);
    // The 10-byte name is written padded with zero bytes and followed by the four thresholds. On
    // reading, the name is padded with blanks instead.
    EXPECT_EQ(page.first(14).toHex(' '), "47 61 72 61 67 65 00 00 00 00 09 08 07 06");
    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportThresholdSetsPage(*read, page));
    EXPECT_EQ(read->GetNxbThreshold(0)->name(), QStringLiteral("Garage    "));
    EXPECT_EQ(read->GetNxbThreshold(0)->Thresholds, (std::vector<quint8>{9, 8, 7, 6}));
}

TEST_F(PanelSettingsPages, ScreenSaverLinesAreCutToWhatThePanelShowsAndAnEmptyFirstLineClearsAll)
{
    auto panel = NewPanel(SecondFamily());
    TScreenSaverMsg& message = *panel->ScreenSaverMsg();
    message.Lines[0].MainLine = QByteArray(50, 'x');
    message.Lines[0].Effects = EnumOrdinal(ELineFX_Type::lfxSCROLL);
    message.Lines[1].MainLine.clear();
    message.Lines[1].Effects = 3; // no effect the page knows
    const QByteArray page = ExportScreenSaverPage(*panel);
    // Byte 0 holds the full length, 50, even though reading keeps only 40 characters.
    EXPECT_EQ(static_cast<quint8>(page[0]), 50);
    EXPECT_EQ(page[62], 1);
    // An empty line with unknown effect 3 is written as its 64-byte block: 0xFF, 60 blanks and
    // three zero bytes.
    EXPECT_EQ(page.mid(64, 64).toHex(), (QByteArray("\xFF") + QByteArray(60, ' ') + QByteArray(3, '\0')).toHex());

    auto read = NewPanel(SecondFamily());
    read->ScreenSaverMsg()->Lines[0].ExtraLine = "extra";
    ASSERT_TRUE(ImportScreenSaverPage(*read, page));
    EXPECT_EQ(read->ScreenSaverMsg()->Lines[0].MainLine, QByteArray(40, 'x'));
    // Importing clears the extra line that was set on the read panel beforehand.
    EXPECT_EQ(read->ScreenSaverMsg()->Lines[0].ExtraLine, QByteArray());
    EXPECT_EQ(read->ScreenSaverMsg()->Lines[0].Effects, EnumOrdinal(ELineFX_Type::lfxSCROLL));
    // The empty second line reads back as 40 blanks.
    EXPECT_EQ(read->ScreenSaverMsg()->Lines[1].MainLine, QByteArray(40, ' '));

    // Once the first main line is empty, the import clears every line and sets its effect to 0,
    // whatever the other lines held.
    message.Lines[0].MainLine.clear();
    ASSERT_TRUE(ImportScreenSaverPage(*read, ExportScreenSaverPage(*panel)));
    for (const SScreenSaverMsgLine& line : read->ScreenSaverMsg()->Lines) {
        EXPECT_TRUE(line.MainLine.isEmpty());
        EXPECT_EQ(line.Effects, 0);
    }
}
