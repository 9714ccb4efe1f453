// Feeds bytes as a reply of the IP board: the header is taken off (in clear and enciphered),
// the frame parsed, and its data decoded by every section of the board's table as an EEPROM
// read would. Nothing may read past the bytes received, and a section written from what was
// decoded must decode back to the same bytes.
#include "panel_link/boards/ip_board_sections.h"
#include "panel_link/frames/ip_board_header.h"
#include "panel_link/frames/plexa_link_messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
const QString kKey = QStringLiteral("000102030405060708090A0B0C0D0E0F");

void DecodeEverySection(const QByteArray& data)
{
    SIpBoardSettings settings;
    settings.Receivers.resize(3);
    for (const std::uint16_t number : IpBoardSections::ReadOrder()) {
        const SIpBoardSection* section = IpBoardSections::Find(number);
        if (section == nullptr)
            std::abort();
        section->decode(data, settings);
        if (section->encode == nullptr)
            continue;
        const QByteArray written = section->encode(settings);
        SIpBoardSettings again = settings;
        section->decode(written, again);
        if (section->encode(again) != written)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray received(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const QString& key : {QString(), kKey}) {
        PlexaMessage reply(EplexaProtocolCmd_Type::POLL_RQST, 0);
        if (reply.setFromRaw(UnwrapIpBoardFrame(received, key), true)) {
            (void)GetProgDataReplySection(reply);
            (void)GetProgDataReplyAddress(reply);
            (void)GetProgDataReplyLength(reply);
            DecodeEverySection(GetEepromReadReplyData(reply));
        }
    }
    DecodeEverySection(received);
    return 0;
}
