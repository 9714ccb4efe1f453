// Every page layout read and written again gives the same bytes: the rows of a table neither
// overlap in a way that loses bits nor disagree between the two directions.
#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/options_page_733.h"
#include "panel_link/config_pages/options_page_736.h"
#include "panel_link/config_pages/panel_name_page.h"
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page_733.h"
#include "panel_link/device_pages/loop_device_page_736.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
// The same seed always gives the same bytes, so a failing seed can be replayed; each byte is drawn
// from 0 to 255.
QByteArray RandomPage(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray page(size, '\0');
    for (char& byte : page)
        byte = static_cast<char>(random.bounded(256));
    return page;
}

// Reads a random page, writes the record, reads and writes again: both writes agree.
template <class Record, std::size_t N>
void ExpectStableLayout(const char* name, const std::array<PageField<Record>, N>& layout, int size)
{
    // Twenty seeds per layout, each a different random starting page.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Record first;
        // The random page itself is never compared. Bytes outside any field, and value bits beyond
        // a field's width, are dropped on the first read, so only the two writes must match.
        ReadPageFields(layout, RandomPage(size, seed), first);
        // The writes go to fresh zeroed pages, so bytes no field writes are 0 in both and cannot
        // hide a difference.
        QByteArray once(size, '\0');
        WritePageFields(layout, first, once);
        Record second;
        ReadPageFields(layout, once, second);
        QByteArray twice(size, '\0');
        WritePageFields(layout, second, twice);
        // Spaced hex lets the failure message show which byte moved. The fatal assert leaves only
        // this helper, so the other layouts are still checked.
        ASSERT_EQ(once.toHex(' '), twice.toHex(' ')) << name << " seed " << seed;
    }
}
} // namespace

TEST(PageLayouts, EveryLayoutWritesWhatItReads)
{
    // The size is the page length each layout is written into: 64 or 256 bytes, and 768 for the
    // two PSTN label tables.
    ExpectStableLayout("zone", kZonePageLayout, 64);
    ExpectStableLayout("panel output", kPanelOutputPageLayout, 64);
    ExpectStableLayout("panel output 733", kPanelOutputPageLayout733, 64);
    ExpectStableLayout("daylight saving", kDstTablePageLayout, 64);
    ExpectStableLayout("periodic test", kPeriodicTestPageLayout, 64);
    ExpectStableLayout("threshold sets", kThresholdSetsPageLayout, 64);
    ExpectStableLayout("screen saver", kScreenSaverPageLayout, 256);
    ExpectStableLayout("PSTN SIA codes", kPstnSiaCodesPageLayout, 64);
    ExpectStableLayout("PSTN CID codes", kPstnCidCodesPageLayout, 64);
    ExpectStableLayout("PSTN event targets", kPstnEventTargetsPageLayout, 64);
    ExpectStableLayout("PSTN event messages", kPstnEventMessagesPageLayout, 64);
    ExpectStableLayout("IP events", kIpEventsPageLayout, 64);
    ExpectStableLayout("PSTN address-book labels", kPstnAddressBookLabelsLayout, 768);
    ExpectStableLayout("PSTN message labels", kPstnMessageLabelsLayout, 768);
    ExpectStableLayout("options 733", kOptionsPageLayout733, 64);
    ExpectStableLayout("options 736", kOptionsPageLayout736, 256);
    ExpectStableLayout("detector 733", kDetectorPageLayout733, 64);
    ExpectStableLayout("call point 733", kCallPointPageLayout733, 64);
    ExpectStableLayout("single input 733", kSingleInputPageLayout733, 64);
    ExpectStableLayout("output module 733", kOutputModulePageLayout733, 64);
    ExpectStableLayout("I/O module 733", kIoModulePageLayout733, 64);
    ExpectStableLayout("detector 736", kDetectorPageLayout736, 256);
    ExpectStableLayout("call point 736", kCallPointPageLayout736, 256);
    ExpectStableLayout("output module 736", kOutputModulePageLayout736, 256);
    ExpectStableLayout("I/O module 736", kIoModulePageLayout736, 256);
    ExpectStableLayout("device labels", kDeviceLabelsPageLayout, 256);
    ExpectStableLayout("panel name", kPanelNamePageLayout, 256);
}
