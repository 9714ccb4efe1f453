// Feeds received bytes to the frame parser, stuffed and unstuffed. A frame that parses must
// build back into a frame that parses to the same command and data; unstuffed, into the very
// same bytes.
#include "panel_link/frames/plexa_message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const bool stuffed : {true, false}) {
        PlexaMessage message(EplexaProtocolCmd_Type::POLL_RQST, 0);
        if (!message.setFromRaw(raw, stuffed)) {
            if (message.lastError().isEmpty() || !message.fieldPxData().isEmpty()) {
                std::abort();
            }
            continue;
        }
        if (!stuffed && message.getRaw(false) != raw) {
            std::abort();
        }
        PlexaMessage again(EplexaProtocolCmd_Type::POLL_RQST, 0);
        if (!again.setFromRaw(message.getRaw(stuffed), stuffed) || again.fieldPxCmd() != message.fieldPxCmd()
            || again.fieldPxData() != message.fieldPxData()) {
            std::abort();
        }
        (void)message.toHexString();
    }
    return 0;
}
