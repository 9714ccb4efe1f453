/*
 * Cuts one slice of a prepared strings file, adds the slice number in front when asked, and pads
 * past the end of the file with zeros.
 */
#include "panel_link/config_pages/string_pages.h"

#include <algorithm>

namespace {
QByteArray Slice(QByteArrayView strings, int n, qsizetype sliceSize, bool numbered)
{
    QByteArray page;
    // The char cast keeps only the low byte of n.
    if (numbered)
        page.append(static_cast<char>(n));
    // Clamping keeps start inside the file, so a slice wholly past the end is all zeros. For
    // example, a 100-byte file with slice size 64 and n = 1 gives bytes 64 to 99 followed by 28
    // zeros.
    const qsizetype start = std::clamp<qsizetype>(sliceSize * n, 0, strings.size());
    const qsizetype taken = std::min(sliceSize, strings.size() - start);
    page.append(strings.sliced(start, taken));
    page.append(sliceSize - taken, '\0');
    return page;
}
} // namespace

QByteArray SliceMainCtrlStringsPage(QByteArrayView strings, int n)
{
    return Slice(strings, n, 64, true);
}

QByteArray SliceQv736StringsPage(QByteArrayView strings, int n)
{
    return Slice(strings, n, 256, true);
}

QByteArray SliceDisplayStringsPage(QByteArrayView strings, int n)
{
    return Slice(strings, n, 64, false);
}
