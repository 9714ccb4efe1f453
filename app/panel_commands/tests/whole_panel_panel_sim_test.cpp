// The whole-panel read and send of the installation view over the panel's own message manager
// against the simulated panel on its serial pty: a panel read, edited, sent and read again
// into a second installation gives the same installation file; the simulated panel's failure
// modes show which failures end a run and which are shown and skipped; a new installation of
// a first-family model passes the panel check, read and send of the simulated panel started by
// hand as a new panel of that model.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/message_manager_whole_panel_link.h"
#include "app/panel_commands/whole_panel_commands.h"
#include "app/panel_commands/whole_panel_run.h"
#include "app/real_time/real_time_poller.h"
#include "app/shell/installation_file.h"
#include "common/xml/xml_document_bytes.h"
#include "common/generic_model/loop_device.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/exchange_turns.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <cstdint>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The view's side of the commands: busy flag and channel.
class ViewHost : public TestOperationHost<IWholePanelHost>
{
public:
    ViewHost(TQVPanel& panel, TInstallationProgress& progress, IRealTimePoller& poller)
        : TestOperationHost(progress, poller), panel_(panel)
    {
    }
    void ShowLogoPage() override {}
    void AggiornaPulsanti() override {}
    void AggiornaTestoLoopSuAlbero() override {}
    void CloseChannel() override;

private:
    TQVPanel& panel_;
};

class WholePanelPanelSim : public ::testing::Test
{
protected:
    WholePanelPanelSim() { messages.answer = MsgDlgBtn::Yes; }
    explicit WholePanelPanelSim(const SimPanels::AsGiven& start) : panels(start) { messages.answer = MsgDlgBtn::Yes; }
    explicit WholePanelPanelSim(const QStringList& simArguments) : panels(simArguments)
    {
        messages.answer = MsgDlgBtn::Yes;
    }

    std::unique_ptr<TQVInstallation> NewSimInstallation() const { return NewInstallation(Epanel_Variant::pvQV736E); }

    static TQVPanel& PanelOf(const TQVInstallation& installation) { return *installation.GetPanel(EpanelNet_Type::pntMASTER); }

    // The panel check (the "TEST" button) finds the panel the installation describes.
    static void ExpectPanelCheckPasses(TQVPanel& panel)
    {
        TMessageManagerWholePanelLink link(MessageManagerOf(panel));
        EmmErrorCode errorCode = mmeWRONG_DATA_RECEIVED;
        EXPECT_TRUE(link.CheckPanelAndVersion(errorCode)) << link.LastAdditionalErrorInfo().toStdString();
        EXPECT_EQ(errorCode, mmeNONE);
    }

    // Global Read or Global Send as the view runs it; true when it came to "Done".
    bool Run(TQVPanel& panel, bool send)
    {
        TMessageManagerWholePanelLink link(MessageManagerOf(panel));
        TPollingThreadPoller poller(PollingThreadOf(panel));
        ViewHost host(panel, progress, poller);
        TWholePanelCommands commands(panel, link, host, &services.langMngr());
        bool done = false;
        commands.SetWait([&](int) { done = done || progress.lblProgressInfo2->text() == u"Done"; });
        if (send)
            commands.tbtnDownloadAllClick();
        else
            commands.actReadAllExecute();
        return done;
    }

    // The texts of the boxes of a kind shown so far.
    QStringList Shown(MsgDlgType kind) const
    {
        QStringList texts;
        for (const MsgDlgRequest& shown : messages.shown) {
            if (shown.kind == kind)
                texts << shown.message;
        }
        return texts;
    }
    QStringList Errors() const { return Shown(MsgDlgType::Error); }

    // Reads of the page the simulated panel received so far.
    int PageReads(EqvProgrammingPage_Type page) const { return static_cast<int>(panels.sim().PageReads(page).size()); }

    void CheckFailure(TQVPanel& panel, bool send, const struct FailureCase& c);

    PanelTestServices services;
    SimPanels panels;
    ScriptedMessages messages;
    TInstallationProgress progress;
};
} // namespace

void ViewHost::CloseChannel()
{
    PanelLinkParts(panel_).Channel().Close();
}

