/*
 * Builds second-family log records byte by byte, each with a fixed timestamp and a closing sum
 * byte, and loads a list of them into a panel's log with indices counting down from the newest.
 */
#include "pages/options_comm_log/event_log/tests/event_log_fixture.h"

#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "panel_model/panel/qv_panel.h"

QByteArray LogRecord(const SLogRecordFields& fields)
{
    QByteArray record(31, '\0');
    record[0] = static_cast<char>(fields.panel);
    record[1] = static_cast<char>(fields.loop);
    record[2] = static_cast<char>(fields.address);
    // Class 1 gives 0 and class 6 gives 40; class 11 gives 80.
    record[3] = static_cast<char>((fields.eventClass - 1) * 8);
    record[4] = 1;
    record[5] = 6;
    // 2024-03-05 10:20:30
    const char time[] = {30, 20, 10, 5, 3, 24};
    for (int i = 0; i < 6; ++i)
        record[7 + i] = time[i];
    record[13] = static_cast<char>(fields.zone >> 8);
    record[14] = static_cast<char>(fields.zone & 0xFF);
    record[15] = static_cast<char>(fields.phisicalLoop);
    // The sum of the 31 bytes is appended as byte 31, so each record is 32 bytes long.
    return record + static_cast<char>(Checksum8(record));
}

void SetPanelLog(TQVPanel& panel, const QList<QByteArray>& newestFirst)
{
    panel.ClearPanelLog();
    const auto count = static_cast<int>(newestFirst.size());
    // Entry k gets index count - k. With five records, the first (newest) is 5 and the last is 1.
    for (int k = 0; k < count; ++k)
        panel.InsertLogEntry(k, std::make_unique<TLogEntry>(QString(), &panel, count - k, newestFirst[k]));
}
