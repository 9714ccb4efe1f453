/*
 * Keeps one table of defaults per event subtype and copies a Contact-ID code, an SIA code or a
 * trigger bit from the row of an event's subtype. DefaultsOfEvent turns a subtype into a row
 * index. Each of the three defaultThe methods looks up its own row and does nothing when there is
 * none, so they are independent of one another and can be called in any order.
 */
#include "panel_model/communicators/qv_comm_event.h"

#include "common/codecs/hex_text.h"
#include "common/events/global_event_mask.h"

#include <QLatin1StringView>
#include <array>

namespace {

// By subtype, from peAUTO_ALARM (1) to pePERIODIC_REPORT (16).
constexpr std::array<SEventDefaults, 16> kEventDefaults{{
    {"11A", "FA", [](TGlobalEventMask& m) { m.CommInternal().InternalAlarm = true; }},      // peAUTO_ALARM
    {"3AA", "FT", [](TGlobalEventMask& m) { m.CommInternal().InternalFault = true; }},      // peAUTO_FAULT
    {"571", "LF", [](TGlobalEventMask& m) { m.CommInternal().InternalLogicFault = true; }}, // peAUTO_LOGIC_FAULT
    {"11A", "FA", [](TGlobalEventMask& m) { m.Panel().Alarm = true; }},                     // pePANEL_ALARM
    {"118", "FG", [](TGlobalEventMask& m) { m.Panel().Prealarm = true; }},                  // pePANEL_PREALARM
    {"2AA", "FS", [](TGlobalEventMask& m) { m.Panel().Warning = true; }},                   // pePANEL_WARNING
    {"3AA", "FT", [](TGlobalEventMask& m) { m.Panel().Fault = true; }},                     // pePANEL_FAULT
    {"6A4", "FX", [](TGlobalEventMask& m) { m.Panel().WalkTest = true; }},                  // pePANEL_TEST
    {"3A1", "AT", [](TGlobalEventMask& m) { m.Panel().Fault_220V = true; }},                // peAC_MAINS_FAULT
    {"3A2", "YT", [](TGlobalEventMask& m) { m.Panel().Low_Battery = true; }},               // peLOW_BATTERY
    {"311", "YM", [](TGlobalEventMask& m) { m.Panel().No_Battery = true; }},                // peNO_BATTERY
    {"32A", "YA", [](TGlobalEventMask& m) { m.Panel().OutputFault = true; }},               // pePANEL_OUTPUT_FAULT
    {"331", "FT", [](TGlobalEventMask& m) { m.Panel().LoopFault = true; }},                 // peLOOP_FAULT
    {"31A", "FT", [](TGlobalEventMask& m) { m.Panel().EarthFault = true; }},                // peEARTH_FAULT
    {"751", "NT", [](TGlobalEventMask& m) { m.Panel().Rs485Fault = true; }},                // peNETWORK_FAULT
    {"6A2", "RP", [](TGlobalEventMask& m) { m.CommInternal().PeriodicTest = true; }},       // pePERIODIC_REPORT
}};

} // namespace

const SEventDefaults* DefaultsOfEvent(std::uint8_t subtype)
{
    // The top bit is masked off before the row is chosen. For example, 0x81 becomes 1 and picks
    // row 0, 0 or 0x80 gives row -1, and 17 gives row 16; the last two both return nullptr.
    const int row = (subtype & 0x7F) - 1;
    return row >= 0 && row < static_cast<int>(kEventDefaults.size()) ? &kEventDefaults[static_cast<std::size_t>(row)]
                                                                      : nullptr;
}

void TQVComm_Event::defaultTheCID()
{
    if (const SEventDefaults* defaults = DefaultsOfEvent(RawEvtSubtype()))
        CidCode = static_cast<quint16>(HexTextToInt(QLatin1StringView(defaults->ContactId)));
}

void TQVComm_Event::defaultTheSIA()
{
    // Only the two letters are copied; the string's terminating zero is not.
    if (const SEventDefaults* defaults = DefaultsOfEvent(RawEvtSubtype()))
        SiaCode = {defaults->Sia[0], defaults->Sia[1]};
}

void TQVComm_Event::defaultTheTrigger()
{
    // The row's function switches on a single bit and leaves the rest of Trigger_Mask as it was,
    // so any bits set earlier stay set.
    if (const SEventDefaults* defaults = DefaultsOfEvent(RawEvtSubtype()))
        defaults->SwitchOnTrigger(Trigger_Mask);
}
