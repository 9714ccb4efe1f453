/*
 * Describes each numbered configuration section of the IP board: its size, a decoder that writes
 * its bytes into SIpBoardSettings, and an encoder that builds bytes from the settings, or nullptr
 * where a section is only read. Find looks a section up by number. ReadOrder and WriteOrder give
 * the sequence of the exchange, and ForFirmware picks the LED section numbers the board's firmware
 * understands. Sections share state: both key halves edit one 32-character string, and the
 * receiver sections grow the receiver list on demand. Some encoders send fixed values whatever the
 * settings hold, such as the supervision flag 1 and the receiver times.
 */
#include "panel_link/boards/ip_board_sections.h"

#include "common/codecs/hex_text.h"
#include "panel_link/frames/wire_bytes.h"

#include <QStringList>
#include <array>

using WireBytes::ByteAt;
using WireBytes::WordAt;

namespace {
constexpr int kIpv4Size = 4;
constexpr int kKeyHalfBytes = 8;
constexpr int kCustomerCodeBytes = 5;
constexpr int kMacSize = 6;
// The board's receiver times are fixed: whatever the model holds is replaced.
constexpr std::uint16_t kReceiverTime_s = 70;

QString Dotted(const QByteArray& bytes)
{
    QStringList parts;
    for (int i = 0; i < kIpv4Size; ++i)
        parts.append(QString::number(ByteAt(bytes, i)));
    return parts.join(u'.');
}

// Each of the four parts as a version number gives its low byte; text that is no version
// (empty) gives zeros.
QByteArray FourParts(const QString& text)
{
    TVersionNumber parts;
    parts.FromString(text);
    QByteArray bytes;
    for (const std::int32_t part : {parts.Major(), parts.Minor(), parts.Revision(), parts.Build()})
        bytes.append(static_cast<char>(part & 0xFF));
    return bytes;
}

QByteArray Word(int value)
{
    QByteArray bytes;
    // The value is cut to 16 bits first: 70000 becomes 4464.
    WireBytes::AppendWord(bytes, static_cast<std::uint16_t>(value));
    return bytes;
}

QByteArray Byte(int value)
{
    return QByteArray(1, static_cast<char>(value & 0xFF));
}

bool Bit(const QByteArray& bytes, int bit)
{
    // Bits are read from the first byte only.
    return ((ByteAt(bytes, 0) >> bit) & 1U) != 0;
}

QByteArray BitByte(bool on, int bit)
{
    return Byte(on ? 1 << bit : 0);
}

QString UpperHex(const QByteArray& bytes, QChar separator = QChar())
{
    QStringList pairs;
    for (const char byte : bytes)
        pairs.append(QStringLiteral("%1").arg(static_cast<std::uint8_t>(byte), 2, 16, QLatin1Char('0')).toUpper());
    return separator.isNull() ? pairs.join(QString()) : pairs.join(separator);
}

// Two characters per byte, each character's hex value (0 when it is none or missing).
QByteArray HexPairs(const QString& text, int byteCount, int from = 0)
{
    QByteArray bytes;
    for (int i = 0; i < byteCount; ++i) {
        // Character from + 2i is the high nibble and the next one the low nibble, so "A1" gives
        // 0xA1.
        const auto digit = [&](int k) { return HexTextToInt(text.mid(from + 2 * i + k, 1)); };
        bytes.append(static_cast<char>(digit(0) * 16 + digit(1)));
    }
    return bytes;
}

TVersionNumber VersionOf(const QByteArray& bytes)
{
    TVersionNumber version;
    // The bytes go through the dotted text, so 1, 2, 3, 4 give version 1.2.3.4.
    version.FromString(Dotted(bytes));
    return version;
}

// The board code: each nibble as a decimal number, the texts joined and read as a decimal.
std::int32_t BoardCodeOf(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i < 2; ++i)
        text += QString::number(ByteAt(bytes, i) >> 4) + QString::number(ByteAt(bytes, i) & 0x0F);
    return text.toInt();
}

