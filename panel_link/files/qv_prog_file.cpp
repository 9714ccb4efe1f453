/*
 * Holds a thumb-drive container as the 4096-byte header and the data area, reading and writing
 * every header number through the layout tables. AddEntry takes the first free entry and copies a
 * section into a data area that a derived class must already have sized. SaveFile stamps the CRC
 * of the section table and the first DataSize data bytes into the identity block, then enciphers.
 * LoadFromBytes splits the deciphered bytes and recomputes that CRC. A refused call leaves its
 * reason in errorInfo_.
 */
#include "panel_link/files/qv_prog_file.h"

#include "common/codecs/aes_cipher.h"
#include "common/codecs/crc32.h"
#include "common/settings/qv_exception.h"
#include "panel_link/files/whole_file.h"

#include <QtEndian>

static_assert(FieldsTile(kFatProgFileLayout, TQVProgFile::kIdentitySize));
static_assert(FieldsTile(kProgFileEntryLayout, TQVProgFile::kEntrySize));
// 32 identity bytes plus 254 entries of 16 bytes give 32 + 4064 = 4096, the size every header
// keeps.
static_assert(TQVProgFile::kHeaderSize == 4096);

namespace {
// The AES block length; an enciphered file whose length is not a multiple of it is refused before
// deciphering.
constexpr int kCipherBlock = 16;

const FileField& Row(FatProgFileField field)
{
    return kFatProgFileLayout[static_cast<int>(field)];
}

const FileField& Row(ProgFileEntryField field)
{
    return kProgFileEntryLayout[static_cast<int>(field)];
}

// Entry 0 starts at byte 32, entry 2 at 64 and the last one, 253, at 4080, ending exactly at 4096.
qint64 EntryBase(int index)
{
    return TQVProgFile::kIdentitySize + qint64{index} * TQVProgFile::kEntrySize;
}

// The bytes from offset on, at most length of them, cut short at the end; 64-bit arithmetic
// so that no offset or length of a damaged file can wrap.
QByteArray CutShort(const QByteArray& area, quint64 offset, quint64 length)
{
    // Example: with a 100-byte area, offset 90 and length 50 give the last 10 bytes; offset 100 or
    // more gives nothing.
    const auto size = static_cast<quint64>(area.size());
    if (offset >= size)
        return {};
    return area.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(std::min(length, size - offset)));
}
} // namespace

TQVProgFile::TQVProgFile()
{
    // Every entry Id then reads 0xFFFFFFFF, so the table starts with no used entry.
    theFile_.Header = QByteArray(kHeaderSize, '\xFF');
}

void TQVProgFile::ClearHeader()
{
    theFile_.Header = QByteArray(kHeaderSize, '\xFF');
}

std::uint64_t TQVProgFile::EntryField(int index, ProgFileEntryField field) const
{
    return ReadFileField(theFile_.Header, Row(field), EntryBase(index));
}

std::uint8_t TQVProgFile::CountAvailableEntries() const
{
    // The scan stops at the first free Id, so an entry after a free one is never counted: used Ids
    // at 0 and 1 with entry 2 free give 2.
    for (int index = 0; index < kEntryCount; ++index) {
        if (EntryField(index, ProgFileEntryField::Id) == kFreeEntryId)
            return static_cast<std::uint8_t>(index);
    }
    return kEntryCount;
}

bool TQVProgFile::AddEntry(std::uint32_t id, std::uint32_t offset, const QByteArray& data)
{
    const int index = CountAvailableEntries();
    if (index == kEntryCount) {
        errorInfo_ = QStringLiteral("Not enough slots left in file");
        return false;
    }
    // Summed in 64 bits so that an offset near 2^32 plus the size cannot wrap past the check. Data
    // is never grown here, so the section must fit the area as it stands.
    if (quint64{offset} + static_cast<quint64>(data.size()) > static_cast<quint64>(theFile_.Data.size())) {
        errorInfo_ = QStringLiteral("Entry data exceeds the file data size");
        return false;
    }
    const qint64 base = EntryBase(index);
    WriteFileField(theFile_.Header, Row(ProgFileEntryField::Id), id, base);
    WriteFileField(theFile_.Header, Row(ProgFileEntryField::Offset), offset, base);
    WriteFileField(theFile_.Header, Row(ProgFileEntryField::Length), static_cast<quint64>(data.size()), base);
    // The replaced length equals the inserted length, so the bytes are overwritten in place and
    // the data area keeps its size.
    theFile_.Data.replace(offset, data.size(), data);
    return true;
}

void TQVProgFile::GetEntryInfo(std::uint8_t index, std::uint32_t& id, std::uint32_t& offset,
                               std::uint32_t& length) const
{
    id = static_cast<std::uint32_t>(EntryField(index, ProgFileEntryField::Id));
    offset = static_cast<std::uint32_t>(EntryField(index, ProgFileEntryField::Offset));
    length = static_cast<std::uint32_t>(EntryField(index, ProgFileEntryField::Length));
}

