/*
 * Builds the module, base and remote-LED output channels with the shared zone and trigger-point
 * counts. For module outputs, the model's kind picks a single-output or multi-output channel, and
 * the model's flags pick the zone count and the sounder and beacon roles.
 */
#include "panel_model/devices/qv_loop_device_outputs.h"

#include "panel_model/channels/qv_multi_output_module_out.h"
#include "panel_model/channels/qv_single_output_module_out.h"
#include "panel_model/devices/qv_loop_device.h"

namespace {

constexpr quint8 kZones = 4;
constexpr quint8 kFirstFamilyModuleZones = 2;
constexpr quint8 kTriggerPoints = 3;

} // namespace

std::unique_ptr<TQVOutChannel> CreateModuleOutput(const SModelOutput& output, TQVLoopDevice& device, int index,
                                                  Epanel_Type panelType)
{
    const QString name = QString::fromLatin1(output.name);
    // Example: a model flagged twoZonesOnFirstFamily gets 2 zones on any panel type other than
    // ptQV736, such as ptQV733, and 4 on ptQV736. An unflagged model gets 4 everywhere.
    const quint8 zones = output.twoZonesOnFirstFamily && panelType != Epanel_Type::ptQV736 ? kFirstFamilyModuleZones : kZones;
    std::unique_ptr<TQVOutChannel> channel;
    // Any kind other than Single falls to the multi-output channel.
    if (output.kind == EModelOutputKind::Single)
        channel = std::make_unique<TQVSingleOutputModuleOut>(name, &device, index, zones, kTriggerPoints, true, true);
    else
        channel = std::make_unique<TQVMultiOutputModuleOut>(name, &device, index, zones, kTriggerPoints, true, true);
    // Set after construction. The out-module device's isSounder and isBeacon read these flags back
    // off every channel.
    channel->IsSounderOut = output.sounder;
    channel->IsBeaconOut = output.beacon;
    return channel;
}

std::unique_ptr<TQVDeviceBaseOut> CreateBaseOutput(TQVLoopDeviceBase& base, bool programmable)
{
    return std::make_unique<TQVDeviceBaseOut>(QStringLiteral("Base Output"), &base, kZones, kTriggerPoints, true, programmable);
}

std::unique_ptr<TQVRemoteLedOut> CreateRemoteLedOutput(TQVLoopDevice& device)
{
    return std::make_unique<TQVRemoteLedOut>(QStringLiteral("RemoteLedOutput"), &device, kZones, kTriggerPoints, true, true);
}
