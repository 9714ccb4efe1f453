/*
 * Gives the panel options their factory values and carries them to and from one XML element.
 * SetAtDefault and FromXmlNode both work on fields already in place. Reading overwrites only the
 * attributes and children that are present, so values set before reading survive wherever the file
 * says nothing. Reminder times must be added with AddReminderTime before reading, because reading
 * only fills the ones that exist. The two groups of three sounds share the WriteSounds and
 * ReadSounds helpers, which find each sound by its child name.
 */
#include "panel_model/options/qv_panel_options.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"

#include <string_view>

namespace {
// A time of day held as a wall-clock date-time on the zero date, as the stored files have it.
QDateTime TimeOfDay(int hours)
{
    // The date part is ZeroDateTime's date, so only the time of day carries meaning. For example,
    // TimeOfDay(20) gives 20:00:00 on that date.
    return WallClockDateTime(ZeroDateTime().date(), QTime(hours, 0));
}

// Pointers to the three sounds of one group, so ReadSounds can fill either group through a single
// argument. Each pointer must point at a live TSound.
struct SoundSlots {
    TSound* alarm;
    TSound* prealarm;
    TSound* warning;
};

void WriteSounds(pugi::xml_node parent, const char* tag, const TSound& alarm, const TSound& prealarm, const TSound& warning)
{
    pugi::xml_node sounds = parent.append_child(tag);
    // Written in the fixed order Alarm, Prealarm, Warning. The reader matches by name, so it does
    // not depend on this order.
    SoundToXmlNode(alarm, sounds.append_child("Alarm"));
    SoundToXmlNode(prealarm, sounds.append_child("Prealarm"));
    SoundToXmlNode(warning, sounds.append_child("Warning"));
}

void ReadSounds(const pugi::xml_node& parent, const char* tag, const SoundSlots& sounds)
{
    // A missing tag element gives an empty range, so all three sounds keep their values. Children
    // with other names are ignored, and a repeated name is read again over the earlier one.
    for (const pugi::xml_node child : parent.child(tag).children()) {
        const std::string_view name = child.name();
        if (name == "Alarm")
            SoundFromXmlNode(*sounds.alarm, child);
        else if (name == "Prealarm")
            SoundFromXmlNode(*sounds.prealarm, child);
        else if (name == "Warning")
            SoundFromXmlNode(*sounds.warning, child);
    }
}
} // namespace

TQVPanelOptions::TQVPanelOptions(const QString& name, TNamed* owner) : TNamedOwned(name, owner) {}

TQVPanelOptions::~TQVPanelOptions() = default;

void TQVPanelOptions::SetAtDefault()
{
    InvestigationDelay = 300;
    PowerLossDelay = 60;
    PrealarmDelay = 60;
    SilencingDelay = 60;
    ResetDelay = 2;
    PanelWorkingMode = EpanelWorkingMode_Type::pwmDAY;
    SwDayToNightEnable = true;
    TimeDayToNight = TimeOfDay(20);
    SwNightToDayEnable = true;
    TimeNightToDay = TimeOfDay(6);
    ConvZoneDisabled = false;
    NetworkEnabled = false;
    NetworkCommands = false;
    NetworkBuzzSilence = false;
    LockInstallerPwd = false;
    ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmALARM_ON_OTHER_ZONE;
    ScreenSaverDisabled = false;
    SilencingDelayDisabled = false;
    MonostableOutputsDuration = 3;
    TimedWarningDuration = 5;
    // Resets only the reminders already added; the list itself keeps its size.
    for (const auto& reminder : FReminders)
        reminder->SetAtDefault();
}

TReminderTime& TQVPanelOptions::AddReminderTime(std::unique_ptr<TReminderTime> reminder)
{
    // emplace_back returns the new unique_ptr, which is dereferenced to give the caller the
    // reminder. The reference stays valid when the vector grows later, because the object lives on
    // the heap.
    return *FReminders.emplace_back(std::move(reminder));
}

