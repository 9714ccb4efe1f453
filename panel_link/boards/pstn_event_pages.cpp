/*
 * Builds and reads the five 64-byte panel-event pages: four for the PSTN communicator (SIA codes,
 * Contact-ID codes, address-book targets, voice messages) and one for the IP communicator's
 * targets plus its SIA customer code. Each page has an SEventSlots descriptor that names the
 * communicator and holds two functions moving one slot between a TComm_Event and the page record.
 * Export walks the 13 slots into a fresh record and seals it. Import reads the sealed page first
 * and only then writes each slot back into the panel's events. A slot whose event the panel lacks
 * is skipped both ways.
 */
#include "panel_link/boards/pstn_event_pages.h"

#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

namespace {
using enum EPanelCommunicator_Type;

// Every event page is this size, and each layout is checked to fit in 63 bytes, so no field
// reaches the page's last byte.
constexpr int kEventPageSize = 64;
// The IP field is one byte per slot, so its masks are cut to 8 bits; a target at index 8 or above
// is dropped on export.
constexpr int kIpTargetBits = 8;

// Slot k is panel event number kFirstSlotPanelEvent + k, so slot 0 is pePANEL_ALARM and slot 12 is
// twelve events after it. The result can be null when the chosen communicator has no such event,
// and both callers check for that.
TComm_Event* SlotEvent(const TQVPanel& panel, int slot, EPanelCommunicator_Type communicator)
{
    return panel.GetEvent(EEventOwner_Type::evoPANEL, static_cast<quint8>(kFirstSlotPanelEvent + slot), communicator);
}

// One page of the 13 panel-event eventSlots: what each slot's event puts into the page record and
// takes from it.
template <class Page>
struct SEventSlots {
    // Chooses which communicator's event list GetEvent searches, pcPSTN or pcIP.
    EPanelCommunicator_Type communicator;
    // Copies the slot's part of the event into the record; take does the reverse and is only
    // called after the page has been read successfully.
    void (*put)(const TComm_Event& event, Page& page, int slot);
    void (*take)(TComm_Event& event, const Page& page, int slot);
};

// The record starts default-built, with its arrays zeroed by their {} initialisers, so a slot with
// no event is exported as 0.
template <class Page>
Page SlotsPage(const TQVPanel& panel, const SEventSlots<Page>& eventSlots)
{
    Page page;
    for (int slot = 0; slot < kPanelEventSlots; ++slot) {
        if (const TComm_Event* event = SlotEvent(panel, slot, eventSlots.communicator))
            eventSlots.put(*event, page, slot);
    }
    return page;
}

// Serves the four PSTN pages. The IP page calls SlotsPage and SealedPage itself, because it also
// fills a field that no slot covers.
template <class Page, std::size_t N>
QByteArray ExportSlots(const TQVPanel& panel, const std::array<PageField<Page>, N>& layout, const SEventSlots<Page>& eventSlots)
{
    return SealedPage(layout, SlotsPage(panel, eventSlots), kEventPageSize);
}

template <class Page, std::size_t N>
std::optional<Page> ImportSlots(TQVPanel& panel, const std::array<PageField<Page>, N>& layout, const SEventSlots<Page>& eventSlots,
                                QByteArrayView bytes)
{
    // The whole page is decoded before any event is touched, so a page that fails to read returns
    // nullopt and leaves the panel unchanged.
    const auto page = ReadSealedPage(layout, bytes, kEventPageSize);
    if (!page)
        return std::nullopt;
    for (int slot = 0; slot < kPanelEventSlots; ++slot) {
        if (TComm_Event* event = SlotEvent(panel, slot, eventSlots.communicator))
            eventSlots.take(*event, *page, slot);
    }
    // The decoded record is returned so that ImportIpEventsPage can use its customer code after
    // the slots are taken.
    return page;
}

// A two-character SIA code becomes one 16-bit word with the first character high, so 'F','A' gives
// 0x4641, stored big-endian.
const SEventSlots<SPstnSiaCodesPage> kSiaCodes{
    pcPSTN, [](const TComm_Event& event, SPstnSiaCodesPage& page, int slot) { page.codes[slot] = SiaCodeWord(event.SiaCode); },
    [](TComm_Event& event, const SPstnSiaCodesPage& page, int slot) { event.SiaCode = SiaCodeOfWord(page.codes[slot]); }};

// A Contact-ID code is split into three digits, one per nibble: 0x11A gives {1, 1, 10}.
const SEventSlots<SPstnCidCodesPage> kCidCodes{
    pcPSTN, [](const TComm_Event& event, SPstnCidCodesPage& page, int slot) { page.codes[slot] = CidCodeDigits(event.CidCode); },
    [](TComm_Event& event, const SPstnCidCodesPage& page, int slot) { event.CidCode = CidCodeOfDigits(page.codes[slot]); }};

// Full 32-bit mask: bit i set means address-book entry i is a target.
const SEventSlots<SPstnEventTargetsPage> kPstnTargets{
    pcPSTN, [](const TComm_Event& event, SPstnEventTargetsPage& page, int slot) { page.targets[slot] = TargetMaskOf(event); },
    [](TComm_Event& event, const SPstnEventTargetsPage& page, int slot) { SetTargetsFromMask(event, page.targets[slot]); }};

const SEventSlots<SPstnEventMessagesPage> kVoiceMessages{
    pcPSTN, [](const TComm_Event& event, SPstnEventMessagesPage& page, int slot) { page.voiceMessages[slot] = event.Id_Vocale; },
    [](TComm_Event& event, const SPstnEventMessagesPage& page, int slot) {
        // The page keeps one byte per slot, and Id_Vocale takes the low 8 bits of the stored
        // value.
        event.Id_Vocale = static_cast<quint8>(page.voiceMessages[slot]);
    }};

// Same mask scheme as the PSTN targets, but over the IP receivers and cut to kIpTargetBits.
const SEventSlots<SIpEventsPage> kIpTargets{
    pcIP, [](const TComm_Event& event, SIpEventsPage& page, int slot) { page.targets[slot] = TargetMaskOf(event, kIpTargetBits); },
    [](TComm_Event& event, const SIpEventsPage& page, int slot) { SetTargetsFromMask(event, page.targets[slot], kIpTargetBits); }};
} // namespace

