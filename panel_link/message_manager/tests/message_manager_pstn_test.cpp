// The PSTN and IP communicator operations against the simulated panel and its simulated PSTN
// board: what one panel model writes comes back whole into a fresh one, and failures are
// reported with the panel's codes and the operation's texts, leaving the model as it was.
#include "common/xml/xml_date_time.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/message_manager/qv_panel_mm_view.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/message_manager_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {
using namespace model_pages;
using enum EAddBkEntryBehaviour_Type;
using enum E_TelemonitoringProtocol_Type;

// The bridged read raises the reply time-out to 2.5 s; a tenth of it keeps the tests quick
// without racing the simulator.
class TenthTiming final : public IMessageManagerTiming
{
public:
    // The pause between attempts is dropped, so a retry costs no wall time.
    void Sleep(int) override {}
    // Divides the raised time-out by ten, so the bridged read's 2500 ms becomes 250 ms; the
    // failure test then checks that the channel's own time-out comes back afterwards.
    int RaisedReplyTimeoutMs(int ms) override { return ms / 10; }
};

// Every fresh panel shares this start, so two panels made at different moments give identical XML;
// otherwise their supervision starts would differ and no round trip could compare equal.
const QDateTime kFixedStart = WallClockDateTime(QDate(2026, 1, 2), QTime(3, 4));

// A panel of the kind at its defaults, with its communicators' periodic test starting at one
// fixed time (a new panel's starts when it is made).
std::unique_ptr<TQVPanel> FreshPanel(const SPanelKind& kind)
{
    auto panel = NewPanel(kind);
    // The PSTN communicator is dereferenced unconditionally, while the IP one is set only when the
    // panel kind has it.
    panel->CommunicatorPSTN()->SupervisionStartTime = kFixedStart;
    if (TQV733IP* ip = panel->CommunicatorIP())
        ip->SupervisionStartTime = kFixedStart;
    return panel;
}

// The communicators and every event that a communicator reports, as XML.
std::string CommunicatorsXml(const TQVPanel& panel)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("communicators");
    panel.CommunicatorPSTN()->ToXmlNode(root.append_child("pstn"));
    if (const TQV733IP* ip = panel.CommunicatorIP())
        ip->ToXmlNode(root.append_child("ip"));
    // Walks every raw event index and skips null events and those tied to no communicator, so only
    // communicator events enter the comparison.
    for (quint16 i = 0; i < panel.NUM_EVENTS(); ++i) {
        const TComm_Event* event = panel.GetRawEvent(i);
        if (event && event->CommType() != EPanelCommunicator_Type::pcNONE)
            event->ToXmlNode(root.append_child("event"));
    }
    // One string per model lets a whole round trip be checked with a single equality, and gtest
    // prints the differing text.
    std::ostringstream out;
    document.save(out);
    return out.str();
}

// The panel events that the event pages carry for the communicator, with their slot (0-12).
template <class Take>
void ForEachPanelEvent(const TQVPanel& panel, EPanelCommunicator_Type communicator, Take take)
{
    // Slot s asks for panel event number s + 4, so slots 0 to 12 cover event numbers 4 to 16; an
    // event the communicator does not carry comes back null and is skipped.
    for (int slot = 0; slot < 13; ++slot) {
        if (TComm_Event* event = panel.GetEvent(EEventOwner_Type::evoPANEL, static_cast<quint8>(slot + 4), communicator))
            take(*event, slot);
    }
}

void SetTargetPattern(TComm_Event& event, int slot)
{
    // Target i is set when i + slot is a multiple of three: slot 0 sets targets 0, 3, 6…, slot 1
    // sets 2, 5, 8…, so neighbouring events differ and an event read into the wrong slot shows.
    for (int i = 0; i < event.NUM_AVAILABLE_TARGETS(); ++i)
        event.SetTarget(i, (i + slot) % 3 == 0);
}

