#pragma once
// The catalogue of programming pages: for every page id its size on each panel family and the
// rule that closes it. The page codec and the message manager size and check pages from here.
#include "panel_link/page_codec/programming_page_type.h"
#include "panel_model/enumerations/panel_types.h"

#include <span>

enum class PageSumRule : quint8 {
    // No checksum byte of the codec's: string slices, the clock, the PSTN image's single pages.
    None,
    // The last byte makes the 8-bit sum of the whole page 0.
    Negated8,
    // The last byte is the plain 8-bit sum of the others, and no reader checks it (PSTN labels).
    Plain8,
};

struct SPageKind {
    EqvProgrammingPage_Type id;
    int firstFamilySize;
    int secondFamilySize;
    PageSumRule sum;
};

std::span<const SPageKind> PageCatalogue();
// The row of a page id; ppNONE for a byte that names no page.
const SPageKind& PageKindOf(EqvProgrammingPage_Type id);
// The size of the page on a panel of the given type (ptQV733 the first family, any other the
// second); 0 for ppNONE.
int PageSize(EqvProgrammingPage_Type id, Epanel_Type panelType);

// Pages without an id of their own.
constexpr int kPanelNamePageSize = 256; // the programming file's panel name, Negated8
constexpr int kLogPageSize = 256;       // a page of log records, no checksum
constexpr int kRtZonePageSize = 64;     // zone states of 64 zones, no checksum
constexpr int kPstnImageSize = 2048;    // the PSTN board's memory, sent as 8 ppPERIPHERAL pages
