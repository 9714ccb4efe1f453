// The message manager's operations on the panel's IP interface board: its EEPROM sections one
// by one, its whole programming in and out of the board settings, the programmability check,
// restart, factory settings and firmware upload.
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/boards/ip_board_sections.h"
#include "panel_link/frames/plexa_link_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/message_manager_timing.h"
#include "panel_link/transport/communication_channel.h"

#include <QScopeGuard>

using namespace IpBoardSections;

namespace {
// The board takes this long to restart after the whole write.
constexpr int kRestartWaitMs = 5000;
constexpr int kReadSteps = 34;
constexpr int kWriteSteps = 33;
// Sections whose written value the model takes: the board's fixed receiver times.
constexpr std::uint16_t kReceiverFailureTime = 24;
constexpr std::uint16_t kReceiverRestoralTime = 25;

QString Number(int value)
{
    return QString::number(value);
}

QString SectionText(const char* action, std::uint16_t section)
{
    return QLatin1String(action) + Number(section) + u')';
}

void Progress(const TProgressEvent& onProgress, int step, int steps, const QString& title, const QString& text)
{
    if (onProgress)
        onProgress(step, steps, title, text);
}

void ProgressSection(const TProgressEvent& onProgress, std::uint16_t section)
{
    Progress(onProgress, 1, 0, QString(), QStringLiteral("Section ") + Number(section));
}
} // namespace

// --- one section ---------------------------------------------------------------------------

void TQVMessageManager::CheckSectionPlaceReply(const PlexaMessage& reply, std::uint16_t section,
                                               const QByteArray* dataToWrite, EmmErrorCode& errorCode,
                                               SIpBoardSectionPlace& place)
{
    // On a refusal, place is left untouched and no further check runs.
    if (reply.fieldPxCmd() == EplexaProtocolCmd_Type::NACK) {
        errorCode = mmeNACK_RECEIVED;
        SetDetail(QStringLiteral("As Received Message for asked Section ") + Number(section));
        return;
    }
    // The detail text is set only on the write path, so a read keeps whatever detail was already
    // there.
    if (reply.fieldPxCmd() != EplexaProtocolCmd_Type::PROG_DATA_REPLY) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        if (dataToWrite != nullptr)
            SetDetail(QStringLiteral("RispostaLetturaProg is [") + Number(static_cast<int>(reply.fieldPxCmd())) + u']');
        return;
    }
    // Address and length are taken before any check, so place holds the board's values even when
    // the section check below fails.
    place.address = GetProgDataReplyAddress(reply);
    place.length = GetProgDataReplyLength(reply);
    // The checks run in this order; the last that fails leaves its text.
    if (GetProgDataReplySection(reply) != section) {
        errorCode = mmeSECTION_ERROR;
        SetDetail(QStringLiteral("Received Section ") + Number(GetProgDataReplySection(reply))
                  + QStringLiteral(" in Received Message for asked Section ") + Number(section));
    }
    // A length of 0 is how the board answers for a section it does not have.
    if (place.length == 0) {
        errorCode = mmeSECTION_ERROR;
        SetDetail(QStringLiteral("Invalid Section Number (") + Number(section) + u')');
    }
    // Only writes compare sizes, and they must match exactly. For example, one byte written to a
    // two-byte section fails here before anything is sent.
    if (dataToWrite != nullptr && dataToWrite->size() != place.length) {
        errorCode = mmeSECTION_ERROR;
        SetDetail(QStringLiteral("Length of data to write differs from Section (") + Number(section)
                  + QStringLiteral(") data size (") + Number(place.length) + QStringLiteral(")Msg: ") + reply.toHexString());
    }
}

// Asks the board where a section lives, filling place with its EEPROM address and length. Passing
// dataToWrite marks the call as a write: the length must then match the data, and only a refusal
// is retried. Passing nullptr marks a read, which also retries an answer of the wrong kind.
bool TQVMessageManager::IpBoardSectionPlace(std::uint16_t section, const QByteArray* dataToWrite, EmmErrorCode& errorCode,
                                            SIpBoardSectionPlace& place)
{
    // A read repeats an unexpected answer and a refusal; a write stops at either.
    const SmmRetrySets sets = dataToWrite != nullptr ? SmmRetrySets{{}, {mmeNACK_RECEIVED}}
                                                     : SmmRetrySets{{mmeWRONG_DATA_RECEIVED, mmeNACK_RECEIVED}, {}};
    return IpBoardRequest(
        TPLexaProgDataRqst(section), errorCode, sets,
        [&](PlexaMessage& reply, EmmErrorCode& code) { CheckSectionPlaceReply(reply, section, dataToWrite, code, place); },
        false, QStringLiteral("Programming Data Request Failed for Section ") + Number(section));
}

