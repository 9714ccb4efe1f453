/*
 * Tests the daylight-saving table. The default table is checked against dates that a Python child
 * process computes independently, which needs python3 on the path. The XML write and read pair is
 * checked for both an invalid table and a valid one.
 */
#include "common/xml/xml_date_time.h"
#include "panel_model/options/daylight_saving_time_table.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {
// The dates of the table as Python's datetime computes them: for each year the last Sunday of
// March and of October, one "year-month-day" per line, March first.
QStringList DatesFromPython()
{
    // The script gets a month's last day by stepping one day back from the first of the next
    // month, which rolls December into the next year. It then steps back (weekday()+1)%7 days,
    // because Python's weekday() is 0 on Monday and 6 on Sunday; a last day that is already a
    // Sunday moves 0 days. Years 2013 to 2024 give 24 lines.
    const char* script =
        "import datetime\n"
        "def last_sunday(year, month):\n"
        "    day = datetime.date(year + (month == 12), month % 12 + 1, 1) - datetime.timedelta(days=1)\n"
        "    return day - datetime.timedelta(days=(day.weekday() + 1) % 7)\n"
        "for year in range(2013, 2025):\n"
        "    print(last_sunday(year, 3).isoformat())\n"
        "    print(last_sunday(year, 10).isoformat())\n";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    // If python3 is missing or fails, the output is empty, and the size assertion in the test then
    // fails instead of comparing dates.
    python.waitForFinished(60000);
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds exactly the
    // printed dates.
    return QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
} // namespace

TEST(DaylightSavingTimeTable, DefaultTableHasTheDatesPythonComputes)
{
    const QStringList expected = DatesFromPython();
    ASSERT_EQ(expected.size(), 2 * kDaylightSavingTimeEntries);
    const TDaylightSavingTimeTable table = DefaultDaylightSavingTimeTable();
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        EXPECT_EQ(table[i].ctrl, 0xFFFF);
        // Even lines hold the March dates and odd lines the October dates; summer starts at 02:00
        // and winter at 03:00 on those days.
        EXPECT_EQ(table[i].summer, WallClockDateTime(QDate::fromString(expected[2 * i], Qt::ISODate), QTime(2, 0)));
        EXPECT_EQ(table[i].winter, WallClockDateTime(QDate::fromString(expected[2 * i + 1], Qt::ISODate), QTime(3, 0)));
    }
    EXPECT_EQ(table[0].summer.date(), QDate(2013, 3, 31));
    EXPECT_EQ(table[11].winter.date(), QDate(2024, 10, 27));
}

TEST(DaylightSavingTimeTable, InvalidTableWritesNoEntriesAndReadingKeepsThem)
{
    pugi::xml_document document;
    pugi::xml_node panel = document.append_child("panel");
    TDaylightSavingTimeTable table = DefaultDaylightSavingTimeTable();
    // An invalid table writes only the valid flag and the entry count, with no dlEntry children.
    WriteDaylightSavingTimeTable(panel, false, table);
    EXPECT_EQ(XmlText(panel), u"<panel><DaylightSavingTimeTable valid=\"false\" numEntries=\"12\"/></panel>");

    // The entry is changed after writing so the read can show that an invalid table leaves the
    // entries as they were, while valid is still set false.
    table[3].ctrl = 7;
    bool valid = true;
    ReadDaylightSavingTimeTable(panel, valid, table);
    EXPECT_FALSE(valid);
    EXPECT_EQ(table[3].ctrl, 7);
}

TEST(DaylightSavingTimeTable, ValidTableRoundTrips)
{
    TDaylightSavingTimeTable table = DefaultDaylightSavingTimeTable();
    table[5].ctrl = 0x1234;
    // Seconds and milliseconds are set so the round trip also proves they survive.
    table[5].summer = WallClockDateTime(QDate(2018, 3, 18), QTime(1, 30, 15, 250));
    pugi::xml_document document;
    pugi::xml_node panel = document.append_child("panel");
    WriteDaylightSavingTimeTable(panel, true, table);
    EXPECT_EQ(panel.child("DaylightSavingTimeTable").select_nodes("dlEntry").size(), 12u);

    TDaylightSavingTimeTable read;
    bool valid = false;
    ReadDaylightSavingTimeTable(panel, valid, read);
    EXPECT_TRUE(valid);
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        EXPECT_EQ(read[i].ctrl, table[i].ctrl);
        EXPECT_EQ(read[i].summer, table[i].summer);
        EXPECT_EQ(read[i].winter, table[i].winter);
    }
}
