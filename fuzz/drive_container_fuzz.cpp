// Feeds outside bytes to the thumb-drive container reader, plain and enciphered. Whatever it
// accepts, no section it hands out may reach past the data area, and a section placed at an
// offset that would wrap in 32 bits is refused.
#include "panel_link/qv_prog_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
const QString kKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const QString& key : {QString(), kKey}) {
        TQVProgFile file;
        if (!file.LoadFromBytes(raw, key)) {
            if (file.ErrorInfo().isEmpty())
                std::abort();
            continue;
        }
        const int count = file.CountAvailableEntries();
        for (int i = 0; i < count; ++i) {
            if (file.GetEntryData(static_cast<std::uint8_t>(i)).size() > file.TheFile().Data.size())
                std::abort();
        }
        if (!file.GetEntryData(static_cast<std::uint8_t>(count)).isEmpty())
            std::abort();
        if (file.AddEntry(1, 0xFFFFFFF0u, QByteArray(0x20, 'x')))
            std::abort();
    }
    return 0;
}
