#pragma once
// Pages of the panel's event log taken into the panel: every record before the end of the page
// becomes a log entry, and the page's entries go to the front of the live log or of the
// panel's log, the page's last record first.
#include <QByteArrayView>

class TQVPanel;

// 16-byte records (first family) and 32-byte records (second family). Each entry's index is the
// counter after one more record; a bad page adds nothing and leaves the counter as it was.
bool ImportLogPage16(TQVPanel& panel, QByteArrayView page, bool toRealTimeLog, int& entryCounter);
bool ImportLogPage32(TQVPanel& panel, QByteArrayView page, bool toRealTimeLog, int& entryCounter);
