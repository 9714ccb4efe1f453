#pragma once
// A firmware package: up to 128 firmware images for the processors of a panel and its boards,
// each labelled with the panel's product code, the processor's firmware identifier and the
// image's version, the whole file AES-128 (ECB) with the package key. The console never decodes
// an image; it checks it against its recorded CRC and carries its bytes.
//
//   offset 0     128 x 32    image table (kFirmwarePackageEntryLayout); the table ends at the
//                            first entry whose first four bytes are zero
//   offset 4096  ...         image area
#include "panel_link/files/file_field.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// One image-table entry, in field order (the enumerators index kFirmwarePackageEntryLayout).
enum class FwPackageEntryField {
    ProductCode,  // the panel product the image is for, little-endian
    FirmwareId,   // the processor the image is for
    Spare_1,      // part of the empty-entry test only
    Crc,          // the image's CRC-32, complemented (ImageMatchesRecordedCrc)
    Spare_2,
    Length,       // image length in bytes
    Version,      // four bytes a, b, c, d: version "a.b.c.d"
    Offset,       // image offset in the image area
    Spare_3,
};

inline constexpr FileField kFirmwarePackageEntryLayout[] = {
    {"ProductCode", 0, 2, ByteOrder::LittleEndian},
    {"FirmwareId", 2, 1, ByteOrder::BigEndian},
    {"Spare_1", 3, 1, ByteOrder::BigEndian},
    {"Crc", 4, 4, ByteOrder::BigEndian},
    {"Spare_2", 8, 4, ByteOrder::BigEndian},
    {"Length", 12, 4, ByteOrder::BigEndian},
    {"Version", 16, 4, ByteOrder::BigEndian},
    {"Offset", 20, 4, ByteOrder::BigEndian},
    {"Spare_3", 24, 8, ByteOrder::BigEndian},
};

// One image as the table describes it.
struct SFirmwarePackageEntry {
    std::uint16_t productCode = 0;
    std::uint8_t firmwareId = 0;
    std::uint32_t crc = 0;
    std::uint32_t length = 0;
    std::array<std::uint8_t, 4> version{};
    std::uint32_t offset = 0;

    // "a.b.c.d" in decimal.
    QString VersionText() const;
};

struct SFirmwarePackageFile {
    QByteArray Header;  // kHeaderSize bytes once loaded, empty before
    QByteArray Data;    // the image area
};

class TFWPackage
{
public:
    static constexpr int kEntrySize = 32;
    static constexpr int kEntryCount = 128;
    static constexpr int kHeaderSize = kEntrySize * kEntryCount;

    // The packages record each image's CRC-32 complemented: the image is intact when the
    // recorded value, complemented, equals the standard CRC-32 of its bytes. A value recorded
    // without the complement is a damaged image.
    static bool ImageMatchesRecordedCrc(QByteArrayView image, std::uint32_t recorded);

    // Reads and deciphers the file and checks every image of the table. On failure returns
    // false with ErrorInfo set and the package left empty: "Firmware Pack file load failed"
    // (unreadable), "Firmware Pack file too short", "Firmware Pack file is not a whole number of
    // cipher blocks", an image running past the end of the file, or the CRC text naming the
    // first bad image. A key text that is not valid raises QvException.
    bool LoadPackFile(const QString& fileName, const QString& aesKey);
    // The same for a file already read into memory; FileName is left as it was.
    bool LoadPackBytes(const QByteArray& bytes, const QString& aesKey);

    // The entries before the first empty one (0 to 128).
    std::uint8_t CountAvailableFws() const;
    SFirmwarePackageEntry Entry(std::uint8_t index) const;
    // The image's bytes, cut short at the end of the image area; empty for an unused index.
    QByteArray GetFwData(std::uint8_t index) const;
    // The indexes of the images for that panel product and processor, in table order.
    QList<std::uint8_t> FindFws(std::uint16_t productCode, std::uint8_t firmwareId) const;

    const QString& FileName() const { return fileName_; }
    const SFirmwarePackageFile& TheFile() const { return theFile_; }
    const QString& ErrorInfo() const { return errorInfo_; }

private:
    bool Fail(const QString& text);

    QString fileName_;
    SFirmwarePackageFile theFile_;
    QString errorInfo_;
};
