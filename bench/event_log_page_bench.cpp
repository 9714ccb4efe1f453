// The event-log page on a full log of 4000 entries of every class and origin. Figures: the
// time to open the page with the grid painted, and the time of one filter change as the
// filter panel's Apply makes it (the filter run over every entry and the grid repainted),
// which should stay under 50 ms.
#include "bench/gui_bench_runtime.h"
#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "pages/options_comm_log/event_log/frame_log_page.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {
int argc = 1;
char programName[] = "event_log_page_bench";
char* argv[] = {programName, nullptr};
constexpr int kEntries = 4000;

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

// Entry n of the log: the classes, panels, loops, addresses and zones go round at different
// paces so that every filter keeps some rows and drops others.
QByteArray Entry(int n)
{
    QByteArray body(31, '\0');
    body[0] = static_cast<char>(n % 3 == 0 ? 62 : 49 + n % 2);
    body[1] = static_cast<char>(n % 2);
    body[2] = static_cast<char>(n % 120);
    body[3] = static_cast<char>((n % 10) * 8);
    body[4] = static_cast<char>(n % 40);
    body[5] = 6;
    body[7] = static_cast<char>(n % 60);
    body[8] = static_cast<char>(n / 60 % 60);
    body[9] = static_cast<char>(n / 3600 % 24);
    body[10] = static_cast<char>(1 + n % 28);
    body[11] = static_cast<char>(1 + n % 12);
    body[12] = 24;
    body[14] = static_cast<char>(1 + n % 50);
    body[15] = static_cast<char>(n % 4);
    return body + static_cast<char>(Checksum8(body));
}

struct BenchWorld {
    BenchWorld() : installation(NewInstallation(Epanel_Variant::pvQV736E))
    {
        TQVPanel& panel = Panel();
        for (int k = 0; k < kEntries; ++k)
            panel.InsertLogEntry(k, std::make_unique<TLogEntry>(QString(), &panel, kEntries - k, Entry(kEntries - 1 - k)));
    }
    TQVPanel& Panel() const { return *installation->GetPanel(EpanelNet_Type::pntMASTER); }

    QApplication& application = Application();
    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVInstallation> installation;
};

std::unique_ptr<TFrameLogPage> ShownPage(BenchWorld& world)
{
    auto page = std::make_unique<TFrameLogPage>();
    page->resize(1200, 800);
    ShowLinkedPage(*page, world.host, &world.Panel(), world.installation.get(), &world.services.langMngr());
    return page;
}

void BM_OpenLogPage(benchmark::State& state)
{
    BenchWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownPage(world));
    state.counters["entries"] = kEntries;
}

// Each change ticks or unticks the "Alarm" class and the master-panel filter in turn, so the
// grid alternates between all entries and a part of them.
void BM_FilterChange(benchmark::State& state)
{
    BenchWorld world;
    const std::unique_ptr<TFrameLogPage> page = ShownPage(world);
    int change = 0;
    for (auto _ : state) {
        page->tbtnFilterClick();
        QListWidgetItem& alarm = *page->clbClassFilters->item(1);
        alarm.setCheckState(alarm.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        if (change++ % 2 == 0)
            page->chkShowPanel->click();
        page->btnFilterApply->click();
        page->repaint();
    }
    state.counters["rows"] = page->Model().rowCount();
}
}  // namespace

BENCHMARK(BM_OpenLogPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
