#pragma once
// The zones page's commands while real time runs: from the zone grid's menu a zone is enabled
// or disabled on the panel with the level-2 code, real time paused around the command; from
// the assigned-devices menu a device's details or live graph open, and a device or one of its
// channels is enabled or disabled through the installation view. Each menu enables its items
// as it opens.
class TFrameZonePage;

class TZoneLiveCommands
{
public:
    explicit TZoneLiveCommands(TFrameZonePage& page) : page_(page) {}

    // Both zone items: real time runs and exactly one zone is selected.
    void pumRtZonesPopup();
    // tag 1 enables, tag 2 disables the one selected zone.
    void mniEnableDisableZoneClick(int tag);
    // Details: one row of a device selected; graph, enable and disable only in real time, and
    // enable and disable only for a row with a channel code.
    void pumAssignedDevicesListPopup();
    void DeviceDetails1Click();
    void DeviceGraph1Click();
    // tag 1 enables, tag 2 disables the device or channel of the selected row.
    void EnableDisableDeviceClick(int tag);

private:
    TFrameZonePage& page_;
};
