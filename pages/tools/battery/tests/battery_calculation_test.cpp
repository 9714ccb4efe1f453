// The battery sizing against the design's formulas, worked out by battery_formulas.py in exact
// fractions, not by the console's own code.
#include "pages/tools/battery/battery_calculation.h"

#include "pages/tools/battery/battery_cell.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_network_485_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_psu.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Every expected figure in these tests comes from this script, not from the console, so a change
// in the console's rounding shows up as a mismatch instead of being copied into the expectation.
const QString kFormulas = u"pages/tools/battery/tests/battery_formulas.py"_s;

// Runs the script once per call and splits its trimmed output on single spaces. A formula that
// prints two figures, such as standby then alarm or need then capacity, therefore comes back as
// two items, which callers read as [0] and [1].
QStringList Formula(const QStringList& arguments)
{
    return RunPythonFile(kFormulas, arguments).trimmed().split(u' ');
}

// Currents in mA as exact table units.
BatteryCurrent MilliamperesOf(double milliamperes)
{
    // Scales mA to µA, rounds to the nearest whole µA with llround, then converts to table units.
    // A product such as 56.785 * 1000, which may fall just short of 56785 in double arithmetic,
    // still lands on 56785 instead of being cut to 56784.
    return std::llround(milliamperes * 1000) * kCurrentUnitsPerMicroampere;
}

// The texts of a row without their mark-up.
QStringList Shown(const BatteryRow& row)
{
    // Each cell goes through BatteryCellLook, so the texts match what the grid shows. Tests that
    // care about a row's mark-up check the raw cell separately.
    QStringList texts;
    for (const QString& cell : row)
        texts << BatteryCellLook(cell).text;
    return texts;
}

class BatteryCalculation : public ::testing::Test
{
protected:
    BatteryCalculation()
    {
        // Nothing draws on the supply but the panel and the loops the tests add.
        panel->SetStbyCurrent_mA(0);
        panel->SetAlarmCurrent_mA(0);
        if (TQV733IP* ip = panel->CommunicatorIP())
            ip->Presence = Epresence_Type::prtNOT_PRESENT;
        if (TQV733Pstn* pstn = panel->CommunicatorPSTN())
            pstn->Presence = Epresence_Type::prtNOT_PRESENT;
        for (quint8 i = 0; i < panel->Num_Repeaters(); ++i)
            panel->GetRepeater(i)->Presence = Epresence_Type::prtNOT_PRESENT;
        for (quint8 i = 0; i < panel->Num_Mfis(); ++i)
            panel->GetMfi(i)->Presence = Epresence_Type::prtNOT_PRESENT;
    }

    TQVLoopDevice& Device(int address, ELoopDevice_Type type, double standby, double alarm, bool led)
    {
        TQVLoopDevice& device = AddLoopDevice(*panel, 0, address, type);
        device.SetStbyCurrent_mA(standby);
        device.SetAlarmCurrent_mA(alarm);
        device.SetHasALed(led);
        return device;
    }

    // The first row whose first cell shows the text.
    QStringList Row(const SBatteryCalculation& calculation, const QString& first) const
    {
        // Only the first match is returned, so later rows with the same caption are never seen. An
        // empty list means no row had that caption, which the tests use to assert that a row is
        // absent.
        for (const BatteryRow& row : calculation.rows) {
            if (Shown(row)[0] == first)
                return Shown(row);
        }
        return {};
    }

    // Sets the alarm share of the loop fetched by GetRawAbsolutePhisicalLoop2(1), which the tests
    // later find under "Loop 1", before every calculation. A test that wants to keep an earlier
    // share must call CalculateBattery itself.
    SBatteryCalculation Calculate(int percentage = 50)
    {
        panel->GetRawAbsolutePhisicalLoop2(1)->AlarmPercentage = static_cast<quint8>(percentage);
        return CalculateBattery(*panel, parameters, nullptr);
    }

    PanelTestServices services;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    // Default-constructed here; the sizing tests assign it as {standby hours, alarm minutes,
    // capacity, lock} before each case.
    SBatteryParameters parameters;
};
} // namespace

