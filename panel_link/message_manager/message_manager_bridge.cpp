// The message manager's operations on the panel's bridges to its peripherals: the boot-loader
// bridge through which SendFirmwareToLPC2103 programs a peripheral's LPC2103, and the block
// bridge mode that carries other images in 256-byte blocks.
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/boards/philips_lpc_arm7.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/message_manager/raised_reply_timeout.h"
#include "panel_link/transport/communication_channel.h"

#include <QScopeGuard>

namespace {
// Drives a peripheral firmware upgrade through the panel with one request/reply pattern per
// message. Each Send method builds a PC-to-panel frame and passes it to PanelRequest with a lambda
// that checks the reply's class and echoed indices, then finishes through EndOperation.
// SendFirmwareToLPC2103 chains these steps: it safety-stops any bridge, starts one, reads the
// boot-loader status, sends Start, writes each block's segments to RAM and copies the block to
// flash, then sends Stop and leaves the bridge. Failures go through LeaveBootLoader, which keeps
// the first failure's detail, and the attempt count is shared state that a scope guard puts back.
// This constant is the reply timeout held during SendStartBridgeMode.
constexpr int kStartBridgeModeTimeoutMs = 30000;
// Reply timeout held during SendStopBridgeMode, half the one used for starting.
constexpr int kStopBridgeModeTimeoutMs = 15000;
// The peripheral takes this long to enter its boot loader once the bridge is open.
constexpr int kBootLoaderStartMs = 2000;
// Attempt count used only while starting the bridge; the boot-loader count replaces it after the
// sleep.
constexpr std::uint8_t kStartBridgeAttempts = 10;
constexpr std::uint8_t kBootLoaderAttempts = 15;
// Ready is the only status that lets programming begin; Busy and Blank are the two statuses that
// skip the erase on the way out.
constexpr std::uint8_t kBootLoaderReady = 0x01;
constexpr std::uint8_t kBootLoaderBusy = 0x5A;
constexpr std::uint8_t kBootLoaderBlank = 0xFF;
// The only image size SendFirmwareToLPC2103 accepts, even when it skips the first blocks in normal
// mode.
constexpr int kPeripheralImageSize = TPhilipsLpcARM7::kBlockCount * TPhilipsLpcARM7::kBlockSize;

QString Hex2(int value)
{
    // Masks to the low byte and pads to two uppercase hex digits, so -1 gives "FF" and 10 gives
    // "0A".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

void Progress(const TProgressEvent& onProgress, int step, int steps, const QString& title, const QString& text)
{
    // A null callback is allowed, and every progress report then does nothing.
    if (onProgress)
        onProgress(step, steps, title, text);
}

void ProgressStep(const TProgressEvent& onProgress, const QString& text)
{
    // Passes step 1, a total of 0 and an empty title along with the text.
    Progress(onProgress, 1, 0, QString(), text);
}

// The reply as the class the request expects; another reply is wrong data.
template <class Reply>
const Reply* ExpectedReply(const QuorVantaMessage& reply, EmmErrorCode& errorCode)
{
    // The result is null when the reply is another class, so each caller must test it before use;
    // errorCode is written only on that mismatch.
    const auto* expected = dynamic_cast<const Reply*>(&reply);
    if (expected == nullptr)
        errorCode = mmeWRONG_DATA_RECEIVED;
    return expected;
}
} // namespace

QString TQVMessageManager::PeripheralName(std::uint8_t Panel, EqvPeripheral_Type peripheral)
{
    // Indexed by the peripheral's ordinal, so entry i names ordinal i.
    static const char* const kNames[] = {"Main Controller",   "Loop Controller",   "User Interface",
                                         "Expansion card #1", "Expansion card #2", "Expansion card #3",
                                         "PSTN Board",        "GSM Board",         "Ethernet Board",
                                         "Auxiliary Controller"};
    const int index = EnumOrdinal(peripheral);
    // Ordinals past the table fall through to the repeater and MFI checks.
    if (index < static_cast<int>(std::size(kNames)))
        return QLatin1String(kNames[index]);
    if (peripheral == EqvPeripheral_Type::ptREPEATER || peripheral == EqvPeripheral_Type::ptMFI) {
        // For these two types the name comes from the panel number, not the type: Panel 0x13 gives
        // "Repeater #3" and 0x62 gives "MFI #2", whichever of the two types was passed.
        if (Panel >= 0x11 && Panel <= 0x18)
            return QStringLiteral("Repeater #") + QString::number(Panel - 0x10);
        if (Panel >= 0x61 && Panel <= 0x64)
            return QStringLiteral("MFI #") + QString::number(Panel - 0x60);
    }
    // Any other combination yields an empty name, which then appears in progress titles as
    // nothing.
    return {};
}

// --- the boot-loader bridge ------------------------------------------------------------------

bool TQVMessageManager::SendStopBridgeToPeripheral(std::uint8_t peripheral, EmmErrorCode& errorCode,
                                                   bool CloseOnTermination)
{
    const bool ok = PanelRequest(
        PcToQvMsgStopBridgeUpgradePeripheralFirmware(peripheral), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            const auto* stop = ExpectedReply<QvToPcMsgStopBridgeUpgradePeripheralFirmware>(reply, code);
            // A stop reply passes only with a zero programming result and the same peripheral
            // index echoed back; otherwise both bytes go into the detail.
            if (stop != nullptr && (stop->ProgrammingResult() != 0 || stop->PeripheralIdx() != peripheral)) {
                code = mmePERIPHERAL_PROGRAMMING_ERROR;
                SetDetail(QStringLiteral("Can't Stop Bridge Peripheral: 0x") + Hex2(stop->PeripheralIdx())
                          + QStringLiteral("Error Code: 0x") + Hex2(stop->ProgrammingResult()));
            }
        },
        CloseOnTermination, QStringLiteral("Sending Stop Bridge Peripheral"));
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::SendStartBridgeToPeripheralPh2(std::uint8_t Panel, EqvPeripheral_Type peripheral,
                                                       EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // The same ordinal is both sent and compared with the echoed peripheral index.
    const std::uint8_t peripheralIdx = EnumOrdinal(peripheral);
    const bool ok = PanelRequest(
        PcToQvMsgStartBridgeUpgradePeripheralFirmwareP2(Panel, peripheralIdx), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            const auto* start = ExpectedReply<QvToPcMsgStartBridgeUpgradePeripheralFirmwareP2>(reply, code);
            // A mismatch in either echoed index turns an otherwise good reply into a programming
            // error.
            if (start != nullptr && (start->PanelIdx() != Panel || start->PeripheralIdx() != peripheralIdx)) {
                code = mmePERIPHERAL_PROGRAMMING_ERROR;
                SetDetail(QStringLiteral("Can't Start Bridge Peripheral, Phase 2 Msg, Panel Idx: 0x") + Hex2(start->PanelIdx())
                          + QStringLiteral(", Periph: 0x") + Hex2(start->PeripheralIdx()));
            }
        },
        CloseOnTermination, QStringLiteral("Sending Start Bridge Peripheral (P2)"));
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::SendBridgeDataToPeripheral(const QByteArray& TxData, EmmErrorCode& errorCode, QByteArray& RxData,
                                                   bool CloseOnTermination)
{
    // Cleared first so a failed exchange leaves RxData empty rather than holding an earlier reply.
    RxData.clear();
    const bool ok = PanelRequest(
        PcToQvMsgBridgeDataToPeripheral(TxData), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            // Only the data field is copied out; success is still decided by PanelRequest through
            // the code.
            if (const auto* data = ExpectedReply<QvToPcMsgBridgeDataToPeripheral>(reply, code))
                RxData = data->fieldQvData();
        },
        CloseOnTermination, QStringLiteral("Sending Bridge Data to Peripheral"));
    return EndOperation(ok, CloseOnTermination);
}