// Takes two exchanges: the place request, then an EEPROM read at the returned address. A
// NumBytesToRead of 0 reads the section's whole length; any other value reads that many bytes from
// its start.
bool TQVMessageManager::ReadIPBoardSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber,
                                               std::uint8_t NumBytesToRead, QByteArray& DataReceived)
{
    SIpBoardSectionPlace place;
    if (!IpBoardSectionPlace(SectionNumber, nullptr, errorCode, place))
        return false;
    const std::uint8_t count = NumBytesToRead != 0 ? NumBytesToRead : place.length;
    // The handler accepts whatever bytes come back without setting an error; the size is judged by
    // the callers.
    return IpBoardRequest(TPLexaEepromReadRqst(place.address, count), errorCode, {},
                          [&](PlexaMessage& reply, EmmErrorCode&) { DataReceived = GetEepromReadReplyData(reply); });
}

// Writes DataToWrite at the section's address only after the place request has confirmed the
// length. Any answer other than ACK counts as a refusal.
bool TQVMessageManager::WriteIPBoardSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber,
                                                const QByteArray& DataToWrite)
{
    SIpBoardSectionPlace place;
    if (!IpBoardSectionPlace(SectionNumber, &DataToWrite, errorCode, place))
        return false;
    return IpBoardRequest(TPLexaEepromWrite(place.address, DataToWrite), errorCode, {},
                          [&](PlexaMessage& reply, EmmErrorCode& code) {
                              if (reply.fieldPxCmd() != EplexaProtocolCmd_Type::ACK) {
                                  code = mmeNACK_RECEIVED;
                                  SetDetail(QStringLiteral("Programming Eeprom on Section ") + Number(SectionNumber));
                              }
                          });
}

// A section of the table, refused when the board sends fewer bytes than its decoding takes (a
// refused EEPROM read carries none).
bool TQVMessageManager::ReadIpBoardSection(EmmErrorCode& errorCode, std::uint16_t number, QByteArray& bytes)
{
    // number must be a section of the table, because Find's result is dereferenced without a
    // check.
    const SIpBoardSection& section = *Find(number);
    // readCount goes in as the byte count, so a table entry with 0 reads the board's own section
    // length.
    if (!ReadIPBoardSectionData(errorCode, number, section.readCount, bytes))
        return false;
    // Longer replies are accepted; only a shortfall below the decoded size is refused.
    if (bytes.size() >= section.size)
        return true;
    errorCode = mmeWRONG_DATA_RECEIVED;
    SetDetail(QStringLiteral("Received %1 bytes of Section %2 instead of %3").arg(bytes.size()).arg(number).arg(section.size));
    return false;
}

// Makes sure the check section holds kCheckValue. It reads the section first and writes the single
// byte only when it differs. beforeWrite runs only in that case, which lets the whole write report
// the check section's progress only when it actually writes it.
bool TQVMessageManager::EnsureIpBoardCheckSection(EmmErrorCode& errorCode, const std::function<void()>& beforeWrite)
{
    QByteArray value;
    if (!ReadIpBoardSection(errorCode, kCheck, value)) {
        AppendDetail(SectionText(" Reading IP Board Option (", kCheck));
        return false;
    }
    if (WireBytes::ByteAt(value, 0) == kCheckValue)
        return true;
    if (beforeWrite)
        beforeWrite();
    if (WriteIPBoardSectionData(errorCode, kCheck, QByteArray(1, static_cast<char>(kCheckValue))))
        return true;
    AppendDetail(SectionText(" Writing IP Board Option (", kCheck));
    return false;
}

// --- the channel around a board operation --------------------------------------------------

