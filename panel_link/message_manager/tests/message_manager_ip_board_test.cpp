// The IP board operations against the simulated board over loopback TCP: sections, the whole
// programming out and back, the programmability check, restart and firmware upload.
#include "panel_link/boards/ip_board_model.h"
#include "panel_model/communicators/qv733_ip.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {
// A manager on the panel's port with the board settings of the simulator's ports.
struct BoardRun : SimRun {
    // Simulator arguments go straight to SimRun. The manager is then built on the TCP link, and
    // the board port is aimed at the simulator in two places: the channel's
    // InitCanaleTcp.BoardPort and the panel model's board settings. Every test that builds a
    // BoardRun starts from this state.
    explicit BoardRun(const QStringList& simArguments = {}) : SimRun(simArguments)
    {
        // This is TCP because every board operation refuses any other link with
        // mmeWRONG_CHANNEL_TYPE, as BoardOperationsNeedTcp shows.
        Manager(SimLink::Tcp);
        channel->InitCanaleTcp.BoardPort = sim.BoardPort();
        // The simulator's own board settings are the baseline. Tests that need other values
        // overwrite panel.board afterwards, as the whole-write test does with Programmed.
        panel.board = SimBoardSettings(sim);
    }
    // The section numbers the console asked the board for, in order.
    QList<int> SectionsAsked() const
    {
        QList<int> sections;
        // The two captured hex bytes are the section number, high byte first. For example, a frame
        // carrying "02 C8" gives "02C8", which parses to 712.
        static const QRegularExpression number(QStringLiteral("7E 00 06 00 08 ([0-9A-F]{2}) ([0-9A-F]{2})"));
        for (const QString& frame : sim.Requests(QStringLiteral("PROG_DATA_RQST"))) {
            const QRegularExpressionMatch match = number.match(frame);
            // A frame that does not match still adds -1. The list therefore keeps one entry per
            // PROG_DATA_RQST request, in request order.
            sections.append(match.hasMatch() ? (match.captured(1) + match.captured(2)).toInt(nullptr, 16) : -1);
        }
        return sections;
    }
    // This counts every EEPROM_WRITE the simulator received. That includes section writes,
    // firmware blocks and the restart, which also travels as a write (section 700).
    int Writes() const { return sim.CountRequests(QStringLiteral("EEPROM_WRITE")); }
    // The channel back on the panel's pass-through port, closed and ready.
    void ExpectChannelOnPassThroughPort() const
    {
        // After any board operation the channel must be back on the simulator's TCP port with its
        // board port unchanged. It must also be closed but still inited, so a panel operation can
        // follow without setting the channel up again.
        EXPECT_EQ(channel->InitCanaleTcp.Port, sim.TcpPort());
        EXPECT_EQ(channel->InitCanaleTcp.BoardPort, sim.BoardPort());
        EXPECT_FALSE(channel->isOpen());
        EXPECT_TRUE(channel->isInited());
    }
};

// Everything the whole write sends, set away from the defaults; the ports stay the simulator's.
SIpBoardSettings Programmed(const BoardRun& run)
{
    // This dereferences the run's board settings, so they must already be set, which the BoardRun
    // constructor ensures. Starting from them keeps IpBoardPort and PassThroughPort on the
    // simulator's ports.
    SIpBoardSettings s = *run.panel.board;
    s.Dhcp = false;
    s.IpAddressBoard = QStringLiteral("10.1.2.3");
    s.SubnetMaskBoard = QStringLiteral("255.255.0.0");
    s.GatewayBoard = QStringLiteral("10.1.0.254");
    s.AutoSpeed = false;
    s.SpeedMbps = 10;
    s.FullDuplex = false;
    s.IpBoardCode = 4321;
    s.IdleTimeout_s = 45;
    s.EncryptionKey = "00112233445566778899AABBCCDDEEFF";
    s.LedTroubleNoNetwork = false;
    s.LedTroublePlexa = true;
    s.OutputTroubleNoNetwork = false;
    s.OutputTroublePlexa = true;
    s.OutputCloseOnTrouble = true;
    s.SupervisionPeriod_s = 30;
    // Both rx times are set here, but the whole-write test expects 70 in the model after the write
    // and after the read-back. Neither 5 nor 6 survives.
    s.rxFailureTime_s = 5;
    s.rxRestoralTime_s = 6;
    // The LED sections are written only for a board firmware the model knows.
    s.FirmwareVersion = TVersionNumber(QStringLiteral("1.0.2.0"));
    // There are three receivers, the same count the read-back loop checks field by field.
    s.Receivers = {{QStringLiteral("10.1.0.1"), QStringLiteral("0123456789"), 4001, 4002},
                   {QStringLiteral("10.1.0.2"), QStringLiteral("0123456789"), 4003, 4004},
                   {QStringLiteral("10.1.0.3"), QStringLiteral("0123456789"), 4005, 4006}};
    return s;
}
} // namespace