// --- the whole upgrade through the boot loader ---------------------------------------------------

bool TQVMessageManager::BootLoaderExchange(const QByteArray& frame, EmmErrorCode& errorCode, QByteArray* reply)
{
    QByteArray received;
    // A transport failure keeps whatever code and detail SendBridgeDataToPeripheral set.
    if (!SendBridgeDataToPeripheral(frame, errorCode, received, true))
        return false;
    if (!TPhilipsLpcARM7::ValidateBootLoaderReceivedData(frame, received)) {
        // The exchange went through and the boot loader itself refused.
        errorCode = mmePERIPHERAL_PROGRAMMING_ERROR;
        // The frame's first byte is reported as the refused command.
        SetDetail(QStringLiteral("Boot Loader refused command 0x") + Hex2(static_cast<std::uint8_t>(frame[0])));
        return false;
    }
    if (reply != nullptr)
        *reply = received;
    return true;
}

void TQVMessageManager::LeaveBootLoader(std::uint8_t peripheral, bool eraseFirst)
{
    // What failed stays reported: the cleanup's own results are dropped.
    const QString detail = LastAdditionalErrorInfo();
    // One throwaway code collects all three cleanup results, so the caller's errorCode keeps the
    // original failure.
    EmmErrorCode ignored = mmeNONE;
    if (eraseFirst)
        (void)BootLoaderExchange(TPhilipsLpcARM7::BuildEraseAll(), ignored, nullptr);
    (void)BootLoaderExchange(TPhilipsLpcARM7::BuildStop(), ignored, nullptr);
    (void)SendStopBridgeToPeripheral(peripheral, ignored, true);
    SetDetail(detail);
}

