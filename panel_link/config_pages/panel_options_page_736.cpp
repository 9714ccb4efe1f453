/*
 * Writes and reads the second family's 256-byte options page. The export starts from the shared
 * family parts, then fixes the master address and adds the panel id, the delay names, installer 1,
 * users 1 to 7, the variant, supply and battery codes, the resound mode, the reminders and the
 * sounder bytes before sealing. The import applies nothing unless size and sum pass. It then maps
 * each field back, keeping a field whose code means nothing. The working mode and both time
 * switches always end set. Supply and battery bytes depend on the software mode, which is read on
 * each export.
 */
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_link/config_pages/options_page_736.h"
#include "panel_link/config_pages/options_page_family_parts.h"
#include "panel_link/config_pages/panel_id_page.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_link/page_codec/sounder_tone_code.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_psu.h"

#include <array>

namespace {
using enum ELoopDevice_Type;

constexpr int kOptionsPageSize736 = 256;
// The network presence codes differ from the first family's {0, 1, 3}: this family has no code 1.
constexpr SPresenceCodes kNetworkPresences736{0, 2, 3};
// User presence codes: 0 not present, 1 present, 2 present and enabled, as ApplyUser reads them.
constexpr SPresenceCodes kUserPresences{0, 1, 2};
constexpr SWiringCodes kWiring736{0, 1, 2};
// Variant byte for the variant with reminder times; every other variant writes 0.
constexpr quint8 kVariantCodeNE = 2;
constexpr quint8 kProductionTestByte = 0xFF;
// Battery codes the import accepts. Any other byte, 8 or the production-test 0xFF, reads as 0.
constexpr std::array<quint8, 5> kKnownBatteryTypes{7, 12, 17, 25, 38};

// The supply byte's models, in code order, with the names a supply made from the page gets.
struct SPsuCode {
    EpanelPsu_Type type;
    const char* name;
};
// The index in this table is the page's supply code: 0, 1 or 2.
constexpr std::array kPsuCodes{
    SPsuCode{EpanelPsu_Type::pstVEM46R62, "VEM46R62"},
    SPsuCode{EpanelPsu_Type::pstVEM72R62, "VEP94R62"},
    SPsuCode{EpanelPsu_Type::pstVEM183R62, "VEM183R62"},
};

bool ProductionTestMode()
{
    // Read on every call, so the two bytes that depend on it follow the current configuration.
    return CoreServices().AppData().SoftwareModeNumber() == TApplicationConfiguration::kProductionTestMode;
}

std::optional<EpanelPsu_Type> PsuTypeOf(const TQVPanel& panel)
{
    // No supply, or one that is not a TQVPsu, gives no type.
    const auto* supply = dynamic_cast<const TQVPsu*>(panel.RawPowerSupply());
    return supply ? std::optional(supply->PsuType()) : std::nullopt;
}

quint32 PsuCodeOf(const TQVPanel& panel)
{
    const auto type = PsuTypeOf(panel);
    // Linear search by type. A panel with no matching supply writes 0, the first model's code.
    for (std::size_t code = 0; code < kPsuCodes.size(); ++code) {
        if (type == kPsuCodes[code].type)
            return static_cast<quint32>(code);
    }
    return 0;
}

// A supply of the coded model unless the panel already has one; other codes leave it.
void ApplyPsuCode(TQVPanel& panel, quint32 code)
{
    // Codes 3 and up leave the supply as it is; this includes the production-test 0xFF.
    if (code >= kPsuCodes.size())
        return;
    const SPsuCode& wanted = kPsuCodes[code];
    // Comparing types keeps the fitted supply object when the model already matches, so a round
    // trip does not replace it. The test checks that its address stays the same.
    if (PsuTypeOf(panel) != wanted.type)
        panel.SetPowerSupply(MakePsu(wanted.type, QString::fromLatin1(wanted.name)));
}

// The variant with reminder times, its code 2; the other variants (and a panel whose
// variant cannot be told, for want of a known supply) 0.
bool IsVariantNE(const TQVPanel& panel)
{
    try {
        // PanelVariant can throw QvException; that case counts as not NE, so the export writes
        // variant 0.
        return panel.PanelVariant() == Epanel_Variant::pvQV736NE;
    } catch (const QvException&) {
        return false;
    }
}

bool HasReminderTimes(const TQVPanel& panel)
{
    // Guards both reminder loops below, which index the model's times by page position. On other
    // panels the reminder bytes stay as the page struct left them on export and are ignored on
    // import.
    return IsVariantNE(panel) && panel.Options().ResoundAndRetransmitTimes().size() >= kOptionsReminders736;
}

std::optional<QString> PasswordOf(const TQVPanelUser* user)
{
    return user ? std::optional(user->Password) : std::nullopt;
}

// 1 present, 2 present and enabled, anything else not present; then the code.
void ApplyUser(TQVPanelUser* user, const std::optional<QString>& code, quint32 presence)
{
    if (!user)
        return;
    // An unknown presence code sets not present rather than keeping the old presence. A code that
    // was not read leaves the password.
    user->SetPresence(kUserPresences.PresenceOf(presence).value_or(Epresence_Type::prtNOT_PRESENT));
    if (code)
        user->Password = *code;
}

quint32 UserPresenceOf(const TQVPanelUser* user)
{
    // A missing user, or a presence without a code, writes 0.
    return user ? kUserPresences.CodeOf(user->presence()).value_or(0) : 0;
}

QTime OneMinuteBefore(const QTime& time)
{
    // QTime::addSecs wraps round midnight, so 00:00 gives 23:59.
    return time.addSecs(-60);
}

// Both switches end up on: one valid time gives the other a minute before it; with none the
// panel works by day, switching at 06:00 and 20:00.
void ApplyTimeSwitches(TQVPanelOptions& options, const STimeSwitchPage& nightToDayPage, const STimeSwitchPage& dayToNightPage)
{
    auto nightToDay = TimeOfSwitch(nightToDayPage);
    auto dayToNight = TimeOfSwitch(dayToNightPage);
    // Example: night-to-day 07:30 with day-to-night off gives day-to-night 07:29. Day-to-night
    // 00:00 alone gives night-to-day 23:59.
    if (!nightToDay && !dayToNight) {
        // Forced to day only when both switches are off. This overrides the mode the import set
        // just before, so that step must come first.
        options.PanelWorkingMode = EpanelWorkingMode_Type::pwmDAY;
        nightToDay = QTime(6, 0);
        dayToNight = QTime(20, 0);
    } else if (!nightToDay) {
        nightToDay = OneMinuteBefore(*dayToNight);
    } else if (!dayToNight) {
        dayToNight = OneMinuteBefore(*nightToDay);
    }
    options.TimeNightToDay = OptionsTimeOfDay(*nightToDay);
    options.TimeDayToNight = OptionsTimeOfDay(*dayToNight);
    // Both switches are on after every import, whichever case was taken.
    options.SwNightToDayEnable = true;
    options.SwDayToNightEnable = true;
}

void RemindersOf(const TQVPanel& panel, std::span<STimeSwitchPage> reminders)
{
    if (!HasReminderTimes(panel))
        return;
    const auto& times = panel.Options().ResoundAndRetransmitTimes();
    for (std::size_t k = 0; k < reminders.size(); ++k) {
        const TReminderTime& time = *times[k];
        // An enabled reminder writes its hour and minute, so 09:05 becomes 09 05. A disabled one
        // writes both bytes as kTimeSwitchOff.
        reminders[k] = time.Enabled ? STimeSwitchPage{time.Hours, time.Minutes} : STimeSwitchPage{kTimeSwitchOff, kTimeSwitchOff};
    }
}

void ApplyReminders(TQVPanel& panel, std::span<const STimeSwitchPage> reminders)
{
    if (!HasReminderTimes(panel))
        return;
    const auto& times = panel.Options().ResoundAndRetransmitTimes();
    for (std::size_t k = 0; k < reminders.size(); ++k) {
        TReminderTime& time = *times[k];
        const STimeSwitchPage& reminder = reminders[k];
        // Either byte being off disables the reminder and keeps its old time. For example, FF 28
        // leaves 09:05 disabled.
        time.Enabled = reminder.hour != kTimeSwitchOff && reminder.minute != kTimeSwitchOff;
        if (time.Enabled) {
            time.Hours = static_cast<quint8>(reminder.hour);
            time.Minutes = static_cast<quint8>(reminder.minute);
        }
    }
}

// The three sounds of a group (alarm, prealarm, warning) of the options.
template <class Options>
auto SonavireSounds(Options& options)
{
    // The order alarm, prealarm, warning must match the page's array index k in SoundsOf and
    // ApplySounds.
    return std::array{&options.SonavireSndAlarm, &options.SonavireSndPrealarm, &options.SonavireSndWarning};
}

template <class Options>
auto AvBaseSounds(Options& options)
{
    return std::array{&options.AvBaseSndAlarm, &options.AvBaseSndPrealarm, &options.AvBaseSndWarning};
}

// A sound of the sounder line for the group-A sounders (dtVRNO3nn) and for the sounder-beacons
// (dtQV112UOn); bit 7 of both is a blink intensity above 0.
SSoundBytePage SonavireByteOf(const TSound& sound)
{
    // The sounder-line byte only records whether the volume is non-zero, so volume 3 writes 1. The
    // high-intensity flag stays false here because it travels in the beacon byte.
    return {ToneToPanelCode(dtVRNO3nn, sound.Tone), sound.Volume != 0 ? 1U : 0U, false, sound.BlinkAtHighFreq,
            sound.BlinkIntensity > 0};
}

SSoundBytePage SonavireBeaconByteOf(const TSound& sound)
{
    return {ToneToPanelCode(dtQV112UOn, sound.Tone), sound.Volume != 0 ? 1U : 0U, sound.BlinkIntensity > 1,
            sound.BlinkAtHighFreq, sound.BlinkIntensity > 0};
}

// A sound of the sounder bases for the group-B sounders (dtVRNO5k) and for the base
// sounder-beacons (dtQV112UOG).
SSoundBytePage AvBaseByteOf(const TSound& sound)
{
    // The base byte carries the volume itself rather than a flag.
    return {ToneToPanelCode(dtVRNO5k, sound.Tone), sound.Volume, false, sound.BlinkAtHighFreq, sound.BlinkIntensity > 0};
}

SSoundBytePage AvBaseBeaconByteOf(const TSound& sound)
{
    // The volume flag is set only for a volume above 1: volume 1 writes 0 and volume 3 writes 1.
    return {ToneToPanelCode(dtQV112UOG, sound.Tone), sound.Volume > 1 ? 1U : 0U, sound.BlinkIntensity > 1,
            sound.BlinkAtHighFreq, sound.BlinkIntensity > 0};
}

// Tone, volume and blinking from the group's byte; the blink intensity from the beacon byte's
// bit 5 (2), else the group byte's bit 7 (1).
void ApplySound(TSound& sound, ELoopDevice_Type toneCoding, const SSoundBytePage& byte, const SSoundBytePage& beacon)
{
    // Only the group byte's tone and volume are read back; the beacon byte adds its intensity flag
    // alone. For example, intensity 2 sets the beacon flag and bit 7, and reads back as 2.
    sound.Tone = PanelCodeToTone(toneCoding, static_cast<quint8>(byte.toneCode));
    sound.Volume = static_cast<std::uint8_t>(byte.volume);
    sound.BlinkIntensity = beacon.intensityHigh ? 2 : (byte.bit7 ? 1 : 0);
    sound.BlinkAtHighFreq = byte.blinkAtHighFreq;
    // Blink follows bit 7, that is, any intensity above 0.
    sound.Blink = byte.bit7;
}

void SoundsOf(const TQVPanelOptions& options, SOptionsPage736& page)
{
    const auto sonavire = SonavireSounds(options);
    const auto avBase = AvBaseSounds(options);
    for (std::size_t k = 0; k < kSoundsPerOptionsGroup; ++k) {
        // Each model sound fills two page bytes: its group byte and its beacon byte.
        page.sonavireSounds[k] = SonavireByteOf(*sonavire[k]);
        page.avBaseSounds[k] = AvBaseByteOf(*avBase[k]);
        page.sonavireBeaconSounds[k] = SonavireBeaconByteOf(*sonavire[k]);
        page.avBaseBeaconSounds[k] = AvBaseBeaconByteOf(*avBase[k]);
    }
}

void ApplySounds(TQVPanelOptions& options, const SOptionsPage736& page)
{
    const auto sonavire = SonavireSounds(options);
    const auto avBase = AvBaseSounds(options);
    for (std::size_t k = 0; k < kSoundsPerOptionsGroup; ++k) {
        // Beacon tone codes are written but never read back; ApplySound decodes the tone with the
        // group's coding only.
        ApplySound(*sonavire[k], dtVRNO3nn, page.sonavireSounds[k], page.sonavireBeaconSounds[k]);
        ApplySound(*avBase[k], dtVRNO5k, page.avBaseSounds[k], page.avBaseBeaconSounds[k]);
    }
}

void AlarmDelayNamesOf(const TQVPanel& panel, std::span<std::optional<QString>> names)
{
    // Slots beyond either the page or the panel's delays are skipped, and a missing delay leaves
    // its slot empty.
    for (std::size_t i = 0; i < std::min<std::size_t>(panel.NUM_ALARM_DELAYS(), names.size()); ++i) {
        if (const TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i)))
            names[i] = delay->name();
    }
}

