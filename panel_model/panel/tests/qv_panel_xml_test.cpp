/*
 * Tests of the panel's XML saving and loading for every family, variant and network role in
 * kEveryKind: saving, reloading and saving again must give the same XML, and damaged documents
 * must fail with exact error texts. ReadErrorAfter saves a fresh panel into a pugi node, lets a
 * case change the node, then loads it into a second fresh panel and returns the error text or
 * "(read)". Further tests cover rebuilding the supply and batteries from their stored types, a
 * major-only firmware version, the log entry limit, and extra language names.
 */
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/power_models.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_battery.h"
#include "panel_model/panel/qv_psu.h"
#include "test_support/panel_model/panel_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// One panel configuration: family type, variant, and network role, which only the first family
// uses.
struct PanelKind {
    Epanel_Type type;
    Epanel_Variant variant;
    EpanelNet_Type role;
};

// Both first-family variants appear as a master and as a slave, and the three second-family
// variants appear as masters.
const PanelKind kEveryKind[] = {
    {Epanel_Type::ptQV733, Epanel_Variant::pvQV763, EpanelNet_Type::pntMASTER},
    {Epanel_Type::ptQV733, Epanel_Variant::pvQV763, EpanelNet_Type::pntSLAVE_3},
    {Epanel_Type::ptQV733, Epanel_Variant::pvQV783, EpanelNet_Type::pntMASTER},
    {Epanel_Type::ptQV733, Epanel_Variant::pvQV783, EpanelNet_Type::pntSLAVE_7},
    {Epanel_Type::ptQV736, Epanel_Variant::pvQV736E, EpanelNet_Type::pntMASTER},
    {Epanel_Type::ptQV736, Epanel_Variant::pvQV736G, EpanelNet_Type::pntMASTER},
    {Epanel_Type::ptQV736, Epanel_Variant::pvQV736NE, EpanelNet_Type::pntMASTER},
};

std::unique_ptr<TQVPanel> NewPanel(const PanelKind& kind)
{
    // The closest firmware to an empty version is taken for the variant, and the role is passed
    // only to the TQV733P constructor.
    const TFirmwareCfg* configuration = CfgDb().PanelCfg(kind.type).SearchClosestFirmware(kind.variant, QString());
    if (kind.type == Epanel_Type::ptQV733)
        return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, *configuration, kind.role);
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, kind.variant, *configuration);
}

// The first-family QV783 master and the second-family QV736E master are used by the single-kind
// tests.
const PanelKind kFirstFamily = kEveryKind[2];
const PanelKind kSecondFamily = kEveryKind[4];

// The panel's XML after the change, read into a new panel of the kind: the error text, or
// "(read)" when it reads.
QString ReadErrorAfter(const PanelKind& kind, const std::function<void(pugi::xml_node)>& change)
{
    // Writer and reader are separate panels, so the reader starts from its defaults rather than
    // from already-loaded state.
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("panel");
    NewPanel(kind)->ToXmlNode(node);
    change(node);
    try {
        NewPanel(kind)->FromXmlNode(node);
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("(read)");
}

void SetChildAttr(pugi::xml_node node, const char* child, const char* attribute, const char* value)
{
    // Only the first child with that name is changed, and pugixml's set_value has no effect when
    // the child or attribute is missing.
    node.child(child).attribute(attribute).set_value(value);
}
} // namespace

