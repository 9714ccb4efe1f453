#include "panel_link/boards/intel_hex_image.h"

#include "common/settings/qv_exception.h"
#include "panel_link/boards/philips_lpc_arm7.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <gtest/gtest.h>

namespace {
QString Refusal(const QByteArray& hexText)
{
    try {
        (void)PeripheralImage::FromIntelHex(hexText);
    } catch (const QvException& error) {
        return error.text();
    }
    return {};
}

// Python's reading of the stamps: the eight vectors add up to 0, and each CRC area (CRC-32,
// polynomial 0x04C11DB7, initial 0, MSB first, no final complement) checks over its bytes with
// the CRC word taken as 0. Prints, one line each, the image stamped for the PSTN board (6) and
// for any other processor.
const QString kStampOracle = QStringLiteral(R"(
import sys
raw = open(sys.argv[1], 'rb').read()
def crc(data):
    r = 0
    for b in data:
        r ^= b << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) & 0xFFFFFFFF if r & 0x80000000 else (r << 1) & 0xFFFFFFFF
    return r
for areas in ([(0, 0x7FFF)], [(0, 0x6FFF), (0x7000, 0x7FFF)]):
    image = bytearray(raw)
    words = [int.from_bytes(image[4 * i:4 * i + 4], 'little') for i in range(8)]
    image[20:24] = ((-(sum(words) - words[5])) & 0xFFFFFFFF).to_bytes(4, 'little')
    for first, last in areas:
        image[last - 3:last + 1] = bytes(4)
        image[last - 3:last + 1] = crc(image[first:last + 1]).to_bytes(4, 'big')
    print(image.hex())
)");
} // namespace

// objcopy writes the HEX file of a random image; reading it back gives the same bytes.
TEST(IntelHexImage, ObjcopyHexOfARandomImageConvertsBackToTheSameBytes)
{
    const ScratchFolder folder;
    const QByteArray image = RandomBytes(PeripheralImage::kSize, 7);
    WriteFileBytes(folder.Path(QStringLiteral("image.bin")), image);
    RunTool(QStringLiteral("objcopy"), {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                                        QStringLiteral("ihex"), folder.Path(QStringLiteral("image.bin")),
                                        folder.Path(QStringLiteral("image.hex"))});
    EXPECT_EQ(PeripheralImage::FromIntelHex(ReadFileBytes(folder.Path(QStringLiteral("image.hex")))), image);
}

TEST(IntelHexImage, DamagedOrMisplacedRecordsAreRefusedNamingTheLine)
{
    struct Case {
        QByteArray hex;
        QString error;
    };
    const Case cases[] = {
        {":0400000001020304F2\n:0400040001020304F1\n", QStringLiteral("Intel HEX line 2: bad record checksum")},
        {":0400000001020304F2\r\n:04000400010203X4EE\r\n", QStringLiteral("Intel HEX line 2: not an Intel HEX record")},
        {"0400000001020304F2\n", QStringLiteral("Intel HEX line 1: not an Intel HEX record")},
        {":0500000001020304F1\n", QStringLiteral("Intel HEX line 1: byte count does not match the record")},
        {":047FFD000102030476\n", QStringLiteral("Intel HEX line 1: data outside the 32768-byte image")},
        {":020000040001F9\n:0400000001020304F2\n", QStringLiteral("Intel HEX line 2: data outside the 32768-byte image")},
        {":020000020800F4\n:0400000001020304F2\n", QStringLiteral("Intel HEX line 2: data outside the 32768-byte image")},
        {":0400000601020304EC\n", QStringLiteral("Intel HEX line 1: unknown record type")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.hex).toStdString(), c.error.toStdString()) << c.hex.constData();
}

TEST(IntelHexImage, AddressRecordsPlaceDataAndEndMarkersStopTheReading)
{
    const QByteArray hex = ":020000040000FA\n"          // upper address 0
                           ":020000020010EC\n"          // segment base 0x100
                           ":04000500AABBCCDDE9\n"      // at 0x105
                           ":0400000300001000E9\n"      // start segment address: skipped
                           ":00000001FF\n"
                           ":0400000001020304F2\n";     // after the end: not read
    const QByteArray image = PeripheralImage::FromIntelHex(hex);
    QByteArray expected(PeripheralImage::kSize, '\0');
    expected.replace(0x105, 4, QByteArray::fromHex("AABBCCDD"));
    EXPECT_EQ(image, expected);
    // Records beyond the flash, after an upper address of 0x00FF, end the reading unread.
    EXPECT_EQ(PeripheralImage::FromIntelHex(":020000040100F9\n:04000000010203FFFF\n"), QByteArray(PeripheralImage::kSize, '\0'));
}

TEST(IntelHexImage, BinFileCarriesVectorChecksumAndCrcsForEachProcessor)
{
    const ScratchFolder folder;
    const QByteArray low = RandomBytes(0x1000, 3);
    WriteFileBytes(folder.Path(QStringLiteral("low.bin")), low);
    const QString hexPath = folder.Path(QStringLiteral("low.hex"));
    RunTool(QStringLiteral("objcopy"), {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                                        QStringLiteral("ihex"), folder.Path(QStringLiteral("low.bin")), hexPath});
    const QByteArray unstampedImage = low + QByteArray(PeripheralImage::kSize - 0x1000, '\0');
    WriteFileBytes(folder.Path(QStringLiteral("raw.bin")), unstampedImage);
    const QList<QByteArray> oracle = RunPython(kStampOracle, {folder.Path(QStringLiteral("raw.bin"))}).split('\n');
    ASSERT_GE(oracle.size(), 2);
    for (const std::uint8_t index : {std::uint8_t{6}, std::uint8_t{1}}) {
        const QByteArray image = TPhilipsLpcARM7::BuildBinFromHex(hexPath, index);
        EXPECT_EQ(ReadFileBytes(hexPath + QStringLiteral(".bin")), image);
        EXPECT_EQ(image.toHex(), oracle[index == 6 ? 0 : 1]) << int{index};
        // Only the vector checksum and the CRC words differ from the data of the HEX file.
        QByteArray unstamped = image;
        unstamped.replace(20, 4, low.mid(20, 4));
        unstamped.replace(0x7FFC, 4, QByteArray(4, '\0'));
        if (index != 6)
            unstamped.replace(0x6FFC, 4, QByteArray(4, '\0'));
        EXPECT_EQ(unstamped, unstampedImage);
    }
}
