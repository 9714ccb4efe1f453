#pragma once
// One product of the price list: the code it is ordered by, the product code (`swelid`) that
// quoted items refer to, and the markets (comma-separated ISO 3166 numeric country codes; 1000
// for international products) it is sold in. The application core reads the price list at start
// and keeps the products of the installation country; the list is never written.
//
// XML, on the product's element: "code" (the name), "clone_of", "description", and the text of
// the children "swelid", "mkts", "cat1" and "cat2". Without "code" only "name" is read.
#include "common/xml/named.h"

#include <QString>

struct SListinoElement {
    QString Code;
    QString IsCloneOf;
    QString Description;
    qint32 swelid = 0;
    QString mkts;
    QString cat1;
    QString cat2;
};

class TProductsListElement : public TNamed
{
public:
    explicit TProductsListElement(const QString& name = QString());

    const SListinoElement& Data() const { return FData; }
    // Whether any number of the market list is the country code; false for an empty list.
    bool isGoodForCountry(qint32 iso3166CountryCode) const;

    // A "swelid" text that is not a whole number raises a QvException naming it.
    void FromXmlNode(const pugi::xml_node& node) override;

private:
    SListinoElement FData;
};
