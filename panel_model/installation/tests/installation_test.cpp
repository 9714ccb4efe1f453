/*
 * Tests the installation and the factory around it. The tests cover XML round trips for both
 * families, the reading of further panels and of the panel sets, the factory's error texts for
 * damaged XML, and how old market codes are read. They also cover new installations and their
 * serials, AddPanel's refusals, panel and power-supply creation, the working mode a panel reports,
 * and the two-pass stop. Every test creates PanelTestServices first, because the installation and
 * the factory draw their configuration, catalogue and clock from it.
 */
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_psu.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The installation's XML after the change, built anew by the factory: the error text, or
// "(read)".
QString FactoryErrorAfter(const TQVInstallation& installation, const std::function<void(pugi::xml_node)>& change)
{
    // The installation is written into its own document so that the change can damage the copy
    // without touching the installation.
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("installation");
    installation.ToXmlNode(node);
    change(node);
    // Only QvException is caught; any other exception ends the test.
    try {
        TQVStuffFactory::CreateInstallationFromXml(node);
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("(read)");
}

std::unique_ptr<TQVInstallation> Reloaded(const QString& xml)
{
    pugi::xml_document document;
    // When loading fails there is no "installation" child, and the factory gets a null node, which
    // raises "source node not assigned" (see the end of the factory test).
    EXPECT_TRUE(document.load_string(xml.toUtf8().constData()));
    return TQVStuffFactory::CreateInstallationFromXml(document.child("installation"));
}
} // namespace

TEST(Installation, AFullInstallationOfEitherFamilySavedReloadedAndSavedAgainGivesTheSameXml)
{
    PanelTestServices services;
    for (const auto& build : {FullFirstFamilyInstallation, FullSecondFamilyInstallation}) {
        const auto written = build();
        const QString xml = InstallationXml(*written);
        const auto read = Reloaded(xml);
        // A second save must match the first byte for byte, so any element that is read back
        // differently shows up here.
        EXPECT_EQ(InstallationXml(*read).toStdString(), xml.toStdString());
        ASSERT_EQ(read->PanelsCount(), written->PanelsCount());
        for (int i = 0; i < read->PanelsCount(); ++i) {
            EXPECT_EQ(read->PanelsByIdx(i)->PanelVariant(), written->PanelsByIdx(i)->PanelVariant());
            EXPECT_EQ(read->PanelsByIdx(i)->PanelNetType(), written->PanelsByIdx(i)->PanelNetType());
            // The fixtures give panel i six plus i devices on its first logic loop, so this also
            // checks that each panel's devices are read into the right panel.
            EXPECT_EQ(read->PanelsByIdx(i)->GetQvLogicLoop(0)->CountDevices(), 6 + i);
        }
        EXPECT_EQ(read->CustomerData().City, QStringLiteral("Zürich"));
        EXPECT_EQ(read->WorkingMode(), EWorkingMode::wmUSER_MODE);
        EXPECT_EQ(read->QuotationFormData().DateNeeded, QStringLiteral("2024-06-01"));
        EXPECT_EQ(read->RtData().graphicMapRoot().ChildCount(), 1);
    }
}

TEST(Installation, FurtherPanelsAreMadeForTheirOwnVariantAndRoleInFileOrder)
{
    PanelTestServices services;
    const auto read = Reloaded(InstallationXml(*FullFirstFamilyInstallation()));
    // The first-family fixture holds a master and two slaves, in the roles listed below.
    ASSERT_EQ(read->PanelsCount(), 3);
    EXPECT_EQ(read->GetPresentPanelSet(), (SpanelNetSet_Type{EpanelNet_Type::pntMASTER, EpanelNet_Type::pntSLAVE_1,
                                                             EpanelNet_Type::pntSLAVE_3}));
    EXPECT_EQ(read->PanelsByIdx(1)->PanelNetType(), EpanelNet_Type::pntSLAVE_1);
    EXPECT_EQ(read->GetPanel(EpanelNet_Type::pntSLAVE_1)->PanelVariant(), Epanel_Variant::pvQV763);
    EXPECT_EQ(read->GetPanel(EpanelNet_Type::pntSLAVE_3)->PanelVariant(), Epanel_Variant::pvQV783);
    // Slave 2 is a gap in the roles, so the lookup goes by role and not by position.
    EXPECT_EQ(read->GetPanel(EpanelNet_Type::pntSLAVE_2), nullptr);
}

