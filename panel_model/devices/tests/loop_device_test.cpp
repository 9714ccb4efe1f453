// What every fire-panel loop device shares: its base, zone, sub-type and Dori setting, and
// the XML of the allowed bases.
#include "common/xml/xml_document_bytes.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;
using Base = ELoopDeviceBase_Type;

// Every test builds its devices through Make, outside any panel, except the device-type test,
// which places them in a TLoopPanel.
class LoopDevice : public ::testing::Test
{
protected:
    // The panel type defaults to ptQV736 and the firmware is fixed at 1.14.2; the remaining
    // arguments are the same for every device.
    static std::unique_ptr<TQVLoopDevice> Make(Dt type, Epanel_Type panelType = Epanel_Type::ptQV736)
    {
        return LooseDevice(type, panelType, "1.14.2", QStringLiteral("Device"), 5);
    }

    ModelServices services;
    ShippedCatalogue catalogue;
};

} // namespace

// One device is reused across all the cases, so each row also checks that a new base type replaces
// the previous figures. After btSOUNDER (0.22 mA standby, 27.2 DC units), the btNORMAL row must
// read all zero again. btNORMAL, btADDRESSABLE and btNONE carry no current or load.
TEST_F(LoopDevice, BaseTypeSetsTheBasesCurrentsAndLoadingUnits)
{
    struct Case {
        Base type;
        double standby, alarm, ac, dc;
    };
    const Case cases[] = {
        {Base::btSOUNDER, 0.22, 7.04, 0.5, 27.2}, {Base::btNORMAL, 0, 0, 0, 0},     {Base::btRELAY, 0.2, 0.3, 0.3, 0.4},
        {Base::btISOLATOR, 0.03, 0.03, 0.1, 0.5}, {Base::btADDRESSABLE, 0, 0, 0, 0}, {Base::btNONE, 0, 0, 0, 0},
    };
    const auto device = Make(Dt::dt326KM);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.type).toStdString());
        device->SetBaseType(c.type);
        const TQVLoopDeviceBase& base = *device->Base();
        EXPECT_EQ(device->BaseType(), c.type);
        EXPECT_DOUBLE_EQ(base.StbyCurrent_mA(), c.standby);
        EXPECT_DOUBLE_EQ(base.AlarmCurrent_mA(), c.alarm);
        EXPECT_DOUBLE_EQ(base.LoadingUnitsAc(), c.ac);
        EXPECT_DOUBLE_EQ(base.LoadingUnitsDc(), c.dc);
    }
}

// Currents and loading units are rebuilt from the base type on reading, so a btSOUNDER base read
// back gives 0.5 AC, 27.2 DC and 7.04 mA, the same as its row in the table test.
TEST_F(LoopDevice, AReopenedBaseLoadsTheLoopAsBefore)
{
    // The file keeps the base type but not its loading units.
    const auto saved = Make(Dt::dt372K);
    saved->SetBaseType(Base::btSOUNDER);
    const QByteArray xml = DeviceXml(*saved);

    const auto reopened = Make(Dt::dt372K);
    ReadDeviceXml(*reopened, xml);
    EXPECT_EQ(reopened->BaseType(), Base::btSOUNDER);
    EXPECT_DOUBLE_EQ(reopened->Base()->LoadingUnitsAc(), 0.5);
    EXPECT_DOUBLE_EQ(reopened->Base()->LoadingUnitsDc(), 27.2);
    EXPECT_DOUBLE_EQ(reopened->Base()->AlarmCurrent_mA(), 7.04);

    // A file naming the base type on the device alone.
    const auto named = Make(Dt::dt372K);
    // Ordinal 3 is btRELAY, so the relay figures apply and the DC loading is 0.4.
    ReadDeviceXml(*named, R"(<device baseType="3"/>)");
    EXPECT_DOUBLE_EQ(named->Base()->LoadingUnitsDc(), 0.4);
}

// Only a model with zones keeps a zone. dtTOF322 reports numZones 0, so the 7 is dropped and
// DevZone stays 0.
TEST_F(LoopDevice, ZoneOfADeviceWithoutZonesIsZeroAndStaysSo)
{
    const auto module = Make(Dt::dtTOF322);
    ASSERT_EQ(module->numZones(), 0);
    module->SetDevZone(7);
    EXPECT_EQ(module->DevZone(), 0);

    const auto detector = Make(Dt::dt326KM);
    detector->SetDevZone(7);
    EXPECT_EQ(detector->DevZone(), 7);
}

// The setter checks the value against the subtypes the model offers, so 326KM stays dstNONE.
// Reading the file stores the subtype byte without that check.
TEST_F(LoopDevice, SubtypeTakesOnlyWhatTheModelOffersButTheFileStoresAnything)
{
    const auto detector = Make(Dt::dt326KM);
    detector->SetSubtype(ELoopDeviceSub_Type::dstVRGE322D);
    EXPECT_EQ(detector->Subtype(), ELoopDeviceSub_Type::dstNONE);
    ReadDeviceXml(*detector, R"(<device subType="5"/>)");
    EXPECT_EQ(detector->Subtype(), ELoopDeviceSub_Type::dstVRNO322Y);
}

TEST_F(LoopDevice, DoriIfStaysOffOnModelsThatCannotServe)
{
    const auto detector = Make(Dt::dt326KM);
    detector->SetDoriIf(true);
    EXPECT_FALSE(detector->DoriIf());
    EXPECT_FALSE(detector->isDoriIf());
}

// Reading replaces the list rather than adding to it. Only children named base count, so values 2
// and 4 give btISOLATOR and btSOUNDER and the 3 on the other element is ignored. A later file
// without the element leaves the set empty.
TEST_F(LoopDevice, AllowedBasesAreWrittenWhenThereAreAnyAndReplacedOnReading)
{
    const auto callPoint = Make(Dt::dtLH346);
    EXPECT_FALSE(DeviceXml(*callPoint).contains("allowedBases"));

    const auto detector = Make(Dt::dt326KM);
    ASSERT_EQ(detector->AvailableBases(), catalogue.catalogue().PanelCfg(Epanel_Type::ptQV736).GetSetOfAvailableDeviceBases());
    ReadDeviceXml(*detector, R"(<device><allowedBases><base value="2"/><other value="3"/><base value="4"/></allowedBases></device>)");
    EXPECT_EQ(detector->AvailableBases(), (SLoopDeviceBaseSet_Type{Base::btISOLATOR, Base::btSOUNDER}));
    ReadDeviceXml(*detector, R"(<device/>)");
    EXPECT_TRUE(detector->AvailableBases().empty()) << "a file without the list allows no base";
}

// Inside a panel the type is looked up from the raw type code and variant, so variant 0 turns the
// dtQV122KM entry into dt326KM. Outside a panel, the model type passed to Make is returned.
TEST_F(LoopDevice, DeviceTypeComesFromThePanelsCatalogueOrFromTheModelOutsideAPanel)
{
    TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), {Dt::dt326KM, Dt::dtQV122KM});
    TQVLoopDevice& device = panel.Add(Dt::dtQV122KM, 1);
    EXPECT_EQ(device.DeviceType(), Dt::dtQV122KM);
    device.SetRawTypeVariant(0);
    EXPECT_EQ(device.DeviceType(), Dt::dt326KM) << "the catalogue maps type code and variant";
    EXPECT_EQ(Make(Dt::dtQV122KM)->DeviceType(), Dt::dtQV122KM);
    EXPECT_EQ(TQVLoopDevice::GetDeviceTypeString(Dt::dt326KM), QStringLiteral("326KM Smoke and Heat Detector"));
}
