/*
 * Tests how the default-data mapper finds and reads a panel's language text file. Firmware picks a
 * catalogue firmware by exact version. ProgramFolder points the services' program folder at a
 * temporary directory and writes files under language/. ErrorOf turns a thrown QvException into
 * its text so that messages can be compared. The cases cover which file version is loaded, how
 * entries are trimmed, the fallback to English, the error when no file exists, the file-name
 * suffix and the list of languages that can be downloaded.
 */
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "test_support/panel_model/catalogue_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Scans every firmware of the panel type and keeps the last one whose version compares equal to
// the text. If none matches it throws QvException, so a test never goes on with a null reference.
const TFirmwareCfg& Firmware(const TCfgDb& catalogue, Epanel_Type type, const char* version)
{
    const TFirmwareCfg* firmware = nullptr;
    for (const auto& candidate : catalogue.PanelCfg(type).AvailableFirmwares()) {
        if (candidate->Version().compareTo(QLatin1StringView(version)) == 0)
            firmware = candidate.get();
    }
    if (firmware == nullptr)
        throw QvException(QStringLiteral("no firmware"));
    return *firmware;
}

// A program folder of the test's own holding the given files below "language/".
class ProgramFolder
{
public:
    // Sets exeFolderPath to the temporary directory with a trailing slash. The services object
    // must outlive every mapper call that reads it, and QTemporaryDir removes the folder when the
    // ProgramFolder is destroyed.
    explicit ProgramFolder(PanelTestServices& services) { services.Config().exeFolderPath = dir_.path() + u'/'; }