TEST_F(WholePanelPanelSim, ReadEditSendAndReadAgainGivesTheSameInstallation)
{
    ASSERT_TRUE(panels.sim().Started());
    // The simulated panel gets a populated configuration first.
    const std::unique_ptr<TQVInstallation> seed = NewSimInstallation();
    TQVPanel& seedPanel = PanelOf(*seed);
    AddDevices(seedPanel, 20);
    seedPanel.GetQVZone(2)->Prealarm = true;
    seedPanel.GetQVZone(2)->PrealarmDuration_s = 60;
    seedPanel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    seedPanel.CommunicatorIP()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    ASSERT_TRUE(Run(seedPanel, true));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();

    // Two new installations alike: the second is opened from the first's file before the read.
    const std::unique_ptr<TQVInstallation> first = NewSimInstallation();
    pugi::xml_document blank;
    first->ToXmlNode(blank.append_child("installation"));
    const std::unique_ptr<TQVInstallation> second = TQVStuffFactory::CreateInstallationFromXml(blank.child("installation"));
    ASSERT_EQ(InstallationXml(*second), InstallationXml(*first));
    TQVPanel& firstPanel = PanelOf(*first);
    ASSERT_TRUE(Run(firstPanel, false));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    TQVLogicLoop& loop = *firstPanel.GetQvLogicLoop(0);
    EXPECT_EQ(loop.CountDevices(), 20);
    EXPECT_TRUE(firstPanel.GetQVZone(2)->Prealarm);
    EXPECT_EQ(firstPanel.CommunicatorPSTN()->Presence, Epresence_Type::prtPRESENT_AND_ENABLED);
    EXPECT_EQ(PageReads(EqvProgrammingPage_Type::ppDATE_TIME_PERIOD_OF_PERIODIC_TEST), 1);

    // Edited: a device gone, one renamed (a whole label: the panel keeps its labels blank-padded
    // to 20 characters and gives them back so), a zone changed.
    loop.RemoveDevice(3);  // address 4
    loop.GetRawDevice(5)->SetName(QStringLiteral("Boiler room, floor 2"));
    firstPanel.GetQVZone(4)->WalkTest = true;
    ASSERT_TRUE(Run(firstPanel, true));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();

    ASSERT_TRUE(Run(PanelOf(*second), false));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    EXPECT_EQ(InstallationXml(*second).toStdString(), InstallationXml(*first).toStdString());
}

TEST_F(WholePanelPanelSim, ReadWhileRealTimeRunsPausesThePollerAndResumesIt)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    TPollingThread& thread = PollingThreadOf(panel);
    // A pause waits three periods for the poll cycle under way: a long period keeps a loaded
    // machine's slow cycle inside that wait (a pause is taken at once between cycles).
    thread.SetPollPeriod_ms(1000);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    ASSERT_TRUE(panels.sim().WaitForLog(QStringLiteral("  READ_LOG"), 2));  // a cycle asked and answered

    TPollingThreadPoller poller(thread);
    TMessageManagerWholePanelLink link(MessageManagerOf(panel));
    ViewHost host(panel, progress, poller);
    TWholePanelCommands commands(panel, link, host, &services.langMngr());
    QList<int> waits;
    commands.SetWait([&](int milliseconds) {
        waits << milliseconds;
        EXPECT_EQ(thread.ThreadStatus(), tsIDLING);
    });
    commands.actReadAllExecute();
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    EXPECT_EQ(waits, (QList<int>{2000, 1000}));  // after the pause, after "Done"
    EXPECT_EQ(thread.ThreadStatus(), tsRUNNING);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(PageReads(EqvProgrammingPage_Type::ppZONE), panel.ZONES_NUM());
    ASSERT_TRUE(thread.SetCommand(tcPAUSE));
}

namespace {
// Requests of a kind, as the simulated panel's journal counts them so far, with how many the
// run must have sent.
struct Requests {
    std::string what;
    std::function<int(const PanelSimFixture&)> asked;
    int count;
};

Requests Reads(EqvProgrammingPage_Type page, int count)
{
    return {"reads of page " + std::to_string(static_cast<int>(page)),
            [page](const PanelSimFixture& sim) { return static_cast<int>(sim.PageReads(page).size()); }, count};
}

Requests Writes(EqvProgrammingPage_Type page, int count)
{
    return {"writes of page " + std::to_string(static_cast<int>(page)),
            [page](const PanelSimFixture& sim) { return static_cast<int>(sim.PageWrites(page).size()); }, count};
}

Requests WritingEnds(int count)
{
    return {"writing ends", [](const PanelSimFixture& sim) { return static_cast<int>(sim.WritingEnds().size()); }, count};
}

// Programming requests to the peripheral, or to any peripheral.
Requests PeripheralProgrammings(std::optional<int> peripheral, int count)
{
    return {"peripheral programmings", [peripheral](const PanelSimFixture& sim) {
                // The application data (BE 11 and the peripheral) follow the frame's start,
                // length and link command.
                const QString data = peripheral ? QStringLiteral("BE 11 %1").arg(*peripheral, 2, 10, QLatin1Char('0'))
                                                : QStringLiteral("BE 11");
                int n = 0;
                for (const QString& frame : sim.Requests(QStringLiteral("PERIPHERAL_PROGRAMMING"))) {
                    const qsizetype at = frame.indexOf(data);
                    n += at >= 0 && at <= 7 * 3 ? 1 : 0;
                }
                return n;
            }, count};
}

struct FailureCase {
    const char* mode;
    bool completes;
    std::vector<Requests> requests;
};
} // namespace