bool TQVMessageManager::SendFirmwareToLPC2103(std::uint8_t Panel, EqvPeripheral_Type peripheral, EmmErrorCode& errorCode,
                                              const QByteArray& FirmwareData, bool boot, const TProgressEvent& OnProgress)
{
    errorCode = mmeNONE;
    const std::uint8_t peripheralIdx = EnumOrdinal(peripheral);
    const QString name = PeripheralName(Panel, peripheral);
    // A wrong image is refused before the peripheral is touched: nothing is erased or started.
    if (FirmwareData.size() != kPeripheralImageSize) {
        errorCode = mmePARAMETER_OUT_OF_RANGE;
        SetDetail(QStringLiteral("Firmware image of %1 bytes; the peripheral takes %2").arg(FirmwareData.size()).arg(kPeripheralImageSize));
        return EndOperation(false, true);
    }
    // Every way out puts the attempt count back and leaves the channel closed.
    const std::uint8_t savedAttempts = NumAttempts();
    // The guard runs on every return from here, success included, and runs after the bridge stop
    // in the finishing steps.
    const auto restore = qScopeGuard([&] {
        SetNumAttempts(savedAttempts);
        if (CommChannel() != nullptr)
            CommChannel()->Close();
    });

    Progress(OnProgress, 0, 4, QStringLiteral("Upgrading Firmware ") + name, QString());
    ProgressStep(OnProgress, QStringLiteral("Safety Closing Bridge Mode"));
    // A bridge left open by an earlier attempt is closed before a new one is started.
    if (!SendStopBridgeToPeripheral(peripheralIdx, errorCode, true)) {
        // Only "no bridge is open" lets the upgrade go on.
        if (errorCode != mmeERROR_MESSAGE_RECEIVED || LastErrorCode() != EQvErrorMessageCode_Type::emcWRONG_COMMAND)
            return false;
    }

    ProgressStep(OnProgress, QStringLiteral("Starting Bridge Mode"));
    // Ten attempts apply to the start request; if all of them time out, the upgrade still goes on.
    SetNumAttempts(kStartBridgeAttempts);
    if (!SendStartBridgeToPeripheralPh2(Panel, peripheral, errorCode, true)) {
        // A peripheral without a working application does not answer; its boot loader may.
        if (errorCode != mmeTIMED_OUT)
            return false;
        Progress(OnProgress, 1, 0, QStringLiteral("Trying to Restore Firmware ") + name, QString());
    }

    // The wait happens on both the normal path and the restore path after a timeout.
    Timing().Sleep(kBootLoaderStartMs);
    // Fifteen attempts apply to every boot-loader exchange from here on, including those made
    // during cleanup.
    SetNumAttempts(kBootLoaderAttempts);
    ProgressStep(OnProgress, QStringLiteral("Getting Boot Loader Status "));
    QByteArray statusReply;
    if (!BootLoaderExchange(TPhilipsLpcARM7::BuildStatus(), errorCode, &statusReply)) {
        LeaveBootLoader(peripheralIdx, false);
        return false;
    }
    // Only the loop controller treats the top bit as busy. Example: 0x81 from the loop controller
    // becomes 0x5A, while 0x81 from another peripheral masks to 0x01 and counts as ready.
    std::uint8_t status = TPhilipsLpcARM7::GetStatus(statusReply);
    if (peripheral == EqvPeripheral_Type::ptLOOP_CTRLR && (status & 0x80) != 0)
        status = kBootLoaderBusy;
    else
        status &= 0x7F;
    if (status != kBootLoaderReady) {
        errorCode = mmePERIPHERAL_PROGRAMMING_ERROR;
        // Cleared so that LeaveBootLoader saves and restores an empty detail, leaving only the
        // status line appended below, such as "\r\nBoot Loader Status: 0x5A".
        SetDetail(QString());
        // The flash is erased only for an unexpected status: 0x03 erases before stopping, while
        // 0xFF or 0x5A only stops.
        LeaveBootLoader(peripheralIdx, status != kBootLoaderBusy && status != kBootLoaderBlank);
        AppendDetail(QStringLiteral("\r\nBoot Loader Status: 0x") + Hex2(status));
        return false;
    }

    // Normal mode starts at block 4 and leaves blocks 0–3 as they are; boot mode rewrites from
    // block 0.
    const int firstBlock = boot ? 0 : 4;
    ProgressStep(OnProgress, QStringLiteral("Sending ") + (boot ? QStringLiteral("Boot ") : QStringLiteral("Normal "))
                                 + QStringLiteral("Start to BootLoader "));
    if (!BootLoaderExchange(boot ? TPhilipsLpcARM7::BuildStartBoot() : TPhilipsLpcARM7::BuildStart(), errorCode, nullptr)) {
        LeaveBootLoader(peripheralIdx, false);
        AppendDetail(QStringLiteral("\r\nStart failed"));
        return false;
    }

    // Sets a new total of 9 steps per block sent plus 2; normal mode gives (kBlockCount - 4) * 9 +
    // 2.
    Progress(OnProgress, 0, (TPhilipsLpcARM7::kBlockCount - firstBlock) * 9 + 2, QStringLiteral("Sending Firmware ") + name,
             QString());
    for (int block = firstBlock; block < TPhilipsLpcARM7::kBlockCount; ++block) {
        // The loop runs kSegmentsPerBlock + 1 times: segments 0 to kSegmentsPerBlock - 1 write RAM
        // and the extra pass copies the block to flash.
        for (int seg = 0; seg <= TPhilipsLpcARM7::kSegmentsPerBlock; ++seg) {
            const bool copy = seg == TPhilipsLpcARM7::kSegmentsPerBlock;
            const auto blockByte = static_cast<std::uint8_t>(block);
            QByteArray frame;
            if (copy) {
                ProgressStep(OnProgress, QStringLiteral("Block ") + QString::number(block) + QStringLiteral(" : Saving To Flash"));
                // The copy frame carries the last segment index together with the block number.
                frame = TPhilipsLpcARM7::BuildCopyFlash(TPhilipsLpcARM7::kSegmentsPerBlock - 1, blockByte);
            } else {
                ProgressStep(OnProgress, QStringLiteral("Block ") + QString::number(block) + QStringLiteral(" | ")
                                             + QStringLiteral("Segment ") + QString::number(seg));
                const auto segByte = static_cast<std::uint8_t>(seg);
                // BuildBlock takes this segment's bytes out of the whole image by segment and
                // block index.
                frame = TPhilipsLpcARM7::BuildWriteRam(TPhilipsLpcARM7::BuildBlock(FirmwareData, segByte, blockByte),
                                                       segByte, blockByte);
            }
            // Any failed write or copy abandons the upgrade without an erase, and the detail
            // records where it stopped.
            if (!BootLoaderExchange(frame, errorCode, nullptr)) {
                LeaveBootLoader(peripheralIdx, false);
                AppendDetail(QStringLiteral("\r\nBlock: 0x") + Hex2(block) + QStringLiteral(" | ")
                             + QStringLiteral("Segment: 0x") + Hex2(seg));
                return false;
            }
        }
    }

    // From here on LeaveBootLoader is not used: Stop and the bridge exit each run once, whatever
    // the other's result.
    bool result = true;
    ProgressStep(OnProgress, QStringLiteral("Finalizing"));
    // Stop gets its own code so that errorCode changes only if Stop fails.
    EmmErrorCode stopCode = mmeNONE;
    if (!BootLoaderExchange(TPhilipsLpcARM7::BuildStop(), stopCode, nullptr)) {
        errorCode = stopCode;
        result = false;
    }
    ProgressStep(OnProgress, QStringLiteral("Exiting Bridge mode"));
    // Saved because the bridge stop may replace the detail left by a failed Stop.
    const QString stopDetail = LastAdditionalErrorInfo();
    EmmErrorCode exitCode = mmeNONE;
    // The bridge is left even when Stop failed.
    const bool exited = SendStopBridgeToPeripheral(peripheralIdx, exitCode, true);
    if (!result)
        SetDetail(stopDetail);  // the failed Stop frame stays reported
    if (!exited) {
        // The first failure's code wins: a Stop failure is not replaced by the exit's code.
        if (result)
            errorCode = exitCode;
        AppendDetail(QStringLiteral("\r\nCannot exit from bridge mode"));
        result = false;
    }
    return result;
}

