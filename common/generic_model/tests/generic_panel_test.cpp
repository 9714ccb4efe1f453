/*
 * Tests the panel root against fixture panels: XML round trips, the reader's refusal of values
 * that do not fit the panel, the brand bits of the raw panel ID, absolute physical loop numbering,
 * and the look-ups of devices, triggered outputs, zone members, events, firmware and alarm delays.
 * TFixturePanel has logical loops of one and two physical loops and 32 zones. MakePopulatedPanel
 * puts the given number of devices on logical loop 1. Each test builds its own panel, so tests
 * share no state.
 */
#include "common/settings/qv_exception.h"
#include "test_support/common/generic_panel_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

using namespace generic_panel_fixture;
using ::testing::HasSubstr;

namespace {
constexpr quint16 kDevices = 12;

// The first element along the path of tag names below the element.
pugi::xml_node At(pugi::xml_node element, std::initializer_list<const char*> path)
{
    // An empty path leaves the panel element itself as the target; a missing tag gives an empty
    // node, and every later step stays empty.
    for (const char* tag : path) {
        element = element.child(tag);
    }
    return element;
}

// Overwrites the attribute when present and appends it otherwise, so a case can also add an
// attribute the writer left out.
void SetAttribute(pugi::xml_node element, const char* name, const char* value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        attribute = element.append_attribute(name);
    }
    attribute.set_value(value);
}

// Only QvException is caught. The fallback text matches no expected message, so a read that
// succeeds fails its case and prints what came back.
QString ReadError(const QByteArray& xml)
{
    try {
        ReadPanel(xml);
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}
} // namespace

// Identical text after write, read and write catches any attribute the reader drops; the further
// checks prove the values reached the model, down to the millisecond of the supervision start
// time.
TEST(GenericPanel, FullyPopulatedPanelRoundTripsToIdenticalText)
{
    const auto panel = MakePopulatedPanel(kDevices);
    const QByteArray written = PanelXml(*panel);
    const auto read = ReadPanel(written);
    EXPECT_EQ(PanelXml(*read).toStdString(), written.toStdString());

    EXPECT_EQ(read->GetRawLoop(1)->CountDevices(), kDevices);
    EXPECT_EQ(read->PanelIdVariant(), EBrand_Type::pbCORVANE);
    EXPECT_EQ(read->PanelId(), "4821");
    EXPECT_EQ(read->PanelLog().size(), 3u);
    EXPECT_EQ(read->GetRawCommunicator(1)->SupervisionStartTime, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999), Qt::UTC));
}

TEST(GenericPanel, ReaderRefusesEveryElementThatDoesNotFitThePanel)
{
    // Each case changes one attribute on the first element along its path in a fresh copy of the
    // XML and expects the exception text to contain the message. 65568 is 32 once cut to 16 bits,
    // so the zone count must be checked on the full value; a non-numeric count fails in
    // conversion.
    const struct {
        std::initializer_list<const char*> path;
        const char* attribute;
        const char* value;
        const char* error;
    } cases[] = {
        {{}, "netType", "3", "Wrong Net type for panel!"},
        {{}, "type", "2", "Wrong Panel Type!"},
        {{"logicLoops"}, "num", "3", "Wrong Logical loops number for this panel!"},
        {{"logicLoops"}, "totPhisLoops", "4", "Wrong total phisical loops number for this panel!"},
        {{"outputs"}, "num", "260", "Wrong Outputs number for this panel!"},
        {{"zones"}, "num", "65568", "Wrong Zones number for this panel!"},
        {{"batteries"}, "num", "1", "Wrong Batteries number for this panel!"},
        {{"users"}, "num", "4", "Wrong users number for this panel!"},
        {{"communicators"}, "num", "1", "Wrong Communicators number for this panel!"},
        {{"alarmDelays"}, "num", "0", "Wrong alarm delays number for this panel!"},
        {{"languages"}, "num", "3", "Wrong languages number for this panel!"},
        {{}, "activeLanguage", "2", "Wrong active language for this panel!"},
        {{"logicLoops", "logicloop", "devices"}, "max", "128", "Max devices number on logical loop differs from expected"},
        {{"logicLoops", "logicloop", "pLoops"}, "num", "2", "Number of phisical loops differs from expected"},
        {{"logicLoops", "logicloop", "devices", "device"}, "onPhisicalLoop", "1",
         "TLogicLoop.AddRawDevice device passed is nil or pl index exceeds Phisical Loops array size"},
        {{"logicLoops", "logicloop", "devices", "device"}, "addrOnLoop", "128", "TLogicLoop.AddRawDevice device address out of range (128)"},
        {{"logicLoops", "logicloop", "devices", "device"}, "addrOnLoop", "0", "TLogicLoop.AddRawDevice device address out of range (0)"},
        {{"zones"}, "num", "thirty-two", "'thirty-two' is not a valid integer value"},
    };
    const auto document = PanelDocument(*MakePopulatedPanel(kDevices));
    const pugi::xml_node panel = document->child("panel");
    for (const auto& c : cases) {
        pugi::xml_document mutated;
        mutated.append_copy(panel);
        SetAttribute(At(mutated.child("panel"), c.path), c.attribute, c.value);
        EXPECT_THAT(ReadError(XmlDocumentToBytes(mutated)).toStdString(), HasSubstr(c.error)) << c.attribute << "=" << c.value;
    }
}

