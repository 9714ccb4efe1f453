/*
 * Tests the loop model on objects with no panel: how a device's enabled state reaches its
 * programmable channels, how a logical loop places, replaces, removes and swaps devices and sums
 * over its physical loops, when wiring is enabled or disabled, and that an output channel keeps
 * its type when read from XML. Device indexes are addresses minus one.
 */
#include "common/settings/qv_exception.h"
#include "test_support/common/generic_panel_fixture.h"

#include <gtest/gtest.h>

using namespace generic_panel_fixture;

namespace {
// A device with one programmable input and one programmable output.
class TTwoChannelDevice : public TLoopDevice
{
public:
    // The channels take the programmable flags given, so a test picks which ones carry the
    // device's enabled state.
    TTwoChannelDevice(bool inputProgrammable, bool outputProgrammable)
        : TLoopDevice(QStringLiteral("Module"), nullptr, 0, 3, 1, 0, 0, 1, 1)
    {
        SetInputChannel(0, std::make_unique<TInputChannel>(QStringLiteral("In"), this, 0, 0, inputProgrammable));
        SetOutputChannel(0, std::make_unique<TOutputChannel>(QStringLiteral("Out"), this, 0, 0, 0, outputProgrammable));
    }
};

// Counts entries over every physical loop's list, so a device listed twice, or left listed after
// removal, shows up.
int ListedDevices(const TLogicLoop& loop)
{
    int listed = 0;
    for (quint8 p = 0; p < loop.PHISICAL_LOOPS_NUM(); ++p) {
        listed += static_cast<int>(loop.GetRawPhisicalLoopDevices(p)->size());
    }
    return listed;
}
} // namespace

TEST(LoopDevice, ProgrammableChannelsCarryTheEnabledState)
{
    TTwoChannelDevice device(true, true);
    // One enabled programmable channel makes the device enabled, but fullyEnabled needs all of
    // them.
    device.GetInputChannel(0)->SetEnabled(true);
    device.GetOutputChannel(0)->SetEnabled(false);
    EXPECT_TRUE(device.enabled());
    EXPECT_FALSE(device.fullyEnabled());

    device.SetEnabled(false);
    EXPECT_FALSE(device.GetInputChannel(0)->Enabled());
    EXPECT_FALSE(device.GetOutputChannel(0)->enabled());
    device.SetEnabled(true);
    EXPECT_TRUE(device.fullyEnabled());
}

TEST(LoopDevice, WithoutProgrammableChannelsItsOwnFlagCarriesTheState)
{
    TTwoChannelDevice device(false, false);
    // With no programmable channel the device's own flag answers, and SetEnabled leaves the
    // channels alone.
    device.GetInputChannel(0)->SetEnabled(true);
    device.SetEnabled(false);
    EXPECT_FALSE(device.enabled());
    EXPECT_FALSE(device.fullyEnabled());
    EXPECT_TRUE(device.GetInputChannel(0)->Enabled()) << "a channel that is not programmable is left alone";
    device.SetEnabled(true);
    EXPECT_TRUE(device.enabled());
}

TEST(LoopDevice, DeviceOutsideAPanelHasNoPhysicalLoopNumber)
{
    TTwoChannelDevice device(true, true);
    EXPECT_THROW(device.GetPhisicalLoopAbsIdx(), QvException);
}

TEST(LogicLoop, AddingAtAnOccupiedAddressReplacesTheDeviceEverywhere)
{
    TFixtureLogicLoop loop(nullptr, 0, 2, 20);
    // The second device at address 5 takes the slot and is the only one listed; 19 of 20 addresses
    // stay free.
    loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 5), 0);
    TLoopDevice& second = loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 5), 1);
    EXPECT_EQ(loop.GetRawDevice(4), &second);
    EXPECT_EQ(ListedDevices(loop), 1);
    EXPECT_EQ(loop.PhisicalLoopOf(&second), 1);
    EXPECT_EQ(loop.CountDevices(), 1);
    EXPECT_EQ(loop.AvailableSlots(), 19);
}

TEST(LogicLoop, RemovedDeviceLeavesNoLinkBehind)
{
    TFixtureLogicLoop loop(nullptr, 0, 2, 20);
    loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 3), 1);
    // RemoveDevice takes an index, here that of address 3; repeating it, or an index out of range,
    // returns false.
    EXPECT_TRUE(loop.RemoveDevice(2));
    EXPECT_EQ(loop.GetRawDevice(2), nullptr);
    EXPECT_EQ(ListedDevices(loop), 0);
    EXPECT_FALSE(loop.RemoveDevice(2));
    EXPECT_FALSE(loop.RemoveDevice(65535));
}

TEST(LogicLoop, RefusesDevicesItCannotPlace)
{
    TFixtureLogicLoop loop(nullptr, 0, 2, 20);
    // A null device, physical loop 2 of two, and address 21 of 20 each raise, with nothing added.
    EXPECT_THROW(loop.AddRawDevice(nullptr, 0), QvException);
    EXPECT_THROW(loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 1), 2), QvException);
    EXPECT_THROW(loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 21), 0), QvException);
    EXPECT_EQ(loop.CountDevices(), 0);
}

