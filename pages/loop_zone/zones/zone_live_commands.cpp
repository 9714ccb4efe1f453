/*
 * Carries out the zones page's real-time menu commands, reading the selection, the linked panel
 * and the host from the page at each call. Zone enable and disable go through RunLevel2Command,
 * which asks for the level-2 code and hands it to the message manager. Device commands go to the
 * ILiveDeviceCommands found from the page. Each popup handler sets its items' enablement as the
 * menu opens, and each click handler checks the same conditions again itself before acting.
 */
#include "pages/loop_zone/zones/zone_live_commands.h"

#include "app/page_framework/page_host.h"
#include "app/real_time/level2_command.h"
#include "app/real_time/live_device_commands.h"
#include "app/real_time/scope_window.h"
#include "common/text/translated.h"
#include "pages/loop_zone/zone_grid/assigned_loop_device.h"
#include "pages/loop_zone/zones/frame_zone_page.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QAction>

namespace {
// Only the two menu tags pass: 1 for enable, 2 for disable; with any other tag the click handlers
// return without doing anything.
bool IsCommandTag(int tag)
{
    return tag == 1 || tag == 2;
}
} // namespace

void TZoneLiveCommands::pumRtZonesPopup()
{
    // Without real time (user mode) the command would do nothing: the items stay off.
    const bool enabled = page_.RealTimeRuns() && page_.SelectedZones().size() == 1;
    page_.mniDisableZone->setEnabled(enabled);
    page_.mniEnableZone->setEnabled(enabled);
}

void TZoneLiveCommands::mniEnableDisableZoneClick(int tag)
{
    IPageHost* host = page_.Host();
    const QList<TQVZone*> zones = page_.SelectedZones();
    // Nothing happens unless the host exists and is not busy, real time runs and exactly one zone
    // is selected.
    if (host == nullptr || host->Busy() || !page_.RealTimeRuns() || zones.size() != 1 || !IsCommandTag(tag))
        return;
    const TQVPanel* panel = page_.LinkedPanel();
    // Zone IDs are 1-based: on a panel with 100 zones, IDs 1 to 100 pass the check below, while 0
    // or 101 return without sending.
    const quint16 zone = zones.first()->ZoneId();
    // Only a zone of this panel may reach the wire.
    if (panel == nullptr || zone < 1 || zone > panel->ZONES_NUM())
        return;
    const bool enable = tag == 1;
    const TlanguageMngr* language = page_.LinkedLang();
    // RunLevel2Command gets the translated title, prompt and abort hint, a callback that sends the
    // typed code with the zone and the enable flag, and a callback that shows the resulting error
    // code.
    RunLevel2Command(*host, &page_,
                     {Tr(language, enable ? "Enable Zone" : "Disable Zone"), Tr(language, "Enter L2 Password"),
                      Tr(language, "Press ESC Key to abort"),
                      [&](const QString& code, EmmErrorCode& errorCode) {
                          // The code is typed on the digits-only keypad.
                          return host->Manager().SendEnaDisabZoneCommand(enable, code.toLatin1(), zone, errorCode, true);
                      },
                      [host](EmmErrorCode errorCode) { host->ShowErrorMessageDialog(errorCode); }});
}

void TZoneLiveCommands::pumAssignedDevicesListPopup()
{
    // Device is null when the selected row resolves to no loop device; channel is set only for a
    // row that carries a channel code.
    const SAssignedLoopDevice row = AssignedLoopDevice(page_.SelectedAssignedObject());
    const bool one = row.device != nullptr;
    const bool live = one && page_.RealTimeRuns();
    page_.DeviceDetails1->setEnabled(one);
    page_.DeviceGraph1->setEnabled(live);
    page_.DisableDevice1->setEnabled(live && row.channel.has_value());
    page_.EnableDevice1->setEnabled(live && row.channel.has_value());
}

void TZoneLiveCommands::DeviceDetails1Click()
{
    ILiveDeviceCommands* commands = LiveDeviceCommandsOf(page_);
    // Details need only a device, not real time, which matches the popup enabling this item on a
    // device alone.
    if (TQVLoopDevice* device = AssignedLoopDevice(page_.SelectedAssignedObject()).device; device != nullptr && commands != nullptr)
        commands->OpenDeviceDetailsModalPage(device);
}

void TZoneLiveCommands::DeviceGraph1Click()
{
    ILiveDeviceCommands* commands = LiveDeviceCommandsOf(page_);
    const TQVLoopDevice* device = AssignedLoopDevice(page_.SelectedAssignedObject()).device;
    if (commands == nullptr || device == nullptr || !page_.RealTimeRuns())
        return;
    // When DeviceKeyOf finds no key for the device, no graph opens.
    if (const std::optional<SDeviceKey> key = DeviceKeyOf(*device))
        commands->OpenRtGraph(key->panel, key->lloop, key->addr);
}

// The view's command holds the busy flag itself while it runs; the page only declines to start
// one while another command holds it.
void TZoneLiveCommands::EnableDisableDeviceClick(int tag)
{
    ILiveDeviceCommands* commands = LiveDeviceCommandsOf(page_);
    IPageHost* host = page_.Host();
    if (commands == nullptr || host == nullptr || host->Busy() || !page_.RealTimeRuns() || !IsCommandTag(tag))
        return;
    const SAssignedLoopDevice row = AssignedLoopDevice(page_.SelectedAssignedObject());
    // A device row without a channel code does nothing here, just as the popup keeps enable and
    // disable off for it.
    if (row.device == nullptr || !row.channel)
        return;
    // The command takes the loop number one higher than the key's lloop, so lloop 0 is sent as 1;
    // tag 1 enables, tag 2 disables.
    if (const std::optional<SDeviceKey> key = DeviceKeyOf(*row.device))
        commands->EnableDisableLoopElement(tag == 1, quint8(key->lloop + 1), key->addr, *row.channel);
}
