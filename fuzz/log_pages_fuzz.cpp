// Any bytes as a page of the event log for both log page readers. Byte 0 picks the record size,
// the target log and whether the page is cut or filled to 256 bytes; the rest is the page. A
// reader either refuses the page, adding nothing and keeping the counter, or adds one entry
// per record before the page's end.
#include "fuzz/fuzz_panels.h"
#include "panel_link/live/log_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzPanels panels;
    if (size < 1)
        return 0;
    QByteArray page(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if ((data[0] & 4) == 0)
        page.resize(256, '\0');
    TQVPanel& panel = panels.Panel(data[0]);
    const bool toRealTimeLog = (data[0] & 2) != 0;
    const bool sixteen = (data[0] & 8) == 0;
    const auto entries = [&panel, toRealTimeLog] {
        return toRealTimeLog ? panel.RtLog().Count() : static_cast<int>(panel.PanelLog().size());
    };
    const int before = entries();
    int counter = 100;
    const bool taken = sixteen ? ImportLogPage16(panel, page, toRealTimeLog, counter)
                               : ImportLogPage32(panel, page, toRealTimeLog, counter);
    const int after = entries();
    if (after - before != (taken ? counter - 100 : 0) || (!taken && counter != 100))
        std::abort();
    if (after > 4096) {
        panel.RtLog().Clear();
        panel.ClearPanelLog();
    }
    return 0;
}
