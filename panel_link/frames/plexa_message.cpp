/*
 * Builds a frame from a command and its data, and parses one back. getRaw lays out length,
 * command, data and checksum, stuffs the body when asked, then wraps it in start and end bytes.
 * setFromRaw undoes those steps in reverse and checks size, framing, checksum and length before it
 * replaces command and data. Every parse failure goes through failParse, which stores the reason
 * that lastError returns.
 */
#include "panel_link/frames/plexa_message.h"

#include "common/codecs/byte_sums.h"
#include "common/codecs/hex_text.h"
#include "panel_link/frames/plexa_byte_stuffing.h"
#include "panel_link/frames/wire_bytes.h"

namespace {
constexpr char kStart = 0x7E;
constexpr char kEnd = 0x7F;
// Length, command and checksum: what a body holds besides the data.
constexpr qsizetype kBodyOverhead = 6;

// Four upper-case hex digits, zero-padded: 0x1A gives "001A".
QString HexWord(std::uint16_t value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

PlexaMessage::PlexaMessage(EplexaProtocolCmd_Type cmd, int dataSize)
    : command_(cmd), data_(dataSize > 0 ? dataSize : 0, '\0')
{
}

PlexaMessage::PlexaMessage(EplexaProtocolCmd_Type cmd, const QByteArray& data) : command_(cmd), data_(data) {}

std::uint16_t PlexaMessage::fieldPxLength() const
{
    // With 3 data bytes this gives 7, the value setFromRaw compares with the body size minus the
    // checksum word.
    return static_cast<std::uint16_t>(data_.size() + 4);
}

std::uint16_t PlexaMessage::checksum() const
{
    QByteArray header;
    WireBytes::AppendWord(header, fieldPxLength());
    WireBytes::AppendWord(header, static_cast<std::uint16_t>(command_));
    // The sum covers the same bytes setFromRaw sums on receipt: length, command and data, cut to
    // 16 bits.
    return static_cast<std::uint16_t>(Checksum16(header) + Checksum16(data_));
}

QByteArray PlexaMessage::getRaw(bool stuffed) const
{
    QByteArray body;
    body.reserve(data_.size() + kBodyOverhead);
    WireBytes::AppendWord(body, fieldPxLength());
    WireBytes::AppendWord(body, static_cast<std::uint16_t>(command_));
    body.append(data_);
    // The checksum is appended before stuffing, so its bytes are stuffed too.
    WireBytes::AppendWord(body, checksum());
    if (stuffed) {
        body = PlexaStuff(body);
    }
    QByteArray frame;
    frame.reserve(body.size() + 2);
    frame.append(kStart).append(body).append(kEnd);
    return frame;
}

bool PlexaMessage::setFromRaw(const QByteArray& msgRaw, bool stuffed)
{
    if (msgRaw.size() < kMinFrameSize) {
        return failParse(QStringLiteral("Wrong Size"));
    }
    if (msgRaw.front() != kStart || msgRaw.back() != kEnd) {
        return failParse(QStringLiteral("Framing Error"));
    }
    QByteArray body = msgRaw.mid(1, msgRaw.size() - 2);
    if (stuffed) {
        // Unstuffing comes before any field is read, so every offset below points into the plain
        // body.
        body = PlexaUnstuff(body);
    }
    const qsizetype m = body.size();
    // Escapes can shrink a body below length, command and checksum (7E 7D 83 02 7D 83 02 7F
    // passes every other test): such a frame would carry a negative data length.
    if (m < kBodyOverhead) {
        return failParse(QStringLiteral("Wrong Size"));
    }
    // Everything but the trailing checksum word is summed.
    const auto computed = static_cast<std::uint16_t>(Checksum16Buf(body.constData(), static_cast<std::size_t>(m - 2)));
    const std::uint16_t received = WireBytes::WordAt(body, m - 2);
    if (computed != received) {
        return failParse(QStringLiteral("Wrong PLexa Checksum:\r\n Rx=") + HexWord(received) + QStringLiteral(" Exp=")
                         + HexWord(computed) + QStringLiteral("\r\n[") + BytesToHexText(body) + QStringLiteral("]"));
    }
    // Example: 3 data bytes make m = 9, so the length field must read 7.
    if (WireBytes::WordAt(body, 0) != m - 2) {
        return failParse(QStringLiteral("Wrong Length"));
    }
    command_ = static_cast<EplexaProtocolCmd_Type>(WireBytes::WordAt(body, 2));
    // These two assignments are the last step, so any earlier return keeps the previous command
    // and data. m - 6 drops length, command and checksum: m = 9 leaves 3 data bytes.
    data_ = body.mid(4, m - kBodyOverhead);
    return true;
}

QString PlexaMessage::toHexString() const
{
    return BytesToHexText(getRaw(true));
}

bool PlexaMessage::failParse(const QString& reason)
{
    lastError_ = reason;
    return false;
}
