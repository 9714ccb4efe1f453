/*
 * Builds a peripheral's flash image from Intel HEX text and then stamps it. FromIntelHex checks
 * each line through RecordBytes, carries the extended address state from line to line and copies
 * data records into a zero-filled kSize buffer. StampForPeripheral writes the vector checksum
 * before the CRCs, because the first CRC range covers the vector words, and a later change would
 * leave a stale CRC. Malformed input ends in a QvException that names the line.
 */
#include "panel_link/boards/intel_hex_image.h"

#include "common/codecs/crc32.h"
#include "common/settings/qv_exception.h"

#include <QList>
#include <QtEndian>

namespace PeripheralImage {

namespace {
enum RecordType : std::uint8_t {
    Data = 0x00,
    EndOfFile = 0x01,
    ExtendedSegmentAddress = 0x02,
    StartSegmentAddress = 0x03,
    ExtendedLinearAddress = 0x04,
    StartLinearAddress = 0x05,
};

// Extended linear addresses from here on lie beyond the peripheral's flash.
constexpr quint64 kLastUpperAddress = 0x00FF;

[[noreturn]] void Refuse(int lineNumber, const char* reason)
{
    // Line numbers count from 1 and include blank lines, so they match the text as an editor shows
    // it.
    throw QvException(QStringLiteral("Intel HEX line ") + QString::number(lineNumber) + QStringLiteral(": ")
                      + QLatin1String(reason));
}

bool IsHexText(QByteArrayView text)
{
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!digit)
            return false;
    }
    return true;
}

// The record's bytes (count, address, type, data, checksum) after its form, length and
// checksum were checked.
QByteArray RecordBytes(QByteArrayView line, int lineNumber)
{
    constexpr int kMinimumLength = 1 + 2 * 5;  // colon, count, address, type, checksum
    // The colon plus whole hex pairs always gives an odd length, and the shortest record, with no
    // data, is 11 characters.
    if (line.size() < kMinimumLength || line.front() != ':' || line.size() % 2 == 0 || !IsHexText(line.sliced(1)))
        Refuse(lineNumber, "not an Intel HEX record");
    const QByteArray bytes = QByteArray::fromHex(line.sliced(1).toByteArray());
    // The first byte counts the data; count, address, type and checksum add 5 more, so 16 data
    // bytes decode to 21 bytes.
    if (bytes.size() != static_cast<quint8>(bytes[0]) + 5)
        Refuse(lineNumber, "byte count does not match the record");
    quint8 sum = 0;
    // Every byte, checksum included, must sum to 0 modulo 256.
    for (const char byte : bytes)
        sum = static_cast<quint8>(sum + static_cast<quint8>(byte));
    if (sum != 0)
        Refuse(lineNumber, "bad record checksum");
    return bytes;
}

quint64 AddressValue(const QByteArray& record, int lineNumber)
{
    // Address records must carry exactly two data bytes, read high byte first from record bytes 4
    // and 5.
    if (record[0] != 2)
        Refuse(lineNumber, "address record without two address bytes");
    return quint64{static_cast<quint8>(record[4])} << 8 | static_cast<quint8>(record[5]);
}
} // namespace

QByteArray FromIntelHex(const QByteArray& hexText)
{
    QByteArray image(kSize, '\0');
    quint64 upper = 0;
    quint64 segmentBase = 0;
    const QList<QByteArray> lines = hexText.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray record = RecordBytes(line, lineNumber);
        const int count = static_cast<quint8>(record[0]);
        const quint64 address = quint64{static_cast<quint8>(record[1])} << 8 | static_cast<quint8>(record[2]);
        switch (static_cast<quint8>(record[3])) {
        case Data: {
            // Both bases stay in force until another address record replaces them: an 02 record of
            // 0x0100 (base 0x1000) and address 0x0010 give start 0x1010.
            const quint64 start = (upper << 16) + segmentBase + address;
            // The whole record must fit, so 16 bytes at 0x7FF8 are refused.
            if (start + static_cast<quint64>(count) > kSize)
                Refuse(lineNumber, "data outside the 32768-byte image");
            image.replace(static_cast<qsizetype>(start), count, record.sliced(4, count));
            break;
        }
        case EndOfFile:
            // Lines after the end-of-file record are neither read nor checked.
            return image;
        case ExtendedSegmentAddress:
            segmentBase = AddressValue(record, lineNumber) << 4;
            break;
        case ExtendedLinearAddress:
            upper = AddressValue(record, lineNumber);
            if (upper >= kLastUpperAddress)
                return image;
            break;
        case StartSegmentAddress:
        case StartLinearAddress:
            break;
        default:
            Refuse(lineNumber, "unknown record type");
        }
    }
    return image;
}

void StoreVectorChecksum(QByteArray& image)
{
    auto* words = reinterpret_cast<uchar*>(image.data());
    quint32 sum = 0;
    // Word 5 is left out because it is the word being written.
    for (const int word : {0, 1, 2, 3, 4, 6, 7})
        sum += qFromLittleEndian<quint32>(words + 4 * word);
    // 0u - sum wraps to the two's complement, so the eight words add up to 0 modulo 2^32.
    qToLittleEndian<quint32>(0u - sum, words + 4 * 5);
}

void StoreImageCrc32(QByteArray& image, int first, int last)
{
    const int crcAt = last - 3;
    // The CRC slot is zeroed first so that an old CRC does not enter the calculation; for last
    // 0x6FFF the slot is 0x6FFC to 0x6FFF.
    image.replace(crcAt, 4, QByteArray(4, '\0'));
    // When the CRC routine yields no value, 0 is stored.
    const quint32 crc = CalcCrc32Msb(QByteArrayView(image).sliced(first, last - first + 1), 0, 0x04C11DB7).value_or(0);
    qToBigEndian<quint32>(crc, reinterpret_cast<uchar*>(image.data()) + crcAt);
}

void StampForPeripheral(QByteArray& image, std::uint8_t index)
{
    Q_ASSERT(image.size() == kSize);
    StoreVectorChecksum(image);
    if (index == kPstnBoardIndex) {
        StoreImageCrc32(image, 0x0000, 0x7FFF);
    } else {
        StoreImageCrc32(image, 0x0000, 0x6FFF);
        StoreImageCrc32(image, 0x7000, 0x7FFF);
    }
}

} // namespace PeripheralImage