TEST(Installation, FactoryRefusesEachDamagedInstallationElementWithItsText)
{
    PanelTestServices services;
    const auto first = NewInstallation(Epanel_Variant::pvQV763);
    const auto second = NewInstallation(Epanel_Variant::pvQV736E);
    const QString secondName = CfgDb().AsString(Epanel_Type::ptQV736);
    struct Case {
        const TQVInstallation& installation;
        std::function<void(pugi::xml_node)> change;
        QString error;
    };
    const QString prefix = QStringLiteral("TQVStuffFactory.CreateInstallationFromXml: ");
    // Each case damages one element of a freshly written installation; "(read)" means the factory
    // accepted the result.
    const Case cases[] = {
        {*first, [](pugi::xml_node n) { n.remove_child("panels"); }, prefix + QStringLiteral("Exception no panels tag found")},
        {*first, [](pugi::xml_node n) { n.child("panels").remove_attribute("rawType"); },
         prefix + QStringLiteral("Master panel type not found, impossible to create installation from xml")},
        {*first, [](pugi::xml_node n) { n.child("panels").child("panel").attribute("brand").set_value("1"); },
         prefix + QStringLiteral("Wrong Brand for panel!")},
        {*first, [](pugi::xml_node n) { n.child("panels").child("panel").remove_attribute("brand"); }, QStringLiteral("(read)")},
        {*first, [](pugi::xml_node n) { n.child("panels").attribute("rawType").set_value("1"); },
         prefix + QStringLiteral("Installation Type not managed!")},
        // A second panel in a second-family installation: the family takes no further panel.
        {*second,
         [](pugi::xml_node n) {
             pugi::xml_node panels = n.child("panels");
             panels.attribute("num").set_value("2");
             // The copied panel gets a slave role, so the factory reaches AddPanel, and the empty
             // slave set of the second family refuses it. The message names the type twice, once
             // for the new panel and once for the master.
             panels.append_copy(panels.child("panel")).attribute("netType").set_value("1");
         },
         QStringLiteral("Impossible to add a panel of type %1 to a %1 installation").arg(secondName)},
        // More panels counted than there are: the extra element has no panel to read it.
        {*first, [](pugi::xml_node n) { n.child("panels").attribute("num").set_value("2"); },
         QStringLiteral("List index out of bounds (1)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FactoryErrorAfter(c.installation, c.change).toStdString(), c.error.toStdString());
    try {
        // A null node is refused before anything else is read.
        TQVStuffFactory::CreateInstallationFromXml(pugi::xml_node());
        ADD_FAILURE();
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), prefix + QStringLiteral("Exception source node not assigned!"));
    }
}

TEST(Installation, OldMarketCodesAreReadAsTheirCountries)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV736E);
    // The old codes 1 and 2 become the values listed next to them; any other stored value, 0
    // included, is kept as it is.
    const std::pair<const char*, qint32> cases[] = {{"1", 380}, {"2", 826}, {"756", 756}, {"0", 0}};
    for (const auto& [stored, market] : cases) {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("installation");
        installation->ToXmlNode(node);
        node.attribute("mkt").set_value(stored);
        EXPECT_EQ(TQVStuffFactory::CreateInstallationFromXml(node)->MarketAreaCode, market) << stored;
    }
}

TEST(Installation, ReadingThePanelSetsOnlyAddsTypes)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV763);
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("installation");
    installation->ToXmlNode(node);
    // A count of 0 reads nothing, and the set keeps the type that SetUp put in it.
    node.child("availablePanels").attribute("num").set_value("0");
    pugi::xml_node slaves = node.child("availableSlavePanels");
    slaves.attribute("num").set_value("2");
    // The appended type is added next to the existing slave type; the existing one stays, which
    // shows that reading only adds.
    slaves.append_child("pnl").append_attribute("type").set_value("3");
    const auto read = TQVStuffFactory::CreateInstallationFromXml(node);
    EXPECT_EQ(read->availablePanels(), SPanelSet_Type{Epanel_Type::ptQV733});
    EXPECT_EQ(read->availableSlavePanels(), (SPanelSet_Type{Epanel_Type::ptQV733, Epanel_Type::ptQV736}));
}

