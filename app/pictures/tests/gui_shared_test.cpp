// The picture library's index and lookups, the shared image lists and the hint times.
#include "app/pictures/gui_shared.h"

#include "app/installation_view/frame_installation.h"
#include "app/installation_view/panel_tree_model.h"
#include "app/page_framework/frame_page.h"
#include "app/page_framework/frame_user_mode_settings_page.h"
#include "app/page_framework/frame_utils_page.h"
#include "app/pictures/design_pictures.h"
#include "app/real_time/real_time_monitor.h"
#include "common/settings/application_configuration.h"
#include "panel_model/devices/loop_device_model.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/gui_test_support.h"
#include "test_support/app/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {
// Builds a 256-bit set from member numbers. bitset::set throws std::out_of_range for any number
// outside 0 to 255, and a negative int cast to size_t lands outside that range, so callers pass
// only 0 to 255.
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
    // The folder is declared before the settings so that it exists when the settings constructor
    // asks it for paths; members are built in declaration order, not initializer order.
    QTemporaryDir folder;
    TApplicationConfiguration settings;
};

// A picture library folder with the given index.
struct ScratchLibrary {
    explicit ScratchLibrary(const QByteArray& index)
    {
        // Writes the index under the name the library looks for. The QFile closes when the
        // constructor returns, so the bytes are on disk before any library reads the folder.
        QFile file(folder.filePath(QStringLiteral("CONTENT_XML")));
        file.open(QIODevice::WriteOnly);
        file.write(index);
    }
    void AddPicture(const QString& id, const QString& sourceFile)
    {
        // QFile::copy does not overwrite an existing file, so adding the same id twice keeps the
        // first copy.
        QFile::copy(sourceFile, folder.filePath(id));
    }
    QTemporaryDir folder;
};
} // namespace

// From the cases: text outside brackets gives the empty set, and so does a list separated by
// semicolons. A member that is not a number is skipped. Numbers wrap modulo 256, so 259 becomes 3
// and -1 becomes 255.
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

// Kind, size and type must all agree for a match. The subtype must be in the entry's subtype set
// unless that set is empty. Writing an entry into a null pugi node raises QvException.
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
    // The default constructor reads the library built into the program, and with it complete no
    // dialog is shown.
    const TPicturesLibraryManager library;
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QImage logo = library.CreatePictureFromResources(QStringLiteral("LOGO_CONSOLE_QUORVANTA"));
    EXPECT_EQ(logo.size(), QSize(640, 400));
    EXPECT_FALSE(library.CreatePictureFromResources(QStringLiteral("LOGO_ABOUT_QUORVANTA")).isNull());
    EXPECT_TRUE(library.CreatePictureFromResources(QStringLiteral("NO_SUCH_PICTURE")).isNull());
    for (const int variant : {1, 2, 3}) {
        // Type 3 at 250x250 must give a 250x250 panel picture for each subtype 1, 2 and 3.
        const TImageMapper* panel = library.FirstMatchingItemInContent(QStringLiteral("panel"), QStringLiteral("250x250"), 3, variant);
        ASSERT_NE(panel, nullptr) << variant;
        EXPECT_EQ(panel->Graphic.size(), QSize(250, 250));
    }
}

TEST(PicturesLibrary, EveryDeviceModelAndBaseHasItsPictures)
{
    ScriptedDialogs dialogs;
    const TPicturesLibraryManager library;
    // A kind, size and type counts as drawn only when a matching entry exists for subtype 0 and
    // its graphic was loaded.
    const auto drawn = [&library](const char* kind, const char* size, int type) {
        const TImageMapper* entry = library.FirstMatchingItemInContent(QLatin1String(kind), QLatin1String(size), type, 0);
        return entry != nullptr && !entry->Graphic.isNull();
    };
    for (const SLoopDeviceModel& model : LoopDeviceModels()) {
        const int type = static_cast<int>(model.type);
        EXPECT_TRUE(drawn("loopDevice", "250x250", type)) << model.className;
        EXPECT_TRUE(drawn("loopDevice", "48x48", type)) << model.className;
    }
    // The five base kinds listed each need their 170x90 picture.
    for (const ELoopDeviceBase_Type base : {ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR, ELoopDeviceBase_Type::btRELAY,
                                            ELoopDeviceBase_Type::btSOUNDER, ELoopDeviceBase_Type::btADDRESSABLE})
        EXPECT_TRUE(drawn("loopDeviceBase", "170x90", static_cast<int>(base))) << static_cast<int>(base);
}

