/*
 * Fills the shared factory table with one maker per tool tab, each in the slot indexed by its
 * tab's enum value; each maker builds its page with the parent it is given.
 */
#include "pages/tools/tools_pages.h"

#include "app/page_framework/utils_tab_page.h"
#include "pages/tools/battery/frame_battery_calculation.h"
#include "pages/tools/front_leaflet/frame_front_leaflet.h"
#include "pages/tools/quotation/frame_quotation.h"
#include "pages/tools/thumb_drive/frame_thumb_drive.h"
#include "pages/tools/wire_db/frame_wire_db.h"

namespace {
template <class Page>
void Install(EUtilsTab tab)
{
    // Replaces whatever maker the slot held before.
    UtilsTabPageFactories()[static_cast<std::size_t>(tab)] = [](QWidget* parent) { return new Page(parent); };
}
} // namespace

void InstallToolPages()
{
    Install<TFrameBatteryCalculation>(EUtilsTab::Battery);
    Install<TFrameQuotation>(EUtilsTab::Quotation);
    Install<TFrameThumbDrive>(EUtilsTab::ThumbDrive);
    Install<TFrameFrontLeaflet>(EUtilsTab::FrontLeaflet);
    Install<TFrameWireDb>(EUtilsTab::WireDb);
}