    // Writes content to language/relativePath and creates the parent folders first. The default
    // content is one entry, code 1, ending with the | mark.
    void Add(const QString& relativePath, const QByteArray& content = "1=Text|\n")
    {
        const QString path = dir_.filePath(QStringLiteral("language/") + relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Gives the absolute path that Add would write for the same relative path, for use in expected
    // error texts.
    QString Path(const QString& relativePath) const { return dir_.filePath(QStringLiteral("language/") + relativePath); }

private:
    QTemporaryDir dir_;
};

// Runs the action and returns the text of any QvException it throws, or "(no error)" if it returns
// normally. Other exception types are not caught.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const QvException& error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}
} // namespace

TEST(DataDefaultMapper, LoadsTheFileOfTheVariantsHighestFirmware)
{
    const PanelTestServices services;
    // Made for 1.10, the mapper still reads the texts of the latest firmware, 1.14.2.
    const TQvDataDefaultMapper mapper(QStringLiteral("ENGLISH"), Epanel_Variant::pvQV736E,
                                      Firmware(services.Catalogue(), Epanel_Type::ptQV736, "1.10.5.0"));
    EXPECT_EQ(mapper.CaricaStringaPannello(1), u"English");
    EXPECT_EQ(mapper.CaricaStringaPannello(10701), u"Label");
    // The untrimmed text keeps 21 leading spaces and has one space where the end mark was; the
    // trimmed form is just "0".
    EXPECT_EQ(mapper.CaricaStringaPannelloNoTrim(20542), QString(21, u' ') + QStringLiteral("0 "));
    EXPECT_EQ(mapper.CaricaStringaPannello(20542), u"0");
    EXPECT_EQ(mapper.LcdLanguage().LanguageName(), u"ENGLISH");
    // Constructing the mapper this way leaves the zone label empty and the zone numbering flag
    // false.
    EXPECT_TRUE(mapper.ZoneDefaultLabel.isEmpty());
    EXPECT_FALSE(mapper.AddZoneNumberToLabel);
}

TEST(DataDefaultMapper, EndMarkIsDroppedAndMissingCodesAreNamed)
{
    Tlanguage table(QStringLiteral("ENGLISH"));
    // Both end marks, # and |, are dropped. With trim on, surrounding spaces and tabs are
    // stripped. With trim off, the mark becomes one space, so "Zone#" gives "Zone " and "  Fire
    // \t|" keeps its whitespace plus one space.
    table.LoadFromText(QStringLiteral("7=Zone#\n8=  Fire \t|\n"));
    EXPECT_EQ(TQvDataDefaultMapper::PanelString(table, 7, true), u"Zone");
    EXPECT_EQ(TQvDataDefaultMapper::PanelString(table, 7, false), u"Zone ");
    EXPECT_EQ(TQvDataDefaultMapper::PanelString(table, 8, true), u"Fire");
    EXPECT_EQ(TQvDataDefaultMapper::PanelString(table, 8, false), u"  Fire \t ");
    // A code missing from the table gives a marker text that names the code, whether or not trim
    // is on.
    for (const bool trim : {true, false})
        EXPECT_EQ(TQvDataDefaultMapper::PanelString(table, 12345, trim), u"$STRING NOT PRESENT IN LCD FILE #12345$");
}

TEST(DataDefaultMapper, MissingLanguageFallsBackToEnglishUnderTheRequestedName)
{
    PanelTestServices services;
    ProgramFolder folder(services);
    // Only the English file matches this firmware's QV733 suffix; the Italian file carries the
    // QV736 suffix and is not used.
    folder.Add(QStringLiteral("ENGLISH/ENGLISH_QV733-2_5_1_0.lcd"), "1=English|\n");
    folder.Add(QStringLiteral("ITALIANO/ITALIANO_QV736-1_14_2_0.lcd"), "1=Italiano|\n");
    const TFirmwareCfg& firmware = Firmware(services.Catalogue(), Epanel_Type::ptQV733, "2.5.1.0");
    // Asked for ITALIANO, the mapper loads the English texts but keeps the requested language
    // name.
    const TQvDataDefaultMapper mapper(QStringLiteral("ITALIANO"), Epanel_Variant::pvQV783, firmware);
    EXPECT_EQ(mapper.CaricaStringaPannello(1), u"English");
    EXPECT_EQ(mapper.LcdLanguage().LanguageName(), u"ITALIANO");

    // Once an Italian file with the matching suffix exists, a newly built mapper reads it instead
    // of English.
    folder.Add(QStringLiteral("ITALIANO/ITALIANO_QV733-2_5_1_0.lcd"), "1=Italiano|\n");
    EXPECT_EQ(TQvDataDefaultMapper(QStringLiteral("ITALIANO"), Epanel_Variant::pvQV783, firmware).CaricaStringaPannello(1),
              u"Italiano");
}

TEST(DataDefaultMapper, NoFileAtAllRaisesWithTheEnglishPath)
{
    PanelTestServices services;
    ProgramFolder folder(services);
    const TFirmwareCfg& firmware = Firmware(services.Catalogue(), Epanel_Type::ptQV736, "1.13.2.0");
    EXPECT_EQ(ErrorOf([&] { TQvDataDefaultMapper(QStringLiteral("FRANCAIS"), Epanel_Variant::pvQV736NE, firmware); }),
              QStringLiteral("Error: unable to create default data mapper for language ENGLISH[") +
                  folder.Path(QStringLiteral("ENGLISH/ENGLISH_QV736NE-1_14_2_0.lcd")) + u']');
}

TEST(DataDefaultMapper, FileVersionHasNoWildcardAndIsAtLeast1_0)
{
    // A catalogue of the test's own, in which variant E manages a firmware written 1.14.2.x and
    // variant G one written 0.9.
    const CatalogueFile catalogueFile(R"(<Configuration><Brand id="Quorvanta"><Panel id="ptQV736" name="QV736">
        <Firmwares><Firmware id="A" ver="1.14.2.x"/><Firmware id="B" ver="0.9"/></Firmwares>
        <Variants>
          <Variant id="pvQV736E" languageFilesPrefix="E"><ManagedFirmwares><Firmware ref="A"/></ManagedFirmwares></Variant>
          <Variant id="pvQV736G" languageFilesPrefix="G"><ManagedFirmwares><Firmware ref="B"/></ManagedFirmwares></Variant>
        </Variants></Panel></Brand></Configuration>)");
    PanelTestServices services;
    const TCfgDb catalogue(catalogueFile.path());
    // Installs this small catalogue as the active one until the end of the scope.
    const ScopedCfgDb installed(catalogue);
    ProgramFolder folder(services);
    // The x in 1.14.2.x becomes 0 in the file name, giving 1_14_2_0, and 0.9 is raised to 1_0_0_0.
    folder.Add(QStringLiteral("ENGLISH/ENGLISH_E-1_14_2_0.lcd"), "1=E|\n");
    folder.Add(QStringLiteral("ENGLISH/ENGLISH_G-1_0_0_0.lcd"), "1=G|\n");
    // The same firmware object is passed for both variants. Each variant still reads its own file,
    // so the prefix and version come from the variant's own managed firmware.
    const TFirmwareCfg& firmware = *catalogue.PanelCfg(Epanel_Type::ptQV736).AvailableFirmwares().front();
    EXPECT_EQ(TQvDataDefaultMapper(QStringLiteral("ENGLISH"), Epanel_Variant::pvQV736E, firmware).CaricaStringaPannello(1), u"E");
    EXPECT_EQ(TQvDataDefaultMapper(QStringLiteral("ENGLISH"), Epanel_Variant::pvQV736G, firmware).CaricaStringaPannello(1), u"G");
}

TEST(DataDefaultMapper, FilesSuffixOfAVariantAndVersion)
{
    const PanelTestServices services;
    EXPECT_EQ(TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(Epanel_Variant::pvQV736G, TVersionNumber(QStringLiteral("1.14.9.3"))),
              u"QV736-1_14_2_0");
    EXPECT_EQ(TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(Epanel_Variant::pvQV763, TVersionNumber(QStringLiteral("2.5"))),
              u"QV733-2_5_1_0");
    // pvQV736NE has no 1.12 firmware in the catalogue, so the call throws, and the message names
    // the version as 1.12.x.
    EXPECT_EQ(ErrorOf([] {
                  TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(Epanel_Variant::pvQV736NE, TVersionNumber(QStringLiteral("1.12.3")));
              }),
              u"Config DB does not contain fw 1.12.x for QV736-GZD");

    // A catalogue built from a file that doesn't exist holds no data, and the lookup reports the
    // key UNAVAILABLE.
    const TCfgDb empty(QDir::temp().filePath(QStringLiteral("no-such-catalogue.dat")));
    const ScopedCfgDb installed(empty);
    EXPECT_EQ(ErrorOf([] {
                  TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(Epanel_Variant::pvQV736E, TVersionNumber(QStringLiteral("1.14")));
              }),
              u"Config DB does not contain key UNAVAILABLE");
}

TEST(DataDefaultMapper, LanguagesToDownloadNeedBothTheTextAndTheProgramFile)
{
    PanelTestServices services;
    ProgramFolder folder(services);
    // A language counts only when both its .lcd and .bin files exist with the 1.14.2 suffix.
    // ITALIANO lacks the .bin and DEUTSCH has only 1.13 files. For ESPANOL the folder name is
    // returned, not the lower-case prefix of its files.
    folder.Add(QStringLiteral("ENGLISH/ENGLISH_QV736-1_14_2_0.lcd"));
    folder.Add(QStringLiteral("ENGLISH/ENGLISH_QV736-1_14_2_0.bin"));
    folder.Add(QStringLiteral("ITALIANO/ITALIANO_QV736-1_14_2_0.lcd"));
    folder.Add(QStringLiteral("ESPANOL/espanol_QV736-1_14_2_0.lcd"));
    folder.Add(QStringLiteral("ESPANOL/espanol_QV736-1_14_2_0.bin"));
    folder.Add(QStringLiteral("DEUTSCH/DEUTSCH_QV736-1_13_2_0.lcd"));
    folder.Add(QStringLiteral("DEUTSCH/DEUTSCH_QV736-1_13_2_0.bin"));
    const QStringList languages =
        TQvDataDefaultMapper::GetAvailableLanguagesToDownload(Epanel_Variant::pvQV736E, TVersionNumber(QStringLiteral("1.14.2")));
    EXPECT_EQ(languages, (QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ESPANOL")}));
}
