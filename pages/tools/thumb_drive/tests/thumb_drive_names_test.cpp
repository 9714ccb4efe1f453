// The names of the thumb-drive files: numbering, case, stray names and the variant letter.
#include "pages/tools/thumb_drive/thumb_drive_names.h"

#include "common/settings/qv_exception.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each case writes the listed empty files into a fresh folder and asks NewNumberedFile for the
// next "P1234A" name; the present names are printed on failure to tell the cases apart.
TEST(ThumbDriveNames, NewFilesAreNumberedAfterTheHighestTrueNumber)
{
    struct Case {
        QStringList present;
        QString expected;
    };
    // An empty folder starts at 00; 99 stays 99 because the number is capped; "p1234a05.BIN"
    // counts as 05 despite its case, giving 06; "Azz" is skipped, so 03 leads to 04; the sixth row
    // has only names of the wrong length, variant, code or digits, so it counts as empty; 10
    // listed before 09 still gives 11 because sorting is by number.
    const Case cases[] = {
        {{}, u"P1234A00.bin"_s},
        {{u"P1234A00.bin"_s, u"P1234A01.bin"_s}, u"P1234A02.bin"_s},
        {{u"P1234A99.bin"_s}, u"P1234A99.bin"_s},
        {{u"p1234a05.BIN"_s}, u"P1234A06.bin"_s},
        {{u"P1234Azz.bin"_s, u"P1234A03.bin"_s}, u"P1234A04.bin"_s},
        {{u"P1234A1.bin"_s, u"P1234A001.bin"_s, u"P1234U07.bin"_s, u"P9999A08.bin"_s, u"P1234A0x.bin"_s}, u"P1234A00.bin"_s},
        {{u"P1234A10.bin"_s, u"P1234A09.bin"_s}, u"P1234A11.bin"_s},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        for (const QString& name : c.present) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString prefix = DriveFilePrefix(EDriveFile::Programming, u"1234"_s, u'A');
        EXPECT_EQ(NewNumberedFile(QDir(folder.path()), prefix), c.expected) << c.present.join(u' ').toStdString();
    }
}

TEST(ThumbDriveNames, FoldersAndPrefixesFollowTheKind)
{
    EXPECT_EQ(DriveFilePrefix(EDriveFile::Programming, u"XXXX"_s, u'U'), u"PXXXXU");
    EXPECT_EQ(DriveFilePrefix(EDriveFile::Audio, u"0042"_s, u'A'), u"A0042A");
    EXPECT_EQ(DriveFilePrefix(EDriveFile::Log, u"0042"_s, u'A'), u"L0042A");
    EXPECT_EQ(DriveFolderName(EDriveFile::Programming), u"F_prog");
    EXPECT_EQ(DriveFolderName(EDriveFile::Audio), u"F_audio");
    EXPECT_EQ(DriveFolderName(EDriveFile::Log), u"F_log");
    EXPECT_EQ(FirmwareFolderName(), u"F_fw");
    // Each code is refused for a dot or slash, a space, or a length other than four.
    for (const QString& code : {u"../1"_s, u"12/4"_s, u"123"_s, u"12345"_s, u"12 4"_s})
        EXPECT_THROW((void)DriveFilePrefix(EDriveFile::Programming, code, u'A'), QvException) << code.toStdString();
}

TEST(ThumbDriveNames, TheVariantLetterComesFromTheVariant)
{
    PanelTestServices services;
    EXPECT_EQ(VariantLetter(*NewSecondFamilyPanel(Epanel_Variant::pvQV736E)), u'A');
    EXPECT_EQ(VariantLetter(*NewSecondFamilyPanel(Epanel_Variant::pvQV736G)), u'A');
    EXPECT_EQ(VariantLetter(*NewSecondFamilyPanel(Epanel_Variant::pvQV736NE)), u'U');
}

// Only a panel of another range has a variant without a letter.
TEST(ThumbDriveNames, AVariantWithoutALetterNamesTheProductCode)
{
    PanelTestServices services;
    const std::unique_ptr<TQVInstallation> installation = FullFirstFamilyInstallation();
    const TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    // The call must raise; reaching ADD_FAILURE means a letter came back. The caught text must end
    // with the product code in upper-case hexadecimal, padded to two digits.
    try {
        (void)VariantLetter(panel);
        ADD_FAILURE() << "no letter expected";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), u"Unexpected Product Code 0x"_s + u"%1"_s.arg(panel.ProductCode(), 2, 16, QLatin1Char('0')).toUpper());
    }
}