void TQVPanelOptions::FromXmlNode(const pugi::xml_node& node)
{
    // A null node leaves every field, including the base's, as it was.
    if (!node)
        return;
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrInt(node, "investDly", InvestigationDelay);
    ReadXmlAttrInt(node, "pwrLossDly", PowerLossDelay);
    ReadXmlAttrInt(node, "palmDly", PrealarmDelay);
    ReadXmlAttrInt(node, "slncDly", SilencingDelay);
    ReadXmlAttrInt(node, "rstDly", ResetDelay);
    ReadXmlAttrEnum(node, "pnlWrkMode", PanelWorkingMode);
    ReadXmlAttrBool(node, "enblD2N", SwDayToNightEnable);
    ReadXmlAttrBool(node, "enblN2D", SwNightToDayEnable);
    ReadXmlAttrBool(node, "dsblConvZn", ConvZoneDisabled);
    ReadXmlAttrBool(node, "netEnbld", NetworkEnabled);
    ReadXmlAttrBool(node, "netCmds", NetworkCommands);
    ReadXmlAttrBool(node, "netBzzSlnc", NetworkBuzzSilence);
    ReadXmlAttrBool(node, "lckInstPwd", LockInstallerPwd);
    ReadXmlAttrEnum(node, "reactivateOnNewAlm", ReActivationOnNewAlarm);
    ReadXmlAttrBool(node, "screenSaverDisabled", ScreenSaverDisabled);
    ReadXmlAttrBool(node, "silencingDelayDisabled", SilencingDelayDisabled);
    ReadXmlAttrInt(node, "monostableOutputsDuration", MonostableOutputsDuration);
    ReadXmlAttrBool(node, "pulseOnDetectorAlarm", PulseOnDetectorAlarm);
    ReadXmlAttrBool(node, "pulseOnPrealarm", PulseOnPrealarm);
    ReadXmlAttrBool(node, "pulseOnWarning", PulseOnWarning);
    ReadXmlAttrInt(node, "timedWarningDuration", TimedWarningDuration);
    // A missing time child keeps the current value, such as the 20:00 set by SetAtDefault.
    if (const pugi::xml_node time = node.child("timeD2N"))
        TimeDayToNight = ReadXmlDateTime(time);
    if (const pugi::xml_node time = node.child("timeN2D"))
        TimeNightToDay = ReadXmlDateTime(time);
    // Reminders are matched by position, not by "idx": the n-th child of retransmitTimes goes to
    // the n-th reminder. A child with another name, including a comment node, still uses up a
    // reminder slot, and that reminder keeps its values. Extra children are ignored. A missing
    // retransmitTimes leaves every reminder untouched.
    pugi::xml_node child = node.child("retransmitTimes").first_child();
    for (const auto& reminder : FReminders) {
        if (!child)
            break;
        if (std::string_view(child.name()) == "retransmitTime")
            reminder->FromXmlNode(child);
        child = child.next_sibling();
    }
    // The braced lists build SoundSlots that point at this object's own fields.
    ReadSounds(node, "sonavireSnds", {&SonavireSndAlarm, &SonavireSndPrealarm, &SonavireSndWarning});
    ReadSounds(node, "avBaseSnds", {&AvBaseSndAlarm, &AvBaseSndPrealarm, &AvBaseSndWarning});
}

void TQVPanelOptions::ToXmlNode(pugi::xml_node node) const
{
    // Attributes are written in the order FromXmlNode reads them. The reader looks each one up by
    // name and does not depend on this order.
    TNamedOwned::ToXmlNode(node);
    WriteXmlAttrInt(node, "investDly", InvestigationDelay);
    WriteXmlAttrInt(node, "pwrLossDly", PowerLossDelay);
    WriteXmlAttrInt(node, "palmDly", PrealarmDelay);
    WriteXmlAttrInt(node, "slncDly", SilencingDelay);
    WriteXmlAttrInt(node, "rstDly", ResetDelay);
    WriteXmlAttrEnum(node, "pnlWrkMode", PanelWorkingMode);
    WriteXmlAttrBool(node, "enblD2N", SwDayToNightEnable);
    WriteXmlAttrBool(node, "enblN2D", SwNightToDayEnable);
    WriteXmlAttrBool(node, "dsblConvZn", ConvZoneDisabled);
    WriteXmlAttrBool(node, "netEnbld", NetworkEnabled);
    WriteXmlAttrBool(node, "netCmds", NetworkCommands);
    WriteXmlAttrBool(node, "netBzzSlnc", NetworkBuzzSilence);
    WriteXmlAttrBool(node, "lckInstPwd", LockInstallerPwd);
    WriteXmlAttrEnum(node, "reactivateOnNewAlm", ReActivationOnNewAlarm);
    WriteXmlAttrBool(node, "screenSaverDisabled", ScreenSaverDisabled);
    WriteXmlAttrBool(node, "silencingDelayDisabled", SilencingDelayDisabled);
    WriteXmlAttrInt(node, "monostableOutputsDuration", MonostableOutputsDuration);
    WriteXmlAttrBool(node, "pulseOnDetectorAlarm", PulseOnDetectorAlarm);
    WriteXmlAttrBool(node, "pulseOnPrealarm", PulseOnPrealarm);
    WriteXmlAttrBool(node, "pulseOnWarning", PulseOnWarning);
    WriteXmlAttrInt(node, "timedWarningDuration", TimedWarningDuration);
    WriteXmlDateTime("timeD2N", node, TimeDayToNight);
    WriteXmlDateTime("timeN2D", node, TimeNightToDay);
    // With no reminders the retransmitTimes element is left out. Reading then gets a null child
    // and skips its loop.
    if (!FReminders.empty()) {
        pugi::xml_node reminders = node.append_child("retransmitTimes");
        for (const auto& reminder : FReminders)
            reminder->ToXmlNode(reminders.append_child("retransmitTime"));
    }
    // Both sound groups are always written, each with all three sounds.
    WriteSounds(node, "sonavireSnds", SonavireSndAlarm, SonavireSndPrealarm, SonavireSndWarning);
    WriteSounds(node, "avBaseSnds", AvBaseSndAlarm, AvBaseSndPrealarm, AvBaseSndWarning);
}
