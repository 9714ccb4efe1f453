// The zones page's live grid: which zones get tiles and where, the mark a left click leaves
// and how it survives the real-time refresh, the state colours as painted, the live assigned
// list, and what the zone and assigned-device menus offer and ask of the installation view.
#include "pages/loop_zone/zone_grid/zone_tile_delegate.h"
#include "pages/loop_zone/zones/tests/zone_grid_fixture.h"
#include "pages/loop_zone/zones/zone_live_commands.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum E_RTSts_Type;

namespace {
// Named colours compared with the painted pixels.
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSkyBlue(0x87, 0xCE, 0xFA);
const QColor kTomato(0xFF, 0x63, 0x47);
const QColor kLightGreen(0x90, 0xEE, 0x90);

class ZoneGrid : public ZoneGridTest
{
};
} // namespace

// Three zones give a single row of three columns. Nine zones give eight columns and two rows, the
// second row holding one tile.
TEST_F(ZoneGrid, TilesShowTheZonesWithObjectsInAscendingOrderEightToARow)
{
    struct Case {
        QList<int> zones;
        int columns;
        int rows;
    };
    const Case cases[] = {{{17, 4, 9}, 3, 1}, {{2, 3, 4, 5, 6, 7, 8, 9, 10}, 8, 2}};
    OpenLive();
    for (const Case& c : cases) {
        for (int i = 0; i < c.zones.size(); ++i)
            DeviceInZone(i + 1, c.zones[i]);
        page->ComputeVisibility();
        const TZoneGridModel& grid = page->GridModel();
        EXPECT_EQ(grid.columnCount(), c.columns);
        EXPECT_EQ(grid.rowCount(), c.rows);
        QList<int> sorted = c.zones;
        std::ranges::sort(sorted);
        QList<int> shown;
        // Walks the cells row by row, as k / columns and k % columns. Blank cells give no zone and
        // are skipped, so shown lists the tiles in their order.
        for (int k = 0; k < c.columns * c.rows; ++k) {
            if (const TQVZone* zone = grid.ZoneAt(grid.index(k / c.columns, k % c.columns)))
                shown << zone->ZoneId();
        }
        EXPECT_EQ(shown, sorted);
        // The first tile's tooltip reads "number: name".
        EXPECT_EQ(grid.data(grid.index(0, 0), Qt::ToolTipRole).toString(), u"%1: %2"_s.arg(sorted[0]).arg(Zone(sorted[0]).name()));
        // The case's devices are taken off the logic loop before the next case adds its own.
        for (int i = 0; i < c.zones.size(); ++i)
            panel.GetQvLogicLoop(0)->RemoveDevice(static_cast<quint16>(i));
    }
}

