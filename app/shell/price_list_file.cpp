/*
 * Loads the price list from its XML file: its date, its market and the products valid for that
 * market. A missing file gives an empty list; a file that exists but cannot be opened raises. The
 * market is the configured country unless the file names its markets and that country is not among
 * them.
 */
#include "app/shell/price_list_file.h"

#include "common/settings/countries.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"

#include <QFile>
#include <pugixml.hpp>

QList<int> DefinedMarkets(const QString& text)
{
    QList<int> codes;
    const QStringList pieces = text.split(u',');
    // The last comma-separated piece is never read: "39,44," gives 39 and 44, while "39,44" gives
    // only 39. Zeros and non-numbers are dropped.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        bool isNumber = false;
        const int code = pieces[i].toInt(&isNumber);
        if (isNumber && code != 0)
            codes.append(code);
    }
    return codes;
}

TPriceList ReadPriceListFile(const QString& filePath, int configuredCountry)
{
    TPriceList list;
    QFile file(filePath);
    if (!file.exists())
        return list;
    if (!file.open(QIODevice::ReadOnly))
        throw QvException(QStringLiteral("Unable to read ") + filePath + QStringLiteral(": ") + file.errorString());
    pugi::xml_document document;
    XmlDocumentFromBytes(document, file.readAll());
    const pugi::xml_node root = document.document_element();
    int market = configuredCountry;
    if (root) {
        std::uint16_t day = 0;
        std::uint16_t month = 0;
        std::uint16_t year = 0;
        // The date is set only when all three attributes are present.
        if (ReadXmlAttrWord(root, "date_d", day) && ReadXmlAttrWord(root, "date_m", month) && ReadXmlAttrWord(root, "date_y", year))
            list.date = QDate(year, month, day);
        // Without a "defined_mkts" attribute, the configured country stays the market.
        if (ReadXmlAttrStr(root, "defined_mkts", list.markets) && !DefinedMarkets(list.markets).contains(configuredCountry))
            market = kInternationalCountryCode;
    }
    list.country = CountryCodeToName(market);
    // Each element child of the root is read as a product and kept only if it is valid for the
    // market.
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element)
            continue;
        auto product = std::make_unique<TProductsListElement>(QStringLiteral("dummy"));
        product->FromXmlNode(child);
        if (product->isGoodForCountry(market))
            list.products.push_back(std::move(product));
    }
    return list;
}
