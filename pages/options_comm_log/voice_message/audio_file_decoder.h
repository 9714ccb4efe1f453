#pragma once
// Decodes a whole audio file (WAV, MP3, WMA: whatever the installed GStreamer decoders read,
// through Qt Multimedia's QAudioDecoder) into mono samples at the file's rate, at once and
// without playing it. The caller's event loop turns while it decodes.
#include <QString>
#include <functional>
#include <vector>

struct SDecodedAudio {
    std::vector<float> samples;  // -1..1, the channels averaged
    int rateHz = 0;
};

// Stops once `maxSeconds` of sound were decoded. `progress` gets 0..100 as the decoder goes.
// False, with a text saying why, when the file cannot be decoded or holds no sound at all.
bool DecodeAudioFile(const QString& path, double maxSeconds, const std::function<void(int percent)>& progress,
                     SDecodedAudio& decoded, QString& error);
