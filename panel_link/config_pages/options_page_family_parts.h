#pragma once
// Options-page code both families share over page records whose members have the same names:
// the first user's and installer's codes, the delays, the language, the loops' wiring, the time
// switches, the first output, the conventional zone, the network and communicator bytes, the
// network devices' presences, the alarm delays and the MFI bytes. Each family passes its own
// wiring and presence codes; what it reads otherwise (the working mode with the time switches,
// the slaves) and its own fields stay with the family.
#include "panel_link/config_pages/options_page_fields.h"
#include "panel_model/options/qv_panel_user.h"
#include "panel_model/panel/qv_panel.h"

template <class Page>
void SharedOptionsOf(const TQVPanel& panel, const SWiringCodes& wiring, const SPresenceCodes& presences, Page& page)
{
    const auto codeOf = [](const TQVPanelUser* user) { return user ? user->Password : QString(); };
    const TQVPanelOptions& options = panel.Options();
    page.userCode = codeOf(panel.GetUser(0));
    page.installerCode = codeOf(panel.GetInstaller(0));
    page.lockInstallerPwd = options.LockInstallerPwd ? 1 : 0;
    page.resetDelay = static_cast<quint32>(options.ResetDelay);
    page.prealarmDelay = static_cast<quint32>(options.PrealarmDelay);
    page.investigationDelay = static_cast<quint32>(options.InvestigationDelay);
    page.powerLossDelay = static_cast<quint32>(options.PowerLossDelay);
    page.silencingDelay = static_cast<quint32>(options.SilencingDelay);
    page.language = panel.ActiveLanguage();
    WiringOf(panel, wiring, page.wiring);
    page.workingMode = WorkingModeCode(options.PanelWorkingMode);
    page.nightToDay = TimeSwitchOf(options.SwNightToDayEnable, options.TimeNightToDay);
    page.dayToNight = TimeSwitchOf(options.SwDayToNightEnable, options.TimeDayToNight);
    page.outputDisabled = FirstOutputDisabledOf(panel);
    page.convZoneDisabled = options.ConvZoneDisabled ? 1 : 0;
    page.network = NetworkByteOf(options);
    SlavePresencesOf(panel, presences, page.slaves);
    RepeaterPresencesOf(panel, presences, page.repeaters);
    page.communicators = CommunicatorByteOf(panel);
    AlarmDelaysOf(panel, page.alarmDelays);
    const SMfiBytes mfis = MfiBytesOf(panel);
    page.mfiPresent = mfis.present;
    page.mfiEnabled = mfis.enabled;
}

// The same back into the panel, but the working mode, the time switches and the slaves.
template <class Page>
void ApplySharedOptions(TQVPanel& panel, const SWiringCodes& wiring, const SPresenceCodes& presences, const Page& page)
{
    const auto setCode = [](TQVPanelUser* user, const QString& code) {
        if (user)
            user->Password = code;
    };
    TQVPanelOptions& options = panel.Options();
    setCode(panel.GetUser(0), page.userCode);
    setCode(panel.GetInstaller(0), page.installerCode);
    options.LockInstallerPwd = page.lockInstallerPwd != 0;
    options.ResetDelay = static_cast<qint32>(page.resetDelay);
    options.PrealarmDelay = static_cast<qint32>(page.prealarmDelay);
    options.InvestigationDelay = static_cast<qint32>(page.investigationDelay);
    options.PowerLossDelay = static_cast<qint32>(page.powerLossDelay);
    options.SilencingDelay = static_cast<qint32>(page.silencingDelay);
    ApplyActiveLanguage(panel, page.language);
    ApplyWiring(panel, wiring, page.wiring);
    ApplyFirstOutputDisabled(panel, page.outputDisabled);
    options.ConvZoneDisabled = page.convZoneDisabled != 0;
    ApplyNetworkByte(options, page.network);
    ApplyRepeaterPresences(panel, presences, page.repeaters);
    ApplyMfiBytes(panel, {page.mfiPresent, page.mfiEnabled});
    ApplyCommunicatorByte(panel, page.communicators);
    ApplyAlarmDelays(panel, page.alarmDelays);
}
