/*
 * Turns an audio file into mono float samples by running QAudioDecoder under a local event loop.
 * AppendMono averages each ready buffer to mono and appends it. Decoding stops at the end, on an
 * error, or once maxSeconds were gathered. The result is then cut to exactly that length.
 */
#include "pages/options_comm_log/voice_message/audio_file_decoder.h"

#include "pages/options_comm_log/voice_message/voice_signal.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
// Appends the buffer's frames, each the mean of its channels.
void AppendMono(const QAudioBuffer& buffer, std::vector<float>& samples)
{
    const QAudioFormat format = buffer.format();
    const int channels = format.channelCount();
    const int bytesPerSample = format.bytesPerSample();
    if (channels <= 0 || bytesPerSample <= 0)
        return;
    const char* data = buffer.constData<char>();
    const qsizetype frames = buffer.frameCount();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += format.normalizedSampleValue(data + (frame * channels + channel) * bytesPerSample);
        // For example, a stereo frame of 0.5 and -0.1 gives 0.2.
        samples.push_back(sum / static_cast<float>(channels));
    }
}
} // namespace

bool DecodeAudioFile(const QString& path, double maxSeconds, const std::function<void(int percent)>& progress,
                     SDecodedAudio& decoded, QString& error)
{
    // The output is reset first, so a failed call leaves no samples from an earlier one.
    decoded = {};
    QAudioDecoder decoder;
    if (!decoder.isSupported()) {
        error = QStringLiteral("No audio decoder is installed");
        return false;
    }
    // Asked for the panel's rate and one channel; whatever the decoder gives is converted.
    QAudioFormat wanted;
    wanted.setSampleRate(kVoiceRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Float);
    decoder.setAudioFormat(wanted);
    decoder.setSource(QUrl::fromLocalFile(path));

    QEventLoop loop;
    QString failure;
    // A decoder may finish or fail inside start(), before the loop runs.
    bool done = false;
    const auto finish = [&] {
        done = true;
        loop.quit();
    };
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        if (!buffer.isValid())
            return;
        // The rate comes from the first buffer actually delivered, because later steps resample
        // from it.
        if (decoded.rateHz == 0)
            decoded.rateHz = buffer.format().sampleRate();
        AppendMono(buffer, decoded.samples);
        const double seconds = decoded.rateHz > 0 ? static_cast<double>(decoded.samples.size()) / decoded.rateHz : 0;
        const qint64 duration = decoder.duration();
        if (progress && duration > 0)
            progress(static_cast<int>(std::clamp<qint64>(buffer.startTime() / 10 / duration, 0, 100)));
        if (seconds >= maxSeconds) {
            decoder.stop();
            finish();
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, finish);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        failure = decoder.errorString();
        decoder.stop();
        finish();
    });
    decoder.start();
    // A quit() issued inside start() comes before exec() runs and would not end it, so the flag
    // skips the loop instead.
    if (!done)
        loop.exec();

    if (decoded.rateHz > 0) {
        // The last buffer can pass the limit. With 6 seconds at 44100 Hz, 264600 samples are kept.
        const auto kept = static_cast<std::size_t>(std::ceil(maxSeconds * decoded.rateHz));
        if (decoded.samples.size() > kept)
            decoded.samples.resize(kept);
    }
    // An error after some sound was decoded still returns true with that sound. The error text is
    // used only when nothing usable came.
    if (decoded.samples.empty() || decoded.rateHz <= 0) {
        error = failure.isEmpty() ? QStringLiteral("The file holds no sound the installed decoders can read") : failure;
        return false;
    }
    if (progress)
        progress(100);
    return true;
}
