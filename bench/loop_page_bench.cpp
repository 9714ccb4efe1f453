// The loop page on a full loop: a first-family loop of 250 addresses and a second-family loop
// of 128, every address in use. Figures: the time from a new page to its list painted, against
// building the same list model alone (every cell's text read once); and the time of one
// selection change as the arrow key makes it (the handler, the editor host and the repaint),
// which should stay under 16 ms so that holding the key never lags.
#include "bench/gui_bench_runtime.h"
#include "bench/shown_page.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/loop_devices_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {
int argc = 1;
char programName[] = "loop_page_bench";
char* argv[] = {programName, nullptr};

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

// An installation of the variant whose first logic loop is full, on its first physical loop.
struct FullLoop {
    explicit FullLoop(Epanel_Variant variant) : installation(NewInstallation(variant))
    {
        FillLoop(Panel(), 0, [](quint16) { return quint8{0}; });
    }
    TQVPanel& Panel() const { return *installation->GetPanel(EpanelNet_Type::pntMASTER); }

    std::unique_ptr<TQVInstallation> installation;
};

struct BenchWorld {
    QApplication& application = Application();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
};

Epanel_Variant VariantOf(const benchmark::State& state)
{
    return state.range(0) == 250 ? Epanel_Variant::pvQV783 : Epanel_Variant::pvQV736E;
}

std::unique_ptr<TFrameLoopPage> ShownPage(BenchWorld& world, FullLoop& full)
{
    auto page = std::make_unique<TFrameLoopPage>(nullptr, 1);
    OpenShownPage(*page, QSize(1000, 700), world.host, full.Panel(), full.installation.get(), world.services.langMngr());
    return page;
}

void BM_OpenLoopPage(benchmark::State& state)
{
    BenchWorld world;
    FullLoop full(VariantOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownPage(world, full));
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
    const std::unique_ptr<TFrameLoopPage> page = ShownPage(world, full);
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
