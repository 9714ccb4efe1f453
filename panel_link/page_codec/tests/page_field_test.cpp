/*
 * Checks the table-driven page codec against fixed byte images. Each layout is a constexpr array
 * of field descriptors that binds a record member to an offset and a coding. FieldsFit checks at
 * compile time that a table ends within a given page length. WritePageFields and ReadPageFields
 * walk the same table in the two directions, and DifferingFields walks it again to name the fields
 * in which two pages disagree. Three sample records cover whole numbers, bits of one byte, bits of
 * a wider word, arrays, optional texts and nested groups, while text coding and the page checksum
 * are tested on their own.
 */
#include "panel_link/page_codec/page_checksum.h"
#include "panel_link/page_codec/page_field.h"

#include <gtest/gtest.h>

namespace {
// Stored as one byte by its position in the enum, so Auto lands in the page as 02 at byte 10.
enum class Mode : quint8 { Off, On, Auto };

struct SSampleRecord {
    quint32 delay = 0;
    quint32 wide = 0;
    quint32 mask = 0;
    bool flag = false;
    quint32 twoBits = 0;
    Mode mode = Mode::Off;
    std::array<quint32, 3> zones{};
    QString name;
    // An empty optional is not written, so its bytes keep what the page already held: FF in the
    // first test, blanks in the second.
    std::array<std::optional<QString>, 2> labels;

    friend bool operator==(const SSampleRecord&, const SSampleRecord&) = default;
};

// Flag and twoBits share byte 9, each owning only its own bits. The three BE16 zones fill bytes 11
// to 16, and the two 4-byte labels start at 23 and 27.
constexpr std::array kSampleLayout{
    NumberField<&SSampleRecord::delay>(0, FieldKind::BE16),
    NumberField<&SSampleRecord::wide>(2, FieldKind::BE24),
    NumberField<&SSampleRecord::mask>(5, FieldKind::LE32),
    BitsField<&SSampleRecord::flag>(9, 7),
    BitsField<&SSampleRecord::twoBits>(9, 2, 2),
    NumberField<&SSampleRecord::mode>(10, FieldKind::Byte),
    NumberField<&SSampleRecord::zones>(11, FieldKind::BE16, 2),
    TextField<&SSampleRecord::name>(17, 6, PageTextCode::Lcd),
    TextField<&SSampleRecord::labels>(23, 4, PageTextCode::Lcd, 4),
};
// The second label ends at byte 31 (23 + 4 + 4), so a 32-byte page holds the table and a 30-byte
// one does not.
static_assert(FieldsFit(kSampleLayout, 32));
static_assert(!FieldsFit(kSampleLayout, 30));

struct SBlock {
    quint32 first = 0;
    bool flag = false;
    friend bool operator==(const SBlock&, const SBlock&) = default;
};
// Offsets here count from the start of each block, not from the start of the page.
constexpr std::array kBlockLayout{
    NumberField<&SBlock::first>(0, FieldKind::BE16),
    BitsField<&SBlock::flag>(2, 0),
};

struct SBlocksRecord {
    quint32 head = 0;
    std::array<SBlock, 2> blocks{};
    friend bool operator==(const SBlocksRecord&, const SBlocksRecord&) = default;
};
// The blocks start at 2 and 6 and each spans 3 bytes (a BE16 word and a flag byte). The last block
// ends at 6 + 3 = 9, which is what the two checks below pin down.
constexpr std::array kBlocksLayout{
    NumberField<&SBlocksRecord::head>(0, FieldKind::Byte),
    GroupField<&SBlocksRecord::blocks, kBlockLayout>(2, 3, 4),
};
static_assert(FieldsFit(kBlocksLayout, 9));
static_assert(!FieldsFit(kBlocksLayout, 8));

struct SWordRecord {
    quint32 zone = 0;
    bool warning = false;
    quint32 connection = 0;
    std::array<bool, 3> disabled{};
    quint32 high = 0;
    quint32 low = 0;
    friend bool operator==(const SWordRecord&, const SWordRecord&) = default;
};
// Several fields share one big-endian word, each given by its first bit and a width, and the width
// is one bit when left out. High and low split a 24-bit word into bits 15 to 23 and 0 to 8, and
// bits 9 to 14 belong to no field.
constexpr std::array kWordLayout{
    WordBitsField<&SWordRecord::zone>(0, FieldKind::BitsBE16, 0, 10),
    WordBitsField<&SWordRecord::warning>(0, FieldKind::BitsBE16, 10),
    WordBitsField<&SWordRecord::connection>(0, FieldKind::BitsBE16, 13, 3),
    BitsField<&SWordRecord::disabled>(2, 1),
    WordBitsField<&SWordRecord::high>(3, FieldKind::BitsBE24, 15, 9),
    WordBitsField<&SWordRecord::low>(3, FieldKind::BitsBE24, 0, 9),
};
static_assert(FieldsFit(kWordLayout, 6));

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The values have distinct bytes, so a wrong byte order shows up in the image. Mask sets only its
// top and bottom bits, so reading LE32 as BE32 would move the 80 to the other end.
SSampleRecord Sample()
{
    SSampleRecord record;
    record.delay = 0x1234;
    record.wide = 0xABCDEF;
    record.mask = 0x80000001;
    record.flag = true;
    record.twoBits = 3;
    record.mode = Mode::Auto;
    record.zones = {1, 0x0102, 0xFFFF};
    record.name = QStringLiteral("Hall");
    record.labels = {QStringLiteral("ABCDE"), std::nullopt};
    return record;
}
} // namespace

