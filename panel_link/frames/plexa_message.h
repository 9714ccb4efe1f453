#pragma once
// One panel-link frame: 0x7E, length (data + 4), link command, data, 16-bit additive checksum
// of length, command and data, 0x7F; every multi-byte field big-endian. Whether the body is
// byte-stuffed is the caller's choice per channel; this class only builds and parses.
// The length field limits the data to 65531 bytes; no message of the panel comes near it.
#include "panel_link/frames/plexa_protocol_cmd.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class PlexaMessage
{
public:
    // Start, length, command, checksum and end of a frame without data.
    static constexpr int kMinFrameSize = 8;

    PlexaMessage(EplexaProtocolCmd_Type cmd, int dataSize);
    PlexaMessage(EplexaProtocolCmd_Type cmd, const QByteArray& data);
    virtual ~PlexaMessage() = default;
    PlexaMessage(const PlexaMessage&) = default;
    PlexaMessage& operator=(const PlexaMessage&) = default;

    std::uint16_t fieldPxLength() const;
    EplexaProtocolCmd_Type fieldPxCmd() const { return command_; }
    void setFieldPxCmd(EplexaProtocolCmd_Type cmd) { command_ = cmd; }
    const QByteArray& fieldPxData() const { return data_; }
    void setFieldPxData(const QByteArray& data) { data_ = data; }
    std::uint16_t checksum() const;
    // The reason of the last failed parse; a later successful parse leaves it as it is.
    const QString& lastError() const { return lastError_; }

    // The complete frame, start to end byte.
    QByteArray getRaw(bool stuffed) const;
    // Parses a received frame into command and data. On failure returns false, sets
    // lastError and leaves command and data as they were.
    virtual bool setFromRaw(const QByteArray& msgRaw, bool stuffed);
    // The frame as sent stuffed, in upper-case hexadecimal bytes separated by blanks.
    QString toHexString() const;

protected:
    bool failParse(const QString& reason);
    QByteArray& mutableData() { return data_; }

private:
    EplexaProtocolCmd_Type command_;
    QByteArray data_;
    QString lastError_;
};