void WholePanelPanelSim::CheckFailure(TQVPanel& panel, bool send, const FailureCase& c)
{
    const QString mode = QString::fromLatin1(c.mode);
    panels.sim().Control(QStringLiteral("clear"));
    std::vector<int> before;
    for (const Requests& r : c.requests)
        before.push_back(r.asked(panels.sim()));
    panels.sim().Control(QStringLiteral("mode ") + mode);
    messages.shown.clear();
    EXPECT_EQ(Run(panel, send), c.completes) << c.mode;
    EXPECT_EQ(Errors().size(), 1) << c.mode;
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
        const Requests& r = c.requests[i];
        EXPECT_EQ(r.asked(panels.sim()) - before[i], r.count) << c.mode << ": " << r.what;
    }
    panels.sim().Control(QStringLiteral("clear"));
}

TEST_F(WholePanelPanelSim, LanguageNamesAndDirtyLevelFailuresAreShownAndTheReadGoesOn)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    const int outputs = panel.OUTPUTS_NUM() - 1;
    using enum EqvProgrammingPage_Type;
    const FailureCase cases[] = {
        {"ErrorReply@0xBE02/6", true, {Reads(ppZONE, panel.ZONES_NUM()), Reads(ppPANEL_OUTPUT, outputs)}},
        {"ErrorReply@0xBE13", true, {Reads(ppZONE, panel.ZONES_NUM()), Reads(ppDATE_TIME, 1)}},
    };
    for (const FailureCase& c : cases)
        CheckFailure(panel, false, c);
}

TEST_F(WholePanelPanelSim, AnyOtherReadFailureEndsTheRead)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    // An error reply is asked three times before the run gives up.
    using enum EqvProgrammingPage_Type;
    const FailureCase cases[] = {
        {"ErrorReply@0xBE02/1", false, {Reads(ppLOOP_DEVICE, 3), Reads(ppZONE, 0)}},
        {"ErrorReply@0xBE02/2", false, {Reads(ppZONE, 3), Reads(ppPANEL_OUTPUT, 0)}},
        {"ErrorReply@0xBE02/3", false, {Reads(ppPANEL_OUTPUT, 3), Reads(ppDATE_TIME, 0)}},
        {"ErrorReply@0xBE02/5", false, {Reads(ppDATE_TIME, 3), Reads(ppDAYLIGHT_SAVING_TIME_TABLE, 0)}},
    };
    for (const FailureCase& c : cases)
        CheckFailure(panel, false, c);
}

TEST_F(WholePanelPanelSim, OnlyThePstnProgrammingFailureLetsTheSendGoOn)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    using enum EqvProgrammingPage_Type;
    const FailureCase cases[] = {
        // A failed block page is followed by the writing end, so the panel leaves its writing state.
        {"ErrorReply@0xBE04/2", false,
         {Writes(ppZONE, 3), Writes(ppPANEL_OUTPUT, 0), WritingEnds(1), PeripheralProgrammings(std::nullopt, 0)}},
        {"ErrorReply@0xBE05", false, {WritingEnds(3), PeripheralProgrammings(std::nullopt, 0)}},
        {"ErrorReply@0xBE11", true, {WritingEnds(1), PeripheralProgrammings(6, 3)}},  // the PSTN board
    };
    for (const FailureCase& c : cases)
        CheckFailure(panel, true, c);
}

namespace {
// The installation written to an installation file and opened from it again.
std::unique_ptr<TQVInstallation> SavedAndReopened(const TQVInstallation& installation)
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.qvi"));
    pugi::xml_document document;
    installation.ToXmlNode(document.append_child("QONI"));
    WriteInstallationFile(file, InstallationFileBytes(XmlDocumentToBytes(document), InstallationFileForm::Compressed));
    pugi::xml_document opened;
    ReadInstallationDocument(file, opened);
    return TQVStuffFactory::CreateInstallationFromXml(opened.document_element());
}

