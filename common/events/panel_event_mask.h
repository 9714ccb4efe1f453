#pragma once
// The panel's own faults as mask flags, on top of the general mask.
#include "common/events/general_event_mask.h"

class TPanelEventMask : public TGeneralEventMask
{
public:
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool Fault_220V = false;
    bool Low_Battery = false;
    bool No_Battery = false;
    bool OutputFault = false;
    bool LoopFault = false;
    bool EarthFault = false;
    bool Rs485Fault = false;

};
