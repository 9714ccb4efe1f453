// Feeds outside bytes to the thumb-drive container reader, plain and enciphered. Whatever it
// accepts, no section it hands out may reach past the data area, a section placed at an offset
// that would wrap in 32 bits is refused, and the event-log walk yields at most 4000 whole
// records.
#include "panel_link/files/qv736_log_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
const QString kKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const QString& key : {QString(), kKey}) {
        TQV736LogFile file;
        if (!file.LoadFromBytes(raw, key)) {
            if (file.ErrorInfo().isEmpty())
                std::abort();
            continue;
        }
        const int count = file.CountAvailableEntries();
        for (int i = 0; i < count; ++i) {
            if (file.GetEntryData(static_cast<std::uint8_t>(i)).size() > file.TheFile().Data.size())
                std::abort();
        }
        if (!file.GetEntryData(static_cast<std::uint8_t>(count)).isEmpty())
            std::abort();
        QList<QByteArray> records;
        if (file.ReadLogRecords(records) != file.ErrorInfo().isEmpty() || records.size() > TQV736LogFile::kMaxEntries)
            std::abort();
        for (const QByteArray& record : records) {
            if (record.size() != TQV736LogFile::kRecordSize)
                std::abort();
        }
        if (file.AddEntry(1, 0xFFFFFFF0u, QByteArray(0x20, 'x')))
            std::abort();
    }
    return 0;
}
