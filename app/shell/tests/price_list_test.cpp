// The price list file: its date, its defined markets and the products kept for the market.
#include "app/shell/price_list_file.h"
#include "common/settings/qv_exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each call writes the same file name in the folder, so a later call replaces an earlier one. The
// products are IT-ONLY (market 380), WORLD (1000) and IT-FR ("250, 380", with a space after the
// comma).
QString WritePriceList(const QTemporaryDir& folder, const QByteArray& rootAttributes)
{
    const QString path = folder.filePath(kPriceListFileName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<pl " + rootAttributes + ">"
               "<p code=\"IT-ONLY\"><swelid>1</swelid><mkts>380</mkts></p>"
               "<p code=\"WORLD\"><swelid>2</swelid><mkts>1000</mkts></p>"
               "<p code=\"IT-FR\"><swelid>3</swelid><mkts>250, 380</mkts></p>"
               "</pl>");
    return path;
}

// The names of the kept products, in the order the list holds them.
QStringList Codes(const TPriceList& list)
{
    QStringList codes;
    for (const auto& product : list.products)
        codes.append(product->name());
    return codes;
}
} // namespace

TEST(PriceList, DefinedMarketsAreTheCodesClosedByAComma)
{
    // Only codes followed by a comma count. "380,250" gives just 380, because 250 is not closed by
    // one. Non-numbers and 0 are dropped, as in "x,0,826," giving 826.
    EXPECT_EQ(DefinedMarkets(QStringLiteral("380,250")), QList<int>{380});
    EXPECT_EQ(DefinedMarkets(QStringLiteral("380,250,")), (QList<int>{380, 250}));
    EXPECT_EQ(DefinedMarkets(QStringLiteral("x,0,826,")), QList<int>{826});
    EXPECT_TRUE(DefinedMarkets(QString()).isEmpty());
}

TEST(PriceList, KeepsTheProductsOfTheMarket)
{
    struct Case {
        QByteArray attributes;
        int country;
        QStringList codes;
        QString market;
    };
    // 380 is defined, so Italy keeps IT-ONLY and IT-FR. 826 is not defined, so it falls back to
    // the international products. "380,250" leaves 250 unclosed and so undefined. With no
    // defined_mkts at all, 250 keeps IT-FR and the market is named France.
    const Case cases[] = {
        {"defined_mkts=\"380,250,\"", 380, {QStringLiteral("IT-ONLY"), QStringLiteral("IT-FR")}, QStringLiteral("Italy")},
        {"defined_mkts=\"380,250,\"", 826, {QStringLiteral("WORLD")}, QStringLiteral("INTERNATIONAL")},
        {"defined_mkts=\"380,250\"", 250, {QStringLiteral("WORLD")}, QStringLiteral("INTERNATIONAL")},
        {"", 250, {QStringLiteral("IT-FR")}, QStringLiteral("France")},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no file from a previous case is read.
        QTemporaryDir folder;
        const TPriceList list = ReadPriceListFile(WritePriceList(folder, c.attributes), c.country);
        EXPECT_EQ(Codes(list), c.codes) << c.attributes.constData() << " " << c.country;
        EXPECT_EQ(list.country, c.market) << c.attributes.constData() << " " << c.country;
    }
}

TEST(PriceList, DateMissingFileAndDamagedFile)
{
    QTemporaryDir folder;
    EXPECT_EQ(ReadPriceListFile(WritePriceList(folder, "date_d=\"7\" date_m=\"3\" date_y=\"2025\""), 380).date, QDate(2025, 3, 7));
    // Month 13 gives a null date, and so does a day without month and year.
    EXPECT_TRUE(ReadPriceListFile(WritePriceList(folder, "date_d=\"7\" date_m=\"13\" date_y=\"2025\""), 380).date.isNull());
    EXPECT_TRUE(ReadPriceListFile(WritePriceList(folder, "date_d=\"7\""), 380).date.isNull());

    // A missing file raises nothing; it gives no products and no market name.
    const TPriceList missing = ReadPriceListFile(folder.filePath(QStringLiteral("none.qvpl")), 380);
    EXPECT_TRUE(missing.products.empty());
    EXPECT_TRUE(missing.country.isEmpty());

    QFile damaged(folder.filePath(kPriceListFileName));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<pl><p code=");
    damaged.close();
    // Truncated XML raises instead of giving an empty list.
    EXPECT_THROW(ReadPriceListFile(damaged.fileName(), 380), QvException);
}
