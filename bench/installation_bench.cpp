// Opening and saving the largest installation: a first-family network of 8 panels of the
// two-loop variant with every address of every loop in use (4000 devices of mixed models).
// Saving builds the XML tree and its text; opening parses the text and builds the model through
// the factory. The opening is also timed against pugixml alone parsing the same text, in the
// same run: target, opening within 3 times the bare parse; the saving against pugixml printing
// the tree it built.
#include "bench/bench_program_services.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sstream>

namespace {
using Clock = std::chrono::steady_clock;

std::string XmlTextOf(const TQVInstallation& installation)
{
    pugi::xml_document document;
    installation.ToXmlNode(document.append_child("installation"));
    std::ostringstream out;
    document.print(out, "", pugi::format_raw);
    return out.str();
}

int DeviceCount(const TQVInstallation& installation)
{
    int devices = 0;
    for (int p = 0; p < installation.PanelsCount(); ++p) {
        const TQVPanel& panel = *installation.PanelsByIdx(p);
        for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l)
            devices += panel.GetQvLogicLoop(l)->CountDevices();
    }
    return devices;
}

void BuildLargestInstallation(benchmark::State& state)
{
    ProgramServices services;
    int devices = 0;
    for (auto _ : state)
        devices = DeviceCount(*LargestNetworkInstallation());
    state.counters["devices"] = devices;
}

// Each iteration builds the XML tree and prints it; the benchmark's time is the saving, the
// counters give it and the printing alone (pugixml writing the tree it was handed) and their ratio.
void SaveLargestInstallation(benchmark::State& state)
{
    ProgramServices services;
    const auto installation = LargestNetworkInstallation();
    std::chrono::duration<double> printing{0};
    std::chrono::duration<double> saving{0};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto saveStart = Clock::now();
        pugi::xml_document document;
        installation->ToXmlNode(document.append_child("installation"));
        const auto printStart = Clock::now();
        std::ostringstream out;
        document.print(out, "", pugi::format_raw);
        bytes = out.view().size();
        const auto saveEnd = Clock::now();
        printing += saveEnd - printStart;
        saving += saveEnd - saveStart;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["xml_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["print_ms"] = printing.count() * 1000 / iterations;
    state.counters["save_ms"] = saving.count() * 1000 / iterations;
    state.counters["save_per_print"] = saving.count() / printing.count();
}

// Each iteration parses the text with pugixml alone, then opens it (parse and factory); the
// benchmark's time is the opening, the counters give both and their ratio.
void OpenLargestInstallation(benchmark::State& state)
{
    ProgramServices services;
    const std::string xml = XmlTextOf(*LargestNetworkInstallation());
    std::chrono::duration<double> parsing{0};
    std::chrono::duration<double> opening{0};
    int devices = 0;
    for (auto _ : state) {
        const auto parseStart = Clock::now();
        {
            pugi::xml_document bare;
            benchmark::DoNotOptimize(bare.load_buffer(xml.data(), xml.size()));
        }
        const auto openStart = Clock::now();
        pugi::xml_document document;
        document.load_buffer(xml.data(), xml.size());
        const auto installation = TQVStuffFactory::CreateInstallationFromXml(document.child("installation"));
        const auto openEnd = Clock::now();
        parsing += openStart - parseStart;
        opening += openEnd - openStart;
        state.SetIterationTime(std::chrono::duration<double>(openEnd - openStart).count());
        devices = DeviceCount(*installation);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["devices"] = devices;
    state.counters["parse_ms"] = parsing.count() * 1000 / iterations;
    state.counters["open_ms"] = opening.count() * 1000 / iterations;
    state.counters["open_per_parse"] = opening.count() / parsing.count();
}
} // namespace

BENCHMARK(BuildLargestInstallation)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargestInstallation)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLargestInstallation)->Unit(benchmark::kMillisecond)->UseManualTime();
