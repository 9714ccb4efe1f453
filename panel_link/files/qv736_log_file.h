#pragma once
// The event-log file that a second-family panel writes to the thumb drive: a container whose
// first section is the panel's circular log area of 32-byte records (a record of 32 bytes 0xFF
// is an empty slot). The console only reads it, with the thumb-drive key.
//
// The panel writes two words of that section entry in its own byte order, little-endian, and
// the walk reads them so (kLogAreaEntryLayout): the entry's Length as the size of the circular
// area, and its fourth word as the offset of the newest record (the head). Id and Offset are
// big-endian like in every container section; the area is the AreaSize bytes of the data area
// from Offset on. (Read big-endian, the same Length word would describe another area: for a
// full log of 4096 records, 512 bytes.)
#include "panel_link/files/file_field.h"
#include "panel_link/files/qv_prog_file.h"

#include <QList>

class TQV736P;

inline constexpr FileField kLogAreaEntryLayout[] = {
    {"AreaSize", 8, 4, ByteOrder::LittleEndian},
    {"Head", 12, 4, ByteOrder::LittleEndian},
};

class TQV736LogFile : public TQVProgFile
{
public:
    static constexpr std::uint32_t kLogSectionId = 2110;
    static constexpr int kRecordSize = 32;
    static constexpr int kMaxEntries = 4000;

    // The records of the log area, newest first: from the head back in time, wrapping from the
    // start of the area to its last record, until an empty slot, until every slot of the area
    // was read once, or after kMaxEntries records. A record that the section's bytes do not hold
    // whole ends the walk too. Refused ("Unable to import log. File does not contain log data")
    // when the first section is not the log area or the head is not inside it.
    bool ReadLogRecords(QList<QByteArray>& newestFirst);

    // Replaces the panel's log with the file's records, oldest first, the newest with index 1;
    // the panel decodes them as its own log records. Refused, leaving the log as it was, when
    // the file is another panel's: no panel, another product code ("...not relevant to the
    // current panel type"), another brand, or, unless forced, another panel ID where neither
    // side is "XXXX" (the IDs compared without their brand bits); or when it holds no log area.
    bool ImportToPanel(TQV736P* ThePanel, bool forceIfPanelIdDiffers);
};
