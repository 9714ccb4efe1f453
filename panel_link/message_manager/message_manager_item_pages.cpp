// The message manager's item pages: zones, panel outputs and the daylight-saving table, each
// one row of the table below, read and written by one routine each.
#include "panel_link/message_manager/item_pages.h"
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/config_pages/dst_table_page.h"
#include "panel_link/config_pages/zone_page.h"
#include "panel_link/message_manager/family_pages.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

namespace {
// Page sizes in bytes, passed to the page exchange as kind.size.
constexpr int kZonePageSize = 64;
constexpr int kOutputPageSize = 64;
constexpr int kDstPageSize = 64;

// The slot must exist on the panel, because the output pointer is dereferenced without a check.
const TQVPanelOut& OutputAt(const TQVPanel& panel, int slot)
{
    return *panel.GetOutputBySlot(static_cast<quint8>(slot));
}
} // namespace

const SItemPage kZoneItemPages{
    EqvProgrammingPage_Type::ppZONE,
    kZonePageSize,
    1,
    [](const TQVPanel& panel) { return static_cast<int>(panel.ZONES_NUM()); },
    [](const TQVPanel&, int zone) {
        // The zone number travels as a high byte and a low byte. For example, zone 300 gives
        // param1 1 and param2 44.
        return SItemPage::SParams{static_cast<std::uint8_t>(zone >> 8), static_cast<std::uint8_t>(zone)};
    },
    [](TQVPanel& panel, int zone, QByteArrayView page) { return ImportZonePage(panel, static_cast<quint16>(zone), page); },
    [](const TQVPanel& panel, int zone) { return ExportZonePage(panel, static_cast<quint16>(zone)); },
    mmeWRONG_DATA_RECEIVED,
    false,
    [](int zone) { return QStringLiteral("Zone [%1] not available on this panel.").arg(zone); },
    [](int zone) { return QStringLiteral("Reading Zone [%1]").arg(zone); },
    [](int zone) { return QStringLiteral("Writing Zone %1").arg(zone); },
    "Writing Zone ",
};

// Output slot 0 is the panel's own and has no page.
const SItemPage kOutputItemPages{
    EqvProgrammingPage_Type::ppPANEL_OUTPUT,
    kOutputPageSize,
    1,
    [](const TQVPanel& panel) { return static_cast<int>(panel.OUTPUTS_NUM()) - 1; },
    [](const TQVPanel& panel, int slot) {
        // Each output page is addressed by the output's terminal code for this panel type, with a
        // second parameter of 0. Valid slots run from 1 to OUTPUTS_NUM - 1.
        return SItemPage::SParams{OutputTerminalCode(panel.PanelType(), OutputAt(panel, slot)), 0};
    },
    [](TQVPanel& panel, int slot, QByteArrayView page) {
        // Import needs the output as mutable, so the pointer is taken directly here instead of
        // through OutputAt.
        return FamilyPages(panel).importOutput(*panel.GetOutputBySlot(static_cast<quint8>(slot)), page);
    },
    [](const TQVPanel& panel, int slot) { return FamilyPages(panel).exportOutput(OutputAt(panel, slot)); },
    mmeWRONG_DATA_RECEIVED,
    true,
    [](int slot) { return QStringLiteral("Output [%1] not available on this panel.").arg(slot); },
    [](int slot) { return QStringLiteral("Reading Output [%1]").arg(slot); },
    [](int slot) { return QStringLiteral("Writing Output %1").arg(slot); },
    "Writing Output ",
};

// Always read and written whole.
const SItemPage kDstTableItemPages{
    EqvProgrammingPage_Type::ppDAYLIGHT_SAVING_TIME_TABLE,
    kDstPageSize,
    0,
    [](const TQVPanel&) { return kDstTablePages - 1; },
    [](const TQVPanel&, int tablePage) { return SItemPage::SParams{static_cast<std::uint8_t>(tablePage), 0}; },
    ImportDstTablePage,
    ExportDstTablePage,
    mmeWRONG_DATE_TIME,
    false,
    [](int tablePage) { return QStringLiteral("Daylight Saving Time Table page [%1] not available.").arg(tablePage); },
    [](int tablePage) { return QStringLiteral("Reading Panel Daylight Saving Time Table page %1").arg(tablePage); },
    [](int tablePage) {
        // The progress text counts pages from 1. For example, table page 0 reads "page 1 of"
        // kDstTablePages.
        return QStringLiteral("Writing Daylight Savings time table page %1 of %2").arg(tablePage + 1).arg(kDstTablePages);
    },
    "Writing Daylight Savings time table ",
};

