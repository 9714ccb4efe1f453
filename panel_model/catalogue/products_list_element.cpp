/*
 * Reads one price-list product from its XML element and tests its market list against a country
 * code.
 */
#include "panel_model/catalogue/products_list_element.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"

#include <QRegularExpression>

namespace {
// The text content of the child; empty when it is missing or has none.
QString ChildText(const pugi::xml_node& node, const char* child)
{
    return QString::fromUtf8(node.child(child).text().get());
}
} // namespace

TProductsListElement::TProductsListElement(const QString& name) : TNamed(name) {}

bool TProductsListElement::isGoodForCountry(qint32 iso3166CountryCode) const
{
    // The expression is static, so it is built once. Every run of digits counts as a number
    // whatever separates them, so "380, 1000" yields 380 and 1000.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QString markets = FData.mkts.trimmed();
    for (const QRegularExpressionMatch& match : number.globalMatch(markets)) {
        bool ok = false;
        // `ok` rejects a digit run too long for an int, so it cannot match by accident.
        if (match.captured().toInt(&ok) == iso3166CountryCode && ok)
            return true;
    }
    return false;
}

void TProductsListElement::FromXmlNode(const pugi::xml_node& node)
{
    TNamed::FromXmlNode(node);
    // Without "code", the name stays as TNamed read it and no other field is set.
    if (!ReadXmlAttrStr(node, "code", FData.Code))
        return;
    SetName(FData.Code);
    ReadXmlAttrStr(node, "clone_of", FData.IsCloneOf);
    ReadXmlAttrStr(node, "description", FData.Description);
    const QString swelid = ChildText(node, "swelid").trimmed();
    bool ok = true;
    // A missing or empty "swelid" gives 0 without raising.
    FData.swelid = swelid.isEmpty() ? 0 : swelid.toInt(&ok);
    if (!ok)
        throw QvException(QStringLiteral("Product %1: \"%2\" is not a product code").arg(FData.Code, swelid));
    FData.mkts = ChildText(node, "mkts");
    // An empty "cat1" or "cat2" keeps the value the field already had.
    if (const QString text = ChildText(node, "cat1"); !text.isEmpty())
        FData.cat1 = text;
    if (const QString text = ChildText(node, "cat2"); !text.isEmpty())
        FData.cat2 = text;
}
