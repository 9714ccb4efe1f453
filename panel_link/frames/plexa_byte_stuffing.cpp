/*
 * Escapes 0x7D-0x7F in a frame body and undoes that byte by byte; each escape adds one byte.
 */
#include "panel_link/frames/plexa_byte_stuffing.h"

#include <cstdint>

namespace {
constexpr std::uint8_t kEscape = 0x7D;

bool NeedsEscape(std::uint8_t byte)
{
    return byte >= 0x7D && byte <= 0x7F;
}
} // namespace

QByteArray PlexaStuff(const QByteArray& body)
{
    QByteArray stuffed;
    // One escape per eight bytes is only a first guess; append grows past it.
    stuffed.reserve(body.size() + body.size() / 8 + 2);
    for (const char c : body) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (NeedsEscape(byte)) {
            stuffed.append(static_cast<char>(kEscape));
            stuffed.append(static_cast<char>(byte - kEscape));
        } else {
            stuffed.append(c);
        }
    }
    return stuffed;
}

QByteArray PlexaUnstuff(const QByteArray& body)
{
    QByteArray plain;
    plain.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(body[i]);
        if (byte == kEscape && i + 1 < body.size()) {
            ++i;
            // The sum wraps through char, so 7D 01 gives 0x7E and 7D 90 gives 0x0D.
            plain.append(static_cast<char>(kEscape + static_cast<std::uint8_t>(body[i])));
        } else {
            plain.append(static_cast<char>(byte));
        }
    }
    return plain;
}
