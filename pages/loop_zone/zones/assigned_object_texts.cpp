/*
 * Builds the one-line texts the zones page shows for each object assigned to a zone. Describe
 * tries the object's type in a fixed order (panel output, loop device, input channel, output
 * channel) and falls back to the object's plain name; the first cast that succeeds chooses the
 * text and whether the object is listed as a panel output. Device and channel lines share
 * DevicePrefix, which pads the address only for the device's own line. AssignedObjects keeps the
 * order that CreateObjectsList returns.
 */
#include "pages/loop_zone/zones/assigned_object_texts.h"

#include "common/generic_model/input_channel.h"
#include "common/generic_model/zone.h"
#include "common/text/translated.h"
#include "pages/loop_zone/zone_grid/assigned_loop_device.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel_out.h"

namespace {
// "L[loop]A[address] - {type}": the device as every line of it starts; the device's own line
// pads the address to three digits, the lines of its channels do not.
enum class EAddress { Padded, Plain };
// A field width of 0 adds no padding. A device on loop 2 at address 7 gives "L[2]A[007] - {type}"
// when padded and "L[2]A[7] - {type}" when plain.
QString DevicePrefix(const TQVLoopDevice& device, EAddress address)
{
    return QStringLiteral("L[%1]A[%2] - {%3}")
        .arg(device.GetPhisicalLoopAbsIdx())
        .arg(device.addressOnLoop(), address == EAddress::Padded ? 3 : 0, 10, QLatin1Char('0'))
        .arg(TQVLoopDevice::GetDeviceTypeString(device.DeviceType()));
}

// When OutputChannelDevice finds no device, the text starts empty, so the line begins with the
// space added below. Module outputs are numbered from 1 (Idx 0 gives "Output 1"). They end with
// Sounder, Beacon or the channel's name, checked in that order. Base and remote LED outputs add
// only their kind. Any other output type keeps only the device prefix.
QString OutputChannelText(const TQVOutChannel& output, const TlanguageMngr* language)
{
    const TQVLoopDevice* device = OutputChannelDevice(output);
    QString text = device != nullptr ? DevicePrefix(*device, EAddress::Plain) : QString();
    switch (output.OutputType()) {
    case EOutput_Type::otOUTPUT_MODULE:
    case EOutput_Type::otMULTI_IO_MODULE:
        text += u' ' + Tr(language, "Output") + u' ' + QString::number(output.Idx() + 1);
        if (output.IsSounderOut)
            text += QStringLiteral(" - ") + Tr(language, "Sounder");
        else if (output.IsBeaconOut)
            text += QStringLiteral(" - ") + Tr(language, "Beacon");
        else
            text += QStringLiteral(" - ") + output.name();
        break;
    case EOutput_Type::otBASE:
        text += u' ' + Tr(language, "Base");
        break;
    case EOutput_Type::otREMOTE_LED:
        text += u' ' + Tr(language, "Remote LED");
        break;
    default:
        break;
    }
    return text;
}

// An input whose parent is not a loop device shows only its name. Only inputs of IO module family
// devices add "Input n - name". Inputs of other devices show just the device prefix.
QString InputChannelText(const TInputChannel& input, const TlanguageMngr* language)
{
    const auto* device = input.ParentAs<TQVLoopDevice>();
    if (device == nullptr)
        return input.name();
    QString text = DevicePrefix(*device, EAddress::Plain);
    if (device->DeviceFamily() == ELoopDeviceFamily_Type::dfIO_MOD)
        text += u' ' + Tr(language, "Input") + u' ' + QString::number(input.Idx() + 1) + QStringLiteral(" - ") + input.name();
    return text;
}

// The casts run in order and the first match wins, so an object of more than one of these types is
// described by the earliest. Only panel outputs set panelOutput, and their text reads
// "type[terminal] - name".
SAssignedObject Describe(TNamedIndexed* object, const TlanguageMngr* language)
{
    if (const auto* output = dynamic_cast<const TQVPanelOut*>(object))
        return {true,
                PanelOutputTypeAsString(output->PanelOutputType) + u'[' + QString::number(output->OutputTerminal)
                    + QStringLiteral("] - ") + output->name(),
                object};
    if (const auto* device = dynamic_cast<const TQVLoopDevice*>(object))
        return {false, DevicePrefix(*device, EAddress::Padded) + QStringLiteral(" - ") + device->name(), object};
    if (const auto* input = dynamic_cast<const TInputChannel*>(object))
        return {false, InputChannelText(*input, language), object};
    if (const auto* output = dynamic_cast<const TQVOutChannel*>(object))
        return {false, OutputChannelText(*output, language), object};
    return {false, object->name(), object};
}
} // namespace

QList<SAssignedObject> AssignedObjects(const TZone& zone, const TlanguageMngr* language)
{
    QList<SAssignedObject> assigned;
    // Each object keeps its list position, so the lines follow the zone's model order.
    for (TNamedIndexed* object : zone.CreateObjectsList())
        assigned << Describe(object, language);
    return assigned;
}
