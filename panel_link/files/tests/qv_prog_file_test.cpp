/*
 * Tests TQVProgFile, whose 4096-byte header holds a 32-byte identity block and then a table of
 * 16-byte section entries, followed by a data area whose size the derived class sets. Each test
 * builds a container, usually through Container and FillSample, then sets fields, adds sections,
 * and saves with or without a key before loading into a fresh container. Saved files are then
 * changed byte by byte on disk to show which regions the CRC32 covers, and which message each
 * failed load leaves in ErrorInfo.
 */
#include "panel_link/files/qv_prog_file.h"

#include "common/codecs/crc32.h"
#include "common/settings/qv_exception.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A container with a data area of its own size, as the derived files make one.
class Container : public TQVProgFile
{
public:
    // A plain TQVProgFile reports DataSize -1 and has no data area, so the size is set before the
    // data is filled to it; the filler lets a load test start from bytes that differ from the
    // saved 0xFF.
    explicit Container(int dataSize, char filler = '\xFF')
    {
        SetDataSize(dataSize);
        MutableData() = QByteArray(dataSize, filler);
    }
};

// A container with three sections and a filled-in identity block.
void FillSample(TQVProgFile& file)
{
    file.SetIdentity(FatProgFileField::PanelType, 0x78B0);
    file.SetIdentity(FatProgFileField::Creator, 1);
    file.SetRawPanelId(QByteArrayLiteral("12\xB3" "4"));
    file.SetIdentity(FatProgFileField::Year, 2024);
    file.SetIdentity(FatProgFileField::Month, 5);
    // Sections take table slots 0, 1 and 2 in the order they are added; the last starts at 0x7F0,
    // and 0x7F0 + 16 = 0x800 ends exactly at the end of the 0x800 data area.
    ASSERT_TRUE(file.AddEntry(1, 0, RandomBytes(300, 1)));
    ASSERT_TRUE(file.AddEntry(2054, 0x400, RandomBytes(64, 2)));
    ASSERT_TRUE(file.AddEntry(253, 0x7F0, RandomBytes(16, 3)));
}

void FlipByte(const QString& path, qsizetype offset)
{
    QByteArray bytes = ReadFileBytes(path);
    // XOR with 0x01 flips only the lowest bit, so the byte always differs from what was saved.
    bytes[offset] = static_cast<char>(bytes[offset] ^ 0x01);
    WriteFileBytes(path, bytes);
}
} // namespace

TEST(ProgFile, NewContainerIsAllFilledAndEmpty)
{
    const TQVProgFile file;
    // A fresh header is 4096 bytes of 0xFF, so every slot reads as free and any id gives empty
    // data.
    EXPECT_EQ(file.TheFile().Header, QByteArray(4096, '\xFF'));
    EXPECT_EQ(file.CountAvailableEntries(), 0);
    EXPECT_TRUE(file.GetEntryData(0).isEmpty());
    EXPECT_TRUE(file.GetEntryData(253).isEmpty());
    EXPECT_EQ(file.DataSize(), -1);
}

TEST(ProgFile, IdentityFieldsSitAtTheirPlaces)
{
    TQVProgFile file;
    file.SetIdentity(FatProgFileField::PanelType, 0x78B0);
    file.SetIdentity(FatProgFileField::Year, 0x07E8);
    file.SetIdentity(FatProgFileField::Crc32, 0x11223344);
    file.SetIdentity(FatProgFileField::VerBuild, 9);
    file.SetRawPanelId(QByteArrayLiteral("AB\xC3" "D"));
    // Expected layout: PanelType 0x78B0 low byte first at bytes 0-1, the raw panel id at 4-7, Year
    // 0x07E8 high byte first at 8-9, Crc32 high byte first at 16-19 and VerBuild at byte 23; the
    // rest stays 0xFF.
    EXPECT_EQ(file.TheFile().Header.first(32).toHex(),
              QByteArrayLiteral("b078ffff4142c344" "07e8ffffffffffff" "11223344ffffff09" "ffffffffffffffff"));
    EXPECT_EQ(file.RawPanelId(), QByteArrayLiteral("AB\xC3" "D"));
}

