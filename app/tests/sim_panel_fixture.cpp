/*
 * SimPanels stands in for the panel services during its life. It keeps the services current at
 * construction for the time, and installs itself through ScopedPanelServices. It then starts the
 * simulated panel with arguments read from a fresh second-family panel plus the caller's.
 * CreateLinkParts gives each panel real link parts whose serial channel points at the simulator's
 * pty.
 */
#include "app/tests/sim_panel_fixture.h"

#include "app/tests/installation_view_fixture.h"
#include "panel_link/qv_panel_link_parts.h"
#include "panel_link/serial_port_names.h"
#include "panel_model/qv_panel.h"

namespace {
// Long enough for a loaded machine, short enough for the failure tests.
constexpr int kReplyTimeoutMs = 400;

// The simulated panel's arguments for a panel like this one.
QStringList SimArgumentsFor(const TQVPanel& panel)
{
    // The version string is passed as written; languages are joined with commas; board counts are
    // passed as decimal numbers.
    return {QStringLiteral("--no-tcp"), QStringLiteral("--main-version"), QStringLiteral("1.14.2"),
            QStringLiteral("--languages"), panel.Languages().join(u','), QStringLiteral("--repeaters"),
            QString::number(panel.Num_Repeaters()), QStringLiteral("--mfis"), QString::number(panel.Num_Mfis())};
}
} // namespace

// testServices_ is declared before installed_, so it holds the services current before this object
// is installed.
SimPanels::SimPanels(const QStringList& simArguments)
    : testServices_(PanelServices()), installed_(std::make_unique<ScopedPanelServices>(*this))
{
    // A throwaway panel, made only to read its languages and board counts; it is destroyed when
    // the constructor ends.
    const std::unique_ptr<TQVPanel> model = NewSecondFamilyPanel();
    // The caller's arguments come after the default ones on the command line.
    sim_ = std::make_unique<PanelSimFixture>(SimArgumentsFor(*model) + simArguments);
}

SimPanels::~SimPanels() = default;

QDateTime SimPanels::Now() const
{
    return testServices_.Now();
}

std::unique_ptr<IPanelLinkParts> SimPanels::CreateLinkParts(TQVPanel& panel) const
{
    // ports_ lists no serial or USB ports, so port discovery finds nothing.
    auto parts = std::make_unique<TQVPanelLinkParts>(panel, ports_);
    TCommunicationChannel& channel = parts->Channel();
    channel.SetChannelType(cctSERIAL);
    // Without a simulator the path is empty.
    const QString path = sim_ != nullptr ? sim_->PtyPath() : QString();
    channel.InitCanaleSeriale.devicePath = path;
    channel.InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(path);
    // 400 ms for a reply before the message times out.
    channel.InitCanaleSeriale.MsgTo = kReplyTimeoutMs;
    return parts;
}

std::unique_ptr<TQVPanel> SimPanels::NewPanel() const
{
    return NewSecondFamilyPanel();
}

TQVMessageManager& MessageManagerOf(const TQVPanel& panel)
{
    return PanelLinkParts(panel).MessageMngr();
}

TPollingThread& PollingThreadOf(const TQVPanel& panel)
{
    return PanelLinkParts(panel).PollerThread();
}
