/*
 * Builds, reads and writes the customer record of an installation: construction stamps the time
 * and derives the serial from it, and every write restamps the time before saving it.
 */
#include "panel_model/installation/customer.h"

#include "common/xml/xml_attr.h"
#include "common/xml/xml_date_time.h"
#include "panel_model/panel/panel_services.h"

#include <QRandomGenerator>

TCustomer::TCustomer(const QString& name)
    : TNamed(name), FLastChange(PanelServices().Now())
{
    // The serial uses the same instant as LastChange, followed by a random part from 0 to 999.
    Serial = MakeSerial(FLastChange, static_cast<int>(QRandomGenerator::global()->bounded(1000)));
}

QString TCustomer::MakeSerial(const QDateTime& now, int randomPart)
{
    // The random part is not zero-padded: 7 gives a suffix of "_7", and 999 gives "_999".
    return now.toString(QStringLiteral("ddMMyyhhmmsszzz")) + u'_' + QString::number(randomPart);
}

void TCustomer::FromXmlNode(const pugi::xml_node& node)
{
    TNamed::FromXmlNode(node);
    ReadXmlAttrStr(node, "serial", Serial);
    ReadXmlAttrStr(node, "addr", Address);
    ReadXmlAttrStr(node, "city", City);
    ReadXmlAttrStr(node, "tel", Telephone);
    ReadXmlAttrStr(node, "desc", Description);
    ReadXmlAttrStr(node, "notes", Notes);
    // Without a lastchange child, the time set by the constructor stays.
    if (const pugi::xml_node lastChange = node.child("lastchange"))
        FLastChange = ReadXmlDateTime(lastChange);
}

void TCustomer::ToXmlNode(pugi::xml_node node) const
{
    TNamed::ToXmlNode(node);
    WriteXmlAttrStr(node, "serial", Serial);
    WriteXmlAttrStr(node, "addr", Address);
    WriteXmlAttrStr(node, "city", City);
    WriteXmlAttrStr(node, "tel", Telephone);
    WriteXmlAttrStr(node, "desc", Description);
    WriteXmlAttrStr(node, "notes", Notes);
    FLastChange = PanelServices().Now();
    WriteXmlDateTime("lastchange", node, FLastChange);
}
