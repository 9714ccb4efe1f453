/*
 * Decides which event-log entries the log page shows, and the colour of each entry's class. Every
 * function reads the raw TLogEntry through a TQv733LogEntry. When that record is not readable, the
 * entry fails any filter that is set and is coloured white.
 */
#include "pages/options_comm_log/event_log/log_filter.h"

#include "panel_model/log/qv733_log_entry.h"

#include <iterator>

namespace {
// Only classes 1 to 10 are known to the class filter and the colour table. Bit n stands for class
// n, so bits 0 and 11 to 15 of the 16-bit filter hide nothing.
constexpr int kFilteredClasses = 10;

// Classes 1 to 10; the two restore classes share the restore colour.
constexpr QRgb kClassColours[kFilteredClasses] = {
    qRgb(0x00, 0x80, 0x00),  // 1 restore
    qRgb(0xFF, 0x00, 0x00),  // 2 alarm
    qRgb(0xFF, 0x63, 0x47),  // 3 delay to alarm
    qRgb(0xFF, 0xA5, 0x00),  // 4 warning
    qRgb(0xFF, 0xFF, 0x00),  // 5 fault
    qRgb(0x90, 0xEE, 0x90),  // 6 generic
    qRgb(0x00, 0xFF, 0xFF),  // 7 test
    qRgb(0x05, 0xCF, 0xFF),  // 8 disabling
    qRgb(0x05, 0x9F, 0x9F),  // 9 enabling
    qRgb(0x00, 0x80, 0x00),  // 10 restore of a warning
};

int ClassOf(const TQv733LogEntry& record)
{
    return static_cast<int>(record.Classe());
}
}  // namespace

bool SLogFilter::IsSet() const
{
    return ClassFilter != 0 || UserFilterPanel != 0 || UserFilterLoop != 0 || UserFilterAddr != 0 || UserFilterZone != 0;
}

bool PassesClassFilter(const TLogEntry& entry, quint16 classFilter)
{
    if (classFilter == 0)
        return true;
    const TQv733LogEntry record(entry);
    if (!record.isReadable())
        return false;
    const int eventClass = ClassOf(record);
    // Example: filter 0x0024 sets bits 2 and 5, so alarm (2) and fault (5) entries are hidden. A
    // class 4 entry passes, and a class 12 entry passes because it lies outside 1 to 10.
    return eventClass < 1 || eventClass > kFilteredClasses || (classFilter & (1u << eventClass)) == 0;
}

bool PassesUserFilter(const TLogEntry& entry, const SLogFilter& filter, Epanel_Type family)
{
    if (filter.UserFilterPanel == 0 && filter.UserFilterLoop == 0 && filter.UserFilterAddr == 0 && filter.UserFilterZone == 0)
        return true;
    const TQv733LogEntry record(entry);
    if (!record.isReadable())
        return false;
    // Origin filters count from 1 where the loop and address bytes count from 0, so an address
    // byte of 4 matches a filter of 5.
    const int loop = family == Epanel_Type::ptQV733 ? record.Loop() : record.GetPhisicalLoop() + 1;
    return (filter.UserFilterPanel == 0 || record.Centrale() == filter.UserFilterPanel)
           && (filter.UserFilterLoop == 0 || loop == filter.UserFilterLoop)
           && (filter.UserFilterAddr == 0 || record.Address() + 1 == filter.UserFilterAddr)
           && (filter.UserFilterZone == 0 || record.Zona() == filter.UserFilterZone);
}

bool PassesLogFilter(const TLogEntry& entry, const SLogFilter& filter, Epanel_Type family)
{
    if (!TQv733LogEntry(entry).isReadable())
        return !filter.IsSet();
    return PassesClassFilter(entry, filter.ClassFilter) && PassesUserFilter(entry, filter, family);
}

QColor LogClassColour(const TLogEntry& entry)
{
    const TQv733LogEntry record(entry);
    const int eventClass = record.isReadable() ? ClassOf(record) : 0;
    const bool listed = eventClass >= 1 && eventClass <= kFilteredClasses;
    // The table index is the class minus one: class 2 reads kClassColours[1].
    return QColor(listed ? kClassColours[eventClass - 1] : qRgb(0xFF, 0xFF, 0xFF));
}
