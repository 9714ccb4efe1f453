// Every page kind of every panel family and variant: a page written from one panel and read
// into a fresh one of the same kind is written again byte for byte, and every page with a
// checksum adds up as Python counts it.
#include "panel_link/dst_table_page.h"
#include "panel_link/periodic_test_page.h"
#include "panel_link/screen_saver_page.h"
#include "panel_link/tests/page_panels_fixture.h"
#include "panel_link/threshold_sets_page.h"
#include "panel_model/qv733_pstn.h"
#include "panel_model/qv_panel.h"
#include "panel_model/qv_threshold_set.h"

#include <gtest/gtest.h>
#include <functional>

namespace {
struct PageKindRow {
    const char* name;
    std::function<QByteArray(const TQVPanel&)> write;
    std::function<bool(TQVPanel&, QByteArrayView)> read;
    // The reader gives the model the page's normal form (blank-padded names, lines cut to what
    // the panel shows), so only the second write must equal the first one after it.
    bool readerNormalises = false;
    // Whether the panel has what the page carries (otherwise its page is all defaults).
    std::function<bool(const TQVPanel&)> carriesContent = [](const TQVPanel&) { return true; };
};

bool HasPstn(const TQVPanel& panel)
{
    return panel.CommunicatorPSTN() != nullptr;
}

bool HasThresholdSets(const TQVPanel& panel)
{
    return panel.Num_NxbThresholdSets() > 0;
}

bool HasScreenSaver(const TQVPanel& panel)
{
    return panel.ScreenSaverMsg() != nullptr;
}

const PageKindRow kPageKinds[] = {
    {"daylight saving 0", [](const TQVPanel& p) { return ExportDstTablePage(p, 0); },
     [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 0, page); }},
    {"daylight saving 1", [](const TQVPanel& p) { return ExportDstTablePage(p, 1); },
     [](TQVPanel& p, QByteArrayView page) { return ImportDstTablePage(p, 1, page); }},
    {"periodic test", ExportPeriodicTestPage, ImportPeriodicTestPage, false, HasPstn},
    {"threshold sets", ExportThresholdSetsPage, ImportThresholdSetsPage, true, HasThresholdSets},
    {"screen saver", ExportScreenSaverPage, ImportScreenSaverPage, true, HasScreenSaver},
};

// Something other than the defaults in every field the pages above carry.
void Program(TQVPanel& panel)
{
    panel.DaylightSavingTimeTable[7].summer = panel.DaylightSavingTimeTable[7].summer.addDays(-7);
    panel.DaylightSavingTimeTable[0].winter = panel.DaylightSavingTimeTable[0].winter.addSecs(3600);
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        pstn->SupervisionPeriod_s = 5 * 3600;
        pstn->SupervisionStartTime = pstn->SupervisionStartTime.addDays(40).addSecs(-17 * 60);
    }
    for (quint8 k = 0; k < panel.Num_NxbThresholdSets(); ++k) {
        TQVThresholdSet& set = *panel.GetNxbThreshold(k);
        set.SetName(QStringLiteral("Kitchen %1  ").arg(k));
        for (std::size_t i = 0; i < set.Thresholds.size(); ++i)
            set.Thresholds[i] = static_cast<quint8>(10 * k + i + 1);
    }
    if (TScreenSaverMsg* message = panel.ScreenSaverMsg()) {
        message->Lines[0].MainLine = QByteArray("Welcome").leftJustified(40, ' ');
        message->Lines[0].Effects = EnumOrdinal(ELineFX_Type::lfxBLINK);
        message->Lines[1].MainLine.clear();
        message->Lines[2].MainLine = QByteArray("Reception ext. 201").leftJustified(40, ' ');
        message->Lines[2].Effects = EnumOrdinal(ELineFX_Type::lfxSCROLL);
    }
}

struct Written {
    std::string what;
    QByteArray page;
};

// Writes the row's page from `source`, reads it into `target` and writes that one; a reader that
// normalises is read once more, into `again`.
void ExpectRoundTrip(const std::string& what, const PageKindRow& row, const TQVPanel& source, TQVPanel& target,
                     TQVPanel& again, std::vector<Written>& written)
{
    const QByteArray first = row.write(source);
    written.push_back({what, first});
    ASSERT_TRUE(row.read(target, first)) << what;
    const QByteArray second = row.write(target);
    if (!row.readerNormalises) {
        EXPECT_EQ(second.toHex(' '), first.toHex(' ')) << what;
        return;
    }
    ASSERT_TRUE(row.read(again, second)) << what;
    EXPECT_EQ(row.write(again).toHex(' '), second.toHex(' ')) << what;
}

// Python adds up each page: 64 and 256-byte pages to 0 modulo 256.
void ExpectPythonSums(const std::vector<Written>& written)
{
    QByteArray input;
    for (const Written& page : written)
        input += QByteArray::fromStdString(page.what).toPercentEncoding() + ' ' + page.page.toHex() + '\n';
    const QByteArray bad = RunPythonOn(QStringLiteral(R"(
import sys
for line in sys.stdin:
    name, page = line.split()
    page = bytes.fromhex(page)
    if len(page) in (64, 256) and sum(page) % 256 != 0:
        print(name, 'sums to', sum(page) % 256)
    elif len(page) == 2048 and (sum(page[:2046]) + int.from_bytes(page[2046:], 'big')) % 65536 != 0:
        print(name, 'image does not close')
    elif len(page) not in (64, 256, 768, 2048):
        print(name, 'has', len(page), 'bytes')
)"),
                                       input);
    EXPECT_EQ(bad.toStdString(), "");
}
} // namespace

TEST(PageRoundTrip, EveryPageOfEveryPanelKindIsWrittenAgainAsItWasRead)
{
    PagePanels panels;
    std::vector<Written> written;
    for (const SPanelKind& kind : EveryPanelKind()) {
        const auto defaults = panels.Make(kind);
        auto programmed = panels.Make(kind);
        Program(*programmed);
        auto target = panels.Make(kind);
        auto again = panels.Make(kind);
        for (const PageKindRow& row : kPageKinds) {
            const std::string what = std::string(kind.name) + ", " + row.name;
            ExpectRoundTrip(what, row, *defaults, *target, *again, written);
            ExpectRoundTrip(what + " (programmed)", row, *programmed, *target, *again, written);
            // Otherwise the round trip could pass with a reader that takes nothing.
            if (row.carriesContent(*defaults)) {
                EXPECT_NE(row.write(*programmed).toHex(), row.write(*defaults).toHex()) << what;
            }
        }
    }
    ExpectPythonSums(written);
}
