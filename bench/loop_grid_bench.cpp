// The loop address grid in real time on a full first-family loop (250 addresses, the
// catalogue's models in turn): the time of one real-time refresh, as the installation view's
// timer makes it, with every cell painted offscreen and the live states changed between
// refreshes as the polling thread changes them. The target is under 5 ms, far below half the
// poll period, so a refresh never competes with the user.
#include "bench/full_loop_bench_world.h"
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"
#include "panel_model/devices/qv_logic_loop.h"

#include <QCoreApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {
using enum E_RTSts_Type;

// A mix of the states the grid colours, shifted by one device at each refresh.
const S_RTStsSet_Type kStates[] = {{}, {rtsFAULT}, {rtsALARM}, {rtsNOT_SCANNED}, {rtsWARNING, rtsISOLATOR_ON}, {rtsPREALARM}};

void SetLiveStates(TQVLogicLoop& loop, int shift)
{
    for (TLoopDevice* device : loop.OccupiedSlots()) {
        auto& live = static_cast<TQVLoopDevice&>(*device);
        live.RtStatus().SetStatus(kStates[(device->addressOnLoop() + shift) % std::size(kStates)]);
        live.RtStatus().SetDirtyLevelValue(static_cast<quint8>(20 + (device->addressOnLoop() + shift) % 40));
    }
}

void BM_RealTimeRefreshOfAFullLoopGrid(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(Epanel_Variant::pvQV783);
    world.host.poller.status = tsRUNNING;
    // Tall enough that all 25 rows of cells are painted.
    const std::unique_ptr<TFrameLoopPage> page = ShownLoopPage(world, full, {1100, 2000});
    // The window is exposed once the event loop has turned; only then does a repaint paint.
    QCoreApplication::processEvents();
    TQVLogicLoop& loop = *full.Panel().GetQvLogicLoop(0);
    const QTableView& grid = *page->pnlGridView->sgGridView;
    const QModelIndex lastCell = grid.model()->index(grid.model()->rowCount() - 1, 0);
    if (!grid.viewport()->rect().contains(grid.visualRect(lastCell)))
        state.SkipWithError("the grid does not show every row");
    int shift = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetLiveStates(loop, ++shift);
        state.ResumeTiming();
        page->CaricaGriglia();
    }
    state.counters["cells"] = loop.CountDevices();
}

// What the refresh reads of the model alone: the state and look of every cell.
void BM_CellLooksAlone(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(Epanel_Variant::pvQV783);
    world.host.poller.status = tsRUNNING;
    const std::unique_ptr<TFrameLoopPage> page = ShownLoopPage(world, full);
    const TLoopGridModel& model = page->pnlGridView->Model();
    for (auto _ : state) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(LoopCellLook(model.CellState(model.index(row, column))));
        }
    }
}
} // namespace

BENCHMARK(BM_CellLooksAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealTimeRefreshOfAFullLoopGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