// Eight key bytes as sixteen upper-case hex characters of the 32-character key.
void SetKeyHalf(SIpBoardSettings& settings, int half, const QByteArray& bytes)
{
    constexpr int kHalfCharacters = 2 * kKeyHalfBytes;
    // The key is first padded with '0' or cut to 32 characters, so either half can be replaced
    // even in an empty or short key.
    settings.EncryptionKey = settings.EncryptionKey.leftJustified(2 * kHalfCharacters, '0', true);
    // Input is padded with zero bytes or cut to eight, so each half is always 16 characters.
    settings.EncryptionKey.replace(half * kHalfCharacters, kHalfCharacters, UpperHex(bytes.leftJustified(kKeyHalfBytes, '\0', true)).toLatin1());
}

SIpBoardReceiver& Receiver(SIpBoardSettings& settings, int index)
{
    // The list grows with default receivers up to the index, so a section for receiver 2 also
    // works on an empty list.
    while (settings.Receivers.size() <= index)
        settings.Receivers.append(SIpBoardReceiver());
    return settings.Receivers[index];
}

SIpBoardReceiver ReceiverOf(const SIpBoardSettings& settings, int index)
{
    // Encoding a receiver the settings lack sends a default receiver.
    return index < settings.Receivers.size() ? settings.Receivers[index] : SIpBoardReceiver();
}

template <int Index>
constexpr SIpBoardSection ReceiverNumber(std::uint16_t number)
{
    // Index is fixed at compile time, so the lambdas need no capture; each receiver gets its own
    // number, local-port and remote-port sections.
    return {number, kIpv4Size, 0, [](const QByteArray& b, SIpBoardSettings& s) { Receiver(s, Index).number = Dotted(b); },
            [](const SIpBoardSettings& s) { return FourParts(ReceiverOf(s, Index).number); }};
}

template <int Index>
constexpr SIpBoardSection ReceiverLocalPort(std::uint16_t number)
{
    return {number, 2, 0, [](const QByteArray& b, SIpBoardSettings& s) { Receiver(s, Index).localPort = WordAt(b, 0); },
            [](const SIpBoardSettings& s) { return Word(ReceiverOf(s, Index).localPort); }};
}

template <int Index>
constexpr SIpBoardSection ReceiverRemotePort(std::uint16_t number)
{
    return {number, 2, 0, [](const QByteArray& b, SIpBoardSettings& s) { Receiver(s, Index).remotePort = WordAt(b, 0); },
            [](const SIpBoardSettings& s) { return Word(ReceiverOf(s, Index).remotePort); }};
}

using S = SIpBoardSettings;
using B = QByteArray;

