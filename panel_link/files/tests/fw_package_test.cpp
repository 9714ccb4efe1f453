/*
 * Loads firmware packages built by a Python generator in the maker's format. The format is a
 * 4096-byte header of 32-byte entries (product little-endian, fw byte, recorded CRC, length,
 * version and offset), then the images one after another, zero padding to 16 bytes, and AES-128
 * ECB over everything. The tests cover images by index and by product and fw, a full table, an
 * empty package, the complemented-CRC rule, an overrunning length, a wrong key, and short or cut
 * files, each with its exact ErrorInfo text.
 */
#include "panel_link/files/fw_package.h"

#include "test_support/panel_link/drive_files_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// Makes a package the way the maker's tool does, with Python's zlib and cryptography: one
// table entry per image (images laid out one after the other), the CRC recorded complemented
// unless "crc" says "plain", the whole file AES-128 ECB.
const QString kPackageGenerator = QStringLiteral(R"(
import sys, json, zlib
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
images, key, out = json.loads(sys.argv[1]), bytes.fromhex(sys.argv[2]), sys.argv[3]
header, area = bytearray(4096), bytearray()
for i, image in enumerate(images):
    data = bytes.fromhex(image['data'])
    crc = zlib.crc32(data)
    recorded = crc if image.get('crc') == 'plain' else crc ^ 0xFFFFFFFF
    header[32 * i:32 * i + 32] = (image['product'].to_bytes(2, 'little') + bytes([image['fw'], 0])
        + recorded.to_bytes(4, 'big') + b'\xAA' * 4 + image.get('length', len(data)).to_bytes(4, 'big')
        + bytes(image['version']) + len(area).to_bytes(4, 'big') + b'\x55' * 8)
    area += data
plain = bytes(header) + bytes(area)
plain += bytes(-len(plain) % 16)
cipher = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
open(out, 'wb').write(cipher.update(plain) + cipher.finalize())
)");

// extra carries generator keys beyond the usual ones, such as "crc": "plain" or a "length" that
// differs from the data's.
struct Image {
    int product;
    int fw;
    QByteArray data;
    QJsonObject extra = {};
};

QString MakePackage(const ScratchFolder& folder, const QList<Image>& images, const QString& key = kTestFileKey)
{
    QJsonArray list;
    for (int i = 0; i < images.size(); ++i) {
        // The extra keys go in first and the standard ones are set over them, so extra cannot
        // replace product, fw, data or version.
        QJsonObject entry = images[i].extra;
        entry[QStringLiteral("product")] = images[i].product;
        entry[QStringLiteral("fw")] = images[i].fw;
        entry[QStringLiteral("data")] = QString::fromLatin1(images[i].data.toHex());
        // The version bytes are 1, 2, the index and 200, so image 1 reads back as 1.2.1.200.
        entry[QStringLiteral("version")] = QJsonArray{1, 2, i, 200};
        list.append(entry);
    }
    const QString path = folder.Path(QStringLiteral("package.fwp"));
    RunPython(kPackageGenerator,
              {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)), key, path});
    return path;
}

QList<Image> ThreeImages()
{
    // Two images share product 0x78B0 with different fw bytes, and the last is 7 bytes long, so
    // the file needs padding to a 16-byte multiple. The tests call this again for the expected
    // data, which relies on RandomBytes giving the same bytes for the same seed.
    return {{0x78B0, 0x01, RandomBytes(1000, 1)}, {0x78B0, 0x05, RandomBytes(32768, 2)}, {0x78B1, 0x05, RandomBytes(7, 3)}};
}
} // namespace

