/*
 * Holds the voice-message file as a list of fixed-size slots, converts between those slots and WAV
 * images of the PSTN communicator's messages, and saves or loads the slots with a trailing CRC.
 * BuildFromMessages and ImportToMessages convert plain image lists, while BuildFromPanel and
 * ImportToPanel fetch the communicator's images and write them back. The constructor and
 * BuildFromMessages both make at least slot 0, which LoadFile writes without checking. Failures
 * leave their text in errorInfo_.
 */
#include "panel_link/files/qv736_audio_file.h"

#include "common/codecs/crc32.h"
#include "panel_link/files/whole_file.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv736p.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

static_assert(FieldsTile(kAudioSlotLayout, TQV736AudioFile::kSlotHeaderSize));

namespace {
constexpr int kCrcSize = 4;
// The shortest WAV image that can hold a header and a "data" chunk.
constexpr int kMinimumWavSize = 44;
// The size of a WAV "data" chunk, after its four-letter name.
constexpr FileField kWavDataSize{"data size", 4, 4, ByteOrder::LittleEndian};

const FileField& Row(AudioSlotField field)
{
    return kAudioSlotLayout[static_cast<int>(field)];
}

void AppendLE(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>(value >> (8 * i)));
}

const QString kNoPstnText = QStringLiteral("The panel does not contain a pstn communicator");

QList<QByteArray> WavImagesOf(const TQV733Pstn& pstn)
{
    QList<QByteArray> wavImages;
    for (const auto& message : pstn.VoiceMessages())
        wavImages.append(message->wavData);
    return wavImages;
}
} // namespace

TQV736AudioFile::TQV736AudioFile(std::uint8_t numMessages)
{
    // Slot sizes follow the index: zero messages still give one slot of 98304 bytes, and three
    // give 98304 + 2 × 49152.
    const int count = std::max<int>(numMessages, 1);
    for (int idx = 0; idx < count; ++idx)
        slots_.append(QByteArray(SlotSize(idx), '\0'));
}

QByteArray TQV736AudioFile::GetMessage(std::uint8_t idx)
{
    if (idx >= slots_.size()) {
        errorInfo_ = QStringLiteral("Message index ") + QString::number(idx) + QStringLiteral(" beyond the end of file");
        return {};
    }
    return slots_[idx];
}

QByteArray TQV736AudioFile::Samples(std::uint8_t idx) const
{
    if (idx >= slots_.size())
        return {};
    const quint64 announced = ReadFileField(slots_[idx], Row(AudioSlotField::NumSamples));
    // NumSamples comes from the file, so it is capped at the slot's capacity, which also keeps the
    // slice inside the slot: 0xFFFFFFFF in slot 1 yields 48000 samples.
    const auto count = static_cast<qsizetype>(std::min<quint64>(announced, SlotCapacity(idx)));
    return slots_[idx].mid(kSlotHeaderSize, count);
}

void TQV736AudioFile::BuildFromMessages(const QList<QByteArray>& wavImages)
{
    slots_.clear();
    for (int idx = 0; idx < std::max<qsizetype>(wavImages.size(), 1); ++idx) {
        QByteArray slot(SlotSize(idx), '\0');
        slot.replace(Row(AudioSlotField::ID).offset, Row(AudioSlotField::ID).width, "TAF");
        WriteFileField(slot, Row(AudioSlotField::Compression), 0);
        const QByteArray wav = idx < wavImages.size() ? wavImages[idx] : QByteArray();
        const qsizetype dataAt = wav.size() >= kMinimumWavSize ? wav.indexOf("data") : -1;
        if (dataAt >= 0) {
            const quint64 announced = ReadFileField(wav, kWavDataSize, dataAt);
            // The samples start after the four-letter name and the four-byte size. Example: "data"
            // at 36, announced 1000, image 1044 bytes gives samplesAt 44, held 1000, and 1000
            // samples for slot 1 (the least of 1000, 48000 and 1000).
            const qsizetype samplesAt = dataAt + 8;
            const qsizetype held = std::max<qsizetype>(wav.size() - samplesAt, 0);
            const qsizetype count = static_cast<qsizetype>(
                std::min<quint64>({announced, static_cast<quint64>(SlotCapacity(idx)), static_cast<quint64>(held)}));
            WriteFileField(slot, Row(AudioSlotField::NumSamples), static_cast<quint64>(count));
            slot.replace(kSlotHeaderSize, count, wav.mid(samplesAt, count));
        }
        slots_.append(slot);
    }
}

bool TQV736AudioFile::BuildFromPanel(const TQV736P* ThePanel)
{
    const TQV733Pstn* pstn = ThePanel != nullptr ? ThePanel->CommunicatorPSTN() : nullptr;
    if (pstn == nullptr) {
        errorInfo_ = kNoPstnText;
        return false;
    }
    BuildFromMessages(WavImagesOf(*pstn));
    return true;
}

