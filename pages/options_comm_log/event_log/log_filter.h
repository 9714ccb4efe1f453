#pragma once
// Which event-log entries the log page shows: a class filter (bit n set hides class n, for
// n = 1 to 10) and the origin filters (panel code, loop, device address, zone; 0 = any).
// An entry whose bytes cannot be read has no class or origin: it passes only when no filter
// is set, and shows white.
#include "panel_model/enumerations/panel_types.h"

#include <QColor>
#include <QtGlobal>

class TLogEntry;

struct SLogFilter {
    quint16 ClassFilter = 0;
    quint8 UserFilterPanel = 0;
    quint8 UserFilterLoop = 0;
    quint8 UserFilterAddr = 0;
    // Wider than the other origins: a panel may have more than 255 zones.
    quint16 UserFilterZone = 0;

    bool IsSet() const;
    bool operator==(const SLogFilter&) const = default;
};

// The class filter lets the entry's class through; classes outside 1 to 10 always pass.
bool PassesClassFilter(const TLogEntry& entry, quint16 classFilter);
// Every non-zero origin filter holds: the panel byte, the loop (first family: the loop byte;
// second family: the physical-loop byte + 1), the address byte + 1, the zone number.
bool PassesUserFilter(const TLogEntry& entry, const SLogFilter& filter, Epanel_Type family);
// Both filters; an unreadable entry only when no filter is set.
bool PassesLogFilter(const TLogEntry& entry, const SLogFilter& filter, Epanel_Type family);

// The fill colour of an entry's "N." cell by its class; white for an unreadable entry or a
// class without a colour.
QColor LogClassColour(const TLogEntry& entry);
