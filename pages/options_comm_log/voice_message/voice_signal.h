#pragma once
// The signal work of a voice message, apart from any device: the telephone band-pass filter,
// the change of sample rate, the panel's 8-bit samples and the WAV image a message holds.
// The panel plays 8000 samples per second, 8-bit unsigned, mono.
#include <QByteArray>
#include <vector>

inline constexpr int kVoiceRate = 8000;

// One second-order section (RBJ biquad, transposed direct form II).
class TBiquad
{
public:
    static TBiquad LowPass(double cutoffHz, double rateHz);
    static TBiquad HighPass(double cutoffHz, double rateHz);
    float Step(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// Samples at `rateHz` brought to kVoiceRate: low-passed below the new half rate first (two
// sections, so nothing above 4000 Hz folds back into the band), then interpolated linearly.
std::vector<float> ResampleToVoiceRate(const std::vector<float>& samples, int rateHz);
// The telephone band, 400 Hz to 3200 Hz: a second-order high-pass and a second-order low-pass
// at kVoiceRate.
std::vector<float> TelephoneBand(const std::vector<float>& samples);
// Samples in -1..1 as 8-bit unsigned (128 is silence), rounded and clipped.
QByteArray PanelSamples(const std::vector<float>& samples);
// The canonical 44-byte WAV header (PCM, mono, 8000 Hz, 8 bits) and the samples.
QByteArray VoiceWavImage(const QByteArray& samples);
