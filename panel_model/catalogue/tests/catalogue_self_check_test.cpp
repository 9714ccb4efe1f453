// The rules the shipped catalogue (resources/catalogue/Configurations.xml, built into
// resources/Configurations.dat beside the program) is held to.
#include "common/codecs/file_compression.h"
#include "common/settings/version_number.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/loop_device_cfg.h"
#include "test_support/panel_model/catalogue_fixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>

namespace {

class ShippedCatalogue : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the catalogue is loaded before first and
    // second take references into it; a missing panel type fails the fixture itself.
    const TCfgDb catalogue{ShippedCatalogueFile()};
    const TPanelCfg& first = catalogue.PanelCfg(Epanel_Type::ptQV733);
    const TPanelCfg& second = catalogue.PanelCfg(Epanel_Type::ptQV736);
};

// The second family's firmware lines, in the order the firmware-version conversion steps.
const char* const kSecondFamilyLines[] = {"1.0.x", "1.10.x", "1.12.x", "1.13.x", "1.14.x"};

} // namespace

TEST_F(ShippedCatalogue, HoldsBothPanelTypesWithTheirVariantsAndCounts)
{
    EXPECT_EQ(catalogue.SetOfAvailablePanels(), (SPanelSet_Type{Epanel_Type::ptQV733, Epanel_Type::ptQV736}));
    EXPECT_EQ(first.SetOfAvailableVariants(), (SPanelVariant_Type{Epanel_Variant::pvQV763, Epanel_Variant::pvQV783}));
    EXPECT_EQ(second.SetOfAvailableVariants(),
              (SPanelVariant_Type{Epanel_Variant::pvQV736E, Epanel_Variant::pvQV736G, Epanel_Variant::pvQV736NE}));
    // Each variant must belong to the panel type it is filed under.
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB()) {
        for (const auto& variant : panel->AvailableVariants())
            EXPECT_EQ(GetRelevantPanelType(variant->PanelVariant()), panelType);
    }
    // Fixed counts of the shipped file; adding an entry there means updating them here.
    EXPECT_EQ(first.AvailableLoopDevices().size(), 34u);
    EXPECT_EQ(second.AvailableLoopDevices().size(), 47u);
    EXPECT_EQ(first.AvailableFirmwares().size(), 1u);
    EXPECT_EQ(second.AvailableFirmwares().size(), 5u);
    EXPECT_EQ(second.AvailableLoopDeviceSubtypes().size(), 16u);
    EXPECT_EQ(second.GetSetOfAvailableDeviceBases(),
              (SLoopDeviceBaseSet_Type{ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR,
                                       ELoopDeviceBase_Type::btRELAY, ELoopDeviceBase_Type::btSOUNDER,
                                       ELoopDeviceBase_Type::btADDRESSABLE}));
    EXPECT_FALSE(first.GetSetOfAvailableDeviceBases().empty());
    EXPECT_EQ(catalogue.AsString(Epanel_Type::ptQV736), u"QV736");
    EXPECT_EQ(catalogue.AsString(Epanel_Variant::pvQV736E), u"QV736-E");
}

TEST_F(ShippedCatalogue, EveryVariantHasAnInstallableDefaultSupply)
{
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB()) {
        for (const auto& variant : panel->AvailableVariants()) {
            SCOPED_TRACE(EnumValueName(variant->PanelVariant()).toStdString());
            EXPECT_NE(variant->DefaultPsu(), EpanelPsu_Type::pstNONE);
            EXPECT_TRUE(panel->AvailablePowerSupplyUnits().contains(variant->DefaultPsu()));
        }
    }
    EXPECT_EQ(second.GetPanelVariantCfg(Epanel_Variant::pvQV736E)->DefaultPsu(), EpanelPsu_Type::pstVEM46R62);
    EXPECT_EQ(second.GetPanelVariantCfg(Epanel_Variant::pvQV736G)->DefaultPsu(), EpanelPsu_Type::pstVEM72R62);
    // This supply is listed only for the first family.
    EXPECT_FALSE(second.AvailablePowerSupplyUnits().contains(EpanelPsu_Type::pstVEM183R62));
    EXPECT_TRUE(first.AvailablePowerSupplyUnits().contains(EpanelPsu_Type::pstVEM183R62));
}

TEST_F(ShippedCatalogue, VariantsEAndGOfferOneFirmwareOfEachLine)
{
    for (Epanel_Variant variant : {Epanel_Variant::pvQV736E, Epanel_Variant::pvQV736G}) {
        const auto& firmwares = second.GetPanelVariantCfg(variant)->AvailableFirmwares();
        for (const char* line : kSecondFamilyLines) {
            int matches = 0;
            for (const TFirmwareCfg* firmware : firmwares)
                matches += firmware->Version().compareTo(QLatin1StringView(line)) == 0 ? 1 : 0;
            EXPECT_EQ(matches, 1) << EnumValueName(variant).toStdString() << ' ' << line;
        }
    }
}

