/*
 * Tests of loading and saving the application configuration: each test has its own temporary
 * program, data and documents folders, builds a configuration from them and checks its fields, its
 * number accessors and the INI bytes on disk. The cases cover defaults without a file, a round
 * trip, number parsing, a key kept across saves, damaged files, the portable layout chosen by a
 * marker file beside the program, the error raised when saving fails, and reading the saved file
 * with Python's configparser.
 */
#include "common/settings/application_configuration.h"
#include "common/settings/program_identity.h"
#include "common/settings/qv_exception.h"
#include "test_support/common/language_files_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A program folder, a data root and a documents folder of their own for each test.
class Settings : public ::testing::Test
{
protected:
    // The program file need not exist; only its folder is used, as exeFolderPath shows.
    QString ExePath() const { return temp.path() + QStringLiteral("/bin/quorvanta-console"); }
    QString DataRoot() const { return temp.path() + QStringLiteral("/data"); }
    // Ends in '/', the form in which the configuration reports its folder paths.
    QString UserFolder() const { return DataRoot() + QStringLiteral("/QuorVanta/QuorVanta_Console/"); }
    QString IniPath() const { return UserFolder() + QStringLiteral("quorvanta-console.ini"); }
    // Each call builds a fresh configuration, so a test can read back what an earlier instance
    // saved.
    TApplicationConfiguration Load() const
    {
        return TApplicationConfiguration(ExePath(), DataRoot(), temp.path() + QStringLiteral("/docs"));
    }
    void WriteIni(const QByteArray& bytes) const { WriteTestFile(IniPath(), bytes); }
    QByteArray IniBytes() const
    {
        QFile file(IniPath());
        // Empty when the file is missing, so checks on its content simply fail.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Deleted with its contents when the fixture ends, so no test sees another's files.
    QTemporaryDir temp;
};

// The values a configuration holds when the file supplies nothing for them.
void ExpectDefaults(const TAppConfig& config)
{
    EXPECT_EQ(config.Language, QStringLiteral("ENGLISH"));
    EXPECT_EQ(config.Iso3166CountryCode, 0);
    EXPECT_EQ(config.StyleActive, QStringLiteral("Windows"));
    EXPECT_EQ(config.TooltipDuration_ms, QStringLiteral("1000"));
    EXPECT_EQ(config.SoftwareMode, QStringLiteral("0"));
    EXPECT_EQ(config.ComSearchMode, QStringLiteral("0"));
}
} // namespace