TEST_F(BatteryCalculation, TenLedDetectorsAtHalfAlarmGiveTheDesignsDeviceAndLedRows)
{
    for (int address = 1; address <= 10; ++address)
        Device(address, ELoopDevice_Type::dt326KM, 0.3, 3.8, true);
    const SBatteryCalculation calculation = Calculate(50);

    // The device row's caption is the count and the configured type name, so ten identical
    // detectors share one row.
    const QString deviceCaption = u"10 x "_s + CfgDb().AsString(ELoopDevice_Type::dt326KM);
    const QStringList sums = Formula({u"device"_s, u"50"_s, u"0.3"_s, u"3.8"_s, u"1"_s, u"10"_s});
    EXPECT_EQ(Row(calculation, deviceCaption), (QStringList{deviceCaption, sums[0] + u" mA"_s, sums[1] + u" mA"_s}));
    // The script's leds formula takes the device count, the alarm percentage and the number of
    // devices on sounder bases. For ten detectors at 50 % it gives 1, and the last check pins that
    // value.
    const QString lit = Formula({u"leds"_s, u"10"_s, u"50"_s, u"0"_s})[0];
    const QString ledCaption = lit + u" x Device Leds"_s;
    // The LED row is priced with the device formula at a 100 % share, 0 mA standby and 3.47 mA per
    // lit LED in alarm, so its expected standby cell is 0.00 mA.
    const QStringList ledSums = Formula({u"device"_s, u"100"_s, u"0"_s, u"3.47"_s, u"0"_s, lit});
    EXPECT_EQ(Row(calculation, ledCaption), (QStringList{ledCaption, u"0.00 mA"_s, ledSums[1] + u" mA"_s}));
    EXPECT_EQ(lit, u"1");
}

TEST_F(BatteryCalculation, LedDevicesOnSounderBasesAreLitButNeverMoreThanTheirCount)
{
    for (int address = 1; address <= 3; ++address) {
        TQVLoopDevice& device = Device(address, ELoopDevice_Type::dt372KM, 0.3, 3.8, true);
        device.SetBaseType(ELoopDeviceBase_Type::btSOUNDER);
        // The row under test depends on the base type, so the test stops here if the type did not
        // take.
        ASSERT_EQ(device.BaseType(), ELoopDeviceBase_Type::btSOUNDER);
    }
    const SBatteryCalculation calculation = Calculate(100);
    // With all three devices on sounder bases at 100 %, the script gives 3 lit LEDs, equal to the
    // device count and not above it.
    EXPECT_EQ(Formula({u"leds"_s, u"3"_s, u"100"_s, u"3"_s})[0], u"3");
    EXPECT_FALSE(Row(calculation, u"3 x Device Leds"_s).isEmpty());
}

