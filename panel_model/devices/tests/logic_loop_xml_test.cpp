// Logic loops through XML: a loop holding every model reads back unchanged, and what a damaged
// file holds is refused with a clear error.
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

using Dt = ELoopDevice_Type;

// Writes logic loops to XML and reads them back, and checks how reading treats damaged documents.
// ListedModels and Populate build a loop with one device of every model the catalogue lists, each
// with settings that differ from the defaults. LoopXml turns that loop into bytes, and ReadLoopXml
// loads those bytes into a second panel so the two can be compared. DeviceElement and LoopElement
// assemble small hand-written documents for the damaged cases, where each error is a QvException
// whose text is compared exactly.
class LogicLoopXml : public ::testing::Test
{
protected:
    ModelServices services;
    ShippedCatalogue catalogue;
};

// Every model the panel's catalogue lists, allowed on the loop.
SLoopDeviceSet_Type ListedModels(const TCfgDb& catalogue, Epanel_Type panelType)
{
    // A model counts as listed when the panel's catalogue entry gives it a type id other than 255.
    SLoopDeviceSet_Type models;
    for (const SLoopDeviceModel& model : LoopDeviceModels()) {
        if (catalogue.PanelCfg(panelType).GetDeviceTypeId(model.type) != 255)
            models.insert(model.type);
    }
    return models;
}

// One device of every listed model, spread over the physical loops, with settings that differ
// from the defaults.
void Populate(const TLoopPanel& panel, const SLoopDeviceSet_Type& models)
{
    // Addresses step by two: 1, 3, 5 and so on. The physical loop is the address modulo the loop's
    // physical-loop count. With three physical loops, address 1 goes on loop 1, address 3 on loop
    // 0 and address 5 on loop 2. With one physical loop every device goes on loop 0.
    quint16 address = 1;
    for (const Dt type : models.values()) {
        const auto phisicalLoop = static_cast<quint8>(address % panel.Loop().PHISICAL_LOOPS_NUM());
        TQVLoopDevice& device = panel.Add(type, address, phisicalLoop);
        // Name, zone, verification count and external power are all taken from the address, so any
        // field lost or swapped on the way through XML changes the output.
        device.SetName(QStringLiteral("Device at %1").arg(address));
        device.SetDevZone(address);
        device.SetNumVerificheAvviso(static_cast<std::uint8_t>(address % 4));
        device.SetExtPwr(address % 2 == 0);
        // Bases are set only on models that need one. Every third address gets a sounder base and
        // the rest get relay bases.
        if (device.needsAbase())
            device.SetBaseType(address % 3 == 0 ? ELoopDeviceBase_Type::btSOUNDER : ELoopDeviceBase_Type::btRELAY);
        // Models with no input channel return null here and are left as they are. On the others,
        // the first input is disabled and one night threshold element is set to the address.
        if (TQVInputChannel* input = device.GetInputChannel(0)) {
            input->SetEnabled(false);
            input->SetThresholdNightElement(5, static_cast<std::uint8_t>(address));
        }
        address += 2;
    }
}

// Builds one device element on physical loop 0. Its deviceType is the enum ordinal, and `more` is
// inserted as extra attributes.
QByteArray DeviceElement(Dt type, int address, const char* more = "")
{
    return QStringLiteral(R"(<device onPhisicalLoop="0" deviceType="%1" addrOnLoop="%2" %3/>)")
        .arg(EnumOrdinal(type))
        .arg(address)
        .arg(QString::fromLatin1(more))
        .toLatin1();
}

// The default allowed list holds types 1 (dt326KM) and 10 (dtLH346). Passing an empty string
// leaves the loop with no allowed models.
QByteArray LoopElement(const QByteArray& devices, const char* allowed = R"(<allowedDeviceTypes><dev type="1"/><dev type="10"/></allowedDeviceTypes>)")
{
    return "<loop><devices max=\"128\">" + devices + "</devices>" + allowed + "</loop>";
}

} // namespace

