// Feeds received bytes to the message factory, as the message manager does with every frame
// from a panel, and reads every reply the way its callers do. The factory may refuse a frame
// with QvException; anything else (a crash, an overflow, another exception) is a fault.
#include "common/settings/qv_exception.h"
#include "panel_link/frames/quorvanta_msg_factory.h"
#include "panel_link/frames/qv_bridge_messages.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/qv_log_messages.h"
#include "panel_link/frames/qv_realtime_messages.h"
#include "panel_link/frames/qv_to_pc_msg_error.h"

#include <cstddef>
#include <cstdint>

namespace {
void ReadReply(QuorVantaMessage& message)
{
    QByteArray page;
    // A fixed 64-byte page is read first, whatever the data's length, and then a page exactly as
    // long as the message's data, so the reader meets both a short and an exact request.
    message.getPageData(page, 64, true, true);
    message.getPageData(page, static_cast<int>(message.fieldQvData().size()), true, false);
    if (auto* version = dynamic_cast<QvToPcMsgReadVer*>(&message)) {
        // The index runs from -1 to 10, so every version getter also gets a negative index.
        for (int i = -1; i <= 10; ++i) {
            (void)(version->getMajorVersion(i) + version->getMinorVersion(i) + version->getTestVersion(i));
        }
        (void)version->getPanelType();
    } else if (auto* log = dynamic_cast<QvToPcMsgReadLog*>(&message)) {
        (void)log->isLastPage();
        const auto size = static_cast<int>(log->fieldQvData().size());
        // The record lengths cover zero, one, a middle value and 255, the largest a std::uint8_t
        // holds.
        for (const int recordLength : {0, 1, 16, 255}) {
            log->getPageData(page, size, static_cast<std::uint8_t>(recordLength));
        }
    } else if (auto* loop = dynamic_cast<QvToPcMsgRtLoop*>(&message)) {
        // Addresses run from -1 to 252, so the status getter meets values below and above its
        // range.
        for (int address = -1; address <= 252; ++address) {
            (void)loop->getDeviceStatus(address);
        }
    } else if (auto* zone = dynamic_cast<QvToPcMsgRtZone*>(&message)) {
        // Zones run from -1 to 65, so both zone getters get out-of-range indices.
        for (int z = -1; z <= 65; ++z) {
            (void)(zone->getInAllarme(z) || zone->getInProva(z));
        }
    } else if (auto* packet = dynamic_cast<QvToPcMsgPacketBridgeRead*>(&message)) {
        // These out-parameters start at zero, so their values are defined whatever the call leaves
        // in them.
        std::uint8_t type = 0;
        std::uint16_t address = 0;
        std::uint8_t count = 0;
        packet->GetPstnCmdProgDataResponse(packet->fieldQvData().size() > 3 ? 0 : 1, type, address, count);
        packet->GetPstnCmdEepromReadResponse(0, page);
    } else if (auto* error = dynamic_cast<QvToPcMsgError*>(&message)) {
        (void)error->getErrorString();
    } else if (auto* action = dynamic_cast<QvToPcRtAction*>(&message)) {
        (void)action->getAdditionalData();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    // The try sits inside the loop, so a QvException from the stuffed reading still lets the
    // unstuffed reading run.
    for (const bool stuffed : {true, false}) {
        try {
            const auto message = TQuorvantaMsgFactory::CreateQuorvantaMsgFromRaw(raw, stuffed, true);
            // Only a message the factory built without raising reaches the readers.
            ReadReply(*message);
            (void)message->toHexString();
        } catch (const QvException&) {
        }
    }
    return 0;
}
