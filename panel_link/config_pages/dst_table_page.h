#pragma once
// The two pages of the daylight-saving table (ppDAYLIGHT_SAVING_TIME_TABLE, 64 bytes each):
// page p holds table entries 6 p to 6 p + 5, ten bytes each. An entry gives the hour, day and
// month at which summer time ends and starts and the year of its start; an invalid table has
// 0xFF 0xFF and eight zeros in every entry.
#include "panel_link/page_codec/page_field.h"

struct SDstEntryPage {
    quint32 head = 0xFFFF; // 0xFF 0xFF, never read
    quint32 endHour = 0;
    quint32 endDay = 0;
    quint32 endMonth = 0;
    quint32 startHour = 0;
    quint32 startDay = 0;
    quint32 startMonth = 0;
    quint32 year = 0; // of the start of summer time, - 2000

    friend bool operator==(const SDstEntryPage&, const SDstEntryPage&) = default;
};

inline constexpr int kDstEntrySize = 10;
inline constexpr int kDstEntriesPerPage = 6;
inline constexpr int kDstTablePages = 2;

inline constexpr std::array kDstEntryLayout{
    NumberField<&SDstEntryPage::head>(0, FieldKind::BE16),
    NumberField<&SDstEntryPage::endHour>(2, FieldKind::Byte),
    NumberField<&SDstEntryPage::endDay>(3, FieldKind::Byte),
    NumberField<&SDstEntryPage::endMonth>(4, FieldKind::Byte),
    NumberField<&SDstEntryPage::startHour>(5, FieldKind::Byte),
    NumberField<&SDstEntryPage::startDay>(6, FieldKind::Byte),
    NumberField<&SDstEntryPage::startMonth>(7, FieldKind::Byte),
    NumberField<&SDstEntryPage::year>(8, FieldKind::Byte),
};
static_assert(FieldsFit(kDstEntryLayout, kDstEntrySize));

struct SDstTablePage {
    std::array<SDstEntryPage, kDstEntriesPerPage> entries{};

    friend bool operator==(const SDstTablePage&, const SDstTablePage&) = default;
};

inline constexpr std::array kDstTablePageLayout{
    GroupField<&SDstTablePage::entries, kDstEntryLayout>(0, kDstEntrySize, kDstEntrySize),
};
static_assert(FieldsFit(kDstTablePageLayout, 60));

class TQVPanel;

// Page 0 or 1 of the panel's table. Any other page number raises a QvException.
QByteArray ExportDstTablePage(const TQVPanel& panel, int tablePage);
// False, the table unchanged, for a page whose sum is not 0 or that holds an impossible date or
// hour. Entries are taken in order up to the first whose end or start month is 0, which marks
// the whole table not valid; otherwise each entry taken marks it valid. Both dates of an entry
// take its one year byte.
bool ImportDstTablePage(TQVPanel& panel, int tablePage, QByteArrayView page);
