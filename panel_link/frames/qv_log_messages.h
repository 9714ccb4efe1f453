#pragma once
// Reading the panel's event log page by page.
#include "panel_link/frames/qv_message_kinds.h"

// 0: the panel's network address character, 1: the log page command.
class PcToQvMsgReadLog final : public QvRequest<QvCmd::READ_LOG>
{
public:
    PcToQvMsgReadLog(std::uint8_t addressCharacter, std::uint8_t logPageCommand);
};

// One log page, or A5 5A after the last one.
class QvToPcMsgReadLog final : public QvReply<QvCmd::READ_LOG, -1>
{
public:
    // Hands out the page when it is exactly sizePagina bytes and its first record (the first
    // singleEventLength bytes) closes with the 8-bit sum of its other bytes. Only the first
    // record is tested: records of all 0x00 or all 0xFF mark the unused end of a page.
    // lastError is not written.
    bool getPageData(QByteArray& receivedLogDataPage, int sizePagina, std::uint8_t singleEventLength) const;
    // The panel's mark after the last page: exactly the bytes A5 5A.
    bool isLastPage() const;
};
