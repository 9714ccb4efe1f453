#pragma once
// What the loop page lists of a device, as texts and picture numbers: the category of its type,
// the base code of the "B" column, the enabled and dirty-level texts and whether its row is
// drawn grey or italic. Pure functions of the device and its panel, shared by the list, its
// sorting and the CSV export.
#include "panel_model/enumerations/panel_types.h"

#include <QString>

class TQVLoopDevice;
class TTavrinPanel;
class TlanguageMngr;

enum class ELoopDeviceCategory { None, Detector, CallPoint, InputModule, OutputModule, IoModule, Unknown, NotManaged };

ELoopDeviceCategory CategoryOf(ELoopDevice_Type type);
// The category's English text ("Detector", "Call Point", ...).
const char* CategoryEnglish(ELoopDeviceCategory category);
// The category's picture in the shared 20 x 20 list; -1 for none.
int CategoryImage(ELoopDeviceCategory category);

// The "B" column's code: the base type without bit 7 for a base other than normal or
// addressable, 4 for a sounder without base, 7 key safe, 8 activation unit, 0 for none.
int BaseCode(const TQVLoopDevice& device);
// The code's picture in the shared 20 x 20 list (-1 for none) and its CSV text.
int BaseCodeImage(int code);
QString BaseCodeCsvText(int code);

// "Yes" or "No" (translated); a device set as NAC fire answers for the panel's first output,
// followed by " (" its terminal label ")".
QString EnabledText(const TQVLoopDevice& device, const TTavrinPanel* panel, const TlanguageMngr* language);
// The dirty level of a detector with a smoke channel as "12%"; empty for other devices.
QString DirtyLevelText(const TQVLoopDevice& device);
// "Yes" (translated) for an integrated isolator or an isolator base, else "No".
QString IsolatorText(const TQVLoopDevice& device, const TlanguageMngr* language);

// How the row of a device is drawn: grey when it is not fully enabled, italic when it is
// enabled but some of its channels are not; a NAC fire device follows the panel's first output.
struct SRowLook {
    bool grey = false;
    bool italic = false;
};
SRowLook RowLook(const TQVLoopDevice& device, const TTavrinPanel* panel);