// The settings are written out, the board restarts with the new code and key, and then a fresh
// read from the simulator defaults must give back every written field.
TEST(IpBoardOperations, WholeWriteThenReadRestoresTheIpCommunicator)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    const SIpBoardSettings written = Programmed(run);
    run.panel.board = written;
    EmmErrorCode code = mmeNONE;
    std::vector<QString> steps;
    // The progress callback records "step/count" followed by the title and text joined with no
    // separator. The first and last entries are checked below.
    ASSERT_TRUE(run.manager->WriteProgrammazioneSchedaIP(code, [&](int step, int count, const QString& title, const QString& text) {
        steps.push_back(QStringLiteral("%1/%2 %3%4").arg(step).arg(count).arg(title, text));
    })) << int(code) << " " << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(steps.front(), QStringLiteral("0/33 Writing IP Board programming"));
    // The final reset step reports a count of 0, unlike the 33 of the opening step.
    EXPECT_EQ(steps.back(), QStringLiteral("1/0 Resetting the IP board"));
    // The board code goes last, then the restart; the restart takes 5 s.
    EXPECT_EQ(run.SectionsAsked().mid(run.SectionsAsked().size() - 2), (QList<int>{6, 700}));
    // The only wait in the whole write is the single 5000 ms restart pause.
    EXPECT_EQ(run.timing.sleeps, std::vector<int>{5000});
    // The model's rx times end at 70, not the 5 and 6 that Programmed set.
    EXPECT_EQ(run.panel.board->rxFailureTime_s, 70);
    EXPECT_EQ(run.panel.board->rxRestoralTime_s, 70);
    // The restarted board answers with its new code and key, and so does the channel now.
    ASSERT_TRUE(run.sim.WaitForLog(QStringLiteral("restarted: code 4321 key 00112233445566778899AABBCCDDEEFF"), 1));
    // The channel now carries the board code and key just written, so later connections use the
    // restarted board's credentials.
    EXPECT_EQ(run.channel->InitCanaleTcp.BoardCode, 4321);
    EXPECT_EQ(run.channel->InitCanaleTcp.EncryptionKey, written.EncryptionKey);
    run.ExpectChannelOnPassThroughPort();

    // Resetting to the simulator defaults means the read below must fill each compared field from
    // the board, not keep the written values.
    run.panel.board = SimBoardSettings(run.sim);
    // A null progress callback is accepted here.
    ASSERT_TRUE(run.manager->ReadProgrammazioneSchedaIP(code, nullptr)) << run.manager->LastAdditionalErrorInfo().toStdString();
    const SIpBoardSettings& read = *run.panel.board;
    EXPECT_EQ(read.Dhcp, written.Dhcp);
    EXPECT_EQ(read.IpAddressBoard, written.IpAddressBoard);
    EXPECT_EQ(read.SubnetMaskBoard, written.SubnetMaskBoard);
    EXPECT_EQ(read.GatewayBoard, written.GatewayBoard);
    EXPECT_EQ(read.AutoSpeed, written.AutoSpeed);
    EXPECT_EQ(read.SpeedMbps, written.SpeedMbps);
    EXPECT_EQ(read.FullDuplex, written.FullDuplex);
    EXPECT_EQ(read.IpBoardPort, written.IpBoardPort);
    EXPECT_EQ(read.PassThroughPort, written.PassThroughPort);
    EXPECT_EQ(read.IpBoardCode, written.IpBoardCode);
    EXPECT_EQ(read.IdleTimeout_s, written.IdleTimeout_s);
    EXPECT_EQ(read.EncryptionKey, written.EncryptionKey);
    EXPECT_EQ(read.LedTroubleNoNetwork, written.LedTroubleNoNetwork);
    EXPECT_EQ(read.LedTroublePlexa, written.LedTroublePlexa);
    EXPECT_EQ(read.OutputTroubleNoNetwork, written.OutputTroubleNoNetwork);
    EXPECT_EQ(read.OutputTroublePlexa, written.OutputTroublePlexa);
    EXPECT_EQ(read.OutputCloseOnTrouble, written.OutputCloseOnTrouble);
    // Programmed never sets SupervisionEnabled, yet the read gives true.
    EXPECT_EQ(read.SupervisionEnabled, true);
    EXPECT_EQ(read.SupervisionPeriod_s, written.SupervisionPeriod_s);
    EXPECT_EQ(read.rxFailureTime_s, 70);
    EXPECT_EQ(read.rxRestoralTime_s, 70);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Receivers[i].number, written.Receivers[i].number) << i;
        EXPECT_EQ(read.Receivers[i].customerCode, written.Receivers[i].customerCode) << i;
        EXPECT_EQ(read.Receivers[i].localPort, written.Receivers[i].localPort) << i;
        EXPECT_EQ(read.Receivers[i].remotePort, written.Receivers[i].remotePort) << i;
    }
    // What only the board knows.
    EXPECT_EQ(read.MacAddressBoard, QStringLiteral("00-1B-7A-00-01-02"));
    // Programmed wrote the same firmware version, but this one comes back from the simulated
    // board.
    EXPECT_EQ(read.FirmwareVersion->AsString(), QStringLiteral("1.0.2.0"));
    EXPECT_EQ(read.CurrentIpAddress, QStringLiteral("192.168.1.50"));
    run.ExpectChannelOnPassThroughPort();
}