// A panel whose active-language byte carries bits above its two language slots (0x81: the
// second language).
class OddLanguageByte : public WholePanelPanelSim
{
protected:
    OddLanguageByte() : WholePanelPanelSim(QStringList{QStringLiteral("--active-language"), QStringLiteral("129")}) {}
};
} // namespace

TEST_F(OddLanguageByte, ReadInstallationSavesAndReopens)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    ASSERT_TRUE(Run(PanelOf(*installation), false));
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    EXPECT_EQ(PanelOf(*installation).ActiveLanguage(), 1);
    std::unique_ptr<TQVInstallation> reopened;
    ASSERT_NO_THROW(reopened = SavedAndReopened(*installation));
    EXPECT_EQ(PanelOf(*reopened).ActiveLanguage(), 1);
}

namespace {
// The README's text.
QString Readme()
{
    QFile readme(QStringLiteral(QV_SOURCE_DIR "/README.md"));
    return readme.open(QIODevice::ReadOnly) ? QString::fromUtf8(readme.readAll()) : QString();
}

// The simulated panel's arguments on each README command line that starts it, in order.
QList<QStringList> ReadmeSimArgumentLists()
{
    const QString command = QStringLiteral("python3 tools/panel_sim/panel_sim.py ");
    QList<QStringList> lists;
    for (const QString& line : Readme().split(u'\n')) {
        if (line.trimmed().startsWith(command))
            lists << line.trimmed().mid(command.size()).split(u' ', Qt::SkipEmptyParts);
    }
    return lists;
}

// The arguments of the README's first command line, the one of the serial route.
QStringList ReadmeSimArguments()
{
    return ReadmeSimArgumentLists().value(0);
}

// The arguments of the README's command line that fixes the TCP ports.
QStringList ReadmeTcpSimArguments()
{
    for (const QStringList& arguments : ReadmeSimArgumentLists()) {
        if (arguments.contains(u"--tcp-port"))
            return arguments;
    }
    return {};
}

// The number given to an option on that command line; 0 when absent.
int ReadmeTcpOption(const QString& option)
{
    const QStringList arguments = ReadmeTcpSimArguments();
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 ? arguments.value(at + 1).toInt() : 0;
}

// The host the README has the user type for the TCP route.
QString ReadmeTcpHost()
{
    static const QRegularExpression host(QStringLiteral("the host to `([^`]+)`"));
    return host.match(Readme()).captured(1);
}

// Whether a listener could take the loopback port now.
bool LoopbackPortFree(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

class ReadmeSimPanel : public WholePanelPanelSim
{
protected:
    ReadmeSimPanel() : WholePanelPanelSim(SimPanels::AsGiven{ReadmeSimArguments()}) {}
};

// The TCP route listens on the fixed ports a new installation names; its suite's name makes
// ctest run no two such tests at once.
class ReadmeTcpFixedPorts : public WholePanelPanelSim
{
protected:
    ReadmeTcpFixedPorts() : WholePanelPanelSim(SimPanels::AsGiven{ReadmeTcpSimArguments()}) {}
};
} // namespace

TEST_F(ReadmeSimPanel, NewInstallationPassesTestAndGlobalRead)
{
    ASSERT_FALSE(ReadmeSimArguments().isEmpty());
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    ExpectPanelCheckPasses(panel);
    EXPECT_TRUE(Run(panel, false));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

TEST_F(ReadmeTcpFixedPorts, NewInstallationWithTheReadmesHostPassesTestAndGlobalRead)
{
    const int tcpPort = ReadmeTcpOption(QStringLiteral("--tcp-port"));
    const int boardPort = ReadmeTcpOption(QStringLiteral("--board-port"));
    ASSERT_GT(tcpPort, 0);
    ASSERT_GT(boardPort, 0);
    if (!panels.sim().Started() && !(LoopbackPortFree(tcpPort) && LoopbackPortFree(boardPort)))
        GTEST_SKIP() << "another program holds loopback port " << tcpPort << " or " << boardPort;
    ASSERT_TRUE(panels.sim().Started());
    EXPECT_EQ(panels.sim().TcpPort(), tcpPort);
    EXPECT_EQ(panels.sim().BoardPort(), boardPort);

    // A new installation's TCP channel: the user types the host, the rest is as it comes.
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    TCommunicationChannel& channel = PanelLinkParts(panel).Channel();
    channel.SetChannelType(cctTCP);
    channel.InitCanaleTcp.Host = ReadmeTcpHost();
    ASSERT_EQ(channel.InitCanaleTcp.Host, u"127.0.0.1");
    EXPECT_EQ(channel.InitCanaleTcp.Port, tcpPort);
    EXPECT_EQ(channel.InitCanaleTcp.BoardPort, boardPort);

    ExpectPanelCheckPasses(panel);
    EXPECT_GT(panels.sim().CountLog(QStringLiteral("board#")), 0);  // the IP board was asked first
    EXPECT_EQ(channel.InitCanaleTcp.Port, tcpPort);                  // then the panel, through its link port
    EXPECT_TRUE(Run(panel, false));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

namespace {
// A simulated panel started by hand as a new panel of a model ("--new-panel QV763").
struct NewPanelPreset {
    const char* name;
    Epanel_Variant variant;
};

void PrintTo(const NewPanelPreset& preset, std::ostream* out)
{
    *out << preset.name;
}

class NewPanelPresetSim : public WholePanelPanelSim, public ::testing::WithParamInterface<NewPanelPreset>
{
protected:
    NewPanelPresetSim()
        : WholePanelPanelSim(SimPanels::AsGiven{{QStringLiteral("--new-panel"), QString::fromLatin1(GetParam().name)}})
    {
    }
};
} // namespace

TEST_P(NewPanelPresetSim, ANewInstallationOfTheModelPassesTestGlobalReadAndGlobalSend)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewInstallation(GetParam().variant);
    TQVPanel& panel = PanelOf(*installation);
    ExpectPanelCheckPasses(panel);
    EXPECT_TRUE(Run(panel, false));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    EXPECT_TRUE(Run(panel, true));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FirstFamily, NewPanelPresetSim,
                         ::testing::Values(NewPanelPreset{"QV763", Epanel_Variant::pvQV763},
                                           NewPanelPreset{"QV783", Epanel_Variant::pvQV783}),
                         [](const ::testing::TestParamInfo<NewPanelPreset>& preset) { return std::string(preset.param.name); });

TEST_F(WholePanelPanelSim, ADeviceTheLoopDoesNotAllowIsSkippedAndTheReadGoesOn)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> seed = NewSimInstallation();
    AddDevices(PanelOf(*seed), 3);
    ASSERT_TRUE(Run(PanelOf(*seed), true));

    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    SLoopDeviceSet_Type allowed = loop.AvailableDeviceTypes();
    allowed.erase(PanelOf(*seed).GetQvLogicLoop(0)->GetDevice(1)->DeviceType());  // the model at address 2
    loop.SetAvailableDeviceTypes(allowed);
    EXPECT_TRUE(Run(panel, false));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    EXPECT_EQ(loop.GetDevice(1), nullptr);  // the installation keeps what it had there
    const QStringList warnings = Shown(MsgDlgType::Warning);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"Logic Loop 1: Device #2")) << warnings[0].toStdString();
    EXPECT_EQ(PageReads(EqvProgrammingPage_Type::ppZONE), panel.ZONES_NUM());  // zones read after the loop
}

