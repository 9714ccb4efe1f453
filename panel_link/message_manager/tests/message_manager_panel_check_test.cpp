// The panel check against the simulated panel: version pages with brand, type and firmware,
// the devices on the panel's bus, the options page's address, password, panel ID and active
// language, and the names of the panel's languages.
#include "common/generic_model/mcu_firmware.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
using enum Epanel_Type;
using enum Epanel_Variant;
using enum EBrand_Type;

// The bus address each READ_VERSION request asked, in order.
QList<int> VersionAddresses(const PanelSimFixture& sim)
{
    // Each READ_VERSION frame has the byte after "BE 01" captured as hex. A frame without it adds
    // 0, because the capture is then empty and parsing fails.
    QList<int> addresses;
    static const QRegularExpression address(QStringLiteral("BE 01 ([0-9A-F]{2})"));
    for (const QString& frame : sim.Requests(QStringLiteral("READ_VERSION")))
        addresses.append(address.match(frame).captured(1).toInt(nullptr, 16));
    return addresses;
}

QStringList Args(const char* text)
{
    // The text is split on spaces, skipping empty parts, so repeated spaces add no empty
    // arguments.
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// A first-family panel of one loop, as the simulator is with --family 1 --type-code 3.
void FirstFamily(FakePanel& panel)
{
    // These are the type and variant that the first-family simulator options expect, as used by
    // the cases here.
    panel.type = ptQV733;
    panel.variant = pvQV763;
}
} // namespace

TEST(PanelCheck, BrandAndTypeOfTheVersionPage)
{
    // Each case holds simulator options, the model's type, variant and brand, the expected code,
    // and two details. The first detail comes from ReadVersioniFwScheda and the second from
    // SpecialReadVersioniTotale, which can word the same mismatch differently.
    struct Case {
        const char* sim;
        Epanel_Type type;
        Epanel_Variant variant;
        EBrand_Type brand;
        EmmErrorCode code;
        const char* detail;
        const char* upgradeDetail;
    };
    // The same simulator options can pass or fail depending on the variant: type code 1 fails
    // against pvQV763 but passes with pvQV783. A brand mismatch can also carry an empty detail, as
    // in the --brand 3 case.
    const Case cases[] = {
        {"--family 1 --type-code 3", ptQV733, pvQV763, pbQUORVANTA, mmeNONE, "", ""},
        {"--family 1 --type-code 1", ptQV733, pvQV763, pbQUORVANTA, mmeWRONG_PANEL_TYPE, " Received:[QV783]", " Received:[QV783]"},
        {"--family 1 --type-code 1", ptQV733, pvQV783, pbQUORVANTA, mmeNONE, "", ""},
        {"--family 1 --type-code 3 --brand 1", ptQV733, pvQV763, pbQUORVANTA, mmeWRONG_PANEL_BRAND,
         " Received:[NORV/PELLWIN]", " Received:[NORV/PELLWIN]"},
        {"--family 1 --type-code 3 --brand 3", ptQV733, pvQV763, pbQUORVANTA, mmeWRONG_PANEL_BRAND, "", ""},
        {"--brand 2", ptQV736, pvQV736G, pbCORVANE, mmeNONE, "", ""},
        {"--brand 2", ptQV736, pvQV736G, pbPELLWIN, mmeWRONG_PANEL_BRAND, " Received:[CORVANE]", " Received:[CORVANE]"},
        {"--type-code 5", ptQV736, pvQV736E, pbQUORVANTA, mmeWRONG_PANEL_TYPE, " Received:[QV736-GZD]", " Received:[QV736] UL"},
        {"--type-code 4", ptQV736, pvQV736NE, pbQUORVANTA, mmeWRONG_PANEL_TYPE, " Received:[QV736-E/G(Z)]", " Received:[QV736]"},
        {"--type-code 4", ptQV733, pvQV736E, pbQUORVANTA, mmeWRONG_PANEL_TYPE, " Received:[QV736-E/G(Z)]", " Received:[QV736]"},
        {"--type-code 7", ptQV736, pvQV736E, pbQUORVANTA, mmeWRONG_PANEL_TYPE, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sim << " / variant " << int(c.variant) << " brand " << int(c.brand));
        SimRun run(Args(c.sim));
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Tcp);
        run.panel.type = c.type;
        run.panel.variant = c.variant;
        run.panel.brand = c.brand;
        // The code starts as mmeTIMED_OUT, so the passing cases prove the call sets mmeNONE
        // itself.
        EmmErrorCode code = mmeTIMED_OUT;
        EXPECT_EQ(run.manager->ReadVersioniFwScheda(code, true, false), c.code == mmeNONE);
        EXPECT_EQ(int(code), int(c.code));
        EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QLatin1String(c.detail));
        std::vector<std::unique_ptr<TMcuFirmware>> firmwares;
        // The second reader must agree on pass or fail; only its detail text may differ.
        EXPECT_EQ(run.manager->SpecialReadVersioniTotale(code, firmwares), c.code == mmeNONE);
        EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QLatin1String(c.upgradeDetail));
        // Not repeated: the panel answered.
        EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_VERSION")), 2);
    }
}

