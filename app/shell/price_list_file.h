#pragma once
// The price list file "pl.qvpl" in the shared data folder, read once at start and never
// written: root attributes "date_d", "date_m", "date_y" (the list's date) and "defined_mkts"
// (ISO 3166-1 numeric codes, each closed by a comma), one child element per product. Only the
// products sold in the market are kept: the configured country when the list defines it (or
// defines no markets at all), otherwise the international market 1000.
#include "panel_model/catalogue/products_list_element.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

inline const QString kPriceListFileName = QStringLiteral("pl.qvpl");

struct TPriceList {
    std::vector<std::unique_ptr<TProductsListElement>> products;
    QDate date;       // null when the file states none, or an impossible one
    QString markets;  // "defined_mkts" as read
    QString country;  // display name of the market the products were kept for
};

// The codes a "defined_mkts" text defines: each text before a comma, as a decimal number (not
// a number counts as 0); zeros and the text after the last comma are left out.
QList<int> DefinedMarkets(const QString& text);

// A missing file gives an empty list with no date and no market name. Damaged XML or a product
// that does not read raises a QvException with the reason.
TPriceList ReadPriceListFile(const QString& filePath, int configuredCountry);