TEST_F(WholePanelPanelSim, AReadThatStopsHalfwaySaysWhereAndKeepsWhatWasRead)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    // The panel goes silent after the device pages of addresses 1 to 67 (every slot empty).
    panels.sim().Control(QStringLiteral("mode GoneAfter:67@0xBE02/1"));
    EXPECT_FALSE(Run(panel, false));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(u"\n\nGlobal Read stopped at: Loop Device #68.\n"
                                     u"The installation holds what was read up to: Loop Device #67\n"))
        << Errors()[0].toStdString();
    EXPECT_EQ(PageReads(EqvProgrammingPage_Type::ppZONE), 0);  // no zone asked after the stop
}

TEST_F(WholePanelPanelSim, SendAndReadTurnTheEventLoopAfterEveryExchange)
{
    ASSERT_TRUE(panels.sim().Started());
    const std::unique_ptr<TQVInstallation> installation = NewSimInstallation();
    TQVPanel& panel = PanelOf(*installation);
    AddDevices(panel, 10);  // device and label pages
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;  // bridged data, labels
    panel.CommunicatorIP()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    for (const bool send : {true, false}) {
        const ExchangeTurns turns(MessageManagerOf(panel));
        ASSERT_TRUE(Run(panel, send)) << send;
        EXPECT_GT(turns.Exchanges(), panel.ZONES_NUM()) << send;
        EXPECT_EQ(turns.MostExchangesBetweenTurns(), 1) << send;
    }
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}