bool TQV736AudioFile::ImportToPanel(TQV736P* ThePanel)
{
    TQV733Pstn* pstn = ThePanel != nullptr ? ThePanel->CommunicatorPSTN() : nullptr;
    if (pstn == nullptr) {
        errorInfo_ = kNoPstnText;
        return false;
    }
    QList<QByteArray> wavImages = WavImagesOf(*pstn);
    ImportToMessages(wavImages);
    // ImportToMessages changed only the copied list, so each image is written back to the message
    // at the same position. The list was built from these messages and keeps its size, so
    // positions agree.
    for (qsizetype k = 0; k < wavImages.size(); ++k)
        pstn->VoiceMessages()[static_cast<std::size_t>(k)]->wavData = wavImages[k];
    return true;
}

QByteArray TQV736AudioFile::WavImage(const QByteArray& samples)
{
    const auto size = static_cast<quint32>(samples.size());
    QByteArray wav("RIFF");
    // The RIFF size counts everything after its own field: 4 for "WAVE", 26 for the fmt chunk with
    // its header, and 8 for the data chunk header. So 1000 samples give 1038 and a 1046-byte
    // image.
    AppendLE(wav, size + 38, 4);
    wav.append("WAVEfmt ");
    AppendLE(wav, 18, 4);     // fmt chunk size
    AppendLE(wav, 1, 2);      // PCM
    AppendLE(wav, 1, 2);      // mono
    AppendLE(wav, 8000, 4);   // samples per second
    AppendLE(wav, 8000, 4);   // bytes per second
    AppendLE(wav, 1, 2);      // block align
    AppendLE(wav, 8, 2);      // bits per sample
    AppendLE(wav, 0, 2);      // extra size
    wav.append("data");
    AppendLE(wav, size, 4);
    return wav + samples;
}

void TQV736AudioFile::ImportToMessages(QList<QByteArray>& wavImages) const
{
    const qsizetype count = std::min(wavImages.size(), slots_.size());
    for (qsizetype idx = 0; idx < count; ++idx) {
        const QByteArray samples = Samples(static_cast<std::uint8_t>(idx));
        wavImages[idx] = samples.isEmpty() ? QByteArray() : WavImage(samples);
    }
}

bool TQV736AudioFile::SaveFile(const QString& fileName)
{
    errorInfo_.clear();
    fileName_ = fileName;
    // The slots are joined in order with no separator, so the file is 98304 + (N - 1) × 49152
    // bytes plus 4 CRC bytes: three slots give 196612.
    QByteArray bytes = slots_.join();
    const quint32 crc = CalcCrc32(bytes);
    bytes.resize(bytes.size() + kCrcSize);
    // The CRC covers the joined slots only and is stored big-endian in the four bytes just added.
    qToBigEndian(crc, reinterpret_cast<uchar*>(bytes.data()) + bytes.size() - kCrcSize);
    if (!WriteWholeFile(fileName, bytes)) {
        errorInfo_ = QStringLiteral("Unable to save Audio File ") + fileName;
        return false;
    }
    return true;
}

bool TQV736AudioFile::LoadFile(const QString& fileName)
{
    errorInfo_.clear();
    if (!QFile::exists(fileName)) {
        errorInfo_ = QStringLiteral("Audio File not found ") + fileName;
        return false;
    }
    fileName_ = fileName;
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        errorInfo_ = QStringLiteral("unable to load Audio File ") + fileName;
        return false;
    }
    // Slot 0 must be whole before any byte of it is trusted.
    if (bytes.size() < kFirstSlotSize + kCrcSize) {
        errorInfo_ = QStringLiteral("Audio File ") + fileName + QStringLiteral(" too short");
        return false;
    }
    const QByteArrayView content = QByteArrayView(bytes).first(bytes.size() - kCrcSize);
    if (CalcCrc32(content) != qFromBigEndian<quint32>(bytes.constData() + content.size())) {
        errorInfo_ = QStringLiteral("CRC error for Audio File ") + fileName;
        return false;
    }
    slots_[0] = content.first(kFirstSlotSize).toByteArray();
    for (qsizetype idx = 1; idx < slots_.size(); ++idx) {
        // Slot k (from 1) starts after slot 0 and k - 1 smaller slots: slot 2 starts at 98304 +
        // 49152 = 147456 and needs the content to reach 196608 bytes.
        const qsizetype start = kFirstSlotSize + (idx - 1) * kSlotSize;
        // Content ending part-way through a slot loads none of that slot, and bytes past the last
        // slot are ignored.
        if (content.size() >= start + kSlotSize) {
            slots_[idx] = content.sliced(start, kSlotSize).toByteArray();
        } else {
            errorInfo_ += QStringLiteral("Audio File ") + fileName + QStringLiteral(" message #") + QString::number(idx)
                + QStringLiteral(" not loaded");
        }
    }
    return true;
}
