#pragma once
// Decoding of a first-family panel's event-log record into the ten text columns of the log
// grid (see log_decoding.h). Class and event texts come from the console's numbered texts
// and the panel's own strings; the originator is a panel, repeater or MFI of the RS-485
// network; loop devices are found on the loop that the record's loop byte names.
#include "panel_model/log/log_decoding.h"

class TLogEntry;

// False for no entry (texts untouched) and for a record that cannot be read (the error line).
bool DecodeQv733LogEvent(const TLogEntry* entry, const ILogDecodingPanel& panel, const TLogTexts& texts,
                         TLogColumns& columns);
