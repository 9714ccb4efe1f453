/*
 * Turns the PSTN communicator into the board's memory image and back. RecordsOf lists one record
 * per address-book entry for the numbers (101-132), behaviours (141-172) and customer codes
 * (181-212), then the dialling records 300 and 320-323 and four records per internal event;
 * PstnImageOf packs them. Import checks the image sum, then ForEachPstnImageRecord hands each
 * record to TakeRecord, which tries the address-book, dialling and internal-event takers in turn.
 * The first record that no taker claims ends the walk.
 */
#include "panel_link/boards/pstn_bridged_data_page.h"

#include "common/settings/qv_exception.h"
#include "panel_link/boards/comm_event_fields.h"
#include "panel_link/boards/pstn_board_image.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

namespace {
using enum EAddBkEntryBehaviour_Type;
using enum E_TelemonitoringProtocol_Type;

constexpr quint16 kNumbers = 101;
constexpr quint16 kBehaviours = 141;
constexpr quint16 kCustomerCodes = 181;
constexpr quint16 kDiallingOptions = 300;
constexpr quint16 kCallAttempts = 320;
constexpr quint16 kPlayDelay = 321;
constexpr quint16 kIterations = 322;
constexpr quint16 kNumberOfRings = 323;
// Internal event k (1 to 3) at base + k.
constexpr quint16 kEventTargets = 610;
constexpr quint16 kEventMessage = 620;
constexpr quint16 kEventCidCode = 630;
constexpr quint16 kEventSiaCode = 640;
constexpr int kInternalEvents = 3;

constexpr int kNumberSize = 20;
constexpr int kCustomerCodeSize = 5;
constexpr int kEntries = TQV733Pstn::kAddressBookEntries;

constexpr quint8 kVoiceMessageCode = 1;
constexpr quint8 kContactIdCode = 2;
constexpr quint8 kSiaCode = 9;

QByteArray Byte(quint32 value)
{
    // Only the low byte of value is kept: 300 becomes 0x2C.
    return QByteArray(1, static_cast<char>(value));
}

// Voice message gives 1; telemonitoring gives 2 for Contact-ID and 9 for SIA. Any other behaviour,
// and telemonitoring without a protocol, gives 0.
quint8 BehaviourCode(const TQV733PstnAddBkEntry& entry)
{
    if (entry.Behaviour() == pbVOICE_MESSAGE)
        return kVoiceMessageCode;
    if (entry.Behaviour() != pbTELEMONITORING)
        return 0;
    switch (entry.tmProtocol) {
    case tmpCID:
        return kContactIdCode;
    case tmpSIA:
        return kSiaCode;
    case tmpNONE:
        break;
    }
    return 0;
}

// Any other code, 0 included, leaves the entry unchanged.
void TakeBehaviourCode(TQV733PstnAddBkEntry& entry, quint8 code)
{
    if (code == kVoiceMessageCode) {
        entry.SetBehaviour(pbVOICE_MESSAGE);
        entry.tmProtocol = tmpNONE;
    } else if (code == kContactIdCode || code == kSiaCode) {
        entry.SetBehaviour(pbTELEMONITORING);
        entry.tmProtocol = code == kContactIdCode ? tmpCID : tmpSIA;
    }
}

TComm_Event* InternalEvent(const TQVPanel& panel, int k)
{
    return panel.GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, static_cast<quint8>(k), EPanelCommunicator_Type::pcPSTN);
}

QByteArray LittleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    PutPageNumber(bytes, 0, FieldKind::LE32, value);
    return bytes;
}

QByteArray CidCodeBytes(quint16 cidCode)
{
    QByteArray bytes(kCidCodeSize, '\0');
    WritePageFields(kCidCodeLayout, CidCodeDigits(cidCode), bytes);
    return bytes;
}

quint16 CidCodeOfBytes(QByteArrayView bytes)
{
    SCidCodePage digits;
    ReadPageFields(kCidCodeLayout, bytes, digits);
    return CidCodeOfDigits(digits);
}

