/*
 * Tr returns the manager's translation of the English text, or the text itself when the manager is
 * null.
 */
#include "common/text/translated.h"

#include "common/text/language_mngr.h"

QString Tr(const TlanguageMngr* language, const QString& english)
{
    return language != nullptr ? language->CaricaStringa(english) : english;
}

QString Tr(const TlanguageMngr* language, const char* english)
{
    // The char* text is read as Latin-1.
    return Tr(language, QString::fromLatin1(english));
}
