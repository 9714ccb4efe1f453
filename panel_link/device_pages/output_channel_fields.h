#pragma once
// What the panel output pages and the loop devices' output blocks carry of an output channel:
// the events of its zone, point, panel and network masks, its behaviour flags, its zones and
// its trigger devices. Each pair takes the part out of the channel and puts it back; the bits
// whose meaning depends on the kind of channel (disablement, NAC fire, backup line, active on
// disablement) are left to the caller.
#include "panel_link/device_pages/output_channel_layout.h"

#include <span>

class TQVOutChannel;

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
