/*
 * Builds panels of both families from the installed catalogue, keeps them in a list looked up by
 * network role, and puts devices on their loops. It also links an installation to a view in the
 * same order of calls the main window uses.
 */
#include "test_support/app/installation_view_fixture.h"

#include "app/installation_view/frame_installation.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"

// Returns the first panel with that role, so a later panel with the same role is never found. It
// returns null when there is none.
TQVPanel* PanelList::GetPanel(EpanelNet_Type role) const
{
    for (const auto& panel : panels) {
        if (panel->PanelNetType() == role)
            return panel.get();
    }
    return nullptr;
}

TQVPanel& PanelList::Add(std::unique_ptr<TQVPanel> panel)
{
    panels.push_back(std::move(panel));
    // The reference stays valid as the vector grows, because only the owning pointers move.
    return *panels.back();
}

std::unique_ptr<TQVPanel> NewSecondFamilyPanel(Epanel_Variant variant)
{
    // Looks up the firmware by exact version for the variant, unlike the first family, which takes
    // the closest firmware to an empty version.
    const TFirmwareCfg* configuration =
        CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(variant, QStringLiteral("1.14.2.0"));
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, *configuration);
}

std::unique_ptr<TQVPanel> NewFirstFamilyPanel(Epanel_Variant variant, EpanelNet_Type role)
{
    const TFirmwareCfg* configuration = CfgDb().PanelCfg(Epanel_Type::ptQV733).SearchClosestFirmware(variant, QString());
    return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, *configuration, role);
}

TQVLoopDevice& AddLoopDevice(TQVPanel& panel, quint8 loopIdx, int address, ELoopDevice_Type type, quint8 phisicalLoopIdx)
{
    TQVLogicLoop* loop = panel.GetQvLogicLoop(loopIdx);
    // The address counts from 1 and the index from 0: address 5 gives "Device 5" at index 4, built
    // for the panel's main-controller firmware version.
    std::unique_ptr<TQVLoopDevice> device =
        CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), loop, address - 1, address, type, panel.PanelType(),
                              panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    // The loop takes the device from the pointer. A null result means the loop refused it, and
    // that becomes an exception so a test cannot go on with a device that is not there.
    TQVLoopDevice* added = loop->AddDevice(device, phisicalLoopIdx);
    if (added == nullptr)
        throw QvException(QStringLiteral("device not allowed"));
    return *added;
}

void LinkViewAsMainWindow(TFrameInstallation& view, TQVInstallation& installation)
{
    // The installation and language must be linked before the captions load. Visibility, buttons
    // and the panel tab then follow in that order.
    view.LinkInstall(&installation);
    view.LinkLangMngr(&CoreServices().langMngr());
    view.CaricaLingua();
    view.ComputeVisibility();
    view.AggiornaPulsanti();
    view.tabPanelChange();
}
