/*
 * Checks GetSpecialFolderPath: known ids give non-empty paths without a trailing slash, the local
 * app data folder follows XDG_DATA_HOME, and unknown ids give an empty path.
 */
#include "common/settings/special_folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SpecialFolders, KnownFoldersComeWithoutTrailingSeparator)
{
    QTemporaryDir home;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // The trailing slash set here must not appear in the result.
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data/")).toLocal8Bit());
    for (const int id : {kDocumentsFolder, kLocalAppDataFolder, kCommonAppDataFolder}) {
        const QString path = GetSpecialFolderPath(id);
        EXPECT_FALSE(path.isEmpty()) << id;
        EXPECT_FALSE(path.endsWith(u'/')) << id;
    }
    EXPECT_TRUE(GetSpecialFolderPath(kLocalAppDataFolder).startsWith(home.path() + QStringLiteral("/data")));
    qputenv("XDG_DATA_HOME", oldDataHome);
}

TEST(SpecialFolders, UnknownIdGivesAnEmptyPath)
{
    // Ids outside the three known ones, including negative.
    for (const int id : {0, 7, 26, 36, -1}) {
        EXPECT_TRUE(GetSpecialFolderPath(id).isEmpty()) << id;
    }
}
