// Any bytes as the catalogue's XML (compressed as the build does): reading either succeeds or
// raises a QvException, and every query of the catalogue then answers without fault.
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <zlib.h>

namespace {

// Drives every lookup over each panel type in the parsed catalogue. Results are discarded; only
// completing without a fault matters.
void Query(const TCfgDb& catalogue)
{
    for (const auto& [panelType, panel] : catalogue.ConfigurationsDB()) {
        catalogue.AsString(panelType);
        for (int typeId = 0; typeId < 256; ++typeId)
            panel->GetLoopDeviceType(static_cast<std::uint8_t>(typeId), static_cast<std::uint8_t>(typeId * 7));
        for (int ordinal = 0; ordinal < 256; ++ordinal) {
            // Every byte value is cast to the enum types, whatever enumerators they declare.
            const auto variant = static_cast<Epanel_Variant>(ordinal);
            panel->GetDeviceTypeId(static_cast<ELoopDevice_Type>(ordinal));
            panel->CreateStringListOfAvailableFirmwares(variant);
            // The versions are empty, well-formed, non-numeric and one with an empty component.
            for (const char* version : {"", "1.14.3", "x", "1..2"})
                panel->SearchClosestFirmware(variant, QLatin1StringView(version));
        }
        for (const auto& firmware : panel->AvailableFirmwares())
            firmware->SetOfAvailableLoopDevices();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Configurations.dat"));
    // compressBound sizes the buffer for the worst case. compress then lowers compressedSize to
    // the real length, which truncate applies.
    uLongf compressedSize = compressBound(static_cast<uLong>(size));
    QByteArray compressed(static_cast<qsizetype>(compressedSize), '\0');
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize, data, static_cast<uLong>(size)) != Z_OK)
        return 0;
    compressed.truncate(static_cast<qsizetype>(compressedSize));
    QFile file(path);
    // The static directory is reused across runs, and Truncate replaces the previous input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(compressed);
    file.close();
    // Only QvException is caught, so any other exception escapes the fuzz entry.
    try {
        const TCfgDb catalogue(path);
        Query(catalogue);
    } catch (const QvException&) {
        // damaged catalogue: refused with its text
    }
    return 0;
}
