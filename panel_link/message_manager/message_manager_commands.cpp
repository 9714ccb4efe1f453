// The message manager's single commands (writing end, factory reset, peripheral programming,
// display language), the panel's clock and the delay queries; and the page read and page
// write runs that every configuration operation is made of.
#include "panel_link/message_manager/message_manager.h"

#include "common/xml/xml_date_time.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/message_manager/raised_reply_timeout.h"
#include "panel_link/transport/communication_channel.h"

#include <algorithm>
#include <initializer_list>

using WireBytes::ByteAt;

namespace {
// Page sizes in bytes: the options page is 64 bytes for the first family (ptQV733) and 256 for the
// second (ptQV736), a zone page is 64, and the date/time page is 7, of which only the first six
// bytes are filled or read.
constexpr int kFirstFamilyOptionsSize = 64;
constexpr int kSecondFamilyOptionsSize = 256;
constexpr int kZonePageSize = 64;
// Offset in the zone page of the two-byte prealarm delay that ReadMaxZonePrealarmDelay compares
// across zones.
constexpr int kZonePrealarmDelay = 2;  // big-endian seconds
constexpr int kDateTimePageSize = 7;
// Reply wait in milliseconds, raised for the start-peripheral-programming request only.
constexpr int kPeripheralProgrammingTimeoutMs = 15000;
// Pause in milliseconds taken before the language display update is sent.
constexpr int kLanguageDisplayPauseMs = 500;
// Code sent for the first present language slot; slot i gets this code plus i.
constexpr std::uint8_t kFirstLanguageSlotCode = 0x11;
// The alarm delays are stored in tens of seconds.
constexpr std::int32_t kAlarmDelayUnit_s = 10;

// Where the options page keeps the delays and the active language.
struct SOptionsDelays {
    // Byte count to read for the options page of this family.
    int size;
    // Offsets of the five one-byte alarm delays; only the longest of them is reported.
    std::initializer_list<int> alarmDelays;
    // Offset of a two-byte big-endian value, as is systemPrealarmTime below.
    int investigationTime;
    int systemPrealarmTime;
    // Offset of the one-byte active language that SendUpdateLanguageDisplay overwrites.
    int activeLanguage;
};
// One layout per panel family, picked by OptionsOf; for example, the second family keeps its
// active language at byte 20 of a 256-byte page.
const SOptionsDelays kFirstFamilyDelays{kFirstFamilyOptionsSize, {51, 52, 53, 54, 55}, 12, 10, 18};
const SOptionsDelays kSecondFamilyDelays{kSecondFamilyOptionsSize, {70, 82, 94, 106, 118}, 14, 12, 20};

// Returns null for any type other than the two families, and each caller turns that into an error
// code instead of reading a page.
const SOptionsDelays* OptionsOf(Epanel_Type type)
{
    switch (type) {
    case Epanel_Type::ptQV733:
        return &kFirstFamilyDelays;
    case Epanel_Type::ptQV736:
        return &kSecondFamilyDelays;
    default:
        return nullptr;
    }
}

// Reads two bytes, high byte first: 0x01 and 0x2C at offset and offset+1 give 300.
std::int32_t BigEndian16(const QByteArray& page, int offset)
{
    return ByteAt(page, offset) << 8 | ByteAt(page, offset + 1);
}

// Turns a nonzero programming result into detail text; the leading space lets it follow other
// text. Results 2 and 4 name the erroneous section, and a code outside 1 to 4 is shown by its
// number.
QString ProgrammingFailure(const QvToPcMsgStartPeripheralProgramming& reply)
{
    const QString section = QString::number(reply.ErroneousSection());
    switch (reply.ProgrammingResult()) {
    case 1:
        return QStringLiteral(" Peripheral is not responding");
    case 2:
        return QStringLiteral(" Section #") + section + QStringLiteral(" length is not matching the expected");
    case 3:
        return QStringLiteral(" No data to perform the peripheral programming");
    case 4:
        return QStringLiteral(" EEPROM Write Failed (") + section + QStringLiteral(")");
    default:
        return QStringLiteral(" Unknown result code (") + QString::number(reply.ProgrammingResult()) + QStringLiteral(")");
    }
}
} // namespace

// --- Page runs ------------------------------------------------------------------------------

