#pragma once
// A message manager on a channel to the simulated panel: fake timing that records the pauses
// and shortens raised time-outs, a fake panel view, the console's shipped English texts, and
// a subclass that opens the manager's request steps to the tests.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/language_mngr.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/message_manager/raised_reply_timeout.h"
#include "panel_link/transport/communication_channel.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class FakeTiming final : public IMessageManagerTiming
{
public:
    static constexpr int kTimeoutDivisor = 100;
    void Sleep(int ms) override { sleeps.push_back(ms); }
    int RaisedReplyTimeoutMs(int ms) override { return ms / kTimeoutDivisor; }
    std::vector<int> sleeps;
};

// The panel view over plain fields; by default the panel the simulator is by default: a
// second-family QV736-E of brand 0, master, main firmware 1.0.40, panel ID 0000, one language.
class FakePanel : public IMessageManagerPanel
{
public:
    Epanel_Type PanelType() const override { return type; }
    Epanel_Variant PanelVariant() const override { return variant; }
    EBrand_Type PanelBrand() const override { return brand; }
    EpanelNet_Type PanelNetType() const override { return netType; }
    QByteArray PanelId() const override { return panelId; }
    bool InstallerMode() const override { return installerMode; }
    std::optional<TVersionNumber> FirmwareVersion(EMcuId_Type processor) const override;
    void SetFirmwareVersion(EMcuId_Type processor, const QString& version) override;
    int NumRepeaters() const override { return static_cast<int>(repeaters.size()); }
    void SetRepeaterFirmwareVersion(int index, const QString& version) override { repeaters[index] = version; }
    int NumMfis() const override { return static_cast<int>(mfis.size()); }
    void SetMfiFirmwareVersion(int index, const QString& version) override { mfis[index] = version; }
    int NumLanguages() const override { return static_cast<int>(languages.size()); }
    void SetLanguageName(int index, const QString& name) override { languages[index] = name; }
    std::uint8_t ActiveLanguage() const override { return activeLanguage; }
    void SetActiveLanguage(std::uint8_t index) override { activeLanguage = index; }
    // Stands in for the page codec: bytes 55 to 58 with bit 7 cleared.
    bool ImportPanelIdPage(const QByteArray& page) override;
    std::optional<int> IpCommunicatorBoardPort() const override
    {
        return board ? std::optional<int>(board->IpBoardPort) : std::nullopt;
    }
    std::optional<SIpBoardSettings> IpBoardSettings() const override { return board; }
    void SetIpBoardSettings(const SIpBoardSettings& settings) override { board = settings; }
    QDateTime PanelTime() const override { return panelTime; }
    void SetPanelTime(const QDateTime& time) override { panelTime = time; }
    int NumZones() const override { return numZones; }
    int NumLogicLoops() const override { return numLogicLoops; }
    void ClearLog(bool realTimeLog) override { (realTimeLog ? rtLog : log).clear(); }
    // Stands in for the log readers: the records before the page's end, last record first.
    bool ImportLogPage(const QByteArray& page, bool realTimeLog, int& counter) override;
    // Stand in for the real-time readers: what they were given.
    bool ImportRtPanelStatus(std::uint16_t status) override;
    bool ImportRtZoneStatus(std::uint8_t zoneGroup, const QByteArray& page) override;
    bool ImportRtLoopStatus(EqvRtLoopStsParam_Type kind, int logicLoop, const QByteArray& reply) override;
    TQVPanel* FirePanel() const override { return nullptr; }

    Epanel_Type type = Epanel_Type::ptQV736;
    Epanel_Variant variant = Epanel_Variant::pvQV736E;
    EBrand_Type brand = EBrand_Type::pbQUORVANTA;
    EpanelNet_Type netType = EpanelNet_Type::pntMASTER;
    QByteArray panelId = QByteArrayLiteral("0000");
    bool installerMode = true;
    std::map<EMcuId_Type, TVersionNumber> firmware = {{EMcuId_Type::mfMAIN_CTRL, TVersionNumber(QStringLiteral("1.0.40"))},
                                                      {EMcuId_Type::mfLOOP_CTRL, TVersionNumber()},
                                                      {EMcuId_Type::mfUSER_IF, TVersionNumber()},
                                                      {EMcuId_Type::mfAUX, TVersionNumber()}};
    QStringList repeaters;
    QStringList mfis;
    QStringList languages{QStringLiteral("ENGLISH")};
    std::uint8_t activeLanguage = 0;
    std::optional<SIpBoardSettings> board;
    QDateTime panelTime;
    int numZones = 32;
    int numLogicLoops = 1;
    std::vector<QByteArray> log;
    std::vector<QByteArray> rtLog;
    std::vector<std::uint16_t> panelStatus;
    std::vector<std::pair<std::uint8_t, QByteArray>> zoneStatus;
    std::vector<std::tuple<EqvRtLoopStsParam_Type, int, QByteArray>> loopStatus;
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

// One simulated panel, a channel to it and a manager on that channel.
struct SimRun {
    explicit SimRun(const QStringList& simArguments = {}) : sim(simArguments) {}
    // A new channel of that kind and a new manager on it, with the fake timing and panel and
    // the simulator's installer code.
    ManagerUnderTest& Manager(SimLink link, const QByteArray& key = QByteArray());

    ConsoleServices services;
    ScopedCoreServices install{services};
    PanelSimFixture sim;
    FakeTiming timing;
    FakePanel panel;
    std::unique_ptr<TCommunicationChannel> channel;
    std::unique_ptr<ManagerUnderTest> manager;
};

// The board settings of a new IP communicator, with the simulator's ports.
SIpBoardSettings SimBoardSettings(const PanelSimFixture& sim);

// A 32-character key other than all '0'.
extern const char* const kSimKey;