TEST(Installation, NewInstallationOfEachFamily)
{
    PanelTestServices services;
    // The market is taken from the configuration when the installation is constructed, so it has
    // to be set before NewInstallation.
    services.Config().Iso3166CountryCode = 380;
    const auto second = NewInstallation(Epanel_Variant::pvQV736G);
    EXPECT_EQ(second->name(), CfgDb().AsString(Epanel_Type::ptQV736) + QStringLiteral(" Installation"));
    EXPECT_EQ(second->ClassName(), QStringLiteral("TQV736I"));
    EXPECT_EQ(second->MarketAreaCode, 380);
    EXPECT_EQ(second->Capacity(), 1);
    EXPECT_EQ(second->availableSlavePanels(), SPanelSet_Type{});
    EXPECT_EQ(second->WorkingMode(), EWorkingMode::wmINSTALLER_MODE);
    EXPECT_EQ(second->CustomerData().name(), second->name());
    // The clock of the tests reads 2024-05-06 07:08:09.000.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3380060524070809000_\\d{1,3}$"))
                    .match(second->CustomerData().Serial)
                    .hasMatch())
        << second->CustomerData().Serial.toStdString();
    const TQVPanel& master = *second->GetPanel(EpanelNet_Type::pntMASTER);
    EXPECT_EQ(master.Parent(), second.get());
    EXPECT_EQ(master.PanelVariant(), Epanel_Variant::pvQV736G);

    const auto first = NewInstallation(Epanel_Variant::pvQV763);
    EXPECT_EQ(first->ClassName(), QStringLiteral("TQV733I"));
    EXPECT_EQ(first->Capacity(), 8);
    // The first family's master gives raw type 2 as the first character, followed by the same
    // market and clock digits.
    EXPECT_TRUE(first->CustomerData().Serial.startsWith(QStringLiteral("2380060524070809000_")));
}

TEST(Installation, AddPanelRefusesAForeignFamilyATakenRoleAndANinthPanel)
{
    PanelTestServices services;
    const auto second = NewInstallation(Epanel_Variant::pvQV736E);
    try {
        // The second family's empty slave set refuses the panel before any role is checked.
        second->AddPanel(QString(), Epanel_Variant::pvQV736E, LatestFirmware(Epanel_Variant::pvQV736E), EpanelNet_Type::pntSLAVE_1);
        ADD_FAILURE();
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Impossible to add a panel of type %1 to a %1 installation")
                                    .arg(CfgDb().AsString(Epanel_Type::ptQV736)));
    }

    const auto first = NewInstallation(Epanel_Variant::pvQV763);
    const TFirmwareCfg& firmware = LatestFirmware(Epanel_Variant::pvQV763);
    // The master role is already taken, so AddPanel returns nullptr instead of throwing.
    EXPECT_EQ(first->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, EpanelNet_Type::pntMASTER), nullptr);
    for (quint8 role = 1; role <= 7; ++role) {
        TQVPanel* slave = first->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, static_cast<EpanelNet_Type>(role));
        ASSERT_NE(slave, nullptr);
        EXPECT_EQ(slave->PanelNetType(), static_cast<EpanelNet_Type>(role));
        // Each new panel takes the next index, so after the master at 0 the index equals the role.
        EXPECT_EQ(slave->Idx(), role);
    }
    // With eight panels the capacity is reached, and the ninth is refused with nullptr.
    EXPECT_EQ(first->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, static_cast<EpanelNet_Type>(8)), nullptr);
    EXPECT_EQ(first->PanelsCount(), 8);
    // Removal is by role; the count drops, and the role's lookup then finds nothing.
    first->RemoveRawPanel(EpanelNet_Type::pntSLAVE_4);
    EXPECT_EQ(first->PanelsCount(), 7);
    EXPECT_EQ(first->GetPanel(EpanelNet_Type::pntSLAVE_4), nullptr);
}

