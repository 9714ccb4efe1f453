#pragma once
// Turns a received frame into the message object of its application command: the reply
// class for a panel-to-PC frame, the request class for a PC-to-panel frame.
#include "panel_link/frames/quorvanta_message.h"

#include <memory>

class TQuorvantaMsgFactory
{
public:
    // Throws QvException when the frame is malformed, is neither a reply nor a request, or
    // carries a command without a class. With tryToFillMsg the new object parses the frame
    // too; its result is left in the object's lastError, not reported.
    static std::unique_ptr<QuorVantaMessage> CreateQuorvantaMsgFromRaw(const QByteArray& data, bool stuffed,
                                                                      bool tryToFillMsg);
};
