#pragma once
// The panel's error reply (application command 0xBE5A): one byte, the error code.
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/frames/qv_message_kinds.h"

class QvToPcMsgError final : public QvReply<QvCmd::ERROR_MSG, 1>
{
public:
    // The code as received; a byte that names no code is kept as it is.
    EQvErrorMessageCode_Type getErrorCode() const { return static_cast<EQvErrorMessageCode_Type>(qvByte(0)); }
    // The panel's text of the code, ending with CR LF, for example "QVE:[0x18] Wrong Installer
    // Code". The panel sets bit 7 on some replies: only the low seven bits select the text.
    QString getErrorString() const;
};
