// A whole logic loop of the first family, every one of its 250 addresses in use, sent to the
// simulated panel on its serial pty as one block run and read back into a new panel, through
// the message manager as a whole-panel run does it. The panel takes a set turn-around before
// each answer. The time is set against the wire limit: the bytes that crossed the line at
// 115200 baud (11,520 bytes a second, start and stop bits included) plus one turn-around per
// exchange; "ratio" is the measured time over that limit.
#include "bench/bench_program_services.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_mm_view.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv733p.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {
using Dt = ELoopDevice_Type;
using Clock = std::chrono::steady_clock;

constexpr double kWireBytesPerSecond = 115200.0 / 10.0;
constexpr int kTurnaroundMs = 5;
// Long enough that a receive waiting for silence instead of the end byte would show at once.
constexpr int kReplyTimeoutMs = 1000;

std::unique_ptr<TQV733P> NewPanel()
{
    const Epanel_Variant variant = Epanel_Variant::pvQV763;
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(Epanel_Type::ptQV733).SearchClosestFirmware(variant, QString());
    return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware, EpanelNet_Type::pntMASTER);
}

// Every address of logic loop 0 with a device of a mix of models and labels.
void FillLoop(TQVPanel& panel)
{
    const Dt models[] = {Dt::dt326KM, Dt::dt365K, Dt::dtKEW322, Dt::dtHAX322, Dt::dtVRGE3nn, Dt::dtTOF322};
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    const TVersionNumber version = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    for (quint16 address = 1; address <= loop.MAX_DEVICES_NUM(); ++address) {
        for (std::size_t m = 0; m < std::size(models); ++m) {
            auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Room %1").arg(address), &loop, address - 1, address,
                                                            models[(address + m) % std::size(models)], panel.PanelType(),
                                                            version);
            if (device && loop.AddDevice(device, static_cast<quint8>(address % loop.PHISICAL_LOOPS_NUM())) != nullptr)
                break;
        }
    }
}

std::unique_ptr<TCommunicationChannel> SerialChannel(const PanelSimFixture& sim)
{
    auto channel = std::make_unique<TCommunicationChannel>();
    channel->SetChannelType(cctSERIAL);
    channel->InitCanaleSeriale.devicePath = sim.PtyPath();
    channel->InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(sim.PtyPath());
    channel->InitCanaleSeriale.MsgTo = kReplyTimeoutMs;
    return channel;
}

struct SWireCount {
    double bytes = 0;
    int exchanges = 0;
};

// The bytes of every frame the simulated panel received and sent, as its log shows them.
SWireCount WireCount(const PanelSimFixture& sim)
{
    SWireCount count;
    for (const QString& line : sim.LogLines()) {
        for (const QString& marker : {QStringLiteral(" RX "), QStringLiteral(" TX ")}) {
            const qsizetype at = line.indexOf(marker);
            if (at < 0)
                continue;
            const qsizetype end = line.indexOf(QStringLiteral("  "), at + marker.size());
            const qsizetype hexLength = (end < 0 ? line.size() : end) - at - marker.size();
            count.bytes += static_cast<double>((hexLength + 1) / 3);
            count.exchanges += marker == QStringLiteral(" RX ") ? 1 : 0;
        }
    }
    return count;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void WholeLoopSendAndRead(benchmark::State& state)
{
    ProgramServices services;
    const auto sent = NewPanel();
    FillLoop(*sent);
    const int addresses = sent->GetQvLogicLoop(0)->MAX_DEVICES_NUM();
    double sendSeconds = 0;
    double readSeconds = 0;
    SWireCount wire;
    bool ok = true;
    for (auto _ : state) {
        PanelSimFixture sim({QStringLiteral("--no-tcp"), QStringLiteral("--family"), QStringLiteral("1"),
                             QStringLiteral("--type-code"), QStringLiteral("3"), QStringLiteral("--turnaround"),
                             QString::number(kTurnaroundMs)});
        const auto channel = SerialChannel(sim);
        EmmErrorCode code = mmeNONE;

        TQVPanelMmView sentView(*sent);
        TQVMessageManager sender(QStringLiteral("MessageManager"), nullptr, channel.get(), &sentView);
        auto start = Clock::now();
        for (int a = 1; ok && a <= addresses; ++a)
            ok = sender.WriteDispositivoLoop(0, static_cast<std::uint8_t>(a), TQVMessageManager::kAllPhisicalLoops, code,
                                             false, false, false);
        ok = ok && sender.SendEndWriting(code);
        sendSeconds = SecondsSince(start);

        const auto read = NewPanel();
        TQVPanelMmView readView(*read);
        TQVMessageManager reader(QStringLiteral("MessageManager"), nullptr, channel.get(), &readView);
        start = Clock::now();
        for (int a = 1; ok && a <= addresses; ++a)
            ok = reader.ReadDispositivoLoop(0, static_cast<std::uint8_t>(a), TQVMessageManager::kAllPhisicalLoops, code,
                                            a == addresses);
        readSeconds = SecondsSince(start);
        if (!ok || read->GetQvLogicLoop(0)->CountDevices() != addresses) {
            state.SkipWithError("the loop did not come back whole");
            break;
        }
        state.SetIterationTime(sendSeconds + readSeconds);
        wire = WireCount(sim);
    }
    const double limit = wire.bytes / kWireBytesPerSecond + wire.exchanges * kTurnaroundMs / 1000.0;
    state.counters["send_s"] = sendSeconds;
    state.counters["read_s"] = readSeconds;
    state.counters["wire_kB"] = wire.bytes / 1000.0;
    state.counters["exchanges"] = wire.exchanges;
    state.counters["wire_limit_s"] = limit;
    state.counters["ratio"] = (sendSeconds + readSeconds) / limit;
}
} // namespace

BENCHMARK(WholeLoopSendAndRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
