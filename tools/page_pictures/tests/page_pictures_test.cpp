// The page-picture walk over the console offscreen: every kind of node the panel tree of each
// family offers gives a picture, every picture is a readable PNG listed in the index, and the
// tabs of the pages are pictured too.
#include "app/installation_view/panel_tree_model.h"
#include "app/installation_view/viewed_qv_installation.h"
#include "panel_model/installation/qv_installation.h"
#include "test_support/panel_model/panel_fixture.h"
#include "tools/page_pictures/page_pictures.h"
#include "tools/page_pictures/picture_index.h"
#include "tools/page_pictures/populated_installations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
using KindsByFamily = std::map<QString, std::set<int>>;

// The page kinds of the master's tree in each family's installation, from the tree model alone.
KindsByFamily TreeKinds()
{
    const PanelTestServices services;
    KindsByFamily kinds;
    for (const FamilyInstallation& family : PopulatedInstallations(0)) {
        const TViewedQVInstallation viewed(*family.installation);
        TPanelTreeModel tree;
        tree.LinkInstallation(&viewed);
        tree.BuildPanelTree(EpanelNet_Type::pntMASTER);
        for (int position = 0; position < tree.NodeCount(); ++position)
            kinds[family.family].insert(static_cast<int>(tree.PageOf(tree.IndexAtPosition(position))));
    }
    return kinds;
}
} // namespace

TEST(PagePictures, EveryNodeKindOfEachFamilyIsPicturedAndListed)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<PagePicture> pictures = MakePagePictures(folder.path());

    QFile indexFile(folder.filePath(QLatin1StringView(kPictureIndexName)));
    ASSERT_TRUE(indexFile.open(QIODevice::ReadOnly));
    const QString index = QString::fromUtf8(indexFile.readAll());

    // Every PNG in the folder is listed and readable, at the size of what it shows.
    std::set<QString> written;
    for (QDirIterator png(folder.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories); png.hasNext();) {
        const QString file = QDir(folder.path()).relativeFilePath(png.next());
        written.insert(file);
        EXPECT_TRUE(index.contains(QStringLiteral("href=\"%1\"").arg(file))) << file.toStdString();
        const QImage image(png.filePath());
        EXPECT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_GT(image.width() * image.height(), 100 * 100) << file.toStdString();
    }

    KindsByFamily pictured;
    std::set<QString> listed;
    std::map<QString, int> tabPictures;
    for (const PagePicture& picture : pictures) {
        listed.insert(picture.file);
        EXPECT_FALSE(picture.file.isEmpty()) << "not opened: " << picture.node.toStdString();
        if (picture.pageKind >= 0 && !picture.file.isEmpty())
            pictured[picture.family].insert(picture.pageKind);
        if (!picture.tabs.isEmpty())
            ++tabPictures[picture.family];
    }
    EXPECT_EQ(listed, written);
    EXPECT_EQ(pictured, TreeKinds());
    for (const auto& [family, kinds] : pictured) {
        EXPECT_GT(tabPictures[family], 0) << family.toStdString();
        EXPECT_EQ(written.count(family + QStringLiteral("/view-real-time.png")), 1u) << family.toStdString();
        EXPECT_EQ(written.count(family + QStringLiteral("/loop-grid.png")), 1u) << family.toStdString();
        EXPECT_EQ(written.count(family + QStringLiteral("/loop-grid-real-time.png")), 1u) << family.toStdString();
    }
    EXPECT_EQ(written.count(QStringLiteral("main-window.png")), 1u);
    // The device editor on a channel tab: the input-channel editor, the output-channel editor.
    for (const char* tab : {"input-tof322-in1", "input-nxb322-in1", "input-vkh322-in1", "output-jev372-out1", "output-365k-base",
                            "output-365k-remote-led"})
        EXPECT_EQ(written.count(QStringLiteral("QV736/loop-%1.png").arg(QLatin1StringView(tab))), 1u) << tab;
}
