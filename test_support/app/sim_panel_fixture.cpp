/*
 * Starts a simulated panel process and sends the panels built in the meantime to it. While
 * SimPanels lives it is the installed panel services, so CreateLinkParts gives each panel a serial
 * channel on the simulator's pty and a port list that names only that pty. The default constructor
 * builds the simulator's command line from a throw-away panel of the variant, so the simulated
 * firmware, languages and boards match what NewPanel builds. Now passes through to the services
 * that were installed before this object, and the free helpers reach a panel's link parts once
 * they exist.
 */
#include "test_support/app/sim_panel_fixture.h"

#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "test_support/panel_model/installation_fixture.h"

#include <stdexcept>

namespace {
// Long enough for a loaded machine, short enough for the failure tests.
constexpr int kReplyTimeoutMs = 400;
// Silence that stands for "until released": far beyond any test's hang guard.
constexpr int kHeldReplyTimeoutMs = 60 * 60 * 1000;

// A new panel of the variant, of either family (a first-family one is the network's master).
std::unique_ptr<TQVPanel> MakePanel(Epanel_Variant variant)
{
    // First-family panels are built as the network master; every other type falls through to the
    // second family's class.
    if (GetRelevantPanelType(variant) == Epanel_Type::ptQV733)
        return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, LatestFirmware(variant),
                                         EpanelNet_Type::pntMASTER);
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, LatestFirmware(variant));
}

// The simulated panel's arguments for a panel like this one: a first-family panel names its
// family and the type code of its variant (QV783 1, QV763 3).
QStringList SimArgumentsFor(const TQVPanel& panel)
{
    // Only the main controller's major, minor and revision are passed: a version of 1.0.31 becomes
    // the text "1.0.31".
    const TVersionNumber& version = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    const QString triple = QStringLiteral("%1.%2.%3").arg(version.Major()).arg(version.Minor()).arg(version.Revision());
    // Languages are joined with commas, and the repeater and MFI counts go as decimal numbers.
    QStringList arguments{QStringLiteral("--no-tcp"), QStringLiteral("--main-version"), triple,
                          QStringLiteral("--languages"), panel.Languages().join(u','), QStringLiteral("--repeaters"),
                          QString::number(panel.Num_Repeaters()), QStringLiteral("--mfis"), QString::number(panel.Num_Mfis())};
    // Second-family panels pass neither a family nor a type code.
    if (panel.PanelType() == Epanel_Type::ptQV733) {
        const bool qv763 = panel.PanelVariant() == Epanel_Variant::pvQV763;
        arguments << QStringLiteral("--family") << QStringLiteral("1") << QStringLiteral("--type-code")
                  << (qv763 ? QStringLiteral("3") : QStringLiteral("1"));
    }
    return arguments;
}
} // namespace

// The caller's arguments follow the derived ones, and the temporary panel is destroyed once the
// list is built.
SimPanels::SimPanels(const QStringList& simArguments, Epanel_Variant variant)
    : SimPanels(AsGiven{SimArgumentsFor(*MakePanel(variant)) + simArguments}, variant)
{
}

// Member order matters here. testServices_ is read before installed_ swaps in this object, so Now
// reaches the services that ran before. sim_ starts last, so it is also destroyed first, before
// the earlier services come back.
SimPanels::SimPanels(const AsGiven& start, Epanel_Variant variant)
    : variant_(variant), testServices_(PanelServices()), installed_(std::make_unique<ScopedPanelServices>(*this)),
      sim_(std::make_unique<PanelSimFixture>(start.arguments))
{
}

SimPanels::~SimPanels() = default;

QList<int> SimPanels::SimPorts::FindSerialPorts(bool) const
{
    // ports_ is built before sim_, so no port is reported until the simulator exists.
    if (panels_.sim_ == nullptr)
        return {};
    return {SerialPortNames::NumberForPath(panels_.sim_->PtyPath())};
}

QDateTime SimPanels::Now() const
{
    return testServices_.Now();
}

std::unique_ptr<IPanelLinkParts> SimPanels::CreateLinkParts(TQVPanel& panel) const
{
    auto parts = std::make_unique<TQVPanelLinkParts>(panel, ports_);
    TCommunicationChannel& channel = parts->Channel();
    channel.SetChannelType(cctSERIAL);
    // Without a simulator the path is empty, and the port number is whatever NumberForPath returns
    // for an empty path.
    const QString path = sim_ != nullptr ? sim_->PtyPath() : QString();
    channel.InitCanaleSeriale.devicePath = path;
    channel.InitCanaleSeriale.portNumber = SerialPortNames::NumberForPath(path);
    // Every wait for a reply is bounded by kReplyTimeoutMs unless AwaitHeldReplies raises it
    // before the channel is initialised.
    channel.InitCanaleSeriale.MsgTo = kReplyTimeoutMs;
    return parts;
}

std::unique_ptr<TQVPanel> SimPanels::NewPanel() const
{
    return MakePanel(variant_);
}

TQVMessageManager& MessageManagerOf(const TQVPanel& panel)
{
    return PanelLinkParts(panel).MessageMngr();
}

TPollingThread& PollingThreadOf(const TQVPanel& panel)
{
    return PanelLinkParts(panel).PollerThread();
}

void AwaitHeldReplies(const TQVPanel& panel)
{
    TCommunicationChannel& channel = PanelLinkParts(panel).Channel();
    // Refuses a channel that is already initialised, because the header makes the limit a value
    // the channel takes at initialisation.
    if (channel.isInited())
        throw std::logic_error("AwaitHeldReplies: the channel is initialised already");
    channel.InitCanaleSeriale.MsgTo = kHeldReplyTimeoutMs;
}
