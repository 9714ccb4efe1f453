#pragma once
// The output of a relay or sounder base (no index of its own). Owned by the base under the device.
#include "panel_model/channels/qv_out_channel.h"

class TQVDeviceBaseOut : public TQVOutChannel
{
public:
    TQVDeviceBaseOut(const QString& name, TNamed* owner, quint8 nZones, quint8 nTriggerPts, bool networkAvailable, bool programmable);

    // The common reset, silenceable, activated by panel alarms only.
    void SetAtDefault() override;
    // The base's device's logic loop's panel.
    TTavrinPanel* GetPanel() const override;
};