QByteArray TQVProgFile::GetEntryData(std::uint8_t index) const
{
    // An index at or past the first free entry yields nothing, so a free entry's 0xFFFFFFFF offset
    // and length are never used.
    if (index >= CountAvailableEntries())
        return {};
    return CutShort(theFile_.Data, EntryField(index, ProgFileEntryField::Offset),
                    EntryField(index, ProgFileEntryField::Length));
}

QByteArray TQVProgFile::EntryBytes(std::uint8_t index) const
{
    if (index >= kEntryCount)
        return {};
    return theFile_.Header.mid(EntryBase(index), kEntrySize);
}

std::uint64_t TQVProgFile::Identity(FatProgFileField field) const
{
    return ReadFileField(theFile_.Header, Row(field));
}

void TQVProgFile::SetIdentity(FatProgFileField field, std::uint64_t value)
{
    WriteFileField(theFile_.Header, Row(field), value);
}

QByteArray TQVProgFile::RawPanelId() const
{
    const FileField& row = Row(FatProgFileField::PanelID);
    return theFile_.Header.mid(row.offset, row.width);
}

void TQVProgFile::SetRawPanelId(const QByteArray& rawPanelId)
{
    const FileField& row = Row(FatProgFileField::PanelID);
    // Longer input is cut to four bytes and shorter input is padded with zero bytes; two bytes
    // become those two followed by two zeros.
    theFile_.Header.replace(row.offset, row.width, rawPanelId.left(row.width).leftJustified(row.width, '\0'));
}

std::uint32_t TQVProgFile::FileCrc(QByteArrayView data) const
{
    // The identity block is left out, so writing the CRC into it does not change the CRC. The
    // table and the data run through one register seeded with all ones and complemented at the
    // end.
    const QByteArrayView table = QByteArrayView(theFile_.Header).sliced(kIdentitySize);
    return ~AddBytesToCrc32(AddBytesToCrc32(0xFFFFFFFFu, table), data);
}

bool TQVProgFile::SaveFile(const QString& fileName, const QString& aesKey)
{
    // An empty key saves plain; a non-empty one must pass IsAesKeyText before anything is written.
    if (!aesKey.isEmpty() && !IsAesKeyText(aesKey))
        throw QvException(QStringLiteral("Not a valid AES key for file ") + fileName);
    // DataSize -1 passes this check and writes no data byte, because std::max turns it into 0.
    if (dataSize_ > theFile_.Data.size())
        throw QvException(QStringLiteral("Data area shorter than the file data size"));
    // The CRC covers exactly the data that is written, so a container saved with a DataSize
    // below its data area (a loaded file) still loads again.
    const QByteArrayView written = QByteArrayView(theFile_.Data).first(std::max(dataSize_, 0));
    // Stamped before the header is joined with the data, so the saved header carries it.
    SetIdentity(FatProgFileField::Crc32, FileCrc(written));
    const QByteArray plain = theFile_.Header + written.toByteArray();
    const QByteArray bytes = aesKey.isEmpty() ? plain : AesEncryptString(plain, aesKey);
    if (!WriteWholeFile(fileName, bytes))
        throw QvException(QStringLiteral("Unable to write file ") + fileName);
    return true;
}

bool TQVProgFile::LoadFile(const QString& fileName, const QString& aesKey)
{
    errorInfo_.clear();
    fileName_ = fileName;
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        errorInfo_ = QStringLiteral("File load failed");
        return false;
    }
    return LoadFromBytes(bytes, aesKey);
}

bool TQVProgFile::LoadFromBytes(QByteArray bytes, const QString& aesKey)
{
    errorInfo_.clear();
    if (bytes.size() < kHeaderSize) {
        errorInfo_ = QStringLiteral("File Size too short");
        return false;
    }
    if (!aesKey.isEmpty()) {
        // An enciphered file is whole cipher blocks; anything else is damaged or not ours.
        if (bytes.size() % kCipherBlock != 0) {
            errorInfo_ = QStringLiteral("File Size is not a whole number of cipher blocks");
            return false;
        }
        bytes = AesDecryptString(bytes, aesKey);
    }
    // Everything after the header, padding included, becomes the data area, and DataSize keeps its
    // value. A failed CRC check below still leaves these bytes in place.
    theFile_.Header = bytes.first(kHeaderSize);
    theFile_.Data = bytes.sliced(kHeaderSize);

    const std::uint32_t computed = FileCrc(theFile_.Data);
    const auto stored = static_cast<std::uint32_t>(Identity(FatProgFileField::Crc32));
    if (stored != computed) {
        // A stored value equal to the computed one with its bytes reversed, e.g. 0x44332211 for
        // 0x11223344, gets its own message.
        errorInfo_ = stored == qbswap(computed) ? QStringLiteral("CRC32 scapotated!!")
                                                : QStringLiteral("CRC32 checksum error");
        return false;
    }
    return true;
}
