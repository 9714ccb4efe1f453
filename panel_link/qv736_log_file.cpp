/*
 * Reads the log records of a QV736 log file, newest first. The first entry must exist, carry the
 * log section id, and have a head offset inside its area. The area is cut from the file data at
 * the entry's offset and clipped to the file's end. Records are then read backward from the head,
 * wrapping from the start of the area to its last slot.
 */
#include "panel_link/qv736_log_file.h"

#include <algorithm>

bool TQV736LogFile::ReadLogRecords(QList<QByteArray>& newestFirst)
{
    // Cleared first, so a failed read leaves an empty list and a repeated read does not append to
    // old records.
    newestFirst.clear();
    const QByteArray entry = EntryBytes(0);
    std::uint32_t id = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    GetEntryInfo(0, id, offset, length);
    const quint64 areaSize = ReadFileField(entry, kLogAreaEntryLayout[0]);
    const quint64 head = ReadFileField(entry, kLogAreaEntryLayout[1]);
    if (CountAvailableEntries() == 0 || id != kLogSectionId || head >= areaSize) {
        SetErrorInfo(QStringLiteral("Unable to import log. File does not contain log data"));
        return false;
    }
    const QByteArray& data = TheFile().Data;
    // An offset past the end of the data gives an empty area. The loop then reads nothing and the
    // import still succeeds with no records.
    const QByteArray area = offset < static_cast<quint64>(data.size())
        ? data.mid(offset, static_cast<qsizetype>(std::min<quint64>(areaSize, static_cast<quint64>(data.size()) - offset)))
        : QByteArray();
    const QByteArray emptySlot(kRecordSize, '\xFF');
    // A full area holds fewer records than the entry limit: each slot is read once.
    const quint64 slotCount = std::min<quint64>(kMaxEntries, areaSize / kRecordSize);
    quint64 position = head;
    for (quint64 read = 0; read < slotCount; ++read) {
        // A record that would run past the clipped area ends the walk.
        if (position + kRecordSize > static_cast<quint64>(area.size()))
            break;
        const QByteArray record = area.sliced(static_cast<qsizetype>(position), kRecordSize);
        // An all-0xFF slot ends the walk, since older slots are taken to be unwritten.
        if (record == emptySlot)
            break;
        newestFirst.append(record);
        // If records were 16 bytes in a 64-byte area, head 16 would read 16, 0, 48, 32 and then
        // stop at slotCount 4.
        position = position >= kRecordSize ? position - kRecordSize : areaSize - kRecordSize;
    }
    return true;
}
