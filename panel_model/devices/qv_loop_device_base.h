#pragma once
// The base fitted under a fire-panel loop device. Its type fixes its currents and loop
// loading, which the logic loop adds to the device's own:
//
//     type                          standby mA  alarm mA  AC units  DC units
//     NONE, NORMAL, ADDRESSABLE     0           0         0         0
//     ISOLATOR                      0.03        0.03      0.1       0.5
//     RELAY                         0.2         0.3       0.3       0.4
//     SOUNDER                       0.22        7.04      0.5       27.2
//
// The file keeps the type and the currents but not the loading units, so reading re-derives
// all four from the type (a reopened detector on a sounder base must still load its loop).
#include "common/generic_model/loop_device_base.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/enumerations/panel_types.h"

class TQVLoopDeviceBase : public TLoopDeviceBase
{
public:
    // "LoopDeviceBase", index 0, no processor slots, type NONE.
    explicit TQVLoopDeviceBase(TNamed* owner);

    ELoopDeviceBase_Type BaseType() const { return static_cast<ELoopDeviceBase_Type>(RawType()); }
    // Stores the type, then its currents and loading units; a byte that names no base type
    // keeps the figures the base has.
    void SetBaseType(ELoopDeviceBase_Type type);
    // The base's own output (relay or sounder base), or nullptr.
    TQVDeviceBaseOut* BaseOutput() const { return dynamic_cast<TQVDeviceBaseOut*>(Output()); }

    void FromXmlNode(const pugi::xml_node& node) override;
};