TEST(PageField, LaysOutEveryKindInItsByteOrder)
{
    // The FF fill makes every byte that no field writes visible in the expected image.
    QByteArray page(32, '\xFF');
    page[9] = 0x13; // bits a field does not own stay
    WritePageFields(kSampleLayout, Sample(), page);
    // Byte 9 is 0x13 | 0x80 (flag) | 0x0C (twoBits 3) = 0x9F. "Hall" gets two blanks up to 6
    // bytes, and "ABCDE" is cut to "ABCD". The empty second label leaves bytes 27 to 30 at FF.
    EXPECT_EQ(page.toHex(' '), Hex("12 34 AB CD EF 01 00 00 80 9F 02 00 01 01 02 FF FF 48 61 6C 6C 20 20 "
                                   "41 42 43 44 FF FF FF FF FF")
                                   .toHex(' '));
}

TEST(PageField, ReadsBackWhatItWrote)
{
    // With a blank fill, the label that is never written reads back as four blanks.
    QByteArray page(32, ' ');
    const SSampleRecord written = Sample();
    WritePageFields(kSampleLayout, written, page);
    SSampleRecord read;
    ReadPageFields(kSampleLayout, page, read);
    SSampleRecord expected = written;
    expected.name = QStringLiteral("Hall  "); // the blanks of the field stay
    expected.labels = {QStringLiteral("ABCD"), QStringLiteral("    ")};
    EXPECT_EQ(read, expected);
}

TEST(PageField, KeepsTheLowBitsOfAWideValueAndNeverSpillsABitField)
{
    QByteArray page(32, '\0');
    SSampleRecord record;
    // Only the low 16 bits of 0x12345678 fit in BE16, giving 56 78. TwoBits 0xFF is masked to 3,
    // so byte 9 gets 0x0C and nothing outside bits 2 and 3; flag is false, so bit 7 stays clear.
    record.delay = 0x12345678;
    record.twoBits = 0xFF;
    WritePageFields(kSampleLayout, record, page);
    EXPECT_EQ(page.first(2), Hex("56 78"));
    EXPECT_EQ(static_cast<quint8>(page[9]), 0x0C);
}

TEST(PageField, WritesFromAnOffset)
{
    QByteArray page(40, '\0');
    // The base offset 8 is added to every field offset, so the 32-byte table ends exactly at byte
    // 40.
    WritePageFields(kSampleLayout, Sample(), page, 8);
    EXPECT_EQ(page.sliced(8, 2), Hex("12 34"));
    SSampleRecord read;
    ReadPageFields(kSampleLayout, page, read, 8);
    EXPECT_EQ(read.zones, Sample().zones);
}

TEST(PageField, LaysOutRecordsInsideRecords)
{
    // Block 0 sets bit 0 of EE, giving EF at byte 4. Block 1's false flag clears a bit that EE
    // already has clear, so byte 8 stays EE, and bytes 1 and 5 belong to no field.
    const SBlocksRecord record{7, {SBlock{0x0102, true}, SBlock{0x0304, false}}};
    QByteArray page(9, '\xEE');
    WritePageFields(kBlocksLayout, record, page);
    EXPECT_EQ(page, Hex("07 EE 01 02 EF EE 03 04 EE"));
    SBlocksRecord read;
    ReadPageFields(kBlocksLayout, page, read);
    EXPECT_EQ(read, record);
}

TEST(PageField, LaysOutBitFieldsOfWordsAndBitArrays)
{
    const SWordRecord record{0x3FF, true, 5, {true, false, true}, 0x101, 0x1FF};
    QByteArray page(6, '\0');
    WritePageFields(kWordLayout, record, page);
    // 5 x 8192 + 0x400 + 0x3FF; disabled at bits 1 and 3; 0x101 x 32768 + 0x1FF.
    EXPECT_EQ(page, Hex("A7 FF 0A 80 81 FF"));
    SWordRecord read;
    // The round trip works because no two fields share a bit.
    ReadPageFields(kWordLayout, page, read);
    EXPECT_EQ(read, record);
}