TEST(ProgFile, AddEntryWritesTheTableAndTheData)
{
    Container file(0x800);
    FillSample(file);
    EXPECT_EQ(file.CountAvailableEntries(), 3);
    std::uint32_t id = 0, offset = 0, length = 0;
    file.GetEntryInfo(1, id, offset, length);
    EXPECT_EQ(id, 2054u);
    EXPECT_EQ(offset, 0x400u);
    EXPECT_EQ(length, 64u);
    // Slot 1 is bytes 48-63: id 2054 (0x806), offset 0x400 and length 0x40, each four bytes high
    // byte first, then four 0xFF bytes.
    EXPECT_EQ(file.TheFile().Header.mid(32 + 16, 16).toHex(), QByteArrayLiteral("00000806000004000000004" "0ffffffff"));
    EXPECT_EQ(file.GetEntryData(1), RandomBytes(64, 2));
    EXPECT_EQ(file.TheFile().Data.mid(0x400, 64), RandomBytes(64, 2));
    // Bytes just past the 64-byte section keep the filler, so AddEntry writes only the section's
    // own length.
    EXPECT_EQ(file.TheFile().Data.mid(0x440, 8), QByteArray(8, '\xFF'));
}

TEST(ProgFile, TableHoldsExactly254Entries)
{
    Container file(16);
    // (4096 - 32) / 16 = 254 slots fit after the identity block, so the 255th entry is refused.
    for (int i = 0; i < 254; ++i)
        ASSERT_TRUE(file.AddEntry(static_cast<std::uint32_t>(i), 0, QByteArray(1, 'x'))) << i;
    EXPECT_EQ(file.CountAvailableEntries(), 254);
    EXPECT_FALSE(file.AddEntry(999, 0, QByteArray(1, 'x')));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Not enough slots left in file"));
}

TEST(ProgFile, SectionMustEndInsideTheDataArea)
{
    struct Case {
        std::uint32_t offset;
        qsizetype length;
        bool accepted;
    };
    // With a 0x80 data area, offset + length must not pass 0x80; the last case sums to 0x8 when
    // wrapped in 32 bits, so it shows that the sum is not checked that way.
    const Case cases[] = {
        {0x70, 0x10, true},         // ends exactly at the end
        {0x71, 0x10, false},        // one byte past
        {0x80, 0, true},            // empty section at the very end
        {0xFFFFFFF8u, 0x10, false}, // would wrap in 32 bits
    };
    for (const Case& c : cases) {
        Container file(0x80);
        EXPECT_EQ(file.AddEntry(7, c.offset, QByteArray(c.length, 'a')), c.accepted) << c.offset;
        EXPECT_EQ(file.CountAvailableEntries(), c.accepted ? 1 : 0);
        if (!c.accepted) {
            EXPECT_EQ(file.ErrorInfo(), QStringLiteral("Entry data exceeds the file data size"));
        }
        EXPECT_EQ(file.TheFile().Data.size(), 0x80);
    }
}

TEST(ProgFile, SavedFileLoadsBackWithAndWithoutKey)
{
    const ScratchFolder folder;
    // An empty key saves in clear and kTestFileKey enciphers; the file is header plus data in both
    // cases.
    for (const QString& key : {QString(), kTestFileKey}) {
        Container saved(0x800);
        FillSample(saved);
        const QString path = folder.Path(QStringLiteral("file.bin"));
        ASSERT_TRUE(saved.SaveFile(path, key));
        EXPECT_EQ(ReadFileBytes(path).size(), 4096 + 0x800);

        // Zero filler rather than 0xFF, so equal data shows that every byte came from the file.
        Container loaded(0x800, '\0');
        ASSERT_TRUE(loaded.LoadFile(path, key)) << loaded.ErrorInfo().toStdString();
        EXPECT_EQ(loaded.TheFile().Header, saved.TheFile().Header);
        EXPECT_EQ(loaded.TheFile().Data, saved.TheFile().Data);
        EXPECT_EQ(loaded.GetEntryData(2), RandomBytes(16, 3));
        EXPECT_EQ(loaded.FileName(), path);
        EXPECT_TRUE(loaded.ErrorInfo().isEmpty());
    }
}