TEST_F(BatteryCalculation, LitLedsAreCountedInWholeNumbers)
{
    struct Case {
        int devices, percentage, onSounders;
    };
    // Each case is devices, alarm percentage and devices on sounder bases. The cases cover 0 % and
    // 100 % shares, a single device at 1 % and a count of 1000, so rounding to whole LEDs is
    // checked at both ends.
    const Case cases[] = {{125, 56, 0}, {10, 50, 0}, {3, 100, 3}, {7, 0, 2}, {1000, 100, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        const QString expected =
            Formula({u"leds"_s, QString::number(c.devices), QString::number(c.percentage), QString::number(c.onSounders)})[0];
        EXPECT_EQ(LitDeviceLeds(c.devices, c.percentage, c.onSounders), expected.toInt()) << c.devices << " " << c.percentage;
    }
}

TEST_F(BatteryCalculation, TheNeedAndTheLockedCapacityFollowTheDesignsFormula)
{
    struct Case {
        int hours, minutes;
        const char* standby;
        const char* alarm;
    };
    // The currents include three-decimal mA values such as 412.125, which MilliamperesOf holds
    // exactly as 412125 µA. The minutes run from 0 to 240.
    const Case cases[] = {
        {72, 30, "100", "500"}, {100, 0, "100", "0"}, {0, 60, "0", "12000"}, {144, 240, "250", "2500"},
        {24, 30, "37.5", "412.125"}, {72, 30, "300", "5000"},
    };
    for (const Case& c : cases) {
        // With the battery type as the lock, the capacity passed as 0 is the figure that
        // SizeBattery is expected to work out.
        parameters = {c.hours, c.minutes, 0, EBatteryLock::BatteryType};
        const SBatterySizing sizing = SizeBattery(parameters, MilliamperesOf(QString::fromLatin1(c.standby).toDouble()),
                                                  MilliamperesOf(QString::fromLatin1(c.alarm).toDouble()));
        const QStringList expected = Formula({u"need"_s, QString::number(c.hours), QString::number(c.minutes),
                                              QString::fromLatin1(c.standby), QString::fromLatin1(c.alarm)});
        // The need is compared as text, built by HundredthsText from the exact fraction
        // needNumerator / kNeedDenominator, so it must round to the same two decimals as the
        // script. The capacity is compared as whole Ah.
        EXPECT_EQ(HundredthsText(sizing.needNumerator, kNeedDenominator), expected[0]) << c.standby;
        EXPECT_EQ(sizing.capacity_Ah, expected[1].toInt()) << c.standby;
    }
}

TEST_F(BatteryCalculation, LockingTheBatteryLowersTheHoursAndStopsAtNoHours)
{
    struct Case {
        int capacity;
        const char* standby;
        const char* alarm;
    };
    // 7 Ah for 100 / 500 mA: 56 h; a load no battery carries even at 0 h stops at 0 h; a
    // capacity that covers 144 h keeps them.
    const Case cases[] = {{7, "100", "500"}, {0, "10000", "90000"}, {38, "10", "100"}, {2, "20", "100"}};
    for (const Case& c : cases) {
        // With the standby hours locked, the capacity stays fixed and the hours are worked out
        // from it. The script's hours formula takes capacity, alarm minutes, standby and alarm,
        // and the capacity must come back unchanged.
        parameters = {72, 30, c.capacity, EBatteryLock::StandbyHours};
        const SBatterySizing sizing = SizeBattery(parameters, MilliamperesOf(QString::fromLatin1(c.standby).toDouble()),
                                                  MilliamperesOf(QString::fromLatin1(c.alarm).toDouble()));
        const QString expected = Formula({u"hours"_s, QString::number(c.capacity), u"30"_s, QString::fromLatin1(c.standby),
                                          QString::fromLatin1(c.alarm)})[0];
        EXPECT_EQ(sizing.standbyHours, expected.toInt()) << c.standby;
        EXPECT_EQ(sizing.capacity_Ah, c.capacity);
    }
}

TEST_F(BatteryCalculation, ANeedAboveTheLargestBatteryKeeps38AhAndShowsTheNeedOnRed)
{
    // 40 Ah: 1.2 × 72 h × S / 1000 = 40 with S = 462.962... mA; any load above 38 Ah will do.
    panel->SetStbyCurrent_mA(463);
    // The alarm time is 0 minutes, so only the standby load drives the need.
    parameters = {72, 0, 0, EBatteryLock::BatteryType};
    const SBatteryCalculation calculation = Calculate();
    // The worked-out capacity stops at 38 Ah, even though the need is above it.
    EXPECT_EQ(calculation.sizing.capacity_Ah, 38);
    // The need row is the second to last row, and the recharge row is the last. Its raw first cell
    // carries the "BRY" mark-up, whose look the cell test checks.
    const BatteryRow needed = calculation.rows[calculation.rows.size() - 2];
    EXPECT_TRUE(needed[0].startsWith(u"BRY"_s)) << needed[0].toStdString();
    // The shown need is the script's uncapped figure, not the 38 Ah kept in the sizing.
    EXPECT_EQ(Shown(needed)[2], Formula({u"need"_s, u"72"_s, u"0"_s, u"463"_s, u"0"_s})[0] + u" Ah"_s);
}

TEST_F(BatteryCalculation, ASupplyGivingNoMoreThanTheStandbyLoadCannotRecharge)
{
    const double supply = panel->PowerSupply().MaxOutputCurrent_mA();
    // Both the supply's maximum and 10 mA above it are tried, so an equal load gets the warning as
    // well as a larger one.
    for (const double standby : {supply, supply + 10}) {
        panel->SetStbyCurrent_mA(standby);
        const SBatteryCalculation calculation = Calculate();
        const BatteryRow recharge = calculation.rows.back();
        EXPECT_TRUE(recharge[0].startsWith(u"BRY"_s));
        EXPECT_EQ(Shown(recharge)[2], u"Warning! Impossible to recharge the battery") << standby;
    }
}

TEST_F(BatteryCalculation, TheAdditionalLoadsAreAddedWithoutTheLoopFactor)
{
    panel->SetAuxStbyLoad_mA(12.5);
    panel->SetAuxAlarmLoad_mA(100);
    // Calculate's default 50 % share applies, yet the row shows 12.50 and 100.00 mA unscaled. The
    // totals equal these values exactly because the constructor zeroed every other source.
    const SBatteryCalculation calculation = Calculate();
    // The values sit under a blank caption at additionalLoadRow, and their caption occupies the
    // row just above.
    EXPECT_EQ(Shown(calculation.rows[calculation.additionalLoadRow]), (QStringList{u" "_s, u"12.50 mA"_s, u"100.00 mA"_s}));
    EXPECT_EQ(Shown(calculation.rows[calculation.additionalLoadRow - 1])[0], u"Other Loads (SC/NAC, AUX)");
    EXPECT_EQ(Row(calculation, u"Totals"_s), (QStringList{u"Totals"_s, u"12.50 mA"_s, u"100.00 mA"_s}));
}

// Communicators, repeaters and MFIs draw their own currents, without the loop factor, when
// fitted (present, enabled or not) and fed by the panel; one with its own supply or not
// fitted adds nothing.
TEST_F(BatteryCalculation, NetworkDevicesFedByThePanelAddTheirCurrentsUnscaled)
{
    // These checks make sure the panel has both communicators and at least two repeaters and MFIs
    // before the table below indexes them.
    ASSERT_NE(panel->CommunicatorIP(), nullptr);
    ASSERT_NE(panel->CommunicatorPSTN(), nullptr);
    ASSERT_GE(panel->Num_Repeaters(), 2);
    ASSERT_GE(panel->Num_Mfis(), 2);
    struct Load {
        TElectronicDevice* device;
        Epresence_Type presence;
        bool ownSupply;
        const char* standby;
        const char* alarm;
        QString caption;  // empty: no row
    };
    using enum Epresence_Type;
    // Entries with a caption are expected to add a row. PSTN and MFI 2 have their own supply and
    // repeater 1 is not fitted, so those three add nothing.
    const Load loads[] = {
        {panel->CommunicatorIP(), prtPRESENT_AND_ENABLED, false, "12.34", "56.785", u"IP"_s},
        {panel->CommunicatorPSTN(), prtPRESENT_NOT_ENABLED, true, "40", "80", {}},
        {panel->GetRepeater(0), prtNOT_PRESENT, false, "30", "35", {}},
        {panel->GetRepeater(1), prtPRESENT_NOT_ENABLED, false, "21.005", "33.3", u"Repeater 2"_s},
        {panel->GetMfi(0), prtPRESENT_AND_ENABLED, false, "7.5", "9.125", u"MFI 1"_s},
        {panel->GetMfi(1), prtPRESENT_AND_ENABLED, true, "8", "9", {}},
    };
    // The additional loads count in the totals too.
    panel->SetAuxStbyLoad_mA(1.25);
    panel->SetAuxAlarmLoad_mA(500);
    // Both lists start with the additional loads because the totals include them. Only loads
    // expected to show a row are appended below.
    QStringList standbys = {u"1.25"_s};
    QStringList alarms = {u"500"_s};
    for (const Load& load : loads) {
        // Communicators and 485 devices hold Presence in different types, so the cast picks the
        // right field. The reference dynamic_cast throws std::bad_cast if a device is neither.
        if (auto* communicator = dynamic_cast<TPanelCommunicator*>(load.device))
            communicator->Presence = load.presence;
        else
            dynamic_cast<TQVNetwork_485_Device&>(*load.device).Presence = load.presence;
        load.device->SetHasOwnPwrSupply(load.ownSupply);
        load.device->SetStbyCurrent_mA(QString::fromLatin1(load.standby).toDouble());
        load.device->SetAlarmCurrent_mA(QString::fromLatin1(load.alarm).toDouble());
        if (!load.caption.isEmpty()) {
            standbys << QString::fromLatin1(load.standby);
            alarms << QString::fromLatin1(load.alarm);
        }
    }
    const SBatteryCalculation calculation = Calculate();

    QStringList shown;
    // Rows are collected from the top until the first loop section or the additional-load caption.
    // That gives the header, the equipment heading, the panel row and the network device rows.
    for (const BatteryRow& row : calculation.rows) {
        if (Shown(row)[0] == u"Loop 1"_s || Shown(row)[0] == u"Other Loads (SC/NAC, AUX)"_s)
            break;
        shown << Shown(row).join(u" | ");
    }
    // The panel row reads 0.00 mA because the constructor zeroed the panel's own currents.
    QStringList expected = {u"  | Normal Loads @24V | Alarm Loads @24V"_s, u"Control Equipments |   |  "_s,
                            CfgDb().AsString(panel->PanelType()) + u" | 0.00 mA | 0.00 mA"_s};
    for (const Load& load : loads) {
        if (!load.caption.isEmpty())
            expected << load.caption + u" | "_s + Formula({u"sum"_s, QString::fromLatin1(load.standby)})[0] + u" mA | "_s +
                            Formula({u"sum"_s, QString::fromLatin1(load.alarm)})[0] + u" mA"_s;
    }
    EXPECT_EQ(shown, expected);
    // The standby and alarm totals are the sums over the additional loads and the loads that show
    // a row.
    EXPECT_EQ(Row(calculation, u"Totals"_s), (QStringList{u"Totals"_s, Formula(QStringList{u"sum"_s} + standbys)[0] + u" mA"_s,
                                                          Formula(QStringList{u"sum"_s} + alarms)[0] + u" mA"_s}));
}

// Functional bases are summed per base type over the devices that need a base, and the loop's
// remote LEDs draw only in alarm, both with the loop factor and the loop's alarm share; a
// device that needs no base adds no base row.
TEST_F(BatteryCalculation, FunctionalBasesAndRemoteLedsFollowTheLoopsAlarmShare)
{
    struct Base {
        ELoopDeviceBase_Type type;
        const char* standby;
        const char* alarm;
        bool needed;
    };
    using enum ELoopDeviceBase_Type;
    // The two sounder bases have equal currents and should merge into one "2 x SOUNDER" row. The
    // isolator belongs to a device that needs no base, so it gives no row.
    const Base bases[] = {
        {btSOUNDER, "0.25", "12.5", true}, {btSOUNDER, "0.25", "12.5", true}, {btRELAY, "0.1", "2.2", true},
        {btISOLATOR, "0.05", "0.05", false},
    };
    int address = 1;
    for (const Base& base : bases) {
        // The devices have no LED, so no LED row gets in the way of the base rows.
        TQVLoopDevice& device = Device(address++, ELoopDevice_Type::dt372KM, 0.3, 3.8, false);
        device.SetNeedsAbase(base.needed);
        device.SetBaseType(base.type);
        // Base() must exist after SetBaseType, even for the device that needs no base, because its
        // currents are set as well.
        ASSERT_NE(device.Base(), nullptr);
        device.Base()->SetStbyCurrent_mA(QString::fromLatin1(base.standby).toDouble());
        device.Base()->SetAlarmCurrent_mA(QString::fromLatin1(base.alarm).toDouble());
    }
    TPhisicalLoop& loop = *panel->GetRawAbsolutePhisicalLoop2(1);
    loop.RemoteLedsNumber = 6;
    loop.RemoteLedCurrent_mA = 5;
    const SBatteryCalculation calculation = Calculate(35);

    // The script's base formula takes alarm percentage, standby, alarm and base count.
    const QStringList sounders = Formula({u"base"_s, u"35"_s, u"0.25"_s, u"12.5"_s, u"2"_s});
    EXPECT_EQ(Row(calculation, u"2 x SOUNDER"_s), (QStringList{u"2 x SOUNDER"_s, sounders[0] + u" mA"_s, sounders[1] + u" mA"_s}));
    const QStringList relays = Formula({u"base"_s, u"35"_s, u"0.1"_s, u"2.2"_s, u"1"_s});
    EXPECT_EQ(Row(calculation, u"1 x RELAY"_s), (QStringList{u"1 x RELAY"_s, relays[0] + u" mA"_s, relays[1] + u" mA"_s}));
    EXPECT_TRUE(Row(calculation, u"1 x ISOLATOR"_s).isEmpty());
    // The remote formula takes alarm percentage, mA per LED and LED count. Remote LEDs draw only
    // in alarm, so standby shows 0.00 mA.
    const QString remote = Formula({u"remote"_s, u"35"_s, u"5"_s, u"6"_s})[0];
    EXPECT_EQ(Row(calculation, u"6 x Remote Leds"_s), (QStringList{u"6 x Remote Leds"_s, u"0.00 mA"_s, remote + u" mA"_s}));
    // The loop's section row leaves the second cell blank and shows the alarm share in the third.
    EXPECT_EQ(Row(calculation, u"Loop 1"_s), (QStringList{u"Loop 1"_s, u" "_s, u"35%"_s}));

    // A loop with remote LEDs and no devices still has its section.
    TPhisicalLoop& second = *panel->GetRawAbsolutePhisicalLoop2(2);
    second.AlarmPercentage = 100;
    second.RemoteLedsNumber = 1;
    second.RemoteLedCurrent_mA = 7;
    // CalculateBattery is called directly so that the 35 % share set by Calculate on the first
    // loop stays in place.
    const SBatteryCalculation withSecond = CalculateBattery(*panel, parameters, nullptr);
    EXPECT_EQ(Row(withSecond, u"Loop 2"_s), (QStringList{u"Loop 2"_s, u" "_s, u"100%"_s}));
    EXPECT_EQ(Row(withSecond, u"1 x Remote Leds"_s),
              (QStringList{u"1 x Remote Leds"_s, u"0.00 mA"_s, Formula({u"remote"_s, u"100"_s, u"7"_s, u"1"_s})[0] + u" mA"_s}));
}

TEST(BatteryCell, MarkUpGivesStyleColoursPictureAndText)
{
    struct Case {
        const char* cell;
        bool bold;
        QRgb background;
        QRgb font;
        SBatteryCellLook::Picture picture;
        int pictureType;
        const char* text;
        const char* exported;
    };
    using P = SBatteryCellLook::Picture;
    // Each case pairs a raw cell with the look and export text expected. The last case holds only
    // the prefix of the first case, which keeps its whole text on screen but exports empty. The
    // single-space case survives both screen and export.
    const Case cases[] = {
        {"BgBTotals", true, 0xC0C0C0, 0x000000, P::None, 0, "Totals", "Totals"},
        {"BRYBattery Needed:", true, 0xFF0000, 0xFFFF00, P::None, 0, "Battery Needed:", "Battery Needed:"},
        {"NWB_$2 x SOUNDER", false, 0xFFFFFF, 0x000000, P::Base, 4, "2 x SOUNDER", "2 x SOUNDER"},
        {"NWB^A3 x D", false, 0xFFFFFF, 0x000000, P::Device, 33, "3 x D", "3 x D"},
        {"N?? ", false, 0xFFFFFF, 0x000000, P::None, 0, " ", " "},
        {"BgB", false, 0xFFFFFF, 0x000000, P::None, 0, "BgB", ""},
    };
    for (const Case& c : cases) {
        const SBatteryCellLook look = BatteryCellLook(QString::fromLatin1(c.cell));
        EXPECT_EQ(look.bold, c.bold) << c.cell;
        // Masking with 0xFFFFFF drops the alpha byte that QColor::rgb returns, so only red, green
        // and blue are compared.
        EXPECT_EQ(look.background.rgb() & 0xFFFFFF, c.background) << c.cell;
        EXPECT_EQ(look.font.rgb() & 0xFFFFFF, c.font) << c.cell;
        EXPECT_EQ(look.picture, c.picture) << c.cell;
        EXPECT_EQ(look.pictureType, c.pictureType) << c.cell;
        EXPECT_EQ(look.text, QString::fromLatin1(c.text)) << c.cell;
        EXPECT_EQ(BatteryCellExportText(QString::fromLatin1(c.cell)), QString::fromLatin1(c.exported)) << c.cell;
    }
}
