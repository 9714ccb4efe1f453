/*
 * Writes catalogue files for tests and dumps a loaded catalogue as text. A small catalogue is
 * written as XML into its own temporary folder and compressed next to it, and the folder lives as
 * long as the CatalogueFile. The dump walks each panel configuration, then a name table built from
 * four enumerations.
 */
#include "test_support/panel_model/catalogue_fixture.h"

#include "common/codecs/file_compression.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/loop_device_cfg.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <cstdlib>

QString ShippedCatalogueFile()
{
    // The path is built from QV_RUNTIME_DIR, so that variable has to be set in the test
    // environment.
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + QStringLiteral("/resources/Configurations.dat");
}

CatalogueFile::CatalogueFile(const QByteArray& xml)
{
    // The XML is written first because CompressFile reads it from that file and writes the
    // compressed copy whose path path() gives.
    const QString source = dir_.filePath(QStringLiteral("Configurations.xml"));
    QFile file(source);
    if (file.open(QIODevice::WriteOnly))
        file.write(xml);
    file.close();
    path_ = dir_.filePath(QStringLiteral("Configurations.dat"));
    CompressFile(source, path_);
}

namespace {

// A value's name, or its number when it names none.
template <class E>
QString NameOrNumber(E value)
{
    // Lets an enumeration value with no name still show up in the dump as its ordinal number.
    return EnumIsNamed(value) ? EnumValueName(value) : QString::number(EnumOrdinal(value));
}

template <class E>
QString JoinNames(const EnumSet<E>& set)
{
    QStringList names;
    for (E value : set.values())
        names << NameOrNumber(value);
    // Joins the names with commas and no spaces, in the order values() gives them.
    return names.join(u',');
}

template <class E>
void DumpDisplayNames(QTextStream& out, const char* label, const std::map<E, QString>& names)
{
    for (const auto& [value, displayName] : names)
        out << "  " << label << ' ' << NameOrNumber(value) << '=' << displayName << '\n';
}

void DumpPanel(QTextStream& out, const TPanelCfg& panel)
{
    // Each panel's block keeps a fixed order: the header line, then data sheets, power supplies,
    // devices, subtypes, bases, firmwares and variants, each indented by two spaces.
    out << "panel " << NameOrNumber(panel.PanelType()) << " name=" << panel.name() << '\n';
    for (const auto& [language, fileName] : panel.AvailableDataSheets())
        out << "  datasheet " << language << '=' << fileName << '\n';
    DumpDisplayNames(out, "psu", panel.AvailablePowerSupplyUnits());
    for (const auto& device : panel.AvailableLoopDevices()) {
        out << "  device " << NameOrNumber(device->DeviceType()) << " name=" << device->name()
            << " typeId=" << device->TypeId() << " subId=" << device->SubId()
            << " datasheet=" << device->DataSheetFilename() << '\n';
    }
    DumpDisplayNames(out, "subtype", panel.AvailableLoopDeviceSubtypes());
    DumpDisplayNames(out, "base", panel.AvailableLoopDeviceBases());
    for (const auto& firmware : panel.AvailableFirmwares()) {
        QStringList devices;
        for (const TLoopDeviceCfg* device : firmware->LoopDevices())
            devices << NameOrNumber(device->DeviceType());
        // The version is printed with dots between its parts, and each firmware lists its devices,
        // bases and subtypes as comma-joined names.
        out << "  firmware id=" << firmware->Id() << " name=" << firmware->name()
            << " ver=" << firmware->Version().AsString(u'.') << " deny=" << firmware->DowngradeIsDeniedBelowVersion()
            << " devices=" << devices.join(u',') << " bases=" << JoinNames(firmware->SetOfAvailableDeviceBases())
            << " subtypes=" << JoinNames(firmware->SetOfAvailableDeviceSubtypes()) << '\n';
    }
    for (const auto& variant : panel.AvailableVariants()) {
        QStringList firmwares;
        for (const TFirmwareCfg* firmware : variant->AvailableFirmwares())
            firmwares << firmware->Id();
        out << "  variant " << NameOrNumber(variant->PanelVariant()) << " name=" << variant->name()
            << " languageFilesPrefix=" << variant->LanguageFilesPrefix()
            << " firmwareFilePrefix=" << variant->FirmwareFilePrefix() << " psu=" << NameOrNumber(variant->DefaultPsu())
            << " firmwares=" << firmwares.join(u',') << '\n';
    }
}

// Every key the name table can hold, with its display name when the catalogue has one.
template <class E>
void CollectNames(const TCfgDb& catalogue, QMap<QString, QString>& names)
{
    // Tries every ordinal from 0 to EnumCount minus 1, so keys are listed even for values that no
    // panel configuration uses.
    for (int ordinal = 0; ordinal < EnumCount<E>(); ++ordinal) {
        const auto value = static_cast<E>(ordinal);
        const QString displayName = catalogue.AsString(value);
        // A display name equal to "UNAVAILABLE" is taken to mean the catalogue has no name for
        // that key, and the key is left out.
        if (displayName != u"UNAVAILABLE")
            names.insert(EnumKey(value), displayName);
    }
}

} // namespace

QString DumpCatalogue(const TCfgDb& catalogue)
{
    QString text;
    QTextStream out(&text);
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB())
        DumpPanel(out, *panel);
    out << "names\n";
    // The QMap sorts the keys, so the name table comes out in key order whatever the enumeration
    // order. A key seen again in a later enumeration replaces the earlier display name.
    QMap<QString, QString> names; // by key
    CollectNames<Epanel_Type>(catalogue, names);
    CollectNames<Epanel_Variant>(catalogue, names);
    CollectNames<ELoopDevice_Type>(catalogue, names);
    CollectNames<ELoopDeviceSub_Type>(catalogue, names);
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry)
        out << "  " << entry.key() << '=' << entry.value() << '\n';
    // The stream is flushed so that all buffered output has reached text before it is returned.
    out.flush();
    return text;
}
