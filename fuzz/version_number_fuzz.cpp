// Any text as a version number of the catalogue or a panel: parsing never fails on non-empty
// text, and the shown form parses back to a version that compares equal.
#include "common/settings/version_number.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TVersionNumber version;
    if (version.FromString(text) == text.isEmpty())
        std::abort();
    const TVersionNumber shown(version.AsString());
    if (shown.compareTo(version) != 0 || version.compareTo(shown) != 0)
        std::abort();
    return 0;
}