// What each family of operations carries, set to values other than the defaults.
void ProgramAddressBookLabels(TQVPanel& panel)
{
    // Full-width names: the page pads a shorter one with blanks, which come back.
    for (int n = 1; n <= 32; ++n)
        panel.CommunicatorPSTN()->Entry(n)->SetName(QStringLiteral("Call list number %1").arg(n, 3, 10, QLatin1Char('0')));
}

void ProgramMessageLabels(TQVPanel& panel)
{
    // Each label carries its own index, so a label stored at the wrong position shows in the XML;
    // the degree sign takes a non-ASCII character through the page.
    for (int i = 0; i < TQV733Pstn::NUM_ENTRIES_MESSAGES; ++i)
        panel.CommunicatorPSTN()->VoiceMessage(i).SetName(QStringLiteral("Messaggio n\u00B0 %1").arg(i));
}

void ProgramSiaCodes(TQVPanel& panel)
{
    ForEachPanelEvent(panel, EPanelCommunicator_Type::pcPSTN, [](TComm_Event& event, int slot) {
        // Each slot gets its own pair: slot 0 is "AZ", slot 1 "BY", slot 12 "MN".
        event.SiaCode = {static_cast<char>('A' + slot), static_cast<char>('Z' - slot)};
    });
}

void ProgramCidCodes(TQVPanel& panel)
{
    // Slot 0 gets 0x1A0, slot 1 0x1B1, slot 12 0x1A0 + 0xCC = 0x26C, so no two events share a
    // code.
    ForEachPanelEvent(panel, EPanelCommunicator_Type::pcPSTN,
                      [](TComm_Event& event, int slot) { event.CidCode = static_cast<quint16>(0x1A0 + 0x11 * slot); });
}

void ProgramEventTargets(TQVPanel& panel)
{
    ForEachPanelEvent(panel, EPanelCommunicator_Type::pcPSTN, SetTargetPattern);
}

void ProgramEventMessages(TQVPanel& panel)
{
    // Message ids run from 8 for slot 0 to 20 for slot 12, one per event.
    ForEachPanelEvent(panel, EPanelCommunicator_Type::pcPSTN,
                      [](TComm_Event& event, int slot) { event.Id_Vocale = static_cast<quint8>(slot + 8); });
}

void ProgramIpEvents(TQVPanel& panel)
{
    // IP events get the same target pattern as the PSTN ones, and every receiver gets the same
    // customer code.
    ForEachPanelEvent(panel, EPanelCommunicator_Type::pcIP, SetTargetPattern);
    for (int i = 0; i < TQV733IP::kReceivers; ++i)
        panel.CommunicatorIP()->Receiver(i)->SiaCustomerCode = QStringLiteral("7A3F");
}

void ProgramPeriodicTest(TQVPanel& panel)
{
    // A start other than kFixedStart, with a period of 36 hours, that is 129600 s.
    panel.CommunicatorPSTN()->SupervisionStartTime = WallClockDateTime(QDate(2027, 5, 6), QTime(7, 8));
    panel.CommunicatorPSTN()->SupervisionPeriod_s = 36 * 3600;
}

