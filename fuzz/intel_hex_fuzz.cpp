// Feeds outside text to the Intel HEX reader of the peripheral images: it either refuses the
// text with its own exception or yields exactly one 32 KB image, which then takes its stamps.
#include "common/settings/qv_exception.h"
#include "panel_link/boards/intel_hex_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    try {
        QByteArray image = PeripheralImage::FromIntelHex(text);
        if (image.size() != PeripheralImage::kSize)
            std::abort();
        PeripheralImage::StampForPeripheral(image, size % 2 == 0 ? PeripheralImage::kPstnBoardIndex : 1);
    } catch (const QvException&) {
    }
    return 0;
}
