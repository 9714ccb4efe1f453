/*
 * Packs and unpacks the PSTN board image, along with the encodings of its telephone numbers and
 * customer codes. PstnImageOf lays records end to end and seals the data area with a closing word.
 * PstnImageSumIsValid checks that word, and ForEachPstnImageRecord walks the same layout back,
 * leaving the callback to decide when to stop.
 */
#include "panel_link/boards/pstn_board_image.h"

#include "common/codecs/byte_sums.h"
#include "panel_link/page_codec/page_catalogue.h"

namespace {
constexpr int kRecordHeaderSize = 3;
constexpr int kNumberWidth = 20;
constexpr int kCustomerCodeWidth = 5;
constexpr int kCustomerCodeDigitsRead = 4;
constexpr char kComma = 0x0A;
} // namespace

QByteArray PstnImageOf(const std::vector<SPstnImageRecord>& records)
{
    QByteArray image(kPstnImageSize, '\0');
    int position = 0;
    for (const SPstnImageRecord& record : records) {
        const int length = static_cast<int>(record.data.size());
        // A record that does not fit stops the packing, so every later record is dropped as well.
        // Example: at position 2040 a 5-byte record needs 2040 + 3 + 5 = 2048 bytes, which is past
        // 2046.
        if (length > 255 || position + kRecordHeaderSize + length > kPstnImageDataEnd)
            break;
        image[position] = static_cast<char>(record.address >> 8);
        image[position + 1] = static_cast<char>(record.address);
        image[position + 2] = static_cast<char>(length);
        image.replace(position + kRecordHeaderSize, length, record.data);
        position += kRecordHeaderSize + length;
    }
    // Example: a data sum of 0x1234 gives 0xEDCC, and 0x1234 + 0xEDCC wraps to 0. A sum of 0 gives
    // 0x10000, which the cast turns into 0.
    const auto closing = static_cast<quint16>(0x10000 - Checksum16Buf(image.constData(), kPstnImageDataEnd));
    image[kPstnImageDataEnd] = static_cast<char>(closing >> 8);
    image[kPstnImageDataEnd + 1] = static_cast<char>(closing);
    return image;
}

bool PstnImageSumIsValid(QByteArrayView image)
{
    if (image.size() != kPstnImageSize)
        return false;
    const auto closing = static_cast<quint16>(static_cast<quint8>(image[kPstnImageDataEnd]) << 8
                                              | static_cast<quint8>(image[kPstnImageDataEnd + 1]));
    return static_cast<quint16>(Checksum16Buf(image.data(), kPstnImageDataEnd) + closing) == 0;
}

void ForEachPstnImageRecord(QByteArrayView image, const std::function<bool(const SPstnImageRecord&)>& take)
{
    // A view shorter than the image is walked only to its own end. The zero filling after the last
    // record reads as records of address 0 and length 0, so the walk goes on through them until
    // the callback returns false.
    const qsizetype end = std::min<qsizetype>(image.size(), kPstnImageDataEnd);
    qsizetype position = 0;
    while (position + kRecordHeaderSize <= end) {
        const int length = static_cast<quint8>(image[position + 2]);
        if (position + kRecordHeaderSize + length > end)
            return;
        SPstnImageRecord record;
        record.address = static_cast<quint16>(static_cast<quint8>(image[position]) << 8 | static_cast<quint8>(image[position + 1]));
        record.data = image.sliced(position + kRecordHeaderSize, length).toByteArray();
        if (!take(record))
            return;
        position += kRecordHeaderSize + length;
    }
}

QByteArray PstnNumberBytes(const QString& number)
{
    // Characters past the twentieth are dropped.
    QByteArray bytes(kNumberWidth, '\xFF');
    for (int i = 0; i < kNumberWidth && i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        // Example: "12,3" gives 01 02 0A 03 followed by sixteen 0xFF.
        bytes[i] = c == u',' ? kComma : static_cast<char>(c - u'0');
    }
    return bytes;
}

QString PstnNumberOfBytes(QByteArrayView bytes)
{
    QString number;
    for (const char byte : bytes) {
        const auto value = static_cast<quint8>(byte);
        if (value <= 9)
            number.append(QChar(u'0' + value));
        else if (value == kComma)
            number.append(u',');
        else
            break;
    }
    return number;
}

QByteArray PstnCustomerCodeBytes(const QString& code)
{
    // The true argument truncates codes longer than five characters. Example: "a1" becomes
    // "A1000", stored as 0A 01 00 00 00.
    const QString padded = code.leftJustified(kCustomerCodeWidth, u'0', true).toUpper();
    QByteArray bytes(kCustomerCodeWidth, '\0');
    for (int i = 0; i < kCustomerCodeWidth; ++i) {
        const char16_t c = padded[i].unicode();
        if (c >= u'0' && c <= u'9')
            bytes[i] = static_cast<char>(c - u'0');
        else if (c >= u'A' && c <= u'F')
            bytes[i] = static_cast<char>(c - u'A' + 10);
    }
    return bytes;
}

QString PstnCustomerCodeOfBytes(QByteArrayView bytes)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    QString code;
    // Only four of the five stored bytes are read: 0A 01 00 00 00 reads back as "A100".
    for (qsizetype i = 0; i < kCustomerCodeDigitsRead && i < bytes.size(); ++i) {
        const auto value = static_cast<quint8>(bytes[i]);
        code.append(QChar(value < 16 ? kDigits[value] : u'0'));
    }
    return code;
}
