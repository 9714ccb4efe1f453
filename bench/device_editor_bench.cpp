// The loop-device editor on a full second-family loop (128 addresses) of four-output modules:
// the time of one selection change with the editor built for the new selection (handler,
// editor, output-channel editors of the four Out tabs, repaint), for one device as the arrow
// key selects it, and for every device of the loop selected at once. One device should stay
// under 16 ms; the whole loop should show no stall a user sees.
#include "bench/full_loop_bench_world.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_mcu_firmware.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {
// Every address of the first logic loop a four-output module.
void FourOutputModules(TQVPanel& panel)
{
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    for (quint16 address = 1; address <= loop.MAX_DEVICES_NUM(); ++address) {
        auto device = CreateLoopDeviceModel(QStringLiteral("Module %1").arg(address), &loop, address - 1, address,
                                            ELoopDevice_Type::dtJEV372, panel.PanelType(),
                                            panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
        loop.AddDevice(device, 0);
    }
}

struct EditorBench {
    BenchWorld world;
    FullLoop full{Epanel_Variant::pvQV736E, FourOutputModules};
    std::unique_ptr<TFrameLoopPage> shown = ShownLoopPage(world, full);
    TFrameLoopPage& page = *shown;
};

void BM_SelectOneDeviceWithItsEditor(benchmark::State& state)
{
    EditorBench world;
    QTableView& list = *world.page.lvDevices;
    const int rows = list.model()->rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        list.selectionModel()->setCurrentIndex(list.model()->index(row, 1),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        world.page.repaint();
        // What the event loop does before the next key: layouts, deferred deletes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_SelectTheWholeLoopWithItsEditor(benchmark::State& state)
{
    EditorBench world;
    for (auto _ : state) {
        world.page.ClearSelection();
        world.page.SelectAll();
        world.page.repaint();
        // What the event loop does before the next key: layouts, deferred deletes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["devices"] = world.page.lvDevices->model()->rowCount();
}
} // namespace

BENCHMARK(BM_SelectOneDeviceWithItsEditor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectTheWholeLoopWithItsEditor)->Unit(benchmark::kMillisecond)->Iterations(5);
