#pragma once
// A whole page with an 8-bit checksum from its layout table: laid out on a page of the given
// fill and sealed, or checked and read.
#include "panel_link/page_codec/page_checksum.h"
#include "panel_link/page_codec/page_field.h"

#include <optional>

template <class Record, std::size_t N>
QByteArray SealedPage(const std::array<PageField<Record>, N>& layout, const Record& record, int size, char fill = '\0')
{
    QByteArray page(size, fill);
    WritePageFields(layout, record, page);
    SealPage(page);
    return page;
}

// The record of a page of the right size whose bytes add up to 0; nothing for any other page.
template <class Record, std::size_t N>
std::optional<Record> ReadSealedPage(const std::array<PageField<Record>, N>& layout, QByteArrayView page, int size)
{
    if (page.size() != size || !PageSumIsZero(page))
        return std::nullopt;
    Record record;
    ReadPageFields(layout, page, record);
    return record;
}
