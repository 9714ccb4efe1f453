// A generic panel with two logical loops of 250 devices written to XML text and read back into
// a new panel, as saving and opening an installation does for each panel. Target: under 50 ms.
#include "test_support/common/generic_panel_fixture.h"

#include <benchmark/benchmark.h>

using namespace generic_panel_fixture;

namespace {
constexpr quint16 kDevicesPerLoop = 250;
const PanelShape kShape{.phisicalLoopsOfLoop = {1, 2}, .maxDevicesPerLoop = 250, .zones = 300};

void GenericPanelXmlRoundTrip(benchmark::State& state)
{
    const auto panel = MakePopulatedPanel(kDevicesPerLoop, kShape);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray xml = PanelXml(*panel);
        const auto read = ReadPanel(xml, kShape);
        benchmark::DoNotOptimize(read->GetRawLoop(1)->CountDevices());
        bytes = static_cast<std::size_t>(xml.size());
    }
    state.counters["xml_bytes"] = static_cast<double>(bytes);
}

void GenericPanelXmlWrite(benchmark::State& state)
{
    const auto panel = MakePopulatedPanel(kDevicesPerLoop, kShape);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PanelXml(*panel).size());
    }
}
} // namespace

BENCHMARK(GenericPanelXmlRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(GenericPanelXmlWrite)->Unit(benchmark::kMillisecond);
