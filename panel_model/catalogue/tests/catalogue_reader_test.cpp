/*
 * Checks how TCfgDb loads a catalogue file and answers queries. A missing file gives an empty
 * catalogue, a damaged stream or damaged XML raises, and a repeated key ends the loading. The
 * tests also pin the lookups of device models by type and sub id, of the closest firmware, and of
 * variant prefixes. Most tests write a small catalogue through CatalogueFile, usually one QV736
 * panel wrapped by OnePanel, and read it back; a few use the shipped catalogue instead.
 */
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/loop_device_cfg.h"
#include "test_support/panel_model/catalogue_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A catalogue with one second-family panel whose body is given.
QByteArray OnePanel(const QByteArray& body)
{
    // The panel's id is ptQV736, so Panel736 finds it in the loaded catalogue.
    return "<Configuration><Brand id=\"Quorvanta\"><Panel id=\"ptQV736\" name=\"QV736\">" + body +
           "</Panel></Brand></Configuration>";
}

// A load that succeeds returns "(no error)", which compares unequal to every expected message.
QString ReadError(const QString& path)
{
    try {
        TCfgDb catalogue(path);
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}

const TPanelCfg& Panel736(const TCfgDb& catalogue)
{
    // PanelCfg raises for a type the catalogue lacks, so a file without ptQV736 fails the test
    // with an exception rather than a null reference.
    return catalogue.PanelCfg(Epanel_Type::ptQV736);
}

} // namespace

TEST(CatalogueReader, MissingFileGivesAnEmptyCatalogue)
{
    QTemporaryDir dir;
    const TCfgDb catalogue(dir.filePath(QStringLiteral("Configurations.dat")));
    EXPECT_TRUE(catalogue.SetOfAvailablePanels().empty());
    // No exception for a missing file; every name lookup then answers "UNAVAILABLE".
    EXPECT_EQ(catalogue.AsString(Epanel_Type::ptQV736), u"UNAVAILABLE");
}

TEST(CatalogueReader, TruncatedOrCorruptStreamRaisesTheDecompressionText)
{
    QFile shipped(ShippedCatalogueFile());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Configurations.dat"));
    // Three damaged inputs: the first half of the shipped file, plain text and an empty file. All
    // three must give the same text, trailing space included.
    for (const QByteArray& damaged : {whole.left(whole.size() / 2), QByteArray("not zlib at all"), QByteArray()}) {
        QFile file(path);
        // Truncate matters here: without it, the 15-byte second write would leave the tail of the
        // longer first write in place.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_EQ(ReadError(path), u"File DeCompression to Stream failed ");
    }
}

TEST(CatalogueReader, DamagedXmlRaisesTheParserReason)
{
    // The Panel element is never closed. Only the presence of some parser reason is checked, not
    // its wording.
    const CatalogueFile file("<Configuration><Brand id=\"Quorvanta\"><Panel id=\"ptQV736\"></Brand>");
    const QString error = ReadError(file.path());
    EXPECT_NE(error, u"(no error)");
    EXPECT_FALSE(error.isEmpty());
}

TEST(CatalogueReader, RepeatedKeysEndTheLoading)
{
    struct Case {
        QByteArray xml;
        const char* error;
    };
    const Case cases[] = {
        {"<Configuration><Brand id=\"Quorvanta\"><Panel id=\"ptQV736\"/><Panel id=\"ptQV736\" name=\"again\"/>"
         "</Brand></Configuration>",
         "Catalogue: Panel \"ptQV736\" is listed twice"},
        {OnePanel("<PowerSupplyUnits><PowerSupply id=\"pstVEM46R62\"/><PowerSupply id=\"pstVEM46R62\"/>"
                  "</PowerSupplyUnits>"),
         "Catalogue panel ptQV736: PowerSupply \"pstVEM46R62\" is listed twice"},
        {OnePanel("<LoopDeviceSubtypes><LoopDeviceSubtype id=\"dst112FD\"/><LoopDeviceSubtype id=\"dst112FD\"/>"
                  "</LoopDeviceSubtypes>"),
         "Catalogue panel ptQV736: LoopDeviceSubtype \"dst112FD\" is listed twice"},
        {OnePanel("<LoopDeviceBases><LoopDeviceBase id=\"btNORMAL\"/><LoopDeviceBase id=\"btNORMAL\"/>"
                  "</LoopDeviceBases>"),
         "Catalogue panel ptQV736: LoopDeviceBase \"btNORMAL\" is listed twice"},
        // Two names of no value are both kept as 255, so they collide too.
        {OnePanel("<LoopDeviceBases><LoopDeviceBase id=\"btA\"/><LoopDeviceBase id=\"btB\"/></LoopDeviceBases>"),
         "Catalogue panel ptQV736: LoopDeviceBase \"btB\" is listed twice"},
    };
    for (const Case& c : cases) {
        // Each case gets its own file. Loading must stop with exactly that text, which names the
        // second entry of the repeated key.
        const CatalogueFile file(c.xml);
        EXPECT_EQ(ReadError(file.path()), QLatin1StringView(c.error));
    }
}

