// The PSTN board's own memory read back through the panel's bridge: the panel passes packets of
// the board's section protocol (where a section lies, then its EEPROM bytes) while its bridge to
// the board is started.
#include "panel_link/message_manager/message_manager.h"

#include "panel_link/boards/pstn_board_sections.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/message_manager/raised_reply_timeout.h"
#include "panel_link/transport/communication_channel.h"

namespace {
// The board answers through the panel; its EEPROM takes a while.
constexpr int kBridgedReadTimeoutMs = 2500;
// The PSTN peripheral's ordinal, sent as the bridge target in both the start and the stop request
// so that both name the same board.
constexpr std::uint8_t kPstnBoard = EnumOrdinal(EqvPeripheral_Type::ptPSTN);
} // namespace

// Makes two requests in order. The first asks the board where the section lies and fills dataType,
// address and length through its reply callback. The second reads EEPROM bytes from that address,
// so it cannot run before the first succeeds. A nonzero NumBytesToRead replaces the board's
// length: if the board reports 40 bytes and the caller asks for 16, only 16 are read.
bool TQVMessageManager::ReadPSTNSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber,
                                            std::uint8_t NumBytesToRead, QByteArray& DataReceived)
{
    // The section number is built as text once and used in every failure detail below.
    const QString section = QString::number(SectionNumber);
    std::uint8_t dataType = 0;
    std::uint16_t address = 0;
    std::uint8_t length = 0;
    // A reply that is not a bridge-read packet, or that does not parse as this section's
    // programming-data response, sets mmeWRONG_DATA_RECEIVED and its own detail inside the
    // callback.
    bool ok = PanelRequest(PcToQvMsgPacketBridgeRead::CreateAsPstnCmdProgDataRequest(SectionNumber), errorCode, {},
                           [&](QuorVantaMessage& reply, EmmErrorCode& code) {
                               const auto* packet = dynamic_cast<const QvToPcMsgPacketBridgeRead*>(&reply);
                               if (packet == nullptr
                                   || !packet->GetPstnCmdProgDataResponse(SectionNumber, dataType, address, length)) {
                                   code = mmeWRONG_DATA_RECEIVED;
                                   SetDetail(QStringLiteral("Read wrong Bridged message received PSTN Programming Data "
                                                            "Response for Section ")
                                             + section);
                               }
                           });
    if (!ok) {
        // A wrong reply already has its detail from the callback. Any other failure, such as a
        // time-out, gets the generic request-failed detail here.
        if (errorCode != mmeWRONG_DATA_RECEIVED)
            SetDetail(QStringLiteral("Read Request Failed for PSTN Programming Data Address for Section ") + section);
        return false;
    }
    // Zero means taking the length the board reported for the section.
    if (NumBytesToRead != 0)
        length = NumBytesToRead;
    // The method's result is this second request. The EEPROM response is parsed with the address
    // just asked for and fills DataReceived.
    return PanelRequest(PcToQvMsgPacketBridgeRead::CreateAsPstnCmdEepromReadRequest(address, length), errorCode, {},
                        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
                            const auto* packet = dynamic_cast<const QvToPcMsgPacketBridgeRead*>(&reply);
                            if (packet == nullptr || !packet->GetPstnCmdEepromReadResponse(address, DataReceived)) {
                                code = mmeWRONG_DATA_RECEIVED;
                                SetDetail(QStringLiteral("Read wrong Bridged message received PSTN EEPROM Read "
                                                         "Response for Section ")
                                          + section);
                            }
                        });
}

// Reads the sections in the order of kPstnBoardSections and stops at the first failure. The vector
// is cleared first, so after a failure it holds only the sections read before it. Each entry's
// bytesAsked goes in as NumBytesToRead, so zero asks for the board's own length.
bool TQVMessageManager::ReadPstnBoardSections(EmmErrorCode& errorCode, std::vector<QByteArray>& sections)
{
    sections.clear();
    for (const SPstnBoardSection& section : kPstnBoardSections) {
        QByteArray data;
        const bool read = ReadPSTNSectionData(errorCode, section.number, section.bytesAsked, data);
        // A section shorter than what is taken from it is as wrong as one that did not come.
        if (!read || data.size() < section.bytesUsed) {
            // When the read itself failed, errorCode already holds its cause; only a short section
            // needs a code set here.
            if (read)
                errorCode = mmeWRONG_DATA_RECEIVED;
            SetDetail(QStringLiteral("Read Fail on Section ") + QString::number(section.number));
            return false;
        }
        sections.push_back(data);
    }
    return true;
}

// Takes the configured panel and raises the reply time-out. Then each attempt starts the bridge,
// checks the start reply, reads all sections, imports them only when every one was read, and sends
// the stop request. The overall result and CloseOnTermination go to EndOperation.
bool TQVMessageManager::ReadPSTNBridgedData(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // Held in a local for the whole method, so the raised time-out covers every request of every
    // attempt.
    const auto raised = RaiseReplyTimeout(kBridgedReadTimeoutMs);
    const bool ok = Attempts(errorCode, {}, [&](EmmErrorCode& code) {
        std::unique_ptr<QuorVantaMessage> reply;
        // If the start request fails, the attempt ends with the code it set, and no stop is sent.
        if (!SendPanelMessage(PcToQvMsgStartBridgeRead(kPstnBoard), reply, false, code))
            return;
        // A start reply of another type counts as wrong data. No stop is sent, since the bridge is
        // not known to be open.
        if (dynamic_cast<const QvToPcMsgStartBridgeRead*>(reply.get()) == nullptr) {
            code = mmeWRONG_DATA_RECEIVED;
            return;
        }
        std::vector<QByteArray> sections;
        const bool read = ReadPstnBoardSections(code, sections);
        // Only a complete set of sections reaches the panel; a partial read imports nothing.
        if (read)
            ImportPstnBoardSections(*panel, sections);
        // The panel leaves bridge mode whatever happened; a failed section stays the one reported.
        const QString detail = LastAdditionalErrorInfo();
        // The stop request writes to its own code, so a failed stop does not replace a
        // section-read failure.
        EmmErrorCode stopCode = mmeNONE;
        const bool stopped = PanelRequest(PcToQvMsgStopBridgeRead(kPstnBoard), stopCode, {}, nullptr);
        // A stop failure becomes the attempt's error only after a good read; otherwise the saved
        // detail is put back.
        if (read && !stopped) {
            code = stopCode;
            SetDetail(QStringLiteral("Stop Bridge mode request failed"));
        } else {
            SetDetail(detail);
        }
    });
    return EndOperation(ok, CloseOnTermination);
}
