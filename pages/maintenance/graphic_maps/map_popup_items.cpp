/*
 * Decides which pop-up commands a point gets from its resolved device, the channel it names and
 * whether the panel is polling. A point without a device gets nothing.
 */
#include "pages/maintenance/graphic_maps/map_popup_items.h"

#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_loop_device.h"

SMapPopupItems MapPopupItems(const SLinkedObject& link, const SMapPointTarget& target, bool polling)
{
    SMapPopupItems items;
    if (target.device == nullptr)
        return items;
    const TQVLoopDevice& device = *target.device;
    // Details are offered for any bound device; the graph is offered only while polling.
    items.details = true;
    items.graph = polling;
    // A sounder circuit set as fire NAC cannot be switched off from here.
    if (device.SetAsNacFire())
        return items;
    if (link.ChanIdx >= 1 && link.ChanIdx <= 4) {
        const TQVInputChannel* input = device.GetInputChannel(link.ChanIdx - 1);
        // An input channel allows enabling and disabling only when the input exists and is
        // programmable.
        items.enable = items.disable = polling && input != nullptr && input->isProgrammable();
    } else if (link.ChanIdx >= 5 && link.ChanIdx <= 8) {
        const TQVOutChannel* output = device.GetOutputChannel(link.ChanIdx - 5);
        items.enable = polling && output != nullptr && output->IsProgrammable();
        // For an output channel, disabling needs only polling, while enabling also needs a
        // programmable output.
        items.disable = polling;
    } else {
        // `ChanIdx` 0, or any value above 8, leaves the whole-device commands on polling alone.
        items.enable = items.disable = polling;
    }
    return items;
}
