// Feeds outside bytes to the firmware-package reader. An accepted package hands out only
// images that lie inside its image area and match their recorded CRC.
#include "panel_link/files/fw_package.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    TFWPackage package;
    if (!package.LoadPackBytes(raw, QStringLiteral("00112233445566778899AABBCCDDEEFF"))) {
        if (package.ErrorInfo().isEmpty() || package.CountAvailableFws() != 0)
            std::abort();
        return 0;
    }
    for (int i = 0; i < package.CountAvailableFws(); ++i) {
        const SFirmwarePackageEntry entry = package.Entry(static_cast<std::uint8_t>(i));
        const QByteArray image = package.GetFwData(static_cast<std::uint8_t>(i));
        if (static_cast<std::uint32_t>(image.size()) != entry.length
            || !TFWPackage::ImageMatchesRecordedCrc(image, entry.crc)) {
            std::abort();
        }
        (void)entry.VersionText();
        (void)package.FindFws(entry.productCode, entry.firmwareId);
    }
    return 0;
}
