#pragma once
// What a PSTN telephone number may hold: the digits and "," (a pause of about 2 s). The
// board's image writer turns every other character into a wrong digit, so a number is cut to
// its legal leading run wherever it is stored.
#include <QString>

class QChar;

bool IsTelephoneNumberKey(QChar& key);
// The leading run of digits and ",".
QString LegalTelephoneNumber(const QString& text);
// Whether every character is a digit or ",".
bool IsLegalTelephoneNumber(const QString& text);
// A first-family dialler stores 20 characters, a second-family one 16.
int TelephoneNumberLength(bool secondFamily);
