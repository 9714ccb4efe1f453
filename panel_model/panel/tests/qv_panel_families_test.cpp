// Every panel family, variant and network role built with the factory defaults of its tables.
// Each panel is described line by line (the description reads the model, never the tables
// that built it), and each description is compared with one written from the families' tables.
#include "common/generic_model/alarm_delay.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_event.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn_event.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_battery.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_psu.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

namespace {

// Writes a flag as 1 or 0, the form that every description line uses.
QString Bool(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Uses QString::number's shortest form, so 250.0 prints as 250 and 27.6 stays 27.6.
QString Number(double value)
{
    return QString::number(value);
}

// Lists the flags that are set, as panel.name and then internal.name, in the order of the two
// tables below and joined by commas. A mask with no flag set gives "-". Every expected panel event
// row names exactly one flag in this form.
QString TriggerBits(const TGlobalEventMask& mask)
{
    QStringList bits;
    const TPanelEventMask& panel = mask.Panel();
    const std::pair<bool, const char*> panelBits[] = {
        {panel.Alarm, "alarm"},     {panel.Prealarm, "prealarm"},     {panel.Warning, "warning"},
        {panel.Fault, "fault"},     {panel.WalkTest, "walkTest"},     {panel.Fault_220V, "mains"},
        {panel.Low_Battery, "lowBattery"}, {panel.No_Battery, "noBattery"}, {panel.OutputFault, "output"},
        {panel.LoopFault, "loop"},  {panel.EarthFault, "earth"},      {panel.Rs485Fault, "rs485"}};
    for (const auto& [on, name] : panelBits) {
        if (on)
            bits.append(QStringLiteral("panel.") + QLatin1StringView(name));
    }
    const TCommInternalEventMask& internal = mask.CommInternal();
    const std::pair<bool, const char*> internalBits[] = {{internal.InternalAlarm, "alarm"},
                                                         {internal.InternalFault, "fault"},
                                                         {internal.InternalLogicFault, "logicFault"},
                                                         {internal.PeriodicTest, "periodicTest"}};
    for (const auto& [on, name] : internalBits) {
        if (on)
            bits.append(QStringLiteral("internal.") + QLatin1StringView(name));
    }
    return bits.isEmpty() ? QStringLiteral("-") : bits.join(u',');
}

// Formats one event as its communicator kind, owner ordinal, raw subtype, name, trigger flags, SIA
// code, CID code in hex, voice id and number of targets. A SIA code whose first byte is 0 prints
// as "-"; otherwise only its first two characters are shown.
QString EventLine(const TComm_Event& event)
{
    const QString sia = event.SiaCode[0] == 0 ? QStringLiteral("-") : QString::fromLatin1(event.SiaCode.data(), 2);
    return QStringLiteral("%1 %2 %3 '%4' %5 sia %6 cid %7 vox %8 targets %9")
        .arg(CommunicatorTypeToText(event.CommType()))
        .arg(static_cast<int>(event.evtOwner()))
        .arg(event.RawEvtSubtype())
        .arg(event.name(), TriggerBits(event.Trigger_Mask), sia)
        .arg(event.CidCode, 0, 16)
        .arg(event.Id_Vocale)
        .arg(event.NUM_AVAILABLE_TARGETS());
}

// Formats one network device as name, address in two hex digits, standby/alarm currents,
// own-supply flag, presence ordinal, and the MCU and version of its first firmware. The cast to a
// reference throws std::bad_cast if slot 0 holds another firmware type.
QString DeviceLine(const TQVNetwork_485_Device& device)
{
    const auto& firmware = dynamic_cast<const TQVMcuFirmware&>(device.GetFirmware(0));
    return QStringLiteral("%1 @%2 %3/%4 own %5 present %6 fw %7 %8")
        .arg(device.name())
        .arg(device.Adddress(), 2, 16, QLatin1Char('0'))
        .arg(Number(device.StbyCurrent_mA()), Number(device.AlarmCurrent_mA()), Bool(device.HasOwnPwrSupply()))
        .arg(static_cast<int>(device.Presence))
        .arg(McuIdAsString(firmware.Mcu_Type()), firmware.Version().AsString());
}

// Formats a sound as tone ordinal, volume and the two blink flags, separated by slashes, e.g.
// 2/1/1/0.
QString SoundText(const TSound& sound)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(static_cast<int>(sound.Tone))
        .arg(sound.Volume)
        .arg(Bool(sound.Blink), Bool(sound.BlinkAtHighFreq));
}

// The panel as lines of text: identity, counts, parts in their order.
QStringList Describe(const TQVPanel& panel, const TFirmwareCfg& configuration)
{
    QStringList lines;
    // The product code prints as four hex digits, e.g. 55b0, and the raw panel id as Latin-1 text.
    lines << QStringLiteral("type %1 net %2 variant %3 product %4 brand %5 id '%6' name '%7'")
                 .arg(EnumOrdinal(panel.PanelType()))
                 .arg(panel.PanelNetTypeRaw())
                 .arg(EnumOrdinal(panel.PanelVariant()))
                 .arg(panel.ProductCode(), 4, 16, QLatin1Char('0'))
                 .arg(static_cast<int>(panel.PanelBrand()))
                 .arg(QString::fromLatin1(panel.RawPanelId()), panel.name());
    // The counts come first. Lines are compared by index, so a wrong count usually also shifts the
    // lines that follow.
    lines << QStringLiteral("loops %1 zones %2 outputs %3 comms %4 fws %5 batteries %6 users %7 languages %8 delays %9")
                 .arg(panel.LOGICAL_LOOPS_NUM())
                 .arg(panel.ZONES_NUM())
                 .arg(panel.OUTPUTS_NUM())
                 .arg(panel.NUM_COMMUNICATORS())
                 .arg(panel.NUM_MCUS())
                 .arg(panel.NUM_BATTERIES())
                 .arg(panel.NUM_USERS())
                 .arg(panel.NUM_LANGUAGES())
                 .arg(panel.NUM_ALARM_DELAYS());
    lines << QStringLiteral("events %1 slaves %2 repeaters %3 mfis %4 nxb %5")
                 .arg(panel.NUM_EVENTS())
                 .arg(panel.Num_Slaves())
                 .arg(panel.Num_Repeaters())
                 .arg(panel.Num_Mfis())
                 .arg(panel.Num_NxbThresholdSets());
    lines << QStringLiteral("own %1/%2 psu %3 usb '%4' installer code %5")
                 .arg(Number(panel.StbyCurrent_mA()), Number(panel.AlarmCurrent_mA()), Bool(panel.HasOwnPwrSupply()),
                      FakeLinkPartsOf(panel).UsbDriverName, FakeLinkPartsOf(panel).InstallerPassword);
    const TQvDataDefaultMapper& mapper = panel.DataMapper();
    // The four default labels are followed by the four numbering flags, run together for zone,
    // output, device address and address book entry. For example, 1001 means only zone and entry
    // numbers are added.
    lines << QStringLiteral("mapper '%1' labels '%2' '%3' '%4' '%5' numbered %6%7%8%9")
                 .arg(mapper.LanguageNameString, mapper.ZoneDefaultLabel, mapper.OutputDefaultLabel,
                      mapper.DeviceDefaultLabel, mapper.AddressBookEntryDefaultLabel, Bool(mapper.AddZoneNumberToLabel),
                      Bool(mapper.AddOutputNumberToLabel), Bool(mapper.AddDeviceAdrressToLabel))
                 .arg(Bool(mapper.AddAbEntryNumberToLabel));
    // Each firmware slot is cast to the MCU firmware type; the cast throws if a slot holds any
    // other type.
    for (int i = 0; i < panel.FirmwareCount(); ++i) {
        const auto& firmware = dynamic_cast<const TQVMcuFirmware&>(panel.GetFirmware(static_cast<quint8>(i)));
        lines << QStringLiteral("firmware %1 %2 %3")
                     .arg(firmware.name(), McuIdAsString(firmware.Mcu_Type()), firmware.Version().AsString());
    }
    // Repeaters, MFIs and slaves follow in this fixed order, each list as long as its count above.
    for (quint8 i = 0; i < panel.Num_Repeaters(); ++i)
        lines << DeviceLine(*panel.GetRepeater(i));
    for (quint8 i = 0; i < panel.Num_Mfis(); ++i)
        lines << DeviceLine(*panel.GetMfi(i));
    for (quint8 i = 0; i < panel.Num_Slaves(); ++i)
        lines << DeviceLine(*panel.GetSlave(i));
    // The last field is 1 only when the loop's set of device types equals the set the firmware
    // configuration lists.
    for (quint8 i = 0; i < panel.LOGICAL_LOOPS_NUM(); ++i) {
        const TQVLogicLoop* loop = panel.GetQvLogicLoop(i);
        lines << QStringLiteral("loop '%1' %2 slots %3 physical, firmware's models %4")
                     .arg(loop->name())
                     .arg(loop->MAX_DEVICES_NUM())
                     .arg(loop->PHISICAL_LOOPS_NUM())
                     .arg(Bool(loop->AvailableDeviceTypes() == configuration.SetOfAvailableLoopDevices()));
    }
    const TQV733Pstn* pstn = panel.CommunicatorPSTN();
    const TQV733IP* ip = panel.CommunicatorIP();
    // The PSTN line samples the address book by the names of its first and 32nd entries.
    lines << QStringLiteral("pstn slot %1 '%2' own %3 fws %4 internal events %5 entries '%6'..'%7'")
                 .arg(pstn->Idx())
                 .arg(pstn->name(), Bool(pstn->HasOwnPwrSupply()))
                 .arg(pstn->FirmwareCount())
                 .arg(pstn->NumInternalEvents())
                 .arg(pstn->Entry(1)->name(), pstn->Entry(32)->name());
    QStringList messages;
    // The first eight voice messages are named, then ".." and the last one, so the end of the list
    // is checked without printing every entry.
    for (int i = 0; i < 8; ++i)
        messages << pstn->VoiceMessages()[static_cast<std::size_t>(i)]->name();
    lines << QStringLiteral("messages ") + messages.join(u',') + QStringLiteral(" .. ") +
                 pstn->VoiceMessages().back()->name();
    lines << QStringLiteral("ip slot %1 '%2' own %3").arg(ip->Idx()).arg(ip->name(), Bool(ip->HasOwnPwrSupply()));
    // Zone 5 is index 4. Enabled is 1 only if both zone 1 and zone 5 are enabled, and zone 5's
    // PSTN and IP events show their names and raw subtypes.
    const TQVZone* zone5 = panel.GetQVZone(4);
    lines << QStringLiteral("zones '%1'..'%2' enabled %3 zone 5 events '%4' %5, '%6' %7")
                 .arg(panel.GetQVZone(0)->name(), panel.GetQVZone(panel.ZONES_NUM() - 1)->name(),
                      Bool(panel.GetQVZone(0)->enabled() && zone5->enabled()), zone5->Pstn_Events()->name())
                 .arg(zone5->Pstn_Events()->RawEvtSubtype())
                 .arg(zone5->IP_Events()->name())
                 .arg(zone5->IP_Events()->RawEvtSubtype());
    QStringList psus;
    // Installable supplies print as enum ordinals and batteries as raw type numbers, both in the
    // order values() returns them.
    for (const EpanelPsu_Type type : panel.InstallablePsus().values())
        psus << QString::number(EnumOrdinal(type));
    QStringList batteries;
    for (const quint8 type : panel.InstallableBatteries().values())
        batteries << QString::number(type);
    // A supply that is missing or not a TQVPsu prints as none.
    const TQVPsu* supply = dynamic_cast<const TQVPsu*>(panel.RawPowerSupply());
    lines << QStringLiteral("supply %1 installable {%2} batteries {%3} installed %4")
                 .arg(supply ? QStringLiteral("%1 '%2'").arg(EnumOrdinal(supply->PsuType())).arg(supply->name()) : QStringLiteral("none"),
                      psus.join(u','), batteries.join(u','))
                 .arg(panel.InstalledBatteryType());
    for (quint8 i = 0; i < panel.NUM_BATTERIES(); ++i)
        lines << QStringLiteral("battery '%1' type %2").arg(panel.GetBattery(i)->name()).arg(panel.GetBattery(i)->BatteryType());
    lines << QStringLiteral("standby %1 h alarm %2 min capacity %3 Ah aux %4/%5")
                 .arg(panel.BatteryStbyTime_H())
                 .arg(panel.BatteryAlarmTime_M())
                 .arg(panel.BatterySize_Ah())
                 .arg(Number(panel.AuxStbyLoad_mA()), Number(panel.AuxAlarmLoad_mA()));
    for (quint8 i = 0; i < panel.OUTPUTS_NUM(); ++i) {
        const TQVPanelOut* output = panel.GetOutputBySlot(i);
        // The format string holds nine arguments, so the panel alarm and fault options are
        // appended as a second formatted string.
        lines << QStringLiteral("output '%1' '%2' %3 %4 prog %5 zones %6 triggers %7 net %8 silenceable %9")
                     .arg(output->name(), output->TerminalLabel, PanelOutputTypeAsString(output->PanelOutputType))
                     .arg(output->OutputTerminal)
                     .arg(Bool(output->IsProgrammable()))
                     .arg(output->NumZones())
                     .arg(output->NumTriggerPoints())
                     .arg(Bool(output->HasNetwork()), Bool(output->Silenceable)) +
                     QStringLiteral(" panel alarm %1 fault %2")
                         .arg(Bool(output->OptionsPanel().Alarm), Bool(output->OptionsPanel().Fault));
    }
    for (quint8 i = 0; i < panel.NUM_ALARM_DELAYS(); ++i)
        lines << QStringLiteral("delay '%1' %2 s").arg(panel.GetDelay(i)->name()).arg(panel.GetDelay(i)->DelayValue);
    for (quint8 i = 0; i < panel.NUM_USERS(); ++i) {
        // Users are read through the raw getter and cast. Privileges and presence print as
        // ordinals and the code as stored.
        const auto* user = dynamic_cast<const TQVPanelUser*>(panel.GetRawUser(i));
        lines << QStringLiteral("user '%1' %2 always %3 presence %4 code %5")
                     .arg(user->name())
                     .arg(static_cast<int>(user->Privileges()))
                     .arg(Bool(user->AlwaysPresent()))
                     .arg(static_cast<int>(user->presence()))
                     .arg(user->Password);
    }
    lines << QStringLiteral("languages active %1: %2").arg(panel.ActiveLanguage()).arg(panel.Languages().join(u','));
    // Every event is listed in storage order, one EventLine each.
    for (quint16 i = 0; i < panel.NUM_EVENTS(); ++i)
        lines << EventLine(*panel.GetRawEvent(i));
    for (quint8 i = 0; i < panel.Num_NxbThresholdSets(); ++i) {
        const TQVThresholdSet* set = panel.GetNxbThreshold(i);
        QStringList values;
        for (const quint8 value : set->Thresholds)
            values << QString::number(value);
        lines << QStringLiteral("'%1' %2").arg(set->name(), values.join(u','));
    }
    // Only a panel with a screen saver message gets this line, so the first family's expected
    // lines leave it out. "first" shows Lines[1], trimmed.
    if (const TScreenSaverMsg* message = panel.ScreenSaverMsg()) {
        lines << QStringLiteral("screen saver '%1' %2 lines of %3 and %4, first '%5'")
                     .arg(message->name())
                     .arg(message->Lines.size())
                     .arg(message->num_char_Main_line)
                     .arg(message->num_char_Extra_line)
                     .arg(QString::fromLatin1(message->Lines[1].MainLine).trimmed());
    }
    const TQVPanelOptions& options = panel.Options();
    QStringList reminders;
    // Each reminder shows its name, enabled flag and hours:minutes without zero padding, e.g. 8:0.
    for (const auto& reminder : options.ResoundAndRetransmitTimes())
        reminders << QStringLiteral("'%1' %2 %3:%4").arg(reminder->name(), Bool(reminder->Enabled)).arg(reminder->Hours).arg(reminder->Minutes);
    lines << QStringLiteral("reminders [%1] reactivation %2 pulses %3%4%5")
                 .arg(reminders.join(u','))
                 .arg(EnumOrdinal(options.ReActivationOnNewAlarm))
                 .arg(Bool(options.PulseOnDetectorAlarm), Bool(options.PulseOnPrealarm), Bool(options.PulseOnWarning));
    // The three sounder sounds come first and the three base sounds after them, each for alarm,
    // prealarm and warning.
    lines << QStringLiteral("sounds %1 %2 %3 bases %4 %5 %6")
                 .arg(SoundText(options.SonavireSndAlarm), SoundText(options.SonavireSndPrealarm),
                      SoundText(options.SonavireSndWarning), SoundText(options.AvBaseSndAlarm),
                      SoundText(options.AvBaseSndPrealarm), SoundText(options.AvBaseSndWarning));
    // The panel clock and the first daylight-saving summer start are both in ISO form.
    lines << QStringLiteral("clock %1 daylight saving %2 from %3")
                 .arg(panel.PanelTime.toString(Qt::ISODate), Bool(panel.DaylightSavingTimeTableValid),
                      panel.DaylightSavingTimeTable[0].summer.toString(Qt::ISODate));
    return lines;
}

// ---- The families' tables, written out. ----

struct SPanelEventRow {
    // The name the event carries, and its single trigger flag as TriggerBits writes it.
    const char* name;
    const char* trigger;
    // Codes that PanelEventLine uses only when the family sets codes; cid is the hex text that
    // EventLine prints.
    const char* sia;
    const char* cid;
};

// The 16 panel event kinds by subtype 1 to 16.
const SPanelEventRow kPanelEvents[] = {
    {"InternalAlarm", "internal.alarm", "FA", "11a"},   {"InternalFault", "internal.fault", "FT", "3aa"},
    {"Logic Fault", "internal.logicFault", "LF", "571"}, {"Panel Alarm", "panel.alarm", "FA", "11a"},
    {"Panel Prealarm", "panel.prealarm", "FG", "118"},  {"Panel Warning", "panel.warning", "FS", "2aa"},
    {"Panel Fault", "panel.fault", "FT", "3aa"},        {"Panel Test", "panel.walkTest", "FX", "6a4"},
    {"AC Mains Fault", "panel.mains", "AT", "3a1"},     {"Low Battery", "panel.lowBattery", "YT", "3a2"},
    {"No Battery", "panel.noBattery", "YM", "311"},     {"Output Fault", "panel.output", "YA", "32a"},
    {"Loop Fault", "panel.loop", "FT", "331"},          {"Earth Fault", "panel.earth", "FT", "31a"},
    {"Network Fault", "panel.rs485", "NT", "751"},      {"Periodic Report", "internal.periodicTest", "RP", "6a2"},
};

// Builds the expected EventLine of a panel-owned event, owner 2, from its row, so subtype 1 reads
// kPanelEvents[0] and subtype must be 1 to 16. PSTN events have 32 targets and other kinds 3. With
// codes false, SIA prints as - and CID as 0, as EventLine shows empty codes.
QString PanelEventLine(const char* kind, int subtype, bool codes, int vox)
{
    const SPanelEventRow& row = kPanelEvents[subtype - 1];
    const int targets = QLatin1StringView(kind) == u"PSTN" ? 32 : 3;
    return QStringLiteral("%1 2 %2 '%3' %4 sia %5 cid %6 vox %7 targets %8")
        .arg(QLatin1StringView(kind))
        .arg(subtype)
        .arg(QLatin1StringView(row.name), QLatin1StringView(row.trigger),
             codes ? QLatin1StringView(row.sia) : QLatin1StringView("-"), codes ? QLatin1StringView(row.cid) : QLatin1StringView("0"))
        .arg(vox)
        .arg(targets);
}

// First family: 16 PSTN panel events, the first three with voice ids 2, 3 and 4, then 7 PSTN
// network events with subtypes 0 to 6. The same follows for IP with no codes or voice, making
// 16+7+16+7 = 46 lines, as "events 46" expects.
QStringList FirstFamilyEvents()
{
    QStringList lines;
    for (int subtype = 1; subtype <= 16; ++subtype)
        lines << PanelEventLine("PSTN", subtype, true, subtype <= 3 ? subtype + 1 : 0);
    for (int subtype = 0; subtype <= 6; ++subtype)
        lines << QStringLiteral("PSTN 4 %1 'PstnNetEvent  %1' - sia - cid 0 vox 0 targets 32").arg(subtype);
    for (int subtype = 1; subtype <= 16; ++subtype)
        lines << PanelEventLine("IP", subtype, false, 0);
    for (int subtype = 0; subtype <= 6; ++subtype)
        lines << QStringLiteral("IP 4 %1 'IpNetEvent  %1' - sia - cid 0 vox 0 targets 3").arg(subtype);
    return lines;
}

// Second family: PSTN subtypes 4 to 16 with codes, 13 lines, and IP subtypes 4 to 15, 12 lines, 25
// in all as "events 25" expects. The three internal subtypes are absent, and IP has no Periodic
// Report.
QStringList SecondFamilyEvents()
{
    QStringList lines;
    for (int subtype = 4; subtype <= 16; ++subtype)
        lines << PanelEventLine("PSTN", subtype, true, 0);
    for (int subtype = 4; subtype <= 15; ++subtype)
        lines << PanelEventLine("IP", subtype, false, 0);
    return lines;
}

QStringList Devices(const char* prefix, int count, int firstAddress, const char* currents, bool own, const char* mcu)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("%1%2 @%3 %4 own %5 present 1 fw %6 0.0.0.0")
                     .arg(QLatin1StringView(prefix))
                     .arg(i + 1)
                     .arg(firstAddress + i, 2, 16, QLatin1Char('0'))
                     .arg(QLatin1StringView(currents), own ? QStringLiteral("1") : QStringLiteral("0"), QLatin1StringView(mcu));
    }
    return lines;
}