// A new installation has no zone with objects: no cell, nothing divided by zero.
TEST_F(ZoneGrid, NoZoneWithObjectsGivesAnEmptyGrid)
{
    OpenLive();
    EXPECT_TRUE(page->GridShown());
    EXPECT_EQ(page->GridModel().columnCount(), 0);
    EXPECT_EQ(page->GridModel().rowCount(), 0);
    // A resize, a refresh and a click on the empty viewport must all pass without a cell to lay
    // out or hit.
    page->resize(900, 600);
    page->CaricaGriglia();
    QTest::mouseClick(page->sgGridView->viewport(), Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(MarkedZones(), 0);
}

TEST_F(ZoneGrid, ALeftClickMarksOneZoneThatSurvivesTheRefreshAndBlankCellsMarkNothing)
{
    // Zones 2 to 10 each get one device, at the address equal to the zone number.
    for (int zone = 2; zone <= 10; ++zone)
        DeviceInZone(zone, zone);
    OpenLive();
    ClickTile(4);
    EXPECT_EQ(page->SelectedZones(), QList<TQVZone*>{&Zone(4)});
    ASSERT_EQ(page->lvAssDevices->model()->rowCount(), 1);
    // The assigned list holds only the marked zone's device.
    EXPECT_TRUE(page->lvAssDevices->model()->index(0, 0).data().toString().endsWith(u"Device 4"_s));
    const QRect tile = TileRect(4);
    // A marked tile's top edge is painted red, while an unmarked neighbour's edge stays black.
    EXPECT_EQ(GridPicture().pixelColor(tile.center().x(), tile.top()), QColor(Qt::red));
    EXPECT_EQ(GridPicture().pixelColor(TileRect(5).center().x(), TileRect(5).top()), QColor(Qt::black));

    page->CaricaGriglia();
    // The refresh empties the grid's own cell selection. The zone stays selected in the list, and
    // its tile keeps the red edge.
    EXPECT_TRUE(page->sgGridView->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(page->SelectedZones(), QList<TQVZone*>{&Zone(4)});
    EXPECT_EQ(GridPicture().pixelColor(tile.center().x(), tile.top()), QColor(Qt::red));

    // The second row holds the ninth tile and seven blank cells.
    const QRect blank = page->sgGridView->visualRect(page->GridModel().index(1, 3));
    // Cell (1, 3) lies past the ninth tile, so the click clears the mark and the assigned list.
    QTest::mouseClick(page->sgGridView->viewport(), Qt::LeftButton, {}, blank.center());
    EXPECT_EQ(MarkedZones(), 0);
    EXPECT_EQ(page->lvAssDevices->model()->rowCount(), 0);

    // Not while another command runs.
    liveHost.busy = true;
    // With the live host busy, the click is ignored and nothing gets marked again.
    ClickTile(4);
    EXPECT_EQ(MarkedZones(), 0);
}

TEST_F(ZoneGrid, TheTilePaintsTheStatesInItsTitleBandFieldsAndSquares)
{
    TQVLoopDevice& inAlarm = DeviceInZone(1, 2);
    DeviceInZone(2, 2);
    DeviceInZone(3, 3);
    Zone(3).SetEnabled(false);
    OpenLive();
    // Zone 2 has three states at once. Zone 3, being disabled, shows its prealarm in the band and
    // in the second field.
    Zone(2).RtStatus().SetStatus({rtsALARM, rtsFAULT, rtsWALK_TEST_EVENT});
    Zone(3).RtStatus().SetStatus({rtsPREALARM});
    inAlarm.RtStatus().SetStatus({rtsALARM});
    page->CaricaGriglia();
    const QImage picture = GridPicture();

    struct Expect {
        int zone;
        QColor band;
        std::array<QColor, 4> fields;
    };
    const Expect expected[] = {
        {2, Qt::red, {QColor(Qt::red), Qt::white, kYellow, kSkyBlue}},
        {3, kTomato, {QColor(Qt::white), kTomato, Qt::white, Qt::white}},
    };
    for (const Expect& e : expected) {
        const QRect tile = TileRect(e.zone);
        EXPECT_EQ(picture.pixelColor(tile.right() - 4, tile.top() + 4), e.band) << "zone " << e.zone;
        // Four fields share the tile's width. Each one is sampled at its centre, 8 px below
        // kFieldsTop.
        const int fieldWidth = (tile.width() + 4) / 4;
        for (int i = 0; i < 4; ++i) {
            const QPoint centre(tile.left() + i * fieldWidth + fieldWidth / 2, tile.top() + TZoneTileDelegate::kFieldsTop + 8);
            EXPECT_EQ(picture.pixelColor(centre), e.fields[std::size_t(i)]) << "zone " << e.zone << " field " << i;
        }
    }
    // Zone 2's squares: its first device in alarm, its second light green.
    const QRect tile = TileRect(2);
    // Squares are (width - 2) / 8 wide and start 1 px in. The first device is red for its alarm,
    // the second has no state and is light green, and the third square has no device and is white.
    const int square = (tile.width() - 2) / 8;
    const int y = tile.top() + TZoneTileDelegate::kSquaresTop + 3;
    EXPECT_EQ(picture.pixelColor(tile.left() + 1 + square / 2, y), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(tile.left() + 1 + square + square / 2, y), kLightGreen);
    EXPECT_EQ(picture.pixelColor(tile.left() + 1 + 2 * square + square / 2, y), QColor(Qt::white));
}

TEST_F(ZoneGrid, TheAssignedDeviceRowsTakeTheirDevicesLiveColourOnlyInRealTime)
{
    TQVLoopDevice& device = DeviceInZone(1, 2);
    OpenLive();
    ClickTile(2);
    // In real time the row takes its device's fault colour, yellow. Once the poller idles, the
    // same pixel is no longer yellow.
    device.RtStatus().SetStatus({rtsFAULT});
    page->CaricaGriglia();
    const QRect row = page->lvAssDevices->visualRect(page->lvAssDevices->model()->index(0, 0));
    const QPoint inside(row.right() - 10, row.center().y());
    EXPECT_EQ(page->lvAssDevices->viewport()->grab().toImage().pixelColor(inside), kYellow);
    poller.status = tsIDLING;
    EXPECT_NE(page->lvAssDevices->viewport()->grab().toImage().pixelColor(inside), kYellow);
}

TEST_F(ZoneGrid, TheZoneMenuNeedsRealTimeAndExactlyOneZone)
{
    DeviceInZone(1, 2);
    DeviceInZone(2, 3);
    struct Case {
        bool realTime;
        QList<int> zones;
        bool enabled;
    };
    // User mode with the grid. The items are enabled only with real time running and exactly one
    // zone selected.
    installation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    OpenLive();
    const Case cases[] = {{true, {2}, true}, {true, {2, 3}, false}, {true, {}, false}, {false, {2}, false}};
    for (const Case& c : cases) {
        poller.status = c.realTime ? tsRUNNING : tsIDLING;
        Select(c.zones);
        page->LiveCommands().pumRtZonesPopup();
        EXPECT_EQ(page->mniEnableZone->isEnabled(), c.enabled) << c.realTime << " " << c.zones.size();
        EXPECT_EQ(page->mniDisableZone->isEnabled(), c.enabled) << c.realTime << " " << c.zones.size();
    }
}

// Every kind of row: what the menu offers and what it asks of the installation view.
TEST_F(ZoneGrid, TheAssignedDeviceMenuNamesTheDeviceAndTheChannelOfTheRow)
{
    // A relay base gives the device a base output and a remote LED output. Both are assigned to
    // zone 5 along with the device itself.
    TQVLoopDevice& detector = AddDevice(1);
    detector.SetBaseType(ELoopDeviceBase_Type::btRELAY);
    detector.zones().SetZone(0, 5);
    ASSERT_NE(detector.RemoteLedOutput(), nullptr);
    detector.RemoteLedOutput()->zones().SetZone(0, 5);
    ASSERT_NE(detector.BaseOutput(), nullptr);
    detector.BaseOutput()->zones().SetZone(0, 5);
    TQVLoopDevice* io = DeviceOfFamily(2, ELoopDeviceFamily_Type::dfIO_MOD);
    ASSERT_NE(io, nullptr);
    io->GetInputChannel(0)->zones().SetZone(0, 5);
    TQVLoopDevice* module = DeviceOfFamily(3, ELoopDeviceFamily_Type::dfOUTPUT_MOD);
    ASSERT_NE(module, nullptr);
    module->GetOutputChannel(0)->zones().SetZone(0, 5);
    OpenLive();
    ClickTile(5);

    struct Row {
        QString device;
        QString channel;  // empty: no enable or disable
    };
    // The zone's object order: the detector, its base output, its remote LED, then the
    // input module's first input and the output module's first output.
    const Row rows[] = {{u"Device 1"_s, u"1/1/255"_s}, {u"Device 1"_s, {}}, {u"Device 1"_s, {}},
                        {u"Device 2"_s, u"1/2/1"_s},  {u"Device 3"_s, u"1/3/5"_s}};
    QAbstractItemModel& list = *page->lvAssDevices->model();
    ASSERT_EQ(list.rowCount(), int(std::size(rows)));
    for (int r = 0; r < list.rowCount(); ++r) {
        const Row& row = rows[r];
        page->lvAssDevices->selectionModel()->select(list.index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page->LiveCommands().pumAssignedDevicesListPopup();
        EXPECT_TRUE(page->DeviceDetails1->isEnabled()) << r;
        EXPECT_TRUE(page->DeviceGraph1->isEnabled()) << r;
        EXPECT_EQ(page->EnableDevice1->isEnabled(), !row.channel.isEmpty()) << r;
        EXPECT_EQ(page->DisableDevice1->isEnabled(), !row.channel.isEmpty()) << r;
        liveHost.calls.clear();
        page->DeviceDetails1->trigger();
        page->DeviceGraph1->trigger();
        page->DisableDevice1->trigger();
        page->EnableDevice1->trigger();
        // Drops "Device " (7 characters), leaving the address.
        const QString address = row.device.mid(7);
        QStringList expected{u"Details "_s + row.device, u"Graph %1 0/%2"_s.arg(int(EpanelNet_Type::pntMASTER)).arg(address)};
        if (!row.channel.isEmpty())
            expected << u"Disable "_s + row.channel << u"Enable "_s + row.channel;
        EXPECT_EQ(liveHost.calls, expected) << r;
    }

    // Without real time only the details.
    poller.status = tsIDLING;
    page->LiveCommands().pumAssignedDevicesListPopup();
    EXPECT_TRUE(page->DeviceDetails1->isEnabled());
    EXPECT_FALSE(page->DeviceGraph1->isEnabled());
    EXPECT_FALSE(page->EnableDevice1->isEnabled());
    liveHost.calls.clear();
    // A disabled action that is triggered asks nothing of the installation view.
    page->EnableDevice1->trigger();
    EXPECT_TRUE(liveHost.calls.isEmpty());
    page->lvAssDevices->clearSelection();
    // With no row selected, even the details item is off.
    page->LiveCommands().pumAssignedDevicesListPopup();
    EXPECT_FALSE(page->DeviceDetails1->isEnabled());
}