TEST(PageText, CodesEachKindOfTextField)
{
    // The field holds the exact 5-byte encoding. ReadBack is what decoding that field gives,
    // padding included where the kind keeps it.
    struct Case {
        PageTextCode code;
        QString text;
        QByteArray field;
        QString readBack;
    };
    // Lcd cuts to the width and pads with blanks, and LcdUpToZero writes the same way. Ansi writes
    // é as the single byte E9 and pads with a blank. AnsiZeroFilled pads with zeros that decoding
    // drops, and it cuts "ABCDEFG" to five bytes.
    const Case cases[] = {
        {PageTextCode::Lcd, QStringLiteral("Zone one"), "Zone ", QStringLiteral("Zone ")},
        {PageTextCode::Lcd, QStringLiteral("Z1"), "Z1   ", QStringLiteral("Z1   ")},
        {PageTextCode::LcdUpToZero, QStringLiteral("Hall"), "Hall ", QStringLiteral("Hall ")},
        {PageTextCode::Ansi, QStringLiteral("Caf\u00e9"), "Caf\xe9 ", QStringLiteral("Caf\u00e9 ")},
        {PageTextCode::AnsiZeroFilled, QStringLiteral("Set"), QByteArray("Set\0\0", 5), QStringLiteral("Set")},
        {PageTextCode::AnsiZeroFilled, QStringLiteral("ABCDEFG"), "ABCDE", QStringLiteral("ABCDE")},
        // Read back as the system code page, so written in it: the euro sign is 0x80.
        {PageTextCode::AnsiZeroFilled, QStringLiteral("\u20ac5"), QByteArray("\x80" "5\0\0\0", 5), QStringLiteral("\u20ac5")},
    };
    for (const Case& c : cases) {
        // Every case encodes into a 5-byte field.
        EXPECT_EQ(EncodePageText(c.code, c.text, 5), c.field) << c.text.toStdString();
        EXPECT_EQ(DecodePageText(c.code, c.field), c.readBack) << c.text.toStdString();
    }
    // The zero-ended kinds stop at the first 0 byte.
    EXPECT_EQ(DecodePageText(PageTextCode::LcdUpToZero, QByteArray("Ab\0cd", 5)), QStringLiteral("Ab"));
    EXPECT_EQ(DecodePageText(PageTextCode::Ansi, QByteArray("Ab\0cd", 5)), QStringLiteral("Ab"));
}

TEST(PageChecksum, SealsAPageSoItSumsToZero)
{
    QByteArray page(64, '\0');
    // An all-zero page already sums to zero, so sealing leaves its last byte at 0.
    SealPage(page);
    EXPECT_EQ(page, QByteArray(64, '\0'));
    EXPECT_TRUE(PageSumIsZero(page));

    page[0] = 0x01;
    page[10] = static_cast<char>(0xFE);
    page[20] = 0x05;
    // 0x01 + 0xFE + 0x05 = 0x104, whose low byte is 4, so the last byte becomes 0x100 - 4 = 0xFC.
    SealPage(page);
    EXPECT_EQ(static_cast<quint8>(page[63]), 0xFC);
    EXPECT_TRUE(PageSumIsZero(page));
    // One flipped bit changes the sum by 2 to the power bit, which for bits 0 to 7 is never 0
    // modulo 256.
    for (int bit = 0; bit < 8; ++bit) {
        QByteArray flipped = page;
        flipped[33] = static_cast<char>(flipped[33] ^ (1 << bit));
        EXPECT_FALSE(PageSumIsZero(flipped)) << bit;
    }
}

// Two pages of a layout name the fields they differ in, elements and group members included.
TEST(PageField, DifferingFieldsAreNamed)
{
    SSampleRecord record;
    QByteArray page(32, '\0');
    // A default record with an empty name, so its six name bytes are blanks.
    WritePageFields(kSampleLayout, record, page);
    SSampleRecord changed = record;
    changed.delay = 9;
    changed.twoBits = 3;
    changed.zones[1] = 4;
    changed.name = QStringLiteral("HALL");
    QByteArray other = page;
    WritePageFields(kSampleLayout, changed, other);
    // Names follow table order, and an array element is named with its index, so only zones[1]
    // shows up.
    EXPECT_EQ(DifferingFields(kSampleLayout, page, other).join(u' ').toStdString(), "delay twoBits zones[1] name");
    EXPECT_TRUE(DifferingFields(kSampleLayout, page, page).isEmpty());
    // The 28-byte page lacks bytes 28 to 30 of the second label (bytes 27 to 30), so a field
    // running past the end of either page counts as differing. The first label (bytes 23 to 26)
    // still compares equal.
    EXPECT_EQ(DifferingFields(kSampleLayout, page, page.first(28)).join(u' ').toStdString(), "labels[1]");

    SBlocksRecord blocks;
    QByteArray blocksPage(9, '\0');
    WritePageFields(kBlocksLayout, blocks, blocksPage);
    blocks.blocks[1].flag = true;
    QByteArray otherBlocks = blocksPage;
    WritePageFields(kBlocksLayout, blocks, otherBlocks);
    // A field inside a group is named by the group element and the member name.
    EXPECT_EQ(DifferingFields(kBlocksLayout, blocksPage, otherBlocks).join(u' ').toStdString(), "blocks[1].flag");
}