TEST(PanelCheck, MainFirmwareIsComparedByMajorAndMinorOnly)
{
    struct Case {
        const char* panelVersion;
        bool passes;
    };
    // The model holds 2.5.1. Version 2.5.7 differs only in the third part and passes, while 2.6.0
    // and 3.5.1 differ in minor or major and fail.
    for (const Case& c : {Case{"2.5.7", true}, Case{"2.6.0", false}, Case{"3.5.1", false}}) {
        SCOPED_TRACE(c.panelVersion);
        SimRun run({QStringLiteral("--main-version"), QLatin1String(c.panelVersion)});
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Tcp);
        run.panel.firmware[EMcuId_Type::mfMAIN_CTRL] = TVersionNumber(QStringLiteral("2.5.1"));
        run.panel.firmware[EMcuId_Type::mfLOOP_CTRL] = TVersionNumber();
        EmmErrorCode code = mmeNONE;
        EXPECT_EQ(run.manager->ReadVersioniTotale(code, true), c.passes);
        if (!c.passes) {
            EXPECT_EQ(code, mmeWRONG_FIRMWARE_VERSION);
            // On failure, the detail is the version the panel reported.
            EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QLatin1String(c.panelVersion));
        }
        // The check leaves the model's main version; the other processors take the panel's.
        EXPECT_EQ(run.panel.firmware[EMcuId_Type::mfMAIN_CTRL].AsString(), QStringLiteral("2.5.1.0"));
        // The loop controller takes the simulator's version even when the main check fails.
        EXPECT_EQ(run.panel.firmware[EMcuId_Type::mfLOOP_CTRL].AsString(), QStringLiteral("1.0.5.0"));
        // The channel is left closed after the check.
        EXPECT_FALSE(run.channel->isOpen());

        // Without the comparison the model takes the panel's main version.
        EXPECT_TRUE(run.manager->ReadVersioniTotale(code, false));
        EXPECT_EQ(run.panel.firmware[EMcuId_Type::mfMAIN_CTRL].AsString(), QLatin1String(c.panelVersion) + QStringLiteral(".0"));
    }
}

