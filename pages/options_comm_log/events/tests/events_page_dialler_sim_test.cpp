// The first family's rows 01-03 against the simulated panel, on a QV763 and a QV783: they hold
// the dialler's own events, the ones that reach the PSTN board (records 611-613 of its image),
// not the panel's own events of those kinds, which no page carries. A target the board holds
// shows on its row, a tick there is sent in the board's image, and those rows offer no
// message list (the board's message record is fixed).
#include "pages/options_comm_log/events/frame_events_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/sim_panel_fixture.h"

#include <QComboBox>
#include <QTableView>
#include <QToolButton>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int kImageParts = 8;
constexpr int kImageData = 2046;  // the records; the last two bytes close the sum

// The simulated panel's PSTN board already holding entry 1 as a target of its own auto alarm
// (record 611, the targets' 32-bit little-endian mask).
const QStringList kBoardWithEntry1OnAutoAlarm = {u"--pstn-section"_s, u"611=01000000"_s};

class DiallerRowsSim : public ::testing::TestWithParam<Epanel_Variant>, public SimPage<TFrameEventsPage>
{
protected:
    DiallerRowsSim() : SimPage<TFrameEventsPage>(kBoardWithEntry1OnAutoAlarm, GetParam()) {}

    void SetUp() override
    {
        ASSERT_TRUE(panels.sim().Started());
        ASSERT_EQ(panel->PanelType(), Epanel_Type::ptQV733);
        TQV733Pstn& pstn = *panel->CommunicatorPSTN();
        pstn.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        for (int number : {1, 2, 10}) {  // 1-8 alarm numbers, 9-16 fault numbers
            pstn.Entry(number)->number = u"0123"_s;
            pstn.Entry(number)->SetBehaviour(EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE);
        }
        Open();
    }

    const TEventsGridModel& Grid() const { return page.GridModel(); }
    int RowOf(EPanelEvent_Type kind) const
    {
        for (size_t r = 0; r < Grid().Map().rows.size(); ++r) {
            if (Grid().Map().rows[r].kind == kind)
                return int(r);
        }
        return -1;
    }
    // The grid column of the PSTN address-book entry of that number (from 1).
    int PstnColumn(int number) const
    {
        for (int c = 1; c <= Grid().TargetCount(); ++c) {
            const STargetColumn* target = Grid().Target(c);
            if (target->type == EPanelCommunicator_Type::pcPSTN && target->entry != nullptr && target->entry->Idx() == number - 1)
                return c;
        }
        return -1;
    }
    QString Cell(int row, int column) const { return Grid().index(row, column).data(Qt::EditRole).toString(); }
    // The dialler's own event of the kind, and the panel's own PSTN event of the kind.
    TQVComm_Event& Dialler(EPanelEvent_Type kind) const
    {
        TQV733Pstn& pstn = *panel->CommunicatorPSTN();
        for (quint16 e = 0; e < pstn.NumInternalEvents(); ++e) {
            if (pstn.GetEvent(e)->evtSubtype() == kind)
                return *pstn.GetEvent(e);
        }
        throw std::logic_error("no dialler event of that kind");
    }
    TQVComm_Event& PanelOwn(EPanelEvent_Type kind) const
    {
        for (quint16 e = 0; e < panel->NUM_EVENTS(); ++e) {
            TQVComm_Event& event = *panel->GetQVEvent(e);
            if (event.evtOwner() == EEventOwner_Type::evoPANEL && event.CommType() == EPanelCommunicator_Type::pcPSTN
                && event.evtSubtype() == kind)
                return event;
        }
        throw std::logic_error("no panel event of that kind");
    }

    // The records of the last PSTN board image the panel received: address -> data.
    std::map<int, QByteArray> SentImageRecords() const
    {
        const QList<QByteArray> pages = panels.sim().PagesWritten(EqvProgrammingPage_Type::ppPERIPHERAL);
        if (pages.size() < kImageParts)
            return {};
        QByteArray image;
        for (const QByteArray& part : pages.mid(pages.size() - kImageParts))
            image += part;
        std::map<int, QByteArray> records;
        for (int at = 0; at + 3 <= kImageData && at + 3 <= image.size();) {
            const int address = quint8(image[at]) << 8 | quint8(image[at + 1]);
            const int length = quint8(image[at + 2]);
            if (address == 0)
                break;
            records[address] = image.mid(at + 3, length);
            at += 3 + length;
        }
        return records;
    }
};