// Builds an expected output line. Every output here has 4 zones, 3 trigger points and a network;
// silenceable defaults to true and panel alarm and fault to false.
QString Output(const char* name, const char* label, const char* kind, int terminal, bool programmable,
               bool silenceable = true, bool alarm = false, bool fault = false)
{
    return QStringLiteral("output '%1' '%2' %3 %4 prog %5 zones 4 triggers 3 net 1 silenceable %6 panel alarm %7 fault %8")
        .arg(QLatin1StringView(name), QLatin1StringView(label), QLatin1StringView(kind))
        .arg(terminal)
        .arg(Bool(programmable), Bool(silenceable), Bool(alarm), Bool(fault));
}

// First family outputs: NAC FIRE on terminal 0, not programmable, then NAC1, plus NAC2 and NAC3
// with two loops. Then come eight SOC outputs labelled OS1 to OS8 and eight OC outputs labelled
// OC1 to OC8, giving 18 lines, or 20 with two loops, as the counts line expects.
QStringList FirstFamilyOutputs(bool twoLoops)
{
    const char* name = "Default Panel Output name";
    QStringList lines = {Output(name, "NAC FIRE", "NAC", 0, false), Output(name, "NAC1", "NAC", 1, true)};
    if (twoLoops) {
        lines << Output(name, "NAC2", "NAC", 2, true) << Output(name, "NAC3", "NAC", 3, true);
    }
    for (const char* kind : {"SOC", "OC"}) {
        for (int terminal = 1; terminal <= 8; ++terminal) {
            // SOC terminals are labelled OS followed by the terminal number, while OC keeps its
            // own name.
            const QByteArray label = (QByteArray(kind) == "SOC" ? "OS" : "OC") + QByteArray::number(terminal);
            lines << Output(name, label.constData(), kind, terminal, true);
        }
    }
    return lines;
}

