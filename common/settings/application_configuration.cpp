/*
 * Builds the settings object. The constructor fills in the identity and folders, chooses between
 * the portable program folder and the per-user data folder, and then loads the INI file. Loading
 * and saving go through TIniFile with fixed section and key pairs. Loading falls back to defaults
 * key by key, and saving keeps the keys it does not write. The numeric accessors parse the stored
 * decimal text on each call.
 */
#include "common/settings/application_configuration.h"

#include "common/codecs/decimal_text.h"
#include "common/settings/ini_file.h"
#include "common/settings/path_no_case.h"
#include "common/settings/program_identity.h"
#include "common/settings/qv_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {
struct IniKey {
    const char* section;
    const char* key;
};
// These section and key texts are the names found in saved files; changing one makes loading miss
// values saved earlier.
constexpr IniKey kLanguageKey{"Locale", "Language"};
constexpr IniKey kCountryKey{"Locale", "Country"};
constexpr IniKey kStyleKey{"Appearence", "Style"};
constexpr IniKey kTooltipsKey{"Appearence", "Tooltips"};
constexpr IniKey kModeKey{"SwMode", "Mode"};
constexpr IniKey kComSearchKey{"SwMode", "ComSearch"};

const QString kDefaultLanguage = QStringLiteral("ENGLISH");
const QString kDefaultStyle = QStringLiteral("Windows");
const QString kDefaultTooltips = QStringLiteral("1000");
const QString kDefaultMode = QStringLiteral("0");

// Countries stored by early versions as list positions.
constexpr struct {
    std::int32_t stored;
    std::int32_t iso;
} kLegacyCountries[] = {{1, 380}, {2, 826}};

QString WithSeparator(const QString& folder)
{
    // Every folder ends in '/' so file names can be appended directly: "/home/u" becomes
    // "/home/u/".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The text of a key, or the fallback when the key is absent.
QString ReadText(const TIniFile& ini, IniKey key, const QString& fallback)
{
    return ini.Value(QString::fromLatin1(key.section), QString::fromLatin1(key.key)).value_or(fallback);
}

void WriteText(TIniFile& ini, IniKey key, const QString& value)
{
    ini.SetValue(QString::fromLatin1(key.section), QString::fromLatin1(key.key), value);
}

std::int32_t NumberOr(const QString& text, std::int32_t fallback)
{
    // Blanks around the text are ignored, and text the parser rejects gives the fallback: " 42 "
    // gives 42, "4x" the fallback.
    return ParseDecimalInt32(QStringView(text).trimmed()).value_or(fallback);
}
} // namespace

TApplicationConfiguration::TApplicationConfiguration(const QString& exeFilePath)
    : TApplicationConfiguration(exeFilePath, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

TApplicationConfiguration::TApplicationConfiguration(const QString& exeFilePath, const QString& dataRoot,
                                                     const QString& documentsFolder)
{
    config.Name = QStringLiteral("QuorVanta Console");
    config.Ver = GetFileVersionText();
    config.CompanyName = QStringLiteral("QuorVanta");
    config.CompanyWebSite = QStringLiteral("https://www.quorvanta.com");
    config.CopyrightYear = QStringLiteral("2014-2025");
    config.exeFilePath = QFileInfo(exeFilePath).absoluteFilePath();
    config.exeFolderPath = WithSeparator(QFileInfo(exeFilePath).absolutePath());
    config.StyleActive = kDefaultStyle;

    // A non-empty result from FindEntryNoCase for "p.dat" selects portable mode, where settings
    // and shared data both live in the program folder.
    if (!FindEntryNoCase(config.exeFolderPath, QStringLiteral("p.dat")).isEmpty()) {
        config.CommonAppDataPath = config.exeFolderPath;
        config.UserAppDataPath = config.exeFolderPath;
    } else {
        const QString dataFolder = WithSeparator(dataRoot) + QStringLiteral("QuorVanta/QuorVanta_Console/");
        config.CommonAppDataPath = dataFolder;
        config.UserAppDataPath = dataFolder;
    }
    config.UserSaveDataPath = WithSeparator(documentsFolder);
    // Loading comes last because SettingsFilePath needs exeFilePath and UserAppDataPath, which are
    // set above.
    loadFromIni();
}

QString TApplicationConfiguration::SettingsFilePath() const
{
    // For example, program "console.exe" with data folder "/d/" gives "/d/console.ini";
    // completeBaseName drops only the last suffix.
    return config.UserAppDataPath + QFileInfo(config.exeFilePath).completeBaseName() + QStringLiteral(".ini");
}

bool TApplicationConfiguration::loadFromIni()
{
    const TIniFile ini = TIniFile::Load(SettingsFilePath());
    config.Language = ReadText(ini, kLanguageKey, kDefaultLanguage);
    // A key that is present but empty would leave no language, so it also gets the default.
    if (config.Language.isEmpty())
        config.Language = kDefaultLanguage;
    // A missing key reads as empty text, which NumberOr turns into 0, meaning no country chosen
    // yet.
    config.Iso3166CountryCode = NumberOr(ReadText(ini, kCountryKey, {}), 0);
    for (const auto& legacy : kLegacyCountries) {
        if (config.Iso3166CountryCode == legacy.stored)
            config.Iso3166CountryCode = legacy.iso;
    }
    // The fallback is the current style: the constructor's default on first load, and the style
    // already held if loading runs again.
    config.StyleActive = ReadText(ini, kStyleKey, config.StyleActive);
    config.TooltipDuration_ms = ReadText(ini, kTooltipsKey, kDefaultTooltips);
    config.SoftwareMode = ReadText(ini, kModeKey, kDefaultMode);
    config.ComSearchMode = ReadText(ini, kComSearchKey, kDefaultMode);
    return true;
}

bool TApplicationConfiguration::saveToIni() const
{
    const QString path = SettingsFilePath();
    // mkpath also succeeds when the folder already exists, so only a failure to create it skips
    // the write and reaches the exception.
    bool written = QDir().mkpath(config.UserAppDataPath);
    if (written) {
        // Keys this program does not write (ComSearch, others') are kept as they are;
        // a damaged file is replaced by its readable lines.
        TIniFile ini = TIniFile::Load(path);
        WriteText(ini, kLanguageKey, config.Language);
        WriteText(ini, kCountryKey, QString::number(config.Iso3166CountryCode));
        WriteText(ini, kStyleKey, config.StyleActive);
        WriteText(ini, kTooltipsKey, config.TooltipDuration_ms);
        WriteText(ini, kModeKey, config.SoftwareMode);
        written = ini.Save(path);
    }
    if (!written) {
        throw QvException(QStringLiteral("EIniFileException Exception Occurred: with message: Unable to write to ")
                          + QDir::toNativeSeparators(path) + QStringLiteral("\r\nsaveToIni"));
    }
    return true;
}

std::int32_t TApplicationConfiguration::SoftwareModeNumber() const
{
    return NumberOr(config.SoftwareMode, 0);
}

std::int32_t TApplicationConfiguration::ComSearchModeNumber() const
{
    return NumberOr(config.ComSearchMode, 0);
}

std::int32_t TApplicationConfiguration::TooltipDurationNumber() const
{
    // The fallback is 1000, the default tool-tip time, rather than 0.
    return NumberOr(config.TooltipDuration_ms, kDefaultTooltips.toInt());
}