quint32 Mask(const QByteArray& record)
{
    quint32 mask = 0;
    for (int i = 0; i < record.size() && i < 4; ++i)
        mask |= quint32(quint8(record[i])) << (8 * i);
    return mask;
}

TEST_P(DiallerRowsSim, ABoardReadShowsTheDiallersTargetOnRow01)
{
    const int row = RowOf(EPanelEvent_Type::peAUTO_ALARM);
    ASSERT_EQ(row, 0);
    const int entry1 = PstnColumn(1);
    ASSERT_GT(entry1, 0);
    EXPECT_EQ(Cell(row, entry1), QString());

    RunCommand(page.tbtnUploadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(panels.sim().CountRequests(u"START_BRIDGE_READ"_s), 1);
    EXPECT_TRUE(Dialler(EPanelEvent_Type::peAUTO_ALARM).Target(0));
    EXPECT_EQ(Cell(row, entry1), u"x"_s);
    EXPECT_FALSE(host.busy);
}

TEST_P(DiallerRowsSim, TicksOnRows01And02AreSentInTheBoardImage)
{
    const int alarm = RowOf(EPanelEvent_Type::peAUTO_ALARM);
    const int fault = RowOf(EPanelEvent_Type::peAUTO_FAULT);
    ASSERT_EQ(alarm, 0);
    ASSERT_EQ(fault, 1);
    page.sgPanelEventsClick(Grid().index(alarm, PstnColumn(2)));
    page.sgPanelEventsClick(Grid().index(fault, PstnColumn(10)));
    EXPECT_EQ(Cell(alarm, PstnColumn(2)), u"x"_s);
    EXPECT_EQ(Cell(fault, PstnColumn(10)), u"x"_s);

    RunCommand(page.tbtnDownloadEvents);
    EXPECT_EQ(host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(panels.sim().CountLog(u"pstn programmed: "_s), 1);
    const std::map<int, QByteArray> records = SentImageRecords();
    ASSERT_EQ(records.count(611), 1u);
    ASSERT_EQ(records.count(612), 1u);
    EXPECT_EQ(Mask(records.at(611)), 1u << 1);  // entry 2
    EXPECT_EQ(Mask(records.at(612)), 1u << 9);  // entry 10
    // The panel's own events of those kinds, which reach nothing, are left as they were.
    EXPECT_FALSE(PanelOwn(EPanelEvent_Type::peAUTO_ALARM).Target(1));
    EXPECT_FALSE(PanelOwn(EPanelEvent_Type::peAUTO_FAULT).Target(9));
    EXPECT_FALSE(host.busy);
}

TEST_P(DiallerRowsSim, Rows01To03OfferNoMessageList)
{
    for (EPanelEvent_Type kind : {EPanelEvent_Type::peAUTO_ALARM, EPanelEvent_Type::peAUTO_FAULT, EPanelEvent_Type::peAUTO_LOGIC_FAULT}) {
        const int row = RowOf(kind);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(Grid().MessageEditable(row)) << row;
        page.sgPanelEventsClick(Grid().index(row, Grid().MessageColumn()));
        EXPECT_EQ(page.sgPanelEvents->findChildren<QComboBox*>(), QList<QComboBox*>()) << row;
    }
    // The panel's events from row 04 on keep it.
    const int panelAlarm = RowOf(EPanelEvent_Type::pePANEL_ALARM);
    EXPECT_TRUE(Grid().MessageEditable(panelAlarm));
    page.sgPanelEventsClick(Grid().index(panelAlarm, Grid().MessageColumn()));
    EXPECT_EQ(page.sgPanelEvents->findChildren<QComboBox*>().size(), 1);
}

std::string ModelName(const ::testing::TestParamInfo<Epanel_Variant>& model)
{
    return model.param == Epanel_Variant::pvQV763 ? "QV763" : "QV783";
}

INSTANTIATE_TEST_SUITE_P(FirstFamily, DiallerRowsSim, ::testing::Values(Epanel_Variant::pvQV763, Epanel_Variant::pvQV783),
                         ModelName);
}  // namespace