TEST(PicturesLibrary, AMissingLibraryOrIndexIsReportedAndLeavesItEmpty)
{
    ScriptedDialogs dialogs;
    // A folder that does not exist gives the first message. A folder that exists but holds no
    // index gives the second, an error. Neither manager gets any entries.
    const TPicturesLibraryManager missing(QStringLiteral("/no/such/library"));
    EXPECT_TRUE(missing.Content().empty());
    QTemporaryDir empty;
    const TPicturesLibraryManager noIndex(empty.path());
    EXPECT_TRUE(noIndex.Content().empty());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].message, QStringLiteral("Library Not Found: Pictures.dll"));
    EXPECT_EQ(dialogs.shown[1].message, QStringLiteral("CONTENT_XML Not Found within resources of Pictures.dll"));
    EXPECT_EQ(dialogs.shown[1].kind, MsgDlgType::Error);
}

TEST(GuiShared, PlacesLibraryPicturesAndFindsThemByType)
{
    // The index has five Picture elements and one element of another name. The fifth Picture
    // repeats the id BIG for a panel, and the other element is never counted.
    ScratchLibrary library(R"(<Library>
        <Picture resourceId="BASE"><Properties width="170" height="90" format="svg"/><MappedTo objtype="loopDeviceBase" types="[4]" subtypes="[1,2]"/></Picture>
        <Picture resourceId="DEV"><Properties width="48" height="48" format="svg"/><MappedTo objtype="loopDevice" types="[9]"/></Picture>
        <Picture resourceId="BIG"><Properties width="250" height="250" format="svg"/><MappedTo objtype="loopDevice" types="[9]" subtypes="[2]"/></Picture>
        <Picture resourceId="BIG2"><Properties width="250" height="250" format="svg"/><MappedTo objtype="loopDevice" types="[9]" subtypes="[3]"/></Picture>
        <Picture resourceId="BIG"><Properties width="250" height="250" format="svg"/><MappedTo objtype="panel" types="[3]"/></Picture>
        <Other resourceId="X"/>
    </Library>)");
    // Every id gets the same SVG, so only the index tells the entries apart.
    const QString svg = SourceDir() + QStringLiteral("/resources/icons/state_dot.svg");
    for (const char* id : {"BASE", "DEV", "BIG", "BIG2"})
        library.AddPicture(QLatin1String(id), svg);
    // The dialog recorder is created before the shared object so that any message raised while it
    // loads is caught.
    ScriptedDialogs dialogs;
    ScratchSettings settings(QStringLiteral("1000"));
    const TguiShared shared(settings.settings, library.folder.path());
    EXPECT_EQ(shared.PicturesManager().Content().size(), 4u);  // the repeated id is skipped
    // Only BIG and BIG2 reach the 250x250 list, in index order, so BIG is at position 0 and BIG2
    // at position 1.
    EXPECT_EQ(shared.img250x250.Count(), 2);
    EXPECT_EQ(shared.Get250x250DeviceImageIdx(9, 3), 1);
    EXPECT_EQ(shared.Get250x250DeviceImageIdx(9, 2), 0);
    // The panel entry was dropped with its repeated id. A lookup with no match still answers 0, so
    // 0 alone does not tell a found first picture from none.
    EXPECT_EQ(shared.Get250x250PanelImageIdx(3, 1), 0);  // no such entry: 0
    // DEV has no subtype set, so subtype 77 matches it, and it is the only picture in the 48x48
    // list.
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
    // From the cases, 1000 gives a delay of 250 and 3001 gives 750, which fits a quarter rounded
    // down. A setting of 0 gives 5000. Text that is not a number warns and falls back to 1000.
    const Case cases[] = {{"0", 0, 5000, false}, {"1000", 1000, 250, false}, {"3001", 3001, 750, false}, {"abc", 1000, 250, true}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        ScratchSettings settings(QLatin1String(c.setting));
        // Each case builds its own settings and dialog recorder, so a warning from one case cannot
        // show in the next.
        const TguiShared shared(settings.settings);
        EXPECT_EQ(shared.bhBaloonHint.HideAfter, c.hideAfter) << c.setting;
        EXPECT_EQ(shared.bhBaloonHint.Delay, c.delay) << c.setting;
        EXPECT_EQ(!dialogs.shown.isEmpty(), c.warned) << c.setting;
        if (c.warned) {
            // After the warning, the fallback value is also written back into the settings.
            EXPECT_EQ(settings.settings.config.TooltipDuration_ms, QStringLiteral("1000"));
        }
    }
}

