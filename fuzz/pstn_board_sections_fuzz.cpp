// Any bytes as the PSTN board's sections read back through the panel's bridge. Byte 0 picks the
// family; the rest is cut into the sections in the order they are read, each at least as long
// as the console takes from it (as the bridged read guarantees; missing bytes are zero) and
// byte 1 longer for every section whose bit in it is set. The sections always go into the
// model without fault, and the model writes its board image again.
#include "fuzz/fuzz_panels.h"
#include "panel_link/boards/pstn_board_sections.h"
#include "panel_link/boards/pstn_bridged_data_page.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzPanels panels;
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    std::vector<QByteArray> sections;
    qsizetype at = 0;
    for (std::size_t i = 0; i < kPstnBoardSections.size(); ++i) {
        const int length = kPstnBoardSections[i].bytesUsed + ((data[1] >> (i % 8)) & 1);
        QByteArray section = input.mid(at, length);
        section.resize(length, '\0');
        sections.push_back(section);
        at += length;
    }
    TQVPanel& panel = panels.Panel(data[0]);
    ImportPstnBoardSections(panel, sections);
    (void)ExportPstnBridgedDataPage(panel);
    return 0;
}
