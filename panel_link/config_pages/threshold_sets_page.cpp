/*
 * Moves the dual detector threshold sets between the panel and their 64-byte sealed page. Export
 * fills an SThresholdSetsPage from the panel's sets and seals it with kThresholdSetsPageLayout.
 * Import checks and reads the page into the same record, then writes each set's name and
 * thresholds back. Both directions take SetsOn and ThresholdsOf as bounds, so they touch the same
 * sets and entries.
 */
#include "panel_link/config_pages/threshold_sets_page.h"

#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
constexpr int kThresholdSetsPageSize = 64;

// A panel with six sets moves only its first four; a panel with two leaves sets 2 and 3 of the
// page at 0.
int SetsOn(const TQVPanel& panel)
{
    return std::min<int>(panel.Num_NxbThresholdSets(), kThresholdSetsPerPage);
}

int ThresholdsOf(const TQVThresholdSet& set)
{
    return std::min<int>(set.numThresholds(), kThresholdsPerSet);
}
} // namespace

QByteArray ExportThresholdSetsPage(const TQVPanel& panel)
{
    SThresholdSetsPage page;
    for (int k = 0; k < SetsOn(panel); ++k) {
        const TQVThresholdSet& set = *panel.GetNxbThreshold(static_cast<quint8>(k));
        page.sets[k].name = set.name();
        for (int i = 0; i < ThresholdsOf(set); ++i)
            page.sets[k].thresholds[i] = set.Thresholds[static_cast<std::size_t>(i)];
    }
    return SealedPage(kThresholdSetsPageLayout, page, kThresholdSetsPageSize);
}

bool ImportThresholdSetsPage(TQVPanel& panel, QByteArrayView page)
{
    const auto record = ReadSealedPage(kThresholdSetsPageLayout, page, kThresholdSetsPageSize);
    if (!record)
        return false;
    for (int k = 0; k < SetsOn(panel); ++k) {
        TQVThresholdSet& set = *panel.GetNxbThreshold(static_cast<quint8>(k));
        set.SetName(record->sets[k].name.leftJustified(kThresholdSetNameWidth, u' '));
        for (int i = 0; i < ThresholdsOf(set); ++i)
            set.Thresholds[static_cast<std::size_t>(i)] = static_cast<quint8>(record->sets[k].thresholds[i]);
    }
    return true;
}