// What the board image carries: the address book's numbers, behaviours and customer codes, the
// dialling settings and the dialler's own events (their voice messages are fixed by the board).
void ProgramBoard(TQVPanel& panel)
{
    TQV733Pstn& pstn = *panel.CommunicatorPSTN();
    // Chosen by n % 4: entry 1 plays a voice message, 2 telemonitors over Contact-ID, 3 over SIA,
    // 4 does nothing, and entry 5 starts the cycle again.
    const struct {
        EAddBkEntryBehaviour_Type behaviour;
        E_TelemonitoringProtocol_Type protocol;
    } kinds[] = {{pbNONE, tmpNONE}, {pbVOICE_MESSAGE, tmpNONE}, {pbTELEMONITORING, tmpCID}, {pbTELEMONITORING, tmpSIA}};
    for (int n = 1; n <= 32; ++n) {
        TQV733PstnAddBkEntry& entry = *pstn.Entry(n);
        // Entry 1 dials "0039,1037" and entry 2 "0039,1074"; every fifth entry also ends in ",,9",
        // so numbers with trailing commas are covered.
        entry.number = QStringLiteral("0039,%1").arg(1000 + 37 * n) + (n % 5 == 0 ? QStringLiteral(",,9") : QString());
        entry.SetBehaviour(kinds[n % 4].behaviour);
        entry.tmProtocol = kinds[n % 4].protocol;
        // Four upper-case hex digits: entry 1 is 0xA0B1 + 97 = 0xA112, giving "A112", and entry 32
        // gives "ACD1", so all 32 codes keep four digits.
        entry.customerCode = QStringLiteral("%1").arg(0xA0B1 + 97 * n, 4, 16, QLatin1Char('0')).toUpper();
    }
    pstn.CheckTonePresence = true;
    pstn.PlayAfter = E_MessagePlayTrigger_Type::mptDELAY;
    pstn.PlayDelay = 7;
    pstn.NumberOfRings = 4;
    pstn.CallAttempts = 5;
    pstn.Iterations = 2;
    pstn.CallAllTelemonitorings = true;
    pstn.BypassAnsweringMachine = true;
    // The dialler's internal events 1 to 3; an event the panel kind lacks is skipped, and their
    // voice message is left alone because the board fixes it.
    for (int k = 1; k <= 3; ++k) {
        TComm_Event* event = panel.GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, static_cast<quint8>(k),
                                            EPanelCommunicator_Type::pcPSTN);
        if (!event)
            continue;
        SetTargetPattern(*event, k);
        // Contact-ID codes 0x3B1 to 0x3B3 and SIA codes "Y1" to "Y3".
        event->CidCode = static_cast<quint16>(0x3B0 + k);
        event->SiaCode = {'Y', static_cast<char>('0' + k)};
    }
}

// One family of operations: how to change the model, plus the manager member functions that write
// and read it, called through member pointers.
struct SRoundTrip {
    const char* name;
    void (*program)(TQVPanel& panel);
    // The round trip calls it as (code, true, asSinglePage, true), where the third argument
    // chooses single pages or a block run.
    bool (TQVMessageManager::*write)(EmmErrorCode&, bool, bool, bool);
    bool (TQVMessageManager::*read)(EmmErrorCode&, bool);
    // The image takes effect when the board's programming starts.
    bool programPeripheral = false;
};

const SRoundTrip kRoundTrips[] = {
    {"address book labels", ProgramAddressBookLabels, &TQVMessageManager::WritePSTNAddressBookLabels,
     &TQVMessageManager::ReadPSTNAddressBookLabels},
    {"voice message labels", ProgramMessageLabels, &TQVMessageManager::WritePSTNMessagesLabels,
     &TQVMessageManager::ReadPSTNMessagesLabels},
    {"SIA codes", ProgramSiaCodes, &TQVMessageManager::WritePSTNSiaCodes, &TQVMessageManager::ReadPSTNSiaCodes},
    {"Contact-ID codes", ProgramCidCodes, &TQVMessageManager::WritePSTNCidCodes, &TQVMessageManager::ReadPSTNCidCodes},
    {"event targets", ProgramEventTargets, &TQVMessageManager::WritePSTNPanelEventsTargets,
     &TQVMessageManager::ReadPSTNPanelEventsTargets},
    {"event voice messages", ProgramEventMessages, &TQVMessageManager::WritePSTNPanelEventsMessages,
     &TQVMessageManager::ReadPSTNPanelEventsMessages},
    {"IP events", ProgramIpEvents, &TQVMessageManager::WriteIPEventsData, &TQVMessageManager::ReadIPEventsData},
    {"periodic test", ProgramPeriodicTest, &TQVMessageManager::WriteCommunicatorsPeriodicTestData,
     &TQVMessageManager::ReadCommunicatorsPeriodicTestData},
    {"PSTN board", ProgramBoard, &TQVMessageManager::WritePSTNBridgedData, &TQVMessageManager::ReadPSTNBridgedData,
     true},
};

