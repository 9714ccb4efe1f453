/*
 * Loads one panel-language table and reads panel strings from it. The constructor builds the file
 * path from the program folder, the variant's language-file prefix from the catalogue and a
 * version made from the variant's highest catalogue firmware. It falls back to the English file
 * when the requested one is absent, and throws when loading fails. Strings have their end mark
 * blanked and are optionally trimmed. The static helpers give a file-name suffix for a variant and
 * version, and scan the language folders for files with that suffix.
 */
#include "panel_model/panel/qv_data_default_mapper.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/panel_variant_cfg.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Used only when the requested language's .lcd file does not exist; if this file is missing too,
// loading fails and the constructor throws.
const QString kFallbackLanguage = QStringLiteral("ENGLISH");

QString LanguageRoot()
{
    // The executable folder is joined without adding a separator.
    return CoreServices().AppData().config.exeFolderPath + QStringLiteral("language/");
}

// The version whose panel-language files a variant uses: its highest catalogue firmware with
// every wildcard part 0, and never below 1.0.
TVersionNumber LanguageFilesVersion(Epanel_Variant variant, const TFirmwareCfg& configuration)
{
    // Without a panel configuration or firmware, the default version still goes through the
    // normalising below and the 1.0 floor.
    TVersionNumber version;
    if (const TPanelCfg* panel = configuration.RelevantPanelConfig()) {
        if (const TFirmwareCfg* latest = panel->SearchClosestFirmware(variant, QString()))
            version = latest->Version();
    }
    QStringList parts;
    for (const int part : {version.Major(), version.Minor(), version.Revision(), version.Build()})
        parts.append(QString::number(part == TVersionNumber::kWildcard ? 0 : part));
    version.FromString(parts.join(u'.'));
    if (version.compareTo(QStringLiteral("1.0")) < 0)
        version.FromString(QStringLiteral("1.0"));
    return version;
}

QString LanguageFilesPrefix(Epanel_Variant variant, const TFirmwareCfg& configuration)
{
    const TPanelCfg* panel = configuration.RelevantPanelConfig();
    const TPanelVariantCfg* variantCfg = panel ? panel->GetPanelVariantCfg(variant) : nullptr;
    return variantCfg ? variantCfg->LanguageFilesPrefix() : QString();
}

QString LcdFilePath(const QString& language, const QString& prefix, const QString& version)
{
    return LanguageRoot() + language + u'/' + language + u'_' + prefix + u'-' + version + QStringLiteral(".lcd");
}

// The panel's files mark the end of each string with one character that is not shown.
bool IsTrimmed(QChar c)
{
    // Treats spaces and every control character as trimmable, so the end mark, tabs and line
    // breaks all go.
    return c.unicode() <= 0x20;
}

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Scans from both ends; an all-blank string gives an empty result because first reaches last.
    while (first < last && IsTrimmed(text[first]))
        ++first;
    while (last > first && IsTrimmed(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}
} // namespace

TQvDataDefaultMapper::TQvDataDefaultMapper(const QString& languageIdentifier, Epanel_Variant panelVariant,
                                           const TFirmwareCfg& configuration)
{
    const QString version = LanguageFilesVersion(panelVariant, configuration).AsString(u'_');
    const QString prefix = LanguageFilesPrefix(panelVariant, configuration);
    QString language = languageIdentifier;
    QString path = LcdFilePath(language, prefix, version);
    // Only existence decides the fallback; a requested file that exists but fails to load raises
    // instead of falling back.
    if (!QFileInfo::exists(path)) {
        language = kFallbackLanguage;
        path = LcdFilePath(language, prefix, version);
    }
    // The table is named after the requested language, even when it is loaded from the English
    // file.
    auto table = std::make_unique<Tlanguage>(languageIdentifier);
    if (!table->LoadFromFile(path)) {
        throw QvException(QStringLiteral("Error: unable to create default data mapper for language ") + language +
                          u'[' + path + u']');
    }
    // The member is set only after a successful load.
    FLcdLanguage = std::move(table);
}

QString TQvDataDefaultMapper::PanelString(const Tlanguage& table, qint32 codice, bool trim)
{
    QString text = table.CaricaStringa(codice);
    // An empty string counts as a missing code.
    if (text.isEmpty())
        return QStringLiteral("$STRING NOT PRESENT IN LCD FILE #%1$").arg(codice);
    // Safe because the text is not empty; the last character is the end mark. For example, "ZONE
    // 1" plus its mark becomes "ZONE 1 " and then, trimmed, "ZONE 1".
    text[text.size() - 1] = u' ';
    return trim ? Trim(text) : text;
}

QString TQvDataDefaultMapper::CaricaStringaPannello(qint32 codice) const
{
    return PanelString(*FLcdLanguage, codice, true);
}

QString TQvDataDefaultMapper::CaricaStringaPannelloNoTrim(qint32 codice) const
{
    return PanelString(*FLcdLanguage, codice, false);
}

QString TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(Epanel_Variant panelVariant, const TVersionNumber& versionNumber)
{
    const QString search = QStringLiteral("%1.%2.x").arg(versionNumber.Major()).arg(versionNumber.Minor());
    const TCfgDb& catalogue = CfgDb();
    const TPanelCfg* panel = catalogue.FindPanelCfg(GetRelevantPanelType(panelVariant));
    if (panel == nullptr)
        throw QvException(QStringLiteral("Config DB does not contain key ") + catalogue.AsString(panelVariant));
    const TFirmwareCfg* firmware = panel->SearchFirmware(panelVariant, search);
    if (firmware == nullptr) {
        throw QvException(QStringLiteral("Config DB does not contain fw ") + TVersionNumber(search).AsString() +
                          QStringLiteral(" for ") + catalogue.AsString(panelVariant));
    }
    const TPanelVariantCfg* variantCfg = panel->GetPanelVariantCfg(panelVariant);
    const QString prefix = variantCfg ? variantCfg->LanguageFilesPrefix() : QString();
    // Uses the catalogue firmware's own version, not the requested one, so its later parts come
    // from the catalogue.
    return prefix + u'-' + firmware->Version().AsString(u'_');
}

QStringList TQvDataDefaultMapper::GetAvailableLanguagesToDownload(Epanel_Variant panelVariant,
                                                                  const TVersionNumber& versionNumber)
{
    QStringList languages;
    const QString suffix = GetPanelLanguageFilesSuffix(panelVariant, versionNumber);
    if (suffix.isEmpty())
        return languages;
    const QDir root(LanguageRoot());
    // Matches any file whose name holds "_" followed by the suffix, whatever language precedes it.
    const QString pattern = QStringLiteral("*_") + suffix + u'*';
    // Folders are walked by name, so the result follows folder-name order.
    for (const QString& folderName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(folderName));
        const QStringList lcd = folder.entryList({pattern + QStringLiteral(".lcd")}, QDir::Files, QDir::Name);
        const QStringList bin = folder.entryList({pattern + QStringLiteral(".bin")}, QDir::Files, QDir::Name);
        if (lcd.isEmpty() || bin.isEmpty())
            continue;
        // The language is the text before the first "_" of the first .bin name, upper-cased, so
        // "english_…bin" gives "ENGLISH".
        const QString language = bin.first().section(u'_', 0, 0).toUpper();
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}
