#pragma once
// The remote indicator LED of a detector (no index of its own). Owned by the loop device.
#include "panel_model/channels/qv_out_channel.h"

class TQVRemoteLedOut : public TQVOutChannel
{
public:
    TQVRemoteLedOut(const QString& name, TNamed* owner, quint8 nZones, quint8 nTriggerPts, bool networkAvailable, bool programmable);

    // The common reset, not silenceable.
    void SetAtDefault() override;
    // The device's logic loop's panel.
    TTavrinPanel* GetPanel() const override;
};
