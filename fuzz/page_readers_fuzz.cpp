// Any bytes as a programming page for the panel's page readers. Byte 0 picks the family and,
// unless its bit 1 is set, makes the page the reader's size with a closing checksum (so most
// inputs get past the sum test); byte 1 picks the reader; the rest is the page. A reader either
// refuses the page or takes it; it never crashes or reads outside the page, and a page it took
// is written again without fault.
#include "common/codecs/byte_sums.h"
#include "fuzz/fuzz_panels.h"
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/pstn_board_image.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/page_codec/page_catalogue.h"
#include "panel_link/page_codec/page_checksum.h"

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
    {64, [](TQVPanel& p, QByteArrayView page) { return ImportZonePage(p, 1, page); },
     [](const TQVPanel& p) { return ExportZonePage(p, 1); }},
    {64, ImportPstnSiaCodesPage, ExportPstnSiaCodesPage},
    {64, ImportPstnCidCodesPage, ExportPstnCidCodesPage},
    {64, ImportPstnEventTargetsPage, ExportPstnEventTargetsPage},
    {64, ImportPstnEventMessagesPage, ExportPstnEventMessagesPage},
    {64, ImportIpEventsPage, ExportIpEventsPage},
    {768, ImportPstnAddressBookLabelsPage, ExportPstnAddressBookLabelsPage},
    {768, ImportPstnMessageLabelsPage, ExportPstnMessageLabelsPage},
    {256, [](TQVPanel& p, QByteArrayView page) { return ImportPanelNamePage(p, page); },
     [](const TQVPanel& p) { return ExportPanelNamePage(p); }},
    {kPstnImageSize, ImportPstnBridgedDataPage, ExportPstnBridgedDataPage},
};

// Closes the page's sum as its kind does: the PSTN image with the 16-bit word at its end, the
// others with the last byte.
void CloseSum(QByteArray& page)
{
    if (page.size() != kPstnImageSize) {
        SealPage(page);
        return;
    }
    const auto closing = static_cast<quint16>(0x10000 - Checksum16Buf(page.constData(), kPstnImageDataEnd));
    page[kPstnImageDataEnd] = static_cast<char>(closing >> 8);
    page[kPstnImageDataEnd + 1] = static_cast<char>(closing);
}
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
        CloseSum(page);
    }
    TQVPanel& panel = panels.Panel(data[0]);
    if (reader.read(panel, page))
        (void)reader.write(panel);
    return 0;
}
