// Any bytes as a programming page for the panel's page readers. Byte 0 picks the family and,
// unless its bit 1 is set, makes the page the reader's size with a closing checksum (so most
// inputs get past the sum test); byte 1 picks the reader; the rest is the page. A reader either
// refuses the page or takes it; it never crashes or reads outside the page, and a page it took
// is written again without fault.
#include "fuzz/fuzz_panels.h"
#include "panel_link/dst_table_page.h"
#include "panel_link/page_checksum.h"
#include "panel_link/periodic_test_page.h"
#include "panel_link/screen_saver_page.h"
#include "panel_link/threshold_sets_page.h"

#include <cstddef>
#include <cstdint>

namespace {
struct Reader {
    int size;
    bool (*read)(TQVPanel&, QByteArrayView);
    QByteArray (*write)(const TQVPanel&);
};

const Reader kReaders[] = {
    {64, [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 0, page); },
     [](const TQVPanel& p) { return ExportDstTablePage(p, 0); }},
    {64, [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 1, page); },
     [](const TQVPanel& p) { return ExportDstTablePage(p, 1); }},
    {64, ImportPeriodicTestPage, ExportPeriodicTestPage},
    {64, ImportThresholdSetsPage, ExportThresholdSetsPage},
    {256, ImportScreenSaverPage, ExportScreenSaverPage},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzPanels panels;
    if (size < 2)
        return 0;
    const Reader& reader = kReaders[data[1] % std::size(kReaders)];
    QByteArray page(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    if ((data[0] & 2) == 0) {
        page.resize(reader.size, '\0');
        SealPage(page);
    }
    TQVPanel& panel = panels.Panel(data[0]);
    if (reader.read(panel, page))
        (void)reader.write(panel);
    return 0;
}
