/*
 * Builds the default daylight-saving table and carries the table to and from the panel element's
 * XML. The default table's twelve entries come from the last-Sunday rule. Writing emits the valid
 * flag and the count, and adds one child per entry only for a valid table. Reading overwrites only
 * what the file holds and leaves the rest of the table as the caller passed it in.
 */
#include "panel_model/options/daylight_saving_time_table.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"

namespace {
constexpr int kFirstYear = 2013;
constexpr char kTableTag[] = "DaylightSavingTimeTable";

QDate LastSundayOf(int year, int month)
{
    // Starts from the month's last day. For March 2013 that is 31 March, which is a Sunday.
    QDate day(year, month, QDate(year, month, 1).daysInMonth());
    // Steps back by the weekday number, with Sunday's 7 taken to 0. 31 October 2013 is a Thursday
    // (4), so the result is 27 October. A month that ends on a Sunday keeps its last day.
    return day.addDays(-(day.dayOfWeek() % 7)); // dayOfWeek: Monday 1 ... Sunday 7
}
} // namespace

TDaylightSavingTimeTable DefaultDaylightSavingTimeTable()
{
    TDaylightSavingTimeTable table;
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        const int year = kFirstYear + i;
        table[i].ctrl = 0xFFFF;
        table[i].summer = WallClockDateTime(LastSundayOf(year, 3), QTime(2, 0));
        table[i].winter = WallClockDateTime(LastSundayOf(year, 10), QTime(3, 0));
    }
    return table;
}

void WriteDaylightSavingTimeTable(pugi::xml_node panelNode, bool valid, const TDaylightSavingTimeTable& table)
{
    pugi::xml_node node = panelNode.append_child(kTableTag);
    WriteXmlAttrBool(node, "valid", valid);
    WriteXmlAttrInt(node, "numEntries", kDaylightSavingTimeEntries);
    // An invalid table is written as the header alone, so a reader sees valid=false and stops
    // before any entry.
    if (!valid)
        return;
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        pugi::xml_node entry = node.append_child("dlEntry");
        WriteXmlAttrInt(entry, "idx", i);
        WriteXmlAttrInt(entry, "ctrl", table[i].ctrl);
        WriteXmlDateTime("summer", entry, table[i].summer);
        WriteXmlDateTime("winter", entry, table[i].winter);
    }
}

void ReadDaylightSavingTimeTable(const pugi::xml_node& panelNode, bool& valid, TDaylightSavingTimeTable& table)
{
    const pugi::xml_node node = panelNode.child(kTableTag);
    // With no element, no readable "valid" attribute or valid=false, the table is returned
    // untouched.
    if (!node || !ReadXmlAttrBool(node, "valid", valid) || !valid)
        return;
    pugi::xml_node child = node.first_child();
    for (SDaylightSavingTimeEntry& entry : table) {
        // Skips comments, text and other non-element nodes, so entries are matched by element
        // position. Fewer than twelve elements leave the remaining entries as they were.
        while (child && child.type() != pugi::node_element)
            child = child.next_sibling();
        if (!child)
            break;
        ReadXmlAttrWord(child, "ctrl", entry.ctrl);
        if (const pugi::xml_node summer = child.child("summer"))
            entry.summer = ReadXmlDateTime(summer);
        if (const pugi::xml_node winter = child.child("winter"))
            entry.winter = ReadXmlDateTime(winter);
        child = child.next_sibling();
    }
}
