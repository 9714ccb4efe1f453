/*
 * Fills the PSTN communicator and its internal events from the board sections read back through
 * the bridge. The sections vector runs parallel to kPstnBoardSections: Section finds a number's
 * index in the table and returns the vector entry at that same index, so the caller must keep both
 * in the table's order. ImportPstnBoardSections takes the dialling settings first, then the
 * internal events, then the address book.
 */
#include "panel_link/boards/pstn_board_sections.h"

#include "panel_link/boards/comm_event_fields.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/page_codec/page_field.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
using enum EAddBkEntryBehaviour_Type;
using enum E_TelemonitoringProtocol_Type;
using enum E_MessagePlayTrigger_Type;

constexpr int kInternalEvents = 3;
constexpr int kNumberSize = 20;
constexpr int kCustomerCodeSize = 5;
constexpr int kCustomerCodeDigits = 4;
constexpr quint8 kComma = 10;
// The address book's numbers come in three sections.
constexpr std::array<std::pair<quint16, int>, 3> kNumberSections{{{101, 0}, {112, 11}, {123, 22}}};

QByteArrayView Section(const std::vector<QByteArray>& sections, quint16 number)
{
    const auto at = std::find_if(kPstnBoardSections.begin(), kPstnBoardSections.end(),
                                 [number](const SPstnBoardSection& section) { return section.number == number; });
    // std::vector::at throws std::out_of_range when fewer sections were read than the table lists.
    return sections.at(static_cast<std::size_t>(at - kPstnBoardSections.begin()));
}

quint8 ByteOf(const std::vector<QByteArray>& sections, quint16 number, int offset = 0)
{
    // The section must hold at least offset + 1 bytes; the table's bytesUsed gives that length.
    return static_cast<quint8>(Section(sections, number)[offset]);
}

// Digits and commas; the board's other bytes (its 0xFF filler) are skipped.
QString NumberOfBytes(QByteArrayView bytes)
{
    QString number;
    for (const char byte : bytes) {
        const auto value = static_cast<quint8>(byte);
        if (value <= 9)
            number += QChar(u'0' + value);
        else if (value == kComma)
            number += u',';
    }
    return number;
}

// Hexadecimal digits; other bytes are skipped.
QString CustomerCodeOfBytes(QByteArrayView bytes)
{
    QString code;
    for (const char byte : bytes) {
        const auto value = static_cast<quint8>(byte);
        // Each byte from 0 to 15 adds one upper-case hex digit: 0x0A adds "A".
        if (value <= 15)
            code += QString::number(value, 16).toUpper();
    }
    return code;
}

void TakeBehaviourCode(TQV733PstnAddBkEntry& entry, quint8 code)
{
    // Codes 2 and 9 both mean telemonitoring and differ only in protocol, Contact-ID or SIA.
    switch (code) {
    case 0:
        entry.SetBehaviour(pbNONE);
        break;
    case 1:
        entry.SetBehaviour(pbVOICE_MESSAGE);
        break;
    case 2:
        entry.SetBehaviour(pbTELEMONITORING);
        entry.tmProtocol = tmpCID;
        break;
    case 9:
        entry.SetBehaviour(pbTELEMONITORING);
        entry.tmProtocol = tmpSIA;
        break;
    default:
        break;  // a code the console does not know leaves the entry
    }
}

void TakeDialling(TQV733Pstn& pstn, const std::vector<QByteArray>& sections)
{
    const auto options = RecordOfByte(kPstnDiallingOptionsLayout, ByteOf(sections, 300));
    pstn.CheckTonePresence = !options.noToneCheck;
    pstn.BypassAnsweringMachine = options.bypassAnsweringMachine;
    pstn.CallAllVoiceMessages = options.callAllVoiceMessages;
    pstn.CallAllTelemonitorings = options.callAllTelemonitorings;
    pstn.CallAttempts = ByteOf(sections, 320);
    pstn.PlayDelay = ByteOf(sections, 321);
    pstn.Iterations = ByteOf(sections, 322);
    pstn.NumberOfRings = ByteOf(sections, 323);
    // A nonzero play delay wins over the voice-on-line flag: PlayDelay 5 gives mptDELAY whatever
    // the flag says. With a delay of 0 the flag picks mptVOICE_ON_LINE, and otherwise mptSELECTION
    // is used.
    pstn.PlayAfter = pstn.PlayDelay > 0 ? mptDELAY : options.voiceOnLine ? mptVOICE_ON_LINE : mptSELECTION;
}

void TakeInternalEvents(const TQVPanel& panel, const std::vector<QByteArray>& sections)
{
    for (int k = 1; k <= kInternalEvents; ++k) {
        TComm_Event* event = panel.GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, static_cast<quint8>(k),
                                            EPanelCommunicator_Type::pcPSTN);
        // The sections of an internal event the panel lacks are left unused.
        if (!event)
            continue;
        // Example: k = 2 reads sections 612, 622, 632 and 642.
        const auto number = [k](int base) { return static_cast<quint16>(base + k); };
        SetTargetsFromMask(*event, GetPageNumber(Section(sections, number(610)), 0, FieldKind::LE32));
        event->Id_Vocale = ByteOf(sections, number(620), 1);
        event->CidCode = CidCodeOfDigits({{ByteOf(sections, number(630), 0), ByteOf(sections, number(630), 1),
                                           ByteOf(sections, number(630), 2)}});
        event->SiaCode = {static_cast<char>(ByteOf(sections, number(640), 0)),
                          static_cast<char>(ByteOf(sections, number(640), 1))};
    }
}

void TakeAddressBook(const TQV733Pstn& pstn, const std::vector<QByteArray>& sections)
{
    // Section 101 holds entries 0-10 (11 x 20 = 220 bytes), 112 holds entries 11-21, and 123 holds
    // entries 22-31 (200 bytes). Entry() counts from 1, hence firstEntry + j + 1. The loop stops
    // at the end of the section or at the last entry.
    for (const auto& [number, firstEntry] : kNumberSections) {
        const QByteArrayView numbers = Section(sections, number);
        for (int j = 0; (j + 1) * kNumberSize <= numbers.size() && firstEntry + j < TQV733Pstn::kAddressBookEntries; ++j)
            pstn.Entry(firstEntry + j + 1)->number = NumberOfBytes(numbers.sliced(j * kNumberSize, kNumberSize));
    }
    // Section 141 has one behaviour byte per entry. Section 181 has five code bytes per entry, of
    // which only the first four are read: entry i takes bytes 5i to 5i + 3.
    const QByteArrayView behaviours = Section(sections, 141);
    const QByteArrayView codes = Section(sections, 181);
    for (int i = 0; i < TQV733Pstn::kAddressBookEntries; ++i) {
        TQV733PstnAddBkEntry& entry = *pstn.Entry(i + 1);
        TakeBehaviourCode(entry, static_cast<quint8>(behaviours[i]));
        entry.customerCode = CustomerCodeOfBytes(codes.sliced(i * kCustomerCodeSize, kCustomerCodeDigits));
    }
}
} // namespace

void ImportPstnBoardSections(TQVPanel& panel, const std::vector<QByteArray>& sections)
{
    TQV733Pstn* pstn = panel.CommunicatorPSTN();
    if (!pstn)
        return;
    TakeDialling(*pstn, sections);
    TakeInternalEvents(panel, sections);
    TakeAddressBook(*pstn, sections);
}