TEST(Installation, FactoryMakesPanelsAndSuppliesOfEachType)
{
    PanelTestServices services;
    const auto slave = TQVStuffFactory::CreatePanel(nullptr, 2, Epanel_Variant::pvQV763, LatestFirmware(Epanel_Variant::pvQV763),
                                                    EpanelNet_Type::pntSLAVE_2);
    EXPECT_EQ(slave->ClassName(), QStringLiteral("TQV733P"));
    EXPECT_EQ(slave->PanelNetType(), EpanelNet_Type::pntSLAVE_2);
    const auto single = TQVStuffFactory::CreatePanel(nullptr, 0, Epanel_Variant::pvQV736E,
                                                     LatestFirmware(Epanel_Variant::pvQV736E), EpanelNet_Type::pntSLAVE_2);
    // A second-family panel is made as master whatever role is asked for.
    EXPECT_EQ(single->PanelNetType(), EpanelNet_Type::pntMASTER);

    const std::pair<EpanelPsu_Type, const char*> supplies[] = {{EpanelPsu_Type::pstVEM46R62, "TVEM46R62"},
                                                               {EpanelPsu_Type::pstVEM72R62, "TVEM72R62"},
                                                               {EpanelPsu_Type::pstVEM183R62, "TVEM183R62"}};
    for (const auto& [type, className] : supplies) {
        const auto supply = TQVStuffFactory::CreatePsu(type, QStringLiteral("Psu"));
        EXPECT_EQ(supply->ClassName(), QLatin1String(className));
        EXPECT_EQ(supply->name(), QStringLiteral("Psu"));
    }
    // Both the "none" type and a value past the known supplies are refused with the same text.
    for (const auto type : {EpanelPsu_Type::pstNONE, static_cast<EpanelPsu_Type>(4)}) {
        try {
            TQVStuffFactory::CreatePsu(type, QStringLiteral("Psu"));
            ADD_FAILURE();
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Cannot Create Power Supply of passed Type"));
        }
    }
}

TEST(Installation, ADeviceElementWithAModelIsMadeFromTheModelAlone)
{
    PanelTestServices services;
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("device");
    node.append_attribute("deviceType").set_value(1);  // dt326KM
    // The type code is ignored when the element has a model: the class follows from "deviceType"
    // alone.
    node.append_attribute("typeCode").set_value(200);  // a code the catalogue does not know
    node.append_attribute("addr").set_value(9);
    const auto device = TQVStuffFactory::CreateLoopDeviceFromXml(node, Epanel_Type::ptQV736, TVersionNumber(QStringLiteral("1.14")));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->ClassName(), QStringLiteral("TQVD326KM"));
}

TEST(Installation, APanelWorksInInstallerModeUnlessItsInstallationIsInUserMode)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV736E);
    const TQVPanel& panel = *installation->PanelsByIdx(0);
    EXPECT_TRUE(panel.InstallerMode());
    installation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    EXPECT_FALSE(panel.InstallerMode());
    installation->SetWorkingMode(EWorkingMode::wmINSTALLER_MODE);
    EXPECT_TRUE(panel.InstallerMode());
    // A panel without an installation cannot read a working mode, and it reports installer mode.
    const auto alone = TQVStuffFactory::CreatePanel(nullptr, 0, Epanel_Variant::pvQV736E, LatestFirmware(Epanel_Variant::pvQV736E),
                                                    EpanelNet_Type::pntMASTER);
    EXPECT_TRUE(alone->InstallerMode());
}

TEST(Installation, StopTellsEveryPanelBeforeWaitingAndFailsWhenAnyThreadDidNotStop)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV763);
    const TFirmwareCfg& firmware = LatestFirmware(Epanel_Variant::pvQV763);
    installation->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, EpanelNet_Type::pntSLAVE_1);
    installation->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, EpanelNet_Type::pntSLAVE_2);
    QStringList calls;
    for (int i = 0; i < 3; ++i) {
        // All three panels share one call log, so the order of calls across panels can be checked.
        FakeLinkParts& parts = FakeLinkPartsOf(*installation->PanelsByIdx(i));
        parts.Name = QString::number(i);
        parts.CallLog = &calls;
    }
    struct Case {
        int refusing;    // the panel that refuses STOP, -1 for none
        int notStopping; // the panel whose thread does not end in time, -1 for none
        bool stopped;
        QStringList calls;
    };
    // A refusing panel gets no wait. A thread that does not end makes the result false while every
    // other panel is still waited for.
    const Case cases[] = {
        {-1, -1, true, {"stop 0", "stop 1", "stop 2", "wait 0", "wait 1", "wait 2"}},
        // The last panel's answer alone would hide the first panel's failure.
        {-1, 0, false, {"stop 0", "stop 1", "stop 2", "wait 0", "wait 1", "wait 2"}},
        {1, -1, false, {"stop 0", "stop 1", "stop 2", "wait 0", "wait 2"}},
    };
    // The same installation is stopped once per case; only the fakes' answers change between
    // cases.
    for (const Case& c : cases) {
        calls.clear();
        for (int i = 0; i < 3; ++i) {
            FakeLinkParts& parts = FakeLinkPartsOf(*installation->PanelsByIdx(i));
            parts.RefusesStop = i == c.refusing;
            parts.ConfirmsStop = i != c.notStopping;
        }
        EXPECT_EQ(installation->rtStop(), c.stopped);
        EXPECT_EQ(calls, c.calls);
    }
}