// A panel model with its own channel to the simulator and its own manager.
class LinkedPanel
{
public:
    // Members are built in declaration order. The view needs the panel, and the manager needs both
    // the channel and the view, so reordering the fields would hand them objects not yet built.
    LinkedPanel(std::unique_ptr<TQVPanel> panel, const PanelSimFixture& sim, SimLink link, IMessageManagerTiming& timing)
        : panel_(std::move(panel)), view_(*panel_), channel_(SimChannel(link, sim)),
          manager_(QStringLiteral("MessageManager"), nullptr, channel_.get(), &view_)
    {
        manager_.SetTiming(&timing);
    }
    TQVPanel& Panel() { return *panel_; }
    ManagerUnderTest& Manager() { return manager_; }
    TCommunicationChannel& Channel() { return *channel_; }

private:
    std::unique_ptr<TQVPanel> panel_;
    TQVPanelMmView view_;
    std::unique_ptr<TCommunicationChannel> channel_;
    ManagerUnderTest manager_;
};

struct SFamilyLink {
    const SPanelKind* kind;
    SimLink link;
};

QStringList FamilyArguments(const SPanelKind& kind)
{
    // The simulator is started as family "1" for a ptQV733 panel and as "2" for any other kind.
    return {QStringLiteral("--family"), kind.type == Epanel_Type::ptQV733 ? QStringLiteral("1") : QStringLiteral("2")};
}

std::string Detail(const TQVMessageManager& manager)
{
    return manager.LastAdditionalErrorInfo().toStdString();
}

class CommunicatorRoundTrip : public ::testing::TestWithParam<SFamilyLink>
{
protected:
    ModelPanels panels;
    // Built from the test parameter, so each instantiation runs its own simulator of the matching
    // family.
    PanelSimFixture sim{FamilyArguments(*GetParam().kind)};
    TenthTiming timing;
};
} // namespace

// Each family of operations alone: a model with those fields changed writes them (single pages
// and block runs in turn), and a fresh model reads them back to the same communicators' XML.
TEST_P(CommunicatorRoundTrip, FreshModelReadsBackWhatWasWritten)
{
    const SPanelKind& kind = *GetParam().kind;
    // XML of an untouched panel; each program must change something relative to it.
    const std::string defaults = CommunicatorsXml(*FreshPanel(kind));
    bool asSinglePage = false;
    for (const SRoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        // Alternates starting with true: address book labels go as single pages, voice message
        // labels as a block run, and so on down the table.
        asSinglePage = !asSinglePage;
        // Writer and reader are separate models on separate channels, so the reader can get the
        // values only through the simulator.
        LinkedPanel writer(FreshPanel(kind), sim, GetParam().link, timing);
        trip.program(writer.Panel());
        const std::string written = CommunicatorsXml(writer.Panel());
        ASSERT_NE(written, defaults) << "the fields changed must differ from a new panel's";

        EmmErrorCode code = mmeNONE;
        // On failure the message shows the numeric code and the manager's detail text.
        ASSERT_TRUE((writer.Manager().*trip.write)(code, true, asSinglePage, true)) << int{code} << Detail(writer.Manager());
        // Only the board trip sets this; the board keeps the image until its programming is
        // started.
        if (trip.programPeripheral) {
            ASSERT_TRUE(writer.Manager().SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, code, true))
                << Detail(writer.Manager());
        }
        LinkedPanel reader(FreshPanel(kind), sim, GetParam().link, timing);
        ASSERT_TRUE((reader.Manager().*trip.read)(code, true)) << int{code} << Detail(reader.Manager());
        EXPECT_EQ(CommunicatorsXml(reader.Panel()), written);
        // A completed read leaves its channel closed.
        EXPECT_FALSE(reader.Channel().isOpen());
    }
    // Counted across all trips: only the board trip starts programming, so exactly one such line
    // is expected.
    EXPECT_EQ(sim.CountLog(QStringLiteral("pstn programmed: ")), 1);
    // The single bridged read closed its bridge after reading exactly these sections, in this
    // order.
    EXPECT_EQ(sim.CountLog(QStringLiteral("pstn read bridge closed after sections 300 320 321 322 323 611 612 613 621 "
                                          "622 623 631 632 633 641 642 643 101 112 123 141 181")),
              1);
}