TEST_F(LogicLoopXml, ALoopOfEveryModelReadsBackUnchanged)
{
    struct Case {
        Epanel_Type panelType;
        const char* firmware;
    };
    const Case cases[] = {
        {Epanel_Type::ptQV736, "1.14.2.0"},
        {Epanel_Type::ptQV736, "1.10.5.0"},
        {Epanel_Type::ptQV736, "1.0.34.0"},
        {Epanel_Type::ptQV733, "2.5.1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(EnumOrdinal(c.panelType)) << " at " << c.firmware);
        const SLoopDeviceSet_Type models = ListedModels(catalogue.catalogue(), c.panelType);
        const TLoopPanel saved(c.panelType, QString::fromLatin1(c.firmware), models);
        Populate(saved, models);
        ASSERT_EQ(saved.Loop().CountDevices(), models.size());
        const QByteArray xml = LoopXml(saved.Loop());

        const TLoopPanel reopened(c.panelType, QString::fromLatin1(c.firmware), {Dt::dt326KM});
        ReadLoopXml(reopened, xml);
        EXPECT_EQ(reopened.Loop().AvailableDeviceTypes(), models);
        EXPECT_EQ(reopened.Loop().CountDevices(), models.size());
        // The XML written from the re-read loop must match the first XML byte for byte.
        EXPECT_EQ(LoopXml(reopened.Loop()), xml);
    }
}

TEST_F(LogicLoopXml, EveryModelIsStoredWithItsClassAndModelNumber)
{
    const SLoopDeviceSet_Type models = ListedModels(catalogue.catalogue(), Epanel_Type::ptQV736);
    const TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"), models);
    Populate(panel, models);
    pugi::xml_document document;
    panel.Loop().ToXmlNode(document.append_child("loop"));
    int found = 0;
    for (const pugi::xml_node device : document.child("loop").child("devices").children("device")) {
        const auto type = static_cast<Dt>(device.attribute("deviceType").as_int());
        ASSERT_NE(FindLoopDeviceModel(type), nullptr);
        EXPECT_STREQ(device.attribute("dt").value(), FindLoopDeviceModel(type)->className);
        ++found;
    }
    // One device element is expected for each model listed for this panel type at this firmware.
    EXPECT_EQ(found, 45);
}

TEST_F(LogicLoopXml, DamagedDeviceListsAreRefusedWithAClearError)
{
    struct Case {
        const char* what;
        QByteArray xml;
        const char* error;
    };
    const Case cases[] = {
        {"no address", "<loop><devices><device onPhisicalLoop=\"0\" deviceType=\"1\"/></devices>"
                       "<allowedDeviceTypes><dev type=\"1\"/></allowedDeviceTypes></loop>",
         "Loop device without an address on logic loop 1"},
        {"address 0", LoopElement(DeviceElement(Dt::dt326KM, 0)), "Loop device address 0 is outside logic loop 1 (1 to 128)"},
        {"address 129", LoopElement(DeviceElement(Dt::dt326KM, 129)), "Loop device address 129 is outside logic loop 1 (1 to 128)"},
        {"two on one address", LoopElement(DeviceElement(Dt::dt326KM, 7) + DeviceElement(Dt::dtLH346, 7)),
         "Two loop devices at address 7 on logic loop 1"},
        {"a model the loop does not allow", LoopElement(DeviceElement(Dt::dt326M, 3)), "device found cannot be added to the panel"},
        {"no allowed models", LoopElement(DeviceElement(Dt::dt326KM, 3), ""), "device found cannot be added to the panel"},
        {"an unknown model", LoopElement(DeviceElement(static_cast<Dt>(48), 3)), "Unknown device type"},
        {"no model at all", LoopElement("<device onPhisicalLoop=\"0\" addrOnLoop=\"3\"/>"),
         "Device Type Code not found in xml, impossible to create new device"},
        {"a physical loop beyond the loop", LoopElement(DeviceElement(Dt::dt326KM, 3, "").replace("onPhisicalLoop=\"0\"", "onPhisicalLoop=\"3\"")),
         "TLogicLoop.AddRawDevice device passed is nil or pl index exceeds Phisical Loops array size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel is used for each case. Reading must throw, and ADD_FAILURE records any
        // document that loads without error. Valid addresses run from 1 to 128.
        const TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"));
        try {
            ReadLoopXml(panel, c.xml);
            ADD_FAILURE() << "read";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QString::fromLatin1(c.error));
        }
    }
}

TEST_F(LogicLoopXml, DevicesWithoutPhysicalLoopOrClassAreSkipped)
{
    const TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"));
    // The device with no onPhisicalLoop is skipped, and so is dtQV122K, a type with no class. That
    // leaves the devices at addresses 2 and 9, found at indexes 1 and 8.
    ReadLoopXml(panel, LoopElement(DeviceElement(Dt::dt326KM, 2) + R"(<device deviceType="1" addrOnLoop="4"/>)" +
                                   DeviceElement(Dt::dtQV122K, 5) + DeviceElement(Dt::dtLH346, 9)));
    EXPECT_EQ(panel.Loop().CountDevices(), 2);
    EXPECT_EQ(panel.Loop().GetDevice(1)->DeviceType(), Dt::dt326KM);
    EXPECT_EQ(panel.Loop().GetDevice(8)->DeviceType(), Dt::dtLH346);
    EXPECT_EQ(panel.Loop().GetDevice(8)->Parent(), &panel.Loop());
}

TEST_F(LogicLoopXml, AllowedModelsAboveTheLastKnownAreIgnored)
{
    const TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"));
    // Type 47 is dt372KW and is kept. Type 56 lies beyond the last known model and is dropped, and
    // the dev element with no type adds nothing either.
    ReadLoopXml(panel, LoopElement("", R"(<allowedDeviceTypes><dev type="47"/><dev type="56"/><dev/></allowedDeviceTypes>)"));
    EXPECT_EQ(panel.Loop().AvailableDeviceTypes(), SLoopDeviceSet_Type{Dt::dt372KW});
}

TEST_F(LogicLoopXml, ADeviceFromTypeCodeAloneTakesTheCataloguesDefaultVariant)
{
    const TLoopPanel panel(Epanel_Type::ptQV736, QStringLiteral("1.14.2.0"));
    // Type id 17 is dt326KM with variant 0 and dtQV122KM with variant 1.
    ReadLoopXml(panel, LoopElement(R"(<device onPhisicalLoop="1" typeCode="17" addrOnLoop="6"/>)"));
    // The element gives a typeCode but no variant, so the catalogue's default variant 0 picks
    // dt326KM. Address 6 is index 5, and the device lands on physical loop 1.
    EXPECT_EQ(panel.Loop().GetDevice(5)->ClassName(), QStringLiteral("TQVD326KM"));
    EXPECT_EQ(panel.Loop().PhisicalLoopOf(panel.Loop().GetDevice(5)), 1);
}
