#pragma once
// The door module: its inputs work as plain inputs, as door activation or as door monitoring,
// with supervision of the loop and of the door (time, and the event it reports).
//
// XML, after the loop device's: "inpFunMode", "loopSprvsn", "doorSprvsnTime", "evtDoor".
// Reading takes a mode the model offers without reshaping the inputs: they come back from
// the file as they were saved (a new module's "B Input" follows its zone's settings, and
// reopening the file must not change that).
#include "common/events/general_event.h"
#include "panel_model/devices/qv_in_out_device.h"

class TQVIOVKH322 : public TQVInOutDevice
{
public:
    // Modes NORMAL, DOOR_ACTIVATION and DOOR_MONITORING, set to door monitoring with the
    // first input out of its zone's settings; door supervision reports a fault after 30 s.
    TQVIOVKH322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    EInputFunctionMode_Type InputFunctionMode() const { return FInputFunctionMode; }
    // A mode the model does not offer is ignored. The door modes take every input out of its
    // zone's settings and switch off its event-driven warning and prealarm.
    void SetInputFunctionMode(EInputFunctionMode_Type mode);
    const SInpuFunctionModeSet_Type& AvailableInputFunctionModes() const { return FAvailableInputFunctionModes; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    EGeneralEvent_Type EventDoorSupervision = etFAULT;
    bool LoopSupervisionActive = false;
    std::uint8_t DoorSupervisionTime_s = 30;

private:
    EInputFunctionMode_Type FInputFunctionMode = EInputFunctionMode_Type::ifmDOOR_MONITORING;
    SInpuFunctionModeSet_Type FAvailableInputFunctionModes;
};