INSTANTIATE_TEST_SUITE_P(Families, CommunicatorRoundTrip,
                         ::testing::Values(SFamilyLink{&FirstFamily(), SimLink::Serial},
                                           SFamilyLink{&SecondFamily(), SimLink::Tcp}),
                         [](const auto& param) {
                             // Each link appears in just one parameter, so the name is unique per
                             // instantiation.
                             return std::string(param.param.link == SimLink::Serial ? "FirstOverSerial" : "SecondOverTcp");
                         });

namespace {
struct SFailureCase {
    const char* name;
    // Simulator modes set before the case runs; an empty list leaves the simulator in its cleared
    // state.
    std::vector<const char*> modes;
    std::function<bool(ManagerUnderTest& manager, EmmErrorCode& code)> operation;
    EmmErrorCode code;
    const char* detail;
    // The request kind whose count is compared with requests once the operation has run.
    const char* countedRequest;
    int requests;
    // Defaults to the manager's usual attempt count; a lower value makes the retries stop sooner.
    std::uint8_t attempts = TQVMessageManager::kDefaultNumAttempts;
    // The sections were all read before the stop failed: the model has taken them.
    bool modelTaken = false;
};

bool ReadBoard(ManagerUnderTest& manager, EmmErrorCode& code)
{
    // Passes false where the round trip passes true as the read's second argument.
    return manager.ReadPSTNBridgedData(code, false);
}

// A periodic test page with a period but the 31st of February for its start.
bool ReadImpossiblePeriodicTest(ManagerUnderTest& manager, EmmErrorCode& code)
{
    QByteArray page(64, '\0');
    page[3] = 31;
    page[4] = 2;
    page[5] = 27;
    page[6] = 24;
    // If writing the page directly fails, returning true makes the caller's EXPECT_FALSE fail, so
    // a failed setup is not taken for the read's expected failure.
    if (!manager.PanelRequest(PcToQvMsgWriteSinglePage(EqvProgrammingPage_Type::ppDATE_TIME_PERIOD_OF_PERIODIC_TEST, 0, 0,
                                                       page, true),
                              code, {}, nullptr))
        return true;
    return manager.ReadCommunicatorsPeriodicTestData(code, false);
}

// Two traced cases: "section that does not come, then no stop" runs two attempts and expects two
// STOP_BRIDGE_READ requests; the last case runs one attempt, fails only at the stop and marks the
// model as taken.
const SFailureCase kFailures[] = {
    {"page of another size", {"ShortReply@0xBE02"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.ReadPSTNSiaCodes(c, false); }, mmeWRONG_PAGE_CHECKSUM,
     "Reading Panel Events Sia Codes for PSTN Communicator ", "READ_PARAMETERS", 1},
    {"labels of another size", {"ShortReply@0xBE02"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.ReadPSTNAddressBookLabels(c, false); },
     mmeWRONG_DATA_RECEIVED, "Reading PSTN Communicator Address Book Labels", "READ_PARAMETERS", 3},
    {"a part refused stops the labels", {"ErrorReply:8@0xBE02"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.ReadPSTNMessagesLabels(c, false); },
     mmeERROR_MESSAGE_RECEIVED, "Wrong Zone Index", "READ_PARAMETERS", 3},
    {"periodic test start that is no date", {}, ReadImpossiblePeriodicTest, mmeWRONG_DATA_RECEIVED,
     "Read wrong Periodic test Data from panel", "READ_PARAMETERS", 1},
    {"single page refused", {"ErrorReply@0xBE03"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.WritePSTNAddressBookLabels(c, false, true, false); },
     mmeERROR_MESSAGE_RECEIVED, "Wrong Command Writing PSTN Communicator Address Book Labels 1 of 3",
     "WRITE_SINGLE_PAGE", 3},
    {"block page refused, the run still ended", {"ErrorReply@0xBE04"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.WritePSTNBridgedData(c, false, false, false); },
     mmeERROR_MESSAGE_RECEIVED, "Wrong Command Writing Internal Programming for PSTN Communicator Page (b)0",
     "WRITING_END", 1},
    {"writing end refused", {"ErrorReply@0xBE05"},
     [](ManagerUnderTest& m, EmmErrorCode& c) { return m.WriteIPEventsData(c, false, false, true); },
     mmeERROR_MESSAGE_RECEIVED,
     "Writing Panel events Target Receivers for IP Communicator Wrong Command Sending End Writing: Error occurred",
     "WRITING_END", 3},
    {"bridge refused", {"ErrorReply:11@0xBE0E"}, ReadBoard, mmeERROR_MESSAGE_RECEIVED,
     "Wrong peripheral index firmware upgrade", "START_BRIDGE_READ", 3},
    {"section whose place does not answer it", {"WrongSection:101"}, ReadBoard, mmeWRONG_DATA_RECEIVED,
     "Read Fail on Section 101", "STOP_BRIDGE_READ", 1},
    {"section that does not come, then no stop", {"WrongSection:631", "NoReply@0xBE10"}, ReadBoard,
     mmeWRONG_DATA_RECEIVED, "Read Fail on Section 631", "STOP_BRIDGE_READ", 2, 2},
    {"no stop after every section was read", {"NoReply@0xBE10"}, ReadBoard, mmeTIMED_OUT,
     "Stop Bridge mode request failed", "START_BRIDGE_READ", 1, 1, true},
};

class CommunicatorFailures : public ::testing::Test
{
protected:
    ModelPanels panels;
    // Started with no family arguments; every case in the loop shares it, so modes and counts
    // carry over unless reset.
    PanelSimFixture sim;
    TenthTiming timing;
};
} // namespace

