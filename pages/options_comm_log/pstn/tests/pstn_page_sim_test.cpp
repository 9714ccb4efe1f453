// The PSTN page's read and send against the simulated panel on its pty: the pages in the
// panel's order, the board programmed after the send, a read that discards an open editor's
// edits and brings back what was sent, and the first failure ending either command.
#include "pages/options_comm_log/pstn/frame_pstn_address_book_entry.h"
#include "pages/options_comm_log/pstn/frame_pstn_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/sim_panel_fixture.h"
#include "app/widgets/tspin_edit.h"

#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Address-book labels (page 10) and message labels (page 11) in three block parts each with
// their writing end, the periodic test (page 18) as a single page, then the board's image in
// eight block pages (page 8) with its writing end.
const QStringList kSendJournal = {u"BLOCK 10"_s, u"BLOCK 10"_s, u"BLOCK 10"_s, u"END"_s,     u"BLOCK 11"_s, u"BLOCK 11"_s,
                                  u"BLOCK 11"_s, u"END"_s,      u"SINGLE 18"_s, u"BLOCK 8"_s, u"BLOCK 8"_s,  u"BLOCK 8"_s,
                                  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s,  u"BLOCK 8"_s, u"BLOCK 8"_s,  u"END"_s};

class PstnPageSim : public ::testing::Test, public SimPage<TFramePSTNPage>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        panel->CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        Open();
    }
    TQV733PstnAddBkEntry& Entry(int idx) const
    {
        return *dynamic_cast<TQV733PstnAddBkEntry*>(panel->CommunicatorPSTN()->GetAddressBookEntry(quint8(idx)));
    }
    void Select(int entry)
    {
        page.lvAddressBook->clearSelection();
        page.lvAddressBook->selectionModel()->select(page.AddressBookModel().IndexOfEntry(entry),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        page.lvAddressBookClick();
    }
    // The journal's page reads only, without the panel check's.
    static QStringList Reads(const QStringList& journal)
    {
        QStringList reads;
        for (const QString& entry : journal) {
            if (entry.startsWith(u"READ"_s) && entry != u"READ 0"_s && entry != u"READ 4"_s)
                reads << entry;
        }
        return reads;
    }
};

TEST_F(PstnPageSim, SendWritesInThePanelsOrderAndProgramsTheBoardThenReadBringsItBack)
{
    Select(17);
    page.TheFrameAbEntry()->eTelephoneNumber->setText(u"0039,0212"_s);
    page.TheFrameAbEntry()->eSelectedNumberLabel->setText(u"SERVICE"_s);
    page.sePeriodicTestPeriod->SetValue(25);
    RunCommand(page.tbtnDownloadToPstn);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(JournalWrites(JournalFromHere()), kSendJournal);
    EXPECT_EQ(panels.sim().CountLog(u"pstn programmed: "_s), 1);
    EXPECT_EQ(Entry(17).number, u"0039,0212"_s);
    EXPECT_FALSE(host.busy);

    Entry(17).number.clear();
    Entry(17).SetName(u"OTHER"_s);
    panel->CommunicatorPSTN()->SupervisionPeriod_s = 3600;
    Select(17);
    page.TheFrameAbEntry()->eTelephoneNumber->setText(u"555"_s);  // discarded by the read
    RunCommand(page.tbtnUploadFromPstn);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(Reads(JournalFromHere()), (QStringList{u"READ 10"_s, u"READ 10"_s, u"READ 10"_s, u"READ 11"_s, u"READ 11"_s,
                                                     u"READ 11"_s, u"READ 18"_s}));
    EXPECT_EQ(page.TheFrameAbEntry(), nullptr);
    EXPECT_EQ(Entry(17).number, u"0039,0212"_s);
    EXPECT_EQ(Entry(17).name().trimmed(), u"SERVICE"_s);  // labels come back blank-filled
    EXPECT_EQ(panel->CommunicatorPSTN()->SupervisionPeriod_s, 90000);
    EXPECT_EQ(page.sePeriodicTestPeriod->Value(), 25);
    EXPECT_FALSE(host.busy);
}

// Each failure shows one error box, and nothing after the failed part is sent or read. A
// refused page is asked for again up to the attempt count (3); a refused block run still gets
// its writing end.
TEST_F(PstnPageSim, TheFirstFailureEndsTheCommand)
{
    const struct {
        const char* mode;
        bool send;
        QStringList journal;  // writes of a send, reads of a read
        bool programmed;
    } cases[] = {
        {"ErrorReply@0xBE04/10", true, {u"BLOCK 10"_s, u"BLOCK 10"_s, u"BLOCK 10"_s, u"END"_s}, false},
        {"ErrorReply@0xBE03/18", true, kSendJournal.mid(0, 9) + QStringList{u"SINGLE 18"_s, u"SINGLE 18"_s}, false},
        {"ErrorReply@0xBE04/8", true, kSendJournal.mid(0, 10) + QStringList{u"BLOCK 8"_s, u"BLOCK 8"_s, u"END"_s}, false},
        {"ErrorReply@0xBE02/11", false, {u"READ 10"_s, u"READ 10"_s, u"READ 10"_s, u"READ 11"_s, u"READ 11"_s, u"READ 11"_s}, false},
        {"ErrorReply@0xBE01", true, {}, false},
        {"ErrorReply@0xBE01", false, {}, false},
    };
    for (const auto& c : cases) {
        panels.sim().Control(u"clear"_s);
        host.errors.clear();
        const qsizetype programmedBefore = panels.sim().CountLog(u"pstn programmed: "_s);
        RunCommand(c.send ? page.tbtnDownloadToPstn : page.tbtnUploadFromPstn, QLatin1StringView(c.mode));
        const QStringList journal = JournalFromHere();
        EXPECT_EQ(host.errors.size(), 1) << c.mode;
        EXPECT_EQ(c.send ? JournalWrites(journal) : Reads(journal), c.journal) << c.mode;
        EXPECT_EQ(panels.sim().CountLog(u"pstn programmed: "_s) > programmedBefore, c.programmed) << c.mode;
        EXPECT_FALSE(host.busy) << c.mode;
        EXPECT_TRUE(host.progress.isHidden()) << c.mode;
    }
}
}  // namespace
