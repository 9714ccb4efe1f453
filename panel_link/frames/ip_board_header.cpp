/*
 * Builds and strips the five-byte IP-board header; the board code is packed by IpBoardCodeBcd, and
 * the part after the first two bytes is enciphered on the way out and deciphered on the way in.
 */
#include "panel_link/frames/ip_board_header.h"

#include "common/codecs/aes_cipher.h"
#include "panel_link/transport/link_options.h"

namespace {
constexpr int kClearHeadSize = 2;
constexpr char kBoardFrameMark = 0x01;

char BcdPair(QChar high, QChar low)
{
    const auto digit = [](QChar c) { return static_cast<unsigned>(c.unicode() - u'0') & 0x0FU; };
    return static_cast<char>(digit(high) << 4 | digit(low));
}
} // namespace

QByteArray IpBoardCodeBcd(std::int32_t boardCode)
{
    // rightJustified pads but never truncates, so only the first four digits reach the bytes.
    const QString digits = QString::number(boardCode).rightJustified(4, u'0');
    QByteArray bcd;
    bcd.append(BcdPair(digits[0], digits[1])).append(BcdPair(digits[2], digits[3]));
    return bcd;
}

QByteArray WrapIpBoardFrame(const QByteArray& raw, std::int32_t boardCode, const QString& keyText)
{
    QByteArray head;
    // Low byte of frame + 5: a 10-byte frame gives 0x0F, and a 300-byte one gives 305 & 0xFF =
    // 0x31.
    head.append('\0').append(static_cast<char>((raw.size() + kIpBoardHeaderSize) & 0xFF));
    const QByteArray rest = kBoardFrameMark + IpBoardCodeBcd(boardCode) + raw;
    return head + (keyText.isEmpty() ? rest : AesEncryptString(rest, keyText));
}

QByteArray UnwrapIpBoardFrame(const QByteArray& received, const QString& keyText)
{
    QByteArray plain = received;
    if (!keyText.isEmpty() && received.size() > kClearHeadSize)
        plain = received.left(kClearHeadSize) + DecipherFrame(QByteArrayView(received).sliced(kClearHeadSize), keyText);
    // Five bytes or fewer give an empty frame.
    return plain.size() > kIpBoardHeaderSize ? plain.mid(kIpBoardHeaderSize) : QByteArray();
}