TEST(LogicLoop, SwapMovesSlotsAndTheirIndexes)
{
    TFixtureLogicLoop loop(nullptr, 0, 1, 20);
    TLoopDevice& device = loop.AddRawDevice(std::make_unique<TFixtureLoopDevice>(&loop, 3), 0);
    // SwapDevices takes addresses 1 to 20; swapping 3 with 7 moves the device to index 6 and sets
    // its Idx, but not its address. The free list holds indexes from 0.
    EXPECT_FALSE(loop.SwapDevices(0, 3));
    EXPECT_FALSE(loop.SwapDevices(3, 21));
    EXPECT_TRUE(loop.SwapDevices(3, 7));
    EXPECT_EQ(loop.GetRawDevice(6), &device);
    EXPECT_EQ(loop.GetRawDevice(2), nullptr);
    EXPECT_EQ(device.Idx(), 6);
    EXPECT_EQ(device.addressOnLoop(), 3) << "the caller sets the address";
    EXPECT_EQ(loop.GetAvailableAddressesList().first(), 0);
    EXPECT_FALSE(loop.GetAvailableAddressesList().contains(6));
}

TEST(LogicLoop, SumsOverOnePhysicalLoopOrAll)
{
    TFixtureLogicLoop loop(nullptr, 0, 2, 20);
    for (quint16 address = 1; address <= 3; ++address) {
        auto device = std::make_unique<TFixtureLoopDevice>(&loop, address);
        device->SetNumActivationPoints(address);
        loop.AddRawDevice(std::move(device), address == 3 ? 1 : 0);
    }
    // Points equal the address: 1 + 2 + 3 = 6 in all, 3 on physical loop 0; -1 means every loop, a
    // missing loop gives 0.
    loop.GetRawPhisicalLoop(0)->WireLength_m = 800;
    loop.GetRawPhisicalLoop(1)->WireLength_m = 300;
    EXPECT_EQ(loop.CalculateActivationPointsNumber(-1), 6);
    EXPECT_EQ(loop.CalculateActivationPointsNumber(0), 3);
    EXPECT_EQ(loop.CalculateActivationPointsNumber(2), 0);
    EXPECT_EQ(loop.GetLoopLength(-1), 1100);
    EXPECT_EQ(loop.GetLoopLength(1), 300);
    EXPECT_EQ(loop.GetLoopLength(5), 0);
}

TEST(PhisicalLoop, EnableTakesTheLengthTheOtherLoopsLeave)
{
    TFixtureLogicLoop loop(nullptr, 0, 2, 20);
    loop.GetRawPhisicalLoop(0)->WireLength_m = 800;
    // With 800 m used elsewhere Enable gives 1200 m, so 2000 m are shared; with 2500 m used 0 is
    // set.
    loop.GetRawPhisicalLoop(1)->Enable();
    EXPECT_EQ(loop.GetRawPhisicalLoop(1)->WireLength_m, 1200);
    EXPECT_EQ(loop.GetRawPhisicalLoop(1)->WiringMode, EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES);

    loop.GetRawPhisicalLoop(0)->WireLength_m = 2500;
    loop.GetRawPhisicalLoop(1)->Enable();
    EXPECT_EQ(loop.GetRawPhisicalLoop(1)->WireLength_m, 0) << "never a wrapped-round length";
}

TEST(PhisicalLoop, DisableOnlyWhenAllowed)
{
    TPhisicalLoop wires(QStringLiteral("PhisicalLoop0"), nullptr, 0);
    wires.WiringMode = EPhisicalLoopWiringMode_Type::lwmTWO_WIRES;
    wires.WireLength_m = 500;
    // Disable does nothing until CanBeDisabled is set.
    wires.Disable();
    EXPECT_EQ(wires.WireLength_m, 500);
    wires.CanBeDisabled = true;
    wires.Disable();
    EXPECT_EQ(wires.WireLength_m, 0);
    EXPECT_EQ(wires.WiringMode, EPhisicalLoopWiringMode_Type::lwNONE);
}

TEST(OutputChannel, KeepsItsKindWhateverTheFileSays)
{
    TOutputChannel written(QStringLiteral("Out"), nullptr, 0, 1, 1, true);
    written.SetRawType(4);
    written.SetEnabled(true);
    written.SetTriggerDevice(0, {2, 300, 1});
    pugi::xml_document document;
    written.ToXmlNode(document.append_child("output"));

    TOutputChannel read(QStringLiteral("Out"), nullptr, 0, 1, 1, true);
    // The type set before reading survives although 4 was written, while enabled state and trigger
    // are read.
    read.SetRawType(1);
    read.FromXmlNode(document.child("output"));
    EXPECT_EQ(read.RawType(), 1);
    EXPECT_TRUE(read.enabled());
    EXPECT_EQ(read.TriggerDevice(0), (SDeviceRef{2, 300, 1}));
    EXPECT_THROW(read.TriggerDevice(1), QvException);
}
