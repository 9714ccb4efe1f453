#pragma once
// A page of the panel's event log (256 bytes): 16 records of 16 bytes on the first family, 8 of
// 32 on the second. A record whose first byte is 0x00 or 0xFF ends the page, and must then be
// all 0x00 or all 0xFF; the records after it are not looked at. The page has no checksum.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

inline constexpr int kLogRecordSize733 = 16;
inline constexpr int kLogRecordSize736 = 32;

// The records before the end of the page, in page order; nothing for a page of another size or
// whose ending record is not uniform.
std::optional<std::vector<QByteArray>> LogPageRecords(QByteArrayView page, int recordSize);
