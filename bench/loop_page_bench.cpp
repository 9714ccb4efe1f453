// The loop page on a full loop: a first-family loop of 250 addresses and a second-family loop
// of 128, every address in use. Figures: the time from a new page to its list painted, against
// building the same list model alone (every cell's text read once); and the time of one
// selection change as the arrow key makes it (the handler, the editor host and the repaint),
// which should stay under 16 ms so that holding the key never lags.
#include "bench/full_loop_bench_world.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"
#include "panel_model/devices/qv_logic_loop.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {
Epanel_Variant VariantOf(const benchmark::State& state)
{
    return state.range(0) == 250 ? Epanel_Variant::pvQV783 : Epanel_Variant::pvQV736E;
}

void BM_OpenLoopPage(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(VariantOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownLoopPage(world, full));
    state.counters["rows"] = full.Panel().GetQvLogicLoop(0)->CountDevices();
}

void BM_ListModelAlone(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(VariantOf(state));
    TQVLogicLoop& loop = *full.Panel().GetQvLogicLoop(0);
    for (auto _ : state) {
        TLoopDevicesModel model;
        model.LinkLangMngr(&world.services.langMngr());
        model.LinkPhisicalLoop(loop.GetRawPhisicalLoop(0), &full.Panel());
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.index(row, column).data(Qt::DisplayRole));
        }
    }
}

void BM_SelectionChangeByArrowKey(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(VariantOf(state));
    const std::unique_ptr<TFrameLoopPage> page = ShownLoopPage(world, full);
    QTableView& list = *page->lvDevices;
    const int rows = list.model()->rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        // What the arrow key does: the next row becomes current and the only one selected.
        list.selectionModel()->setCurrentIndex(list.model()->index(row, 1),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page->repaint();
    }
}
} // namespace

BENCHMARK(BM_OpenLoopPage)->Arg(250)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListModelAlone)->Arg(250)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionChangeByArrowKey)->Arg(250)->Arg(128)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
