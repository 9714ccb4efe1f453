/*
 * Lays the application command and data over the frame data of PlexaMessage, and every
 * application-byte accessor adds the 2-byte command offset. setFromRaw first lets the base class
 * parse the frame, then tests the command against expectedCmd_ and the size against expectedSize_.
 * Subclasses set those two fields through expect, and makeBare resets them. getPageData reads the
 * result of a parse and records its own failures through failParse.
 */
#include "panel_link/frames/quorvanta_message.h"

#include "common/codecs/byte_sums.h"
#include "panel_link/frames/wire_bytes.h"

namespace {
// Application command bytes in front of the application data.
constexpr qsizetype kCmdSize = 2;
constexpr char kCmdHighByte = static_cast<char>(0xBE);

// Always writes 0xBE as the high byte, whatever qvCmd holds, while the size-based constructor
// writes the whole word. Example: qvCmd 0xBE05 with 2 data bytes gives BE 05 d0 d1.
QByteArray CommandAndData(std::uint16_t qvCmd, const QByteArray& qvData)
{
    QByteArray data;
    data.reserve(kCmdSize + qvData.size());
    data.append(kCmdHighByte).append(static_cast<char>(qvCmd & 0xFF)).append(qvData);
    return data;
}
// An empty page fails, because it has no last byte.
bool LastByteIsSumOfOthers(const QByteArray& page)
{
    return !page.isEmpty()
           && static_cast<std::uint8_t>(page.back()) == Checksum8Buf(page.constData(), static_cast<std::size_t>(page.size() - 1));
}
} // namespace

QuorVantaMessage::QuorVantaMessage(EplexaProtocolCmd_Type direction, std::uint16_t qvCmd, int qvDataSize)
    : PlexaMessage(direction, (qvDataSize > 0 ? qvDataSize : 0) + static_cast<int>(kCmdSize))
{
    setFieldQvCmd(qvCmd);
}

QuorVantaMessage::QuorVantaMessage(EplexaProtocolCmd_Type direction, std::uint16_t qvCmd, const QByteArray& qvData)
    : PlexaMessage(direction, CommandAndData(qvCmd, qvData))
{
}

std::uint16_t QuorVantaMessage::fieldQvCmd() const
{
    return WireBytes::WordAt(fieldPxData(), 0);
}

void QuorVantaMessage::setFieldQvCmd(std::uint16_t qvCmd)
{
    WireBytes::PutWord(mutableData(), 0, qvCmd);
}

QByteArray QuorVantaMessage::fieldQvData() const
{
    return fieldPxData().mid(kCmdSize);
}

void QuorVantaMessage::setFieldQvData(const QByteArray& qvData)
{
    QByteArray& data = mutableData();
    // Resizing to 2 drops the old application data, or pads a shorter buffer with zeros, so the
    // append always starts at byte 2.
    data.resize(kCmdSize, '\0');
    data.append(qvData);
}

bool QuorVantaMessage::setFromRaw(const QByteArray& msgRaw, bool stuffed)
{
    if (!PlexaMessage::setFromRaw(msgRaw, stuffed)) {
        return false;
    }
    const std::uint16_t command = fieldQvCmd();
    // expectedCmd_ 0 is the bare case, in which only the command range is tested.
    if (expectedCmd_ == 0) {
        if (command < kQvFirstCmd || command > kQvLastCmd) {
            return failParse(QStringLiteral("Not a QV Plexa Message "));
        }
    } else if (command != expectedCmd_) {
        return failParse(QStringLiteral("Not a QV ") + QvCommandName(expectedCmd_) + directionSuffix());
    }
    // With expectedSize_ 0, as makeBare sets it, this test always passes, because qvDataSize never
    // goes below 0.
    if (expectedSize_ != -1 && qvDataSize() < expectedSize_) {
        return failParse(QStringLiteral("Wrong data length for QV ") + QvCommandName(expectedCmd_) + directionSuffix());
    }
    return true;
}

bool QuorVantaMessage::getPageData(QByteArray& pageToFill, int sizePagina, bool doCksum8Check, bool cksum8Complementata)
{
    const QByteArray page = fieldQvData();
    // The size must match exactly: with sizePagina 8, both a 9-byte page and a 7-byte page fail.
    if (sizePagina < 0 || page.size() != sizePagina) {
        return failParse(QStringLiteral("Wrong Page Size"));
    }
    if (doCksum8Check) {
        // Example: 01 02 FD passes the complemented test (sum 0x100, low byte 0). 01 02 03 passes
        // the other test, as 3 = 1 + 2.
        const bool valid = cksum8Complementata ? Checksum8(page) == 0 : LastByteIsSumOfOthers(page);
        if (!valid) {
            return failParse(QStringLiteral("Wrong Page checksum"));
        }
    }
    pageToFill = page;
    return true;
}

void QuorVantaMessage::makeBare()
{
    setFieldPxCmd(EplexaProtocolCmd_Type::POLL_RQST);
    setFieldPxData(QByteArray());
    expect(0, 0);
}

void QuorVantaMessage::expect(std::uint16_t cmd, int minSize)
{
    expectedCmd_ = cmd;
    expectedSize_ = minSize;
}

std::uint8_t QuorVantaMessage::qvByte(int k) const
{
    return WireBytes::ByteAt(fieldPxData(), kCmdSize + k);
}

std::uint16_t QuorVantaMessage::qvWord(int k) const
{
    return WireBytes::WordAt(fieldPxData(), kCmdSize + k);
}

void QuorVantaMessage::setQvByte(int k, std::uint8_t value)
{
    WireBytes::PutByte(mutableData(), kCmdSize + k, value);
}

void QuorVantaMessage::setQvWord(int k, std::uint16_t value)
{
    WireBytes::PutWord(mutableData(), kCmdSize + k, value);
}

void QuorVantaMessage::setQvBytes(int k, const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        setQvByte(static_cast<int>(k + i), static_cast<std::uint8_t>(bytes[i]));
    }
}

qsizetype QuorVantaMessage::qvDataSize() const
{
    // Frame data of 0 to 2 bytes gives 0 rather than a negative count.
    return fieldPxData().size() > kCmdSize ? fieldPxData().size() - kCmdSize : 0;
}

QString QuorVantaMessage::directionSuffix() const
{
    switch (fieldPxCmd()) {
    case EplexaProtocolCmd_Type::PANEL_TO_PC:
        return QStringLiteral(" Reply");
    case EplexaProtocolCmd_Type::PC_TO_PANEL:
        return QStringLiteral(" Command");
    default:
        // Link commands other than the two directions add no suffix to parse errors.
        return QString();
    }
}
