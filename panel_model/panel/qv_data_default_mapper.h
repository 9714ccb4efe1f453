#pragma once
// The texts a fire panel shows on its own display, in one of the panel's languages, loaded
// from the panel-language file of the panel's variant and firmware:
//   <program folder>/language/<LANG>/<LANG>_<prefix>-<version with "_">.lcd
// It gives the event texts of the log by number and the default labels of new zones,
// outputs, devices and address-book entries (filled in by the panel families).
// Each panel owns one; switching the panel language replaces it.
#include "common/settings/version_number.h"
#include "common/text/language.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFirmwareCfg;

class TQvDataDefaultMapper
{
public:
    // Loads the file of languageIdentifier for the highest catalogue firmware of the variant
    // (below 1.0 counts as 1.0, wildcards as 0), or the English file when that language has
    // none. Neither loading raises "Error: unable to create default data mapper for language
    // <L>[<path>]". The table keeps the requested name even when the English file is used.
    TQvDataDefaultMapper(const QString& languageIdentifier, Epanel_Variant panelVariant,
                         const TFirmwareCfg& configuration);

    // The panel string of a code with its end mark (the last character) turned into a blank,
    // then trimmed; a code the file lacks gives "$STRING NOT PRESENT IN LCD FILE #<code>$".
    QString CaricaStringaPannello(qint32 codice) const;
    // The same without trimming.
    QString CaricaStringaPannelloNoTrim(qint32 codice) const;
    // The rule above over any panel-language table.
    static QString PanelString(const Tlanguage& table, qint32 codice, bool trim);

    const Tlanguage& LcdLanguage() const { return *FLcdLanguage; }

    // "<prefix>-<version with _>", the part of the panel-language file names that belongs to a
    // variant and the catalogue firmware matching the version's first two parts. Raises
    // "Config DB does not contain key <variant>" or "Config DB does not contain fw <version>
    // for <variant>".
    static QString GetPanelLanguageFilesSuffix(Epanel_Variant panelVariant, const TVersionNumber& versionNumber);
    // The languages (upper case, each once) whose folder holds both a ".lcd" and a ".bin" file
    // of that suffix; empty when the suffix is empty. The suffix's errors reach the caller.
    static QStringList GetAvailableLanguagesToDownload(Epanel_Variant panelVariant, const TVersionNumber& versionNumber);

    QString LanguageNameString;
    bool AddZoneNumberToLabel = false;
    QString ZoneDefaultLabel;
    bool AddOutputNumberToLabel = false;
    QString OutputDefaultLabel;
    bool AddDeviceAdrressToLabel = false;
    QString DeviceDefaultLabel;
    bool AddAbEntryNumberToLabel = false;
    QString AddressBookEntryDefaultLabel;

private:
    std::unique_ptr<Tlanguage> FLcdLanguage;
};
