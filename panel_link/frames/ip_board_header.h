#pragma once
// The 5-byte header in front of every frame on the IP board's own port: 0x00, the length
// (frame + 5, low byte), 0x01 and the board code as two BCD bytes. Enciphered, the first two
// bytes stay clear and the rest (0x01, the code and the frame) is enciphered; the length then
// still counts the plain frame. The board answers the same way.
#include <QByteArray>
#include <QString>
#include <cstdint>

constexpr int kIpBoardHeaderSize = 5;

// The board code as four decimal digits (padded with leading '0', so 571 gives 05 71), two
// digits per byte, the first digit in the high nibble.
QByteArray IpBoardCodeBcd(std::int32_t boardCode);

// keyText empty: the header and the frame in clear.
QByteArray WrapIpBoardFrame(const QByteArray& raw, std::int32_t boardCode, const QString& keyText);

// The frame of a board reply: deciphered after its first two bytes and cut after its last
// 0x7F when keyText is not empty, then without the header (empty when shorter than it).
QByteArray UnwrapIpBoardFrame(const QByteArray& received, const QString& keyText);