bool TQVMessageManager::ReadPage(EqvProgrammingPage_Type page, std::uint8_t param1, std::uint8_t param2, int size,
                                 bool checkSum, EmmErrorCode& errorCode, const SmmRetrySets& sets,
                                 const QString& badPageText,
                                 const std::function<void(const QByteArray& page, EmmErrorCode& errorCode)>& take,
                                 bool closeOnTermination)
{
    // The page reaches take only when getPageData accepts it at the expected size, and with its
    // checksum when asked; otherwise the error is mmeWRONG_PAGE_CHECKSUM and badPageText becomes
    // the detail.
    return PanelRequest(PcToQvMsgReadParameter(page, param1, param2), errorCode, sets,
                        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
                            QByteArray bytes;
                            if (!reply.getPageData(bytes, size, checkSum, true)) {
                                code = mmeWRONG_PAGE_CHECKSUM;
                                SetDetail(badPageText);
                                return;
                            }
                            // take may set code itself to refuse the page's content even though
                            // its bytes arrived intact.
                            take(bytes, code);
                        },
                        closeOnTermination);
}

// Writes one page either as a standalone single page, retried by the caller's sets, or as one page
// of a block run, which is sent with empty sets. Neither path closes the operation; that is left
// to CloseBlockRun and EndOperation.
bool TQVMessageManager::WritePage(const SPageToWrite& page, bool asSinglePage, EmmErrorCode& errorCode,
                                  const SmmRetrySets& sets)
{
    if (asSinglePage) {
        return PanelRequest(PcToQvMsgWriteSinglePage(page.page, page.param1, page.param2, page.bytes, page.addChecksum),
                            errorCode, sets, nullptr, false, page.failureText);
    }
    return PanelRequest(PcToQvMsgWriteBlockPage(page.page, page.param1, page.param2, page.bytes, page.addChecksum),
                        errorCode, {}, nullptr, false, page.failureText);
}

// Decides whether this page ends the run with a writing-end request. Single pages never do. A
// block page does when it failed, or when it is the last and either sendEndWriting or
// closeOnTermination is set. So a three-page block with closeOnTermination sends writing end after
// page 3, or after page 2 if page 2 fails.
bool TQVMessageManager::CloseBlockRun(bool ok, bool last, EmmErrorCode& errorCode, const SWriteFlags& flags)
{
    if (flags.asSinglePage || (ok && !(last && (flags.sendEndWriting || flags.closeOnTermination))))
        return ok;
    // The writing-end request empties the detail; a page's failure keeps its own.
    const QString pageDetail = AdditionalErrorInfo;
    // The writing end gets its own code so it cannot overwrite the error of a failed page.
    EmmErrorCode endCode = mmeNONE;
    // A successful writing end returns the page's result unchanged: a failed page stays false,
    // with its own detail put back.
    if (SendEndWriting(endCode)) {
        SetDetail(pageDetail);
        return ok;
    }
    // Only when no page failed does the writing end's failure become the operation's error, with
    // endFailureText in front of its detail.
    if (errorCode == mmeNONE) {
        errorCode = endCode;
        SetDetail(flags.endFailureText + AdditionalErrorInfo);
    } else {
        SetDetail(pageDetail);
    }
    return false;
}

bool TQVMessageManager::WritePages(int count, const PageSource& pageAt, EmmErrorCode& errorCode,
                                   const SWriteFlags& flags)
{
    // pageAt is called once per index, in order, and the loop stops at the first page or writing
    // end that fails; EndOperation then closes according to closeOnTermination.
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
        ok = WritePage(pageAt(i), flags.asSinglePage, errorCode, flags.singlePageSets);
        ok = CloseBlockRun(ok, i == count - 1, errorCode, flags);
    }
    return EndOperation(ok, flags.closeOnTermination);
}

bool TQVMessageManager::WriteOnePage(EqvProgrammingPage_Type page, const QByteArray& bytes, const QString& writing,
                                     EmmErrorCode& errorCode, SWriteFlags flags)
{
    // flags is taken by value, so the end-failure text can be set here without touching the
    // caller's copy; the page always carries a checksum and zero params.
    flags.endFailureText = writing + u' ';
    return WritePages(1, [&](int) { return SPageToWrite{page, 0, 0, bytes, true, writing}; }, errorCode, flags);
}

// --- Single commands ------------------------------------------------------------------------

bool TQVMessageManager::SendEndWriting(EmmErrorCode& errorCode)
{
    // Sent with no handler, so success depends on the request alone; CloseBlockRun uses it to
    // finish a block run.
    return PanelRequest(PcToQvMsgWritingEnd(), errorCode, {}, nullptr, false,
                        QStringLiteral("Sending End Writing: Error occurred"));
}

bool TQVMessageManager::SendResetToFactoryDefault(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // The factory reset has no reply handler and no failure text of its own.
    return EndOperation(PanelRequest(PcToQvMsgFactoryReset(), errorCode, {}, nullptr), CloseOnTermination);
}

