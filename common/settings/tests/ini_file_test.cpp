/*
 * Checks TIniFile: values must come back unchanged through ToBytes and FromBytes, files in the
 * settings-class format must be read while unreadable lines are skipped, and a save must keep
 * whatever it did not set.
 */
#include "common/settings/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniFile, WrittenValuesReadBackAsTyped)
{
    // Empty, padded, quoted, backslashed, @-led, =/; and non-ASCII values each need quoting or
    // escaping by the writer to read back exactly.
    const QString kValues[] = {
        QStringLiteral("Fusion"), QStringLiteral(""), QStringLiteral("a, b"), QStringLiteral(" padded "),
        QStringLiteral("say \"hi\"\\now"), QStringLiteral("@home"), QStringLiteral("x=y;z"), QStringLiteral("Ünïcødé"),
    };
    for (const QString& value : kValues) {
        TIniFile ini;
        ini.SetValue(QStringLiteral("Appearence"), QStringLiteral("Style"), value);
        // The failure message prints the bytes that were written.
        EXPECT_EQ(TIniFile::FromBytes(ini.ToBytes()).Value(QStringLiteral("Appearence"), QStringLiteral("Style")), value)
            << ini.ToBytes().toStdString();
    }
}

TEST(IniFile, ReadsFilesOfTheSettingsClassAndSkipsWhatItCannotRead)
{
    // The expected reading of these bytes: values are trimmed and unquoted, a @Variant value
    // cannot be read and is absent, and @@ reads as a single @. A line without = and an unclosed
    // section header are skipped.
    const TIniFile ini = TIniFile::FromBytes("[Locale]\nLanguage = ITALIANO \nCountry=\"380\"\n"
                                             "[SwMode]\nMode=@Variant(\\0\\0\\0\\x7f)\nNote=@@x\nbroken line\n[bad\n");
    EXPECT_EQ(ini.Value(QStringLiteral("Locale"), QStringLiteral("Language")), QStringLiteral("ITALIANO"));
    EXPECT_EQ(ini.Value(QStringLiteral("Locale"), QStringLiteral("Country")), QStringLiteral("380"));
    EXPECT_EQ(ini.Value(QStringLiteral("SwMode"), QStringLiteral("Mode")), std::nullopt);
    EXPECT_EQ(ini.Value(QStringLiteral("SwMode"), QStringLiteral("Note")), QStringLiteral("@x"));
    // A key is found only in its own section.
    EXPECT_EQ(ini.Value(QStringLiteral("Locale"), QStringLiteral("Mode")), std::nullopt);
}

TEST(IniFile, SavingKeepsWhatItDoesNotSetAndEachLoadReadsTheDisk)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("s.ini"));
    ASSERT_TRUE(TIniFile::FromBytes("[Files]\nAesKey=00ff\n[SwMode]\nMode=1\n").Save(path));
    TIniFile ini = TIniFile::Load(path);
    ini.SetValue(QStringLiteral("SwMode"), QStringLiteral("Mode"), QStringLiteral("2"));
    ini.SetValue(QStringLiteral("Locale"), QStringLiteral("Country"), QStringLiteral("826"));
    ASSERT_TRUE(ini.Save(path));
    // Existing sections keep their order and content, a new section is appended, and a blank line
    // separates sections.
    EXPECT_EQ(TIniFile::Load(path).ToBytes(), QByteArray("[Files]\nAesKey=00ff\n\n[SwMode]\nMode=2\n\n[Locale]\nCountry=826\n"));
    // Same size, written at once: read as it is now.
    ASSERT_TRUE(TIniFile::FromBytes("[SwMode]\nMode=3\n").Save(path));
    // Load must return the new file's content, not an earlier reading.
    EXPECT_EQ(TIniFile::Load(path).Value(QStringLiteral("SwMode"), QStringLiteral("Mode")), QStringLiteral("3"));
}