// openssl deciphers the file and Python's zlib checks its CRC: our cipher and CRC are not
// their own judges.
TEST(ProgFile, EncipheredFileDeciphersWithOpensslAndItsCrcChecksInPython)
{
    const ScratchFolder folder;
    Container file(0x800);
    FillSample(file);
    const QString path = folder.Path(QStringLiteral("file.bin"));
    ASSERT_TRUE(file.SaveFile(path, kTestFileKey));
    const QString plainPath = folder.Path(QStringLiteral("plain.bin"));
    RunTool(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
                                        QStringLiteral("-nopad"), QStringLiteral("-K"), kTestFileKey,
                                        QStringLiteral("-in"), path, QStringLiteral("-out"), plainPath});
    // Equal to header and data joined, so the whole file is enciphered without padding or extra
    // bytes.
    EXPECT_EQ(ReadFileBytes(plainPath), file.TheFile().Header + file.TheFile().Data);
    // Compares bytes 16-19, read high byte first, with zlib's CRC32 of everything from byte 32 on.
    const QByteArray verdict = RunPython(QStringLiteral(R"(
import sys, zlib
b = open(sys.argv[1], 'rb').read()
print(int.from_bytes(b[16:20], 'big') == zlib.crc32(b[32:]))
)"),
                                         {plainPath});
    EXPECT_EQ(verdict.trimmed(), QByteArrayLiteral("True"));
}

TEST(ProgFile, LoadRefusesFilesTooShortMissingOrNotWholeBlocks)
{
    const ScratchFolder folder;
    struct Case {
        qsizetype size;
        QString key;
        QString error;
    };
    // Size is checked before blocks: 4095 with a key still reports too short, and 4096 + 17 is not
    // a multiple of 16.
    const Case cases[] = {
        {4095, {}, QStringLiteral("File Size too short")},
        {0, {}, QStringLiteral("File Size too short")},
        {4095, kTestFileKey, QStringLiteral("File Size too short")},
        {4096 + 17, kTestFileKey, QStringLiteral("File Size is not a whole number of cipher blocks")},
    };
    for (const Case& c : cases) {
        const QString path = folder.Path(QStringLiteral("short.bin"));
        WriteFileBytes(path, QByteArray(c.size, '\xFF'));
        TQVProgFile file;
        EXPECT_FALSE(file.LoadFile(path, c.key));
        EXPECT_EQ(file.ErrorInfo(), c.error) << c.size;
    }
    TQVProgFile file;
    EXPECT_FALSE(file.LoadFile(folder.Path(QStringLiteral("missing.bin")), {}));
    EXPECT_EQ(file.ErrorInfo(), QStringLiteral("File load failed"));
}

TEST(ProgFile, BareHeaderLoadsWithAnEmptyDataArea)
{
    const ScratchFolder folder;
    Container saved(0);
    ASSERT_TRUE(saved.AddEntry(5, 0, {}));
    const QString path = folder.Path(QStringLiteral("bare.bin"));
    ASSERT_TRUE(saved.SaveFile(path, {}));
    Container loaded(0x10);
    // The file holds only the header; the load keeps DataSize 0x10 but leaves the data empty.
    ASSERT_TRUE(loaded.LoadFile(path, {})) << loaded.ErrorInfo().toStdString();
    EXPECT_TRUE(loaded.TheFile().Data.isEmpty());
    EXPECT_EQ(loaded.DataSize(), 0x10);
}