// Replaces %1 in pattern with 1 to count, one line each; for example, 5 gives the five delay
// lines.
QStringList Repeated(const QString& pattern, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << pattern.arg(i);
    return lines;
}

// Each of the four NXB threshold sets expects these four values, numbered from 1.
const char* const kThresholdSets = "'Thr.Set %1' 35,70,120,210";

// Expected description of a first-family panel. variant is the number Describe prints for the
// variant, and role the raw network role, where 0 is master. Only variant 5 has two loops, which
// doubles the zones to 128 and adds two NAC outputs. Only a master lists devices, so a slave shows
// zero slaves, repeaters and MFIs.
QStringList FirstFamily(int variant, int role)
{
    const bool master = role == 0;
    const bool twoLoops = variant == 5;
    QStringList lines;
    // The name comes from the constructor, the product code is the same for both variants, and the
    // panel id prints empty.
    lines << QStringLiteral("type 2 net %1 variant %2 product 55b0 brand 0 id '' name 'Panel'").arg(role).arg(variant);
    lines << QStringLiteral("loops %1 zones %2 outputs %3 comms 2 fws 7 batteries 2 users 2 languages 2 delays 5")
                 .arg(twoLoops ? 2 : 1)
                 .arg(twoLoops ? 128 : 64)
                 .arg(twoLoops ? 20 : 18);
    lines << (master ? QStringLiteral("events 46 slaves 7 repeaters 8 mfis 4 nxb 4")
                     : QStringLiteral("events 46 slaves 0 repeaters 0 mfis 0 nxb 4"));
    lines << QStringLiteral("own 250/250 psu 1 usb 'Tavrin' installer code 39472");
    lines << QStringLiteral("mapper 'English' labels 'Label' 'Label' 'Label' 'Label' numbered 0000");
    lines << QStringLiteral("firmware MAIN_CONTROLLER MAIN_CTRL 2.5.1.0") << QStringLiteral("firmware LOOP_CONTROLLER LOOP_CTRL 1.0.0.0")
          << QStringLiteral("firmware USER_INTERFACE USER_IF 1.0.0.0");
    if (master) {
        // Repeaters start at 0x11, MFIs at 0x61 and slaves at 0x31. Only slaves have their own
        // supply and carry main controller firmware.
        lines << Devices("Repeater#", 8, 0x11, "25/25", false, "REPEATER") << Devices("MFI#", 4, 0x61, "20/20", false, "MFI")
              << Devices("Slave#", 7, 0x31, "25/25", true, "MAIN_CTRL");
    }
    lines << Repeated(QStringLiteral("loop 'Loop %1' 250 slots 1 physical, firmware's models 1"), twoLoops ? 2 : 1);
    lines << QStringLiteral("pstn slot 0 'QV733PSTN' own 0 fws 1 internal events 3 entries 'Entry 1'..'Entry 32'");
    lines << QStringLiteral("messages Header,Alarm Message,Fault Message,Logic Fault Message,Prealarm Message,"
                            "Warning Message,Walk Test Message,Message 8 .. Message 32");
    lines << QStringLiteral("ip slot 1 'QV733IP' own 0");
    lines << QStringLiteral("zones 'Zone 1'..'Zone %1' enabled 1 zone 5 events 'PSTN Evt for Zone 5' 4, 'IP Evt for Zone 5' 4")
                 .arg(twoLoops ? 128 : 64);
    // Only supply type 3 is installable, and an empty installable battery set prints as {}.
    lines << QStringLiteral("supply 3 'Default Psu' installable {3} batteries {} installed 0")
          << QStringLiteral("battery 'Default battery 0' type 17") << QStringLiteral("battery 'Default battery 1' type 17")
          << QStringLiteral("standby 72 h alarm 30 min capacity 23 Ah aux 0/2500");
    lines << FirstFamilyOutputs(twoLoops);
    lines << Repeated(QStringLiteral("delay 'Delay #%1' 0 s"), 5);
    lines << QStringLiteral("user 'Installer' 2 always 1 presence 3 code 39472")
          << QStringLiteral("user 'User' 0 always 1 presence 3 code 57183");
    lines << QStringLiteral("languages active 0: Italiano,English");
    lines << FirstFamilyEvents();
    lines << Repeated(QLatin1StringView(kThresholdSets), 4);
    lines << QStringLiteral("reminders [] reactivation 1 pulses 000")
          << QStringLiteral("sounds 0/0/0/0 0/0/0/0 0/0/0/0 bases 0/0/0/0 0/0/0/0 0/0/0/0");
    lines << QStringLiteral("clock 2024-05-06T07:08:09Z daylight saving 1 from 2013-03-31T02:00:00Z");
    return lines;
}

