/*
 * Tests the power supply and battery model classes: each model's fixed ratings, how raw type
 * numbers read from a file map to models, and an XML round trip. Written serialises an object to
 * bytes under a "part" element. XmlDocumentFromBytes parses those bytes with pugixml, and
 * FromXmlNode on a generic or different model object restores the written values.
 */
#include "common/xml/xml_document_bytes.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/panel/power_models.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The element the object writes, as text.
QByteArray Written(const TNamed& object)
{
    return XmlBytesOf(object, "part");
}

} // namespace

TEST(PowerModels, SuppliesCarryTheirModelRatings)
{
    // Owning pointers keep each model next to the type and maximum output current it must report.
    struct Case {
        std::unique_ptr<TQVPsu> psu;
        EpanelPsu_Type type;
        qint32 maxOutput_mA;
    };
    Case cases[] = {
        {std::make_unique<TVEM46R62>(QStringLiteral("a")), EpanelPsu_Type::pstVEM46R62, 1500},
        {std::make_unique<TVEM72R62>(QStringLiteral("b")), EpanelPsu_Type::pstVEM72R62, 2500},
        {std::make_unique<TVEM183R62>(QStringLiteral("c")), EpanelPsu_Type::pstVEM183R62, 5500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.psu->PsuType(), c.type);
        EXPECT_EQ(c.psu->MaxOutputCurrent_mA(), c.maxOutput_mA);
        // All three supply models share the 240 V input and the 27.6 V output.
        EXPECT_DOUBLE_EQ(c.psu->InputVoltage_V(), 240.0);
        EXPECT_DOUBLE_EQ(c.psu->OutputVoltage_V(), 27.6);
    }
    // The display texts of supplies 1 and 2 are market names, not these class names.
    EXPECT_EQ(PanelPsuTypeAsString(cases[0].psu->PsuType()), u"VEP71R62");
}

TEST(PowerModels, BatteriesCarryTheirModelRatings)
{
    const TAK3590 small(QStringLiteral("Default battery 0"), nullptr, 0);
    const TAK35190 large(QStringLiteral("Default battery 1"), nullptr, 1);
    // For both batteries the type number matches the capacity in Ah: 7 for the smaller one, 17 for
    // the larger one.
    EXPECT_EQ(small.BatteryType(), 7);
    EXPECT_DOUBLE_EQ(small.Capacity_Ah(), 7.0);
    EXPECT_DOUBLE_EQ(small.Voltage_V(), 12.0);
    EXPECT_DOUBLE_EQ(small.MaxChargeCurrent_A(), 2.1);
    EXPECT_EQ(large.BatteryType(), 17);
    EXPECT_DOUBLE_EQ(large.Capacity_Ah(), 17.0);
    EXPECT_DOUBLE_EQ(large.MaxChargeCurrent_A(), 5.1);
    // The index passed to the constructor, 1, is kept.
    EXPECT_EQ(large.Idx(), 1);
}

TEST(PowerModels, RawTypesFromAFileThatNameNoModel)
{
    TQVPsu psu(QStringLiteral("read"));
    // Raw type 4 names no supply model and reads as pstNONE, while 3 maps to pstVEM183R62.
    psu.SetRawType(4);
    EXPECT_EQ(psu.PsuType(), EpanelPsu_Type::pstNONE);
    psu.SetRawType(3);
    EXPECT_EQ(psu.PsuType(), EpanelPsu_Type::pstVEM183R62);
    TQVBattery battery(QStringLiteral("read"), nullptr, 0);
    // A battery raw type of 38 is kept as it is, while 39 reads as 0.
    battery.SetRawType(39);
    EXPECT_EQ(battery.BatteryType(), 0);
    battery.SetRawType(38);
    EXPECT_EQ(battery.BatteryType(), 38);
}

TEST(PowerModels, RoundTripThroughXml)
{
    const TVEM72R62 psu(QStringLiteral("Default Psu"));
    const QByteArray psuXml = Written(psu);
    // Voltages are written as whole millivolts, so 240.0 V becomes inp_mV="240000" and 27.6 V
    // becomes out_mV="27600". The type number of this model is 2.
    EXPECT_TRUE(psuXml.contains(R"(dt="TVEM72R62" type="2" maxIout_mA="2500" inp_mV="240000" out_mV="27600")"))
        << psuXml.toStdString();
    pugi::xml_document document;
    XmlDocumentFromBytes(document, psuXml);
    // A plain TQVPsu takes its model from the type number it reads, so it reports pstVEM72R62
    // afterwards.
    TQVPsu readPsu(QString{});
    readPsu.FromXmlNode(document.child("part"));
    EXPECT_EQ(readPsu.PsuType(), EpanelPsu_Type::pstVEM72R62);
    EXPECT_EQ(readPsu.name(), u"Default Psu");
    EXPECT_DOUBLE_EQ(readPsu.OutputVoltage_V(), 27.6);

    const TAK35190 battery(QStringLiteral("Default battery 1"), nullptr, 1);
    const QByteArray batteryXml = Written(battery);
    EXPECT_TRUE(batteryXml.contains(R"(capacity_mAh="17000" voltage_mV="12000" maxIcharge_uA="5100")"))
        << batteryXml.toStdString();
    XmlDocumentFromBytes(document, batteryXml);
    // The 17 Ah battery's XML is read into the 7 Ah model, so the type, the index and the charge
    // current that were read override the class's own values.
    TAK3590 readBattery(QString{}, nullptr, 0);
    readBattery.FromXmlNode(document.child("part"));
    EXPECT_EQ(readBattery.BatteryType(), 17);
    EXPECT_EQ(readBattery.Idx(), 1);
    EXPECT_DOUBLE_EQ(readBattery.MaxChargeCurrent_A(), 5.1);
}