// A missing brand attribute is not refused; it reads as the first brand.
TEST(GenericPanel, ElementWithoutBrandReadsAsTheFirstBrand)
{
    auto document = PanelDocument(*MakePopulatedPanel(0));
    document->child("panel").remove_attribute("brand");
    EXPECT_EQ(ReadPanel(XmlDocumentToBytes(*document))->PanelBrand(), EBrand_Type::pbQUORVANTA);
}

TEST(GenericPanel, TextWithControlCharactersIsWrittenWithoutThem)
{
    auto panel = MakePopulatedPanel(1);
    // Control characters are dropped on writing, but tab is kept, in zone names and address book
    // numbers alike.
    panel->GetRawZone(0)->SetName(QStringLiteral("Stair\x01well\x1F\tB"));
    panel->GetRawCommunicator(0)->GetAddressBookEntry(0)->number = QStringLiteral("02\x07 555");
    const auto read = ReadPanel(PanelXml(*panel));
    EXPECT_EQ(read->GetRawZone(0)->name(), QStringLiteral("Stairwell\tB"));
    EXPECT_EQ(read->GetRawCommunicator(0)->GetAddressBookEntry(0)->number, QStringLiteral("02 555"));
}

TEST(RawPanelId, BrandTravelsInBitSevenOfTheLastTwoCharacters)
{
    const struct {
        EBrand_Type brand;
        QByteArray raw;
    } cases[] = {
        {EBrand_Type::pbQUORVANTA, QByteArray("0000")},
        {EBrand_Type::pbPELLWIN, QByteArray("000\xB0")},
        {EBrand_Type::pbCORVANE, QByteArray("00\xB0" "0")},
    };
    for (const auto& c : cases) {
        // Bit 7 of every input character is cleared before the brand goes in: PELLWIN's code 1
        // sets bit 7 of the last character, CORVANE's code 2 bit 7 of the one before it.
        EXPECT_EQ(TTavrinPanel::CreateRawPanelId(c.brand, QByteArray("\xB0\xB0\xB0\xB0")), c.raw);
        EXPECT_EQ(TTavrinPanel::ExtractBrandFromRawPanelId(c.raw), c.brand);
        EXPECT_EQ(TTavrinPanel::ExtractCodeFromRawPanelId(c.raw), "0000");
    }
    // Both bits set is brand code 3, which no brand has; reading gives the first brand, while
    // creating with it raises.
    EXPECT_EQ(TTavrinPanel::ExtractBrandFromRawPanelId("00\xB0\xB0"), EBrand_Type::pbQUORVANTA);
    EXPECT_THROW(TTavrinPanel::CreateRawPanelId(static_cast<EBrand_Type>(3), "0000"), QvException);
}

TEST(RawPanelId, CodeTooShortForTheBrandIsRefusedAndNothingStored)
{
    TFixturePanel panel;
    panel.SetRawPanelId(EBrand_Type::pbCORVANE, "1234");
    try {
        // CORVANE's bit needs the character before the last, which a one-character code lacks.
        panel.SetPanelId("7");
        FAIL() << "a one-character code cannot carry the brand";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("SetPanelIdCode failed: new brand: [1] result [0]"));
    }
    // The failed call left the earlier ID intact; two characters are enough for the brand.
    EXPECT_EQ(panel.RawPanelId(), TTavrinPanel::CreateRawPanelId(EBrand_Type::pbCORVANE, "1234"));
    panel.SetPanelId("98");
    EXPECT_EQ(panel.PanelId(), "98");
    EXPECT_EQ(panel.PanelIdVariant(), EBrand_Type::pbCORVANE);
}

