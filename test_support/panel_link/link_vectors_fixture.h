#pragma once
// Known panel-link frames shared by the frame and message tests: the ones the protocol
// description gives, and ones computed outside the project with an independent script.
#include "panel_link/frames/plexa_protocol_cmd.h"

#include <QByteArray>
#include <span>

// Bytes from blank-separated hexadecimal text, as frames are written in logs.
QByteArray Hex(const char* text);

struct LinkVector {
    const char* name;
    EplexaProtocolCmd_Type command;
    QByteArray data;
    QByteArray stuffed;   // the frame as a serial link carries it
    QByteArray unstuffed; // the frame as plain TCP carries it
};

std::span<const LinkVector> KnownLinkVectors();
// The stuffed frame of the given command and data, built by the frame class that the
// vectors above check.
QByteArray FrameOf(EplexaProtocolCmd_Type command, const QByteArray& data);
const LinkVector& KnownLinkVector(const char* name);
