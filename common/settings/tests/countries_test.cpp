#include "common/settings/countries.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {
// Debian's iso-codes data is the outside reference for the numeric codes.
QJsonArray IsoCountries()
{
    QFile file(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "iso-codes is not installed";
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("3166-1")).toArray();
}

QString Folded(const QString& name)
{
    QString folded;
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            folded += c.toLower();
        }
    }
    return folded;
}

// Our name is the standard's name, its common or official name, or the part of the name
// before ", ..." or " (...)" ("Bolivia, Plurinational State of", "Falkland Islands (Malvinas)").
bool NamesAgree(const QString& ours, const QJsonObject& iso)
{
    const QString name = Folded(ours);
    for (const char* key : {"name", "common_name", "official_name"}) {
        const QString standard = Folded(iso.value(QLatin1String(key)).toString());
        if (standard == name || standard.startsWith(name + QStringLiteral(", "))
            || standard.startsWith(name + QStringLiteral(" ("))) {
            return true;
        }
    }
    return false;
}

// Short or former names that the standard words differently; the alpha-2 code ties them.
const QHash<QString, QString> kOtherNames = {
    {QStringLiteral("Brunei"), QStringLiteral("BN")},               // Brunei Darussalam
    {QStringLiteral("Cape Verde"), QStringLiteral("CV")},           // Cabo Verde since 2013
    {QStringLiteral("Caribbean Netherlands"), QStringLiteral("BQ")}, // Bonaire, Sint Eustatius and Saba
    {QStringLiteral("Cocos Islands"), QStringLiteral("CC")},        // Cocos (Keeling) Islands
    {QStringLiteral("Democratic Republic of the Congo"), QStringLiteral("CD")},
    {QStringLiteral("Ivory Coast"), QStringLiteral("CI")},          // Côte d'Ivoire
    {QStringLiteral("Macau"), QStringLiteral("MO")},                // Macao
    {QStringLiteral("Macedonia"), QStringLiteral("MK")},            // North Macedonia since 2019
    {QStringLiteral("Palestinian territories"), QStringLiteral("PS")},
    {QStringLiteral("Pitcairn Islands"), QStringLiteral("PN")},     // Pitcairn
    {QStringLiteral("Russia"), QStringLiteral("RU")},               // Russian Federation
    {QStringLiteral("Swaziland"), QStringLiteral("SZ")},            // Eswatini since 2018
    {QStringLiteral("Turkey"), QStringLiteral("TR")},               // Türkiye since 2022
    {QStringLiteral("Vatican City"), QStringLiteral("VA")},         // Holy See
};

// Rows whose code is not the standard's: 581 has always been stored for the US Virgin
// Islands (the standard gives them 850 and 581 to the US Minor Outlying Islands, which the
// list leaves out), and saved installations and price lists carry it.
struct CodeException {
    const char* name;
    int code;
    const char* alpha2;
    int standardCode;
};
const CodeException kCodeExceptions[] = {{"US Virgin Islands", 581, "VI", 850}};
} // namespace

TEST(Countries, CodesAreTheStandardsNumericCodes)
{
    QHash<int, QJsonObject> byCode;
    QHash<QString, QJsonObject> byAlpha2;
    for (const QJsonValue& entry : IsoCountries()) {
        const QJsonObject country = entry.toObject();
        byCode.insert(country.value(QStringLiteral("numeric")).toString().toInt(), country);
        byAlpha2.insert(country.value(QStringLiteral("alpha_2")).toString(), country);
    }
    ASSERT_GT(byCode.size(), 240);

    const QList<Country> countries = CreateCountryList();
    ASSERT_EQ(countries.size(), 242);
    int exceptionsSeen = 0;
    for (const Country& country : countries) {
        SCOPED_TRACE(country.name.toStdString());
        const auto* exception = std::find_if(std::begin(kCodeExceptions), std::end(kCodeExceptions),
                                             [&](const CodeException& e) { return country.name == QLatin1String(e.name); });
        if (exception != std::end(kCodeExceptions)) {
            ++exceptionsSeen;
            EXPECT_EQ(country.code, exception->code);
            EXPECT_EQ(byAlpha2.value(QLatin1String(exception->alpha2)).value(QStringLiteral("numeric")).toString().toInt(),
                      exception->standardCode);
        } else if (kOtherNames.contains(country.name)) {
            const QJsonObject iso = byAlpha2.value(kOtherNames.value(country.name));
            EXPECT_EQ(iso.value(QStringLiteral("numeric")).toString().toInt(), country.code);
        } else {
            ASSERT_TRUE(byCode.contains(country.code)) << country.code;
            EXPECT_TRUE(NamesAgree(country.name, byCode.value(country.code)))
                << country.code << " is " << byCode.value(country.code).value(QStringLiteral("name")).toString().toStdString();
        }
    }
    EXPECT_EQ(exceptionsSeen, static_cast<int>(std::size(kCodeExceptions)));
}

TEST(Countries, ListHasUniqueCodesInItsFixedOrder)
{
    const QList<Country> countries = CreateCountryList();
    QSet<int> codes;
    for (const Country& country : countries) {
        EXPECT_FALSE(codes.contains(country.code)) << country.code;
        codes.insert(country.code);
    }
    EXPECT_FALSE(codes.contains(kNoCountryCode));
    EXPECT_FALSE(codes.contains(kInternationalCountryCode));
    EXPECT_EQ(countries.first().name, QStringLiteral("Afghanistan"));
    EXPECT_EQ(countries.first().code, 4);
    EXPECT_EQ(countries[230].name, QStringLiteral("US Virgin Islands"));
    EXPECT_EQ(countries[231].name, QStringLiteral("Uruguay"));
    EXPECT_EQ(countries.last().name, QStringLiteral("Zimbabwe"));
}

TEST(Countries, CountryCodeToNameNamesListedInternationalAndUnknownCodes)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {380, "Italy"},
        {826, "United Kingdom"},
        {581, "US Virgin Islands"},
        {716, "Zimbabwe"},
        {1000, "INTERNATIONAL"},
        {999, "Unknown Country (999)"},
        {850, "Unknown Country (850)"},
        {0, "Unknown Country (0)"},
        {-5, "Unknown Country (-5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountryCodeToName(c.code), QString::fromLatin1(c.name)) << c.code;
    }
}
