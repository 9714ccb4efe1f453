/*
 * Writes and reads the panel-name page. Export fills a zeroed page with the name and seals it.
 * Import accepts only a page of the right size that passes PageSumIsZero.
 */
#include "panel_link/config_pages/panel_name_page.h"

#include "panel_link/page_codec/page_catalogue.h"
#include "panel_link/page_codec/page_checksum.h"

namespace {
bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

// Drops every character up to 0x20 or in the control category from both ends, trailing NUL padding
// included; an all-blank name becomes empty.
QString TrimmedOfBlanksAndControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}
} // namespace

QByteArray ExportPanelNamePage(const TNamed& panel)
{
    QByteArray page(kPanelNamePageSize, '\0');
    WritePageFields(kPanelNamePageLayout, SPanelNamePage{panel.name()}, page);
    SealPage(page);
    return page;
}

bool ImportPanelNamePage(TNamed& panel, QByteArrayView page)
{
    if (page.size() != kPanelNamePageSize || !PageSumIsZero(page))
        return false;
    SPanelNamePage record;
    ReadPageFields(kPanelNamePageLayout, page, record);
    const QString name = TrimmedOfBlanksAndControls(record.name);
    // An empty trimmed name keeps the panel's current name, yet the page still counts as imported.
    if (!name.isEmpty())
        panel.SetName(name);
    return true;
}