// The board's firmware value, held in section 806, decides which LED sections the read asks for at
// the end.
TEST(IpBoardOperations, LedSectionsAreAskedByTheBoardFirmware)
{
    // Each case pairs a firmware value with the expected tail of the requested sections. The last
    // two values share one tail, while the first two give different ones.
    const std::pair<const char*, QList<int>> cases[] = {
        {"00000000", {713, 33, 34}}, {"00090C00", {713, 35, 36, 33, 34}}, {"00090C01", {713, 716, 717, 33, 34}},
        {"00090D00", {713, 716, 717, 33, 34}}};
    for (const auto& [firmware, tail] : cases) {
        SCOPED_TRACE(firmware);
        // The --board-section option loads section 806 of the simulated board with the case's
        // value before the read.
        BoardRun run({QStringLiteral("--board-section"), QStringLiteral("806=") + QLatin1String(firmware)});
        ASSERT_TRUE(run.sim.Started());
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(run.manager->ReadProgrammazioneSchedaIP(code, nullptr)) << run.manager->LastAdditionalErrorInfo().toStdString();
        const QList<int> asked = run.SectionsAsked();
        // In every case the read opens with section 712.
        EXPECT_EQ(asked.first(), 712);
        // Only the tail is compared; the sections asked in between are not checked.
        EXPECT_EQ(asked.mid(asked.size() - tail.size()), tail);
    }
}

TEST(IpBoardOperations, CheckWritesFiveOnlyWhenTheBoardHoldsAnotherValue)
{
    // Section 712 holds "05" in one run and "00" in the other.
    for (const char* held : {"05", "00"}) {
        SCOPED_TRACE(held);
        BoardRun run({QStringLiteral("--board-section"), QStringLiteral("712=") + QLatin1String(held)});
        ASSERT_TRUE(run.sim.Started());
        EmmErrorCode code = mmeNONE;
        EXPECT_TRUE(run.manager->VerificaProgrammabilitaSchedaIP(code)) << run.manager->LastAdditionalErrorInfo().toStdString();
        // When the board already holds 05, the check writes nothing. When it holds 00, the check
        // writes exactly once.
        EXPECT_EQ(run.Writes(), QByteArray(held) == "05" ? 0 : 1);
        run.ExpectChannelOnPassThroughPort();
    }
}