TEST(FwPackage, ThreeImagesLoadAndAreHandedOutByIndexAndProcessor)
{
    const ScratchFolder folder;
    TFWPackage package;
    ASSERT_TRUE(package.LoadPackFile(MakePackage(folder, ThreeImages()), kTestFileKey)) << package.ErrorInfo().toStdString();
    EXPECT_EQ(package.CountAvailableFws(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(package.GetFwData(static_cast<std::uint8_t>(i)), ThreeImages()[i].data) << i;
    // Index 3 is past the three used entries, so nothing comes back.
    EXPECT_TRUE(package.GetFwData(3).isEmpty());
    EXPECT_EQ(package.FindFws(0x78B0, 0x05), QList<std::uint8_t>{1});
    EXPECT_EQ(package.FindFws(0x78B1, 0x05), QList<std::uint8_t>{2});
    EXPECT_TRUE(package.FindFws(0x78B1, 0x01).isEmpty());
    const SFirmwarePackageEntry entry = package.Entry(1);
    EXPECT_EQ(entry.length, 32768u);
    // Image 1 starts right after image 0's 1000 bytes.
    EXPECT_EQ(entry.offset, 1000u);
    EXPECT_EQ(entry.VersionText(), QStringLiteral("1.2.1.200"));
    EXPECT_TRUE(package.ErrorInfo().isEmpty());
}

TEST(FwPackage, FullTableCounts128)
{
    const ScratchFolder folder;
    QList<Image> images;
    // 4096 / 32 = 128 entries fill the header exactly. The products are all distinct and the sizes
    // run from 1 to 128.
    for (int i = 0; i < 128; ++i)
        images.append({0x7000 + i, i, RandomBytes(i + 1, static_cast<unsigned>(i))});
    TFWPackage package;
    ASSERT_TRUE(package.LoadPackFile(MakePackage(folder, images), kTestFileKey)) << package.ErrorInfo().toStdString();
    EXPECT_EQ(package.CountAvailableFws(), 128);
    EXPECT_EQ(package.GetFwData(127), images[127].data);
}

TEST(FwPackage, EmptyPackageHasNoImages)
{
    const ScratchFolder folder;
    TFWPackage package;
    // With no image the file is a zero header of 4096 bytes, which is a whole number of blocks.
    ASSERT_TRUE(package.LoadPackFile(MakePackage(folder, {}), kTestFileKey));
    EXPECT_EQ(package.CountAvailableFws(), 0);
    EXPECT_TRUE(package.GetFwData(0).isEmpty());
}

// The one CRC rule: the recorded value is the complement of the image's CRC-32. A package
// that recorded the plain CRC is told apart and refused, naming the image.
TEST(FwPackage, RecordedCrcIsTheComplementAndThePlainCrcIsRefused)
{
    const ScratchFolder folder;
    QList<Image> images = ThreeImages();
    // The third image, now with a plain CRC, shares product and fw with image 1. The message names
    // index 2, and after the refusal nothing of the first two images is kept.
    images[2] = {0x78B0, 0x05, RandomBytes(500, 9), QJsonObject{{QStringLiteral("crc"), QStringLiteral("plain")}}};
    TFWPackage package;
    EXPECT_FALSE(package.LoadPackFile(MakePackage(folder, images), kTestFileKey));
    EXPECT_EQ(package.ErrorInfo(), QStringLiteral("CRC32 checksum in the header doesn't match the eof one for fw:\r\n"
                                                  "Idx:2\r\nProduct:0x78B0\r\nFw:0x05"));
    EXPECT_EQ(package.CountAvailableFws(), 0);
    EXPECT_TRUE(package.GetFwData(0).isEmpty());
}

TEST(FwPackage, ImageRunningPastTheEndIsRefused)
{
    const ScratchFolder folder;
    QList<Image> images = ThreeImages();
    // Image 2 starts at 1000 + 32768 = 33768 in a data area of 33775 bytes plus one padding byte,
    // so a length of 1000 ends far past the file.
    images[2].extra = QJsonObject{{QStringLiteral("length"), 1000}};
    TFWPackage package;
    EXPECT_FALSE(package.LoadPackFile(MakePackage(folder, images), kTestFileKey));
    EXPECT_EQ(package.ErrorInfo(), QStringLiteral("Firmware image runs past the end of the Firmware Pack file for fw:\r\n"
                                                  "Idx:2\r\nProduct:0x78B1\r\nFw:0x05"));
}

TEST(FwPackage, WrongKeyNeverYieldsImages)
{
    const ScratchFolder folder;
    TFWPackage package;
    // A different well-formed key: whether the resulting header loads or is refused, no image may
    // come out.
    const bool loaded = package.LoadPackFile(MakePackage(folder, ThreeImages()), QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C"));
    EXPECT_FALSE(loaded && package.CountAvailableFws() > 0);
    EXPECT_TRUE(package.GetFwData(0).isEmpty());
}

TEST(FwPackage, UnreadableShortOrCutFilesAreRefused)
{
    const ScratchFolder folder;
    const QString path = MakePackage(folder, ThreeImages());
    const QByteArray whole = ReadFileBytes(path);
    struct Case {
        QByteArray bytes;
        QString error;
    };
    // 4096 + 100 = 4196 bytes leave 4 over a multiple of 16. A file shorter than the header, even
    // an empty one, gets the other message.
    const Case cases[] = {
        {whole.first(4095), QStringLiteral("Firmware Pack file too short")},
        {{}, QStringLiteral("Firmware Pack file too short")},
        {whole.first(4096 + 100), QStringLiteral("Firmware Pack file is not a whole number of cipher blocks")},
    };
    for (const Case& c : cases) {
        const QString cut = folder.Path(QStringLiteral("cut.fwp"));
        WriteFileBytes(cut, c.bytes);
        TFWPackage package;
        EXPECT_FALSE(package.LoadPackFile(cut, kTestFileKey));
        EXPECT_EQ(package.ErrorInfo(), c.error);
    }
    TFWPackage package;
    // A missing file fails at the read, with its own message.
    EXPECT_FALSE(package.LoadPackFile(folder.Path(QStringLiteral("missing.fwp")), kTestFileKey));
    EXPECT_EQ(package.ErrorInfo(), QStringLiteral("Firmware Pack file load failed"));
}
