#pragma once
// The date-time child element of the model XML: attributes "d", "m", "y", "hh", "mm", "ss",
// "ms" (day 1-31, month 1-12, year 1-9999, hour 0-23, minute, second, millisecond 0-999).
//
// Date-times from panels and files are wall-clock values without a time zone. They are held
// in a QDateTime with Qt::UTC used only as a plain container, so no local-time or daylight-
// saving rule can ever move them; only date() and time() are written, never a conversion.
// The "zero" date-time of the stored files is 1899-12-30 00:00:00.000 (a date-time that was
// never set is stored as that date): it is an ordinary valid value, ZeroDateTime().
#include <QDateTime>
#include <pugixml.hpp>

// 1899-12-30 00:00:00.000, the value of a date-time that was never set.
QDateTime ZeroDateTime();

// A wall-clock date-time in the container form above.
QDateTime WallClockDateTime(const QDate& date, const QTime& time);

// Appends a child element named childName holding the date-time and returns it. A null
// QDateTime is written as ZeroDateTime(); a year outside 1-9999 cannot be read back and raises
// a QvException.
pugi::xml_node WriteXmlDateTime(const char* childName, pugi::xml_node parent, const QDateTime& dateTime);

// The date-time held by the element (an absent attribute counts as 0). An impossible
// combination (an absent or zero day, month or year included) raises a QvException.
QDateTime ReadXmlDateTime(const pugi::xml_node& element);