bool TQVMessageManager::SendStartPeripheralProgramming(EqvPeripheral_Type peripheral, EmmErrorCode& errorCode,
                                                       bool CloseOnTermination)
{
    // Cleared first; the no-channel case returns without calling EndOperation.
    errorCode = mmeNONE;
    if (FCommChnl == nullptr) {
        errorCode = mmeNO_COMM_CHANNEL_LINKED;
        return false;
    }
    FCommChnl->Close();
    // The raised wait is kept in a local so it lasts through the request below.
    const auto raised = RaiseReplyTimeout(kPeripheralProgrammingTimeoutMs);
    // Compared by ordinal with the peripheral that the reply echoes.
    const std::uint8_t wanted = EnumOrdinal(peripheral);
    const bool ok = PanelRequest(
        PcToQvMsgStartPeripheralProgramming(peripheral), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            // A reference cast: a reply of another type throws std::bad_cast instead of yielding
            // null.
            const auto& answer = dynamic_cast<const QvToPcMsgStartPeripheralProgramming&>(reply);
            const std::uint8_t echoed = EnumOrdinal(answer.Peripheral());
            // The echo is checked before the result, so a reply for another peripheral is reported
            // as wrong data even when its result is nonzero.
            if (echoed != wanted) {
                code = mmeWRONG_DATA_RECEIVED;
                // The detail shows the echoed index with its top bit cleared, while the comparison
                // above uses all eight bits.
                SetDetail(QStringLiteral("Received Peripheral index (") + QString::number(echoed & 0x7F)
                          + QStringLiteral(") differs from expected (") + QString::number(wanted) + QStringLiteral(")"));
            } else if (answer.ProgrammingResult() != 0) {
                code = mmePERIPHERAL_PROGRAMMING_ERROR;
                SetDetail(ProgrammingFailure(answer));
            }
        },
        false, QStringLiteral("Sending Start Peripheral programming command for Peripheral ") + QString::number(wanted));
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::SendUpdateLanguageDisplay(std::uint8_t activeLanguage, bool writeFirst,
                                                  const std::vector<bool>& languagePresent, EmmErrorCode& errorCode,
                                                  bool CloseOnTermination)
{
    // Without a panel the call returns before any request and without EndOperation.
    if (!HasPanel(errorCode))
        return false;
    // writeFirst does a read-modify-write of the options page, so only the active language byte
    // changes and the rest of the page goes back as it was read.
    if (writeFirst) {
        const SOptionsDelays* layout = OptionsOf(panel_->PanelType());
        if (layout == nullptr) {
            errorCode = mmeUNKNOWN_PANEL_TYPE;
            return EndOperation(false, CloseOnTermination);
        }
        const bool written = ReadPage(
            EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0, layout->size, false, errorCode, {},
            QStringLiteral("Reading Active language from Panel General Options Page"),
            [&](const QByteArray& page, EmmErrorCode& code) {
                QByteArray changed = page;
                changed[layout->activeLanguage] = static_cast<char>(activeLanguage);
                // Written as a single page with the default sets from inside the read handler; its
                // outcome reaches the caller only through code, because the bool result is
                // dropped.
                WritePage({EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0, changed, true,
                           QStringLiteral("Writing Active language to Panel General Options Page")},
                          true, code);
            });
        if (!written)
            return EndOperation(false, CloseOnTermination);
    }
    // The display needs a moment after the options page changed.
    Timing().Sleep(kLanguageDisplayPauseMs);
    // The pause happens whether or not the page was written. Each entry of languagePresent becomes
    // one byte, so {true, false, true} gives 0x11, 0x00, 0x13.
    QByteArray languageSlots;
    for (std::size_t i = 0; i < languagePresent.size(); ++i)
        languageSlots.append(static_cast<char>(languagePresent[i] ? kFirstLanguageSlotCode + i : 0));
    const bool ok = PanelRequest(PcToQvMsgUpdateLanguageDisplay(activeLanguage, PanelAddressCharacter(), languageSlots),
                                 errorCode, {}, nullptr, false, QStringLiteral("Sending Update Language Display"));
    return EndOperation(ok, CloseOnTermination);
}

// --- Clock and delays -----------------------------------------------------------------------

