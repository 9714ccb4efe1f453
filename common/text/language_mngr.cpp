/*
 * Keeps two loaded tables, the default language and the active one, and answers lookups from them.
 * A lookup by code falls back to the default table. A lookup by English text goes through
 * FDizionario, a hash rebuilt from both tables whenever the active language changes. Language
 * files are found case-insensitively below the root, and the list of languages that can be chosen
 * is filled once, in the constructor.
 */
#include "common/text/language_mngr.h"

#include "common/settings/path_no_case.h"
#include "common/settings/qv_exception.h"

#include <QDir>
#include <exception>

TlanguageMngr::TlanguageMngr(const QString& langFolderPath, const QString& defaultLangName,
                             const QString& activeLangName, const QString& fileExt,
                             const QString& additionalIdentifier)
    : FDefaultLang(std::make_unique<Tlanguage>(defaultLangName)),
      FCurrentLang(std::make_unique<Tlanguage>(activeLangName)),
      FLanguageDirPath(langFolderPath),
      FFileExtension(fileExt),
      FAdditionalId(additionalIdentifier.isEmpty() ? QString() : u'_' + additionalIdentifier)
{
    const QString defaultPath = LanguageFilePath(defaultLangName);
    // A default language that cannot be found or read throws before anything else is loaded.
    if (defaultPath.isEmpty() || !FDefaultLang->LoadFromFile(defaultPath))
        throw QvException(QStringLiteral("Critical: Default Language Resource not found"));
    FLanguageList.append(defaultLangName);

    const QString activePath = LanguageFilePath(activeLangName);
    // A failed active load does not stop construction. The active name is listed only when it
    // differs from the default, so the default never appears twice.
    if (!activePath.isEmpty() && FCurrentLang->LoadFromFile(activePath) && activeLangName != defaultLangName)
        FLanguageList.append(activeLangName);

    AppendLanguagesFound();
    FDizionario = EnglishTable(*FDefaultLang, *FCurrentLang);
}

bool TlanguageMngr::SetActiveLanguage(const QString& activeLangName)
{
    try {
        const QString path = LanguageFilePath(activeLangName);
        auto language = std::make_unique<Tlanguage>(activeLangName);
        if (path.isEmpty() || !language->LoadFromFile(path))
            return false;
        // The new language is loaded and its English table built before either member is replaced.
        // A failure or exception on the way therefore leaves the previous language and its table
        // in place.
        QHash<QString, QString> englishTable = EnglishTable(*FDefaultLang, *language);
        FCurrentLang = std::move(language);
        FDizionario = std::move(englishTable);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TlanguageMngr::CaricaStringa(std::int32_t codice) const
{
    QString text = FCurrentLang->CaricaStringa(codice);
    // An empty text counts as missing, so an active-file line such as "12=" still falls back to
    // the default text.
    if (text.isEmpty())
        text = FDefaultLang->CaricaStringa(codice);
    return text;
}

QString TlanguageMngr::CaricaStringa(const QString& inglese) const
{
    const auto found = FDizionario.constFind(inglese);
    if (found != FDizionario.cend())
        return *found;
    return u'§' + inglese + u'§';
}

QString TlanguageMngr::LanguageFilePath(const QString& languageName) const
{
    return ResolvePathNoCase(FLanguageDirPath,
                             {languageName, languageName + FAdditionalId + u'.' + FFileExtension});
}

void TlanguageMngr::AppendLanguagesFound()
{
    const QString suffix = FAdditionalId + u'.' + FFileExtension;
    const QDir root(FLanguageDirPath);
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QStringList files = QDir(root.filePath(folder)).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // A file name must be longer than the suffix, so a file that is only the suffix yields
            // no empty language name. The folder's own name is not compared. With the suffix
            // ".ln1", the file "Deutsch.ln1" is listed as "DEUTSCH".
            if (file.size() <= suffix.size() || !file.endsWith(suffix, Qt::CaseInsensitive))
                continue;
            const QString name = file.chopped(suffix.size()).toUpper();
            if (!FLanguageList.contains(name))
                FLanguageList.append(name);
        }
    }
}

QHash<QString, QString> TlanguageMngr::EnglishTable(const Tlanguage& english, const Tlanguage& active)
{
    QHash<QString, QString> table;
    const QList<std::int32_t> codes = english.Codes();
    table.reserve(codes.size());
    for (const std::int32_t code : codes) {
        const QString text = english.CaricaStringa(code);
        // Codes come sorted ascending and insert overwrites. So when codes 5 and 9 both read "OK",
        // the entry holds code 9's translation.
        table.insert(text, active.Contains(code) ? active.CaricaStringa(code) : u'#' + text + u'#');
    }
    return table;
}
