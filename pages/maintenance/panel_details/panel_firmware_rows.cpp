/*
 * Turns the panel model into the name and version rows of the four firmware grids. The processor
 * grids list only the kinds the panel has firmware for, named by McuIdAsString. The repeater and
 * MFI grids list every slot up to the panel's count, whether or not a device is recorded in it.
 * Versions print as four dot-separated numbers.
 */
#include "pages/maintenance/panel_details/panel_firmware_rows.h"

#include "common/generic_model/mcu_firmware.h"
#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"

#include <initializer_list>

namespace {
using enum EMcuId_Type;

QString VersionText(const TVersionNumber& version, const TlanguageMngr* language)
{
    // A version equal to a default TVersionNumber shows as "Not Available" instead of numbers.
    if (version.compareTo(TVersionNumber()) == 0)
        return Tr(language, "Not Available");
    return QStringLiteral("%1.%2.%3.%4").arg(version.Major()).arg(version.Minor()).arg(version.Revision()).arg(version.Build());
}

QList<SFirmwareRow> ProcessorRows(const TQVPanel& panel, std::initializer_list<EMcuId_Type> kinds,
                                  const TlanguageMngr* language)
{
    QList<SFirmwareRow> rows;
    for (const EMcuId_Type kind : kinds) {
        // A kind for which GetQVFirmware gives null yields no row, so a grid can be shorter than
        // its kind list.
        if (const TQVMcuFirmware* firmware = panel.GetQVFirmware(kind))
            rows.append({McuIdAsString(kind), VersionText(firmware->Version(), language)});
    }
    return rows;
}

QList<SFirmwareRow> NetworkRows(int count, TQVNetwork_485_Device* (TQVPanel::*device)(quint8) const, const TQVPanel& panel,
                                const TlanguageMngr* language)
{
    QList<SFirmwareRow> rows;
    for (int i = 0; i < count; ++i) {
        const TQVNetwork_485_Device* slot = (panel.*device)(static_cast<quint8>(i));
        // A missing slot, or one with no firmware, shows "Not Present"; otherwise the row shows
        // the version of the slot's first firmware.
        const bool recorded = slot != nullptr && slot->FirmwareCount() > 0;
        // Slot index 0 becomes row "1", index 1 row "2", and so on.
        rows.append({QString::number(i + 1),
                     recorded ? VersionText(slot->GetFirmware(0).Version(), language) : Tr(language, "Not Present")});
    }
    return rows;
}
} // namespace

QList<SFirmwareRow> FirmwareRows(const TQVPanel& panel, EFirmwareGrid grid, const TlanguageMngr* language)
{
    switch (grid) {
    case EFirmwareGrid::Mainboard: return ProcessorRows(panel, {mfMAIN_CTRL, mfLOOP_CTRL, mfUSER_IF, mfAUX}, language);
    case EFirmwareGrid::PlugIns: return ProcessorRows(panel, {mfPSTN, mfIP}, language);
    case EFirmwareGrid::Repeaters: return NetworkRows(panel.Num_Repeaters(), &TQVPanel::GetRepeater, panel, language);
    case EFirmwareGrid::Mfis: return NetworkRows(panel.Num_Mfis(), &TQVPanel::GetMfi, panel, language);
    }
    return {};
}
