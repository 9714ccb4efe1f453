/*
 * Builds the two-byte log page request and checks each received log page before handing it out.
 */
#include "panel_link/frames/qv_log_messages.h"

#include "common/codecs/byte_sums.h"

PcToQvMsgReadLog::PcToQvMsgReadLog(std::uint8_t addressCharacter, std::uint8_t logPageCommand) : QvRequest(2, 2)
{
    setQvByte(0, addressCharacter);
    setQvByte(1, logPageCommand);
}

bool QvToPcMsgReadLog::getPageData(QByteArray& receivedLogDataPage, int sizePagina, std::uint8_t singleEventLength) const
{
    const QByteArray page = fieldQvData();
    if (sizePagina < 0 || page.size() != sizePagina || singleEventLength == 0 || singleEventLength > sizePagina) {
        return false;
    }
    // The first record's last byte is its checksum: with singleEventLength 16, byte 15 must equal
    // the 8-bit sum of bytes 0 to 14. On any failure the output is left untouched.
    const int recordEnd = singleEventLength - 1;
    if (static_cast<std::uint8_t>(page[recordEnd]) != Checksum8Buf(page.constData(), static_cast<std::size_t>(recordEnd))) {
        return false;
    }
    receivedLogDataPage = page;
    return true;
}

bool QvToPcMsgReadLog::isLastPage() const
{
    return fieldQvData() == QByteArray("\xA5\x5A", 2);
}
