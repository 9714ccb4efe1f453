/*
 * Turns decoded audio into what a panel message stores: biquad filter sections, a resampler to
 * 8000 Hz, the 400 to 3200 Hz band, conversion of -1..1 floats to unsigned bytes, and a 44-byte
 * WAV header. TelephoneBand designs its filters for kVoiceRate, so its input must be at that rate.
 * The header always declares mono, 8-bit, 8000 Hz, so the bytes it wraps must already be in that
 * form.
 */
#include "pages/options_comm_log/voice_message/voice_signal.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// A Q of 1/√2 gives each section the flat Butterworth response.
constexpr double kButterworthQ = std::numbers::sqrt2 / 2;
constexpr double kResampleCutoffHz = 3600;

void AppendLE(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

TBiquad TBiquad::LowPass(double cutoffHz, double rateHz)
{
    // w is the cutoff as an angle per sample; for example, 3200 Hz at 8000 Hz gives 0.8π.
    const double w = 2 * std::numbers::pi * cutoffHz / rateHz;
    const double alpha = std::sin(w) / (2 * kButterworthQ);
    const double a0 = 1 + alpha;
    TBiquad f;
    f.b0_ = (1 - std::cos(w)) / 2 / a0;
    f.b1_ = (1 - std::cos(w)) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * std::cos(w) / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

TBiquad TBiquad::HighPass(double cutoffHz, double rateHz)
{
    const double w = 2 * std::numbers::pi * cutoffHz / rateHz;
    const double alpha = std::sin(w) / (2 * kButterworthQ);
    const double a0 = 1 + alpha;
    TBiquad f;
    f.b0_ = (1 + std::cos(w)) / 2 / a0;
    f.b1_ = -(1 + std::cos(w)) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * std::cos(w) / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float TBiquad::Step(float x)
{
    // z1_ and z2_ carry state from call to call, so one filter must see a signal's samples in
    // order and is not to be shared between signals.
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

std::vector<float> ResampleToVoiceRate(const std::vector<float>& samples, int rateHz)
{
    if (rateHz <= 0 || samples.empty())
        return {};
    if (rateHz == kVoiceRate)
        return samples;
    std::vector<float> smooth(samples);
    // Only a higher rate is filtered; a lower rate is interpolated as it stands.
    if (rateHz > kVoiceRate) {
        for (int pass = 0; pass < 2; ++pass) {
            // A fresh section for each pass, so the two passes make a fourth-order cascade at 3600
            // Hz, below the new 4000 Hz half rate.
            TBiquad filter = TBiquad::LowPass(kResampleCutoffHz, rateHz);
            for (float& s : smooth)
                s = filter.Step(s);
        }
    }
    const double step = static_cast<double>(rateHz) / kVoiceRate;
    // Keeps the last output position within the input. For example, 44100 samples at 44100 Hz give
    // a step of 5.5125 and floor(44099 / 5.5125) + 1 = 8000 outputs.
    const auto count = static_cast<std::size_t>(std::floor((smooth.size() - 1) / step)) + 1;
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const auto left = static_cast<std::size_t>(at);
        // Clamped to the last index, so the final point never reads past the end.
        const std::size_t right = std::min(left + 1, smooth.size() - 1);
        const double fraction = at - left;
        out[i] = static_cast<float>(smooth[left] * (1 - fraction) + smooth[right] * fraction);
    }
    return out;
}

std::vector<float> TelephoneBand(const std::vector<float>& samples)
{
    TBiquad highPass = TBiquad::HighPass(400, kVoiceRate);
    TBiquad lowPass = TBiquad::LowPass(3200, kVoiceRate);
    std::vector<float> out(samples.size());
    std::ranges::transform(samples, out.begin(), [&](float s) { return lowPass.Step(highPass.Step(s)); });
    return out;
}

QByteArray PanelSamples(const std::vector<float>& samples)
{
    QByteArray bytes(static_cast<qsizetype>(samples.size()), '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamped, scaled by 127 and offset by 128: -1 gives 1, 0 gives 128 and 1 gives 255, so
        // byte 0 never appears.
        const long value = std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 127.0f) + 128;
        bytes[static_cast<qsizetype>(i)] = static_cast<char>(static_cast<quint8>(value));
    }
    return bytes;
}

QByteArray VoiceWavImage(const QByteArray& samples)
{
    const auto size = static_cast<quint32>(samples.size());
    QByteArray wav("RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes plus the samples.
    AppendLE(wav, 36 + size, 4);
    wav.append("WAVEfmt ");
    AppendLE(wav, 16, 4);          // fmt chunk size
    AppendLE(wav, 1, 2);           // PCM
    AppendLE(wav, 1, 2);           // mono
    AppendLE(wav, kVoiceRate, 4);  // samples per second
    AppendLE(wav, kVoiceRate, 4);  // bytes per second
    AppendLE(wav, 1, 2);           // block align
    AppendLE(wav, 8, 2);           // bits per sample
    wav.append("data");
    AppendLE(wav, size, 4);
    return wav + samples;
}
