#pragma once
// What the panel output pages and the loop devices' output blocks carry of an output channel:
// the events of its zone, point, panel and network masks, its behaviour flags, its zones and
// its trigger devices. Each pair takes the part out of the channel and puts it back; the bits
// whose meaning depends on the kind of channel (disablement, NAC fire, backup line, active on
// disablement) are left to the caller.
#include "panel_link/device_pages/output_channel_layout.h"
#include "panel_model/channels/qv_out_channel.h"

#include <span>

SOutputMasksPage MasksOf(const TQVOutChannel& channel);
void ApplyMasks(TQVOutChannel& channel, const SOutputMasksPage& masks);

SOutputFlagsPage FlagsOf(const TQVOutChannel& channel);
void ApplyFlags(TQVOutChannel& channel, const SOutputFlagsPage& flags);

// The channel's first zone numbers, as many as both have; the rest of `zones` stays 0.
void ZonesOf(const TQVOutChannel& channel, std::span<quint32> zones);
void ApplyZones(TQVOutChannel& channel, std::span<const quint32> zones);

// The channel's trigger devices, as many as both have; the rest stays empty.
void TriggersOf(const TQVOutChannel& channel, std::span<STriggerDevicePage> triggers);
void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage> triggers);
// The first family's form: the loop byte and the address; reading gives channel 0.
void TriggersOf(const TQVOutChannel& channel, std::span<STriggerDevicePage733> triggers);
void ApplyTriggers(TQVOutChannel& channel, std::span<const STriggerDevicePage733> triggers);

// Zones, trigger devices, mask bits and linked delay of an output into a page record of either
// family whose members bear those names (zones, triggers, masks, linkedDelay): a panel output
// page or a loop device's output block. The rest of the record is left to the caller.
template <class Block>
void OutputBlockOf(const TQVOutChannel& channel, Block& block)
{
    ZonesOf(channel, block.zones);
    TriggersOf(channel, block.triggers);
    block.masks = MasksOf(channel);
    block.linkedDelay = static_cast<quint32>(channel.LinkedDelay);
}

template <class Block>
void ApplyOutputBlock(TQVOutChannel& channel, const Block& block)
{
    ApplyZones(channel, block.zones);
    ApplyTriggers(channel, block.triggers);
    ApplyMasks(channel, block.masks);
    channel.LinkedDelay = static_cast<qint32>(block.linkedDelay);
}
