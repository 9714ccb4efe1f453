#pragma once
// The two kinds of application message. Every request and reply class is a thin type over
// one of these: the command, the least data size a received one must carry and a few named
// byte fields are all that tell them apart.
#include "panel_link/frames/quorvanta_message.h"

// A request to the panel (link command PC_TO_PANEL).
template <QvCmd Cmd>
class QvRequest : public QuorVantaMessage
{
public:
    static constexpr QvCmd kCommand = Cmd;

protected:
    // qvDataSize zero bytes; a received one must carry at least expectedSize (-1: any).
    QvRequest(int qvDataSize, int expectedSize)
        : QuorVantaMessage(EplexaProtocolCmd_Type::PC_TO_PANEL, static_cast<std::uint16_t>(Cmd), qvDataSize)
    {
        expect(static_cast<std::uint16_t>(Cmd), expectedSize);
    }
    // Requests of variable length.
    explicit QvRequest(const QByteArray& qvData)
        : QuorVantaMessage(EplexaProtocolCmd_Type::PC_TO_PANEL, static_cast<std::uint16_t>(Cmd), qvData)
    {
        expect(static_cast<std::uint16_t>(Cmd), -1);
    }
};

// A reply of the panel (link command PANEL_TO_PC). Parsing replaces command and data, so a
// new reply carries no data; its getters read 0 for every byte beyond the received data.
template <QvCmd Cmd, int MinSize>
class QvReply : public QuorVantaMessage
{
public:
    static constexpr QvCmd kCommand = Cmd;

    QvReply() : QuorVantaMessage(EplexaProtocolCmd_Type::PANEL_TO_PC, static_cast<std::uint16_t>(Cmd), 0)
    {
        expect(static_cast<std::uint16_t>(Cmd), MinSize);
    }
};