TEST(PanelXml, SaveReloadSaveGivesTheSameXmlForEveryKind)
{
    PanelTestServices services;
    for (const PanelKind& kind : kEveryKind) {
        const auto written = NewPanel(kind);
        // Change something of every part the panel writes itself, so reading has work to do.
        written->DaylightSavingTimeTable[4].ctrl = 0x0102;
        // Some kinds return no repeater or screen saver message, so those changes are made only
        // when the object exists.
        if (TQVNetwork_485_Device* repeater = written->GetRepeater(0))
            repeater->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        TQVLogicLoop* loop = written->GetQvLogicLoop(0);
        std::unique_ptr<TQVLoopDevice> detector =
            CreateLoopDeviceModel(QStringLiteral("Det 5"), loop, 4, 5, ELoopDevice_Type::dt326KM, kind.type,
                                  written->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
        // The detector goes in at index 4 with address 5, and the ASSERT stops this kind early if
        // the loop rejects it.
        ASSERT_NE(loop->AddDevice(detector, 0), nullptr);
        written->GetNxbThreshold(3)->Thresholds[1] = 99;
        written->SetInstalledBatteryType(12);
        written->Languages()[1] = QStringLiteral("Deutsch");
        written->InsertLogEntry(0, std::make_unique<TLogEntry>(QString(), written.get(), 0, QByteArray("\x01\x02\x03", 3)));
        if (TScreenSaverMsg* message = written->ScreenSaverMsg())
            message->Lines[3].MainLine = "Hello";
        const QString xml = XmlOf(*written, "panel");

        const auto read = NewPanel(kind);
        ReadXml(*read, xml);
        // Comparing whole XML texts catches any field that did not survive the reload, and the
        // variant name in the message shows which kind failed.
        EXPECT_EQ(XmlOf(*read, "panel").toStdString(), xml.toStdString()) << EnumValueName(kind.variant).toStdString();
        EXPECT_EQ(read->InstalledBatteryType(), 12);
        EXPECT_EQ(read->PanelLog().size(), 1u);
        EXPECT_EQ(read->GetQvLogicLoop(0)->CountDevices(), 1);
    }
}

TEST(PanelXml, EachReadErrorOfAMutatedFile)
{
    PanelTestServices services;
    struct Case {
        // The case holds a reference to one of the file-level constants, which outlive the array.
        const PanelKind& kind;
        std::function<void(pugi::xml_node)> change;
        const char* error;
    };
    const Case cases[] = {
        {kFirstFamily, [](pugi::xml_node n) { n.remove_attribute("prodCode"); }, "Panel Product Code Not Found"},
        {kFirstFamily, [](pugi::xml_node n) { n.child("psu").remove_attribute("type"); },
         "Psu type not found or not installable on this panel type!"},
        // The fitted supply's type, but not among the allowed ones read just before.
        {kFirstFamily, [](pugi::xml_node n) { SetChildAttr(n.child("allowedPsus"), "psuType", "val", "1"); },
         "Psu type not found or not installable on this panel type!"},
        {kFirstFamily, [](pugi::xml_node n) { SetChildAttr(n, "psu", "type", "300"); },
         "Psu type not found or not installable on this panel type!"},
        {kFirstFamily,
         [](pugi::xml_node n) {
             // With the allowed type and the fitted type both set to 5, the allowed check passes
             // and the read fails later with the unknown-type message.
             SetChildAttr(n.child("allowedPsus"), "psuType", "val", "5");
             SetChildAttr(n, "psu", "type", "5");
         },
         "Unknown psu type!"},
        {kSecondFamily, [](pugi::xml_node n) { SetChildAttr(n.child("events"), "event", "subtype", "1"); },
         "Event type not found or type cannot be present on this panel type!"},
        {kSecondFamily, [](pugi::xml_node n) { n.child("events").child("event").remove_attribute("subtype"); },
         "Event type not found or type cannot be present on this panel type!"},
        {kSecondFamily, [](pugi::xml_node n) { n.child("communicators").last_child().remove_attribute("type"); },
         "Panel Communicator Type not found"},
        {kFirstFamily, [](pugi::xml_node n) { SetChildAttr(n.child("communicators"), "communicator", "type", "3"); },
         "Unexpected communicator Type found"},
        {kFirstFamily, [](pugi::xml_node n) { n.attribute("type").set_value("3"); }, "Wrong Panel Type!"},
        {kFirstFamily, [](pugi::xml_node n) { SetChildAttr(n, "zones", "num", "64"); }, "Wrong Zones number for this panel!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadErrorAfter(c.kind, c.change).toStdString(), c.error);
}

TEST(PanelXml, SupplyAndBatteriesAreMadeByTheirStoredTypes)
{
    PanelTestServices services;
    const auto written = NewPanel(kSecondFamily);
    written->SetPowerSupply(std::make_unique<TVEM72R62>(QStringLiteral("Big")));
    // The battery goes into slot 1; the reader must rebuild the supply and battery as the same
    // classes, with the names they were saved with.
    written->SetBattery(1, std::make_unique<TAK35190>(QStringLiteral("Large"), written.get(), 1));
    const QString xml = XmlOf(*written, "panel");

    const auto read = NewPanel(kSecondFamily);
    ReadXml(*read, xml);
    EXPECT_EQ(read->PowerSupplyType(), EpanelPsu_Type::pstVEM72R62);
    EXPECT_EQ(read->PowerSupply().name(), u"Big");
    EXPECT_NE(dynamic_cast<TVEM72R62*>(&read->PowerSupply()), nullptr);
    EXPECT_NE(dynamic_cast<TAK35190*>(read->GetBattery(1)), nullptr);
    EXPECT_EQ(read->GetBattery(1)->name(), u"Large");
    // The reloaded TVEM72R62 supply also switches the E panel to G, as it does when the supply is
    // fitted directly.
    EXPECT_EQ(read->PanelVariant(), Epanel_Variant::pvQV736G);
}

TEST(PanelXml, MajorOnlyMainFirmwareReadsAsItsFirstMinor)
{
    PanelTestServices services;
    const QString xml = XmlOf(*NewPanel(kFirstFamily), "panel").replace(QStringLiteral("version=\"2.5.1.0\""), QStringLiteral("version=\"2.x\""));
    const auto read = NewPanel(kFirstFamily);
    ReadXml(*read, xml);
    EXPECT_EQ(read->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version().AsString(), u"2.0.x");
}

TEST(PanelXml, LogReadsAtMost4001EntriesAndKeepsThoseItHas)
{
    PanelTestServices services;
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("panel");
    NewPanel(kSecondFamily)->ToXmlNode(node);
    pugi::xml_node log = node.child("log");
    // Every added entry has the same CDATA text, 5000 in total, well above the limit.
    for (int i = 0; i < 5000; ++i)
        log.append_child("entry").append_child(pugi::node_cdata).set_value("AQID");
    const auto read = NewPanel(kSecondFamily);
    // An entry inserted before loading must stay at the front: 1 kept entry plus at most 4001 read
    // gives 4002.
    read->InsertLogEntry(0, std::make_unique<TLogEntry>(QString(), read.get(), 0, QByteArray("\x05\x05", 2)));
    read->FromXmlNode(node);
    ASSERT_EQ(read->PanelLog().size(), 4002u);
    EXPECT_EQ(read->PanelLog()[0]->RawData(), QByteArray("\x05\x05", 2));
    EXPECT_EQ(read->PanelLog()[4001]->RawData(), QByteArray("\x01\x02\x03", 3));
    // The last read entry holds the bytes 1, 2, 3 and has index 4000, so indices for read entries
    // count from 0 among those read.
    EXPECT_EQ(read->PanelLog()[4001]->Idx(), 4000);
}

TEST(PanelXml, LanguageNamesBeyondThePanelsAreIgnored)
{
    PanelTestServices services;
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("panel");
    NewPanel(kFirstFamily)->ToXmlNode(node);
    pugi::xml_node languages = node.child("languages");
    // Without the count attribute, the reader takes names from the children and keeps only as many
    // as the first-family panel has slots, here two, so the three appended names are dropped.
    languages.remove_attribute("num");
    for (const char* name : {"Francais", "Deutsch", "Polski"})
        languages.append_child("language").append_attribute("value").set_value(name);
    // Renaming the first saved entry shows that the kept names come from the file, in order.
    languages.first_child().attribute("value").set_value("Nederlands");
    const auto read = NewPanel(kFirstFamily);
    read->FromXmlNode(node);
    EXPECT_EQ(read->Languages(), (QStringList{QStringLiteral("Nederlands"), QStringLiteral("English")}));
}
