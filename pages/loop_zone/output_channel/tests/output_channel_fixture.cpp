/*
 * Builds an installation of the chosen variant and, if one is given, sets the main-controller
 * firmware version. It hands out the master panel, its outputs by slot and loop devices placed on
 * the panel's first logic loop. Editor links the channels, computes visibility and fills the form,
 * in that order.
 */
#include "pages/loop_zone/output_channel/tests/output_channel_fixture.h"

#include "common/settings/version_number.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "test_support/panel_model/installation_fixture.h"

#include <stdexcept>

OutputChannelBench::OutputChannelBench(Epanel_Variant variant, const QString& mainFirmware)
    : installation(NewInstallation(variant))
{
    // An empty string keeps the installation's own firmware version.
    if (!mainFirmware.isEmpty())
        Panel().GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(mainFirmware));
}

OutputChannelBench::~OutputChannelBench() = default;

TQVPanel& OutputChannelBench::Panel() const
{
    return *installation->GetPanel(EpanelNet_Type::pntMASTER);
}

TQVPanelOut& OutputChannelBench::PanelOutput(int slot) const
{
    return *Panel().GetOutputBySlot(static_cast<quint8>(slot));
}

TQVLoopDevice& OutputChannelBench::AddDevice(int address, ELoopDevice_Type type) const
{
    TQVLogicLoop& loop = *Panel().GetQvLogicLoop(0);
    // Built with the panel's type and its current main firmware version, so the model follows any
    // firmware set in the constructor.
    auto device = CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), &loop, address - 1, address, type,
                                        Panel().PanelType(), Panel().GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* placed = loop.AddDevice(device, 0);
    // A model the loop rejects throws here instead of being dereferenced as null.
    if (placed == nullptr)
        throw std::runtime_error("model not allowed on the loop");
    return *placed;
}

std::unique_ptr<TFrameCanaleUscita> OutputChannelBench::Editor(const QList<TQVOutChannel*>& channels) const
{
    auto editor = std::make_unique<TFrameCanaleUscita>();
    editor->LinkLangMngr(&services.langMngr());
    for (TQVOutChannel* channel : channels)
        editor->LinkOutputChannel(channel);
    // Visibility is computed before DataToForm, so the form is filled with the hidden parts
    // already decided.
    editor->ComputeVisibility();
    editor->DataToForm();
    return editor;
}
