/*
 * Builds a PSTN labels page by zero-filling it, writing the labels through the chosen layout, and
 * putting in the last byte the Checksum8Buf value of all bytes before it. Reading accepts only a
 * page of the exact size and does not check that last byte.
 */
#include "panel_link/pstn_label_pages.h"

#include "common/byte_sums.h"

QByteArray PstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout, const SPstnLabelsPage& labels)
{
    QByteArray page(kPstnLabelsPageSize, '\0');
    WritePageFields(layout, labels, page);
    page[kPstnLabelsPageSize - 1] = static_cast<char>(Checksum8Buf(page.constData(), kPstnLabelsPageSize - 1));
    return page;
}

std::optional<SPstnLabelsPage> ReadPstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout,
                                                  QByteArrayView page)
{
    // A page of any other length gives no labels at all, even if its first bytes would parse.
    if (page.size() != kPstnLabelsPageSize)
        return std::nullopt;
    SPstnLabelsPage labels;
    ReadPageFields(layout, page, labels);
    return labels;
}