bool TQVMessageManager::ReadDataOraCentrale(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // Without a panel the call returns before any request and without EndOperation.
    if (!HasPanel(errorCode))
        return false;
    const bool ok = ReadPage(EqvProgrammingPage_Type::ppDATE_TIME, 0, 0, kDateTimePageSize, false, errorCode, {},
                             QStringLiteral("Reading Panel Date / Time"), [&](const QByteArray& page, EmmErrorCode& code) {
                                 // Byte layout: 0 seconds, 1 minutes, 2 hours, 3 day, 4 month, 5
                                 // years after 2000; byte 6 is not read. Bytes 30, 15, 9 at
                                 // offsets 0 to 2 give 09:15:30.
                                 const QDate date(2000 + ByteAt(page, 5), ByteAt(page, 4), ByteAt(page, 3));
                                 const QTime time(ByteAt(page, 2), ByteAt(page, 1), ByteAt(page, 0));
                                 // QDate and QTime report out-of-range values, such as a month
                                 // byte of 13, through isValid, and the model's time is then left
                                 // unchanged.
                                 if (!date.isValid() || !time.isValid()) {
                                     code = mmeWRONG_DATE_TIME;
                                     SetDetail(QStringLiteral("Read wrong date time from panel"));
                                     return;
                                 }
                                 panel_->SetPanelTime(WallClockDateTime(date, time));
                             });
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::WriteDataOraCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                             bool SendEndWriting)
{
    if (!HasPanel(errorCode))
        return false;
    // Writes the model's panel time, not the host clock, in the same six-byte layout that
    // ReadDataOraCentrale reads; byte 6 stays zero.
    const QDateTime now = panel_->PanelTime();
    QByteArray page(kDateTimePageSize, '\0');
    const int fields[] = {now.time().second(), now.time().minute(), now.time().hour(),
                          now.date().day(),    now.date().month(),  now.date().year() - 2000};
    for (int i = 0; i < 6; ++i)
        page[i] = static_cast<char>(fields[i]);
    return WriteOnePage(EqvProgrammingPage_Type::ppDATE_TIME, page, QStringLiteral("Writing Panel Date and Time"),
                        errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

// Once past the panel check, every path closes the operation, since this call takes no
// CloseOnTermination.
bool TQVMessageManager::ReadGeneralOptionsDelays(EmmErrorCode& errorCode, std::int32_t& maxAlarmDelay_s,
                                                 std::int32_t& investigationTime, std::int32_t& systemPrealarmTime)
{
    if (!HasPanel(errorCode))
        return false;
    const SOptionsDelays* layout = OptionsOf(panel_->PanelType());
    if (layout == nullptr) {
        // ptNONE means no type is set and gets mmeWRONG_PANEL_TYPE; any other type without a
        // layout gets mmeUNKNOWN_PANEL_TYPE.
        errorCode = panel_->PanelType() == Epanel_Type::ptNONE ? mmeWRONG_PANEL_TYPE : mmeUNKNOWN_PANEL_TYPE;
        return EndOperation(false, true);
    }
    // Read with a checksum, unlike the options read in SendUpdateLanguageDisplay.
    const bool ok = ReadPage(EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0, layout->size, true, errorCode,
                             {{}, {mmeWRONG_PANEL_NET_TYPE, mmeWRONG_INSTALLER_PASSWORD}},
                             QStringLiteral("Reading General Options Delays"),
                             [&](const QByteArray& page, EmmErrorCode&) {
                                 std::int32_t longest = 0;
                                 // Alarm delays are single bytes in tens of seconds: bytes {3, 0,
                                 // 6, 1, 2} give 6, reported as 60 s.
                                 for (int offset : layout->alarmDelays)
                                     longest = std::max<std::int32_t>(longest, ByteAt(page, offset));
                                 maxAlarmDelay_s = longest * kAlarmDelayUnit_s;
                                 // Both times are returned as the raw two-byte values, with no
                                 // unit conversion.
                                 investigationTime = BigEndian16(page, layout->investigationTime);
                                 systemPrealarmTime = BigEndian16(page, layout->systemPrealarmTime);
                             },
                             true);
    return EndOperation(ok, true);
}

bool TQVMessageManager::ReadMaxZonePrealarmDelay(EmmErrorCode& errorCode, std::int32_t& maxZonePrealarmTime,
                                                 bool CloseOnTermination)
{
    // Reset before the panel check, so a failed call leaves 0, or the largest delay among the
    // zones read before the failure.
    maxZonePrealarmTime = 0;
    if (!HasPanel(errorCode))
        return false;
    bool ok = false;
    // Zones are numbered from 1 and read one page each, stopping at the first failure.
    for (int zone = 1; zone <= panel_->NumZones(); ++zone) {
        // The zone number is split into high and low bytes for the two params: zone 300 gives 1
        // and 44.
        ok = ReadPage(EqvProgrammingPage_Type::ppZONE, static_cast<std::uint8_t>(zone >> 8),
                      static_cast<std::uint8_t>(zone), kZonePageSize, true, errorCode, {},
                      QStringLiteral("Reading Zone [%1]").arg(zone), [&](const QByteArray& page, EmmErrorCode&) {
                          maxZonePrealarmTime = std::max(maxZonePrealarmTime, BigEndian16(page, kZonePrealarmDelay));
                      });
        if (!ok)
            break;
    }
    return EndOperation(ok, CloseOnTermination);
}
