#pragma once
// Which of a communicator's own events it reports. XML: "dt", "internalAlarm",
// "internalFault", "internalLogicFault", "periodicTest"; each read when present.
#include "common/xml/xml_taggable.h"

class TCommInternalEventMask : public IXmlTaggable
{
public:
    TCommInternalEventMask() = default;
    TCommInternalEventMask(const TCommInternalEventMask&) = default;
    TCommInternalEventMask& operator=(const TCommInternalEventMask&) = default;
    ~TCommInternalEventMask() override = default;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool InternalAlarm = false;
    bool InternalFault = false;
    bool InternalLogicFault = false;
    bool PeriodicTest = false;
};
