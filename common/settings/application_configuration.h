#pragma once
// The settings object: the program's identity and folders, and the user's settings loaded from
// and saved to an INI file named after the program ("<program>.ini") in the user's data folder
// <generic data>/QuorVanta/QuorVanta_Console/. A portable installation (a file "p.dat" beside
// the program) keeps its settings and shared data in the program folder instead; otherwise
// nothing is ever written beside the program.
//
// [Locale]      Language=ENGLISH  Country=0
// [Appearence]  Style=Windows     Tooltips=1000
// [SwMode]      Mode=0            ComSearch=0   (ComSearch is read, never written)
#include <QString>
#include <cstdint>

// The settings object's one record, read everywhere as TApplicationConfiguration::config.
struct TAppConfig {
    QString Name;                // "QuorVanta Console"
    QString Ver;                 // program version, four numbers joined by "."
    QString CompanyName;
    QString CompanyWebSite;      // opened by the about box
    QString CopyrightYear;       // year range shown in the about box
    QString exeFilePath;         // full path of the program file
    QString exeFolderPath;       // its folder, with a trailing separator
    QString CommonAppDataPath;   // shared data (price list, wire database, templates), trailing separator
    QString UserAppDataPath;     // folder of the settings file, trailing separator
    QString UserSaveDataPath;    // the user's documents folder, trailing separator
    QString Language;            // the console's active language, e.g. "ENGLISH"
    QString StyleActive;         // name of the visual style
    std::int32_t Iso3166CountryCode = 0;  // installation country, ISO 3166-1 numeric; 0 = not chosen yet
    QString TooltipDuration_ms;  // decimal text
    QString SoftwareMode;        // decimal text; 358 = production-test mode
    QString ComSearchMode;       // decimal text; 0 = ports found by the system, other = probing
};

class TApplicationConfiguration
{
public:
    static constexpr std::int32_t kProductionTestMode = 358;

    // Fills identity and folders for the program file at `exeFilePath` with the system's data
    // and documents folders, then loads the settings file.
    explicit TApplicationConfiguration(const QString& exeFilePath);
    // The same below the given data root and documents folder (tests, other homes).
    TApplicationConfiguration(const QString& exeFilePath, const QString& dataRoot, const QString& documentsFolder);

    // Reads the settings; a missing, unreadable or damaged file or key gives the defaults,
    // a non-numeric country 0. Never throws.
    bool loadFromIni();
    // Writes every setting except ComSearch (kept as it is in the file), creating the folder.
    // Throws QvException when the file cannot be written; the previous file then stays whole.
    bool saveToIni() const;

    QString SettingsFilePath() const;
    // The numeric settings as the console uses them; a non-numeric text gives 0 (the tool-tip
    // time 1000 ms).
    std::int32_t SoftwareModeNumber() const;
    std::int32_t ComSearchModeNumber() const;
    std::int32_t TooltipDurationNumber() const;

    TAppConfig config;
};
