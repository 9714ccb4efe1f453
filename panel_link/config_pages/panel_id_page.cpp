/*
 * Reads the panel ID from a second-family options page. The page must be exactly 256 bytes; it is
 * decoded with the full layout, and only rawPanelId is used.
 */
#include "panel_link/config_pages/panel_id_page.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "panel_link/config_pages/options_page_736.h"

namespace {
constexpr int kOptionsPageSize736 = 256;
} // namespace

bool ImportPanelIdPage(TTavrinPanel& panel, QByteArrayView page)
{
    if (page.size() != kOptionsPageSize736)
        return false;
    SOptionsPage736 record;
    ReadPageFields(kOptionsPageLayout736, page, record);
    // A QvException from extracting or setting the ID turns into false.
    try {
        panel.SetPanelId(TTavrinPanel::ExtractCodeFromRawPanelId(record.rawPanelId));
    } catch (const QvException&) {
        return false;
    }
    return true;
}