TEST(PanelCheck, SlavePanelIsAskedAtItsOwnAddress)
{
    SimRun run(Args("--family 1 --type-code 3 --address 3 --repeaters 2"));
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Serial);
    FirstFamily(run.panel);
    // SLAVE_3 matches the simulator's --address 3, so the version is asked at address '3'.
    run.panel.netType = EpanelNet_Type::pntSLAVE_3;
    run.panel.repeaters = {QString(), QString()};
    EmmErrorCode code = mmeTIMED_OUT;
    // Only the panel's own address is asked, even though the simulator has two repeaters.
    EXPECT_TRUE(run.manager->CheckPanelAndVersion(code)) << int(code) << " " << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(code, mmeNONE);
    // A slave reaches no device of the bus.
    EXPECT_EQ(VersionAddresses(run.sim), QList<int>{'3'});

    // The model now expects SLAVE_2 while the panel sits at address 3. The detail shows the read
    // value as 51, the character code of '3'.
    run.panel.netType = EpanelNet_Type::pntSLAVE_2;
    std::uint8_t language = 0xFF;
    EXPECT_FALSE(run.manager->VerifyCentrale(code, language, false));
    EXPECT_EQ(code, mmeWRONG_PANEL_NET_TYPE);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Expecting :SLAVE_2 Read:51"));
    // The language output is set to 0 even though verification fails; it started at 0xFF.
    EXPECT_EQ(language, 0);
    EXPECT_FALSE(run.channel->isOpen());
}

TEST(PanelCheck, DevicesOfTheModelOnTheBusAreAsked)
{
    // The simulator has three repeaters and two MFIs, while the model lists two repeaters and one
    // MFI.
    SimRun run(Args("--repeaters 3 --repeater-version 2.1.0 --mfis 2 --mfi-version 1.3.0"));
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Tcp);
    run.panel.repeaters = {QString(), QString()};
    run.panel.mfis = {QString()};
    EmmErrorCode code = mmeNONE;
    EXPECT_TRUE(run.manager->ReadVersioniTotale(code, true)) << run.manager->LastAdditionalErrorInfo().toStdString();
    // Only the devices the model lists are asked: one request for the panel, one per model
    // repeater and one for the single model MFI. The third simulated repeater and the second MFI
    // are never asked.
    EXPECT_EQ(VersionAddresses(run.sim), (QList<int>{'>', 0x11, 0x12, 'a'}));
    EXPECT_EQ(run.panel.repeaters, (QStringList{QStringLiteral("2.1.0"), QStringLiteral("2.1.0")}));
    EXPECT_EQ(run.panel.mfis, QStringList{QStringLiteral("1.3.0")});

    std::vector<std::unique_ptr<TMcuFirmware>> firmwares;
    ASSERT_TRUE(run.manager->SpecialReadVersioniTotale(code, firmwares));
    QStringList listed;
    // Each listed firmware is recorded as name, index, MCU id and version. The panel's own
    // processors have index -1, and bus devices are numbered from 0 within their group.
    for (const auto& firmware : firmwares) {
        listed.append(QStringLiteral("%1 %2 %3 %4").arg(firmware->name()).arg(firmware->Idx()).arg(firmware->Mcu_Id())
                          .arg(firmware->Version().AsString()));
    }
    // Type code 4: the fourth triple is the auxiliary board's.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("mfMAIN_CTRL -1 1 1.0.40.0"), QStringLiteral("mfLOOP_CTRL -1 2 1.0.5.0"),
                                   QStringLiteral("mfUSER_IF -1 3 1.0.7.0"), QStringLiteral("mfAUX -1 4 1.0.3.0"),
                                   QStringLiteral("mfREPEATER 0 5 2.1.0.0"), QStringLiteral("mfREPEATER 1 5 2.1.0.0"),
                                   QStringLiteral("mfMFI 0 6 1.3.0.0")}));
    // The auxiliary board's version is also stored in the model, not just listed.
    EXPECT_TRUE(run.panel.firmware.contains(EMcuId_Type::mfAUX));
    EXPECT_EQ(run.panel.firmware[EMcuId_Type::mfAUX].AsString(), QStringLiteral("1.0.3.0"));

    // A device that does not answer stops its group.
    run.panel.repeaters = {QString(), QString(), QString(), QString()};
    // With four repeaters in the model, the fourth is not on the bus. Its error reply fails the
    // whole read.
    EXPECT_FALSE(run.manager->ReadVersioniTotale(code, true));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Wrong panel index"));
}