TEST(GenericPanel, PhysicalLoopsAreNumberedAcrossLogicalLoops)
{
    TFixturePanel panel; // logical loops of 1 and 2 physical loops
    EXPECT_EQ(panel.TOTAL_PHISICAL_LOOPS_NUM(), 3);
    // Absolute 3 is the second physical loop of logical loop 1, so relative becomes 1; logical
    // loop 0 has no relative index 1, so that pair maps to 0, and 0 and 4 lie outside 1..3.
    quint8 relative = 9;
    EXPECT_EQ(panel.GetRawLogicLoop(3, relative), panel.GetRawLoop(1));
    EXPECT_EQ(relative, 1);
    EXPECT_EQ(panel.GetAbsolutePhisicalLoopIndex(1, 1), 3);
    EXPECT_EQ(panel.GetAbsolutePhisicalLoopIndex(0, 0), 1);
    EXPECT_EQ(panel.GetAbsolutePhisicalLoopIndex(0, 1), 0);
    EXPECT_EQ(panel.GetRawAbsolutePhisicalLoop(0), nullptr);
    EXPECT_EQ(panel.GetRawAbsolutePhisicalLoop(4), nullptr);
    EXPECT_EQ(panel.GetRawAbsolutePhisicalLoop2(2), panel.GetRawLoop(1)->GetRawPhisicalLoop(0));

    // Four physical loops replace two, so the total becomes 1 + 4 = 5.
    panel.SetRawLoop(std::make_unique<TFixtureLogicLoop>(&panel, 1, 4, 10), 1);
    EXPECT_EQ(panel.TOTAL_PHISICAL_LOOPS_NUM(), 5) << "replacing a loop keeps the total";
}

TEST(GenericPanel, DevicesAreFoundOnTheirAbsolutePhysicalLoop)
{
    const auto panel = MakePopulatedPanel(kDevices); // address a sits on physical loop a % count
    // Index 4 is address 5; 5 % 2 = 1 puts it on the second physical loop of logical loop 1,
    // absolute 1 + 2 = 3, so absolute loop 2 has nothing at that address.
    TLoopDevice* device = panel->GetRawLoop(1)->GetRawDevice(4);
    EXPECT_EQ(panel->GetAbsolutePhisicalLoopOfRawDevice(device), 3);
    EXPECT_EQ(device->GetPhisicalLoopAbsIdx(), 3);
    EXPECT_EQ(panel->GetRawDeviceOnPhisicalLoop(3, 5), device);
    EXPECT_EQ(panel->GetRawDeviceOnPhisicalLoop(2, 5), nullptr);
}

TEST(GenericPanel, OutputsTriggeredByAPointInPanelOrder)
{
    TFixturePanel panel;
    auto device = std::make_unique<TFixtureLoopDevice>(panel.GetRawLoop(0), 12);
    // The point matches on loop and address whatever the channel, so the base output and panel
    // output 3 are listed; channel 1 matches but is made non-programmable and output 0 is not
    // programmable, so both are left out. Panel outputs come first.
    device->RawBase()->Output()->SetTriggerDevice(0, {1, 30, 7});
    device->GetOutputChannel(1)->SetTriggerDevice(1, {1, 30, 0});
    device->GetOutputChannel(1)->SetProgrammalilty(false);
    panel.GetRawLoop(0)->AddRawDevice(std::move(device), 0);
    panel.GetRawOutput(3)->SetTriggerDevice(2, {1, 30, 2});
    panel.GetRawOutput(0)->SetTriggerDevice(0, {1, 30, 2}); // output 0 is not programmable

    const QList<SDeviceRef> expected{{0, 3, 255}, {1, 12, 254}};
    EXPECT_EQ(panel.GetOutputsTriggeredByThePoint({1, 30, 0}), expected);
}

TEST(GenericPanel, ZonesListPadsTheNumberToTheWidthOfTheZoneCount)
{
    TFixturePanel panel;
    // 32 has two digits, so zone 1 gets a leading space.
    const QStringList lines = panel.CreateZonesList();
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.front(), QStringLiteral(" 1 - Zone 1"));
    EXPECT_EQ(lines.back(), QStringLiteral("32 - Zone 32"));
}

