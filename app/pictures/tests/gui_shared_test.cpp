// The picture library's index and lookups, the shared image lists and the hint times.
#include "app/pictures/gui_shared.h"
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/gui_test_support.h"
#include "test_support/app/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
std::bitset<256> SetOf(std::initializer_list<int> members)
{
    std::bitset<256> set;
    for (const int member : members)
        set.set(static_cast<std::size_t>(member));
    return set;
}

// Settings in a scratch folder with the given hint duration.
struct ScratchSettings {
    explicit ScratchSettings(const QString& tooltips)
        : settings(folder.filePath(QStringLiteral("console")), folder.path(), folder.path())
    {
        settings.config.TooltipDuration_ms = tooltips;
    }
    QTemporaryDir folder;
    TApplicationConfiguration settings;
};

// A picture library folder with the given index.
struct ScratchLibrary {
    explicit ScratchLibrary(const QByteArray& index)
    {
        QFile file(folder.filePath(QStringLiteral("CONTENT_XML")));
        file.open(QIODevice::WriteOnly);
        file.write(index);
    }
    void AddPicture(const QString& id, const QString& sourceFile)
    {
        QFile::copy(sourceFile, folder.filePath(id));
    }
    QTemporaryDir folder;
};
} // namespace

TEST(PicturesLibrary, ReadsSetTextsOnlyInBrackets)
{
    struct Case {
        const char* text;
        std::bitset<256> set;
    };
    const Case cases[] = {
        {"[3,7,259]", SetOf({3, 7})},  // 259 mod 256 is 3
        {"[]", {}},
        {"3,7", {}},
        {"[1, x ,2]", SetOf({1, 2})},
        {"[5]", SetOf({5})},
        {"[-1]", SetOf({255})},
        {"[1;2]", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePictureSetText(QLatin1String(c.text)), c.set) << c.text;
}

TEST(PicturesLibrary, MatchesKindSizeTypeAndSubtype)
{
    TImageMapper entry;
    entry.ObjType = QStringLiteral("loopDeviceBase");
    entry.Dimensions = QStringLiteral("170x90");
    entry.OTypes = SetOf({2});
    EXPECT_TRUE(entry.Matches(entry.ObjType, entry.Dimensions, 2, 7));  // no subtypes: every subtype
    entry.OSubtypes = SetOf({1, 2});
    EXPECT_FALSE(entry.Matches(entry.ObjType, entry.Dimensions, 2, 0));
    EXPECT_TRUE(entry.Matches(entry.ObjType, entry.Dimensions, 2, 1));
    EXPECT_FALSE(entry.Matches(entry.ObjType, QStringLiteral("48x48"), 2, 1));
    EXPECT_FALSE(entry.Matches(entry.ObjType, entry.Dimensions, 3, 1));
    EXPECT_THROW(entry.ToXmlNode(pugi::xml_node()), QvException);
}

TEST(PicturesLibrary, TheProgramsLibraryHasTheLogosAndPanelPictures)
{
    ScriptedDialogs dialogs;
    const TPicturesLibraryManager library;
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QImage logo = library.CreatePictureFromResources(QStringLiteral("LOGO_CONSOLE_QUORVANTA"));
    EXPECT_EQ(logo.size(), QSize(640, 400));
    EXPECT_FALSE(library.CreatePictureFromResources(QStringLiteral("LOGO_ABOUT_QUORVANTA")).isNull());
    EXPECT_TRUE(library.CreatePictureFromResources(QStringLiteral("NO_SUCH_PICTURE")).isNull());
    for (const int variant : {1, 2, 3}) {
        const TImageMapper* panel = library.FirstMatchingItemInContent(QStringLiteral("panel"), QStringLiteral("250x250"), 3, variant);
        ASSERT_NE(panel, nullptr) << variant;
        EXPECT_EQ(panel->Graphic.size(), QSize(250, 250));
    }
}

TEST(PicturesLibrary, AMissingLibraryOrIndexIsReportedAndLeavesItEmpty)
{
    ScriptedDialogs dialogs;
    const TPicturesLibraryManager missing(QStringLiteral("/no/such/library"));
    EXPECT_TRUE(missing.Content().empty());
    QTemporaryDir empty;
    const TPicturesLibraryManager noIndex(empty.path());
    EXPECT_TRUE(noIndex.Content().empty());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].message, QStringLiteral("Library Not Found: /no/such/library"));
    EXPECT_EQ(dialogs.shown[1].message, QStringLiteral("CONTENT_XML Not Found within resources of ") + empty.path());
    EXPECT_EQ(dialogs.shown[1].kind, MsgDlgType::Error);
}

