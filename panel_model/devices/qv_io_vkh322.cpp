/*
 * Holds the door module's input function mode and its loop and door supervision settings. Choosing
 * a door mode reshapes every input, while reading the XML restores the mode without reshaping
 * them.
 */
#include "panel_model/devices/qv_io_vkh322.h"

#include "common/xml/xml_attr.h"

using Mode = EInputFunctionMode_Type;

TQVIOVKH322::TQVIOVKH322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                         const SLoopDeviceBuild& build)
    : TQVInOutDevice(model, name, owner, index, build),
      FAvailableInputFunctionModes{Mode::ifmNORMAL, Mode::ifmDOOR_ACTIVATION, Mode::ifmDOOR_MONITORING}
{
    // Only input 0 leaves its zone's settings when the module is built; the other inputs keep
    // theirs until a door mode is chosen.
    GetDigitalInput(0)->Processing()->UseZoneSettings = false;
}

void TQVIOVKH322::SetInputFunctionMode(EInputFunctionMode_Type mode)
{
    if (!FAvailableInputFunctionModes.contains(mode))
        return;
    FInputFunctionMode = mode;
    // Choosing NORMAL only stores the mode, so inputs that an earlier door mode took out of their
    // zone's settings stay out.
    if (mode != Mode::ifmDOOR_ACTIVATION && mode != Mode::ifmDOOR_MONITORING)
        return;
    for (int i = 0; i < MAX_INP_CHANNELS(); ++i) {
        TProcessing& processing = *GetDigitalInput(i)->Processing();
        processing.UseZoneSettings = false;
        processing.EventDriven().Warning = false;
        processing.EventDriven().Prealarm = false;
    }
}

void TQVIOVKH322::FromXmlNode(const pugi::xml_node& node)
{
    TQVInOutDevice::FromXmlNode(node);
    // The inputs were read as saved: take the mode without reshaping them again.
    if (Mode mode{}; ReadXmlAttrEnum(node, "inpFunMode", mode) && FAvailableInputFunctionModes.contains(mode))
        FInputFunctionMode = mode;
    ReadXmlAttrBool(node, "loopSprvsn", LoopSupervisionActive);
    // Read as one byte but written as an int attribute.
    ReadXmlAttrByte(node, "doorSprvsnTime", DoorSupervisionTime_s);
    ReadXmlAttrEnum(node, "evtDoor", EventDoorSupervision);
}

void TQVIOVKH322::ToXmlNode(pugi::xml_node node) const
{
    TQVInOutDevice::ToXmlNode(node);
    WriteXmlAttrEnum(node, "inpFunMode", FInputFunctionMode);
    WriteXmlAttrBool(node, "loopSprvsn", LoopSupervisionActive);
    WriteXmlAttrInt(node, "doorSprvsnTime", DoorSupervisionTime_s);
    WriteXmlAttrEnum(node, "evtDoor", EventDoorSupervision);
}