std::optional<SIpBoardSettings> TQVMessageManager::IpBoardOperationSettings(EmmErrorCode& errorCode)
{
    // Each board operation starts with the error and detail cleared, so the checks below report
    // only their own failure.
    errorCode = mmeNONE;
    AdditionalErrorInfo.clear();
    if (FCommChnl == nullptr) {
        errorCode = mmeNO_COMM_CHANNEL_LINKED;
        return std::nullopt;
    }
    // The board is reached only over TCP, because the port switching below acts on the TCP init
    // block.
    if (FCommChnl->ChannelType() != cctTCP) {
        errorCode = mmeWRONG_CHANNEL_TYPE;
        SetDetail(QStringLiteral("Ip interface board shall be accessed only through ethernet connection"));
        return std::nullopt;
    }
    // A missing panel model and a panel without an IP communicator both end as
    // mmeWRONG_TCP_PARAMETERS.
    std::optional<SIpBoardSettings> settings = panel_ != nullptr ? panel_->IpBoardSettings() : std::nullopt;
    if (!settings) {
        errorCode = mmeWRONG_TCP_PARAMETERS;
        SetDetail(QStringLiteral("The panel has no IP communicator"));
    }
    return settings;
}

// Re-initialises the channel on the board's port. The whole write passes false, so Init runs
// without a Close first.
bool TQVMessageManager::PointChannelAtIpBoard(EmmErrorCode& errorCode, bool closeFirst)
{
    if (closeFirst)
        FCommChnl->Close();
    // Port is overwritten here, and ReturnChannelToPanel sets it back to the pass-through port.
    FCommChnl->InitCanaleTcp.Port = FCommChnl->InitCanaleTcp.BoardPort;
    if (FCommChnl->Init())
        return true;
    errorCode = mmeCHANNEL_INITIALIZATION_FAILURE;
    SetDetail(FCommChnl->GetErrorSring());
    return false;
}

// Always closes the channel and reopens it on the pass-through port. BoardPort and WholeBoard also
// take the board port from settings, and WholeBoard also takes the code and key. Init's result is
// not looked at here.
void TQVMessageManager::ReturnChannelToPanel(const SIpBoardSettings& settings, BoardEnd end)
{
    STcpClientInit& tcp = FCommChnl->InitCanaleTcp;
    FCommChnl->Close();
    tcp.Port = settings.PassThroughPort;
    if (end != BoardEnd::PassThroughPort)
        tcp.BoardPort = settings.IpBoardPort;
    // After a whole write the board restarts with the code and key it was given.
    if (end == BoardEnd::WholeBoard) {
        tcp.BoardCode = settings.IpBoardCode;
        // A key shorter than kKeyLength is padded on the right with '0' characters; a longer one
        // is cut to kKeyLength.
        tcp.EncryptionKey = settings.EncryptionKey.leftJustified(STcpClientInit::kKeyLength, '0', true);
    }
    FCommChnl->Init();
}

// --- whole-board operations ----------------------------------------------------------------

bool TQVMessageManager::ReadProgrammazioneSchedaIP(EmmErrorCode& errorCode, const TProgressEvent& OnProgress)
{
    std::optional<SIpBoardSettings> settings = IpBoardOperationSettings(errorCode);
    if (!settings)
        return false;
    // The model keeps what was read before a failure.
    const auto end = qScopeGuard([&] {
        // The guard runs on every return after this point, including early failures. It returns
        // the channel and stores the settings decoded so far in the panel model.
        ReturnChannelToPanel(*settings, BoardEnd::PassThroughPort);
        panel_->SetIpBoardSettings(*settings);
    });
    if (!PointChannelAtIpBoard(errorCode, true))
        return false;
    Progress(OnProgress, 0, kReadSteps, QStringLiteral("Reading IP Board programming"), QString());
    ProgressSection(OnProgress, kCheck);
    // Even a read sets the check section when the board does not hold kCheckValue.
    if (!EnsureIpBoardCheckSection(errorCode, nullptr))
        return false;
    for (const std::uint16_t entry : ReadOrder()) {
        // The LED sections follow the firmware version just read.
        const std::optional<std::uint16_t> number = ForFirmware(entry, settings->FirmwareVersion);
        // A nullopt means this entry has no section for the board's firmware, so it is skipped.
        if (!number)
            continue;
        ProgressSection(OnProgress, *number);
        QByteArray bytes;
        if (!ReadIpBoardSection(errorCode, *number, bytes)) {
            AppendDetail(SectionText(" Reading IP Board Option (", *number));
            return false;
        }
        // Decoding goes into the local copy; the guard hands it to the panel on exit.
        Find(*number)->decode(bytes, *settings);
    }
    return true;
}

