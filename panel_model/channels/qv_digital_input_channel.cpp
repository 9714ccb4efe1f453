/*
 * The channel is built with its processing object (last constructor flag true), so SetAtDefault
 * can set UseZoneSettings. The constructor applies these defaults at once.
 */
#include "panel_model/channels/qv_digital_input_channel.h"

TQVDigitalInputChannel::TQVDigitalInputChannel(const QString& name, TNamed* owner, int index, std::uint8_t nZones,
                                               bool programmable)
    : TQVInputChannel(name, owner, index, nZones, EInputChannel_Type::ictDIGITAL, programmable, true)
{
    TQVDigitalInputChannel::SetAtDefault();
}

void TQVDigitalInputChannel::SetAtDefault()
{
    TQVInputChannel::SetAtDefault();
    Processing()->UseZoneSettings = true;
}
