/*
 * Checks that the key for thumb-drive files and firmware packages is read from AesKey in section
 * [Files]. When the key is missing, empty or not a key, the read is refused with a message that
 * names the settings file. The key must also survive a save of other settings. Each test writes a
 * settings file below the scratch folder first, then builds a fresh configuration that points at
 * it.
 */
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A settings file of its own below a scratch data root.
class DriveFilesKey : public ::testing::Test
{
protected:
    TApplicationConfiguration Load() const
    {
        // Program, data and docs paths all lie below the scratch folder, so SettingsFilePath
        // resolves inside it and the user's own settings are never touched.
        return TApplicationConfiguration(temp.filePath(QStringLiteral("bin/quorvanta-console")),
                                         temp.filePath(QStringLiteral("data")), temp.filePath(QStringLiteral("docs")));
    }
    void WriteIni(const QByteArray& bytes) const
    {
        // The path comes from a throwaway configuration, so WriteIni has to run before the Load
        // whose result the test checks.
        const QString path = Load().SettingsFilePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString Refusal(const TApplicationConfiguration& settings) const
    {
        try {
            (void)settings.DriveFilesKeyText();
        } catch (const QvException& error) {
            // An empty result means DriveFilesKeyText returned without throwing.
            return error.text();
        }
        return {};
    }

    QTemporaryDir temp;
};
} // namespace

TEST_F(DriveFilesKey, NotConfiguredOrNotAKeyIsRefusedNamingTheSetting)
{
    // The three inputs are an empty file, a value that is not a key, and an empty value.
    for (const QByteArray& ini : {QByteArray(), QByteArrayLiteral("[Files]\nAesKey=1234\n"),
                                  QByteArrayLiteral("[Files]\nAesKey=\n")}) {
        WriteIni(ini);
        const TApplicationConfiguration settings = Load();
        EXPECT_EQ(Refusal(settings), QStringLiteral("No key for thumb-drive files and firmware packages: set AesKey in section [Files] of ")
                                         + QDir::toNativeSeparators(settings.SettingsFilePath()));
    }
}

TEST_F(DriveFilesKey, ConfiguredKeyIsReadAndSurvivesSavingTheSettings)
{
    // The padding spaces around the value are expected to be trimmed away.
    WriteIni("[Files]\nAesKey= 00112233445566778899aabbccddeeff \n");
    TApplicationConfiguration settings = Load();
    EXPECT_EQ(settings.DriveFilesKeyText(), QStringLiteral("00112233445566778899aabbccddeeff"));
    // An unrelated setting is changed, so that the save rewrites the file and AesKey has to be
    // carried through it.
    settings.config.Language = QStringLiteral("ITALIANO");
    ASSERT_TRUE(settings.saveToIni());
    EXPECT_EQ(Load().DriveFilesKeyText(), QStringLiteral("00112233445566778899aabbccddeeff"));
}