bool TQVMessageManager::WriteProgrammazioneSchedaIP(EmmErrorCode& errorCode, const TProgressEvent& OnProgress)
{
    std::optional<SIpBoardSettings> settings = IpBoardOperationSettings(errorCode);
    if (!settings)
        return false;
    // Set only after the reset succeeds, and it decides whether the channel takes the new board
    // code and key.
    bool written = false;
    const auto end = qScopeGuard([&] {
        // Without a successful reset the board keeps its old code and key, so only the board port
        // is refreshed.
        ReturnChannelToPanel(*settings, written ? BoardEnd::WholeBoard : BoardEnd::BoardPort);
        panel_->SetIpBoardSettings(*settings);
    });
    Progress(OnProgress, 0, kWriteSteps, QStringLiteral("Writing IP Board programming"), QString());
    if (!PointChannelAtIpBoard(errorCode, false))
        return false;
    // The progress line for the check section appears only when the check section is actually
    // written.
    if (!EnsureIpBoardCheckSection(errorCode, [&] { ProgressSection(OnProgress, kCheck); }))
        return false;
    for (const std::uint16_t entry : WriteOrder()) {
        const std::optional<std::uint16_t> number = ForFirmware(entry, settings->FirmwareVersion);
        // The board-code section is skipped when the settings already carry the code the channel
        // is using.
        if (!number || (*number == kBoardCode && settings->IpBoardCode == FCommChnl->InitCanaleTcp.BoardCode))
            continue;
        ProgressSection(OnProgress, *number);
        const SIpBoardSection& section = *Find(*number);
        const QByteArray bytes = section.encode(*settings);
        if (!WriteIPBoardSectionData(errorCode, *number, bytes)) {
            AppendDetail(SectionText(" Writing IP Board Option (", *number));
            return false;
        }
        // The settings take back the exact bytes sent for the two receiver-time sections.
        if (*number == kReceiverFailureTime || *number == kReceiverRestoralTime)
            section.decode(bytes, *settings);
    }
    Progress(OnProgress, 1, 0, QString(), QStringLiteral("Resetting the IP board"));
    // The reset goes through SendIpBoardCommand. That call clears errorCode and the detail, points
    // the channel at the board again, and returns it to the board port before this function's
    // guard runs.
    written = SendResetToIpBoard(errorCode);
    if (!written)
        AppendDetail(QStringLiteral(" Sending Reset command to the IP Board"));
    // The wait happens whether or not the reset succeeded.
    Timing().Sleep(kRestartWaitMs);
    return written;
}

// Checks only that the channel reaches the board and the check section can be read or set. This
// can write the check byte, and nothing is stored back into the panel model.
bool TQVMessageManager::VerificaProgrammabilitaSchedaIP(EmmErrorCode& errorCode)
{
    const std::optional<SIpBoardSettings> settings = IpBoardOperationSettings(errorCode);
    if (!settings)
        return false;
    const auto end = qScopeGuard([&] { ReturnChannelToPanel(*settings, BoardEnd::PassThroughPort); });
    return PointChannelAtIpBoard(errorCode, true) && EnsureIpBoardCheckSection(errorCode, nullptr);
}

// Writes the command bytes into the command section. The place request requires their size to
// equal that section's length.
bool TQVMessageManager::SendIpBoardCommand(EmmErrorCode& errorCode, const QByteArray& command, const QString& failureText)
{
    const std::optional<SIpBoardSettings> settings = IpBoardOperationSettings(errorCode);
    if (!settings)
        return false;
    const auto end = qScopeGuard([&] { ReturnChannelToPanel(*settings, BoardEnd::BoardPort); });
    if (!PointChannelAtIpBoard(errorCode, true))
        return false;
    if (WriteIPBoardSectionData(errorCode, kCommand, command))
        return true;
    AppendDetail(failureText);
    return false;
}

bool TQVMessageManager::SendResetToIpBoard(EmmErrorCode& errorCode)
{
    return SendIpBoardCommand(errorCode, RestartCommand(), QStringLiteral(" Sending Reset Command to Ip Board"));
}

bool TQVMessageManager::SendFactoryResetToIpBoard(EmmErrorCode& errorCode)
{
    return SendIpBoardCommand(errorCode, FactorySettingsCommand(),
                              QStringLiteral(" Sending Reset to Factory Defaults Command to the Ip Board"));
}

