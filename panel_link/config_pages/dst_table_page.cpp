/*
 * Converts the panel's daylight-saving table to and from its two 64-byte pages, six 10-byte
 * entries per page. The export copies six table entries into the page's fields when the table is
 * valid, or leaves them at their defaults otherwise, and seals the page with SealedPage. The
 * import opens the page with ReadSealedPage and turns each entry, up to the end marker, into a
 * start and an end date. It writes to the panel only once every one of them has parsed. Both dates
 * share one year byte, counted from 2000.
 */
#include "panel_link/config_pages/dst_table_page.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_date_time.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel.h"

#include <optional>

namespace {
constexpr int kDstPageSize = 64;
constexpr int kFirstYear = 2000;

void CheckTablePage(int tablePage)
{
    // Rejects any page other than 0 or 1 before the table is indexed, so tablePage * 6 + k stays
    // within 0 to 11.
    if (tablePage < 0 || tablePage >= kDstTablePages)
        throw QvException(QStringLiteral("DayLight Saving Time Page Index [%1] not available").arg(tablePage));
}

// An invalid date or time leaves its bytes 0.
SDstEntryPage EntryOf(const SDaylightSavingTimeEntry& entry)
{
    SDstEntryPage page;
    // Copies only the hour, day and month. Minutes and the year are not written here.
    const auto put = [](const QDateTime& moment, quint32& hour, quint32& day, quint32& month) {
        if (!moment.isValid())
            return;
        hour = static_cast<quint32>(moment.time().hour());
        day = static_cast<quint32>(moment.date().day());
        month = static_cast<quint32>(moment.date().month());
    };
    // Winter is the end of summer time and fills the end fields. Summer is the start and fills the
    // start fields.
    put(entry.winter, page.endHour, page.endDay, page.endMonth);
    put(entry.summer, page.startHour, page.startDay, page.startMonth);
    if (entry.summer.isValid())
        page.year = static_cast<quint32>(entry.summer.date().year() - kFirstYear);
    return page;
}

std::optional<QDateTime> MomentOf(quint32 year, quint32 month, quint32 day, quint32 hour)
{
    // A year byte of 24 gives 2024. A month of 0 or 13, a day past the month's end, or an hour of
    // 24 or more makes the date or time invalid.
    const QDate date(kFirstYear + static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    const QTime time(static_cast<int>(hour), 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return WallClockDateTime(date, time);
}

bool EndsTable(const SDstEntryPage& entry)
{
    // A zero month in either date marks the end of the table. The default entries of an invalid
    // table have both months at 0.
    return entry.endMonth == 0 || entry.startMonth == 0;
}
} // namespace

QByteArray ExportDstTablePage(const TQVPanel& panel, int tablePage)
{
    CheckTablePage(tablePage);
    SDstTablePage page;
    // An invalid table exports the default entries, 0xFFFF followed by zeros.
    if (panel.DaylightSavingTimeTableValid) {
        for (int k = 0; k < kDstEntriesPerPage; ++k)
            page.entries[k] = EntryOf(panel.DaylightSavingTimeTable[tablePage * kDstEntriesPerPage + k]);
    }
    return SealedPage(kDstTablePageLayout, page, kDstPageSize);
}

bool ImportDstTablePage(TQVPanel& panel, int tablePage, QByteArrayView page)
{
    CheckTablePage(tablePage);
    const auto record = ReadSealedPage(kDstTablePageLayout, page, kDstPageSize);
    // Without a page record nothing is read, and the table is left unchanged.
    if (!record)
        return false;
    // Every entry up to the end of the table is checked before any is taken.
    std::array<SDaylightSavingTimeEntry, kDstEntriesPerPage> read{};
    int taken = 0;
    for (; taken < kDstEntriesPerPage && !EndsTable(record->entries[taken]); ++taken) {
        const SDstEntryPage& entry = record->entries[taken];
        const auto summer = MomentOf(entry.year, entry.startMonth, entry.startDay, entry.startHour);
        const auto winter = MomentOf(entry.year, entry.endMonth, entry.endDay, entry.endHour);
        // Returning here, before the second loop, leaves the panel's table untouched even if
        // earlier entries parsed.
        if (!summer || !winter)
            return false;
        read[taken].summer = *summer;
        read[taken].winter = *winter;
    }
    for (int k = 0; k < taken; ++k) {
        SDaylightSavingTimeEntry& entry = panel.DaylightSavingTimeTable[tablePage * kDstEntriesPerPage + k];
        entry.summer = read[k].summer;
        entry.winter = read[k].winter;
    }
    // The flag is set from this page alone: a page with four entries writes those four and marks
    // the table not valid.
    panel.DaylightSavingTimeTableValid = taken == kDstEntriesPerPage;
    return true;
}
