#pragma once
// Decoding of a second-family panel's event-log record into the ten text columns of the log
// grid (see log_decoding.h). Texts come from the console's translations, by code or by English
// wording, and from the panel's own strings; the panel has one logic loop whose devices sit on
// the physical loop that the record names.
#include "panel_model/log/log_decoding.h"

class TLogEntry;

// False for no entry (texts untouched) and for a record that cannot be read (the error line).
bool DecodeQv736LogEvent(const TLogEntry* entry, const ILogDecodingPanel& panel, const TLogTexts& texts,
                         TLogColumns& columns);