// Entry order does not matter here: Find scans the whole table, and the order arrays set the
// sequence of the exchange.
const SIpBoardSection kSections[] = {
    {IpBoardSections::kCheck, 1, 0, [](const B&, S&) {}, nullptr},
    {1, kIpv4Size, 0,
     [](const B& b, S& s) {
         const QString text = Dotted(b);
         // An all-zero address means DHCP and leaves the stored static address untouched; the
         // encoder sends zeros while DHCP is on.
         s.Dhcp = text == QStringLiteral("0.0.0.0");
         if (!s.Dhcp)
             s.IpAddressBoard = text;
     },
     [](const S& s) { return s.Dhcp ? B(kIpv4Size, '\0') : FourParts(s.IpAddressBoard); }},
    {2, kIpv4Size, 0, [](const B& b, S& s) { s.SubnetMaskBoard = Dotted(b); }, [](const S& s) { return FourParts(s.SubnetMaskBoard); }},
    {8, kIpv4Size, 0, [](const B& b, S& s) { s.GatewayBoard = Dotted(b); }, [](const S& s) { return FourParts(s.GatewayBoard); }},
    {703, 1, 0,
     [](const B& b, S& s) {
         // Bit 0 set means fixed speed, bit 1 picks 100 over 10 Mbps and bit 2 full duplex, and
         // the last two are read only for fixed speed; the encoder always writes them, so auto
         // speed, 100 Mbps and full duplex give 6.
         s.AutoSpeed = !Bit(b, 0);
         if (!s.AutoSpeed) {
             s.SpeedMbps = Bit(b, 1) ? 100 : 10;
             s.FullDuplex = Bit(b, 2);
         }
     },
     [](const S& s) { return Byte((s.AutoSpeed ? 0 : 1) | (s.SpeedMbps == 100 ? 2 : 0) | (s.FullDuplex ? 4 : 0)); }},
    {4, kKeyHalfBytes, kKeyHalfBytes, [](const B& b, S& s) { SetKeyHalf(s, 0, b); },
     [](const S& s) { return HexPairs(QString::fromLatin1(s.EncryptionKey), kKeyHalfBytes); }},
    {5, kKeyHalfBytes, 0, [](const B& b, S& s) { SetKeyHalf(s, 1, b); },
     [](const S& s) { return HexPairs(QString::fromLatin1(s.EncryptionKey), kKeyHalfBytes, 2 * kKeyHalfBytes); }},
    {19, 2, 0, [](const B& b, S& s) { s.IpBoardPort = WordAt(b, 0); }, [](const S& s) { return Word(s.IpBoardPort); }},
    {21, 2, 0, [](const B& b, S& s) { s.PassThroughPort = WordAt(b, 0); }, [](const S& s) { return Word(s.PassThroughPort); }},
    // Four decimal digits go out as two BCD bytes: the code's decimal text read as hex.
    {IpBoardSections::kBoardCode, 2, 0, [](const B& b, S& s) { s.IpBoardCode = BoardCodeOf(b); },
     [](const S& s) { return Word(HexTextToInt(QString::number(s.IpBoardCode))); }},
    {702, 1, 0, [](const B& b, S& s) { s.IdleTimeout_s = ByteAt(b, 0); }, [](const S& s) { return Byte(s.IdleTimeout_s); }},
    {805, kMacSize, 0, [](const B& b, S& s) { s.MacAddressBoard = UpperHex(b.leftJustified(kMacSize, '\0', true), u'-'); }, nullptr},
    {806, kIpv4Size, 0,
     [](const B& b, S& s) {
         // Only settings that already hold a firmware version take the board's; nullopt stays
         // nullopt.
         if (s.FirmwareVersion)
             s.FirmwareVersion = VersionOf(b);
     },
     nullptr},
    {808, kIpv4Size, 0, [](const B& b, S& s) { s.BootLoaderVersion = VersionOf(b); }, nullptr},
    {901, kIpv4Size, 0, [](const B& b, S& s) { s.CurrentIpAddress = Dotted(b); }, nullptr},
    {3, kCustomerCodeBytes, 0,
     [](const B& b, S& s) {
         // One section holds the customer code of every receiver: decoding copies it into each
         // receiver already in the list, and encoding takes receiver 0's code.
         for (SIpBoardReceiver& receiver : s.Receivers)
             receiver.customerCode = UpperHex(b.leftJustified(kCustomerCodeBytes, '\0', true));
     },
     [](const S& s) { return HexPairs(ReceiverOf(s, 0).customerCode, kCustomerCodeBytes); }},
    ReceiverNumber<0>(7), ReceiverLocalPort<0>(9), ReceiverRemotePort<0>(10),
    ReceiverNumber<1>(11), ReceiverLocalPort<1>(13), ReceiverRemotePort<1>(14),
    ReceiverNumber<2>(15), ReceiverLocalPort<2>(17), ReceiverRemotePort<2>(18),
    {23, 1, 0, [](const B& b, S& s) { s.SupervisionEnabled = ByteAt(b, 0) != 0; }, [](const S&) { return Byte(1); }},
    {701, 1, 0, [](const B& b, S& s) { s.SupervisionPeriod_s = ByteAt(b, 0); }, [](const S& s) { return Byte(s.SupervisionPeriod_s); }},
    {24, 2, 0, [](const B& b, S& s) { s.rxFailureTime_s = WordAt(b, 0); }, [](const S&) { return Word(kReceiverTime_s); }},
    {25, 2, 0, [](const B& b, S& s) { s.rxRestoralTime_s = WordAt(b, 0); }, [](const S&) { return Word(kReceiverTime_s); }},
    {713, 1, 0, [](const B& b, S& s) { s.OutputCloseOnTrouble = ByteAt(b, 0) == 1; }, [](const S& s) { return BitByte(s.OutputCloseOnTrouble, 0); }},
    {IpBoardSections::kLedTroublePlexa, 1, 0, [](const B& b, S& s) { s.LedTroublePlexa = Bit(b, 1); },
     [](const S& s) { return BitByte(s.LedTroublePlexa, 1); }},
    {IpBoardSections::kLedTroubleNoNetwork, 1, 0, [](const B& b, S& s) { s.LedTroubleNoNetwork = Bit(b, 1); },
     [](const S& s) { return BitByte(s.LedTroubleNoNetwork, 1); }},
    {33, 1, 0, [](const B& b, S& s) { s.OutputTroublePlexa = Bit(b, 2); }, [](const S& s) { return BitByte(s.OutputTroublePlexa, 2); }},
    {34, 1, 0, [](const B& b, S& s) { s.OutputTroubleNoNetwork = Bit(b, 0); }, [](const S& s) { return BitByte(s.OutputTroubleNoNetwork, 0); }},
};

