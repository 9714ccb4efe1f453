#pragma once
// One item of a request for quotation: a product code, how many, a note, and the price-list
// products sold under that code (links; the price list owns them). Named after the code.
#include "common/xml/named.h"

#include <QList>
#include <QString>

class TProductsListElement;

class TQuotFormElement : public TNamed
{
public:
    TQuotFormElement() : TNamed(QStringLiteral("Noname")) {}

    qint32 Swelid = 0;
    qint32 Quantity = 0;
    QString Notes;
    QList<const TProductsListElement*> ProductsListElements;
};