TEST(ProgFile, CrcCoversTableAndDataButNotIdentity)
{
    const ScratchFolder folder;
    struct Case {
        qsizetype offset;
        bool loads;
    };
    // Bytes below 32 are outside the checksum, so flipping the creator at 3 or the year at 9 still
    // loads; any byte from 32 on, in the table or the data, fails.
    const Case cases[] = {
        {9, true},            // the year
        {3, true},            // the creator
        {32, false},          // first entry's id
        {4095, false},        // last byte of the table
        {4096, false},        // first data byte
        {4096 + 0x7FF, false} // last data byte
    };
    for (const Case& c : cases) {
        Container file(0x800);
        FillSample(file);
        const QString path = folder.Path(QStringLiteral("crc.bin"));
        ASSERT_TRUE(file.SaveFile(path, {}));
        FlipByte(path, c.offset);
        Container loaded(0x800);
        EXPECT_EQ(loaded.LoadFile(path, {}), c.loads) << c.offset;
        if (!c.loads) {
            EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("CRC32 checksum error"));
        }
    }
}

TEST(ProgFile, LittleEndianCrcIsReportedAsSwapped)
{
    const ScratchFolder folder;
    Container file(0x800);
    FillSample(file);
    const QString path = folder.Path(QStringLiteral("swapped.bin"));
    ASSERT_TRUE(file.SaveFile(path, {}));
    QByteArray bytes = ReadFileBytes(path);
    // The correct CRC stored in reversed byte order gets its own message instead of a plain
    // mismatch.
    std::reverse(bytes.begin() + 16, bytes.begin() + 20);
    WriteFileBytes(path, bytes);
    Container loaded(0x800);
    EXPECT_FALSE(loaded.LoadFile(path, {}));
    EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("CRC32 scapotated!!"));
}

TEST(ProgFile, WrongOrMissingKeyFailsTheCrc)
{
    const ScratchFolder folder;
    Container file(0x800);
    FillSample(file);
    const QString path = folder.Path(QStringLiteral("keyed.bin"));
    ASSERT_TRUE(file.SaveFile(path, kTestFileKey));
    // Reading enciphered bytes in clear, or with another key, gives bytes whose CRC no longer
    // matches.
    for (const QString& key : {QString(), QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C")}) {
        Container loaded(0x800);
        EXPECT_FALSE(loaded.LoadFile(path, key));
        EXPECT_EQ(loaded.ErrorInfo(), QStringLiteral("CRC32 checksum error"));
    }
}

TEST(ProgFile, SectionPastTheEndOfALoadedFileIsCutShort)
{
    const ScratchFolder folder;
    Container file(0x100);
    ASSERT_TRUE(file.AddEntry(1, 0xF0, RandomBytes(16, 4)));
    const QString path = folder.Path(QStringLiteral("cut.bin"));
    ASSERT_TRUE(file.SaveFile(path, {}));
    // Rewrite the section's length to run far past the data area, and the CRC to match.
    QByteArray bytes = ReadFileBytes(path);
    // Bytes 40-43 are slot 0's length; the CRC over bytes 32 on is then rewritten high byte first,
    // so the checksum passes.
    bytes.replace(32 + 8, 4, QByteArray::fromHex("FFFFFF00"));
    bytes.replace(16, 4, QByteArray::fromHex(QByteArray::number(CalcCrc32(bytes.sliced(32)), 16).rightJustified(8, '0')));
    WriteFileBytes(path, bytes);
    Container loaded(0x100);
    ASSERT_TRUE(loaded.LoadFile(path, {})) << loaded.ErrorInfo().toStdString();
    // Offset 0xF0 in a 0x100 data area leaves 16 bytes, so the section is cut at the data end to
    // exactly the bytes saved.
    EXPECT_EQ(loaded.GetEntryData(0), RandomBytes(16, 4));
}

TEST(ProgFile, SaveRefusesABadKeyAndLeavesNoFile)
{
    const ScratchFolder folder;
    Container file(0x10);
    const QString path = folder.Path(QStringLiteral("never.bin"));
    // A malformed key throws before anything is written, so no file appears.
    EXPECT_THROW(file.SaveFile(path, QStringLiteral("not a key")), QvException);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_THROW(file.SaveFile(folder.Path(QStringLiteral("no/such/folder/x.bin")), {}), QvException);
}