// Older board firmware numbers the LED sections 35 and 36.
constexpr std::uint16_t kOldLedTroublePlexa = 35;
constexpr std::uint16_t kOldLedTroubleNoNetwork = 36;

// The read order includes the read-only sections 805, 806, 808 and 901, which the write order
// leaves out, and section 6 moves from after 21 to the end.
constexpr std::uint16_t kReadOrder[] = {1, 2, 8, 703, 4, 5, 19, 21, 6, 702, 805, 806, 808, 901, 3, 7, 9, 10, 11, 13, 14,
                                        15, 17, 18, 23, 701, 24, 25, 713, 716, 717, 33, 34};
constexpr std::uint16_t kWriteOrder[] = {1, 2, 8, 703, 4, 5, 19, 21, 702, 3, 7, 9, 10, 11, 13, 14, 15, 17, 18, 23, 701,
                                         24, 25, 713, 716, 717, 33, 34, 6};
} // namespace

namespace IpBoardSections {
std::span<const std::uint16_t> ReadOrder()
{
    return kReadOrder;
}

std::span<const std::uint16_t> WriteOrder()
{
    return kWriteOrder;
}

const SIpBoardSection* Find(std::uint16_t number)
{
    // Numbers from older firmware map onto the current ones, so one table entry serves both.
    if (number == kOldLedTroublePlexa)
        number = kLedTroublePlexa;
    else if (number == kOldLedTroubleNoNetwork)
        number = kLedTroubleNoNetwork;
    for (const SIpBoardSection& section : kSections) {
        if (section.number == number)
            return &section;
    }
    return nullptr;
}

std::optional<std::uint16_t> ForFirmware(std::uint16_t number, const std::optional<TVersionNumber>& firmware)
{
    if (number != kLedTroublePlexa && number != kLedTroubleNoNetwork)
        return number;
    // With no known firmware, or one equal to a default TVersionNumber, the LED sections are not
    // exchanged at all.
    if (!firmware || firmware->compareTo(TVersionNumber()) == 0)
        return std::nullopt;
    // Versions after 0.9.12 use the current numbers, while 0.9.12 and earlier use 35 and 36.
    if (firmware->compareTo(QStringLiteral("0.9.12")) > 0)
        return number;
    return number == kLedTroublePlexa ? kOldLedTroublePlexa : kOldLedTroubleNoNetwork;
}

QByteArray RestartCommand()
{
    return QByteArray(4, '\x55');
}

QByteArray FactorySettingsCommand()
{
    return QByteArray(4, static_cast<char>(0x96));
}
} // namespace IpBoardSections
