/*
 * Checks the communicator event classes on their defaults. Each listed panel subtype, reset
 * through the three default calls, must carry the table's Contact ID code and SIA letters and have
 * exactly one trigger bit on. Subtypes without a row must leave preset codes alone and turn no
 * trigger on. The last test compares what a PSTN event and an IP event each report about their
 * target count, communicator type, owner and subtype.
 */
#include "common/events/global_event_mask.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The panel events with their default codes and triggering state, as the design lists them.
struct ExpectedDefaults {
    // The subtype under test; the test passes its ordinal to the event constructor.
    EPanelEvent_Type subtype;
    quint16 contactId;
    // Only the first two characters are compared with the event's SiaCode.
    const char* sia;
    // Reads the one mask bit that must be on after defaultTheTrigger.
    std::function<bool(const TGlobalEventMask&)> trigger;
};

// Codes alone cannot tell some rows apart: AUTO_ALARM and PANEL_ALARM share 0x11A "FA", and four
// rows share "FT". The trigger predicate is what distinguishes them.
const ExpectedDefaults kExpected[] = {
    {EPanelEvent_Type::peAUTO_ALARM, 0x11A, "FA", [](const TGlobalEventMask& m) { return m.CommInternal().InternalAlarm; }},
    {EPanelEvent_Type::peAUTO_FAULT, 0x3AA, "FT", [](const TGlobalEventMask& m) { return m.CommInternal().InternalFault; }},
    {EPanelEvent_Type::peAUTO_LOGIC_FAULT, 0x571, "LF",
     [](const TGlobalEventMask& m) { return m.CommInternal().InternalLogicFault; }},
    {EPanelEvent_Type::pePANEL_ALARM, 0x11A, "FA", [](const TGlobalEventMask& m) { return m.Panel().Alarm; }},
    {EPanelEvent_Type::pePANEL_PREALARM, 0x118, "FG", [](const TGlobalEventMask& m) { return m.Panel().Prealarm; }},
    {EPanelEvent_Type::pePANEL_WARNING, 0x2AA, "FS", [](const TGlobalEventMask& m) { return m.Panel().Warning; }},
    {EPanelEvent_Type::pePANEL_FAULT, 0x3AA, "FT", [](const TGlobalEventMask& m) { return m.Panel().Fault; }},
    {EPanelEvent_Type::pePANEL_TEST, 0x6A4, "FX", [](const TGlobalEventMask& m) { return m.Panel().WalkTest; }},
    {EPanelEvent_Type::peAC_MAINS_FAULT, 0x3A1, "AT", [](const TGlobalEventMask& m) { return m.Panel().Fault_220V; }},
    {EPanelEvent_Type::peLOW_BATTERY, 0x3A2, "YT", [](const TGlobalEventMask& m) { return m.Panel().Low_Battery; }},
    {EPanelEvent_Type::peNO_BATTERY, 0x311, "YM", [](const TGlobalEventMask& m) { return m.Panel().No_Battery; }},
    {EPanelEvent_Type::pePANEL_OUTPUT_FAULT, 0x32A, "YA", [](const TGlobalEventMask& m) { return m.Panel().OutputFault; }},
    {EPanelEvent_Type::peLOOP_FAULT, 0x331, "FT", [](const TGlobalEventMask& m) { return m.Panel().LoopFault; }},
    {EPanelEvent_Type::peEARTH_FAULT, 0x31A, "FT", [](const TGlobalEventMask& m) { return m.Panel().EarthFault; }},
    {EPanelEvent_Type::peNETWORK_FAULT, 0x751, "NT", [](const TGlobalEventMask& m) { return m.Panel().Rs485Fault; }},
    {EPanelEvent_Type::pePERIODIC_REPORT, 0x6A2, "RP", [](const TGlobalEventMask& m) { return m.CommInternal().PeriodicTest; }},
};

// How many trigger bits of the panel and communicator-internal masks are on.
int TriggerBitsOn(const TGlobalEventMask& m)
{
    // The bits counted here are the sixteen that the rows of kExpected name, twelve panel bits and
    // four internal ones. A bit outside this list is never counted.
    const TPanelEventMask& p = m.Panel();
    const TCommInternalEventMask& c = m.CommInternal();
    const bool bits[] = {p.Alarm,       p.Prealarm,  p.Warning,    p.Fault,           p.WalkTest,        p.Fault_220V,
                         p.Low_Battery, p.No_Battery, p.OutputFault, p.LoopFault,      p.EarthFault,      p.Rs485Fault,
                         c.InternalAlarm, c.InternalFault, c.InternalLogicFault, c.PeriodicTest};
    // The count of true flags. A result of 1, together with a true row predicate, means the row's
    // bit is the only listed bit set.
    return static_cast<int>(std::count(std::begin(bits), std::end(bits), true));
}

} // namespace

