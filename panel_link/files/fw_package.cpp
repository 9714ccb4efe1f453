/*
 * Deciphers a firmware package, splits it into its 4096-byte image table and its image area, and
 * answers questions about the table's entries by reading their fields straight from the stored
 * header bytes. LoadPackBytes fills the package, then checks each listed image's bounds and CRC.
 * Any failure goes through Fail, which empties the package so the other methods see no entries.
 * CountAvailableFws bounds every lookup: Entry, GetFwData and FindFws give defaults or nothing for
 * an index at or past it.
 */
#include "panel_link/files/fw_package.h"

#include "common/codecs/aes_cipher.h"
#include "common/codecs/crc32.h"
#include "panel_link/files/whole_file.h"

// Compile-time checks that the entry rows tile 32 bytes with no gap and that the table is 4096
// bytes, which the offsets used below rely on.
static_assert(FieldsTile(kFirmwarePackageEntryLayout, TFWPackage::kEntrySize));
static_assert(TFWPackage::kHeaderSize == 4096);

namespace {
// ECB deciphering works on whole 16-byte blocks, so a file whose size is not a multiple of this is
// refused before deciphering.
constexpr int kCipherBlock = 16;
// An entry whose first four bytes (product code, firmware identifier, spare) are zero ends the
// table.
constexpr FileField kEntryInUse{"ProductCode to Spare_1", 0, 4, ByteOrder::BigEndian};

quint64 Field(const QByteArray& header, int index, FwPackageEntryField field)
{
    // Entry index times 32 gives the start of that entry within the header; for example, entry 3's
    // Length field starts at 3 * 32 + 12 = 108.
    return ReadFileField(header, kFirmwarePackageEntryLayout[static_cast<int>(field)],
                         qint64{index} * TFWPackage::kEntrySize);
}

// "\r\nIdx:2\r\nProduct:0x78B0\r\nFw:0x05": the lines that name an image in the failure texts.
QString ImageLines(int index, const SFirmwarePackageEntry& entry)
{
    // The product code is padded to four upper-case hex digits and the firmware identifier to two,
    // so a product code of 0x1A prints as 001A.
    return QStringLiteral("\r\nIdx:") + QString::number(index) + QStringLiteral("\r\nProduct:0x")
        + QStringLiteral("%1").arg(entry.productCode, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral("\r\nFw:0x")
        + QStringLiteral("%1").arg(entry.firmwareId, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString SFirmwarePackageEntry::VersionText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

bool TFWPackage::ImageMatchesRecordedCrc(QByteArrayView image, std::uint32_t recorded)
{
    return ~recorded == CalcCrc32(image);
}

bool TFWPackage::Fail(const QString& text)
{
    errorInfo_ = text;
    // Clearing the package leaves an empty header, so CountAvailableFws then reports 0 and no
    // half-checked image can be used.
    theFile_ = {};
    return false;
}

bool TFWPackage::LoadPackFile(const QString& fileName, const QString& aesKey)
{
    errorInfo_.clear();
    fileName_ = fileName;
    theFile_ = {};
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes))
        return Fail(QStringLiteral("Firmware Pack file load failed"));
    return LoadPackBytes(bytes, aesKey);
}

bool TFWPackage::LoadPackBytes(const QByteArray& bytes, const QString& aesKey)
{
    errorInfo_.clear();
    theFile_ = {};
    if (bytes.size() < kHeaderSize)
        return Fail(QStringLiteral("Firmware Pack file too short"));
    if (bytes.size() % kCipherBlock != 0)
        return Fail(QStringLiteral("Firmware Pack file is not a whole number of cipher blocks"));
    const QByteArray plain = AesDecryptString(bytes, aesKey);
    theFile_.Header = plain.first(kHeaderSize);
    theFile_.Data = plain.sliced(kHeaderSize);

    const int count = CountAvailableFws();
    for (int index = 0; index < count; ++index) {
        const SFirmwarePackageEntry entry = Entry(static_cast<std::uint8_t>(index));
        // The sum is taken in 64 bits so that an offset and length near the 32-bit limit cannot
        // wrap to a small value. This bound check runs before the CRC check, so GetFwData hands
        // the CRC the full recorded length.
        if (quint64{entry.offset} + entry.length > static_cast<quint64>(theFile_.Data.size())) {
            return Fail(QStringLiteral("Firmware image runs past the end of the Firmware Pack file for fw:")
                        + ImageLines(index, entry));
        }
        if (!ImageMatchesRecordedCrc(GetFwData(static_cast<std::uint8_t>(index)), entry.crc)) {
            return Fail(QStringLiteral("CRC32 checksum in the header doesn't match the eof one for fw:")
                        + ImageLines(index, entry));
        }
    }
    return true;
}

std::uint8_t TFWPackage::CountAvailableFws() const
{
    if (theFile_.Header.size() < kHeaderSize)
        return 0;
    for (int index = 0; index < kEntryCount; ++index) {
        // Only zero is tested, so the byte order of the four-byte read does not matter.
        if (ReadFileField(theFile_.Header, kEntryInUse, qint64{index} * kEntrySize) == 0)
            return static_cast<std::uint8_t>(index);
    }
    return kEntryCount;
}

SFirmwarePackageEntry TFWPackage::Entry(std::uint8_t index) const
{
    SFirmwarePackageEntry entry;
    if (index >= CountAvailableFws())
        return entry;
    const QByteArray& header = theFile_.Header;
    entry.productCode = static_cast<std::uint16_t>(Field(header, index, FwPackageEntryField::ProductCode));
    entry.firmwareId = static_cast<std::uint8_t>(Field(header, index, FwPackageEntryField::FirmwareId));
    entry.crc = static_cast<std::uint32_t>(Field(header, index, FwPackageEntryField::Crc));
    entry.length = static_cast<std::uint32_t>(Field(header, index, FwPackageEntryField::Length));
    entry.offset = static_cast<std::uint32_t>(Field(header, index, FwPackageEntryField::Offset));
    // The four bytes are read big-endian, so the first byte becomes the first part: bytes 01 02 03
    // 04 give 1.2.3.4.
    const auto version = static_cast<std::uint32_t>(Field(header, index, FwPackageEntryField::Version));
    entry.version = {static_cast<std::uint8_t>(version >> 24), static_cast<std::uint8_t>(version >> 16),
                     static_cast<std::uint8_t>(version >> 8), static_cast<std::uint8_t>(version)};
    return entry;
}

QByteArray TFWPackage::GetFwData(std::uint8_t index) const
{
    if (index >= CountAvailableFws())
        return {};
    const SFirmwarePackageEntry entry = Entry(index);
    const auto size = static_cast<quint64>(theFile_.Data.size());
    if (entry.offset >= size)
        return {};
    return theFile_.Data.mid(entry.offset, static_cast<qsizetype>(std::min<quint64>(entry.length, size - entry.offset)));
}

QList<std::uint8_t> TFWPackage::FindFws(std::uint16_t productCode, std::uint8_t firmwareId) const
{
    QList<std::uint8_t> found;
    const int count = CountAvailableFws();
    for (int index = 0; index < count; ++index) {
        const SFirmwarePackageEntry entry = Entry(static_cast<std::uint8_t>(index));
        if (entry.productCode == productCode && entry.firmwareId == firmwareId)
            found.append(static_cast<std::uint8_t>(index));
    }
    return found;
}
