// Python adds up the pages the options and loop-device writers lay out for every kind of panel
// and every model of device: each must sum to 0 modulo 256, the panel's test of a page.
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_model/devices/loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;

// One line per page: its name, a tab, its bytes in hexadecimal.
QByteArray PageLines()
{
    // Each page becomes one text line, so the Python script can count pages by counting lines and
    // report them by name.
    QByteArray lines;
    // The page goes in as hexadecimal, so a page byte equal to a tab or newline cannot break the
    // "name, tab, data" split the script performs.
    const auto add = [&lines](const QByteArray& name, const QByteArray& page) {
        lines += name + '\t' + page.toHex() + '\n';
    };
    // Every panel kind gets an options page. ptQV733 panels use the QV733 writer and every other
    // kind uses the QV736 writer.
    for (const SPanelKind& kind : EveryPanelKind()) {
        const auto panel = NewPanel(kind);
        const bool first = kind.type == Epanel_Type::ptQV733;
        add(QByteArray("options of ") + kind.name,
            first ? ExportOptionsPageQv733(*panel) : ExportOptionsPageQv736(*panel));
    }
    // Loop device and label pages are laid out only for the two family panels, each with its
    // matching pair of writers.
    for (const SPanelKind* kind : {&FirstFamily(), &SecondFamily()}) {
        const auto panel = NewPanel(*kind);
        const bool first = kind->type == Epanel_Type::ptQV733;
        const auto devicePage = first ? ExportLoopDevicePageQv733 : ExportLoopDevicePageQv736;
        const auto labelsPage = first ? ExportLabelsPageQv733 : ExportLabelsPageQv736;
        const QByteArray family = first ? "first family " : "second family ";
        // Addresses are handed out 1, 2, 3… in model order, so each device added to the panel has
        // its own address.
        int address = 0;
        for (const SLoopDeviceModel& model : LoopDeviceModels()) {
            // Models that loop 0 of this panel does not offer are skipped, and they use up no
            // address.
            if (!panel->GetQvLogicLoop(0)->AvailableDeviceTypes().contains(model.type))
                continue;
            const TQVLoopDevice* device = AddDevice(*panel, model.type, ++address);
            add(family + model.className, devicePage(device));
            add(family + model.className + " labels", labelsPage(device));
        }
        // Each writer is also called with nullptr, which covers the page for a slot with no
        // device.
        add(family + "empty slot", devicePage(nullptr));
        add(family + "empty slot labels", labelsPage(nullptr));
    }
    return lines;
}

// The script reads each line and flags its name when the page's byte sum is not 0 modulo 256 or
// its length is neither 64 nor 256. It prints the line count, a space and the flagged names joined
// by ';'.
const char* const kSumScript = R"(
import sys
bad = []
count = 0
for line in open(sys.argv[1], encoding='ascii'):
    name, data = line.rstrip('\n').split('\t')
    page = bytes.fromhex(data)
    count += 1
    if sum(page) % 256 != 0 or len(page) not in (64, 256):
        bad.append(name)
print(count, ';'.join(bad))
)";
} // namespace

TEST(PageSumsPython, EveryExportedPageSumsToZero)
{
    // Kept alive for the whole test and made before any panel is built.
    const ModelPanels services;
    const QByteArray lines = PageLines();
    const ScratchFolder folder;
    WriteFileBytes(folder.Path(QStringLiteral("pages.txt")), lines);
    const QByteArray result = RunPython(QString::fromLatin1(kSumScript), {folder.Path(QStringLiteral("pages.txt"))});
    // With nothing flagged the script prints e.g. "40 " and trimming leaves "40", equal to the
    // line count. Any flagged name makes the strings differ and shows in the failure.
    EXPECT_EQ(result.trimmed().toStdString(), QByteArray::number(lines.count('\n')).toStdString());
}
