/*
 * Builds panel-model objects from a type value or from an installation's XML. Loop devices go
 * straight to the loop-device model builders, panels and installations are chosen by the panel
 * type of the firmware configuration, and power supplies come from MakePsu.
 * CreateInstallationFromXml reads the master panel's type, variant and main-controller version
 * from the "panels" element, then finds the closest catalogue firmware and builds the installation
 * through CreateInstallation. It then adds each further panel with its own closest firmware of the
 * master's panel type, and only after that hands the whole element to the installation's
 * FromXmlNode. Each failure found here is raised as a QvException.
 */
#include "panel_model/catalogue/qv_stuff_factory.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_psu.h"

namespace {
// Put in front of every reason that FromXmlError turns into an error text.
const QString kFromXml = QStringLiteral("TQVStuffFactory.CreateInstallationFromXml: ");

// For example, "Exception no panels tag found" becomes "TQVStuffFactory.CreateInstallationFromXml:
// Exception no panels tag found".
QvException FromXmlError(const char* reason)
{
    return QvException(kFromXml + QLatin1String(reason));
}

// A configuration without a panel configuration gives ptNONE, which falls to the default branch of
// the creators' switches, so they raise instead of building.
Epanel_Type PanelTypeOf(const TFirmwareCfg& configuration)
{
    const TPanelCfg* panelCfg = configuration.RelevantPanelConfig();
    return panelCfg ? panelCfg->PanelType() : Epanel_Type::ptNONE;
}

// The main controller's version text among the first "max" children of a panel's "firmwares";
// empty when none of them is the main controller's with a version. false when the panel has
// no "firmwares" or it lacks "max".
bool ReadMainFirmwareVersion(const pugi::xml_node& panel, QString& version)
{
    // Cleared first so that an early return leaves no text from the caller's variable behind.
    version.clear();
    const pugi::xml_node firmwares = panel.child("firmwares");
    quint8 max = 0;
    if (!firmwares || !ReadXmlAttrByte(firmwares, "max", max))
        return false;
    // Only element children use up the "max" slots; text and comment nodes are passed over before
    // counting.
    int position = 0;
    for (const pugi::xml_node child : firmwares.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // With max = 2, the third element ends the search even when it is the main controller's
        // firmware.
        if (position++ >= max)
            break;
        quint8 mcuId = 0;
        if (std::string_view(child.name()) == "firmware" && ReadXmlAttrByte(child, "mcuId", mcuId) &&
            mcuId == EnumOrdinal(EMcuId_Type::mfMAIN_CTRL) && ReadXmlAttrStr(child, "version", version))
            return true;
    }
    // Also true when nothing matched; callers tell that case apart by the empty version.
    return true;
}
} // namespace

std::unique_ptr<TQVLoopDevice> TQVStuffFactory::CreateLoopDevice(const QString& deviceName, TNamed* owner, int idx,
                                                                 int addressOnLoop, ELoopDevice_Type deviceType,
                                                                 Epanel_Type pt, const TVersionNumber& pv)
{
    // Forwards the arguments unchanged and in the same order.
    return CreateLoopDeviceModel(deviceName, owner, idx, addressOnLoop, deviceType, pt, pv);
}

std::unique_ptr<TQVLoopDevice> TQVStuffFactory::CreateLoopDeviceFromXml(const pugi::xml_node& source, Epanel_Type pt,
                                                                        const TVersionNumber& pv)
{
    // Forwards unchanged; the element is read by the model builder.
    return CreateLoopDeviceModelFromXml(source, pt, pv);
}

std::unique_ptr<TQVPanel> TQVStuffFactory::CreatePanel(TNamed* owner, int idx, Epanel_Variant panelVariant,
                                                       const TFirmwareCfg& configuration, EpanelNet_Type networkRole)
{
    const Epanel_Type panelType = PanelTypeOf(configuration);
    // With a type whose display name is "QV736", the name becomes "QV736 Panel".
    const QString name = CfgDb().AsString(panelType) + QStringLiteral(" Panel");
    switch (panelType) {
    case Epanel_Type::ptQV733:
        return std::make_unique<TQV733P>(name, owner, idx, panelVariant, configuration, networkRole);
    case Epanel_Type::ptQV736:
        // The QV736 panel is built without networkRole, so the passed role is dropped for this
        // family.
        return std::make_unique<TQV736P>(name, owner, idx, panelVariant, configuration);
    default:
        throw QvException(QStringLiteral("Cannot Create Panel of passed Type"));
    }
}