TEST(IpBoardOperations, BusyOrUnreachableBoardFailsTheCheck)
{
    BoardRun run({QStringLiteral("--board-busy")});
    ASSERT_TRUE(run.sim.Started());
    // A single attempt keeps the timeout from being repeated before the test sees it.
    run.manager->SetNumAttempts(1);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(run.manager->VerificaProgrammabilitaSchedaIP(code));
    EXPECT_EQ(code, mmeTIMED_OUT);
    // The detail ends with the section step that failed, here the read of option 712.
    EXPECT_TRUE(run.manager->LastAdditionalErrorInfo().endsWith(QStringLiteral(" Reading IP Board Option (712)")));

    // Nobody on the board port: the channel's text, then the section's.
    run.channel->InitCanaleTcp.BoardPort = 1;
    // Both the channel and the model get board port 1, where nothing answers in this test. The
    // open therefore fails before any section is read.
    run.panel.board->IpBoardPort = 1;
    EXPECT_FALSE(run.manager->ReadProgrammazioneSchedaIP(code, nullptr));
    EXPECT_EQ(code, mmeCHANNEL_OPEN_FAILURE);
    // The detail starts with the channel's own text ("TCP") and ends with the section step, so
    // both parts of the failure are reported.
    EXPECT_TRUE(run.manager->LastAdditionalErrorInfo().startsWith(QStringLiteral("TCP")));
    EXPECT_TRUE(run.manager->LastAdditionalErrorInfo().endsWith(QStringLiteral(" Reading IP Board Option (712)")));
}

TEST(IpBoardOperations, BoardOperationsNeedTcp)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    // The manager is rebuilt on the serial link, replacing the TCP one from the constructor.
    run.Manager(SimLink::Serial);
    // Every board operation is listed, including a firmware upload of a 10-byte image. Each one
    // must refuse the serial link in the same way.
    const std::function<bool(EmmErrorCode&)> operations[] = {
        [&](EmmErrorCode& c) { return run.manager->ReadProgrammazioneSchedaIP(c, nullptr); },
        [&](EmmErrorCode& c) { return run.manager->WriteProgrammazioneSchedaIP(c, nullptr); },
        [&](EmmErrorCode& c) { return run.manager->VerificaProgrammabilitaSchedaIP(c); },
        [&](EmmErrorCode& c) { return run.manager->SendResetToIpBoard(c); },
        [&](EmmErrorCode& c) { return run.manager->SendFactoryResetToIpBoard(c); },
        [&](EmmErrorCode& c) { return run.manager->SendFirmwareToIpBoard(c, QByteArray(10, 'x'), nullptr); },
    };
    for (const auto& operation : operations) {
        EmmErrorCode code = mmeNONE;
        EXPECT_FALSE(operation(code));
        EXPECT_EQ(code, mmeWRONG_CHANNEL_TYPE);
        EXPECT_EQ(run.manager->LastAdditionalErrorInfo(),
                  QStringLiteral("Ip interface board shall be accessed only through ethernet connection"));
    }
    // The simulator logged nothing received, so the link type is refused before any frame is sent.
    EXPECT_EQ(run.sim.CountLog(QStringLiteral(" RX ")), 0);
}

TEST(IpBoardOperations, SectionAnswersThatRefuse)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    // The section calls below go out on the channel's own port, so that port is pointed at the
    // simulated board.
    run.channel->InitCanaleTcp.Port = run.sim.BoardPort();
    EmmErrorCode code = mmeNONE;
    QByteArray data;

    // A section the board does not have: not repeated.
    EXPECT_FALSE(run.manager->ReadIPBoardSectionData(code, 999, 0, data));
    EXPECT_EQ(code, mmeSECTION_ERROR);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Invalid Section Number (999)"));
    // The unknown section 999 is asked once only. A section error ends the call with no repeat.
    EXPECT_EQ(run.SectionsAsked(), QList<int>{999});

    // Data of another length than the section's: nothing is written.
    EXPECT_FALSE(run.manager->WriteIPBoardSectionData(code, 19, QByteArray(3, '\0')));
    EXPECT_EQ(code, mmeSECTION_ERROR);
    EXPECT_TRUE(run.manager->LastAdditionalErrorInfo().startsWith(
        QStringLiteral("Length of data to write differs from Section (19) data size (2)Msg: 7E 00 0A 00 09 00 13")));
    EXPECT_EQ(run.Writes(), 0);

    // A refused address request is asked again when reading, not when writing.
    run.sim.Control(QStringLiteral("mode Nack@8"));
    // The read of section 21 is refused. It is asked three times in all before the call fails with
    // mmeNACK_RECEIVED.
    EXPECT_FALSE(run.manager->ReadIPBoardSectionData(code, 21, 0, data));
    EXPECT_EQ(code, mmeNACK_RECEIVED);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("As Received Message for asked Section 21"));
    EXPECT_EQ(run.SectionsAsked().count(21), 3);
    EXPECT_FALSE(run.manager->WriteIPBoardSectionData(code, 21, QByteArray(2, '\0')));
    EXPECT_EQ(code, mmeNACK_RECEIVED);
    // The write asks for section 21 only once more (3 to 4), so a refused request is not repeated
    // when writing.
    EXPECT_EQ(run.SectionsAsked().count(21), 4);

    // A refused write is asked again.
    run.sim.Control(QStringLiteral("clear"));
    // The earlier mode is cleared first, so only the write itself is refused now.
    run.sim.Control(QStringLiteral("mode Nack@12"));
    EXPECT_FALSE(run.manager->WriteIPBoardSectionData(code, 21, QByteArray(2, '\0')));
    EXPECT_EQ(code, mmeNACK_RECEIVED);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Programming Eeprom on Section 21"));
    // A refused write is sent three times in all before the call fails.
    EXPECT_EQ(run.Writes(), 3);
}

