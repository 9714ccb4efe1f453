// The zones page's live grid on a first-family panel whose 128 zones all hold devices: the time
// of one real-time refresh (the grid and the assigned lists repainted offscreen with the live
// states), against the poll period's half. Target: under 5 ms, so the refresh never competes
// with the user.
#include "bench/gui_bench_runtime.h"
#include "common/generic_model/loop_device.h"
#include "pages/loop_zone/zones/frame_zone_page.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <benchmark/benchmark.h>

namespace {
int argc = 1;
char programName[] = "zone_grid_bench";
char* argv[] = {programName, nullptr};

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

constexpr int kTiles = 128;

// Full loops whose devices are spread over the zones, every zone holding some, in
// every live state by turns.
struct BusySite {
    BusySite() : installation(NewInstallation(Epanel_Variant::pvQV783))
    {
        TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
        const int zones = std::min<int>(kTiles, panel.ZONES_NUM());
        const E_RTSts_Type states[] = {E_RTSts_Type::rtsSCANNING, E_RTSts_Type::rtsFAULT, E_RTSts_Type::rtsPREALARM,
                                       E_RTSts_Type::rtsALARM, E_RTSts_Type::rtsWALK_TEST_EVENT};
        int placed = 0;
        for (quint8 loopIdx = 0; loopIdx < panel.LOGICAL_LOOPS_NUM(); ++loopIdx) {
            FillLoop(panel, loopIdx, [](quint16) { return quint8{0}; });
            const TQVLogicLoop& loop = *panel.GetQvLogicLoop(loopIdx);
            for (quint16 slot = 0; slot < loop.MAX_DEVICES_NUM(); ++slot) {
                TQVLoopDevice* device = loop.GetDevice(slot);
                // Modules take their zones on their channels.
                if (device == nullptr || device->zones().Count() == 0)
                    continue;
                device->zones().SetZone(0, static_cast<quint16>(placed % zones + 1));
                device->RtStatus().SetStatus({states[placed % std::size(states)]});
                ++placed;
            }
        }
        for (int zone = 0; zone < zones; ++zone)
            panel.GetQVZone(static_cast<quint16>(zone))->RtStatus().SetStatus({states[zone % std::size(states)]});
        installation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    }

    std::unique_ptr<TQVInstallation> installation;
};

struct BenchWorld {
    QApplication& application = Application();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
    BusySite site;
};

void BM_ZoneGridRefresh(benchmark::State& state)
{
    BenchWorld world;
    world.host.poller.status = tsRUNNING;
    TFrameZonePage page;
    page.resize(1280, 1600);
    ShowLinkedPage(page, world.host, world.site.installation->GetPanel(EpanelNet_Type::pntMASTER), world.site.installation.get(),
                   &world.services.langMngr());
    // One zone marked, its devices listed.
    page.sgGridViewClick(page.GridModel().index(0, 0));
    // The window mapped, so each refresh paints.
    QCoreApplication::processEvents();
    for (auto _ : state)
        page.CaricaGriglia();
    const TZoneGridModel& grid = page.GridModel();
    int tiles = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column)
            tiles += grid.ZoneAt(grid.index(row, column)) != nullptr ? 1 : 0;
    }
    state.counters["tiles"] = tiles;
    state.counters["half_poll_ms"] = TPollingThread::kDefaultPollPeriodMs / 2.0;
}
} // namespace

BENCHMARK(BM_ZoneGridRefresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