std::unique_ptr<TQVPsu> TQVStuffFactory::CreatePsu(EpanelPsu_Type psuType, const QString& psuName)
{
    std::unique_ptr<TQVPsu> supply = MakePsu(psuType, psuName);
    // MakePsu's null result for a type without a model is turned into an exception, so this method
    // never returns null.
    if (!supply)
        throw QvException(QStringLiteral("Cannot Create Power Supply of passed Type"));
    return supply;
}

std::unique_ptr<TQVInstallation> TQVStuffFactory::CreateInstallation(TNamed* owner, int idx, Epanel_Variant panelVariant,
                                                                     const TFirmwareCfg& configuration)
{
    // The name follows the variant's panel type, while the class chosen below follows the
    // configuration's panel type.
    const QString name = CfgDb().AsString(GetRelevantPanelType(panelVariant)) + QStringLiteral(" Installation");
    switch (PanelTypeOf(configuration)) {
    case Epanel_Type::ptQV733:
        return std::make_unique<TQV733I>(name, owner, idx, panelVariant, configuration);
    case Epanel_Type::ptQV736:
        return std::make_unique<TQV736I>(name, owner, idx, panelVariant, configuration);
    default:
        throw QvException(QStringLiteral("Cannot Create installation of passed Type"));
    }
}

std::unique_ptr<TQVInstallation> TQVStuffFactory::CreateInstallationFromXml(const pugi::xml_node& source)
{
    if (!source)
        throw FromXmlError("Exception source node not assigned!");
    const pugi::xml_node panels = source.child("panels");
    if (!panels)
        throw FromXmlError("Exception no panels tag found");
    quint8 rawType = 0;
    // A missing rawType ends reading here, since nothing can be looked up without the master's
    // type.
    if (!ReadXmlAttrByte(panels, "rawType", rawType))
        throw FromXmlError("Master panel type not found, impossible to create installation from xml");
    // The byte is cast as it stands; a value the catalogue does not list finds no panel
    // configuration below and ends in "Installation Type not managed!".
    const auto masterType = static_cast<Epanel_Type>(rawType);

    auto variant = Epanel_Variant::pvNONE;
    QString version;
    // The first "panel" child is the master. Without one, the variant stays pvNONE and the version
    // stays empty, and the firmware search is still run with those values.
    if (const pugi::xml_node master = panels.child("panel")) {
        // A missing brand is accepted; only a brand that is present and not 0 is refused.
        if (quint8 brand = 0; ReadXmlAttrByte(master, "brand", brand) && brand != 0)
            throw FromXmlError("Wrong Brand for panel!");
        ReadXmlAttrEnum(master, "variant", variant);
        ReadMainFirmwareVersion(master, version);
    }
    // FindPanelCfg is asked only for a type the catalogue holds.
    const TPanelCfg* panelCfg = CfgDb().SetOfAvailablePanels().contains(masterType) ? CfgDb().FindPanelCfg(masterType) : nullptr;
    // The tests show how this picks a firmware: pvNONE with an empty version gives the highest of
    // every variant's latest firmware.
    const TFirmwareCfg* configuration = panelCfg ? panelCfg->SearchClosestFirmware(variant, version) : nullptr;
    if (configuration == nullptr)
        throw FromXmlError("Installation Type not managed!");
    std::unique_ptr<TQVInstallation> installation = CreateInstallation(nullptr, 0, variant, *configuration);

    // Without "num", count stays 0 and the loop below stops at once, so only the master is built.
    qint32 count = 0;
    ReadXmlAttrInt(panels, "num", count);
    // The master counts as position 0 and is skipped because CreateInstallation already made it.
    // With num = 3 and elements master, A, B, C, only A and B are added.
    int position = 0;
    for (const pugi::xml_node child : panels.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (position >= count)
            break;
        if (position++ == 0)
            continue;
        auto panelVariant = Epanel_Variant::pvNONE;
        auto role = EpanelNet_Type::pntMASTER;
        QString panelVersion;
        // A panel missing a "type" attribute, netType, variant, firmwares/max or a main-controller
        // version is skipped without an error; "type" is only checked for presence.
        if (!child.attribute("type") || !ReadXmlAttrEnum(child, "netType", role) ||
            !ReadXmlAttrEnum(child, "variant", panelVariant) || !ReadMainFirmwareVersion(child, panelVersion) ||
            panelVersion.isEmpty())
            continue;
        // Every further panel is looked up in the master's panel configuration; a panel with no
        // matching firmware is skipped.
        if (const TFirmwareCfg* panelConfiguration = panelCfg->SearchClosestFirmware(panelVariant, panelVersion))
            installation->AddPanel(QStringLiteral("noname"), panelVariant, *panelConfiguration, role);
    }
    // The element is read in only after every accepted panel has been added.
    installation->FromXmlNode(source);
    return installation;
}
