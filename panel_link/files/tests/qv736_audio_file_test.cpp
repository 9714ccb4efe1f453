/*
 * Tests TQV736AudioFile from end to end. WAV images are packed into fixed-size slots by
 * BuildFromMessages or BuildFromPanel, written with SaveFile, read back with LoadFile, and
 * unpacked as fresh WAV images by ImportToMessages or ImportToPanel. The helpers build WAV images
 * in the form a recorder writes them and hash their sample data. Python's wave module then opens
 * each unpacked image, so a standard reader confirms the result. The tests also fix the slot
 * sizes, the sample cap of each slot, and the exact ErrorInfo texts for short, damaged, missing
 * and unwritable files.
 */
#include "panel_link/files/qv736_audio_file.h"

#include "common/codecs/crc32.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv736p.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Stores the value least significant byte first, as WAV size fields keep it; for example, 8000
// (0x1F40) gives the bytes 40 1F 00 00.
QByteArray LE32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A WAV image as a recorder writes it: 44-byte header, optionally a chunk before "data", and a
// "data" chunk announcing `announced` samples followed by `samples`.
QByteArray Wav(const QByteArray& samples, quint32 announced, const QByteArray& chunkBefore = {})
{
    // The RIFF size is always 36 plus the sample count, even when chunkBefore is present, and
    // `announced` is independent of samples.size(). These images can therefore carry size fields
    // that disagree with their content, and the reader must still find the samples.
    return QByteArray("RIFF") + LE32(36 + static_cast<quint32>(samples.size())) + "WAVEfmt " + LE32(16)
        + QByteArray::fromHex("01000100401f0000401f000001000800") + chunkBefore + "data" + LE32(announced) + samples;
}

// Gives lower-case hex, the same form as hashlib's hexdigest, so the lines printed by Python
// compare byte for byte.
QByteArray Md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Python's wave module reads each file: channels, sample width, rate, frames and the MD5 of the
// frames, one line per file.
const QString kWaveReader = QStringLiteral(R"(
import sys, wave, hashlib
for path in sys.argv[1:]:
    with wave.open(path, 'rb') as w:
        frames = w.readframes(w.getnframes())
        print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes(), hashlib.md5(frames).hexdigest())
)");

// The file gets one slot per message. A failed save is reported through EXPECT with the file's
// ErrorInfo, but the path is returned anyway, so the caller's later checks still run.
QString SavedFile(const ScratchFolder& folder, const QList<QByteArray>& messages)
{
    TQV736AudioFile file(static_cast<std::uint8_t>(messages.size()));
    file.BuildFromMessages(messages);
    const QString path = folder.Path(QStringLiteral("voice.taf"));
    EXPECT_TRUE(file.SaveFile(path)) << file.ErrorInfo().toStdString();
    return path;
}

// Ten 0x80 bytes per image. The images fill unused slots and pre-fill import targets, so an import
// that empties a slot shows up as a change.
QList<QByteArray> SilentMessages(int count)
{
    return QList<QByteArray>(count, Wav(QByteArray(10, '\x80'), 10));
}
} // namespace

