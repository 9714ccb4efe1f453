/*
 * Writes and reads the first family's 64-byte options page. The export fills an SOptionsPage733
 * through the shared family parts, adds this panel's own network address and seals the page. The
 * import applies nothing unless ReadSealedPage accepts the size and sum. It then applies the
 * shared options, each time switch on its own, the working mode and the slaves' presences.
 */
#include "panel_link/config_pages/options_page_733.h"
#include "panel_link/config_pages/options_page_family_parts.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel.h"

namespace {
constexpr int kOptionsPageSize733 = 64;
// This family's presence codes; a byte of 2 matches none of them, so a repeater byte of 2 leaves
// that repeater's presence as it was.
constexpr SPresenceCodes kNetworkPresences733{0, 1, 3};
// The third wiring mode has no code on this family.
constexpr SWiringCodes kWiring733{0, 1, std::nullopt};
constexpr quint8 kFirstSlaveAddress = '1';

// '>' for the master, '1' to '7' for slaves 1 to 7.
quint32 NetAddressOf(const TQVPanel& panel)
{
    const quint8 role = panel.PanelNetTypeRaw();
    // Role 0 is the master. Slave role r writes '1' + r - 1, so role 3 writes '3'.
    return role == 0 ? kMasterNetAddress : static_cast<quint32>(kFirstSlaveAddress + role - 1);
}

// A switch with a valid time is on and takes it; any other is off and keeps its time.
void ApplyTimeSwitch(const STimeSwitchPage& timeSwitch, bool& on, QDateTime& time)
{
    const auto taken = TimeOfSwitch(timeSwitch);
    on = taken.has_value();
    if (taken)
        time = OptionsTimeOfDay(*taken);
}
} // namespace

QByteArray ExportOptionsPageQv733(const TQVPanel& panel)
{
    SOptionsPage733 page;
    SharedOptionsOf(panel, kWiring733, kNetworkPresences733, page);
    page.netAddress = NetAddressOf(panel);
    return SealedPage(kOptionsPageLayout733, page, kOptionsPageSize733);
}

bool ImportOptionsPageQv733(TQVPanel& panel, QByteArrayView bytes)
{
    const auto page = ReadSealedPage(kOptionsPageLayout733, bytes, kOptionsPageSize733);
    if (!page)
        return false;
    ApplySharedOptions(panel, kWiring733, kNetworkPresences733, *page);
    TQVPanelOptions& options = panel.Options();
    // Each switch is applied on its own, so an impossible time turns off only its own switch and
    // leaves the other one as read.
    ApplyTimeSwitch(page->nightToDay, options.SwNightToDayEnable, options.TimeNightToDay);
    ApplyTimeSwitch(page->dayToNight, options.SwDayToNightEnable, options.TimeDayToNight);
    // An unknown working-mode code keeps the current mode here; the second family's reader falls
    // back to day instead.
    if (const auto mode = WorkingModeOfCode(page->workingMode))
        options.PanelWorkingMode = *mode;
    ApplySlavePresences(panel, kNetworkPresences733, page->slaves);
    return true;
}
