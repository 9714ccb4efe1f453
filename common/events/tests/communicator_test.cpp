/*
 * Tests the XML round trips of communicator events, communicators, power parts and firmware lists
 * on fixture types. Each object is written into a fresh element named "item", which the tests then
 * inspect or read back into another object.
 */
#include "test_support/common/generic_panel_fixture.h"

#include <gtest/gtest.h>

using namespace generic_panel_fixture;

namespace {
// The document is returned by pointer so that node handles taken from it stay valid while the
// caller uses them.
std::unique_ptr<pugi::xml_document> Written(const IXmlTaggable& object)
{
    auto document = std::make_unique<pugi::xml_document>();
    object.ToXmlNode(document->append_child("item"));
    return document;
}
} // namespace

// With four targets and 0 and 2 switched on, exactly two "target" children are written, with idx 0
// and 2 in index order.
TEST(CommEvent, WritesOnlyTheTargetsThatAreOn)
{
    TComm_Event event(4, 1, QStringLiteral("Fire"), nullptr);
    event.SetTarget(0, true);
    event.SetTarget(2, true);
    const auto document = Written(event);
    std::vector<int> written;
    for (const pugi::xml_node& target : document->child("item").child("targets").children("target")) {
        written.push_back(target.attribute("idx").as_int());
    }
    EXPECT_EQ(written, (std::vector{0, 2}));
}

// pasted starts with target 1 on. Reading clears every target first, so 1 ends off, and the added
// idx 4 lies past the four targets and sets nothing, giving on, off, on, off.
TEST(CommEvent, ReadingTargetsSwitchesOffThoseNotListed)
{
    TComm_Event copied(4, 1, QStringLiteral("Fire"), nullptr);
    copied.SetTarget(0, true);
    copied.SetTarget(2, true);
    auto document = Written(copied);
    document->child("item").child("targets").append_child("target").append_attribute("idx").set_value(4); // beyond the targets

    TComm_Event pasted(4, 1, QStringLiteral("Fire"), nullptr);
    pasted.SetTarget(1, true);
    pasted.FromXmlNode(document->child("item"));
    EXPECT_EQ(pasted.Targets_Mask(), (QList<bool>{true, false, true, false}));
}

// A "siaCode" shorter than two characters, including an empty one, leaves the preset BA untouched.
// A longer code keeps only its first two characters, so "FAX" gives F, A.
TEST(CommEvent, SiaCodeNeedsTwoCharacters)
{
    const struct {
        const char* text;
        std::array<char, 2> expected;
    } cases[] = {{"F", {'B', 'A'}}, {"FAX", {'F', 'A'}}, {"", {'B', 'A'}}};
    for (const auto& c : cases) {
        TComm_Event event(1, 1, QString(), nullptr);
        event.SiaCode = {'B', 'A'};
        pugi::xml_document document;
        document.append_child("item").append_attribute("siaCode").set_value(c.text);
        event.FromXmlNode(document.child("item"));
        EXPECT_EQ(event.SiaCode, c.expected) << c.text;
    }
}

// The start time must fall within two seconds of construction, and an entry of a pcIP communicator
// must report pcIP through its owner.
TEST(PanelCommunicator, NewCommunicatorIsNotPresentAndDrawsAHundredMilliamperes)
{
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime before(local.date(), local.time(), Qt::UTC); // the wall-clock form of local time
    TFixtureCommunicator communicator(nullptr, 0, EPanelCommunicator_Type::pcIP);
    EXPECT_EQ(communicator.Presence, Epresence_Type::prtNOT_PRESENT);
    EXPECT_EQ(communicator.AlarmCurrent_mA(), 100);
    EXPECT_EQ(communicator.StbyCurrent_mA(), 100);
    EXPECT_FALSE(communicator.SupervisionEnabled);
    EXPECT_LE(qAbs(before.msecsTo(communicator.SupervisionStartTime)), 2000);
    EXPECT_EQ(communicator.GetAddressBookEntry(0)->entryType(), EPanelCommunicator_Type::pcIP);
    // Index 4 is past the fixture's address book and index 3 is past its internal events, so both
    // lookups return nullptr rather than throwing.
    EXPECT_EQ(communicator.GetAddressBookEntry(4), nullptr);
    EXPECT_EQ(communicator.GetRawEvent(3), nullptr);
}