void ApplyAlarmDelayNames(TQVPanel& panel, std::span<const std::optional<QString>> names)
{
    for (std::size_t i = 0; i < std::min<std::size_t>(panel.NUM_ALARM_DELAYS(), names.size()); ++i) {
        // An empty slot keeps the delay's name. A read name keeps the field's padding blanks, as
        // the test's "Stairs    " shows.
        if (TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i)); delay && names[i])
            delay->SetName(*names[i]);
    }
}

quint32 ReActivationCode(EResoundModeOnNewAlarm mode)
{
    // rmNONE and any other mode write 0. ApplyReActivationCode maps 0 to 2 back and leaves the
    // option unchanged for any other code, such as 9.
    switch (mode) {
    case EResoundModeOnNewAlarm::rmALARM_ON_OTHER_ZONE:
        return 1;
    case EResoundModeOnNewAlarm::rmANY_ALARM:
        return 2;
    default:
        return 0;
    }
}

void ApplyReActivationCode(TQVPanelOptions& options, quint32 code)
{
    switch (code) {
    case 0:
        options.ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmNONE;
        break;
    case 1:
        options.ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmALARM_ON_OTHER_ZONE;
        break;
    case 2:
        options.ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmANY_ALARM;
        break;
    default:
        break;
    }
}

quint8 BatteryTypeOfCode(quint32 code)
{
    for (const quint8 known : kKnownBatteryTypes) {
        if (code == known)
            return known;
    }
    // Any code not in the known list gives 0.
    return 0;
}
} // namespace

