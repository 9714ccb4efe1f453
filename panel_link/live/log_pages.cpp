/*
 * Turns the records of one log page into TLogEntry objects handed to the panel or to its live log;
 * the two public wrappers differ only in the record size they pass to the shared ImportLogPage.
 */
#include "panel_link/live/log_pages.h"

#include "panel_link/live/log_page_records.h"
#include "panel_model/panel/qv_panel.h"

namespace {
bool ImportLogPage(TQVPanel& panel, QByteArrayView page, int recordSize, bool toRealTimeLog, int& entryCounter)
{
    const auto records = LogPageRecords(page, recordSize);
    if (!records)
        return false;
    // Inserting each entry at index 0 reverses page order: records A, B and C get counters n+1,
    // n+2 and n+3, and the list then starts C, B, A.
    for (const QByteArray& record : *records) {
        ++entryCounter;
        auto entry = std::make_unique<TLogEntry>(QString(), &panel, entryCounter, record);
        if (toRealTimeLog)
            panel.RtLog().Insert(0, std::move(entry));
        else
            panel.InsertLogEntry(0, std::move(entry));
    }
    return true;
}
} // namespace

bool ImportLogPage16(TQVPanel& panel, QByteArrayView page, bool toRealTimeLog, int& entryCounter)
{
    return ImportLogPage(panel, page, kLogRecordSize733, toRealTimeLog, entryCounter);
}

bool ImportLogPage32(TQVPanel& panel, QByteArrayView page, bool toRealTimeLog, int& entryCounter)
{
    return ImportLogPage(panel, page, kLogRecordSize736, toRealTimeLog, entryCounter);
}
