// The loading of a full first-family logic loop (250 devices of mixed models, detectors on
// sounder and isolator bases): the loop page recomputes it on every change. Target: a few
// microseconds.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;

// The settings the sounders read their default tone from; nothing else of the core is used.
class SettingsOnly : public ICoreServices
{
public:
    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { throw QvException(QStringLiteral("unused")); }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

private:
    QTemporaryDir folder_;
    TApplicationConfiguration settings_{folder_.filePath(QStringLiteral("quorvanta-console")), folder_.path(), folder_.path()};
    ScopedCoreServices installed_{*this};
};

void LogicLoopLoading(benchmark::State& state)
{
    SettingsOnly services;
    const ShippedCatalogue catalogue;
    const Dt models[] = {Dt::dt326KM, Dt::dt372KM, Dt::dt365K, Dt::dtLH346, Dt::dtTOF322, Dt::dtVRGE3nn, Dt::dtKEW322};
    const TLoopPanel panel(Epanel_Type::ptQV733, QStringLiteral("2.5.1.0"),
                           {Dt::dt326KM, Dt::dt372KM, Dt::dt365K, Dt::dtLH346, Dt::dtTOF322, Dt::dtVRGE3nn, Dt::dtKEW322});
    for (quint16 address = 1; address <= TQV7n3LogicLoop::kDevices; ++address) {
        TQVLoopDevice& device = panel.Add(models[address % std::size(models)], address);
        if (device.needsAbase() && device.DeviceFamily() == ELoopDeviceFamily_Type::dfDETECTOR)
            device.SetBaseType(address % 2 == 0 ? ELoopDeviceBase_Type::btSOUNDER : ELoopDeviceBase_Type::btISOLATOR);
    }
    const TQVLogicLoop& loop = panel.Loop();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loop.CalculateAcLoopLoadingUnits(-1, true));
        benchmark::DoNotOptimize(loop.CalculateDcLoopLoadingUnits(-1, true));
        benchmark::DoNotOptimize(loop.CalculateStbyCurrent_mA(-1, true));
        benchmark::DoNotOptimize(loop.CalculateAlarmCurrent_mA(-1, true));
    }
    state.counters["devices"] = loop.CountDevices();
}

} // namespace

BENCHMARK(LogicLoopLoading)->Unit(benchmark::kMicrosecond);
