/*
 * Provides the test hosts and helpers for the zones page's live grid. LiveDeviceHost turns each
 * device command into one text line in calls, which the tests compare with what they expect.
 * ZoneGridTest puts both hosts on one scripted poller that reports real time as running. Its
 * helpers find a zone's tile through the grid model, click it on the viewport, grab the painted
 * grid and count the zones marked in the zone list.
 */
#include "pages/loop_zone/zones/tests/zone_grid_fixture.h"

#include "common/generic_model/loop_device.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_zone.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// Records "Graph <panel as number> <loop>/<address>" and reports the graph as opened.
bool LiveDeviceHost::OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr)
{
    calls << u"Graph %1 %2/%3"_s.arg(int(panel)).arg(lloop).arg(addr);
    return true;
}

void LiveDeviceHost::OpenDeviceDetailsModalPage(TLoopDevice* device)
{
    calls << u"Details "_s + device->name();
}

// Records "Enable" or "Disable" followed by loop/address/channel, in the argument order given.
void LiveDeviceHost::EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel)
{
    calls << u"%1 %2/%3/%4"_s.arg(Enable ? u"Enable"_s : u"Disable"_s).arg(loopIdx).arg(Address).arg(channel);
}

// The page host and the live host share one poller, so both see the same real-time state. Its
// status starts as running, so the page opens showing the grid.
ZoneGridTest::ZoneGridTest() : liveHost(panel)
{
    liveHost.language = &services.langMngr();
    liveHost.UsePoller(poller);
    host.UsePoller(poller);
    poller.status = tsRUNNING;
}

void ZoneGridTest::OpenLive()
{
    Open();
    page->LinkHost(&liveHost);
}

TQVLoopDevice& ZoneGridTest::DeviceInZone(int address, int zone)
{
    TQVLoopDevice& device = AddDevice(address);
    // Only the device's first zone slot is set.
    device.zones().SetZone(0, static_cast<quint16>(zone));
    return device;
}

QRect ZoneGridTest::TileRect(int zone) const
{
    // The tile's rectangle comes from the grid model's index of the zone, so it follows the tile
    // wherever the grid puts it.
    return page->sgGridView->visualRect(page->GridModel().IndexOf(Zone(zone)));
}

void ZoneGridTest::ClickTile(int zone)
{
    QTest::mouseClick(page->sgGridView->viewport(), Qt::LeftButton, {}, TileRect(zone).center());
}

QImage ZoneGridTest::GridPicture() const
{
    return page->sgGridView->viewport()->grab().toImage();
}

int ZoneGridTest::MarkedZones() const
{
    // Counts the rows selected in the zone list, not the grid cells. A click that marks nothing
    // leaves it at 0.
    return static_cast<int>(page->lvZones->selectionModel()->selectedRows().size());
}
