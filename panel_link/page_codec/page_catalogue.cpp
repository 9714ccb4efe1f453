/*
 * Holds one row per page id in a constant table, where a row's position equals its id's ordinal
 * (checked at compile time), so finding a page is a direct index. PageSize picks the first-family
 * column for ptQV733 and the second-family column otherwise. For example, ppLOOP_DEVICE is 64
 * bytes on a QV733 and 256 on any other type.
 */
#include "panel_link/page_codec/page_catalogue.h"

#include <array>

namespace {
using enum EqvProgrammingPage_Type;
using enum PageSumRule;

constexpr std::array<SPageKind, EnumCount<EqvProgrammingPage_Type>()> kPages{{
    {ppNONE, 0, 0, None},
    {ppLOOP_DEVICE, 64, 256, Negated8},
    {ppZONE, 64, 64, Negated8},
    {ppPANEL_OUTPUT, 64, 64, Negated8},
    {ppPANEL_OPTIONS, 64, 256, Negated8},
    {ppDATE_TIME, 7, 7, None},
    {ppSTRINGS_MAIN_CTRLR, 65, 65, None},
    {ppLABELS, 256, 256, Negated8},
    {ppPERIPHERAL, 256, 256, None},
    {ppSTRINGS_UI_REP, 64, 64, None},
    {ppLABELS_ADDRESS_BOOK_PSTN, 768, 768, Plain8},
    {ppLABELS_MESSAGES_PSTN, 768, 768, Plain8},
    {ppEVENT_CODE_SIA, 64, 64, Negated8},
    {ppEVENT_CODE_CID, 64, 64, Negated8},
    {ppPHONE_NUM_PANEL_EVENTS, 64, 64, Negated8},
    {ppMESSAGES_PANEL_EVENTS, 64, 64, Negated8},
    {ppPROGRAMMING_EVENTS_NETWORK_PANELS, 64, 64, Negated8},
    {ppDAYLIGHT_SAVING_TIME_TABLE, 64, 64, Negated8},
    {ppDATE_TIME_PERIOD_OF_PERIODIC_TEST, 64, 64, Negated8},
    {ppIP_COMMUNICATOR_EVENTS, 64, 64, Negated8},
    {ppNXB_THRESHOLDS_SETS, 64, 64, Negated8},
    {ppSCREEN_SAVER, 256, 256, Negated8},
    {ppSTRINGS_QV736, 257, 257, None},
}};

constexpr bool InIdOrder()
{
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        if (EnumOrdinal(kPages[i].id) != i)
            return false;
    }
    return true;
}
// A row that is missing or out of order breaks the build here, instead of making PageKindOf return
// the wrong row.
static_assert(InIdOrder(), "the page catalogue lists every page id once, in id order");
} // namespace

std::span<const SPageKind> PageCatalogue()
{
    return kPages;
}

const SPageKind& PageKindOf(EqvProgrammingPage_Type id)
{
    // Ids for which EnumIsNamed is false get the ppNONE row, whose sizes are 0.
    return EnumIsNamed(id) ? kPages[EnumOrdinal(id)] : kPages[0];
}

int PageSize(EqvProgrammingPage_Type id, Epanel_Type panelType)
{
    const SPageKind& kind = PageKindOf(id);
    return panelType == Epanel_Type::ptQV733 ? kind.firstFamilySize : kind.secondFamilySize;
}
