/*
 * Builds the fire-panel firmware entry, storing its processor type as the generic numeric id.
 */
#include "panel_model/panel/qv_mcu_firmware.h"

TQVMcuFirmware::TQVMcuFirmware(const QString& name, TNamed* owner, int index, EMcuId_Type fwType, const QString& fwVer)
    : TMcuFirmware(name, owner, index, fwVer)
{
    SetMcu_Id(EnumOrdinal(fwType));
}