TEST(IpBoardOperations, RestartAndFactorySettingsCommands)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    run.channel->InitCanaleTcp.BoardPort = run.sim.BoardPort();
    EmmErrorCode code = mmeNONE;
    // Each command must reach the board, which the simulator logs, and must leave the channel back
    // on the pass-through port.
    EXPECT_TRUE(run.manager->SendResetToIpBoard(code)) << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_TRUE(run.sim.WaitForLog(QStringLiteral("board restart"), 1));
    run.ExpectChannelOnPassThroughPort();
    EXPECT_TRUE(run.manager->SendFactoryResetToIpBoard(code)) << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_TRUE(run.sim.WaitForLog(QStringLiteral("board factory settings"), 1));
    run.ExpectChannelOnPassThroughPort();

    // The restart is sent as a write on section 700. Refusing that write makes SendResetToIpBoard
    // fail, and its detail joins the section text with the reset step.
    run.sim.Control(QStringLiteral("mode Nack@12"));
    EXPECT_FALSE(run.manager->SendResetToIpBoard(code));
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Programming Eeprom on Section 700 Sending Reset Command to Ip Board"));
}

TEST(IpBoardOperations, FirmwareGoesOutInNumberedBlocksThenTheBoardRestarts)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    // The image bytes cycle through 0x20 + i % 64, so every byte is visible in the frames. For
    // example, index 999 gives 999 % 64 = 39, which is byte 0x47.
    QByteArray image(1000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(0x20 + i % 64);
    EmmErrorCode code = mmeNONE;
    std::vector<QString> steps;
    // Progress runs in two phases. The first is 0/2 to 1/2 while the firmware start address is
    // read. The second is 0/5 to 5/5: preparation, one step per block, then the reset.
    ASSERT_TRUE(run.manager->SendFirmwareToIpBoard(code, image, [&](int step, int count, const QString& title, const QString& text) {
        steps.push_back(QStringLiteral("%1/%2 %3|%4").arg(step).arg(count).arg(title, text));
    })) << int(code) << " " << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(steps, (std::vector<QString>{
                         QStringLiteral("0/2 Sending Ip Board Firmware|"), QStringLiteral("1/2 |Reading FW Start Address"),
                         QStringLiteral("0/5 Sending Ip Board Firmware|Preparing to send IP Board Firmware"),
                         QStringLiteral("1/5 |Sending Block 1\\4"), QStringLiteral("2/5 |Sending Block 2\\4"),
                         QStringLiteral("3/5 |Sending Block 3\\4"), QStringLiteral("4/5 |Sending Block 4\\4"),
                         QStringLiteral("5/5 |Resetting IP Board")}));
    // Four blocks of 256 bytes at the firmware's first block number (0x1000 on the simulator)
    // and on, then the restart.
    const QStringList writes = run.sim.Requests(QStringLiteral("EEPROM_WRITE"));
    // There are 5 writes: 4 blocks plus the restart. The block count is 1000 bytes over 256 per
    // block, rounded up. The last block holds 1000 − 3 × 256 = 232 image bytes (indices 768 to
    // 999, ending 0x40 to 0x47) followed by 256 − 232 = 24 zero bytes.
    ASSERT_EQ(writes.size(), 5);
    // Block e carries the number 0x1000 + e, shown in the frame as "10 0e". For example, the third
    // block, with e = 2, carries "10 02".
    for (int e = 0; e < 4; ++e)
        EXPECT_TRUE(writes[e].contains(QStringLiteral("7E 01 06 00 0C 10 0%1 ").arg(e))) << writes[e].left(60).toStdString();
    // The last block holds 232 bytes of the image and 24 zero bytes.
    EXPECT_TRUE(writes[3].contains(QStringLiteral("40 41 42 43 44 45 46 47 ") + QStringLiteral("00 ").repeated(24)));
    // The upload ends with the board restarting and the channel back on the pass-through port.
    EXPECT_TRUE(run.sim.WaitForLog(QStringLiteral("board restart"), 1));
    run.ExpectChannelOnPassThroughPort();
}

