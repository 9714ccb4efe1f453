/*
 * Checks ListFiles, which takes a path whose last part is a wildcard mask and lists the matching
 * names in that folder, filtered by QDir attributes and a maximum name length. The fixture creates
 * files that differ in case, length and hiddenness, plus one folder. Sorted sorts the result,
 * because the order is not part of the contract.
 */
#include "common/settings/file_lister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class FileLister : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"ITALIAN.lcd", "english.LCD", "very_long_name.lcd", "notes.txt", "README", ".hidden.lcd"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lcd")));
    }

    QStringList Sorted(const char* mask, QDir::Filters attributes, int maxLength) const
    {
        QStringList names = ListFiles(dir.filePath(QString::fromLatin1(mask)), attributes, maxLength);
        names.sort();
        return names;
    }

    QTemporaryDir dir;
};
} // namespace

TEST_F(FileLister, ListsMatchingNamesByAttributesAndLength)
{
    // The cases show the rules. Matching ignores case, so english.LCD fits both *.lcd and E*. A
    // maxLength of 0 means no limit, while 11 keeps ITALIAN.lcd (11 characters) and drops
    // very_long_name.lcd (18). Hidden files and folders appear only when their flags are given.
    // *.* also matches README, and a missing folder gives an empty list.
    const struct {
        const char* mask;
        QDir::Filters attributes;
        int maxLength;
        QStringList names;
    } cases[] = {
        {"*.lcd", QDir::Files, 0, {"ITALIAN.lcd", "english.LCD", "very_long_name.lcd"}},
        {"*.lcd", QDir::Files, 11, {"ITALIAN.lcd", "english.LCD"}},
        {"*.lcd", QDir::Files | QDir::Hidden, 0, {".hidden.lcd", "ITALIAN.lcd", "english.LCD", "very_long_name.lcd"}},
        {"*.lcd", QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, 0,
         {"ITALIAN.lcd", "english.LCD", "folder.lcd", "very_long_name.lcd"}},
        {"*.*", QDir::Files, 0, {"ITALIAN.lcd", "README", "english.LCD", "notes.txt", "very_long_name.lcd"}},
        {"E*", QDir::Files, 0, {"english.LCD"}},
        {"*.bin", QDir::Files, 0, {}},
        {"missing/*.lcd", QDir::Files, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(c.mask, c.attributes, c.maxLength), c.names) << c.mask << " " << c.maxLength;
    }
}
