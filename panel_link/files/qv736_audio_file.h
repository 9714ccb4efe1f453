#pragma once
// The voice-message file of the thumb drive: the PSTN communicator's voice messages as the
// panel plays them, 8-bit unsigned PCM, mono, 8000 samples per second. Never enciphered.
//
//   slot 0             98304 bytes (up to 96000 samples, 12 s)
//   slots 1 to N-1     49152 bytes each (up to 48000 samples, 6 s)
//   CRC-32             4 bytes, big-endian, of every byte before it
//
// Each slot: kAudioSlotLayout, then the samples, then zero bytes up to the slot's size.
#include "panel_link/files/file_field.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class TQV736P;

// The fields of a slot ahead of its samples, in field order.
enum class AudioSlotField { ID, Compression, NumSamples };

inline constexpr FileField kAudioSlotLayout[] = {
    {"ID", 0, 3, ByteOrder::BigEndian},          // "TAF"
    {"Compression", 3, 1, ByteOrder::BigEndian}, // 0
    {"NumSamples", 4, 4, ByteOrder::LittleEndian},
};

class TQV736AudioFile
{
public:
    static constexpr int kSlotHeaderSize = 8;
    static constexpr int kFirstSlotSize = 98304;
    static constexpr int kSlotSize = 49152;
    static constexpr int kFirstSlotSamples = 96000;
    static constexpr int kSlotSamples = 48000;

    // Slot 0 and numMessages - 1 further slots, all zero (at least slot 0).
    explicit TQV736AudioFile(std::uint8_t numMessages);

    std::uint8_t CountAvailableEntries() const { return static_cast<std::uint8_t>(slots_.size()); }
    // The whole slot; beyond the last slot ErrorInfo says so and the result is empty.
    QByteArray GetMessage(std::uint8_t idx);
    // The samples a slot holds, at most its capacity whatever NumSamples says.
    QByteArray Samples(std::uint8_t idx) const;

    // One slot per voice message (WAV images, message 0 first), each holding the samples of the
    // image's first "data" chunk, cut to the slot's capacity and to the bytes the image holds.
    // An image shorter than 44 bytes or without "data" gives an empty slot.
    void BuildFromMessages(const QList<QByteArray>& wavImages);
    // The same from the voice messages of the panel's PSTN communicator; without a panel or
    // communicator ErrorInfo says "The panel does not contain a pstn communicator" and the
    // result is false.
    bool BuildFromPanel(const TQV736P* ThePanel);
    // Rebuilds the voice messages from the slots: an empty slot empties its message, any other
    // gives it a 46-byte WAV header and the slot's samples. Messages without a slot are left
    // as they are.
    void ImportToMessages(QList<QByteArray>& wavImages) const;
    // The same into the voice messages of the panel's PSTN communicator (refused as above).
    bool ImportToPanel(TQV736P* ThePanel);

    // The WAV image the console makes of a slot's samples.
    static QByteArray WavImage(const QByteArray& samples);

    // Writes every slot and the CRC through a temporary file; "Unable to save Audio File <name>".
    bool SaveFile(const QString& fileName);
    // Reads and checks a file: "Audio File not found <name>", "unable to load Audio File
    // <name>", "Audio File <name> too short" (less than slot 0 and the CRC), "CRC error for
    // Audio File <name>". Slots the file does not hold keep their content and are reported
    // ("Audio File <name> message #<k> not loaded"), and the load still succeeds.
    bool LoadFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }
    const QString& ErrorInfo() const { return errorInfo_; }

private:
    static int SlotSize(int idx) { return idx == 0 ? kFirstSlotSize : kSlotSize; }
    static int SlotCapacity(int idx) { return idx == 0 ? kFirstSlotSamples : kSlotSamples; }

    QString fileName_;
    QList<QByteArray> slots_;  // Mex0 and Mex: slot 0 first
    QString errorInfo_;
};