namespace {
// The panel's view over a real IP communicator of the model.
class CommunicatorPanel : public FakePanel
{
public:
    // This panel view sends the board settings to and from a real TQV733IP model. It holds only a
    // reference, so the communicator must outlive the panel.
    explicit CommunicatorPanel(TQV733IP& communicator) : ip(communicator) {}
    // The board port comes from the communicator's IpBoardPort, which OnSimPorts sets to the
    // simulator's board port.
    std::optional<int> IpCommunicatorBoardPort() const override { return ip.IpBoardPort; }
    std::optional<SIpBoardSettings> IpBoardSettings() const override { return IpBoardSettingsOf(ip); }
    void SetIpBoardSettings(const SIpBoardSettings& settings) override { ApplyIpBoardSettings(settings, ip); }

    TQV733IP& ip;
};

// The communicator's whole XML node is printed raw, with no indentation. Two communicators
// therefore compare as a single string, and any differing field shows up.
QString CommunicatorXml(const TQV733IP& communicator)
{
    pugi::xml_document doc;
    communicator.ToXmlNode(doc.append_child("communicator"));
    std::ostringstream out;
    doc.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// Both ports are pointed at the simulator; everything else on the communicator stays as built.
void OnSimPorts(TQV733IP& communicator, const PanelSimFixture& sim)
{
    communicator.IpBoardPort = sim.BoardPort();
    communicator.PassThroughPort = sim.TcpPort();
}
} // namespace

TEST(IpBoardOperations, WholeWriteThenReadRestoresTheModelsIpCommunicator)
{
    BoardRun run;
    ASSERT_TRUE(run.sim.Started());
    // The written communicator gets Programmed's settings on the simulator's ports, plus the
    // board-only fields set below, so that its XML can equal the read one.
    TQV733IP written(QStringLiteral("IP"), nullptr, 1);
    OnSimPorts(written, run.sim);
    ApplyIpBoardSettings(Programmed(run), written);
    // What only the board knows, as the simulated board holds it.
    written.MacAddressBoard = QStringLiteral("00-1B-7A-00-01-02");
    written.BootLoaderVersion = TVersionNumber(QStringLiteral("1.0.0.0"));
    written.CurrentIpAddress = QStringLiteral("192.168.1.50");
    CommunicatorPanel writer(written);
    // From here on, the manager takes its board settings from the written communicator.
    run.manager->SetPanel(&writer);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(run.manager->WriteProgrammazioneSchedaIP(code, nullptr)) << run.manager->LastAdditionalErrorInfo().toStdString();

    TQV733IP read(QStringLiteral("IP"), nullptr, 1);
    OnSimPorts(read, run.sim);
    // SupervisionStartTime is given the written value before the read, because the XML comparison
    // covers this field too.
    read.SupervisionStartTime = written.SupervisionStartTime;
    CommunicatorPanel reader(read);
    run.manager->SetPanel(&reader);
    ASSERT_TRUE(run.manager->ReadProgrammazioneSchedaIP(code, nullptr)) << run.manager->LastAdditionalErrorInfo().toStdString();
    // The whole XML must match, which covers fields that the field-by-field test does not check.
    EXPECT_EQ(CommunicatorXml(read).toStdString(), CommunicatorXml(written).toStdString());
    // As in the plain-settings test, rxFailureTime_s comes back as 70 rather than the 5 that was
    // written.
    EXPECT_EQ(read.rxFailureTime_s, 70);
}
