#pragma once
// The console's translation manager: every text shown to the user is asked for here, by
// numeric code or by its English wording, and comes back in the language the user chose.
// Language files sit in a tree below one root folder:
//   <root>/<LANG>/<LANG><_id>.<ext>      e.g. language/ENGLISH/ENGLISH.ln1
// Folder and file names are matched without regard to letter case. Used from the GUI thread.
#include "common/text/language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TlanguageMngr
{
public:
    // Loads the default and the active language and lists the languages found below the root.
    // Throws QvException "Critical: Default Language Resource not found" when the default
    // language's file is missing or unreadable. A missing active language leaves its table
    // empty: codes fall back to the default language, English texts come back as "#text#".
    TlanguageMngr(const QString& langFolderPath, const QString& defaultLangName, const QString& activeLangName,
                  const QString& fileExt, const QString& additionalIdentifier = {});

    // Switches the active language. On failure (no such file, unreadable) returns false and
    // changes nothing: every lookup keeps answering in the previous language.
    bool SetActiveLanguage(const QString& activeLangName);

    // The active language's text of the code when it is there and not empty, otherwise the
    // default language's, otherwise an empty text.
    QString CaricaStringa(std::int32_t codice) const;
    // The active language's text for an English text of the default file; "#text#" when the
    // active language lacks its code; "§text§" when no code of the default file has that text.
    QString CaricaStringa(const QString& inglese) const;

    QString GetActiveLanguageName() const { return FCurrentLang->LanguageName(); }
    QString GetDefaultLanguageName() const { return FDefaultLang->LanguageName(); }
    // The languages that can be chosen, upper case, default and active first; built once.
    const QStringList& LanguageList() const { return FLanguageList; }

private:
    // The language's file whatever the case of its folder and file names; empty when missing.
    QString LanguageFilePath(const QString& languageName) const;
    void AppendLanguagesFound();
    // English text -> active text for every code of the English table; a text the active
    // language lacks maps to "#text#", and of two codes with one text the higher code wins.
    static QHash<QString, QString> EnglishTable(const Tlanguage& english, const Tlanguage& active);

    std::unique_ptr<Tlanguage> FDefaultLang;
    std::unique_ptr<Tlanguage> FCurrentLang;
    QString FLanguageDirPath;
    QString FFileExtension;
    QString FAdditionalId;
    QHash<QString, QString> FDizionario;
    QStringList FLanguageList;
};
