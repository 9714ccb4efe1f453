#pragma once
// The general options of a fire panel: its delays, day and night switching, network and
// installer settings, output pulses and durations, the default sounds of the sounder line and
// of the sounder bases, and the reminder times. The delays and durations are the plain numbers
// the panel's options page carries.
//
// XML: the delays, modes and flags as attributes ("investDly" ... "timedWarningDuration"),
// the date-time children "timeD2N" and "timeN2D", "retransmitTimes" with one "retransmitTime"
// per reminder (only when there are any), and "sonavireSnds" and "avBaseSnds" each with the
// sounds "Alarm", "Prealarm" and "Warning".
#include "common/xml/named_owned.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/options/reminder_time.h"
#include "panel_model/options/sound.h"

#include <QDateTime>
#include <memory>
#include <vector>

class TQVPanelOptions : public TNamedOwned
{
public:
    // The fields' own values (every number 0, every flag off), no reminder times; the panel
    // then calls SetAtDefault.
    TQVPanelOptions(const QString& name, TNamed* owner);
    ~TQVPanelOptions() override;

    // The factory defaults, except the pulse flags and the six sounds, which the panel family
    // sets; then every reminder time's own defaults.
    void SetAtDefault() override;

    const std::vector<std::unique_ptr<TReminderTime>>& ResoundAndRetransmitTimes() const { return FReminders; }
    // Appends a reminder time, taking it over.
    TReminderTime& AddReminderTime(std::unique_ptr<TReminderTime> reminder);

    // Reading keeps what the element lacks; the reminder list is read by position and never
    // grows or shrinks.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    qint32 InvestigationDelay = 0;
    qint32 PowerLossDelay = 0;
    qint32 PrealarmDelay = 0;
    qint32 SilencingDelay = 0;
    qint32 ResetDelay = 0;
    EpanelWorkingMode_Type PanelWorkingMode = EpanelWorkingMode_Type::pwmNONE;
    bool SwDayToNightEnable = false;
    QDateTime TimeDayToNight; // time of day only
    bool SwNightToDayEnable = false;
    QDateTime TimeNightToDay; // time of day only
    bool ConvZoneDisabled = false;
    bool NetworkEnabled = false;
    bool NetworkCommands = false;
    bool NetworkBuzzSilence = false;
    bool LockInstallerPwd = false;
    EResoundModeOnNewAlarm ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmNONE;
    bool ScreenSaverDisabled = false;
    bool SilencingDelayDisabled = false;
    qint32 MonostableOutputsDuration = 0;
    bool PulseOnDetectorAlarm = false;
    bool PulseOnPrealarm = false;
    bool PulseOnWarning = false;
    TSound SonavireSndAlarm;
    TSound SonavireSndPrealarm;
    TSound SonavireSndWarning;
    TSound AvBaseSndAlarm;
    TSound AvBaseSndPrealarm;
    TSound AvBaseSndWarning;
    qint32 TimedWarningDuration = 0;

private:
    std::vector<std::unique_ptr<TReminderTime>> FReminders;
};
