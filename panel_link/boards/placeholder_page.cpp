#include "panel_link/boards/placeholder_page.h"

#include "panel_link/page_codec/page_catalogue.h"
#include "panel_link/page_codec/page_checksum.h"

// Export writes zeros at the catalogue's size for this page on a QV736; import accepts only a page
// of that same size whose sum is 0.
QByteArray ExportPlaceholderPage()
{
    return QByteArray(PageSize(EqvProgrammingPage_Type::ppPROGRAMMING_EVENTS_NETWORK_PANELS, Epanel_Type::ptQV736), '\0');
}

bool ImportPlaceholderPage(QByteArrayView page)
{
    return page.size() == PageSize(EqvProgrammingPage_Type::ppPROGRAMMING_EVENTS_NETWORK_PANELS, Epanel_Type::ptQV736)
        && PageSumIsZero(page);
}