std::vector<SPstnImageRecord> RecordsOf(const TQVPanel& panel, const TQV733Pstn& pstn)
{
    std::vector<SPstnImageRecord> records;
    for (int i = 0; i < kEntries; ++i)
        records.push_back({static_cast<quint16>(kNumbers + i), PstnNumberBytes(pstn.Entry(i + 1)->number)});
    for (int i = 0; i < kEntries; ++i)
        records.push_back({static_cast<quint16>(kBehaviours + i), Byte(BehaviourCode(*pstn.Entry(i + 1)))});
    for (int i = 0; i < kEntries; ++i)
        records.push_back({static_cast<quint16>(kCustomerCodes + i), PstnCustomerCodeBytes(pstn.Entry(i + 1)->customerCode)});

    // The third field is always written as true.
    const SPstnDiallingOptionsPage options{!pstn.CheckTonePresence,
                                           pstn.PlayAfter == E_MessagePlayTrigger_Type::mptVOICE_ON_LINE,
                                           true,
                                           pstn.BypassAnsweringMachine,
                                           pstn.CallAllVoiceMessages,
                                           pstn.CallAllTelemonitorings};
    // Section 300 is two bytes, the options byte followed by a 0. TakeDiallingRecord ignores a 300
    // record of any other length.
    records.push_back({kDiallingOptions, Byte(ByteOfRecord(kPstnDiallingOptionsLayout, options)) + Byte(0)});
    records.push_back({kCallAttempts, Byte(pstn.CallAttempts)});
    // A delay is sent only when the message plays after a delay; otherwise 0 goes out, and on
    // import a 0 leaves PlayAfter as it is.
    records.push_back({kPlayDelay, Byte(pstn.PlayAfter == E_MessagePlayTrigger_Type::mptDELAY ? pstn.PlayDelay : 0)});
    records.push_back({kIterations, Byte(pstn.Iterations)});
    records.push_back({kNumberOfRings, Byte(pstn.NumberOfRings)});

    for (int k = 1; k <= kInternalEvents; ++k) {
        const TComm_Event* event = InternalEvent(panel, k);
        if (!event)
            continue;
        const auto address = [k](quint16 base) { return static_cast<quint16>(base + k); };
        records.push_back({address(kEventTargets), LittleEndian32(TargetMaskOf(*event))});
        // Example: event 2 is written as 01 03 00, and import reads byte 1, the 03, into
        // Id_Vocale.
        records.push_back({address(kEventMessage), Byte(1) + Byte(static_cast<quint32>(k + 1)) + Byte(0)});
        records.push_back({address(kEventCidCode), CidCodeBytes(event->CidCode)});
        records.push_back({address(kEventSiaCode), QByteArray(event->SiaCode.data(), 2)});
    }
    return records;
}

bool Within(quint16 address, quint16 first, int count)
{
    // The range is half-open: Within(132, 101, 32) is true and Within(133, 101, 32) is false.
    return address >= first && address < first + count;
}

// Each taker says whether the record's address is one of its own; a record of its address but
// of another length is passed over.
bool TakeAddressBookRecord(TQV733Pstn& pstn, const SPstnImageRecord& record)
{
    const QByteArrayView data(record.data);
    // The record's data is cut into groups of size bytes that fill consecutive entries from the
    // one its address names, stopping at entry 32. Example: a 220-byte record at 101 fills entries
    // 1-11, and a 60-byte record at 130 fills entries 30-32. Data shorter than one group takes
    // nothing, yet the address is still claimed.
    const auto takeGroups = [&pstn, &data, &record](quint16 first, int size, auto take) {
        if (!Within(record.address, first, kEntries))
            return false;
        for (int j = 0; j < data.size() / size && record.address - first + j < kEntries; ++j)
            take(*pstn.Entry(record.address - first + j + 1), data.sliced(j * size, size));
        return true;
    };
    // Each takeGroups call claims its own 32-address range, so at most one of the three lambdas
    // runs per record.
    return takeGroups(kNumbers, kNumberSize,
                      [](TQV733PstnAddBkEntry& entry, QByteArrayView bytes) { entry.number = PstnNumberOfBytes(bytes); })
        || takeGroups(kBehaviours, 1,
                      [](TQV733PstnAddBkEntry& entry, QByteArrayView bytes) { TakeBehaviourCode(entry, static_cast<quint8>(bytes[0])); })
        || takeGroups(kCustomerCodes, kCustomerCodeSize, [](TQV733PstnAddBkEntry& entry, QByteArrayView bytes) {
               entry.customerCode = PstnCustomerCodeOfBytes(bytes);
           });
}