// Messages go into the file, come back as WAV images and open with Python's wave module.
TEST(AudioFile, MessagesTravelThroughTheFileAndOpenWithPythonWave)
{
    const ScratchFolder folder;
    // 100000 samples is more than any slot holds, so the result shows each slot's cap: 96000
    // samples in slot 0 and 48000 in slot 3.
    const QByteArray long12s = RandomBytes(100000, 1);
    QList<QByteArray> messages = SilentMessages(32);
    messages[0] = Wav(long12s, 100000);
    // A LIST chunk sits between "fmt " and "data", so the reader has to look past it to find the
    // samples.
    messages[1] = Wav(RandomBytes(8000, 2), 8000, QByteArray("LIST") + LE32(4) + "INFO");
    messages[2] = Wav(RandomBytes(500, 3), 600);  // announces more than it holds
    messages[3] = Wav(long12s, 100000);
    // Cut to 43 bytes, one short of the 44-byte header, so this slot must come back empty.
    messages[4] = Wav(QByteArray(), 0).first(43);
    messages[5] = QByteArray(200, 'x');  // no "data" chunk
    const QString path = SavedFile(folder, messages);
    // Slot 0 takes 98304 bytes, each of slots 1 to 31 takes 49152, and 4 bytes follow: 98304 + 31
    // × 49152 + 4 = 1622020. The damage test below likewise ends a file with a 4-byte CRC.
    EXPECT_EQ(ReadFileBytes(path).size(), 1622020);

    TQV736AudioFile loaded(32);
    ASSERT_TRUE(loaded.LoadFile(path)) << loaded.ErrorInfo().toStdString();
    EXPECT_TRUE(loaded.ErrorInfo().isEmpty());
    // The list is pre-filled with silent images, so the empty results for slots 4 and 5 prove that
    // the import overwrote them.
    QList<QByteArray> imported = SilentMessages(32);
    loaded.ImportToMessages(imported);
    EXPECT_TRUE(imported[4].isEmpty());
    EXPECT_TRUE(imported[5].isEmpty());

    // Slot 0 keeps the first 96000 samples of long12s and slot 3 only the first 48000. Message 2
    // keeps the 500 samples it holds, not the 600 it announces.
    const QList<QByteArray> expected = {long12s.first(96000), RandomBytes(8000, 2), RandomBytes(500, 3),
                                        long12s.first(48000)};
    QStringList wavPaths;
    for (int i = 0; i < expected.size(); ++i) {
        wavPaths.append(folder.Path(QStringLiteral("m%1.wav").arg(i)));
        WriteFileBytes(wavPaths.last(), imported[i]);
    }
    // Python prints one line per path, in order; the size check guards the index loop below.
    const QList<QByteArray> lines = RunPython(kWaveReader, wavPaths).trimmed().split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Python must report one channel, one byte per sample, a rate of 8000, the expected frame
        // count and the same frame hash. WavImage of the samples must also equal the imported
        // bytes exactly.
        EXPECT_EQ(lines[i], "1 1 8000 " + QByteArray::number(expected[i].size()) + ' ' + Md5(expected[i])) << i;
        EXPECT_EQ(imported[i], TQV736AudioFile::WavImage(expected[i]));
    }
}

TEST(AudioFile, SlotsCarryTheirMarkAndSampleCount)
{
    // With 49000 samples offered, slot 3 ends up as 49152 bytes: an 8-byte mark carrying the
    // sample count, 48000 samples, then 1144 zero bytes.
    TQV736AudioFile file(4);
    QList<QByteArray> messages = SilentMessages(4);
    messages[3] = Wav(RandomBytes(49000, 4), 49000);
    file.BuildFromMessages(messages);
    const QByteArray slot3 = file.GetMessage(3);
    ASSERT_EQ(slot3.size(), 49152);
    EXPECT_EQ(slot3.first(8).toHex(), QByteArrayLiteral("54414600" "80bb0000"));  // "TAF", 0, 48000
    EXPECT_EQ(slot3.sliced(8 + 48000), QByteArray(1144, '\0'));
    // Slot 0 is twice the size of the other slots.
    EXPECT_EQ(file.GetMessage(0).size(), 98304);
    // Index 4 is past the four slots, so the call returns an empty array and sets ErrorInfo rather
    // than throwing.
    EXPECT_TRUE(file.GetMessage(4).isEmpty());
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Message index 4 beyond the end of file"));
}

TEST(AudioFile, FileOfFewerSlotsReportsTheMissingOnes)
{
    const ScratchFolder folder;
    const QString path = SavedFile(folder, SilentMessages(32));
    // The reader expects 33 slots but the file holds 32. LoadFile still succeeds and names the
    // missing slot by its zero-based index, 32.
    TQV736AudioFile loaded(33);
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("Audio File ") + path + QStringLiteral(" message #32 not loaded"));
    // The slots that are present still load, including the last one.
    EXPECT_EQ(loaded.Samples(31), QByteArray(10, '\x80'));
}