// Whether the picture has at least one pixel that is not transparent.
bool Drawn(const QPixmap& picture)
{
    // Scans every pixel and stops at the first one with any opacity. An empty picture has no
    // pixels and counts as not drawn.
    const QImage image = picture.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                return true;
        }
    }
    return false;
}

TEST(GuiShared, EveryPositionOfThePictureTableIsDrawnOnce)
{
    ScriptedDialogs dialogs;
    ScratchSettings settings(QStringLiteral("1000"));
    TguiShared shared(settings.settings);
    // Pairs of list and position already met. A second entry for the same pair fails the emplace
    // check below.
    std::set<std::pair<const TImageList*, int>> seen;
    for (const SDesignPicture& picture : DesignPictures()) {
        // picture.list is a pointer to a TImageList member of TguiShared, so each table entry
        // names both the list and the position in it.
        const TImageList& list = shared.*picture.list;
        EXPECT_TRUE(seen.emplace(&list, picture.position).second) << picture.source << " position " << picture.position;
        EXPECT_TRUE(list.Has(picture.position)) << picture.source;
        EXPECT_TRUE(Drawn(list.Pixmap(picture.position))) << picture.source;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The positions the console's windows of this layer ask for by name.
TEST(GuiShared, EveryPositionTheWindowsAskForHasAPicture)
{
    ScriptedDialogs dialogs;
    ScratchSettings settings(QStringLiteral("1000"));
    TguiShared shared(settings.settings);
    struct Asked {
        TImageList TguiShared::*list;
        int position;
        const char* name;
    };
    // The positions come from the windows' own constants rather than from the picture table, so a
    // constant that points at an empty position fails here.
    const Asked asked[] = {
        {&TguiShared::img20x20, TRealTimeMonitor::kIdleImage, "connection idle"},
        {&TguiShared::img20x20, TRealTimeMonitor::kRunningImage, "connection live"},
        {&TguiShared::img20x20, TRealTimeMonitor::kRunningImage + 1, "connection live, other phase"},
        {&TguiShared::img20x20, TRealTimeMonitor::kLinkFailingImage, "connection failing"},
        {&TguiShared::img20x20, TRealTimeMonitor::kDeadImage, "polling stopped"},
        {&TguiShared::img20x20, TFrameInstallation::kSoundsOnImage, "sounds on"},
        {&TguiShared::img20x20, TFrameInstallation::kSoundsOffImage, "sounds muted"},
        {&TguiShared::img20x20, TFrameUserModeSettingsPage::kPageImage, "user-mode page"},
        {&TguiShared::img20x20, TFrameUserModeSettingsPage::kSoundFileFoundImage, "sound file found"},
        {&TguiShared::img20x20, TFrameUserModeSettingsPage::kSoundFileMissingImage, "sound file missing"},
        {&TguiShared::img20x20, TFrameUtilsPage::kPageImage, "utilities page"},
        {&TguiShared::img11x11, TPanelTreeModel::kSelectedStateImage, "selected tree node"},
    };
    for (const Asked& a : asked)
        EXPECT_TRUE(Drawn((shared.*a.list).Pixmap(a.position))) << a.name;
    // The page toolbar takes its nine pictures from kToolbarImages. at() throws if that array
    // holds fewer than nine positions.
    for (int position = 0; position < 9; ++position)
        EXPECT_TRUE(Drawn(shared.img32x32.Pixmap(TFramePage::kToolbarImages.at(static_cast<std::size_t>(position))))) << "page toolbar button " << position;
}

TEST(GuiShared, DisplayKeysBecomeWhatTheDisplayShows)
{
    // ValidateLCDCharacter changes the character in place. An accented letter becomes its plain
    // letter, a digit stays, and a character the display cannot show becomes character 0.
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