// The first two users are always present with presence 3. The eight after them are not always
// present and start at presence 0.
const char* const kSecondFamilyUsers[] = {
    "user 'Installer #0' 2 always 1 presence 3 code 39472", "user 'User #0' 0 always 1 presence 3 code 57183",
    "user 'Installer #1' 2 always 0 presence 0 code 36071", "user 'User #1' 0 always 0 presence 0 code 48573",
    "user 'User #2' 0 always 0 presence 0 code 69204",      "user 'User #3' 0 always 0 presence 0 code 67431",
    "user 'User #4' 0 always 0 presence 0 code 92746",      "user 'User #5' 0 always 0 presence 0 code 71529",
    "user 'User #6' 0 always 0 presence 0 code 94052",      "user 'User #7' 0 always 0 presence 0 code 83152"};

// Expected description of a second-family panel, where variant 3 gets product code 78c0 and the
// others 78b0. supply is the installed supply's ordinal and languages the language list. display
// is the trimmed first screen saver text. options and sounds are whole lines, since they differ by
// variant and firmware.
QStringList SecondFamily(int variant, const char* firmware, int supply, const char* languages, const char* display,
                         const char* options, const char* sounds)
{
    QStringList lines;
    lines << QStringLiteral("type 3 net 0 variant %1 product %2 brand 0 id '0000' name 'QV736'")
                 .arg(variant)
                 .arg(variant == 3 ? QStringLiteral("78c0") : QStringLiteral("78b0"));
    lines << QStringLiteral("loops 1 zones 32 outputs 6 comms 2 fws 2 batteries 2 users 10 languages 2 delays 5")
          << QStringLiteral("events 25 slaves 0 repeaters 4 mfis 4 nxb 4")
          << QStringLiteral("own 115/175 psu 1 usb 'QuorVanta QV736' installer code 39472")
          << QStringLiteral("mapper 'English' labels 'Label' 'Label' 'Label' 'Label' numbered 1001");
    lines << QStringLiteral("firmware MAIN_CONTROLLER MAIN_CTRL ") + QLatin1StringView(firmware)
          << QStringLiteral("firmware AUXILIARY_CNTRLR AUX_CTRL 1.0.0.0");
    lines << Devices("Repeater#", 4, 0x11, "20/80", false, "REPEATER") << Devices("MFI#", 4, 0x61, "20/20", false, "MFI");
    lines << QStringLiteral("loop 'Loop 1' 128 slots 3 physical, firmware's models 1");
    lines << QStringLiteral("pstn slot 0 'PSTN_EMBEDDED' own 1 fws 0 internal events 1 entries 'Label 1'..'Label 32'")
          << QStringLiteral("messages Header,Alarm,Fault,Logic Fault,Delay to Alarm,Warning,Walk test,Label .. Label")
          << QStringLiteral("ip slot 1 'QV733IP' own 0");
    lines << QStringLiteral("zones 'Label 1'..'Label 32' enabled 1 zone 5 events 'PSTN Evt for Zone 5' 4, 'IP Evt for Zone 5' 4");
    lines << QStringLiteral("supply %1 'Default Psu' installable {1,2} batteries {7,12,38} installed 7").arg(supply)
          << QStringLiteral("battery 'Default battery 0' type 7") << QStringLiteral("battery 'Default battery 1' type 7")
          << QStringLiteral("standby 72 h alarm 30 min capacity 23 Ah aux 0/500");
    // SC1 is not programmable and signals panel alarm. FIRE is a relay that can't be silenced and
    // signals alarm. FAULT is a relay that is not programmable and signals fault.
    lines << Output("Label", "SC1", "NAC", 0, false, true, true) << Output("Label", "SC2", "NAC", 2, true)
          << Output("Label", "OC1", "OC", 1, true) << Output("Label", "OC2", "OC", 2, true)
          << Output("Label", "FIRE", "RELAY", 1, true, false, true) << Output("Label", "FAULT", "RELAY", 2, false, true, false, true);
    lines << Repeated(QStringLiteral("delay 'Delay #%1' 0 s"), 5);
    for (const char* user : kSecondFamilyUsers)
        lines << QLatin1StringView(user);
    lines << QStringLiteral("languages active 0: ") + QLatin1StringView(languages);
    lines << SecondFamilyEvents();
    lines << Repeated(QLatin1StringView(kThresholdSets), 4);
    // Only this family has a screen saver line, placed after the threshold sets in the same
    // position as in Describe.
    lines << QStringLiteral("screen saver 'ScreenSaverMessage' 4 lines of 40 and 20, first '%1'").arg(QLatin1StringView(display));
    lines << QLatin1StringView(options) << QLatin1StringView(sounds);
    lines << QStringLiteral("clock 2024-05-06T07:08:09Z daylight saving 1 from 2013-03-31T02:00:00Z");
    return lines;
}

