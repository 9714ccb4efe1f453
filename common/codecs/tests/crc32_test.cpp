/*
 * Tests the CRC-32 routines against zlib: the standard reflected CRC on random buffers of several
 * lengths and alignments, incremental updates through one register, the lookup table and its check
 * value, an MSB-first form with a chosen preset and polynomial, and a CRC over a whole QIODevice
 * that puts the read position back and reports read errors.
 */
#include "common/codecs/crc32.h"
#include "test_support/common/random_bytes_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

// zlib's crc32 is the reference for the standard CRC-32 throughout.
namespace {
// crc32_z with initial value 0 gives the finished standard CRC, with preset and final complement
// included.
quint32 ZlibCrc32(QByteArrayView data)
{
    return static_cast<quint32>(
        crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<z_size_t>(data.size())));
}

// The MSB-first CRC equals the reflected one run over bit-reversed bytes, read back bit-reversed.
// With preset 0xFFFFFFFF and no final complement that is zlib's result complemented.
quint32 ZlibMpeg2Crc32(QByteArrayView data)
{
    // Reverses the bit order of each byte: bit 0 of the input becomes bit 7 of the output.
    QByteArray mirrored(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) {
        quint8 in = static_cast<quint8>(data[i]);
        quint8 out = 0;
        for (int bit = 0; bit < 8; ++bit) {
            out = static_cast<quint8>(out << 1 | ((in >> bit) & 1u));
        }
        mirrored[i] = static_cast<char>(out);
    }
    // Complementing undoes zlib's final inversion, leaving the raw register, which is then
    // bit-reversed as a whole.
    const quint32 reflected = ~ZlibCrc32(mirrored);
    quint32 result = 0;
    for (int bit = 0; bit < 32; ++bit) {
        result = result << 1 | ((reflected >> bit) & 1u);
    }
    return result;
}

// Lengths just below, at and above 8, 80 and 4096, plus 1 MiB, combined with odd offsets below,
// place buffer edges at varied alignments.
constexpr qsizetype kLengths[] = {0, 1, 3, 7, 8, 9, 15, 79, 80, 81, 120, 4095, 4096, 4097, 1024 * 1024};
constexpr quint32 kMpeg2Polynomial = 0x04C11DB7u;
} // namespace

TEST(Crc32, CheckValuesOfBothForms)
{
    EXPECT_EQ(CalcCrc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CalcCrc32(QByteArray()), 0x00000000u);
    EXPECT_EQ(CalcCrc32Msb("123456789", 0xFFFFFFFFu, kMpeg2Polynomial), 0x0376E6E7u);
    EXPECT_EQ(CalcCrc32Msb("123456789", 0, kMpeg2Polynomial), 0x89A1897Fu);
    // The MSB-first form gives no value for empty input, whereas the standard form gives 0.
    EXPECT_EQ(CalcCrc32Msb(QByteArray(), 0xFFFFFFFFu, kMpeg2Polynomial), std::nullopt);
}

TEST(Crc32, MatchesZlibOnRandomBuffersAtEveryAlignment)
{
    const QByteArray pool = RandomBytes(1024 * 1024 + 8, 1);
    for (const qsizetype length : kLengths) {
        for (const qsizetype offset : {0, 1, 3, 5}) {
            const QByteArrayView data(pool.constData() + offset, length);
            EXPECT_EQ(CalcCrc32(data), ZlibCrc32(data)) << "length " << length << " offset " << offset;
        }
    }
}

TEST(Crc32, PiecesThroughOneRegisterGiveTheWholeCrc)
{
    const QByteArray data = RandomBytes(100, 2);
    for (qsizetype split = 0; split <= data.size(); ++split) {
        // AddBytesToCrc32 takes and returns the raw register: start at 0xFFFFFFFF, feed the pieces
        // in order and complement at the end; every split from 0 to 100 must match.
        const quint32 first = AddBytesToCrc32(0xFFFFFFFFu, QByteArrayView(data).first(split));
        EXPECT_EQ(~AddBytesToCrc32(first, QByteArrayView(data).sliced(split)), ZlibCrc32(data)) << split;
    }
}

TEST(Crc32, TableIsZlibsAndCarriesItsCheckValue)
{
    const z_crc_t* zlibTable = get_crc_table();
    Crc32Table reference{};
    std::copy(zlibTable, zlibTable + 256, reference.begin());
    EXPECT_EQ(StandardCrc32Table(), reference);
    EXPECT_EQ(Crc32TableCheckValue(reference), 0x6FCF9E13u);
    // Flipping one bit in any of these four entries must change the check value.
    for (const std::size_t entry : {0u, 1u, 128u, 255u}) {
        Crc32Table corrupted = reference;
        corrupted[entry] ^= 0x00010000u;
        EXPECT_NE(Crc32TableCheckValue(corrupted), 0x6FCF9E13u) << entry;
    }
}

TEST(Crc32Msb, MatchesBitReversedZlibOnRandomBuffers)
{
    const QByteArray pool = RandomBytes(1024 * 1024, 3);
    for (const qsizetype length : kLengths) {
        if (length == 0) {
            continue;
        }
        const QByteArrayView data = QByteArrayView(pool).first(length);
        EXPECT_EQ(CalcCrc32Msb(data, 0xFFFFFFFFu, kMpeg2Polynomial), ZlibMpeg2Crc32(data)) << length;
    }
}

TEST(StreamCrc32, CoversTheWholeContentWhateverThePositionAndKeepsIt)
{
    QByteArray content = RandomBytes(40000, 4);
    QBuffer buffer(&content);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // At the start, middle and end positions the CRC must cover the whole content, and the
    // position must be restored afterwards.
    for (const qint64 position : {qint64{0}, qint64{12345}, qint64{40000}}) {
        ASSERT_TRUE(buffer.seek(position));
        const StreamCrc32 result = CalcStreamCrc32(buffer);
        EXPECT_EQ(result.crc, ZlibCrc32(content));
        EXPECT_FALSE(result.readError);
        EXPECT_EQ(buffer.pos(), position);
    }
}

TEST(StreamCrc32, EmptyStreamGivesZeroWithoutError)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const StreamCrc32 result = CalcStreamCrc32(buffer);
    // Empty content gives 0, the standard CRC of no bytes.
    EXPECT_EQ(result.crc, 0u);
    EXPECT_FALSE(result.readError);
}

TEST(StreamCrc32, ReadsAFileOnDiskInChunks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray content = RandomBytes(1622020, 5);  // a full voice-message file
    QFile file(dir.filePath(QStringLiteral("voice.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const StreamCrc32 result = CalcStreamCrc32(file);
    EXPECT_EQ(result.crc, ZlibCrc32(content));
    EXPECT_FALSE(result.readError);
}

TEST(StreamCrc32, UnreadableStreamReportsReadError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file opened write-only cannot be read, and that must show up as readError.
    QFile file(dir.filePath(QStringLiteral("write-only.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("some bytes"), 10);
    ASSERT_TRUE(file.flush());
    EXPECT_TRUE(CalcStreamCrc32(file).readError);
}
