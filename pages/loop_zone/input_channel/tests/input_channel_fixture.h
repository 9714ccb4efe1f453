#pragma once
// A second-family installation of a chosen variant and main firmware (the output-channel
// editor's bench) with an input-channel editor linked to inputs as the loop-device editor
// links them.
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/output_channel/tests/output_channel_fixture.h"

#include <memory>

class TQVInputChannel;

class InputChannelBench : public OutputChannelBench
{
public:
    using OutputChannelBench::OutputChannelBench;

    // An editor linked to the channels, its visibility computed and its form filled.
    std::unique_ptr<TFrameCanaleIngresso> Editor(const QList<TQVInputChannel*>& channels) const;
};
