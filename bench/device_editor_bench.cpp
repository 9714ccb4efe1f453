// The loop-device editor on a full second-family loop (128 addresses) of four-output modules:
// the time of one selection change with the editor built for the new selection (handler,
// editor, output-channel editors of the four Out tabs, repaint), for one device as the arrow
// key selects it, and for every device of the loop selected at once. One device should stay
// under 16 ms; the whole loop should show no stall a user sees.
#include "bench/gui_bench_runtime.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {
int argc = 1;
char programName[] = "device_editor_bench";
char* argv[] = {programName, nullptr};

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

struct BenchWorld {
    BenchWorld() : installation(NewInstallation(Epanel_Variant::pvQV736E))
    {
        TQVLogicLoop& loop = *Panel().GetQvLogicLoop(0);
        for (quint16 address = 1; address <= loop.MAX_DEVICES_NUM(); ++address) {
            auto device = CreateLoopDeviceModel(QStringLiteral("Module %1").arg(address), &loop, address - 1, address,
                                                ELoopDevice_Type::dtJEV372, Panel().PanelType(),
                                                Panel().GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
            loop.AddDevice(device, 0);
        }
        page.resize(1000, 700);
        page.LinkHost(&host);
        page.LinkPanel(&Panel(), installation.get());
        page.LinkLangMngr(&services.langMngr());
        page.ComputeVisibility();
        page.CaricaLingua();
        page.DataToForm();
        page.show();
        page.repaint();
    }
    TQVPanel& Panel() const { return *installation->GetPanel(EpanelNet_Type::pntMASTER); }

    QApplication& application = Application();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVInstallation> installation;
    TFrameLoopPage page{nullptr, 1};
};

void BM_SelectOneDeviceWithItsEditor(benchmark::State& state)
{
    BenchWorld world;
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
    BenchWorld world;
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