QByteArray ExportOptionsPageQv736(const TQVPanel& panel)
{
    const TQVPanelOptions& options = panel.Options();
    SOptionsPage736 page;
    SharedOptionsOf(panel, kWiring736, kNetworkPresences736, page);
    // This family always writes the master address, whatever role the panel has.
    page.netAddress = kMasterNetAddress;
    page.rawPanelId = panel.RawPanelId();
    AlarmDelayNamesOf(panel, page.alarmDelayNames);
    // Installer 1 and the users belong to this family's page alone. User i + 1 goes to slot i, so
    // GetUser(1) fills slot 0.
    page.installer1Code = PasswordOf(panel.GetInstaller(1));
    page.installer1Presence = UserPresenceOf(panel.GetInstaller(1));
    for (std::size_t i = 0; i < kOptionsUsers736; ++i) {
        const TQVPanelUser* user = panel.GetUser(static_cast<quint8>(i + 1));
        page.userCodes[i] = PasswordOf(user);
        page.userPresences[i] = UserPresenceOf(user);
    }
    page.variant = IsVariantNE(panel) ? kVariantCodeNE : 0;
    // In production-test mode both the supply and battery bytes become 0xFF. The import then
    // leaves the supply unchanged and reads the battery as 0.
    page.powerSupply = ProductionTestMode() ? kProductionTestByte : PsuCodeOf(panel);
    page.reActivationOnNewAlarm = ReActivationCode(options.ReActivationOnNewAlarm);
    page.batteryType = ProductionTestMode() ? kProductionTestByte : panel.InstalledBatteryType();
    page.silencingDelayDisabled = options.SilencingDelayDisabled ? 1 : 0;
    page.monostableOutputsDuration = static_cast<quint32>(options.MonostableOutputsDuration);
    page.screenSaverDisabled = options.ScreenSaverDisabled ? 1 : 0;
    RemindersOf(panel, page.reminders);
    SoundsOf(options, page);
    page.pulseOnPrealarm = options.PulseOnPrealarm;
    page.pulseOnWarning = options.PulseOnWarning;
    page.pulseOnDetectorAlarm = options.PulseOnDetectorAlarm;
    page.timedWarningDuration = static_cast<quint32>(options.TimedWarningDuration);
    return SealedPage(kOptionsPageLayout736, page, kOptionsPageSize736);
}

