/*
 * Loads the product catalogue from a compressed XML file into one entry per panel type, then
 * builds a table of display names from those entries. The constructor reads the file first and
 * only then builds the names, so the table always matches what was read. A single installed
 * catalogue is reached through CfgDb, which is set by SetCfgDb or for a scope by ScopedCfgDb.
 */
#include "panel_model/catalogue/cfg_db.h"

#include "common/codecs/file_compression.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/catalogue/loop_device_cfg.h"

#include <QFileInfo>
#include <pugixml.hpp>

TCfgDb::TCfgDb(const QString& fileName)
{
    // With no file the map stays empty, and BuildNameTable then yields an empty table, so every
    // AsString gives "UNAVAILABLE".
    if (QFileInfo::exists(fileName))
        ReadCatalogue(fileName);
    BuildNameTable();
}

TCfgDb::~TCfgDb() = default;

void TCfgDb::ReadCatalogue(const QString& fileName)
{
    pugi::xml_document document;
    // Decompression and parse failures propagate as exceptions out of the constructor, so no
    // half-read catalogue is ever returned.
    XmlDocumentFromBytes(document, DecompressFileToStream(fileName));
    const pugi::xml_node root = document.document_element();
    if (QLatin1StringView(root.name()) != u"Configuration")
        return;
    // If no brand matches, brand stays a null pugixml node, whose children range is empty, so no
    // panels are read.
    pugi::xml_node brand;
    for (const pugi::xml_node candidate : root.children("Brand")) {
        if (QLatin1StringView(candidate.attribute("id").value()) == u"Quorvanta") {
            brand = candidate;
            break;
        }
    }
    for (const pugi::xml_node item : brand.children("Panel")) {
        auto panel = std::make_unique<TPanelCfg>();
        panel->FromXmlNode(item);
        const Epanel_Type panelType = panel->PanelType();
        // A second entry of the same panel type fails to insert and aborts the whole load with an
        // exception naming its id.
        if (!FConfigurationsDB.emplace(panelType, std::move(panel)).second) {
            throw QvException(QStringLiteral("Catalogue: Panel \"%1\" is listed twice")
                                  .arg(QString::fromUtf8(item.attribute("id").value())));
        }
    }
}

// The presence check makes the first name given to a value win, and values without a value name
// are never stored.
template <class E>
void TCfgDb::AddName(E value, const QString& displayName)
{
    // The first entry that names a value keeps it.
    if (EnumIsNamed(value) && !FNames.contains(EnumKey(value)))
        FNames.insert(EnumKey(value), displayName);
}

void TCfgDb::BuildNameTable()
{
    // Panel types are visited in ordinal order, so a device model or sub-model that several panels
    // name takes the name from the panel with the lowest ordinal.
    for (int ordinal = 0; ordinal < EnumCount<Epanel_Type>(); ++ordinal) {
        const TPanelCfg* panel = FindPanelCfg(static_cast<Epanel_Type>(ordinal));
        if (panel == nullptr)
            continue;
        AddName(panel->PanelType(), panel->name());
        for (const auto& variant : panel->AvailableVariants())
            AddName(variant->PanelVariant(), variant->name());
        for (const auto& device : panel->AvailableLoopDevices())
            AddName(device->DeviceType(), device->name());
        for (const auto& [subtype, displayName] : panel->AvailableLoopDeviceSubtypes())
            AddName(subtype, displayName);
    }
}

const TPanelCfg* TCfgDb::FindPanelCfg(Epanel_Type panelType) const
{
    const auto found = FConfigurationsDB.find(panelType);
    return found != FConfigurationsDB.end() ? found->second.get() : nullptr;
}

const TPanelCfg& TCfgDb::PanelCfg(Epanel_Type panelType) const
{
    if (const TPanelCfg* panel = FindPanelCfg(panelType))
        return *panel;
    throw QvException(QStringLiteral("Configuration does not contain panel type [%1]").arg(EnumOrdinal(panelType)));
}

SPanelSet_Type TCfgDb::SetOfAvailablePanels() const
{
    SPanelSet_Type panels;
    for (const auto& [panelType, panel] : FConfigurationsDB)
        panels.insert(panelType);
    return panels;
}

template <class E>
QString TCfgDb::NameOf(E value) const
{
    // An unnamed value cannot have a key in FNames, so it gets the same fallback text as a value
    // that no entry names.
    if (!EnumIsNamed(value))
        return QStringLiteral("UNAVAILABLE");
    return FNames.value(EnumKey(value), QStringLiteral("UNAVAILABLE"));
}

QString TCfgDb::AsString(Epanel_Type value) const
{
    return NameOf(value);
}

QString TCfgDb::AsString(Epanel_Variant value) const
{
    return NameOf(value);
}

QString TCfgDb::AsString(ELoopDevice_Type value) const
{
    return NameOf(value);
}

QString TCfgDb::AsString(ELoopDeviceSub_Type value) const
{
    return NameOf(value);
}

namespace {

// Not owned. It stays null until SetCfgDb or a ScopedCfgDb installs a catalogue.
const TCfgDb* installedCatalogue = nullptr;

} // namespace

const TCfgDb& CfgDb()
{
    if (installedCatalogue == nullptr)
        throw QvException(QStringLiteral("The product catalogue is not loaded"));
    return *installedCatalogue;
}

void SetCfgDb(const TCfgDb* catalogue)
{
    installedCatalogue = catalogue;
}

// Remembering the previous catalogue lets nested scopes restore it in reverse order; the catalogue
// must outlive this object.
ScopedCfgDb::ScopedCfgDb(const TCfgDb& catalogue) : previous_(installedCatalogue)
{
    installedCatalogue = &catalogue;
}

ScopedCfgDb::~ScopedCfgDb()
{
    installedCatalogue = previous_;
}