TEST(PanelCommunicator, InternalEventsAreMatchedBySubtype)
{
    TFixtureCommunicator written(nullptr, 0, EPanelCommunicator_Type::pcPSTN);
    written.GetRawEvent(0)->Id_Vocale = 10;
    written.GetRawEvent(2)->Id_Vocale = 12;
    auto document = Written(written);
    pugi::xml_node events = document->child("item").child("internalEvents");
    // Moving the last event to the front changes the file order. Voice messages 10 and 12 must
    // still land in events 0 and 2, because each child is matched to its event by subtype.
    events.prepend_move(events.last_child()); // the file holds them in another order

    TFixtureCommunicator read(nullptr, 0, EPanelCommunicator_Type::pcPSTN);
    read.FromXmlNode(document->child("item"));
    EXPECT_EQ(read.GetRawEvent(0)->Id_Vocale, 10);
    EXPECT_EQ(read.GetRawEvent(2)->Id_Vocale, 12);
}

// Each rating is written as its unit times 1000. For example, 7.2 Ah becomes 7200, 0.35 A becomes
// 350 under "maxIcharge_uA", 12 V becomes 12000 and 27.6 V becomes 27600.
TEST(PowerParts, StoredInThousandthsOfTheirUnits)
{
    TBattery battery(QStringLiteral("Battery"), nullptr, 0);
    battery.SetCapacity_Ah(7.2);
    battery.SetMaxChargeCurrent_A(0.35);
    battery.SetVoltage_V(12);
    const auto document = Written(battery);
    const pugi::xml_node item = document->child("item");
    EXPECT_STREQ(item.attribute("capacity_mAh").value(), "7200");
    EXPECT_STREQ(item.attribute("maxIcharge_uA").value(), "350");
    EXPECT_STREQ(item.attribute("voltage_mV").value(), "12000");

    TPowerSupply supply(QStringLiteral("Supply"));
    supply.SetOutputVoltage_V(27.6);
    EXPECT_STREQ(Written(supply)->child("item").attribute("out_mV").value(), "27600");
}

// Ordinal 2 has a name, IP, while ordinal 7 has none, so its text carries the raw number.
TEST(PanelCommunicator, TypeTextNamesUnknownOrdinals)
{
    EXPECT_EQ(CommunicatorTypeToText(static_cast<EPanelCommunicator_Type>(2)), QStringLiteral("IP"));
    EXPECT_EQ(CommunicatorTypeToText(static_cast<EPanelCommunicator_Type>(7)), QStringLiteral("ENUM not set(7)"));
}

// The file loses its last firmware child and the standby current. Firmware 1 therefore keeps its
// Mcu_Id of 7, while the missing current reads as 0 and replaces the preset 5.
TEST(ElectronicDevice, ReadsAsManyFirmwareEntriesAsTheFileHolds)
{
    TFixturePanel written;
    written.GetFirmware(0).SetMcu_Id(1);
    auto document = Written(written);
    pugi::xml_node firmwares = document->child("item").child("firmwares");
    firmwares.remove_child(firmwares.last_child());
    document->child("item").remove_attribute("stbyI_uA");

    TFixturePanel read;
    read.SetStbyCurrent_mA(5);
    read.GetFirmware(1).SetMcu_Id(7);
    read.FromXmlNode(document->child("item"));
    EXPECT_EQ(read.GetFirmware(0).Mcu_Id(), 1);
    EXPECT_EQ(read.GetFirmware(1).Mcu_Id(), 7);
    EXPECT_EQ(read.StbyCurrent_mA(), 0) << "an absent current reads as 0";
}
