#pragma once
// The container of the thumb-drive files of the second panel family (programming file,
// event-log file): a 4096-byte header that identifies the panel and holds a table of
// sections, then a data area that images a stretch of the panel's memory. The file CRC covers
// the section table and the data area; on the drive the whole file is AES-128 (ECB) with the
// thumb-drive key. Numbers are big-endian unless the layout says otherwise.
//
//   offset 0     32 bytes    identity block (kFatProgFileLayout)
//   offset 32    254 x 16    section entries (kProgFileEntryLayout); Id 0xFFFFFFFF = free
//   offset 4096  ...         data area
//
// Entries are used from the first one on and never removed; sections are neither sorted nor
// checked for overlap. What no section covers keeps the filler the derived class put there.
#include "panel_link/files/file_field.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The identity block, in field order (the enumerators index kFatProgFileLayout).
enum class FatProgFileField {
    PanelType,  // product code of the panel, little-endian
    Unused_1,
    Creator,    // who wrote the file; the console writes 1
    PanelID,    // the four bytes of the raw panel ID (code with the brand in bit 7)
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Unused_2,
    Crc32,      // the file CRC
    VerMaj,     // main-controller firmware version, four parts
    VerMin,
    VerRev,
    VerBuild,
    Unused_3,
};

inline constexpr FileField kFatProgFileLayout[] = {
    {"PanelType", 0, 2, ByteOrder::LittleEndian},
    {"Unused_1", 2, 1, ByteOrder::BigEndian},
    {"Creator", 3, 1, ByteOrder::BigEndian},
    {"PanelID", 4, 4, ByteOrder::BigEndian},
    {"Year", 8, 2, ByteOrder::BigEndian},
    {"Month", 10, 1, ByteOrder::BigEndian},
    {"Day", 11, 1, ByteOrder::BigEndian},
    {"Hour", 12, 1, ByteOrder::BigEndian},
    {"Minute", 13, 1, ByteOrder::BigEndian},
    {"Second", 14, 1, ByteOrder::BigEndian},
    {"Unused_2", 15, 1, ByteOrder::BigEndian},
    {"Crc32", 16, 4, ByteOrder::BigEndian},
    {"VerMaj", 20, 1, ByteOrder::BigEndian},
    {"VerMin", 21, 1, ByteOrder::BigEndian},
    {"VerRev", 22, 1, ByteOrder::BigEndian},
    {"VerBuild", 23, 1, ByteOrder::BigEndian},
    {"Unused_3", 24, 8, ByteOrder::BigEndian},
};

// One section entry, in field order (the enumerators index kProgFileEntryLayout).
enum class ProgFileEntryField {
    Id,
    Offset,  // byte offset of the section in the data area
    Length,  // the section's length in bytes
    Spare,   // never written by the console (stays 0xFFFFFFFF); the log file uses it
};

inline constexpr FileField kProgFileEntryLayout[] = {
    {"Id", 0, 4, ByteOrder::BigEndian},
    {"Offset", 4, 4, ByteOrder::BigEndian},
    {"Length", 8, 4, ByteOrder::BigEndian},
    {"Spare", 12, 4, ByteOrder::BigEndian},
};

// The file image: the header and the data area.
struct SProgrammingPackageFile {
    QByteArray Header;  // always kHeaderSize bytes
    QByteArray Data;
};

class TQVProgFile
{
public:
    static constexpr int kIdentitySize = 32;
    static constexpr int kEntrySize = 16;
    static constexpr int kEntryCount = 254;
    static constexpr int kHeaderSize = kIdentitySize + kEntryCount * kEntrySize;
    static constexpr std::uint32_t kFreeEntryId = 0xFFFFFFFF;

    // Header 0xFF in every byte, empty data area, DataSize -1 (nothing of the data written).
    TQVProgFile();
    virtual ~TQVProgFile() = default;
    TQVProgFile(const TQVProgFile&) = delete;
    TQVProgFile& operator=(const TQVProgFile&) = delete;

    // Places a section in the first free entry and copies its bytes into the data area.
    // Refused ("Not enough slots left in file", "Entry data exceeds the file data size") when
    // the table is full or the section would end past the data area.
    bool AddEntry(std::uint32_t id, std::uint32_t offset, const QByteArray& data);
    // The entry's numbers in host order.
    void GetEntryInfo(std::uint8_t index, std::uint32_t& id, std::uint32_t& offset, std::uint32_t& length) const;
    // The used entries: the index of the first free one, kEntryCount when none is free.
    std::uint8_t CountAvailableEntries() const;
    // The section's bytes, cut short at the end of the data area; empty for an unused index.
    QByteArray GetEntryData(std::uint8_t index) const;

    // Writes the header and the first DataSize bytes of the data area through a temporary
    // file, enciphered when a key is given (empty key: plain). Throws QvException when the
    // file cannot be written, the key is not valid or the data area is shorter than DataSize.
    virtual bool SaveFile(const QString& fileName, const QString& aesKey);
    // Reads a whole file, deciphering it when a key is given, and checks its CRC. Refused with
    // ErrorInfo ("File load failed", "File Size too short", "File Size is not a whole number of
    // cipher blocks", "CRC32 checksum error", "CRC32 scapotated!!"). DataSize is left as it was.
    virtual bool LoadFile(const QString& fileName, const QString& aesKey);
    // The same for a file already read into memory; FileName is left as it was.
    bool LoadFromBytes(QByteArray bytes, const QString& aesKey);

    std::uint64_t Identity(FatProgFileField field) const;
    void SetIdentity(FatProgFileField field, std::uint64_t value);
    // The four raw panel-ID bytes as stored.
    QByteArray RawPanelId() const;
    void SetRawPanelId(const QByteArray& rawPanelId);

    std::int32_t DataSize() const { return dataSize_; }
    const QString& FileName() const { return fileName_; }
    const SProgrammingPackageFile& TheFile() const { return theFile_; }
    const QString& ErrorInfo() const { return errorInfo_; }

protected:
    void SetDataSize(std::int32_t size) { dataSize_ = size; }
    // The data area, for the derived classes' filler.
    QByteArray& MutableData() { return theFile_.Data; }
    // A header as new: 0xFF in every byte, no section.
    void ClearHeader();
    void SetErrorInfo(const QString& text) { errorInfo_ = text; }
    // One entry's 16 bytes as stored; empty beyond the table.
    QByteArray EntryBytes(std::uint8_t index) const;

private:
    std::uint64_t EntryField(int index, ProgFileEntryField field) const;
    // The file CRC: the section table followed by the given data area.
    std::uint32_t FileCrc(QByteArrayView data) const;

    std::int32_t dataSize_ = -1;
    QString fileName_;
    SProgrammingPackageFile theFile_;
    QString errorInfo_;
};
