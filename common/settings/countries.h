#pragma once
// The installation countries the installer picks from: English name and ISO 3166-1 numeric
// code (the market code of price lists and panel defaults). Two codes stand outside the list:
// 1000 means international, 0 that no country has been chosen yet.
#include <QList>
#include <QString>

constexpr int kNoCountryCode = 0;
constexpr int kInternationalCountryCode = 1000;

struct Country {
    QString name;
    int code = kNoCountryCode;
};

// The 242 countries in alphabetical order of their English names.
QList<Country> CreateCountryList();

// "INTERNATIONAL" for 1000, the name of the first listed country with the code, otherwise
// "Unknown Country (<code>)".
QString CountryCodeToName(int code);