// Each failure gives its code and detail after the requests the retry rules allow, closes the
// channel with its own reply time-out back and changes nothing of the model.
TEST_F(CommunicatorFailures, ReportTheCauseAndLeaveTheModel)
{
    for (const SFailureCase& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        // Clears the previous case's modes so they cannot affect this one.
        sim.Control(QStringLiteral("clear"));
        for (const char* mode : failure.modes)
            sim.Control(QStringLiteral("mode ") + QLatin1String(mode));
        LinkedPanel linked(FreshPanel(SecondFamily()), sim, SimLink::Tcp, timing);
        linked.Manager().SetNumAttempts(failure.attempts);
        // Recorded before the operation so the check can show that any raised reply time-out was
        // put back.
        const int configuredTimeout = linked.Channel().InitCanaleTcp.ReadTimeout;
        const std::string before = CommunicatorsXml(linked.Panel());
        // The simulator counts across cases, so this case's requests are the difference from this
        // value.
        const int requestsBefore = sim.CountRequests(QLatin1String(failure.countedRequest));

        EmmErrorCode code = mmeNONE;
        EXPECT_FALSE(failure.operation(linked.Manager(), code));
        EXPECT_EQ(code, failure.code);
        EXPECT_EQ(linked.Manager().LastAdditionalErrorInfo(), QLatin1String(failure.detail));
        EXPECT_EQ(sim.CountRequests(QLatin1String(failure.countedRequest)) - requestsBefore, failure.requests);
        EXPECT_FALSE(linked.Channel().isOpen());
        EXPECT_EQ(linked.Channel().InitCanaleTcp.ReadTimeout, configuredTimeout) << "the raised time-out is put back";
        // With modelTaken the sections were stored before the stop failed, so the model is not
        // compared.
        if (!failure.modelTaken) {
            EXPECT_EQ(CommunicatorsXml(linked.Panel()), before);
        }
    }
}

TEST_F(CommunicatorFailures, NoFirePanelModelNoRequest)
{
    // The fake panel is not a fire panel model, so the manager refuses with mmeUNKNOWN_PANEL_TYPE.
    FakePanel fake;
    auto channel = SimChannel(SimLink::Tcp, sim);
    TQVMessageManager manager(QStringLiteral("MessageManager"), nullptr, channel.get(), &fake);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.ReadPSTNSiaCodes(code, false));
    EXPECT_EQ(code, mmeUNKNOWN_PANEL_TYPE);
    // Zero requests show that the panel check comes before any traffic.
    EXPECT_EQ(sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 0);
}