TEST(CatalogueReader, NoCatalogueWithoutConfigurationElementOrQuorvantaBrand)
{
    // One file has the wrong root element; the other has no brand whose id is Quorvanta. Both load
    // without an exception and hold no panel.
    for (const QByteArray& xml : {QByteArray("<Catalogue><Brand id=\"Quorvanta\"><Panel id=\"ptQV736\"/></Brand></Catalogue>"),
                                  QByteArray("<Configuration><Brand id=\"Other\"><Panel id=\"ptQV736\"/></Brand>"
                                             "<Brand><Panel id=\"ptQV733\"/></Brand></Configuration>")}) {
        const CatalogueFile file(xml);
        EXPECT_TRUE(TCfgDb(file.path()).SetOfAvailablePanels().empty());
    }
}

TEST(CatalogueReader, PanelWithoutIdIsFiledUnderNone)
{
    const CatalogueFile file("<Configuration><Brand id=\"Quorvanta\"><Panel name=\"Nameless\"/></Brand></Configuration>");
    const TCfgDb catalogue(file.path());
    EXPECT_EQ(catalogue.SetOfAvailablePanels(), SPanelSet_Type{Epanel_Type::ptNONE});
    // The panel without an id is kept, under ptNONE, along with its name.
    EXPECT_EQ(catalogue.AsString(Epanel_Type::ptNONE), u"Nameless");
    EXPECT_EQ(catalogue.AsString(Epanel_Type::ptQV736), u"UNAVAILABLE");
    try {
        catalogue.PanelCfg(Epanel_Type::ptQV736);
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), u"Configuration does not contain panel type [3]");
    }
}

TEST(CatalogueReader, SectionsAreReadInTheirFixedOrder)
{
    // Variants stand before firmwares and firmwares before loop devices: references still
    // resolve. A firmware's model listed only under the other panel type resolves to nothing.
    const CatalogueFile file(R"(<Configuration><Brand id="Quorvanta">
      <Panel id="ptQV733"><LoopDevices><LoopDevice id="dtKEW322" typeId="6"/></LoopDevices></Panel>
      <Panel id="ptQV736">
        <Variants><Variant id="pvQV736E"><ManagedFirmwares><Firmware ref="F1"/></ManagedFirmwares></Variant></Variants>
        <Firmwares><Firmware id="F1" ver="1.0.1.0"><ManagedLoopDevices>
          <LoopDevice ref="dt326KM"/><LoopDevice ref="dtKEW322"/></ManagedLoopDevices></Firmware></Firmwares>
        <LoopDevices><LoopDevice id="dt326KM" typeId="1"/></LoopDevices>
      </Panel></Brand></Configuration>)");
    const TCfgDb catalogue(file.path());
    const TPanelVariantCfg* variant = Panel736(catalogue).GetPanelVariantCfg(Epanel_Variant::pvQV736E);
    ASSERT_NE(variant, nullptr);
    ASSERT_EQ(variant->AvailableFirmwares().size(), 1u);
    EXPECT_EQ(variant->AvailableFirmwares()[0]->SetOfAvailableLoopDevices(),
              SLoopDeviceSet_Type{ELoopDevice_Type::dt326KM});
    // Both the firmware and the variant point back to the panel configuration the catalogue holds,
    // compared by address.
    EXPECT_EQ(variant->AvailableFirmwares()[0]->RelevantPanelConfig(), &Panel736(catalogue));
    EXPECT_EQ(variant->RelevantPanelConfig(), &Panel736(catalogue));
}

