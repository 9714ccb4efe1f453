/*
 * Tests three small panel parts built on their own: a panel user's presence rules, a 485 network
 * device's defaults, and a threshold set's XML reading. Each part is written with XmlOf and read
 * back with ReadXml, so the expected strings fix the exact attribute names and their order. Each
 * read goes into an object built with different values, so output that matches the original shows
 * the read replaced every field that was written.
 */
#include "panel_model/options/qv_panel_user.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_network_485_device.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <gtest/gtest.h>

TEST(PanelUser, AlwaysPresentUserKeepsItsPresence)
{
    // An always-present user starts present and enabled. SetPresence returns false and changes
    // nothing when asked to drop it, and returns true when asked for the state it already has.
    TQVPanelUser installer(QStringLiteral("Installer"), nullptr, 0, EPanelUser_Type::puINSTALLER, true, QStringLiteral("39472"));
    EXPECT_FALSE(installer.SetPresence(Epresence_Type::prtNOT_PRESENT));
    EXPECT_EQ(installer.presence(), Epresence_Type::prtPRESENT_AND_ENABLED);
    EXPECT_TRUE(installer.SetPresence(Epresence_Type::prtPRESENT_AND_ENABLED));

    // A user built with alwaysPresent false starts at prtNONE and accepts a change to not-present.
    TQVPanelUser user(QStringLiteral("User #1"), nullptr, 3, EPanelUser_Type::puNORMAL, false, QStringLiteral("48573"));
    EXPECT_EQ(user.presence(), Epresence_Type::prtNONE);
    EXPECT_TRUE(user.SetPresence(Epresence_Type::prtNOT_PRESENT));
    EXPECT_EQ(user.presence(), Epresence_Type::prtNOT_PRESENT);
}

TEST(PanelUser, XmlRoundTripAndPresenceRules)
{
    TQVPanelUser user(QStringLiteral("User #1"), nullptr, 3, EPanelUser_Type::puNORMAL, false, QStringLiteral("48573"));
    user.SetPresence(Epresence_Type::prtPRESENT_NOT_ENABLED);
    const QString xml = XmlOf(user, "user");
    EXPECT_EQ(xml, u"<user name=\"User #1\" dt=\"TQVPanelUser\" idx=\"3\" type=\"0\" password=\"48573\" alwPres=\"false\" "
                   u"present=\"2\"/>");

    // The target is built as an always-present installer with empty name and password, so a read
    // that matches must replace the type, the flag, the name and the password.
    TQVPanelUser read(QString(), nullptr, 0, EPanelUser_Type::puINSTALLER, true, QString());
    ReadXml(read, xml);
    EXPECT_FALSE(read.AlwaysPresent());
    EXPECT_EQ(read.presence(), Epresence_Type::prtPRESENT_NOT_ENABLED);
    EXPECT_EQ(XmlOf(read, "user"), xml);

    // An always-present user ignores "present".
    ReadXml(read, QStringLiteral("<user alwPres=\"true\" present=\"1\"/>"));
    EXPECT_TRUE(read.AlwaysPresent());
    EXPECT_EQ(read.presence(), Epresence_Type::prtPRESENT_AND_ENABLED);
}

TEST(NetworkDevice, NewDeviceAndItsXml)
{
    // The address 0x12 is written in decimal as netAddr="18", and the device's name is passed on
    // to its single firmware.
    TQVNetwork_485_Device repeater(QStringLiteral("Repeater#2"), nullptr, 1, 0x12, EMcuId_Type::mfREPEATER, QStringLiteral("0.0"));
    EXPECT_EQ(repeater.Presence, Epresence_Type::prtNOT_PRESENT);
    EXPECT_FALSE(repeater.HasOwnPwrSupply());
    // Currents are kept in mA but written in µA: 25.0 mA becomes almI_uA="25000" and
    // stbyI_uA="25000".
    EXPECT_EQ(repeater.StbyCurrent_mA(), 25.0);
    EXPECT_EQ(repeater.AlarmCurrent_mA(), 25.0);
    ASSERT_EQ(repeater.FirmwareCount(), 1);
    // The single firmware slot must hold the MCU firmware type, whose MCU id comes from the device
    // constructor.
    const auto* firmware = dynamic_cast<const TQVMcuFirmware*>(&repeater.GetFirmware(0));
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->Mcu_Type(), EMcuId_Type::mfREPEATER);
    EXPECT_EQ(firmware->name(), u"Repeater#2");

    repeater.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    const QString xml = XmlOf(repeater, "rep");
    EXPECT_EQ(xml, u"<rep name=\"Repeater#2\" dt=\"TQVNetwork_485_Device\" idx=\"1\" hasOwnPsu=\"false\" almI_uA=\"25000\" "
                   u"stbyI_uA=\"25000\" netAddr=\"18\" present=\"3\"><firmwares num=\"1\" max=\"1\"><firmware num=\"0\" "
                   u"name=\"Repeater#2\" dt=\"TQVMcuFirmware\" idx=\"1\" version=\"0.0.0.0\" mcuId=\"5\"/></firmwares></rep>");
    // The target starts with a different address, MCU id and version text, so output that matches
    // shows the nested firmware is read back as well.
    TQVNetwork_485_Device read(QString(), nullptr, 0, 0, EMcuId_Type::mfNONE, QStringLiteral("1"));
    ReadXml(read, xml);
    EXPECT_EQ(XmlOf(read, "rep"), xml);
}

TEST(ThresholdSet, ReadsAsManyChildrenAsItHasThresholds)
{
    // A set made for 4 thresholds starts with all four at zero.
    TQVThresholdSet set(QStringLiteral("Thr.Set 1"), nullptr, 0, 4);
    EXPECT_EQ(set.Thresholds, (std::vector<quint8>{0, 0, 0, 0}));
    // The text claims 9 elements and holds 6 children, one of them not named thr. The set still
    // takes only its own count, 4, from the first children whatever their element name, so 70 is
    // kept and 1 and 2 are dropped.
    ReadXml(set, QStringLiteral("<set numElements=\"9\"><thr val=\"35\"/><x val=\"70\"/><thr val=\"120\"/><thr val=\"210\"/>"
                                "<thr val=\"1\"/><thr val=\"2\"/></set>"));
    EXPECT_EQ(set.Thresholds, (std::vector<quint8>{35, 70, 120, 210}));
    // numElements is written from the set's own size, 4, not from the 9 that was read.
    EXPECT_EQ(XmlOf(set, "set"), u"<set name=\"Thr.Set 1\" dt=\"TQVThresholdSet\" idx=\"0\" numElements=\"4\"><thr val=\"35\"/>"
                                 u"<thr val=\"70\"/><thr val=\"120\"/><thr val=\"210\"/></set>");
}