// The image goes as eight block pages for the board and one writing end; the board takes it
// when its programming starts.
TEST_F(CommunicatorFailures, BoardImageIsEightBlockPagesAndOneWritingEnd)
{
    LinkedPanel linked(FreshPanel(FirstFamily()), sim, SimLink::Tcp, timing);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(linked.Manager().WritePSTNBridgedData(code, false, false, true)) << Detail(linked.Manager());
    const QStringList pages = sim.Requests(QStringLiteral("WRITE_BLOCK_PAGE"));
    ASSERT_EQ(pages.size(), 8);
    EXPECT_EQ(sim.CountRequests(QStringLiteral("WRITING_END")), 1);
    // After the writing end the channel stays open, unlike after a read.
    EXPECT_TRUE(linked.Channel().isOpen());
    // Starting the board's programming makes it take the image, and the simulator then logs the
    // 113 records.
    ASSERT_TRUE(linked.Manager().SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, code, true));
    EXPECT_EQ(sim.CountLog(QStringLiteral("pstn programmed: 113 records")), 1);
}

// The options page's presence byte: bit 0 PSTN fitted, bit 4 enabled; bit 1 IP fitted, bit 5
// enabled.
TEST(CommunicatorPresence, ComesFromTheOptionsPage)
{
    ModelPanels panels;
    PanelSimFixture firstFamily(FamilyArguments(FirstFamily()));
    TenthTiming timing;
    LinkedPanel linked(FreshPanel(FirstFamily()), firstFamily, SimLink::Tcp, timing);
    const struct {
        quint8 flags;
        Epresence_Type pstn;
        Epresence_Type ip;
    } cases[] = {
        {0x11, Epresence_Type::prtPRESENT_AND_ENABLED, Epresence_Type::prtNOT_PRESENT},
        {0x22, Epresence_Type::prtNOT_PRESENT, Epresence_Type::prtPRESENT_AND_ENABLED},
        {0x03, Epresence_Type::prtPRESENT_NOT_ENABLED, Epresence_Type::prtPRESENT_NOT_ENABLED},
    };
    for (const auto& c : cases) {
        QByteArray page(64, '\0');
        // Worked cases: 0x11 sets bits 0 and 4, so PSTN is fitted and enabled; 0x22 sets bits 1
        // and 5, the same for IP; 0x03 sets both fitted bits and no enabled bit.
        page[50] = static_cast<char>(c.flags);
        EmmErrorCode code = mmeNONE;
        // The options page is written directly, so the presence reads that follow see exactly
        // these flags.
        ASSERT_TRUE(linked.Manager().PanelRequest(
            PcToQvMsgWriteSinglePage(EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0, page, true), code, {}, nullptr));
        EXPECT_EQ(linked.Manager().ReadCommunicatorPresence(code, EPanelCommunicator_Type::pcPSTN), c.pstn) << c.flags;
        EXPECT_EQ(linked.Manager().ReadCommunicatorPresence(code, EPanelCommunicator_Type::pcIP), c.ip) << c.flags;
        // pcNONE gives prtNONE whatever the flags are.
        EXPECT_EQ(linked.Manager().ReadCommunicatorPresence(code, EPanelCommunicator_Type::pcNONE), Epresence_Type::prtNONE);
        // Each presence read leaves the channel closed when it is done.
        EXPECT_FALSE(linked.Channel().isOpen());
    }
    // With a reply of the wrong size, presence falls back to prtNONE, and the failure comes
    // through the code and the detail text.
    firstFamily.Control(QStringLiteral("mode ShortReply@0xBE02"));
    EmmErrorCode code = mmeNONE;
    EXPECT_EQ(linked.Manager().ReadCommunicatorPresence(code, EPanelCommunicator_Type::pcPSTN), Epresence_Type::prtNONE);
    EXPECT_EQ(code, mmeWRONG_PAGE_CHECKSUM);
    EXPECT_EQ(linked.Manager().LastAdditionalErrorInfo(), QStringLiteral("Reading Communicator presence"));
}
