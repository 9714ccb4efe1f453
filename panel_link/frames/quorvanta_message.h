#pragma once
// An application message of the panel inside a panel-link frame: frame data 0-1 carry the
// 16-bit application command (0xBE..), the application data follows. "Byte k" of a message
// below always means application data byte k, that is frame data byte k + 2.
#include "panel_link/frames/plexa_message.h"
#include "panel_link/frames/qv_commands.h"

class QuorVantaMessage : public PlexaMessage
{
public:
    // Frame data = qvDataSize + 2 bytes, all 0 but the command in the first two.
    QuorVantaMessage(EplexaProtocolCmd_Type direction, std::uint16_t qvCmd, int qvDataSize);
    // Frame data = 0xBE, the low byte of qvCmd, then qvData.
    QuorVantaMessage(EplexaProtocolCmd_Type direction, std::uint16_t qvCmd, const QByteArray& qvData);

    // Frame data 0-1; a missing byte counts as 0.
    std::uint16_t fieldQvCmd() const;
    void setFieldQvCmd(std::uint16_t qvCmd);
    QByteArray fieldQvData() const;
    // Keeps the command bytes and replaces everything after them.
    void setFieldQvData(const QByteArray& qvData);

    // The command a received frame must carry; 0 accepts any from 0xBE00 to 0xBE5A.
    std::uint16_t QvExpectedCmd() const { return expectedCmd_; }
    // The least number of application data bytes a received frame must carry; -1: any.
    int QvUnstuffedDataExpectedSize() const { return expectedSize_; }

    // Parses the frame, then checks the application command and the data size. A failure of
    // those checks leaves the parsed command and data in place (only the frame test keeps
    // the previous ones).
    bool setFromRaw(const QByteArray& msgRaw, bool stuffed) override;

    // Hands out the page a reply carries: the application data must be exactly sizePagina
    // bytes ("Wrong Page Size") and, with doCksum8Check, close with its 8-bit checksum
    // ("Wrong Page checksum"): a whole page summing to 0 when cksum8Complementata, else a
    // last byte equal to the sum of the others. On success the page is copied into
    // pageToFill; on failure pageToFill is untouched and lastError says why.
    bool getPageData(QByteArray& pageToFill, int sizePagina, bool doCksum8Check, bool cksum8Complementata);

    // Makes a message that accepts any application command and size, with command 0 and no
    // data: how the factory builds a request it has received.
    void makeBare();

protected:
    void expect(std::uint16_t cmd, int minSize);
    // Application data byte k, 0 when the data is shorter.
    std::uint8_t qvByte(int k) const;
    bool qvBit(int k, int bit) const { return ((qvByte(k) >> bit) & 1U) != 0; }
    // Application data bytes k, k + 1 as a big-endian word.
    std::uint16_t qvWord(int k) const;
    void setQvByte(int k, std::uint8_t value);
    void setQvWord(int k, std::uint16_t value);
    // Copies bytes into the application data from byte k on.
    void setQvBytes(int k, const QByteArray& bytes);
    qsizetype qvDataSize() const;

private:
    QString directionSuffix() const;

    std::uint16_t expectedCmd_ = 0;
    int expectedSize_ = 0;
};
