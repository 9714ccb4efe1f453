// The message manager's live side: the event log page by page, the real-time states of the
// panel, its zones and its loops, and the commands of the remote keypad and of enabling and
// disabling devices and zones.
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/page_codec/link_loop_number.h"

using WireBytes::ByteAt;

namespace {
// Page size in bytes, handed to getPageData together with the record size.
constexpr int kLogPageSize = 256;
// Page commands: start the log, ask for the following page, or ask again for the same page after a
// bad one.
constexpr std::uint8_t kFirstLogPage = 0x00;
constexpr std::uint8_t kNextLogPage = 0x55;
constexpr std::uint8_t kSameLogPage = 0xFF;
// The log request always names the master, whatever the panel's place on the network.
constexpr std::uint8_t kLogAddress = '>';
// The total given with every page's progress report, each of which advances by one step.
constexpr std::int32_t kLogProgressSteps = 251;
// Sizes the replies must match exactly, or the read fails with mmeWRONG_DATA_RECEIVED.
constexpr int kRtPanelStatusSize = 2;
constexpr int kRtZoneStatusSize = 64;
constexpr std::uint8_t kActionEnable = 1;
constexpr std::uint8_t kActionDisable = 2;
constexpr std::uint8_t kTargetLoopDevice = 1;
constexpr std::uint8_t kTargetZone = 2;

// lcWholeLog reads until the end mark. The other two stop after the first page, and
// lcFirstPageRealTime also fills the model's real-time log.
enum ELogCommand : std::uint8_t { lcWholeLog = 0, lcFirstPage = 1, lcFirstPageRealTime = 2 };

// Panel types other than QV733 and QV736 always get loop 1, whatever the logical loop.
std::uint8_t WireLoop(Epanel_Type type, int logicLoop)
{
    switch (type) {
    case Epanel_Type::ptQV733:
        return LinkLoopNumber(ELinkLoopNumbering::FirstFamilyPage, logicLoop);
    case Epanel_Type::ptQV736:
        return LinkLoopNumber(ELinkLoopNumbering::SecondFamilyPage, logicLoop);
    default:
        return 1;
    }
}
} // namespace