// --- the block bridge mode -------------------------------------------------------------------

bool TQVMessageManager::SendStartBridgeMode(std::uint8_t Panel, std::uint8_t peripheral, std::uint8_t option,
                                            std::uint32_t imageLength, EmmErrorCode& errorCode, bool CloseOnTermination)
{
    // Kept in a local until the function returns, so the longer timeout covers the request below.
    const auto raised = RaiseReplyTimeout(kStartBridgeModeTimeoutMs);
    const bool ok = PanelRequest(
        PcToQvStartBridgeMode(Panel, peripheral, option, imageLength), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            const auto* start = ExpectedReply<QvToPcStartBridgeMode>(reply, code);
            if (start == nullptr)
                return;
            // The checks run in order (panel, peripheral, then result), and the first mismatch
            // sets the code; only a nonzero result counts as a NACK.
            if (start->getPanelIdx() != Panel) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Start Bridge Mode Panel Id does not match"));
            } else if (start->getPeripheralIdx() != peripheral) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Start Bridge Mode Peripheral Id does not match"));
            } else if (start->getEsito() != 0) {
                code = mmeNACK_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Start Bridge Mode Nack Received with error code :")
                          + QString::number(start->getEsito()));
            }
        },
        CloseOnTermination, QStringLiteral("Issuing Command Start Bridge Mode"));
    return EndOperation(ok, CloseOnTermination);
}