TEST_F(Settings, WithoutFileHasDefaultsAndTheUsersFolders)
{
    const TApplicationConfiguration settings = Load();
    ExpectDefaults(settings.config);
    EXPECT_EQ(settings.config.Name, QStringLiteral("QuorVanta Console"));
    EXPECT_EQ(settings.config.Ver, GetFileVersionText());
    EXPECT_EQ(settings.config.exeFolderPath, temp.path() + QStringLiteral("/bin/"));
    EXPECT_EQ(settings.config.UserAppDataPath, UserFolder());
    // Without the portable marker, user and common data share the one per-user folder.
    EXPECT_EQ(settings.config.CommonAppDataPath, UserFolder());
    EXPECT_EQ(settings.config.UserSaveDataPath, temp.path() + QStringLiteral("/docs/"));
    EXPECT_EQ(settings.SettingsFilePath(), IniPath());
    // Loading alone creates no file.
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(Settings, SavedSettingsLoadBack)
{
    TApplicationConfiguration settings = Load();
    settings.config.Language = QStringLiteral("ITALIANO");
    settings.config.Iso3166CountryCode = 826;
    settings.config.StyleActive = QStringLiteral("Fusion");
    settings.config.TooltipDuration_ms = QStringLiteral("2500");
    settings.config.SoftwareMode = QStringLiteral("358");
    ASSERT_TRUE(settings.saveToIni());

    const TApplicationConfiguration loaded = Load();
    EXPECT_EQ(loaded.config.Language, QStringLiteral("ITALIANO"));
    EXPECT_EQ(loaded.config.Iso3166CountryCode, 826);
    EXPECT_EQ(loaded.config.StyleActive, QStringLiteral("Fusion"));
    EXPECT_EQ(loaded.config.TooltipDuration_ms, QStringLiteral("2500"));
    // The text "358" read back as the number of the production test mode.
    EXPECT_EQ(loaded.SoftwareModeNumber(), TApplicationConfiguration::kProductionTestMode);
    // saveToIni writes no ComSearch key; the next test shows that an existing one is kept as it
    // was.
    EXPECT_FALSE(IniBytes().contains("ComSearch"));
}

TEST_F(Settings, ReadsCountriesAndModesAsNumbers)
{
    struct Case {
        const char* country;
        const char* number;  // for Mode, ComSearch and Tooltips
        std::int32_t countryCode;
        std::int32_t mode;
        std::int32_t tooltips;
    };
    // Country "1" and "2" read as 380 and 826 while "3" stays 3; text that is no whole number
    // ("abc", empty, "3.5", "1e3") gives 0 for country and modes but the default 1000 for
    // tooltips.
    const Case kCases[] = {
        {"1", "358", 380, 358, 358},  {"2", "1", 826, 1, 1}, {"3", "0", 3, 0, 0},
        {"abc", "abc", 0, 0, 1000},   {"", "", 0, 0, 1000},  {"3.5", "1e3", 0, 0, 1000},
    };
    for (const Case& c : kCases) {
        // The same number text goes to Tooltips, Mode and ComSearch, so each case checks all three
        // readers at once.
        WriteIni(QByteArray("[Locale]\nCountry=") + c.country + "\n[Appearence]\nTooltips=" + c.number
                 + "\n[SwMode]\nMode=" + c.number + "\nComSearch=" + c.number + "\n");
        const TApplicationConfiguration settings = Load();
        // The streamed value names the failing case in the message.
        EXPECT_EQ(settings.config.Iso3166CountryCode, c.countryCode) << c.country;
        EXPECT_EQ(settings.SoftwareModeNumber(), c.mode) << c.number;
        EXPECT_EQ(settings.ComSearchModeNumber(), c.mode) << c.number;
        EXPECT_EQ(settings.TooltipDurationNumber(), c.tooltips) << c.number;
    }
}

TEST_F(Settings, ComSearchSurvivesSaving)
{
    WriteIni("[SwMode]\nMode=0\nComSearch=1\n");
    TApplicationConfiguration settings = Load();
    EXPECT_EQ(settings.ComSearchModeNumber(), 1);
    // Only the in-memory value changes; the reload after saving still reads the file's 1.
    settings.config.ComSearchMode = QStringLiteral("0");
    settings.saveToIni();
    EXPECT_EQ(Load().ComSearchModeNumber(), 1);
}

TEST_F(Settings, DamagedFileGivesDefaultsAndCanBeSavedOver)
{
    // Binary bytes followed by malformed header and key lines, bytes that are no valid UTF-8, and
    // a typed value that counts as absent.
    const QByteArray kDamaged[] = {
        QByteArray("\x00\xFF\xFE\x01garbage\n[[[\n=\n[Locale\nLanguage\n", 36),
        QByteArray(4096, '\xFF'),
        "[Locale]\nLanguage=\n[SwMode]\nMode=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5)\n",
    };
    for (const QByteArray& bytes : kDamaged) {
        WriteIni(bytes);
        TApplicationConfiguration settings = Load();
        ExpectDefaults(settings.config);
        settings.config.Iso3166CountryCode = 380;
        // Saving must succeed over each damaged file, and the new value must read back.
        ASSERT_TRUE(settings.saveToIni());
        EXPECT_EQ(Load().config.Iso3166CountryCode, 380);
    }
}

TEST_F(Settings, PortableInstallationKeepsSettingsBesideTheProgram)
{
    // An empty p.dat beside the program selects the portable layout.
    WriteTestFile(temp.path() + QStringLiteral("/bin/p.dat"), {});
    TApplicationConfiguration settings = Load();
    EXPECT_EQ(settings.config.UserAppDataPath, settings.config.exeFolderPath);
    EXPECT_EQ(settings.config.CommonAppDataPath, settings.config.exeFolderPath);
    settings.config.Language = QStringLiteral("DEUTSCH");
    settings.saveToIni();
    EXPECT_TRUE(QFile::exists(temp.path() + QStringLiteral("/bin/quorvanta-console.ini")));
    // In portable mode the data root is never created.
    EXPECT_FALSE(QDir(DataRoot()).exists());
    EXPECT_EQ(Load().config.Language, QStringLiteral("DEUTSCH"));
}

TEST_F(Settings, UnwritableFolderRaisesTheSaveError)
{
    // A file where the first data folder should be makes creating the settings folder fail.
    WriteTestFile(DataRoot() + QStringLiteral("/QuorVanta"), "a file where the folder should be");
    const TApplicationConfiguration settings = Load();
    try {
        // Called on a const configuration; on failure it raises rather than returning false.
        settings.saveToIni();
        FAIL() << "no exception";
    } catch (const QvException& error) {
        // The text, with its "\r\n" and the method name, must match exactly.
        EXPECT_EQ(error.text(), QStringLiteral("EIniFileException Exception Occurred: with message: Unable to write to ")
                                    + IniPath() + QStringLiteral("\r\nsaveToIni"));
    }
}

// Python's configparser, knowing nothing of our code, reads the file we write.
TEST_F(Settings, SavedFileReadsBackInPythonConfigparser)
{
    TApplicationConfiguration settings = Load();
    settings.config.Language = QStringLiteral("ITALIANO");
    settings.config.Iso3166CountryCode = 380;
    settings.config.StyleActive = QStringLiteral("Fusion");
    settings.config.TooltipDuration_ms = QStringLiteral("2500");
    settings.config.SoftwareMode = QStringLiteral("358");
    settings.saveToIni();

    QProcess python;
    // RawConfigParser does no interpolation, and optionxform = str keeps the key case that
    // configparser would otherwise lower.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import configparser, json, sys\n"
                                                       "p = configparser.RawConfigParser()\n"
                                                       "p.optionxform = str\n"
                                                       "p.read_file(open(sys.argv[1], encoding='utf-8'))\n"
                                                       "print(json.dumps({s: dict(p[s]) for s in p.sections()}))\n"),
                  IniPath()});
    // Allows a minute; the test fails here when python3 cannot be run.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject sections = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The whole object is compared, so any extra section or key, ComSearch included, fails the
    // test.
    EXPECT_EQ(sections, QJsonObject({
                            {QStringLiteral("Locale"), QJsonObject({{QStringLiteral("Language"), QStringLiteral("ITALIANO")},
                                                                   {QStringLiteral("Country"), QStringLiteral("380")}})},
                            {QStringLiteral("Appearence"), QJsonObject({{QStringLiteral("Style"), QStringLiteral("Fusion")},
                                                                       {QStringLiteral("Tooltips"), QStringLiteral("2500")}})},
                            {QStringLiteral("SwMode"), QJsonObject({{QStringLiteral("Mode"), QStringLiteral("358")}})},
                        }))
        << QJsonDocument(sections).toJson().toStdString();
}