TEST(GenericPanel, ZoneListsWhatBelongsToItInPanelOrder)
{
    TFixturePanel panel;
    auto device = std::make_unique<TFixtureLoopDevice>(panel.GetRawLoop(0), 5);
    TLoopDevice* placed = device.get();
    // Zone number 7 is the zone at index 6; every zone slot is searched, and the panel output
    // comes before the device, its input channel and its base output. A zone with no panel lists
    // nothing.
    device->zones().SetZone(1, 7);
    device->GetInputChannel(1)->zones().SetZone(0, 7);
    device->RawBase()->Output()->zones().SetZone(0, 7);
    panel.GetRawLoop(0)->AddRawDevice(std::move(device), 0);
    panel.GetRawOutput(2)->zones().SetZone(3, 7);

    const QList<TNamedIndexed*> expected{panel.GetRawOutput(2), placed, placed->GetInputChannel(1), placed->RawBase()->Output()};
    EXPECT_EQ(panel.GetRawZone(6)->CreateObjectsList(), expected);
    EXPECT_TRUE(TZone(QStringLiteral("Loose"), nullptr, 6).CreateObjectsList().isEmpty());
}

TEST(GenericPanel, EventsAreFoundByOwnerSubtypeAndCommunicator)
{
    TFixturePanel panel;
    // The same panel subtype with pcIP finds nothing, so the communicator type takes part in
    // matching panel events; a zone owner kind is never looked up.
    EXPECT_EQ(panel.GetEvent(EEventOwner_Type::evoPANEL, 2, EPanelCommunicator_Type::pcPSTN), panel.GetRawEvent(2));
    EXPECT_EQ(panel.GetEvent(EEventOwner_Type::evoPANEL, 2, EPanelCommunicator_Type::pcIP), nullptr);
    EXPECT_EQ(panel.GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, 11, EPanelCommunicator_Type::pcIP),
              panel.GetRawCommunicator(1)->GetRawEvent(1));
    EXPECT_EQ(panel.GetEvent(EEventOwner_Type::evoZONE, 2, EPanelCommunicator_Type::pcPSTN), nullptr);
}

TEST(GenericPanel, FirmwareIsLookedUpOnThePanelThenOnItsCommunicators)
{
    TFixturePanel panel;
    // The panel has two firmware slots, so GetFirmware(2) raises; an Mcu_Id on no slot gives
    // nullptr.
    panel.GetFirmware(0).SetMcu_Id(1);
    panel.GetFirmware(1).SetMcu_Id(2);
    panel.GetRawCommunicator(1)->GetFirmware(0).SetMcu_Id(9);
    EXPECT_EQ(panel.GetRawFirmware(2), &panel.GetFirmware(1));
    EXPECT_EQ(panel.GetRawFirmware(9), &panel.GetRawCommunicator(1)->GetFirmware(0));
    EXPECT_EQ(panel.GetRawFirmware(5), nullptr);
    EXPECT_THROW(panel.GetFirmware(2), QvException);
}

TEST(GenericPanel, NetTypeOutsideTheRolesReadsAsMaster)
{
    TFixturePanel panel;
    panel.SetPanelNetType(static_cast<EpanelNet_Type>(9));
    EXPECT_EQ(panel.PanelNetType(), EpanelNet_Type::pntMASTER);
    EXPECT_EQ(PanelNetTypeToText(static_cast<EpanelNet_Type>(9)), QStringLiteral("ENUM not set(9)"));
    EXPECT_EQ(PanelNetTypeToText(EpanelNet_Type::pntSLAVE_7), QStringLiteral("SLAVE_7"));
}

TEST(GenericPanel, MaxAlarmDelayIgnoresNegativeDelays)
{
    TFixturePanel panel;
    // With every delay negative the result is 0, not the largest negative value.
    panel.GetDelay(0)->DelayValue = -5;
    panel.GetDelay(1)->DelayValue = -1;
    EXPECT_EQ(panel.GetMaxAlarmDelayValue_s(), 0);
    panel.GetDelay(1)->DelayValue = 90;
    EXPECT_EQ(panel.GetMaxAlarmDelayValue_s(), 90);
}

TEST(LogEntry, ValidWhenTheLastByteClosesTheSum)
{
    // 1 + 2 = 3 closes the sum and 1 + 2 = 4 does not; an empty entry has no last byte and is
    // invalid.
    EXPECT_TRUE(TLogEntry(QString(), nullptr, 0, QByteArray("\x01\x02\x03", 3)).isValid());
    EXPECT_FALSE(TLogEntry(QString(), nullptr, 0, QByteArray("\x01\x02\x04", 3)).isValid());
    EXPECT_FALSE(TLogEntry(QString(), nullptr, 0, QByteArray()).isValid());
}
