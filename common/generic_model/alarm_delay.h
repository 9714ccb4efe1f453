#pragma once
// One of a panel's alarm delays, in seconds. XML: "value".
#include "common/xml/named_indexed.h"

class TAlarmDelay : public TNamedIndexed
{
public:
    TAlarmDelay(const QString& name, TNamed* owner, int index, qint32 delayValue_s);

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    qint32 DelayValue;
};
