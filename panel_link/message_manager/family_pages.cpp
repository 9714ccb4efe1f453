/*
 * Two constant tables, one per panel family, pair a number and a loop numbering with the export
 * and import functions for loop device, label, option and output pages. FamilyPagesOf picks a
 * table by panel type, and FamilyPages does the same from a panel, so callers reach the family's
 * page codecs without switching on the type. OutputTerminalCode turns an output's type and
 * terminal into a one-byte code for the family.
 */
#include "panel_link/message_manager/family_pages.h"

#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/config_pages/panel_output_page.h"
#include "panel_link/device_pages/device_labels_page.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

namespace {
const SFamilyPages kFirstFamilyPages{64,
                                     ELinkLoopNumbering::FirstFamilyPage,
                                     ExportLoopDevicePageQv733,
                                     ImportLoopDevicePageQv733,
                                     ExportLabelsPageQv733,
                                     ImportLabelsPageQv733,
                                     ExportOptionsPageQv733,
                                     ImportOptionsPageQv733,
                                     ExportOutputPageQv733,
                                     ImportOutputPageQv733};
const SFamilyPages kSecondFamilyPages{256,
                                      ELinkLoopNumbering::SecondFamilyPage,
                                      ExportLoopDevicePageQv736,
                                      ImportLoopDevicePageQv736,
                                      ExportLabelsPageQv736,
                                      ImportLabelsPageQv736,
                                      ExportOptionsPageQv736,
                                      ImportOptionsPageQv736,
                                      ExportOutputPageQv736,
                                      ImportOutputPageQv736};
} // namespace

// Any type other than ptQV733 and ptQV736 yields null. The tables are namespace constants, so the
// returned pointer stays valid for the whole run.
const SFamilyPages* FamilyPagesOf(Epanel_Type type)
{
    switch (type) {
    case Epanel_Type::ptQV733:
        return &kFirstFamilyPages;
    case Epanel_Type::ptQV736:
        return &kSecondFamilyPages;
    default:
        return nullptr;
    }
}

// The lookup's result is dereferenced without a check, so the panel must be of one of the two
// family types.
const SFamilyPages& FamilyPages(const TQVPanel& panel)
{
    return *FamilyPagesOf(panel.PanelType());
}

std::uint8_t OutputTerminalCode(Epanel_Type type, const TQVPanelOut& output)
{
    const int terminal = output.OutputTerminal;
    const bool firstFamily = type == Epanel_Type::ptQV733;
    switch (output.PanelOutputType) {
    case EpanelOutput_Type::potNAC:
        // Terminal 2 of a NAC gives 18 on the first family and 1 on the second. The cast wraps, so
        // terminal 0 on the second family gives 255.
        return static_cast<std::uint8_t>(firstFamily ? terminal + 16 : terminal - 1);
    case EpanelOutput_Type::potSOC:
        // A SOC on the second family gives 0, as do a dry relay on the first family and any other
        // output type.
        return static_cast<std::uint8_t>(firstFamily ? terminal : 0);
    case EpanelOutput_Type::potOC:
        return static_cast<std::uint8_t>(firstFamily ? terminal + 8 : terminal + 1);
    case EpanelOutput_Type::potDRY_RELAY:
        return static_cast<std::uint8_t>(firstFamily ? 0 : terminal + 3);
    default:
        return 0;
    }
}

