#pragma once
// The panel log entries received while real time runs: the polling thread inserts them, the
// GUI thread counts and copies them. Every operation holds the log's own lock, and entries
// leave the log only as copies, so no reader holds an entry that another thread may free.
// The copies have no owner: they may outlive the log.
#include "common/generic_model/log_entry.h"

#include <memory>
#include <mutex>
#include <vector>

class TRealTimelog
{
public:
    using Entries = std::vector<std::unique_ptr<TLogEntry>>;

    TRealTimelog();
    ~TRealTimelog();
    TRealTimelog(const TRealTimelog&) = delete;
    TRealTimelog& operator=(const TRealTimelog&) = delete;

    void Clear();
    // A position outside 0 to Count raises "List index out of bounds (<index>)".
    void Insert(int index, std::unique_ptr<TLogEntry> value);
    int Count() const;
    // A copy of the entry at a position; outside the log raises "List index out of bounds".
    std::unique_ptr<TLogEntry> GetItem(int index) const;
    // Replaces (and frees) the entry at a position.
    void SetItem(int index, std::unique_ptr<TLogEntry> value);
    // Copies of every entry in order (same name and data, index = position),
    // owned by the caller and independent of the log.
    Entries ExportLog() const;

private:
    static void CheckIndex(int index, std::size_t limit);
    static std::unique_ptr<TLogEntry> CopyOf(const TLogEntry& entry, int index);

    mutable std::mutex FObjectMutex;
    Entries FEntries;
};