TEST(CatalogueReader, UnknownValueNameIsHeldAsAByteThatMatchesNothing)
{
    const CatalogueFile file(OnePanel(R"(<LoopDevices><LoopDevice id="dtFUTURE" name="Future" typeId="200"/></LoopDevices>
        <Variants><Variant id="pvFUTURE"><PowerSupply ref="pstFUTURE"/></Variant></Variants>)"));
    const TCfgDb catalogue(file.path());
    const TPanelCfg& panel = Panel736(catalogue);
    EXPECT_EQ(EnumOrdinal(panel.AvailableLoopDevices()[0]->DeviceType()), 255);
    EXPECT_EQ(EnumOrdinal(panel.AvailableVariants()[0]->PanelVariant()), 255);
    EXPECT_EQ(EnumOrdinal(panel.AvailableVariants()[0]->DefaultPsu()), 255);
    // The entry is still found by its type id even though its model name is unknown, so the lookup
    // yields the 255 model.
    EXPECT_EQ(panel.GetLoopDeviceType(200, 0), static_cast<ELoopDevice_Type>(255));
    EXPECT_EQ(catalogue.AsString(static_cast<ELoopDevice_Type>(255)), u"UNAVAILABLE");
}

TEST(CatalogueReader, DeviceModelOfAPanelSideTypeIdAndSubId)
{
    const CatalogueFile file(OnePanel(R"(<LoopDevices>
        <LoopDevice id="dt326KM" typeId="17" subId="0"/>
        <LoopDevice id="dtQV122KM" typeId="17" subId="1"/>
        <LoopDevice id="dtKEW322" typeId="65" subId="4"/>
        <LoopDevice id="dtQV122KM" typeId="99" subId="9"/></LoopDevices>)"));
    const TCfgDb catalogue(file.path());
    const TPanelCfg& panel = Panel736(catalogue);
    struct Case {
        std::uint8_t typeId, subId;
        ELoopDevice_Type expected;
    };
    // A type id of 0 gives dtNONE, while a type id that no entry lists gives dtUNKNOWN.
    const Case cases[] = {
        {0, 1, ELoopDevice_Type::dtNONE},       {17, 0, ELoopDevice_Type::dt326KM},
        {17, 1, ELoopDevice_Type::dtQV122KM},   {17, 7, ELoopDevice_Type::dt326KM}, // no sub id match: the first
        {65, 0, ELoopDevice_Type::dtKEW322},    // a single entry whatever the sub id
        {66, 0, ELoopDevice_Type::dtUNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel.GetLoopDeviceType(c.typeId, c.subId), c.expected) << int(c.typeId) << '/' << int(c.subId);
    EXPECT_EQ(panel.GetDeviceTypeId(ELoopDevice_Type::dtQV122KM), 17); // the first entry of the model
    EXPECT_EQ(panel.GetDeviceSubId(ELoopDevice_Type::dtQV122KM), 1);
    // A model that is not listed gives type id 255 and sub id 0.
    EXPECT_EQ(panel.GetDeviceTypeId(ELoopDevice_Type::dtLH346), 255);
    EXPECT_EQ(panel.GetDeviceSubId(ELoopDevice_Type::dtLH346), 0);
    // 65 has a single entry, whose sub id is 4; 66 has none, which gives 0.
    EXPECT_EQ(panel.GetDefaultSubIdForDevice(65), 4);
    EXPECT_EQ(panel.GetDefaultSubIdForDevice(66), 0);
}

TEST(CatalogueReader, ClosestFirmware)
{
    const CatalogueFile file(OnePanel(R"(<Firmwares>
        <Firmware id="A" ver="1.14.0.0"/><Firmware id="B" ver="1.14.2.0"/><Firmware id="C" ver="1.10.5.0"/>
        <Firmware id="D" ver="1.13.1.0"/></Firmwares>
      <Variants>
        <Variant id="pvQV736E"><ManagedFirmwares><Firmware ref="A"/><Firmware ref="C"/></ManagedFirmwares></Variant>
        <Variant id="pvQV736G"><ManagedFirmwares><Firmware ref="B"/><Firmware ref="D"/></ManagedFirmwares></Variant>
        <Variant id="pvQV736NE"/>
      </Variants>)"));
    const TCfgDb catalogue(file.path());
    const TPanelCfg& panel = Panel736(catalogue);
    // A null firmware becomes "-", so a missing result compares as text in the failure message.
    auto id = [](const TFirmwareCfg* firmware) { return firmware != nullptr ? firmware->Id() : QStringLiteral("-"); };
    struct Case {
        Epanel_Variant variant;
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        // Neither matches 1.14.3 or 1.14.3.x; both match 1.14.x, and G's higher version wins.
        {Epanel_Variant::pvNONE, "1.14.3", "B"},
        {Epanel_Variant::pvNONE, "", "B"},            // the highest of every variant's latest
        {Epanel_Variant::pvQV736E, "", "A"},
        {Epanel_Variant::pvQV736E, "1.10.5", "C"},    // exact
        {Epanel_Variant::pvQV736E, "1.12.0", "A"},    // 1.x: the first of the variant's list
        {Epanel_Variant::pvQV736E, "2.0", "A"},       // x: anything
        {Epanel_Variant::pvQV736G, "1.13.9.9", "D"},
        {Epanel_Variant::pvQV736NE, "1.14", "-"},     // a variant without firmwares
        {Epanel_Variant::pvQV763, "1.14", "-"},       // a variant the panel type does not list
    };
    for (const Case& c : cases)
        EXPECT_EQ(id(panel.SearchClosestFirmware(c.variant, QLatin1StringView(c.version))), QLatin1StringView(c.expected))
            << EnumValueName(c.variant).toStdString() << ' ' << c.version;
    EXPECT_EQ(id(panel.SearchFirmware(Epanel_Variant::pvQV736G, QStringLiteral("1.13.x"))), u"D");
    EXPECT_EQ(id(panel.SearchFirmware(Epanel_Variant::pvQV736G, QStringLiteral("1.12.x"))), u"-");

    const QList<SFirmwareListItem> list = panel.CreateStringListOfAvailableFirmwares(Epanel_Variant::pvQV736G);
    ASSERT_EQ(list.size(), 2);
    // The list for G holds B and then D, each shown with its full version text.
    EXPECT_EQ(list[0].VersionText, u"1.14.2.0");
    EXPECT_EQ(id(list[1].Firmware), u"D");
    // pvQV783 is not listed in this catalogue, which gives an empty list.
    EXPECT_TRUE(panel.CreateStringListOfAvailableFirmwares(Epanel_Variant::pvQV783).isEmpty());
}

TEST(CatalogueReader, VariantKeepsItsFirmwarePrefixOnlyWithManagedFirmwares)
{
    const CatalogueFile file(OnePanel(R"(<Variants>
        <Variant id="pvQV736E" firmwareFilePrefix="E_FW" languageFilesPrefix="E"><ManagedFirmwares/></Variant>
        <Variant id="pvQV736G" firmwareFilePrefix="G_FW" languageFilesPrefix="G"/></Variants>)"));
    const TCfgDb catalogue(file.path());
    const TPanelCfg& panel = Panel736(catalogue);
    EXPECT_EQ(panel.GetPanelVariantCfg(Epanel_Variant::pvQV736E)->FirmwareFilePrefix(), u"E_FW");
    EXPECT_EQ(panel.GetPanelVariantCfg(Epanel_Variant::pvQV736G)->FirmwareFilePrefix(), u"");
    EXPECT_EQ(panel.GetPanelVariantCfg(Epanel_Variant::pvQV736G)->LanguageFilesPrefix(), u"G");
}

TEST(CatalogueReader, OnlyLoopDeviceEntriesCanBeWritten)
{
    const TCfgDb catalogue(ShippedCatalogueFile());
    const TPanelCfg& panel = Panel736(catalogue);
    pugi::xml_document document;
    panel.AvailableLoopDevices()[0]->ToXmlNode(document.append_child("LoopDevice"));
    const pugi::xml_node written = document.child("LoopDevice");
    EXPECT_STREQ(written.attribute("id").value(), "dt326KM");
    EXPECT_STREQ(written.attribute("typeId").value(), "17");
    EXPECT_STREQ(written.attribute("subId").value(), "0");
    // The "dt" attribute holds the entry's class name.
    EXPECT_STREQ(written.attribute("dt").value(), "TLoopDeviceCfg");

    struct Case {
        const TNamed* entry;
        const char* error;
    };
    const Case cases[] = {
        {&panel, "Not Implemented TPanelCfg.ToXmlNode"},
        {panel.AvailableVariants()[0].get(), "Not Implemented TPanelVariantCfg.ToXmlNode"},
        {panel.AvailableFirmwares()[0].get(), "Not Implemented TFirmwareCfg.ToXmlNode"},
    };
    for (const Case& c : cases) {
        try {
            // Each call writes into its own new element of the same document.
            c.entry->ToXmlNode(document.append_child("entry"));
            // Reached only when no exception was raised; the expected text then serves as the
            // failure message.
            ADD_FAILURE() << c.error;
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QLatin1StringView(c.error));
        }
    }
}