QByteArray ExportPstnSiaCodesPage(const TQVPanel& panel)
{
    return ExportSlots(panel, kPstnSiaCodesPageLayout, kSiaCodes);
}

QByteArray ExportPstnCidCodesPage(const TQVPanel& panel)
{
    return ExportSlots(panel, kPstnCidCodesPageLayout, kCidCodes);
}

QByteArray ExportPstnEventTargetsPage(const TQVPanel& panel)
{
    return ExportSlots(panel, kPstnEventTargetsPageLayout, kPstnTargets);
}

QByteArray ExportPstnEventMessagesPage(const TQVPanel& panel)
{
    return ExportSlots(panel, kPstnEventMessagesPageLayout, kVoiceMessages);
}

// The customer code comes from receiver 0 only. Without an IP communicator it stays an empty
// string, which the zero-filled text field writes as zeros.
QByteArray ExportIpEventsPage(const TQVPanel& panel)
{
    SIpEventsPage page = SlotsPage(panel, kIpTargets);
    if (const TQV733IP* ip = panel.CommunicatorIP())
        page.siaCustomerCode = ip->Receiver(0)->SiaCustomerCode;
    return SealedPage(kIpEventsPageLayout, page, kEventPageSize);
}

bool ImportPstnSiaCodesPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportSlots(panel, kPstnSiaCodesPageLayout, kSiaCodes, page).has_value();
}

bool ImportPstnCidCodesPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportSlots(panel, kPstnCidCodesPageLayout, kCidCodes, page).has_value();
}

bool ImportPstnEventTargetsPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportSlots(panel, kPstnEventTargetsPageLayout, kPstnTargets, page).has_value();
}

bool ImportPstnEventMessagesPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportSlots(panel, kPstnEventMessagesPageLayout, kVoiceMessages, page).has_value();
}

bool ImportIpEventsPage(TQVPanel& panel, QByteArrayView page)
{
    // A rejected page returns before the customer code is read, so no receiver changes.
    const auto read = ImportSlots(panel, kIpEventsPageLayout, kIpTargets, page);
    if (!read)
        return false;
    // Without an IP communicator the slots are still taken and the call still returns true.
    if (const TQV733IP* ip = panel.CommunicatorIP()) {
        // The single code in the page is written to every receiver, so receivers whose codes
        // differed end up equal after a round trip.
        for (int i = 0; i < TQV733IP::kReceivers; ++i)
            ip->Receiver(i)->SiaCustomerCode = read->siaCustomerCode;
    }
    return true;
}