// The sounds line of a panel whose sounds all stay at zero.
const char* const kNoSounds = "sounds 0/0/0/0 0/0/0/0 0/0/0/0 bases 0/0/0/0 0/0/0/0 0/0/0/0";

// One panel to build: its family, variant, network role and catalogue firmware version, with the
// lines expected from its tables.
struct FamilyCase {
    Epanel_Type type;
    Epanel_Variant variant;
    EpanelNet_Type role;
    const char* firmware;
    QStringList expected;
};
} // namespace

TEST(PanelFamilies, EveryFamilyVariantAndRoleIsBuiltFromItsTables)
{
    PanelTestServices services;
    using V = Epanel_Variant;
    using R = EpanelNet_Type;
    // Each case passes the family tables the variant and role numbers that Describe prints, e.g. 4
    // for pvQV763 and 7 for pntSLAVE_7.
    const FamilyCase cases[] = {
        {Epanel_Type::ptQV733, V::pvQV763, R::pntMASTER, "2.5.1.0", FirstFamily(4, 0)},
        {Epanel_Type::ptQV733, V::pvQV763, R::pntSLAVE_1, "2.5.1.0", FirstFamily(4, 1)},
        {Epanel_Type::ptQV733, V::pvQV783, R::pntMASTER, "2.5.1.0", FirstFamily(5, 0)},
        {Epanel_Type::ptQV733, V::pvQV783, R::pntSLAVE_7, "2.5.1.0", FirstFamily(5, 7)},
        {Epanel_Type::ptQV736, V::pvQV736E, R::pntMASTER, "1.14.2.0",
         SecondFamily(1, "1.14.2.0", 1, "Italiano,English", "Fire Alarm Panel", "reminders [] reactivation 1 pulses 001",
                      "sounds 2/1/1/0 2/1/1/0 4/1/1/0 bases 2/3/1/0 2/3/1/0 4/3/1/0")},
        {Epanel_Type::ptQV736, V::pvQV736G, R::pntMASTER, "1.10.5.0",
         SecondFamily(2, "1.10.5.0", 2, "Italiano,English", "Fire Alarm Panel", "reminders [] reactivation 1 pulses 000",
                      kNoSounds)},
        {Epanel_Type::ptQV736, V::pvQV736NE, R::pntMASTER, "1.14.2.0",
         SecondFamily(3, "1.14.2.0", 2, "English,Espanol", "Fire Alarm Control Unit",
                      "reminders ['ReminderTime1' 1 8:0,'ReminderTime2' 0 0:0,'ReminderTime3' 0 0:0] reactivation 2 pulses 000",
                      kNoSounds)},
    };
    for (const FamilyCase& c : cases) {
        const TFirmwareCfg* configuration =
            services.Catalogue().PanelCfg(c.type).SearchFirmware(c.variant, QLatin1StringView(c.firmware));
        // A variant and firmware pair missing from the catalogue stops the test at once.
        ASSERT_NE(configuration, nullptr);
        std::unique_ptr<TQVPanel> panel;
        // Only the first family takes a network role; the second family's constructor has none.
        if (c.type == Epanel_Type::ptQV733)
            panel = std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, c.variant, *configuration, c.role);
        else
            panel = std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, c.variant, *configuration);
        const QStringList actual = Describe(*panel, *configuration);
        const QString what = EnumValueName(c.variant) + u' ' + PanelNetTypeToText(c.role);
        // Lines are compared by index up to the longer list. value() gives an empty string past
        // the end, so a missing or extra line fails at its own index instead of ending the loop.
        for (qsizetype i = 0; i < std::max(actual.size(), c.expected.size()); ++i) {
            EXPECT_EQ(actual.value(i).toStdString(), c.expected.value(i).toStdString()) << what.toStdString() << " line " << i;
        }
    }
}
