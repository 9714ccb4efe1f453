// The event-log page reading the simulated panel's log on its pty: the whole log newest
// first, and a read that fails part way keeping the entries already read.
#include "pages/options_comm_log/event_log/frame_log_page.h"

#include "common/generic_model/log_entry.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/panel/qv_panel.h"

#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class LogPageSim : public ::testing::Test, public SimPage<TFrameLogPage>
{
protected:
    LogPageSim() : SimPage<TFrameLogPage>({u"--log-records"_s, u"40"_s}) {}
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        Open();
    }
    // The simulated panel numbers its records from 0 in bytes 1 and 2.
    int RecordNumber(int row) const
    {
        const QByteArray& bytes = page.Model().EntryAt(row)->RawData();
        return static_cast<quint8>(bytes[1]) * 256 + static_cast<quint8>(bytes[2]);
    }
};

TEST_F(LogPageSim, ReadsTheWholeLogNewestFirst)
{
    RunCommand(page.tbtnUploadLog);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    ASSERT_EQ(page.Model().rowCount(), 40);
    EXPECT_EQ(RecordNumber(0), 39);
    EXPECT_EQ(RecordNumber(39), 0);
    EXPECT_EQ(page.Model().index(0, 0).data().toString(), u"1"_s);
    EXPECT_EQ(panel->PanelLog().front()->Idx(), 40);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(LogPageSim, AFailedReadKeepsTheEntriesAlreadyRead)
{
    RunCommand(page.tbtnUploadLog, u"GoneAfter:2@0xBE08"_s);
    EXPECT_EQ(host.errors.size(), 1);
    // Two pages of eight records came before the panel fell silent.
    EXPECT_EQ(page.Model().rowCount(), 16);
    EXPECT_EQ(RecordNumber(0), 15);
    EXPECT_FALSE(host.busy);
}

TEST_F(LogPageSim, AFailedPanelCheckReadsNoLogAndKeepsTheOneShown)
{
    RunCommand(page.tbtnUploadLog);
    ASSERT_EQ(page.Model().rowCount(), 40);
    const int logReads = panels.sim().CountRequests(u"READ_LOG"_s);
    RunCommand(page.tbtnUploadLog, u"ErrorReply@0xBE01"_s);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>{mmeERROR_MESSAGE_RECEIVED});
    EXPECT_EQ(panels.sim().CountRequests(u"READ_LOG"_s), logReads);
    EXPECT_EQ(panel->PanelLog().size(), 40U);
    EXPECT_EQ(page.Model().rowCount(), 40);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}
}  // namespace