// The panel is not part of this frame, so the reply is checked only for peripheral and block.
bool TQVMessageManager::SendBridgeModeData(std::uint8_t /*Panel: not sent*/, std::uint8_t peripheral, std::uint16_t blockIdx,
                                           const QByteArray& block, EmmErrorCode& errorCode, bool CloseOnTermination)
{
    const bool ok = PanelRequest(
        PcToQvBridgeModeData(peripheral, blockIdx, block), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            const auto* data = ExpectedReply<QvToPcBridgeModeData>(reply, code);
            if (data == nullptr)
                return;
            if (data->getPeripheralIdx() != peripheral) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Bridge Mode data Peripheral Id does not match"));
            } else if (data->getBlockIdx() != blockIdx) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Bridge Mode Data reply Received with wrong block no :")
                          + QString::number(data->getBlockIdx()));
            }
        },
        CloseOnTermination, QStringLiteral("Issuing Command Bridge Mode data"));
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::SendStopBridgeMode(std::uint8_t Panel, std::uint8_t peripheral, EmmErrorCode& errorCode,
                                           bool CloseOnTermination)
{
    // Stopping gets 15 s, against 30 s for starting.
    const auto raised = RaiseReplyTimeout(kStopBridgeModeTimeoutMs);
    const bool ok = PanelRequest(
        PcToQvStopBridgeMode(Panel, peripheral), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            const auto* stop = ExpectedReply<QvToPcStopBridgeMode>(reply, code);
            if (stop == nullptr)
                return;
            if (stop->getPanelIdx() != Panel) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Stop Bridge Mode Panel Id does not match"));
            } else if (stop->getPeripheralIdx() != peripheral) {
                code = mmeWRONG_DATA_RECEIVED;
                SetDetail(QStringLiteral("Issuing Command Stop Bridge Mode Peripheral Id does not match"));
            } else if (stop->getEsitoFinale() != 0) {
                code = mmePERIPHERAL_PROGRAMMING_ERROR;
                SetDetail(QStringLiteral("Issuing Command Stop Bridge Mode for peripheral:") + QString::number(peripheral)
                          + QStringLiteral(" check result received: ") + QString::number(stop->getEsitoFinale()));
            }
        },
        CloseOnTermination, QStringLiteral("Issuing Command Stop Bridge Mode"));
    return EndOperation(ok, CloseOnTermination);
}