bool TakeDiallingRecord(TQV733Pstn& pstn, const SPstnImageRecord& record)
{
    const QByteArray& data = record.data;
    if (record.address == kDiallingOptions) {
        if (data.size() != 2)
            return true;
        const auto options = RecordOfByte(kPstnDiallingOptionsLayout, static_cast<quint8>(data[0]));
        pstn.CheckTonePresence = !options.noToneCheck;
        // The flag can only set voice-on-line; a cleared flag leaves PlayAfter for record 321 to
        // switch to a delay.
        if (options.voiceOnLine)
            pstn.PlayAfter = E_MessagePlayTrigger_Type::mptVOICE_ON_LINE;
        pstn.BypassAnsweringMachine = options.bypassAnsweringMachine;
        pstn.CallAllVoiceMessages = options.callAllVoiceMessages;
        pstn.CallAllTelemonitorings = options.callAllTelemonitorings;
        return true;
    }
    // This covers addresses 320 to 323, so the switch's default only sees 323.
    if (!Within(record.address, kCallAttempts, kNumberOfRings - kCallAttempts + 1))
        return false;
    if (data.size() != 1)
        return true;
    const auto value = static_cast<quint8>(data[0]);
    switch (record.address) {
    case kCallAttempts:
        pstn.CallAttempts = value;
        break;
    case kPlayDelay:
        pstn.PlayDelay = value;
        // Record 321 comes after 300 in an exported image, so a nonzero delay overrides a
        // voice-on-line flag set just before it.
        if (value != 0)
            pstn.PlayAfter = E_MessagePlayTrigger_Type::mptDELAY;
        break;
    case kIterations:
        pstn.Iterations = value;
        break;
    default:
        pstn.NumberOfRings = value;
        break;
    }
    return true;
}

bool TakeInternalEventRecord(const TQVPanel& panel, const SPstnImageRecord& record)
{
    // Example: address 632 gives k = 2 and base 630. The zero filling after the last record has
    // address 0, so k = 0 rejects it and ends the walk.
    const int k = record.address % 10;
    const auto base = static_cast<quint16>(record.address - k);
    if (k < 1 || k > kInternalEvents || (base != kEventTargets && base != kEventMessage && base != kEventCidCode && base != kEventSiaCode))
        return false;
    TComm_Event* event = InternalEvent(panel, k);
    const QByteArray& data = record.data;
    // A record for an event the panel lacks is claimed and dropped, so the walk continues.
    if (!event)
        return true;
    if (base == kEventTargets && data.size() == 4)
        SetTargetsFromMask(*event, GetPageNumber(data, 0, FieldKind::LE32));
    else if (base == kEventMessage && data.size() == 3)
        event->Id_Vocale = static_cast<quint8>(data[1]);
    else if (base == kEventCidCode && data.size() == kCidCodeSize)
        event->CidCode = CidCodeOfBytes(data);
    else if (base == kEventSiaCode && data.size() == 2)
        event->SiaCode = {data[0], data[1]};
    return true;
}

// Takes one record into the communicator; false for an address that ends the image.
bool TakeRecord(const TQVPanel& panel, TQV733Pstn& pstn, const SPstnImageRecord& record)
{
    return TakeAddressBookRecord(pstn, record) || TakeDiallingRecord(pstn, record) || TakeInternalEventRecord(panel, record);
}
} // namespace

QByteArray ExportPstnBridgedDataPage(const TQVPanel& panel)
{
    const TQV733Pstn* pstn = panel.CommunicatorPSTN();
    // Without a PSTN communicator the image is all zeros: the data sum is 0, so the closing word
    // is 0 too.
    return PstnImageOf(pstn ? RecordsOf(panel, *pstn) : std::vector<SPstnImageRecord>{});
}

bool ImportPstnBridgedDataPage(TQVPanel& panel, QByteArrayView image)
{
    TQV733Pstn* pstn = panel.CommunicatorPSTN();
    // Unlike the export, the import fails when the panel has no PSTN communicator.
    if (!pstn || !PstnImageSumIsValid(image))
        return false;
    try {
        // Records taken before an exception stay in the communicator; only the return value
        // reports the failure.
        ForEachPstnImageRecord(image, [&panel, pstn](const SPstnImageRecord& record) { return TakeRecord(panel, *pstn, record); });
    } catch (const QvException&) {
        return false;
    }
    return true;
}
