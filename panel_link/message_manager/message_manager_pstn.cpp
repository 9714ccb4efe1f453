// The message manager's operations on the pages of the panel's communicators: the PSTN labels,
// the panel events reported over PSTN and IP, the periodic test, the PSTN board's image and
// the communicators' presence on the options page.
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/boards/periodic_test_page.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_model/panel/qv_panel.h"

#include <exception>

// A 64-byte communicator page: its codec and the texts of its failures (a failed writing end
// puts the writing text and a blank before the detail).
struct SCommunicatorPage {
    // The page type sent in each read or write request for this page.
    EqvProgrammingPage_Type page;
    // exportPage builds the page from the model for a write. importPage loads a received page into
    // the model and returns false to refuse it.
    QByteArray (*exportPage)(const TQVPanel& panel);
    bool (*importPage)(TQVPanel& panel, QByteArrayView page);
    // badPageText is the detail for a reply that fails the page check; refusedText is the detail
    // for a page the codec refuses.
    const char* badPageText;
    const char* refusedText;
    const char* writingText;
};

// The PSTN labels of the address book or of the voice messages.
struct SPstnLabelsKind {
    // The labels page type, asked once for each part number.
    EqvProgrammingPage_Type page;
    QByteArray (*exportPage)(const TQVPanel& panel);
    bool (*importPage)(TQVPanel& panel, QByteArrayView page);
    // refusedText is the detail for wrong labels. what names the labels in the writing texts, as
    // in "Writing PSTN Communicator Address Book Labels".
    const char* refusedText;
    const char* what;
};