bool TQVMessageManager::ReadLogData(std::uint8_t Comando, EmmErrorCode& errorCode, bool CloseOnTermination,
                                    const TProgressEvent& OnProgress)
{
    if (!HasPanel(errorCode))
        return false;
    const bool realTimeLog = Comando == lcFirstPageRealTime;
    const bool firstPageOnly = Comando == lcFirstPage || Comando == lcFirstPageRealTime;
    // Records are 16 bytes on QV733 and 32 bytes on every other type.
    const int recordSize = panel_->PanelType() == Epanel_Type::ptQV733 ? 16 : 32;
    const SmmRetrySets sets{{mmeWRONG_PAGE_CHECKSUM, mmeWRONG_DATA_RECEIVED}, {}};
    const auto progress = [&] {
        if (OnProgress)
            OnProgress(1, kLogProgressSteps, QString(), QString());
    };
    // The model's log is cleared before the first request, so a failure leaves the pages imported
    // up to that point.
    panel_->ClearLog(realTimeLog);
    int counter = 0;
    std::uint8_t pageCommand = kFirstLogPage;
    // With FNumAttempts at 0 no request is sent, and the read ends as failed.
    bool ok = FNumAttempts > 0;
    for (int pages = 0; ok; ++pages) {
        if (pages == kMaxLogPages) {
            // A panel that never sends the end mark would keep the read going for ever.
            errorCode = mmeWRONG_DATA_RECEIVED;
            SetDetail(QStringLiteral("Reading Panel Log: no end after %1 pages").arg(kMaxLogPages));
            ok = false;
            break;
        }
        bool endOfLog = false;
        // Each page gets up to FNumAttempts tries. CanRetry decides whether to go on, using the
        // checksum and wrong-data codes as retryable.
        for (int attempt = 1; attempt <= FNumAttempts; ++attempt) {
            std::unique_ptr<QuorVantaMessage> reply;
            if (SendPanelMessage(PcToQvMsgReadLog(kLogAddress, pageCommand), reply, false, errorCode)) {
                // A reply of any other type makes this reference cast throw std::bad_cast.
                const auto& page = dynamic_cast<const QvToPcMsgReadLog&>(*reply);
                QByteArray bytes;
                // The end-mark page carries no data, but it still advances the progress.
                if (page.isLastPage()) {
                    endOfLog = true;
                    progress();
                } else if (!page.getPageData(bytes, kLogPageSize, static_cast<std::uint8_t>(recordSize))) {
                    errorCode = mmeWRONG_PAGE_CHECKSUM;
                    SetDetail(QStringLiteral("Reading Panel Log "));
                } else if (!panel_->ImportLogPage(bytes, realTimeLog, counter)) {
                    errorCode = mmeWRONG_DATA_RECEIVED;
                    SetDetail(QStringLiteral("Importing Panel Log "));
                } else {
                    progress();
                }
            }
            if (!CanRetry(attempt, errorCode, sets))
                break;
            Timing().Sleep(FPauseTimeBetweenAttempts_ms);
            // A bad page is asked for again; the first page by starting over.
            if ((errorCode == mmeWRONG_PAGE_CHECKSUM || errorCode == mmeWRONG_DATA_RECEIVED) && pageCommand != kFirstLogPage)
                pageCommand = kSameLogPage;
        }
        // An error left after the attempts ends the read. On the first page pageCommand is still
        // kFirstLogPage, because a retry never switches it, so the first-page commands stop there.
        if (errorCode != mmeNONE) {
            ok = false;
        } else if (endOfLog || (pageCommand == kFirstLogPage && firstPageOnly)) {
            break;
        } else {
            pageCommand = kNextLogPage;
        }
    }
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::ReadRtPanelStatus(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    std::unique_ptr<QuorVantaMessage> reply;
    bool ok = SendPanelMessage(PcToQvMsgRtPanel(PanelAddressCharacter()), reply, false, errorCode);
    if (ok) {
        const QByteArray status = reply->fieldQvData();
        if (status.size() != kRtPanelStatusSize) {
            errorCode = mmeWRONG_DATA_RECEIVED;
            SetDetail(QStringLiteral("Reading RT Panel Status ") + reply->lastError());
            ok = false;
        } else if (!panel_->ImportRtPanelStatus(static_cast<std::uint16_t>(ByteAt(status, 0) | ByteAt(status, 1) << 8))) {
            errorCode = mmeWRONG_DATA_RECEIVED;
            AppendDetail(QStringLiteral("Page Import Failed"));
            ok = false;
        }
    }
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::ReadRtZoneStatus(std::uint8_t zoneGroup, EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    std::unique_ptr<QuorVantaMessage> reply;
    bool ok = SendPanelMessage(PcToQvMsgRtZone(PanelAddressCharacter(), zoneGroup), reply, false, errorCode);
    if (ok) {
        const QByteArray states = reply->fieldQvData();
        if (states.size() != kRtZoneStatusSize) {
            errorCode = mmeWRONG_DATA_RECEIVED;
            SetDetail(QStringLiteral("Reading RT Panel Status ") + reply->lastError());
            ok = false;
        } else if (!panel_->ImportRtZoneStatus(zoneGroup, states)) {
            errorCode = mmeWRONG_DATA_RECEIVED;
            AppendDetail(QStringLiteral("Page Import Failed"));
            ok = false;
        }
    }
    // One request only: the next poll cycle asks again.
    if (CanRetry(1, errorCode, {}))
        Timing().Sleep(FPauseTimeBetweenAttempts_ms);
    return EndOperation(ok, CloseOnTermination);
}

// The wire message names the loop through WireLoop, while the import is given the logical index.
bool TQVMessageManager::ReadRtLogicalLoopStatus(std::int32_t IndiceLoopLogico, EqvRtLoopStsParam_Type DatoRichiesto,
                                                EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    std::unique_ptr<QuorVantaMessage> reply;
    const PcToQvMsgRtLoop request(WireLoop(panel_->PanelType(), IndiceLoopLogico), DatoRichiesto);
    bool ok = SendPanelMessage(request, reply, false, errorCode);
    if (!ok) {
        // A failed exchange appends the requested datum's ordinal to the detail.
        AppendDetail(QStringLiteral("Reading Rt Loop Status with cmd ") + QString::number(EnumOrdinal(DatoRichiesto)));
    } else if (!panel_->ImportRtLoopStatus(DatoRichiesto, IndiceLoopLogico, reply->fieldQvData())) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        AppendDetail(QStringLiteral("Page Import Failed"));
        ok = false;
    }
    if (CanRetry(1, errorCode, {}))
        Timing().Sleep(FPauseTimeBetweenAttempts_ms);
    return EndOperation(ok, CloseOnTermination);
}

// A single request with no retry sets and no reply handler; its result goes straight to
// EndOperation.
bool TQVMessageManager::SendKeypadCommand(EqvRtKeyboardCommand_Type CmdToSend, const QByteArray& pwd,
                                          EmmErrorCode& errorCode, bool CloseOnTermination)
{
    return EndOperation(PanelRequest(PcToQvMsgKeypadCmd(CmdToSend, pwd), errorCode, {}, nullptr), CloseOnTermination);
}

bool TQVMessageManager::SendEnaDisabLoopDeviceCommand(bool enable, const QByteArray& pwd, std::uint8_t IndiceLoopLogico,
                                                      std::uint8_t AddressDispositivo, std::uint8_t canale,
                                                      EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // Actions name the logic loop by its own index, not by its wire number.
    QByteArray target;
    // The target is three bytes: the loop number, the device address, then the channel.
    target.append(static_cast<char>(LinkLoopNumber(ELinkLoopNumbering::RealTimeAction, IndiceLoopLogico)));
    target.append(static_cast<char>(AddressDispositivo));
    target.append(static_cast<char>(canale));
    const PcToQvRtAction request(enable ? kActionEnable : kActionDisable, pwd, kTargetLoopDevice, target);
    return EndOperation(PanelRequest(request, errorCode, {}, nullptr), CloseOnTermination);
}

bool TQVMessageManager::SendEnaDisabZoneCommand(bool enable, const QByteArray& pwd, std::uint16_t zoneIdx,
                                                EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // The zone target is the high byte, the low byte, then a zero byte. For example, zone 258
    // gives 0x01 0x02 0x00.
    QByteArray target;
    target.append(static_cast<char>(zoneIdx >> 8));
    target.append(static_cast<char>(zoneIdx));
    target.append('\0');
    const PcToQvRtAction request(enable ? kActionEnable : kActionDisable, pwd, kTargetZone, target);
    return EndOperation(PanelRequest(request, errorCode, {}, nullptr), CloseOnTermination);
}