// Checks the upper bound, then reads the item range from Items page by page. Each page is imported
// through the kind's importPage. The loop stops at the first page that fails, and EndOperation
// receives the final result.
bool TQVMessageManager::ReadItemPages(const SItemPage& kind, int item, EmmErrorCode& errorCode,
                                      bool closeOnTermination)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const int last = kind.lastItem(*panel);
    // Only the upper bound is checked here; the range itself comes from Items.
    if (item > last)
        return OutOfRange(errorCode, kind.outOfRangeText(item));
    const SItems items = Items(item, kind.firstItem, last);
    bool ok = true;
    for (int i = 0; ok && i < items.count; ++i) {
        const int number = items.first + i;
        const QString where = kind.readText(number);
        const SItemPage::SParams at = kind.params(*panel, number);
        ok = ReadPage(kind.page, at.param1, at.param2, kind.size, true, errorCode, {}, where,
                      Importing([&](const QByteArray& page) { return kind.importPage(*panel, number, page); }, where,
                                kind.refusedCode));
        // Only kinds with readTextAfterExchangeFailure set, here the outputs, add the item text.
        // They do not add it after a checksum or wrong-data failure, whose detail already comes
        // from the exchange or the import.
        if (!ok && kind.readTextAfterExchangeFailure && errorCode != mmeWRONG_PAGE_CHECKSUM &&
            errorCode != mmeWRONG_DATA_RECEIVED)
            AppendDetail(QStringLiteral("\r\n") + where);
    }
    return EndOperation(ok, closeOnTermination);
}

// Hands WritePages a callback that builds each page on demand, exporting the item's bytes from the
// panel model when the page is reached.
bool TQVMessageManager::WriteItemPages(const SItemPage& kind, int item, EmmErrorCode& errorCode,
                                       bool closeOnTermination, bool asSinglePage, bool sendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const int last = kind.lastItem(*panel);
    if (item > last)
        return OutOfRange(errorCode, kind.outOfRangeText(item));
    const SItems items = Items(item, kind.firstItem, last);
    return WritePages(
        items.count,
        [&](int i) {
            const int number = items.first + i;
            const SItemPage::SParams at = kind.params(*panel, number);
            return SPageToWrite{kind.page, at.param1, at.param2, kind.exportPage(*panel, number), true,
                                kind.writeText(number)};
        },
        errorCode,
        {closeOnTermination, asSinglePage, sendEndWriting, QString::fromLatin1(kind.endFailureText), {}});
}

// --- The operations on item pages -----------------------------------------------------------

bool TQVMessageManager::ReadZona(std::uint16_t IndiceZona, EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadItemPages(kZoneItemPages, IndiceZona, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WriteZona(std::uint16_t IndiceZona, EmmErrorCode& errorCode, bool CloseOnTermination,
                                  bool AsSinglePage, bool SendEndWriting)
{
    return WriteItemPages(kZoneItemPages, IndiceZona, errorCode, CloseOnTermination, AsSinglePage, SendEndWriting);
}

bool TQVMessageManager::ReadUscita(std::uint8_t IndiceUscita, EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadItemPages(kOutputItemPages, IndiceUscita, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WriteUscita(std::uint16_t IndiceUscita, EmmErrorCode& errorCode, bool CloseOnTermination,
                                    bool AsSinglePage, bool SendEndWriting)
{
    return WriteItemPages(kOutputItemPages, IndiceUscita, errorCode, CloseOnTermination, AsSinglePage, SendEndWriting);
}

bool TQVMessageManager::ReadTabellaOraLegale(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // Item 0 is passed, and the DST kind's range runs from page 0 to kDstTablePages - 1.
    return ReadItemPages(kDstTableItemPages, 0, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WriteTabellaOraLegale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                              bool SendEndWriting)
{
    return WriteItemPages(kDstTableItemPages, 0, errorCode, CloseOnTermination, AsSinglePage, SendEndWriting);
}
