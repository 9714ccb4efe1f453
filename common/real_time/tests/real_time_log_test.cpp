/*
 * Checks that exports are position-numbered copies that outlive Clear, and that indexed calls
 * refuse positions outside the log with QvException.
 */
#include "common/real_time/real_time_log.h"
#include "common/settings/qv_exception.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<TLogEntry> Entry(const char* name, const QByteArray& data)
{
    return std::make_unique<TLogEntry>(QString::fromLatin1(name), nullptr, 0, data);
}
} // namespace

TEST(RealTimeLog, ExportGivesIndependentCopiesInOrder)
{
    TRealTimelog log;
    EXPECT_TRUE(log.ExportLog().empty());
    // Each insert at 0 pushes earlier entries back, so "newer" ends at position 0 and "older" at
    // 1, the index its copy reports.
    log.Insert(0, Entry("older", "\x01\x01"));
    log.Insert(0, Entry("newer", "\x02\x02"));

    const TRealTimelog::Entries copies = log.ExportLog();
    log.Clear();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->name(), QStringLiteral("newer"));
    EXPECT_EQ(copies[1]->RawData(), QByteArray("\x01\x01"));
    EXPECT_EQ(copies[1]->Idx(), 1);
    EXPECT_EQ(log.Count(), 0);
}

TEST(RealTimeLog, PositionsOutsideTheLogAreRefused)
{
    TRealTimelog log;
    // Insert accepts 0 to Count, so on an empty log 1 is already out of range.
    EXPECT_THROW(log.Insert(1, Entry("a", "1")), QvException);
    log.Insert(0, Entry("a", "1"));
    EXPECT_THROW(log.GetItem(1), QvException);
    EXPECT_THROW(log.SetItem(-1, Entry("b", "2")), QvException);
    log.SetItem(0, Entry("b", "2"));
    EXPECT_EQ(log.GetItem(0)->name(), QStringLiteral("b"));
}
