// The graphic maps page on a large site plan: a 12-megapixel background with 200 points bound
// to loop devices, half of them in fault, while real time runs. Figures: the time from a new
// page to the map painted (the background decoded once), and the time of one blink tick with
// the repaint it causes, which should stay under 16 ms (only what blinks is repainted, each
// point's picture decoded once).
#include "app/page_framework/map_live_host.h"
#include "app/pictures/jpeg_saving.h"
#include "bench/gui_bench_runtime.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
int argc = 1;
char programName[] = "graphic_map_bench";
char* argv[] = {programName, nullptr};

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

constexpr QSize kBackground(4000, 3000);
constexpr int kPoints = 200;

class LiveHost : public BarePageHost, public IMapLiveHost
{
public:
    bool PanelPolling(const TQVPanel&) const override { return true; }
};

QByteArray Picture(QSize size, QColor from, QColor to)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    return SaveJpegToBytes(picture);
}

// A site plan of the master's full first loop: one point per device, in a grid over the part
// of the plan the page shows first.
struct SitePlan {
    SitePlan() : installation(NewInstallation(Epanel_Variant::pvQV736E))
    {
        TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
        FillLoop(panel, 0, [](quint16) { return quint8{0}; });
        TTavrinGraphicMapNode& root = installation->RtData().graphicMapRoot();
        root.ImgData = Picture(kBackground, Qt::white, Qt::lightGray);
        root.ImgSize = kBackground;
        const QByteArray symbol = Picture({48, 48}, Qt::red, Qt::darkRed);
        TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
        for (int i = 0; i < kPoints; ++i) {
            TTavrinGraphicMapNode& point = root.AddChildNode();
            point.ObjType = E_Gmap_Object_Type::gmotPOINT;
            point.ImgData = symbol;
            point.ImgSize = {32, 32};
            point.position = {30 + (i % 20) * 36, 30 + (i / 20) * 40};
            point.ObjData = {.PanelId = 0, .PLoopIdx = 1, .DevIdx = quint8(i % loop.MAX_DEVICES_NUM()), .ZoneIdx = 255};
            if (i % 2 == 0) {
                if (TQVLoopDevice* device = loop.GetDevice(point.ObjData.DevIdx))
                    device->RtStatus().SetStatus({E_RTSts_Type::rtsFAULT});
            }
        }
    }

    std::unique_ptr<TQVInstallation> installation;
};

struct BenchWorld {
    QApplication& application = Application();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    LiveHost host;
    SitePlan plan;
};

std::unique_ptr<TFrameGraphicMaps> ShownPage(BenchWorld& world)
{
    auto page = std::make_unique<TFrameGraphicMaps>();
    page->resize(1280, 800);
    ShowLinkedPage(*page, world.host, world.plan.installation->GetPanel(EpanelNet_Type::pntMASTER), world.plan.installation.get(),
                   &world.services.langMngr());
    return page;
}

void BM_ShowMapPage(benchmark::State& state)
{
    BenchWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownPage(world));
    state.counters["points"] = kPoints;
}

void BM_BlinkTick(benchmark::State& state)
{
    BenchWorld world;
    const std::unique_ptr<TFrameGraphicMaps> page = ShownPage(world);
    page->tmpBlinkingObject->stop();
    for (auto _ : state) {
        page->tmpBlinkingObjectTimer();
        QCoreApplication::processEvents();
    }
}
} // namespace

BENCHMARK(BM_ShowMapPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlinkTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
