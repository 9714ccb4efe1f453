#pragma once
// A zone's event mask: the general mask plus double knock ("dbknk").
#include "common/events/general_event_mask.h"

class TZoneEventMask : public TGeneralEventMask
{
public:
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool DoubleKnock = false;
};