namespace {
using enum EqvProgrammingPage_Type;

// Every communicator page handled through SCommunicatorPage is read at this length.
constexpr int kCommunicatorPageSize = 64;
constexpr int kPstnLabelParts = 3;
// The labels page travels in three equal parts, and WritePstnLabels slices it at multiples of this
// size.
constexpr int kPstnLabelPartSize = kPstnLabelsPageSize / kPstnLabelParts;
// The board's image goes in eight parts of 256 bytes, part p holding bytes 256p to 256p+255; part
// 3 covers bytes 768-1023.
constexpr int kPstnImageParts = 8;
constexpr int kPstnImagePartSize = 256;

// Each communicator page pairs its page type with its codec and texts; the public Read and Write
// methods below only pick one of these.
constexpr SCommunicatorPage kSiaCodesPage{
    ppEVENT_CODE_SIA, ExportPstnSiaCodesPage, ImportPstnSiaCodesPage,
    "Reading Panel Events Sia Codes for PSTN Communicator ", "Read wrong Sia Codes for PSTN Communicator",
    "Writing Panel Events SIA Codes for PSTN Communicator"};
constexpr SCommunicatorPage kCidCodesPage{
    ppEVENT_CODE_CID, ExportPstnCidCodesPage, ImportPstnCidCodesPage,
    "Reading Panel Events C-ID Codes for PSTN Communicator ", "Read wrong C-ID Codes for PSTN Communicator",
    "Writing Panel Events C-ID Codes for PSTN Communicator"};
constexpr SCommunicatorPage kEventTargetsPage{
    ppPHONE_NUM_PANEL_EVENTS, ExportPstnEventTargetsPage, ImportPstnEventTargetsPage,
    "Reading Panel events Target numbers for PSTN Communicator ",
    "Read wrong Panel events Target numbers for PSTN Communicator",
    "Writing Panel events Target numbers for PSTN Communicator"};
constexpr SCommunicatorPage kEventMessagesPage{
    ppMESSAGES_PANEL_EVENTS, ExportPstnEventMessagesPage, ImportPstnEventMessagesPage,
    "Reading Panel events Voice messages for PSTN Communicator ",
    "Read wrong Panel events Voice messages for PSTN Communicator",
    "Writing Panel events Voice messages for PSTN Communicator"};
constexpr SCommunicatorPage kPeriodicTestPage{
    ppDATE_TIME_PERIOD_OF_PERIODIC_TEST, ExportPeriodicTestPage, ImportPeriodicTestPage,
    "Reading Periodic test Data for Communicators ", "Read wrong Periodic test Data from panel",
    "Writing Periodic Test Data for Communicators"};
constexpr SCommunicatorPage kIpEventsPage{
    ppIP_COMMUNICATOR_EVENTS, ExportIpEventsPage, ImportIpEventsPage,
    "Reading Panel Events Targets for IP Communicator", "Read wrong Panel Events Targets for IP Communicator",
    "Writing Panel events Target Receivers for IP Communicator"};

// The two label kinds share ReadPstnLabels and WritePstnLabels and differ only in page type, codec
// and texts.
constexpr SPstnLabelsKind kAddressBookLabels{ppLABELS_ADDRESS_BOOK_PSTN, ExportPstnAddressBookLabelsPage,
                                             ImportPstnAddressBookLabelsPage,
                                             "Reading PSTN Communicator Address Book Labels", "Address Book Labels"};
constexpr SPstnLabelsKind kMessageLabels{ppLABELS_MESSAGES_PSTN, ExportPstnMessageLabelsPage,
                                         ImportPstnMessageLabelsPage, "Reading PSTN Communicator Messages Labels page",
                                         "Messages Labels"};

// Where the options page tells the communicators' presence: one byte, two bits each.
struct SPresenceBits {
    EPanelCommunicator_Type communicator;
    // present and enabled are bit numbers within the presence byte.
    int present;
    int enabled;
};
// PSTN uses bits 0 and 4, IP bits 1 and 5.
constexpr SPresenceBits kPresenceBits[] = {{EPanelCommunicator_Type::pcPSTN, 0, 4},
                                           {EPanelCommunicator_Type::pcIP, 1, 5}};
// The presence byte's offset on each family's options page.
constexpr int kFirstFamilyPresenceByte = 50;
constexpr int kSecondFamilyPresenceByte = 59;

// Example: flags 0x11 give PSTN present and enabled, and flags 0x02 give IP present but not
// enabled. A clear present bit gives not present whatever the enable bit says. A communicator
// without a table entry gives prtNONE.
Epresence_Type PresenceOf(std::uint8_t flags, EPanelCommunicator_Type communicator)
{
    for (const SPresenceBits& bits : kPresenceBits) {
        if (bits.communicator != communicator)
            continue;
        if ((flags >> bits.present & 1) == 0)
            return Epresence_Type::prtNOT_PRESENT;
        return (flags >> bits.enabled & 1) != 0 ? Epresence_Type::prtPRESENT_AND_ENABLED
                                                : Epresence_Type::prtPRESENT_NOT_ENABLED;
    }
    return Epresence_Type::prtNONE;
}

// A codec's reader: false, also when it raised, means the page was refused.
bool Imported(bool (*importPage)(TQVPanel&, QByteArrayView), TQVPanel& panel, const QByteArray& page)
{
    // A codec exception becomes the same refusal as a false return, so callers report
    // mmeWRONG_DATA_RECEIVED instead of letting it leave the operation.
    try {
        return importPage(panel, page);
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

// --- 64-byte pages ----------------------------------------------------------------------------

bool TQVMessageManager::ReadCommunicatorPage(const SCommunicatorPage& page, EmmErrorCode& errorCode,
                                             bool closeOnTermination)
{
    // Without a fire-panel model the operation returns false before any request.
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The page is asked at indexes 0 and 0 with length 64. A codec refusal turns an otherwise good
    // read into mmeWRONG_DATA_RECEIVED with refusedText.
    const bool ok = ReadPage(page.page, 0, 0, kCommunicatorPageSize, true, errorCode, {},
                             QLatin1String(page.badPageText), [&](const QByteArray& bytes, EmmErrorCode& code) {
                                 if (!Imported(page.importPage, *panel, bytes)) {
                                     code = mmeWRONG_DATA_RECEIVED;
                                     SetDetail(QLatin1String(page.refusedText));
                                 }
                             });
    return EndOperation(ok, closeOnTermination);
}

bool TQVMessageManager::WriteCommunicatorPage(const SCommunicatorPage& page, EmmErrorCode& errorCode,
                                              const SWriteFlags& flags)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The page is exported when the call runs, so model changes made after it are not sent.
    return WriteOnePage(page.page, page.exportPage(*panel), QLatin1String(page.writingText), errorCode, flags);
}

bool TQVMessageManager::ReadPSTNSiaCodes(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kSiaCodesPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNSiaCodes(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                          bool SendEndWriting)
{
    // The flags carry the caller's close, single-page and end-writing choices, with both texts
    // left empty.
    return WriteCommunicatorPage(kSiaCodesPage, errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadPSTNCidCodes(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kCidCodesPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNCidCodes(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                          bool SendEndWriting)
{
    return WriteCommunicatorPage(kCidCodesPage, errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadPSTNPanelEventsTargets(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kEventTargetsPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNPanelEventsTargets(EmmErrorCode& errorCode, bool CloseOnTermination,
                                                    bool AsSinglePage, bool SendEndWriting)
{
    return WriteCommunicatorPage(kEventTargetsPage, errorCode,
                                 {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadPSTNPanelEventsMessages(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kEventMessagesPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNPanelEventsMessages(EmmErrorCode& errorCode, bool CloseOnTermination,
                                                     bool AsSinglePage, bool SendEndWriting)
{
    return WriteCommunicatorPage(kEventMessagesPage, errorCode,
                                 {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadIPEventsData(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kIpEventsPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WriteIPEventsData(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                          bool SendEndWriting)
{
    return WriteCommunicatorPage(kIpEventsPage, errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadCommunicatorsPeriodicTestData(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadCommunicatorPage(kPeriodicTestPage, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WriteCommunicatorsPeriodicTestData(EmmErrorCode& errorCode, bool CloseOnTermination,
                                                           bool AsSinglePage, bool SendEndWriting)
{
    return WriteCommunicatorPage(kPeriodicTestPage, errorCode,
                                 {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

// --- PSTN labels ------------------------------------------------------------------------------

bool TQVMessageManager::ReadPstnLabels(const SPstnLabelsKind& kind, EmmErrorCode& errorCode, bool closeOnTermination)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The parts are joined as they come; only the whole is checked.
    QByteArray joined;
    bool ok = true;
    // Parts are asked as 1, 2 and 3. A failing part stops the loop, and the parts after it are not
    // asked.
    for (int part = 1; ok && part <= kPstnLabelParts; ++part) {
        ok = PanelRequest(PcToQvMsgReadParameter(kind.page, static_cast<std::uint8_t>(part), 0), errorCode, {},
                          [&](QuorVantaMessage& reply, EmmErrorCode&) { joined += reply.fieldQvData(); });
    }
    // The joined parts must come to exactly kPstnLabelsPageSize bytes before the codec sees them.
    // A wrong length and a codec refusal both give mmeWRONG_DATA_RECEIVED with the kind's
    // refusedText.
    if (ok && (joined.size() != kPstnLabelsPageSize || !Imported(kind.importPage, *panel, joined))) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        SetDetail(QLatin1String(kind.refusedText));
        ok = false;
    }
    return EndOperation(ok, closeOnTermination);
}

bool TQVMessageManager::WritePstnLabels(const SPstnLabelsKind& kind, EmmErrorCode& errorCode, const SWriteFlags& flags)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The labels are exported once and sliced, so all three parts come from the same state of the
    // model.
    const QByteArray labels = kind.exportPage(*panel);
    const QString writing = QStringLiteral("Writing PSTN Communicator ") + QLatin1String(kind.what);
    SWriteFlags labelFlags = flags;
    // Only the end failure text changes; the other flags are the caller's.
    labelFlags.endFailureText = writing + u' ';
    return WritePages(
        kPstnLabelParts,
        [&](int index) {
            const int part = index + 1;
            // Part numbers are one-based in the text and in the request. Index 1 fails as "Writing
            // PSTN Communicator Address Book Labels page 2 of 3", or as "... Labels 2 of 3" when
            // written as a single page.
            const QString failure = writing + (flags.asSinglePage ? QStringLiteral(" ") : QStringLiteral(" page "))
                                    + QString::number(part) + QStringLiteral(" of 3");
            return SPageToWrite{kind.page, static_cast<std::uint8_t>(part), 0,
                                labels.mid(index * kPstnLabelPartSize, kPstnLabelPartSize), false, failure};
        },
        errorCode, labelFlags);
}

bool TQVMessageManager::ReadPSTNAddressBookLabels(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadPstnLabels(kAddressBookLabels, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNAddressBookLabels(EmmErrorCode& errorCode, bool CloseOnTermination,
                                                   bool AsSinglePage, bool SendEndWriting)
{
    return WritePstnLabels(kAddressBookLabels, errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadPSTNMessagesLabels(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return ReadPstnLabels(kMessageLabels, errorCode, CloseOnTermination);
}

bool TQVMessageManager::WritePSTNMessagesLabels(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                                bool SendEndWriting)
{
    return WritePstnLabels(kMessageLabels, errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

// --- The PSTN board's image -------------------------------------------------------------------

bool TQVMessageManager::WritePSTNBridgedData(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                             bool SendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The image is exported once, so all eight parts come from the same state of the model.
    const QByteArray image = ExportPstnBridgedDataPage(*panel);
    const QString writing = QStringLiteral("Writing Internal Programming for PSTN Communicator Page ")
                            + (AsSinglePage ? QStringLiteral("(s)") : QStringLiteral("(b)"));
    // Part numbers start at 0 here, unlike the labels. They go in the request's third byte, behind
    // the PSTN peripheral's ordinal, and end the failure text: part 5 written as a single page
    // ends in "Page (s)5".
    return WritePages(
        kPstnImageParts,
        [&](int part) {
            // The image's own 16-bit sum covers it: the request adds none.
            return SPageToWrite{ppPERIPHERAL, EnumOrdinal(EqvPeripheral_Type::ptPSTN), static_cast<std::uint8_t>(part),
                                image.mid(part * kPstnImagePartSize, kPstnImagePartSize), false,
                                writing + QString::number(part)};
        },
        errorCode,
        {CloseOnTermination, AsSinglePage, SendEndWriting,
         QStringLiteral("Write Internal Programming for PSTN Communicator "), {}});
}

// --- Presence ---------------------------------------------------------------------------------

Epresence_Type TQVMessageManager::ReadCommunicatorPresence(EmmErrorCode& errorCode,
                                                           EPanelCommunicator_Type communicator)
{
    if (!HasPanel(errorCode))
        return Epresence_Type::prtNONE;
    const Epanel_Type type = panel_->PanelType();
    // Only the two families report presence. Other types return prtNONE, with mmeWRONG_PANEL_TYPE
    // only for ptNONE and the code otherwise left at mmeNONE by HasPanel.
    if (type != Epanel_Type::ptQV733 && type != Epanel_Type::ptQV736) {
        if (type == Epanel_Type::ptNONE)
            errorCode = mmeWRONG_PANEL_TYPE;
        return Epresence_Type::prtNONE;
    }
    const int presenceByte = type == Epanel_Type::ptQV733 ? kFirstFamilyPresenceByte : kSecondFamilyPresenceByte;
    Epresence_Type presence = Epresence_Type::prtNONE;
    const bool ok = ReadOptionsPage(errorCode, {{}, {mmeWRONG_PANEL_NET_TYPE, mmeWRONG_INSTALLER_PASSWORD}}, true,
                                    QStringLiteral("Reading Communicator presence"),
                                    [&](const QByteArray& page, const SVerifyOptionsLayout&, EmmErrorCode&) {
                                        // The taker ignores the layout and reads the byte at the
                                        // family's own presence offset.
                                        presence = PresenceOf(WireBytes::ByteAt(page, presenceByte), communicator);
                                    });
    EndOperation(ok, true);
    // presence is assigned only by the taker, and a failed read returns prtNONE whatever was set.
    return ok ? presence : Epresence_Type::prtNONE;
}