TEST(PanelCheck, OptionsPageVerification)
{
    // The model callback adjusts the panel model or the console settings before the check. The
    // case then expects VerifyCentrale's code and detail, and whether CheckPanelAndVersion passes.
    struct Case {
        const char* sim;
        std::function<void(FakePanel&, ConsoleServices&)> model;
        EmmErrorCode verified;
        const char* detail;
        bool checkPasses;
    };
    const auto same = [](FakePanel&, ConsoleServices&) {};
    // A wrong code here does not always fail the full check. The panel-ID case with brand 0 and
    // the active-language cases fail VerifyCentrale but still pass CheckPanelAndVersion. Turning
    // installerMode off, or setting SoftwareMode to "358", makes the same simulator options pass.
    const Case cases[] = {
        {"", same, mmeNONE, "", true},
        {"--installer 11111", same, mmeWRONG_INSTALLER_PASSWORD, "Check the installer password used for the communications", false},
        {"--installer 11111", [](FakePanel& p, ConsoleServices&) { p.installerMode = false; }, mmeNONE, "", true},
        {"--installer 11111 --second-installer 39472", same, mmeNONE, "", true},
        {"--panel-id 1234", same, mmeWRONG_PANEL_ID, "Read Panel ID is 1234", false},
        {"--panel-id 1234 --brand 0", [](FakePanel& p, ConsoleServices&) { p.panelId = "XXXX"; }, mmeWRONG_PANEL_ID,
         "Read Panel ID is 1234", true},
        {"--panel-id 1234", [](FakePanel&, ConsoleServices& s) { s.Settings().config.SoftwareMode = QStringLiteral("358"); },
         mmeNONE, "", true},
        {"--languages ENGLISH,ITALIANO --active-language 1", same, mmeWRONG_ACTIVE_LANGUAGE, "Active Language index is 1", true},
        {"--family 1 --type-code 3 --installer 11111", [](FakePanel& p, ConsoleServices&) { FirstFamily(p); },
         mmeWRONG_INSTALLER_PASSWORD, "Check the installer password used for the communications", false},
        {"--family 1 --type-code 3 --active-language 2 --languages A,B,C", [](FakePanel& p, ConsoleServices&) { FirstFamily(p); },
         mmeWRONG_ACTIVE_LANGUAGE, "Active Language index is 2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sim);
        SimRun run(Args(c.sim));
        ASSERT_TRUE(run.sim.Started());
        run.Manager(SimLink::Tcp);
        c.model(run.panel, run.services);
        EmmErrorCode code = mmeTIMED_OUT;
        // The language starts at 0xFF so the test can tell whether the call writes it.
        std::uint8_t language = 0xFF;
        EXPECT_EQ(run.manager->VerifyCentrale(code, language, false), c.verified == mmeNONE);
        EXPECT_EQ(int(code), int(c.verified));
        EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QLatin1String(c.detail));
        // The channel stays open only after a successful verification.
        EXPECT_EQ(run.channel->isOpen(), c.verified == mmeNONE);
        // Not repeated.
        EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 1);

        // CheckPanelAndVersion needs the board settings and board port because the link is TCP.
        run.panel.board = SimBoardSettings(run.sim);
        run.channel->InitCanaleTcp.BoardPort = run.sim.BoardPort();
        EXPECT_EQ(run.manager->CheckPanelAndVersion(code), c.checkPasses);
        // Whether or not the check passes, it reports the same code that VerifyCentrale gave.
        EXPECT_EQ(int(code), int(c.verified));
    }
}