TEST(AudioFile, DamagedShortOrMissingFilesAreRefused)
{
    const ScratchFolder folder;
    const QString path = SavedFile(folder, SilentMessages(2));
    const QByteArray whole = ReadFileBytes(path);
    QByteArray flipped = whole;
    flipped[8] = static_cast<char>(flipped[8] ^ 0x40);  // one sample byte of slot 0
    // A CRC-correct file shorter than slot 0.
    const QByteArray shortContent = whole.first(50000);
    // 50000 bytes is less than slot 0's 98304. The big-endian CRC appended after the content is
    // correct, so this file is refused only for its length.
    QByteArray shortFile = shortContent + QByteArray(4, '\0');
    qToBigEndian(CalcCrc32(shortContent), shortFile.data() + shortContent.size());

    struct Case {
        QByteArray bytes;
        QString error;
    };
    // Each case rewrites the same path, so the error texts all name that path.
    const Case cases[] = {
        {flipped, QStringLiteral("CRC error for Audio File ") + path},
        {shortFile, QStringLiteral("Audio File ") + path + QStringLiteral(" too short")},
        {QByteArray(3, '\0'), QStringLiteral("Audio File ") + path + QStringLiteral(" too short")},
    };
    for (const Case& c : cases) {
        WriteFileBytes(path, c.bytes);
        TQV736AudioFile loaded(2);
        EXPECT_FALSE(loaded.LoadFile(path));
        EXPECT_EQ(loaded.ErrorInfo(), c.error);
        // A refused load keeps slot 0 at its full size, all zeros; nothing from the rejected file
        // is kept.
        EXPECT_EQ(loaded.GetMessage(0), QByteArray(98304, '\0'));
    }
    TQV736AudioFile loaded(2);
    const QString missing = folder.Path(QStringLiteral("missing.taf"));
    EXPECT_FALSE(loaded.LoadFile(missing));
    EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("Audio File not found ") + missing);
    TQV736AudioFile saved(1);
    // Saving into a folder that does not exist fails and puts the full path into ErrorInfo.
    EXPECT_FALSE(saved.SaveFile(folder.Path(QStringLiteral("no/such/folder/voice.taf"))));
    EXPECT_EQ(saved.ErrorInfo(), QStringLiteral("Unable to save Audio File ") + folder.Path(QStringLiteral("no/such/folder/voice.taf")));
}

// The PSTN communicator's voice messages go into a file and come back into another panel's.
TEST(AudioFile, VoiceMessagesOfThePstnCommunicatorTravelThroughTheFile)
{
    const ScratchFolder folder;
    const DrivePanels panels;
    const auto sourcePanel = panels.NewPanel();
    TQV733Pstn& source = *sourcePanel->CommunicatorPSTN();
    // Only messages 0 and 31 carry sound; the other 30 voice messages of the communicator stay
    // empty.
    source.VoiceMessage(0).wavData = Wav(RandomBytes(3000, 21), 3000);
    source.VoiceMessage(31).wavData = Wav(RandomBytes(60000, 22), 60000);
    // The file starts with one slot, but BuildFromPanel sizes it to the communicator's 32 voice
    // messages, as CountAvailableEntries shows.
    TQV736AudioFile built(1);
    ASSERT_TRUE(built.BuildFromPanel(sourcePanel.get()));
    EXPECT_EQ(built.CountAvailableEntries(), 32);
    const QString path = folder.Path(QStringLiteral("voice.taf"));
    ASSERT_TRUE(built.SaveFile(path));

    const auto targetPanel = panels.NewPanel();
    TQV733Pstn& target = *targetPanel->CommunicatorPSTN();
    // Slot 5 is empty in the file, so the import clears this message instead of keeping it.
    target.VoiceMessage(5).wavData = Wav(RandomBytes(10, 23), 10);  // emptied by the import
    TQV736AudioFile loaded(32);
    ASSERT_TRUE(loaded.LoadFile(path));
    ASSERT_TRUE(loaded.ImportToPanel(targetPanel.get()));
    EXPECT_EQ(target.VoiceMessage(0).wavData, TQV736AudioFile::WavImage(RandomBytes(3000, 21)));
    // The 60000 samples come back as 48000, the cap of every slot other than 0.
    EXPECT_EQ(target.VoiceMessage(31).wavData, TQV736AudioFile::WavImage(RandomBytes(60000, 22).first(48000)));
    EXPECT_TRUE(target.VoiceMessage(5).wavData.isEmpty());

    // A null panel is refused by both import and build, with the same text.
    EXPECT_FALSE(loaded.ImportToPanel(nullptr));
    EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("The panel does not contain a pstn communicator"));
    EXPECT_FALSE(built.BuildFromPanel(nullptr));
    EXPECT_EQ(built.ErrorInfo(), QStringLiteral("The panel does not contain a pstn communicator"));
}
