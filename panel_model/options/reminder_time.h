#pragma once
// A time of day at which the panel reminds of silenced alarms by sounding and transmitting
// again (the second family's variant with reminders has three).
// XML: the indexed object's attributes, then "enabled", "hh" and "mm".
#include "common/xml/named_indexed.h"

class TReminderTime : public TNamedIndexed
{
public:
    using TNamedIndexed::TNamedIndexed;

    // Disabled at 00:00.
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool Enabled = false;
    quint8 Hours = 0;
    quint8 Minutes = 0;
};
