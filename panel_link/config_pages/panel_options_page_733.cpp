#include "panel_link/config_pages/options_page_733.h"
#include "panel_link/config_pages/options_page_fields.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel.h"

namespace {
constexpr int kOptionsPageSize733 = 64;
constexpr SPresenceCodes kNetworkPresences733{0, 1, 3};
constexpr SWiringCodes kWiring733{0, 1, std::nullopt};
constexpr quint8 kFirstSlaveAddress = '1';

// '>' for the master, '1' to '7' for slaves 1 to 7.
quint32 NetAddressOf(const TQVPanel& panel)
{
    const quint8 role = panel.PanelNetTypeRaw();
    return role == 0 ? kMasterNetAddress : static_cast<quint32>(kFirstSlaveAddress + role - 1);
}

void SetPassword(TQVPanelUser* user, const QString& code)
{
    if (user)
        user->Password = code;
}

// A switch with a valid time is on and takes it; any other is off and keeps its time.
void ApplyTimeSwitch(const STimeSwitchPage& timeSwitch, bool& on, QDateTime& time)
{
    const auto taken = TimeOfSwitch(timeSwitch);
    on = taken.has_value();
    if (taken)
        time = OptionsTimeOfDay(*taken);
}

QString PasswordOf(const TQVPanelUser* user)
{
    return user ? user->Password : QString();
}
} // namespace

QByteArray ExportOptionsPageQv733(const TQVPanel& panel)
{
    const TQVPanelOptions& options = panel.Options();
    SOptionsPage733 page;
    page.userCode = PasswordOf(panel.GetUser(0));
    page.installerCode = PasswordOf(panel.GetInstaller(0));
    page.prealarmDelay = static_cast<quint32>(options.PrealarmDelay);
    page.investigationDelay = static_cast<quint32>(options.InvestigationDelay);
    page.powerLossDelay = static_cast<quint32>(options.PowerLossDelay);
    page.silencingDelay = static_cast<quint32>(options.SilencingDelay);
    page.language = panel.ActiveLanguage();
    WiringOf(panel, kWiring733, page.wiring);
    page.nightToDay = TimeSwitchOf(options.SwNightToDayEnable, options.TimeNightToDay);
    page.dayToNight = TimeSwitchOf(options.SwDayToNightEnable, options.TimeDayToNight);
    page.outputDisabled = FirstOutputDisabledOf(panel);
    page.convZoneDisabled = options.ConvZoneDisabled ? 1 : 0;
    page.network = NetworkByteOf(options);
    page.workingMode = WorkingModeCode(options.PanelWorkingMode);
    page.netAddress = NetAddressOf(panel);
    SlavePresencesOf(panel, kNetworkPresences733, page.slaves);
    RepeaterPresencesOf(panel, kNetworkPresences733, page.repeaters);
    page.communicators = CommunicatorByteOf(panel);
    AlarmDelaysOf(panel, page.alarmDelays);
    page.resetDelay = static_cast<quint32>(options.ResetDelay);
    page.lockInstallerPwd = options.LockInstallerPwd ? 1 : 0;
    const SMfiBytes mfis = MfiBytesOf(panel);
    page.mfiPresent = mfis.present;
    page.mfiEnabled = mfis.enabled;
    return SealedPage(kOptionsPageLayout733, page, kOptionsPageSize733);
}

bool ImportOptionsPageQv733(TQVPanel& panel, QByteArrayView bytes)
{
    const auto page = ReadSealedPage(kOptionsPageLayout733, bytes, kOptionsPageSize733);
    if (!page)
        return false;
    TQVPanelOptions& options = panel.Options();
    SetPassword(panel.GetUser(0), page->userCode);
    SetPassword(panel.GetInstaller(0), page->installerCode);
    options.PrealarmDelay = static_cast<qint32>(page->prealarmDelay);
    options.InvestigationDelay = static_cast<qint32>(page->investigationDelay);
    options.PowerLossDelay = static_cast<qint32>(page->powerLossDelay);
    options.SilencingDelay = static_cast<qint32>(page->silencingDelay);
    ApplyActiveLanguage(panel, page->language);
    ApplyWiring(panel, kWiring733, page->wiring);
    ApplyTimeSwitch(page->nightToDay, options.SwNightToDayEnable, options.TimeNightToDay);
    ApplyTimeSwitch(page->dayToNight, options.SwDayToNightEnable, options.TimeDayToNight);
    ApplyFirstOutputDisabled(panel, page->outputDisabled);
    options.ConvZoneDisabled = page->convZoneDisabled != 0;
    ApplyNetworkByte(options, page->network);
    if (const auto mode = WorkingModeOfCode(page->workingMode))
        options.PanelWorkingMode = *mode;
    ApplySlavePresences(panel, kNetworkPresences733, page->slaves);
    ApplyRepeaterPresences(panel, kNetworkPresences733, page->repeaters);
    ApplyCommunicatorByte(panel, page->communicators);
    ApplyAlarmDelays(panel, page->alarmDelays);
    options.ResetDelay = static_cast<qint32>(page->resetDelay);
    options.LockInstallerPwd = page->lockInstallerPwd != 0;
    ApplyMfiBytes(panel, {page->mfiPresent, page->mfiEnabled});
    return true;
}