TEST(PanelCheck, OverTcpTheIpBoardAnswersFirst)
{
    struct Case {
        const char* sim;
        EmmErrorCode code;
        const char* detail;
    };
    // Three outcomes are covered. A busy board gives mmeWRONG_TCP_PARAMETERS. A board that answers
    // while the panel does not gives mmeTIMED_OUT, with text saying the board connection passed.
    const Case cases[] = {
        {"", mmeNONE, ""},
        {"--board-busy", mmeWRONG_TCP_PARAMETERS,
         "Possible problems:\r\n1. Wrong IP Board Code\r\n2. Wrong IP Board Port\r\n3. IP Board is Busy"},
        {"--mode NoReply@0xBE01", mmeTIMED_OUT,
         "Connection to the IP board PASSED.\r\nCommunication with the panel FAILED.\r\nCheck PCLINK connection between panel and IP Board."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sim);
        SimRun run(Args(c.sim));
        ASSERT_TRUE(run.sim.Started());
        // One attempt only, so the failing cases end without repeats.
        run.Manager(SimLink::Tcp).SetNumAttempts(1);
        run.panel.board = SimBoardSettings(run.sim);
        run.channel->InitCanaleTcp.BoardPort = run.sim.BoardPort();
        EmmErrorCode code = mmeTIMED_OUT;
        EXPECT_EQ(run.manager->CheckPanelAndVersion(code), c.code == mmeNONE);
        EXPECT_EQ(int(code), int(c.code));
        EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QLatin1String(c.detail));
        // Whatever the outcome, the channel's port is back on the pass-through port.
        EXPECT_EQ(run.channel->InitCanaleTcp.Port, run.sim.TcpPort());
    }
}

TEST(PanelCheck, LanguageNamesAndTheActiveLanguage)
{
    // The panel's active-language byte carries a bit above its language slots (3: the second).
    SimRun run({QStringLiteral("--languages"), QStringLiteral(" ENGLISH,ITALIANO,DEUTSCH"), QStringLiteral("--active-language"),
                QStringLiteral("3")});
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Serial);
    // The model has two language slots, so only the first two of the panel's three names are read.
    run.panel.languages = {QString(), QString()};
    EmmErrorCode code = mmeNONE;
    EXPECT_TRUE(run.manager->ReadPanelLanguagesNames(code, true)) << run.manager->LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(run.panel.languages, (QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO")}));
    // The active-language byte 3 becomes index 1, following the bit layout described above.
    EXPECT_EQ(run.panel.activeLanguage, 1);
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 3);
    EXPECT_FALSE(run.channel->isOpen());

    // A language the panel does not have stops the reading; the names before it stay.
    run.panel.languages = {QString(), QString(), QString(), QString()};
    // With false passed, the active language stays at the model's 0.
    run.panel.activeLanguage = 0;
    EXPECT_FALSE(run.manager->ReadPanelLanguagesNames(code, false));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(run.manager->LastAdditionalErrorInfo(), QStringLiteral("Wrong language index"));
    // The third name was stored before the fourth slot failed, and it is kept.
    EXPECT_EQ(run.panel.languages[2], QStringLiteral("DEUTSCH"));
    EXPECT_EQ(run.panel.activeLanguage, 0);

    run.panel.languages.clear();
    // With no language slots in the model, the read fails.
    EXPECT_FALSE(run.manager->ReadPanelLanguagesNames(code, false));
}

TEST(PanelCheck, PanelIdIsReadThroughThePageCodec)
{
    SimRun run(Args("--panel-id 4321 --brand 2"));
    ASSERT_TRUE(run.sim.Started());
    run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_TRUE(run.manager->ReadPanelId(code)) << run.manager->LastAdditionalErrorInfo().toStdString();
    // The panel ID comes back as the bytes "4321" from the options page.
    EXPECT_EQ(run.panel.panelId, QByteArray("4321"));
    EXPECT_FALSE(run.channel->isOpen());

    // The first family has no panel ID on its options page: nothing is asked.
    FirstFamily(run.panel);
    // The call succeeds for a first-family panel, and the request count stays at one, so nothing
    // new was sent.
    EXPECT_TRUE(run.manager->ReadPanelId(code));
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 1);
}