TEST_F(ShippedCatalogue, FirmwareVersionsAreConcreteFourPartVersions)
{
    pugi::xml_document document;
    // Reads the decompressed XML itself, so each "ver" attribute is checked as written rather than
    // as parsed.
    const QByteArray xml = DecompressFileToStream(ShippedCatalogueFile());
    ASSERT_TRUE(document.load_buffer(xml.constData(), static_cast<std::size_t>(xml.size())));
    const QRegularExpression fourParts(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    int count = 0;
    for (const pugi::xpath_node found : document.select_nodes("//Firmwares/Firmware")) {
        const QString version = QString::fromUtf8(found.node().attribute("ver").value());
        EXPECT_TRUE(fourParts.match(version).hasMatch()) << version.toStdString();
        ++count;
    }
    // Six in all: the first family's one firmware and the second family's five.
    EXPECT_EQ(count, 6);
}

TEST_F(ShippedCatalogue, LaterFirmwaresManageEveryModelOfEarlierOnes)
{
    // Converting a panel to a newer line keeps every device; converting back removes those the
    // older line does not manage.
    const auto& firmwares = second.GetPanelVariantCfg(Epanel_Variant::pvQV736E)->AvailableFirmwares();
    for (std::size_t i = 1; i < firmwares.size(); ++i) {
        const SLoopDeviceSet_Type earlier = firmwares[i - 1]->SetOfAvailableLoopDevices();
        // Earlier joined with later equals later only when every earlier model is also in the
        // later set.
        EXPECT_EQ(earlier | firmwares[i]->SetOfAvailableLoopDevices(), firmwares[i]->SetOfAvailableLoopDevices())
            << firmwares[i]->Id().toStdString();
    }
    const SLoopDeviceSet_Type vrtg{ELoopDevice_Type::dtVRTG322, ELoopDevice_Type::dtVRTG397, ELoopDevice_Type::dtVRTG5k};
    // The VRTG models first appear with the E variant's second firmware, which manages all three.
    EXPECT_FALSE(firmwares[0]->SetOfAvailableLoopDevices().contains(ELoopDevice_Type::dtVRTG322));
    EXPECT_EQ(firmwares[1]->SetOfAvailableLoopDevices() | vrtg, firmwares[1]->SetOfAvailableLoopDevices());
}

TEST_F(ShippedCatalogue, EveryModelIsListedAndItsIdsGiveItBack)
{
    SLoopDeviceSet_Type listed;
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB()) {
        // Type ids are collected per panel type, so the same id may appear in both families.
        QSet<int> typeIds;
        for (const auto& device : panel->AvailableLoopDevices()) {
            const ELoopDevice_Type model = device->DeviceType();
            SCOPED_TRACE(EnumValueName(model).toStdString());
            listed.insert(model);
            // Type id 0 maps to dtNONE and 255 is what GetDeviceTypeId gives for an unlisted
            // model, so a listed model must lie between them.
            EXPECT_GE(device->TypeId(), 1);
            EXPECT_LE(device->TypeId(), 254);
            EXPECT_GE(device->SubId(), 0);
            EXPECT_LE(device->SubId(), 255);
            EXPECT_NE(catalogue.AsString(model), u"UNAVAILABLE");
            const std::uint8_t typeId = panel->GetDeviceTypeId(model);
            if (panelType == Epanel_Type::ptQV733) {
                // The first family's pages carry no sub id: the type id alone must name the model.
                EXPECT_FALSE(typeIds.contains(typeId));
                EXPECT_EQ(panel->GetLoopDeviceType(typeId, 0), model);
            } else {
                EXPECT_EQ(panel->GetLoopDeviceType(typeId, panel->GetDeviceSubId(model)), model);
            }
            typeIds.insert(typeId);
        }
    }
    // Each model ordinal from 1 to 47 must be listed under at least one panel type.
    for (int ordinal = 1; ordinal <= 47; ++ordinal)
        EXPECT_TRUE(listed.contains(static_cast<ELoopDevice_Type>(ordinal))) << ordinal;
    EXPECT_FALSE(listed.contains(ELoopDevice_Type::dtNONE));
    EXPECT_FALSE(listed.contains(ELoopDevice_Type::dtUNKNOWN));
}

TEST_F(ShippedCatalogue, PanelLanguageFilesOfEveryFirmwareAreBesideTheProgram)
{
    // The files are looked for under the directory named by the QV_RUNTIME_DIR environment
    // variable.
    const QString folder = QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + QStringLiteral("/language/ENGLISH/");
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB()) {
        for (const auto& variant : panel->AvailableVariants()) {
            // Each variant must offer at least one firmware, or it has no language file to check.
            EXPECT_FALSE(variant->AvailableFirmwares().empty());
            for (const TFirmwareCfg* firmware : variant->AvailableFirmwares()) {
                // The file name is made from the variant's language prefix followed by the
                // firmware version written with '_'.
                const QString file = folder + QStringLiteral("ENGLISH_%1-%2.lcd")
                                                  .arg(variant->LanguageFilesPrefix(), firmware->Version().AsString(u'_'));
                EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            }
        }
    }
}
