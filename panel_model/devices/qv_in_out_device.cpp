/*
 * Builds a loop module from the model layout. Inputs become digital channels placed in consecutive
 * slots, and a model's wiring data, when present, fixes their electrical values and allowed
 * connections. Inputs marked for the second family alone throw on unknown panel types and are
 * skipped on ptQV733. Outputs come from the layout, with their kind chosen for the panel type.
 * SetAtDefault consults model flags for the external supply and for resetting channels.
 */
#include "panel_model/devices/qv_in_out_device.h"

#include "common/settings/qv_exception.h"
#include "panel_model/devices/qv_loop_device_outputs.h"

TQVInOutDevice::TQVInOutDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                               const SLoopDeviceBuild& build)
    : TQVLoopDevice(model, name, owner, index, build)
{
    const bool knownFamily = build.panelType == Epanel_Type::ptQV733 || build.panelType == Epanel_Type::ptQV736;
    int slot = 0;
    for (const SModelInput& input : model.layout.inputs) {
        if (input.secondFamilyOnly && !knownFamily) {
            // The device name in the message is the model class name with its first five
            // characters dropped.
            throw QvException(QStringLiteral("Unknown panel type. Impossible to create %1 device")
                                  .arg(QString::fromLatin1(model.className).mid(5)));
        }
        // On ptQV733 such inputs are skipped without using a slot, so later inputs move down one
        // index.
        if (input.secondFamilyOnly && build.panelType != Epanel_Type::ptQV736)
            continue;
        auto channel = std::make_unique<TQVDigitalInputChannel>(QString::fromLatin1(input.name), this, slot, input.zones,
                                                                input.programmable);
        // Without wiring data the channel keeps its own electrical defaults and connection.
        if (const SModelInputWiring* wiring = input.wiring) {
            channel->DefineInputChannel(wiring->inputOhm, wiring->switchOhm, wiring->eolOhm, wiring->extPsuVolt,
                                        SetOfMask<EInputConnection_Type>(wiring->connections));
            channel->SetConnection(wiring->connection);
        }
        SetInputChannel(slot++, std::move(channel));
    }
    // Reads model.layout.outputs by index, so the layout must hold at least MAX_OUT_CHANNELS()
    // entries.
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i)
        SetOutputChannel(i, CreateModuleOutput(model.layout.outputs[static_cast<std::size_t>(i)], *this, i, build.panelType));
}

bool TQVInOutDevice::hasAtleastOneProgrammableChannel() const
{
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        // Empty slots are skipped, which matters when second-family inputs were left out.
        if (const TInputChannel* input = GetInputChannel(i); input && input->isProgrammable())
            return true;
    }
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        if (const TOutputChannel* output = GetOutputChannel(i); output && output->IsProgrammable())
            return true;
    }
    return false;
}

void TQVInOutDevice::SetAtDefault()
{
    SetEnabled(true);
    SetLedBlinking(hasALed());
    // The supply is switched on when the flag is set but never switched off here, so an earlier
    // true stays.
    if (Model().layout.extPowerDefault)
        SetExtPwr(true);
    if (Model().layout.resetsChannels) {
        // Unlike the two loops above, these calls do not check for empty slots.
        for (int i = 0; i < MAX_INP_CHANNELS(); ++i)
            GetInputChannel(i)->SetAtDefault();
        for (int i = 0; i < MAX_OUT_CHANNELS(); ++i)
            GetOutputChannel(i)->SetAtDefault();
    }
}
