#pragma once
// The output of an output module. Owned by the loop device.
#include "panel_model/channels/qv_out_channel.h"

class TQVSingleOutputModuleOut : public TQVOutChannel
{
public:
    TQVSingleOutputModuleOut(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts, bool networkAvailable,
        bool programmable);

    // The common reset, silenceable.
    void SetAtDefault() override;
    // The device's logic loop's panel.
    TTavrinPanel* GetPanel() const override;
};
