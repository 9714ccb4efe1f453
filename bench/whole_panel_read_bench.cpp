// The installation view's whole-panel read of a full second-family panel (every loop address
// in use, both communicators present and enabled) against the simulated panel on its serial
// pty, run on the GUI thread as the console runs it.
// Figures: the wall time against the wire limit of the same exchanges (bytes at the link's
// speed, 10 bits a byte, plus a nominal 1 ms turn-around per request, a USB serial adapter's
// latency), and what runs between two turns of the event loop, counted by sequence numbers
// (an exchange and a turn each take the next): the most exchanges, and the wire time they
// would take on a real line, since the pty carries the bytes at once. The progress bar must
// repaint at least every 100 ms.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/message_manager_whole_panel_link.h"
#include "app/panel_commands/whole_panel_run.h"
#include "bench/gui_bench_runtime.h"
#include "common/presentation/message_dialog_presenter.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/comm_types.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/exchange_turns.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <algorithm>
#include <vector>

namespace {
constexpr double kTurnAround_ms = 1.0;
constexpr int kBitsPerByte = 10;  // start, 8 data bits, stop

int argc = 1;
char programName[] = "whole_panel_read_bench";
char* argv[] = {programName, nullptr};

// Answers every question with Yes and notes the error boxes.
class YesToAll : public IMessageDialogPresenter
{
public:
    YesToAll() { SetMessageDialogPresenter(this); }
    ~YesToAll() override { SetMessageDialogPresenter(nullptr); }
    std::optional<MsgDlgBtn> ShowModal(const MsgDlgRequest& request) override
    {
        if (request.kind == MsgDlgType::Error)
            errors << request.message;
        return MsgDlgBtn::Yes;
    }
    QStringList errors;
};

// Every address of every logic loop in use, the loop's models in turn; both communicators on.
void FillPanel(TQVPanel& panel)
{
    for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
        const quint8 phisicalLoops = panel.GetQvLogicLoop(l)->PHISICAL_LOOPS_NUM();
        FillLoop(panel, l, [phisicalLoops](quint16 address) { return static_cast<quint8>(address % phisicalLoops); });
    }
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.CommunicatorIP()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
}

struct WireCount {
    qint64 bytes = 0;
    int requests = 0;

    double Time_ms(int baud) const { return 1000.0 * static_cast<double>(bytes) * kBitsPerByte / baud + requests * kTurnAround_ms; }
    WireCount& operator+=(const WireCount& other)
    {
        bytes += other.bytes;
        requests += other.requests;
        return *this;
    }
};

struct WireFigures {
    WireCount total;
    // The most exchanges, and the most wire time, that fell between two turns of the event
    // loop: how long the window would not paint on a real line at the link's speed.
    int mostExchangesBetweenTurns = 0;
    double longestStretch_ms = 0;
};

// The bytes of each exchange on the pty from the simulated panel's log after its first lines:
// a request the panel received and what it sent until the next one, in order.
std::vector<WireCount> ExchangesOnWire(const PanelSimFixture& sim, qsizetype firstLine)
{
    std::vector<WireCount> exchanges;
    const QStringList lines = sim.LogLines();
    for (qsizetype i = firstLine; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 4 || words[1] != u"pty" || (words[2] != u"RX" && words[2] != u"TX"))
            continue;
        if (words[2] == u"RX")
            exchanges.push_back({0, 1});
        if (exchanges.empty())
            continue;
        for (qsizetype w = 3; w < words.size() && words[w].size() == 2; ++w)
            ++exchanges.back().bytes;
    }
    return exchanges;
}

// The exchanges split at the turns of the event loop, by their sequence numbers.
WireFigures CountWire(const std::vector<WireCount>& exchanges, const ExchangeTurns& turns, int baud)
{
    WireFigures figures;
    std::vector<int> marks = turns.Turns();
    marks.push_back(turns.Exchanges());
    std::size_t next = 0;
    for (const int mark : marks) {
        WireCount stretch;
        for (; next < exchanges.size() && next < static_cast<std::size_t>(mark); ++next)
            stretch += exchanges[next];
        figures.total += stretch;
        figures.longestStretch_ms = std::max(figures.longestStretch_ms, stretch.Time_ms(baud));
    }
    figures.mostExchangesBetweenTurns = turns.MostExchangesBetweenTurns();
    return figures;
}

void WholePanelReadOfAFullPanel(benchmark::State& state)
{
    SetRuntimeFolder();
    QApplication application(argc, argv);
    PanelTestServices services;
    SimPanels panels;
    YesToAll answers;
    TInstallationProgress progress;
    progress.ShowPb();

    const auto run = [&](TQVPanel& panel, bool send) {
        TMessageManagerWholePanelLink link(MessageManagerOf(panel));
        TWholePanelRun wholePanel(panel, link, progress, &services.langMngr());
        wholePanel.SetWait([](int) {});
        return send ? wholePanel.SendAllToPanel() : wholePanel.LeggiTuttoDallaCentrale();
    };
    const std::unique_ptr<TQVPanel> full = panels.NewPanel();
    FillPanel(*full);
    if (!run(*full, true)) {
        state.SkipWithError(("the send failed: " + answers.errors.join(u' ')).toStdString().c_str());
        return;
    }

    WireFigures wire;
    int baud = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<TQVPanel> panel = panels.NewPanel();
        baud = BaudRateValue(PanelLinkParts(*panel).Channel().InitCanaleSeriale.br);
        const qsizetype firstLine = panels.sim().LogLines().size();
        const ExchangeTurns turns(MessageManagerOf(*panel));
        state.ResumeTiming();
        const bool read = run(*panel, false);
        state.PauseTiming();
        if (!read || !answers.errors.isEmpty()) {
            state.SkipWithError(("the read failed: " + answers.errors.join(u' ')).toStdString().c_str());
            return;
        }
        wire = CountWire(ExchangesOnWire(panels.sim(), firstLine), turns, baud);
        state.ResumeTiming();
    }
    const WireCount& total = wire.total;
    const double byteTime_ms = 1000.0 * static_cast<double>(total.bytes) * kBitsPerByte / baud;
    state.counters["bytes"] = static_cast<double>(total.bytes);
    state.counters["requests"] = total.requests;
    state.counters["wire_limit_ms"] = total.Time_ms(baud);
    state.counters["most_exchanges_between_turns"] = wire.mostExchangesBetweenTurns;
    state.counters["longest_gap_on_line_ms"] = wire.longestStretch_ms;
    std::printf("wire: %lld bytes, %d requests at %d baud: %.0f ms of bytes, wire limit %.0f ms; between two "
                "event-loop turns at most %d exchange(s), %.0f ms of wire time on a real line (limit 100 ms)\n",
                static_cast<long long>(total.bytes), total.requests, baud, byteTime_ms, total.Time_ms(baud),
                wire.mostExchangesBetweenTurns, wire.longestStretch_ms);
}
BENCHMARK(WholePanelReadOfAFullPanel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace
