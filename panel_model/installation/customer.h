#pragma once
// The customer of an installation: who the panels belong to, where, and when the installation
// was last saved. The name is the customer's name.
//
// XML: the common attributes, "serial", "addr", "city", "tel", "desc", "notes" and the child
// "lastchange" (a date-time element). Writing stamps LastChange with the present time, so every
// saved file tells when it was saved.
#include "common/xml/named.h"

#include <QDateTime>
#include <QString>

class TCustomer : public TNamed
{
public:
    // LastChange and the serial number from the present wall-clock time (the panel services'
    // clock): "ddMMyyhhmmsszzz_" and a random number from 0 to 999.
    explicit TCustomer(const QString& name);

    // "ddMMyyhhmmsszzz_n": the time as 15 digits, then a number from 0 to 999.
    static QString MakeSerial(const QDateTime& now, int randomPart);

    QString Serial;
    QString Address;
    QString City;
    QString Telephone;
    QString Description;
    QString Notes;
    QDateTime LastChange() const { return FLastChange; }
    void SetLastChange(const QDateTime& when) { FLastChange = when; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    // Written on every save; the file records the time of saving, not of the last edit.
    mutable QDateTime FLastChange;
};
