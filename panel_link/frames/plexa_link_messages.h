#pragma once
// The small link messages of the IP interface board's section protocol, and the readers of
// its replies (which arrive as plain frames). Kept together: each is a few lines over
// PlexaMessage and they only make sense as a set.
#include "panel_link/frames/plexa_message.h"

// The carrier into which a panel-to-PC frame is parsed.
class TPLexaPnlToPc : public PlexaMessage
{
public:
    TPLexaPnlToPc() : PlexaMessage(EplexaProtocolCmd_Type::PANEL_TO_PC, 0) {}
};

// The carrier for a PC-to-panel frame.
class TPLexaPcToPnl : public PlexaMessage
{
public:
    TPLexaPcToPnl() : PlexaMessage(EplexaProtocolCmd_Type::PC_TO_PANEL, 0) {}
};

// Asks for one programming-data section: data 0-1 section number.
class TPLexaProgDataRqst : public PlexaMessage
{
public:
    explicit TPLexaProgDataRqst(std::uint16_t sectionNumber);
    // 0xFFFF when the data is shorter than 2 bytes.
    std::uint16_t fieldSectionNumber() const;
    void setFieldSectionNumber(std::uint16_t sectionNumber);
};

// Reads EEPROM bytes: data 0-1 start address, 2 number of bytes.
class TPLexaEepromReadRqst : public PlexaMessage
{
public:
    TPLexaEepromReadRqst(std::uint16_t startEepromAddress, std::uint8_t numberOfBytes);
    std::uint16_t fieldStartEepromAddress() const;
    void setFieldStartEepromAddress(std::uint16_t address);
    std::uint8_t fieldNumberOfBytes() const;
    void setFieldNumberOfBytes(std::uint8_t count);
};

// Writes EEPROM bytes: data 0-1 start address, then the bytes.
class TPLexaEepromWrite : public PlexaMessage
{
public:
    TPLexaEepromWrite(std::uint16_t startEepromAddress, const QByteArray& dataToWrite);
    std::uint16_t fieldStartEepromAddress() const;
    void setFieldStartEepromAddress(std::uint16_t address);
    // Empty when the data is shorter than 3 bytes.
    QByteArray fieldDataToWrite() const;
    void setFieldDataToWrite(const QByteArray& dataToWrite);
};

// Programming-data reply: section number (data 0-1), 0xFFFF when shorter than 2 bytes.
std::uint16_t GetProgDataReplySection(const PlexaMessage& reply);
// Programming-data reply: EEPROM start address of the section (data 3-4), 0xFFFF when short.
std::uint16_t GetProgDataReplyAddress(const PlexaMessage& reply);
// Programming-data reply: section length (data 5); 0 when the board has no such section or
// the data is shorter than 6 bytes.
std::uint8_t GetProgDataReplyLength(const PlexaMessage& reply);
// EEPROM read reply: the bytes after the echoed start address; empty when shorter than 3 bytes.
QByteArray GetEepromReadReplyData(const PlexaMessage& reply);
