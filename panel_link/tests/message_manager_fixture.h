#pragma once
// A message manager on a channel to the simulated panel: fake timing that records the pauses
// and shortens raised time-outs, a fake panel view, the console's shipped English texts, and
// a subclass that opens the manager's request steps to the tests.
#include "common/application_configuration.h"
#include "common/core_services.h"
#include "common/language_mngr.h"
#include "panel_link/communication_channel.h"
#include "panel_link/message_manager.h"
#include "panel_link/message_manager_panel.h"
#include "panel_link/message_manager_timing.h"
#include "panel_link/raised_reply_timeout.h"
#include "panel_link/tests/panel_sim_fixture.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

class FakeTiming final : public IMessageManagerTiming
{
public:
    static constexpr int kTimeoutDivisor = 100;
    void Sleep(int ms) override { sleeps.push_back(ms); }
    int RaisedReplyTimeoutMs(int ms) override { return ms / kTimeoutDivisor; }
    std::vector<int> sleeps;
};

class FakePanel : public IMessageManagerPanel
{
public:
    std::optional<int> IpCommunicatorBoardPort() const override
    {
        return board ? std::optional<int>(board->IpBoardPort) : std::nullopt;
    }
    std::optional<SIpBoardSettings> IpBoardSettings() const override { return board; }
    void SetIpBoardSettings(const SIpBoardSettings& settings) override { board = settings; }

    std::optional<SIpBoardSettings> board;
};

// The settings in a temporary folder and the language manager over the shipped files.
class ConsoleServices final : public ICoreServices
{
public:
    ConsoleServices();
    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return languages_; }
    TXmlClipboard& AppClipboard() override;
    QList<const TProductsListElement*> PriceList() const override { return {}; }
    TApplicationConfiguration& Settings() { return settings_; }

private:
    QTemporaryDir dir_;
    TApplicationConfiguration settings_;
    TlanguageMngr languages_;
};

class ManagerUnderTest : public TQVMessageManager
{
public:
    using TQVMessageManager::TQVMessageManager;
    using TQVMessageManager::EndOperation;
    using TQVMessageManager::IpBoardRequest;
    using TQVMessageManager::PanelRequest;
    using TQVMessageManager::RaiseReplyTimeout;
};

enum class SimLink { Serial, Tcp, Board };

// A channel to the simulator: its pty, its panel port or its board port (the board port also
// set as the channel's BoardPort); short reply time-outs.
std::unique_ptr<TCommunicationChannel> SimChannel(SimLink link, const PanelSimFixture& sim,
                                                  const QByteArray& key = QByteArray());

const char* SimLinkName(SimLink link);

// A 32-character key other than all '0'.
extern const char* const kSimKey;
