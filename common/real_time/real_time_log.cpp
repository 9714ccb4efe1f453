/*
 * A mutex-guarded list of owned log entries. Insert and SetItem take ownership, while GetItem and
 * ExportLog hand out fresh copies, so callers never hold pointers into the list. Every indexed
 * access is bounds-checked and throws QvException when the index is out of range.
 */
#include "common/real_time/real_time_log.h"

#include "common/settings/qv_exception.h"

TRealTimelog::TRealTimelog() = default;

TRealTimelog::~TRealTimelog() = default;

void TRealTimelog::Clear()
{
    const std::lock_guard lock(FObjectMutex);
    FEntries.clear();
}

void TRealTimelog::Insert(int index, std::unique_ptr<TLogEntry> value)
{
    const std::lock_guard lock(FObjectMutex);
    // The limit is size + 1, so an index equal to the size appends; for example, 0 is accepted on
    // an empty list.
    CheckIndex(index, FEntries.size() + 1);
    FEntries.insert(FEntries.begin() + index, std::move(value));
}

int TRealTimelog::Count() const
{
    const std::lock_guard lock(FObjectMutex);
    return static_cast<int>(FEntries.size());
}

std::unique_ptr<TLogEntry> TRealTimelog::GetItem(int index) const
{
    const std::lock_guard lock(FObjectMutex);
    CheckIndex(index, FEntries.size());
    // This copy keeps the entry's own Idx, while ExportLog numbers its copies by position.
    return CopyOf(*FEntries[index], FEntries[index]->Idx());
}

void TRealTimelog::SetItem(int index, std::unique_ptr<TLogEntry> value)
{
    const std::lock_guard lock(FObjectMutex);
    CheckIndex(index, FEntries.size());
    FEntries[index] = std::move(value);
}

TRealTimelog::Entries TRealTimelog::ExportLog() const
{
    const std::lock_guard lock(FObjectMutex);
    Entries copies;
    copies.reserve(FEntries.size());
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        // Copies are numbered 0 to n-1 by list position, whatever Idx the stored entries hold.
        copies.push_back(CopyOf(*FEntries[i], static_cast<int>(i)));
    }
    return copies;
}

// With 3 entries, index 3 fails for GetItem and SetItem (limit 3) but passes for Insert (limit 4);
// negative indexes always fail.
void TRealTimelog::CheckIndex(int index, std::size_t limit)
{
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
        throw QvException(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
}

std::unique_ptr<TLogEntry> TRealTimelog::CopyOf(const TLogEntry& entry, int index)
{
    return std::make_unique<TLogEntry>(entry.name(), nullptr, index, entry.RawData());
}
