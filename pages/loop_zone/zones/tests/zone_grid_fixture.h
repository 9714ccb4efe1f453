#pragma once
// The zones page in real time for the grid tests: the page host also takes the device commands
// a page asks of the installation view and records them, and real time runs on a scripted
// poller unless a test says otherwise.
#include "app/real_time/live_device_commands.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "test_support/app/scripted_poller.h"

#include <QImage>

class LiveDeviceHost : public TestPageHost, public ILiveDeviceCommands
{
public:
    using TestPageHost::TestPageHost;

    bool OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr) override;
    void OpenDeviceDetailsModalPage(TLoopDevice* device) override;
    void EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel) override;

    QStringList calls;
};

class ZoneGridTest : public ZonesPageTest
{
protected:
    ZoneGridTest();

    // Opens the page with real time running (or in user mode without it) and hosts it on the
    // recording host.
    void OpenLive();
    // A device at the address, assigned to the zone.
    TQVLoopDevice& DeviceInZone(int address, int zone);
    // A left click on the zone's tile.
    void ClickTile(int zone);
    QRect TileRect(int zone) const;
    QImage GridPicture() const;
    int MarkedZones() const;

    ScriptedPoller poller;
    LiveDeviceHost liveHost;
};
