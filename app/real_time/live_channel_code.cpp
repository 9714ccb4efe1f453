/*
 * Maps a panel element to its real-time channel number by testing its dynamic type in a fixed
 * order.
 */
#include "app/real_time/live_channel_code.h"

#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/qv_loop_device.h"

std::optional<quint8> LiveChannelCode(const TNamed& element)
{
    if (dynamic_cast<const TQVLoopDevice*>(&element) != nullptr)
        return kWholeDeviceChannel;
    if (const auto* input = dynamic_cast<const TQVInputChannel*>(&element))
        return static_cast<quint8>(input->Idx() + 1);
    // Tested before TQVOutChannel: if these types derive from it, they get no code instead of
    // index + 5.
    if (dynamic_cast<const TQVDeviceBaseOut*>(&element) != nullptr || dynamic_cast<const TQVRemoteLedOut*>(&element) != nullptr)
        return std::nullopt;
    // Output index 2 gives channel 7.
    if (const auto* output = dynamic_cast<const TQVOutChannel*>(&element))
        return static_cast<quint8>(output->Idx() + 5);
    // Any other element type has no code.
    return std::nullopt;
}
