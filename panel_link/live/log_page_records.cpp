/*
 * Splits one log page into fixed-size records, walking them in page order and stopping at the
 * first one that starts with 0x00 or 0xFF; IsUniform then checks that this ending record is a
 * single repeated byte.
 */
#include "panel_link/live/log_page_records.h"

#include "panel_link/page_codec/page_catalogue.h"

#include <algorithm>

namespace {
bool IsUniform(QByteArrayView record)
{
    return std::all_of(record.begin(), record.end(), [first = record.front()](char byte) { return byte == first; });
}
} // namespace

std::optional<std::vector<QByteArray>> LogPageRecords(QByteArrayView page, int recordSize)
{
    // The divisibility test keeps every slice whole, so sliced never runs past the end of the page
    // and IsUniform always gets a non-empty record.
    if (page.size() != kLogPageSize || recordSize <= 0 || kLogPageSize % recordSize != 0)
        return std::nullopt;
    std::vector<QByteArray> records;
    for (qsizetype start = 0; start < page.size(); start += recordSize) {
        const QByteArrayView record = page.sliced(start, recordSize);
        const auto first = static_cast<quint8>(record.front());
        if (first == 0x00 || first == 0xFF) {
            if (!IsUniform(record))
                return std::nullopt;
            break;
        }
        records.push_back(record.toByteArray());
    }
    return records;
}
