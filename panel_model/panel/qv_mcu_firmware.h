#pragma once
// The firmware of one processor of a fire panel, a network device or a communicator, with the
// processor typed as the fire-panel model names it. Stores nothing beyond the generic entry.
#include "common/generic_model/mcu_firmware.h"
#include "panel_model/enumerations/panel_types.h"

class TQVMcuFirmware : public TMcuFirmware
{
public:
    // The version is parsed from the text; an empty text raises "Invalid version string".
    TQVMcuFirmware(const QString& name, TNamed* owner, int index, EMcuId_Type fwType, const QString& fwVer);

    EMcuId_Type Mcu_Type() const { return static_cast<EMcuId_Type>(Mcu_Id()); }
};
