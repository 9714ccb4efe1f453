// One walk over every page of both families checks two things at once, each failing on its own:
// - What the installer sees on every picture the walk takes: no text the language manager
//   marks as missing from the English file ("§text§") and no panel string missing from the
//   panel-language file, no button with neither a caption nor a picture, and no field whose
//   caption label is blank.
// - Viewing changes nothing that is saved: each family's installation is saved as it opens,
//   then every node of its panel tree is selected, every tab of every page brought forward,
//   each row of each list page selected in turn and then all rows at once, the tree's root
//   selected again, and the installation saved once more. The two files are equal but for the
//   normalisations the pages make on purpose.
#include "app/installation_view/installation_view.h"
#include "tools/page_pictures/page_pictures.h"
#include "tools/page_pictures/picture_console.h"
#include "tools/page_pictures/tests/saved_differences_fixture.h"
#include "tools/page_pictures/tests/screen_faults_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// The installation saved as each family opened, and what changed in it by the walk's end.
struct ViewThenSave {
    std::map<QString, QByteArray> before;
    std::map<QString, QStringList> changed;

    void Opened(const OpenFamily& family) { before[family.family] = SavedInstallation(family.console.Window(), family.fileName); }

    void Walked(const OpenFamily& family)
    {
        PageWalk::SelectRoot(*family.view.Widget());
        const QByteArray after = SavedInstallation(family.console.Window(), family.fileName);
        const QByteArray& was = before[family.family];
        changed[family.family] = was.isEmpty() || after.isEmpty() ? QStringList{QStringLiteral("the installation could not be saved")}
                                                                  : SavedDifferences(was, after);
    }
};
} // namespace

TEST(ScreenTextAndViewThenSave, EveryPageTabAndRowShowsItsCaptionsInEnglishAndViewedSavesTheInstallationAsItWas)
{
    ScreenFaults faults;
    ViewThenSave saves;
    WalkCheck check;
    check.rows = PageWalk::ERows::EachThenAll;
    check.visitor = [&faults](const PagePicture& picture, QWidget& shown) { faults.Look(picture, shown); };
    check.opened = [&saves](const OpenFamily& family) { saves.Opened(family); };
    check.treeWalked = [&saves](const OpenFamily& family) { saves.Walked(family); };
    const std::vector<PagePicture> pictures = MakePagePictures(QString(), check);

    EXPECT_TRUE(faults.Clean()) << "Screen text: " << faults.Report().toStdString();

    std::set<QString> families;
    for (const PagePicture& picture : pictures) {
        if (!picture.family.isEmpty())
            families.insert(picture.family);
    }
    EXPECT_FALSE(families.empty());
    for (const QString& family : families) {
        ASSERT_EQ(saves.changed.count(family), 1u) << "View then save: " << family.toStdString() << " was never saved";
        EXPECT_EQ(saves.changed[family].join(u'\n').toStdString(), std::string())
            << "View then save: viewing changed the saved installation of " << family.toStdString();
    }
}
