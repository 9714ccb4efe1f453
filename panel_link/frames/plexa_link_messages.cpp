/*
 * Lays out the payloads of section and EEPROM requests and reads fields from their replies. Each
 * constructor sizes the PlexaMessage payload first, then the setters fill fixed offsets through
 * WireBytes. Readers that are guarded return 0xFFFF when the payload is too short for the word
 * they want.
 */
#include "panel_link/frames/plexa_link_messages.h"

#include "panel_link/frames/wire_bytes.h"

using WireBytes::ByteAt;
using WireBytes::PutByte;
using WireBytes::PutWord;
using WireBytes::WordAt;

namespace {
constexpr std::uint16_t kMissingWord = 0xFFFF;
// The echoed start address in front of EEPROM bytes.
constexpr qsizetype kAddressSize = 2;

QByteArray BytesAfterAddress(const QByteArray& data)
{
    // Two bytes or fewer give empty data, so an address with nothing after it reads as no bytes.
    return data.size() > kAddressSize ? data.mid(kAddressSize) : QByteArray();
}
} // namespace

TPLexaProgDataRqst::TPLexaProgDataRqst(std::uint16_t sectionNumber)
    : PlexaMessage(EplexaProtocolCmd_Type::PROG_DATA_RQST, 2)
{
    setFieldSectionNumber(sectionNumber);
}

std::uint16_t TPLexaProgDataRqst::fieldSectionNumber() const
{
    return fieldPxData().size() < 2 ? kMissingWord : WordAt(fieldPxData(), 0);
}

void TPLexaProgDataRqst::setFieldSectionNumber(std::uint16_t sectionNumber)
{
    PutWord(mutableData(), 0, sectionNumber);
}

TPLexaEepromReadRqst::TPLexaEepromReadRqst(std::uint16_t startEepromAddress, std::uint8_t numberOfBytes)
    : PlexaMessage(EplexaProtocolCmd_Type::EEPROM_READ_RQST, 3)
{
    setFieldStartEepromAddress(startEepromAddress);
    setFieldNumberOfBytes(numberOfBytes);
}

std::uint16_t TPLexaEepromReadRqst::fieldStartEepromAddress() const
{
    return WordAt(fieldPxData(), 0);
}

void TPLexaEepromReadRqst::setFieldStartEepromAddress(std::uint16_t address)
{
    PutWord(mutableData(), 0, address);
}

std::uint8_t TPLexaEepromReadRqst::fieldNumberOfBytes() const
{
    return ByteAt(fieldPxData(), 2);
}

void TPLexaEepromReadRqst::setFieldNumberOfBytes(std::uint8_t count)
{
    PutByte(mutableData(), 2, count);
}

TPLexaEepromWrite::TPLexaEepromWrite(std::uint16_t startEepromAddress, const QByteArray& dataToWrite)
    : PlexaMessage(EplexaProtocolCmd_Type::EEPROM_WRITE, static_cast<int>(dataToWrite.size() + kAddressSize))
{
    setFieldStartEepromAddress(startEepromAddress);
    setFieldDataToWrite(dataToWrite);
}

std::uint16_t TPLexaEepromWrite::fieldStartEepromAddress() const
{
    return WordAt(fieldPxData(), 0);
}

void TPLexaEepromWrite::setFieldStartEepromAddress(std::uint16_t address)
{
    PutWord(mutableData(), 0, address);
}

QByteArray TPLexaEepromWrite::fieldDataToWrite() const
{
    return BytesAfterAddress(fieldPxData());
}

void TPLexaEepromWrite::setFieldDataToWrite(const QByteArray& dataToWrite)
{
    QByteArray& data = mutableData();
    // Resizing to two bytes keeps the address already set (zero-padding a shorter payload) and
    // drops earlier data, so calling the setter again replaces the data rather than appending to
    // it.
    data.resize(kAddressSize, '\0');
    data.append(dataToWrite);
}

std::uint16_t GetProgDataReplySection(const PlexaMessage& reply)
{
    // The section number is bytes 0-1.
    return reply.fieldPxData().size() < 2 ? kMissingWord : WordAt(reply.fieldPxData(), 0);
}

std::uint16_t GetProgDataReplyAddress(const PlexaMessage& reply)
{
    // The address is bytes 3-4, so a payload under five bytes gives 0xFFFF; byte 2 is not read.
    return reply.fieldPxData().size() < 5 ? kMissingWord : WordAt(reply.fieldPxData(), 3);
}

std::uint8_t GetProgDataReplyLength(const PlexaMessage& reply)
{
    // The length is byte 5, past the address.
    return ByteAt(reply.fieldPxData(), 5);
}

QByteArray GetEepromReadReplyData(const PlexaMessage& reply)
{
    return BytesAfterAddress(reply.fieldPxData());
}