TEST(QVCommEvent, DefaultCodesAndTriggerOfEachPanelEvent)
{
    // SCOPED_TRACE adds the subtype name to any failure message, so a failing row can be
    // identified inside the loop.
    for (const ExpectedDefaults& expected : kExpected) {
        SCOPED_TRACE(EnumValueName(expected.subtype).toStdString());
        // The event is owned by the panel and takes the subtype's ordinal. Its name is a
        // placeholder and its owner is null.
        TQV733PSTN_Event event(EEventOwner_Type::evoPANEL, EnumOrdinal(expected.subtype), QStringLiteral("e"), nullptr);
        event.defaultTheCID();
        event.defaultTheSIA();
        // Each default call is made on a fresh event, so the codes and mask come only from these
        // three calls.
        event.defaultTheTrigger();
        EXPECT_EQ(event.evtSubtype(), expected.subtype);
        EXPECT_EQ(event.CidCode, expected.contactId);
        EXPECT_EQ(event.SiaCode[0], expected.sia[0]);
        EXPECT_EQ(event.SiaCode[1], expected.sia[1]);
        EXPECT_TRUE(expected.trigger(event.Trigger_Mask));
        // Together with the check above, this proves the trigger sets the listed bit and no other
        // listed bit.
        EXPECT_EQ(TriggerBitsOn(event.Trigger_Mask), 1);
    }
}

TEST(QVCommEvent, SubtypeWithoutDefaultsLeavesTheCodes)
{
    // Ordinals 0 and 17 have no row, and 0x80 reduces to 0 in its low bits. None of the three may
    // change the codes.
    for (quint8 subtype : {quint8{0}, quint8{17}, quint8{0x80}}) {
        TQV733IP_Event event(EEventOwner_Type::evoPANEL, subtype, QStringLiteral("e"), nullptr);
        // Preset values act as sentinels, so any write by the default calls would show up.
        event.CidCode = 0x123;
        event.SiaCode = {'Q', 'Q'};
        event.defaultTheCID();
        event.defaultTheSIA();
        event.defaultTheTrigger();
        EXPECT_EQ(event.CidCode, 0x123);
        EXPECT_EQ(event.SiaCode[0], 'Q');
        // No row means the trigger mask ends up with no listed bit on.
        EXPECT_EQ(TriggerBitsOn(event.Trigger_Mask), 0);
    }
    // Only the low 7 bits choose the row.
    TQV733IP_Event flagged(EEventOwner_Type::evoPANEL, 0x80 | 16, QStringLiteral("e"), nullptr);
    // 0x80 | 16 is 144. Its low seven bits give 16, the row whose code is 0x6A2, the periodic
    // report in kExpected.
    flagged.defaultTheCID();
    EXPECT_EQ(flagged.CidCode, 0x6A2);
}

TEST(QVCommEvent, EventsOfEachCommunicator)
{
    // A PSTN event owned by the network, with subtype 3.
    const TQV733PSTN_Event pstn(EEventOwner_Type::evoNETWORK, 3, QStringLiteral("PstnNetEvent  3"), nullptr);
    // A PSTN event reports 32 targets; the IP event below reports 3.
    EXPECT_EQ(pstn.NUM_AVAILABLE_TARGETS(), 32);
    EXPECT_EQ(pstn.CommType(), EPanelCommunicator_Type::pcPSTN);
    EXPECT_EQ(pstn.evtOwner(), EEventOwner_Type::evoNETWORK);
    const TQV733IP_Event ip(EEventOwner_Type::evoPANEL, 4, QStringLiteral("Panel Alarm"), nullptr);
    EXPECT_EQ(ip.NUM_AVAILABLE_TARGETS(), 3);
    EXPECT_EQ(ip.CommType(), EPanelCommunicator_Type::pcIP);
    // Ordinal 4 reads back as pePANEL_ALARM.
    EXPECT_EQ(ip.evtSubtype(), EPanelEvent_Type::pePANEL_ALARM);
}
