#pragma once
// A contact input of a call point or module: wired as the device model defines it, with its
// own event processing (which follows the zone's settings after SetAtDefault).
#include "panel_model/channels/qv_input_channel.h"

class TQVDigitalInputChannel : public TQVInputChannel
{
public:
    TQVDigitalInputChannel(const QString& name, TNamed* owner, int index, std::uint8_t nZones, bool programmable);

    // The channel's defaults, then the processing follows the zone's settings.
    void SetAtDefault() override;
};