// Takes the firmware start address from the firmware section's place and the block size from the
// block-size section. It then writes one zero-padded block per address, ACK by ACK, and ends with
// a reset.
bool TQVMessageManager::SendFirmwareToIpBoard(EmmErrorCode& errorCode, const QByteArray& FirmwareData,
                                              const TProgressEvent& OnProgress)
{
    const std::optional<SIpBoardSettings> settings = IpBoardOperationSettings(errorCode);
    if (!settings)
        return false;
    const auto end = qScopeGuard([&] { ReturnChannelToPanel(*settings, BoardEnd::BoardPort); });
    if (!PointChannelAtIpBoard(errorCode, true))
        return false;
    const QString title = QStringLiteral("Sending Ip Board Firmware");
    Progress(OnProgress, 0, 2, title, QString());

    // Where the first block goes: the address of the firmware section. Asked once.
    std::unique_ptr<PlexaMessage> reply;
    // A single exchange with no retry sets. The same reply pointer is reused for every block
    // below.
    if (!SendIpBoardMessage(TPLexaProgDataRqst(kFirmwareStart), reply, false, errorCode)) {
        AppendDetail(QStringLiteral(" Reading OPT_SPI_ADDR_START from IP Board"));
        return false;
    }
    // A reply that names another section stops the upload with mmeSECTION_ERROR.
    if (GetProgDataReplySection(*reply) != kFirmwareStart) {
        errorCode = mmeSECTION_ERROR;
        SetDetail(QStringLiteral("Received Section ") + Number(GetProgDataReplySection(*reply))
                  + QStringLiteral(" in Received Message for asked Section ") + Number(kFirmwareStart));
        return false;
    }
    const std::uint16_t start = GetProgDataReplyAddress(*reply);

    Progress(OnProgress, 1, 2, QString(), QStringLiteral("Reading FW Start Address"));
    QByteArray sizeBytes;
    // Only the first two bytes of the block-size section are read.
    if (!ReadIPBoardSectionData(errorCode, kBlockSize, 2, sizeBytes)) {
        AppendDetail(QStringLiteral(" Reading OPT_MEM_SUBPAGE_SIZE from IP Board"));
        return false;
    }
    const int blockSize = WireBytes::WordAt(sizeBytes, 0);
    // A reply shorter than two bytes or a block size of 0 stops the upload before any block is
    // sent.
    if (sizeBytes.size() < 2 || blockSize == 0) {
        errorCode = mmeWRONG_DATA_RECEIVED;
        SetDetail(QStringLiteral("IP Board reports no firmware block size"));
        return false;
    }

    // This is a ceiling division. For example, 1000 bytes with a block size of 256 gives (1000 +
    // 255) / 256 = 4 blocks. Empty firmware gives 0 blocks and goes straight to the reset.
    const int blocks = static_cast<int>((FirmwareData.size() + blockSize - 1) / blockSize);
    Progress(OnProgress, 0, blocks + 1, title, QStringLiteral("Preparing to send IP Board Firmware"));
    for (int e = 0; e < blocks; ++e) {
        QByteArray block = FirmwareData.mid(static_cast<qsizetype>(e) * blockSize, blockSize);
        // The last, shorter piece from mid is padded with zero bytes. In the example above, 1000
        // bytes in 4 blocks of 256 adds 24 zeros.
        block.resize(blockSize, '\0');
        // Blocks are numbered: the address grows by one per block.
        const auto address = static_cast<std::uint16_t>(start + e);
        // A failed exchange returns with the detail that SendIpBoardMessage left, adding nothing.
        if (!SendIpBoardMessage(TPLexaEepromWrite(address, block), reply, false, errorCode))
            return false;
        if (reply->fieldPxCmd() != EplexaProtocolCmd_Type::ACK) {
            errorCode = mmeNACK_RECEIVED;
            SetDetail(QStringLiteral("Programming Eeprom on Section ") + Number(address));
            return false;
        }
        // Steps run from 1 to blocks, and the reset takes step blocks + 1. The text reads, for
        // example, "Sending Block 3\4".
        Progress(OnProgress, e + 1, blocks + 1, QString(),
                 QStringLiteral("Sending Block %1\\%2").arg(e + 1).arg(blocks));
    }
    // The reset reopens and returns the channel on its own; this function's guard then returns it
    // to the board port once more.
    const bool restarted = SendResetToIpBoard(errorCode);
    if (!restarted)
        AppendDetail(QStringLiteral(" Sending reset to IP Board"));
    Progress(OnProgress, blocks + 1, blocks + 1, QString(), QStringLiteral("Resetting IP Board"));
    return restarted;
}
