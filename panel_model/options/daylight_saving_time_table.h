#pragma once
// The panel's daylight-saving table: twelve years of summer-time start and end, each with a
// control word the panel keeps (0xFFFF after a reset; carried as a plain number).
// The dates are wall-clock values (see common/xml/xml_date_time.h).
//
// XML: "DaylightSavingTimeTable" with "valid" and "numEntries" (always 12); a valid table adds
// twelve "dlEntry" children with "idx", "ctrl" and the date-time children "summer" and "winter".
#include <QDateTime>
#include <QtGlobal>
#include <array>
#include <pugixml.hpp>

struct SDaylightSavingTimeEntry {
    quint16 ctrl = 0xFFFF;
    QDateTime winter; // summer time ends
    QDateTime summer; // summer time starts
};

constexpr int kDaylightSavingTimeEntries = 12;
using TDaylightSavingTimeTable = std::array<SDaylightSavingTimeEntry, kDaylightSavingTimeEntries>;

// The European rule for 2013 to 2024 (entry i is the year 2013 + i): summer time from the last
// Sunday of March at 02:00:00 to the last Sunday of October at 03:00:00, every ctrl 0xFFFF.
TDaylightSavingTimeTable DefaultDaylightSavingTimeTable();

// Appends the "DaylightSavingTimeTable" child of the panel element.
void WriteDaylightSavingTimeTable(pugi::xml_node panelNode, bool valid, const TDaylightSavingTimeTable& table);
// Reads the child when it is there and says whether the table is valid; a valid table then
// takes its first twelve children by position, whatever their names, each field only when
// present. "numEntries" and "idx" are for information.
void ReadDaylightSavingTimeTable(const pugi::xml_node& panelNode, bool& valid, TDaylightSavingTimeTable& table);