TEST(GuiShared, PlacesLibraryPicturesAndFindsThemByType)
{
    ScratchLibrary library(R"(<Library>
        <Picture resourceId="BASE"><Properties width="170" height="90" format="svg"/><MappedTo objtype="loopDeviceBase" types="[4]" subtypes="[1,2]"/></Picture>
        <Picture resourceId="DEV"><Properties width="48" height="48" format="svg"/><MappedTo objtype="loopDevice" types="[9]"/></Picture>
        <Picture resourceId="BIG"><Properties width="250" height="250" format="svg"/><MappedTo objtype="loopDevice" types="[9]" subtypes="[2]"/></Picture>
        <Picture resourceId="BIG2"><Properties width="250" height="250" format="svg"/><MappedTo objtype="loopDevice" types="[9]" subtypes="[3]"/></Picture>
        <Picture resourceId="BIG"><Properties width="250" height="250" format="svg"/><MappedTo objtype="panel" types="[3]"/></Picture>
        <Other resourceId="X"/>
    </Library>)");
    const QString svg = SourceDir() + QStringLiteral("/resources/icons/add.svg");
    for (const char* id : {"BASE", "DEV", "BIG", "BIG2"})
        library.AddPicture(QLatin1String(id), svg);
    ScriptedDialogs dialogs;
    ScratchSettings settings(QStringLiteral("1000"));
    const TguiShared shared(settings.settings, library.folder.path());
    EXPECT_EQ(shared.PicturesManager().Content().size(), 4u);  // the repeated id is skipped
    EXPECT_EQ(shared.img250x250.Count(), 2);
    EXPECT_EQ(shared.Get250x250DeviceImageIdx(9, 3), 1);
    EXPECT_EQ(shared.Get250x250DeviceImageIdx(9, 2), 0);
    EXPECT_EQ(shared.Get250x250PanelImageIdx(3, 1), 0);  // no such entry: 0
    EXPECT_EQ(shared.Get48x48DeviceImageIdx(9, 77), 0);
    EXPECT_EQ(shared.imgDev48x48.Count(), 1);
    EXPECT_EQ(shared.Get170x90BaseImageIdx(4), 0);  // subtype 0 is not among [1,2]
    EXPECT_EQ(shared.img170x90.Count(), 1);
}

TEST(GuiShared, HintTimesFollowTheTooltipsSetting)
{
    struct Case {
        const char* setting;
        int hideAfter;
        int delay;
        bool warned;
    };
    const Case cases[] = {{"0", 0, 5000, false}, {"1000", 1000, 250, false}, {"3001", 3001, 750, false}, {"abc", 1000, 250, true}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScratchSettings settings(QLatin1String(c.setting));
        const TguiShared shared(settings.settings);
        EXPECT_EQ(shared.bhBaloonHint.HideAfter, c.hideAfter) << c.setting;
        EXPECT_EQ(shared.bhBaloonHint.Delay, c.delay) << c.setting;
        EXPECT_EQ(!dialogs.shown.isEmpty(), c.warned) << c.setting;
        if (c.warned) {
            EXPECT_EQ(settings.settings.config.TooltipDuration_ms, QStringLiteral("1000"));
        }
    }
}

TEST(GuiShared, DrawsTheImagesThePagesAddressByPosition)
{
    ScriptedDialogs dialogs;
    ScratchSettings settings(QStringLiteral("1000"));
    const TguiShared shared(settings.settings);
    for (const int arrow : {0, 1, 2, 3}) {
        const QImage image = shared.img11x11.Pixmap(arrow).toImage();
        EXPECT_NE(image.pixelColor(5, 5).alpha(), 0) << "arrow " << arrow;
    }
    EXPECT_NE(shared.img32x32.Pixmap(9).toImage().pixelColor(16, 16).alpha() + shared.img32x32.Pixmap(9).toImage().pixelColor(12, 24).alpha(), 0);
    EXPECT_EQ(shared.img48x48.Pixmap(0).size(), QSize(48, 48));
}

TEST(GuiShared, DisplayKeysBecomeWhatTheDisplayShows)
{
    QChar accented(0x00E9);  // the display writes it as its plain letter
    TguiShared::ValidateLCDCharacter(accented);
    EXPECT_EQ(accented, u'e');
    QChar digit(u'7');
    TguiShared::ValidateLCDCharacter(digit);
    EXPECT_EQ(digit, u'7');
    QChar chinese(0x4E2D);
    TguiShared::ValidateLCDCharacter(chinese);
    EXPECT_EQ(chinese, QChar(0));
}
