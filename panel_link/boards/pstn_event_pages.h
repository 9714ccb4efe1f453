#pragma once
// The four pages of the 13 panel events that the PSTN communicator reports (64 bytes each):
// their SIA codes, Contact-ID codes, address-book targets and voice messages. Slot k belongs to
// the panel event whose EPanelEvent_Type value is k + 4 (pePANEL_ALARM to pePERIODIC_REPORT).
#include "panel_link/boards/comm_event_fields.h"
#include "panel_model/enumerations/panel_types.h"

inline constexpr int kPanelEventSlots = 13;
inline constexpr quint8 kFirstSlotPanelEvent = EnumOrdinal(EPanelEvent_Type::pePANEL_ALARM);

// The two SIA code bytes, first byte high.
struct SPstnSiaCodesPage {
    std::array<quint32, kPanelEventSlots> codes{};

    friend bool operator==(const SPstnSiaCodesPage&, const SPstnSiaCodesPage&) = default;
};

inline constexpr std::array kPstnSiaCodesPageLayout{
    NumberField<&SPstnSiaCodesPage::codes>(0, FieldKind::BE16, 2),
};
static_assert(FieldsFit(kPstnSiaCodesPageLayout, 63));

struct SPstnCidCodesPage {
    std::array<SCidCodePage, kPanelEventSlots> codes{};

    friend bool operator==(const SPstnCidCodesPage&, const SPstnCidCodesPage&) = default;
};

inline constexpr std::array kPstnCidCodesPageLayout{
    GroupField<&SPstnCidCodesPage::codes, kCidCodeLayout>(0, kCidCodeSize, kCidCodeSize),
};
static_assert(FieldsFit(kPstnCidCodesPageLayout, 63));

// Bit i of a slot's mask is address-book entry i.
struct SPstnEventTargetsPage {
    std::array<quint32, kPanelEventSlots> targets{};

    friend bool operator==(const SPstnEventTargetsPage&, const SPstnEventTargetsPage&) = default;
};

inline constexpr std::array kPstnEventTargetsPageLayout{
    NumberField<&SPstnEventTargetsPage::targets>(0, FieldKind::LE32, 4),
};
static_assert(FieldsFit(kPstnEventTargetsPageLayout, 63));

struct SPstnEventMessagesPage {
    std::array<quint32, kPanelEventSlots> voiceMessages{};

    friend bool operator==(const SPstnEventMessagesPage&, const SPstnEventMessagesPage&) = default;
};

inline constexpr std::array kPstnEventMessagesPageLayout{
    NumberField<&SPstnEventMessagesPage::voiceMessages>(0, FieldKind::Byte, 1),
};
static_assert(FieldsFit(kPstnEventMessagesPageLayout, 63));

// The panel events reported over IP (ppIP_COMMUNICATOR_EVENTS): an 8-bit mask over the IP
// receivers per slot and the receivers' SIA customer code (the low byte of its first four
// characters).
struct SIpEventsPage {
    std::array<quint32, kPanelEventSlots> targets{};
    QString siaCustomerCode;

    friend bool operator==(const SIpEventsPage&, const SIpEventsPage&) = default;
};

inline constexpr int kSiaCustomerCodeWidth = 4;

inline constexpr std::array kIpEventsPageLayout{
    NumberField<&SIpEventsPage::targets>(16, FieldKind::Byte, 1),
    TextField<&SIpEventsPage::siaCustomerCode>(30, kSiaCustomerCodeWidth, PageTextCode::AnsiZeroFilled),
};
static_assert(FieldsFit(kIpEventsPageLayout, 63));

class TQVPanel;

// The panel events reported over PSTN: their SIA codes, Contact-ID codes, address-book targets
// and voice messages; a slot whose event the panel lacks stays 0.
QByteArray ExportPstnSiaCodesPage(const TQVPanel& panel);
QByteArray ExportPstnCidCodesPage(const TQVPanel& panel);
QByteArray ExportPstnEventTargetsPage(const TQVPanel& panel);
QByteArray ExportPstnEventMessagesPage(const TQVPanel& panel);
// The targets of the panel events reported over IP and the SIA customer code of the first IP
// receiver.
QByteArray ExportIpEventsPage(const TQVPanel& panel);

// False, nothing changed, for a page whose sum is not 0; otherwise every slot whose event the
// panel has takes its part. The IP page's customer code goes to all three IP receivers.
bool ImportPstnSiaCodesPage(TQVPanel& panel, QByteArrayView page);
bool ImportPstnCidCodesPage(TQVPanel& panel, QByteArrayView page);
bool ImportPstnEventTargetsPage(TQVPanel& panel, QByteArrayView page);
bool ImportPstnEventMessagesPage(TQVPanel& panel, QByteArrayView page);
bool ImportIpEventsPage(TQVPanel& panel, QByteArrayView page);