bool ImportOptionsPageQv736(TQVPanel& panel, QByteArrayView bytes)
{
    const auto page = ReadSealedPage(kOptionsPageLayout736, bytes, kOptionsPageSize736);
    if (!page)
        return false;
    ApplySharedOptions(panel, kWiring736, kNetworkPresences736, *page);
    TQVPanelOptions& options = panel.Options();
    // An unknown mode falls back to day. This must run before ApplyTimeSwitches, which may force
    // day again when both switches are off.
    options.PanelWorkingMode = WorkingModeOfCode(page->workingMode).value_or(EpanelWorkingMode_Type::pwmDAY);
    ApplyTimeSwitches(options, page->nightToDay, page->dayToNight);
    // The panel id is read from the same bytes by the id page's own reader; its return value is
    // ignored because the sum was already checked above.
    ImportPanelIdPage(panel, bytes);
    ApplyAlarmDelayNames(panel, page->alarmDelayNames);
    ApplyUser(panel.GetInstaller(1), page->installer1Code, page->installer1Presence);
    for (std::size_t i = 0; i < kOptionsUsers736; ++i)
        ApplyUser(panel.GetUser(static_cast<quint8>(i + 1)), page->userCodes[i], page->userPresences[i]);
    ApplyPsuCode(panel, page->powerSupply);
    ApplyReActivationCode(options, page->reActivationOnNewAlarm);
    // The battery type is always overwritten: an unknown code sets 0, unlike the supply byte,
    // which leaves the supply.
    panel.SetInstalledBatteryType(BatteryTypeOfCode(page->batteryType));
    options.SilencingDelayDisabled = page->silencingDelayDisabled != 0;
    options.MonostableOutputsDuration = static_cast<qint32>(page->monostableOutputsDuration);
    options.ScreenSaverDisabled = page->screenSaverDisabled != 0;
    ApplyReminders(panel, page->reminders);
    ApplySounds(options, *page);
    options.PulseOnPrealarm = page->pulseOnPrealarm;
    options.PulseOnWarning = page->pulseOnWarning;
    options.PulseOnDetectorAlarm = page->pulseOnDetectorAlarm;
    options.TimedWarningDuration = static_cast<qint32>(page->timedWarningDuration);
    return true;
}
