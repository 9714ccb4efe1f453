/*
 * Tests map tree nodes and the real-time installation that holds the map root. They cover XML
 * round trips, through helpers that wrap a node in a "node" element, along with area and point
 * geometry, what AssignTo copies, refusal of very deep nesting, and the installation's defaults
 * under an Italian console. AddChild builds typed children at a position. ItalianConsole is
 * installed with ScopedCoreServices and supplies a language manager with English and Italian
 * tables.
 */
#include "common/maps/real_time_installation.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "test_support/common/language_files_fixture.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

namespace {
QByteArray XmlOf(const IXmlTaggable& object)
{
    return XmlBytesOf(object, "node");
}

void ReadFrom(IXmlTaggable& object, const QByteArray& xml)
{
    ReadXmlBytes(object, xml, "node");
}

// Returns the new child by reference, so callers can set more fields or nest further children
// under it, as the geometry test does.
TTavrinGraphicMapNode& AddChild(TTavrinGraphicMapNode& parent, E_Gmap_Object_Type type, QPoint position = {})
{
    TTavrinGraphicMapNode& child = parent.AddChildNode();
    child.ObjType = type;
    child.position = position;
    return child;
}

// An Italian console: the root of a new map tree is named in Italian.
class ItalianConsole : public ICoreServices
{
public:
    // Both tables define string 1300, so the manager built here resolves it to the Italian text
    // that the root-name test expects.
    ItalianConsole()
    {
        tree_.Add(QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH.ln1"), QStringLiteral("1300=Root Node\n"));
        tree_.Add(QStringLiteral("ITALIANO"), QStringLiteral("ITALIANO.ln1"), QStringLiteral("1300=Nodo radice\n"));
        languages_ = std::make_unique<TlanguageMngr>(tree_.Root(), QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO"), QStringLiteral("ln1"));
    }
    // Members the tests never reach throw instead of returning, so any unexpected use shows up as
    // a failure.
    const TApplicationConfiguration& AppData() const override { throw QvException(QStringLiteral("unused")); }
    const TlanguageMngr& langMngr() const override { return *languages_; }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

private:
    LanguageTree tree_;
    std::unique_ptr<TlanguageMngr> languages_;
};
} // namespace

TEST(GraphicMapNode, TreeRoundTripsWithItsStructureIdsPositionsAndPicture)
{
    TTavrinGraphicMapNode root;
    root.ObjType = E_Gmap_Object_Type::gmotNODE;
    root.name = QStringLiteral("Ground floor");
    // The explicit length makes the bytes reach past the embedded zero byte, which building from
    // the C string alone would cut off; the round trip must keep binary data intact.
    root.ImgData = QByteArray("\xFF\xD8\xFF\xE0 picture bytes \x00\x01", 20);
    root.ImgFmt = 2;
    root.ImgSize = {1024, 768};
    root.Url = QStringLiteral("https://maps.example/floor0");
    TTavrinGraphicMapNode& area = AddChild(root, E_Gmap_Object_Type::gmotAREA);
    area.ObjData.ZoneIdx = 7;
    for (const QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(10, 5)}) {
        AddChild(area, E_Gmap_Object_Type::gmotPOINT, corner);
    }
    TTavrinGraphicMapNode& point = AddChild(root, E_Gmap_Object_Type::gmotPOINT, {300, -20});
    // The last of the seven values is the area's Id, so the round trip must also keep a value that
    // refers to another node.
    point.ObjData = {1, 2, 3, 4, 5, 6, area.Id};
    point.color = 0xFF8000;

    const QByteArray written = XmlOf(root);
    TTavrinGraphicMapNode read;
    ReadFrom(read, written);
    // Writing the read tree again and comparing it with the first output checks every field at
    // once; the asserts below check the rebuilt structure, parent links, Ids and picture bytes.
    EXPECT_EQ(XmlOf(read).toStdString(), written.toStdString());
    ASSERT_EQ(read.ChildCount(), 2);
    EXPECT_EQ(read.ChildNode(0)->ChildCount(), 3);
    EXPECT_EQ(read.ChildNode(0)->ChildNode(2)->parentNode(), read.ChildNode(0));
    EXPECT_EQ(read.ChildNode(1)->Id, point.Id);
    EXPECT_EQ(read.ImgData, root.ImgData);
}

TEST(GraphicMapNode, EmptyNameAndUrlAreNotWritten)
{
    // A default node has an empty name and url: neither attribute may appear, and reading the
    // element back must still give empty strings.
    TTavrinGraphicMapNode node;
    pugi::xml_document document;
    node.ToXmlNode(document.append_child("node"));
    EXPECT_FALSE(document.child("node").attribute("name"));
    EXPECT_FALSE(document.child("node").attribute("url"));
    TTavrinGraphicMapNode read;
    read.FromXmlNode(document.child("node"));
    EXPECT_TRUE(read.name.isEmpty());
    EXPECT_TRUE(read.Url.isEmpty());
}

TEST(GraphicMapNode, NewNodeNeverReusesAnIdReadFromAFile)
{
    TTavrinGraphicMapNode stored;
    stored.Id = 4'000'000;
    AddChild(stored, E_Gmap_Object_Type::gmotPOINT).Id = 4'000'100;
    TTavrinGraphicMapNode read;
    ReadFrom(read, XmlOf(stored));
    // After reading Ids up to 4,000,100, a freshly constructed node must get a larger Id, so
    // reading a file moves the Id counter past what it read.
    EXPECT_GT(TTavrinGraphicMapNode().Id, 4'000'100u);
}

TEST(GraphicMapNode, Geometry)
{
    TTavrinGraphicMapNode map;
    map.ObjType = E_Gmap_Object_Type::gmotNODE;
    TTavrinGraphicMapNode& area = AddChild(map, E_Gmap_Object_Type::gmotAREA);
    for (const QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(10, 5)}) {
        AddChild(area, E_Gmap_Object_Type::gmotPOINT, corner);
    }
    // For corners (0,0), (10,0) and (10,5) the expected centre is (6,1), the integer mean 20/3 = 6
    // and 5/3 = 1; an area with no corners gives (0,0).
    EXPECT_EQ(area.GetCenterPoint(), QPoint(6, 1));
    EXPECT_EQ(AddChild(map, E_Gmap_Object_Type::gmotAREA).GetCenterPoint(), QPoint(0, 0));
    EXPECT_TRUE(map.GetPolygon().isEmpty());

    TTavrinGraphicMapNode& point = AddChild(map, E_Gmap_Object_Type::gmotPOINT, {100, 50});
    point.ImgSize = {31, 20};
    // A point at (100,50) with a 31x20 image spans 100 - 15 = 85 to 85 + 31 = 116 across and 50 -
    // 10 = 40 to 60 down.
    EXPECT_EQ(point.GetRectangle(), (SMapRect{85, 40, 116, 60}));
    EXPECT_EQ(map.GetRectangle(), SMapRect{});

    AddChild(AddChild(map, E_Gmap_Object_Type::gmotNODE), E_Gmap_Object_Type::gmotAREA);
    // Areas are counted at any depth: the two direct ones plus the one inside the nested node make
    // 3.
    EXPECT_EQ(map.GetContainedAreasNumber(), 3);
}

// AssignTo copies the Id and name but not the url. It sets WindowSize to 640x480 rather than the
// source's 800x600, and copies no children.
TEST(GraphicMapNode, AssignCopiesOnlyTheNodesOwnData)
{
    TTavrinGraphicMapNode source;
    source.name = QStringLiteral("Roof");
    source.Url = QStringLiteral("u");
    source.WindowSize = {800, 600};
    AddChild(source, E_Gmap_Object_Type::gmotPOINT);
    TTavrinGraphicMapNode dest;
    source.AssignTo(dest);
    EXPECT_EQ(dest.Id, source.Id);
    EXPECT_EQ(dest.name, source.name);
    EXPECT_TRUE(dest.Url.isEmpty());
    EXPECT_EQ(dest.WindowSize, QSize(640, 480));
    EXPECT_EQ(dest.ChildCount(), 0);
}

// 300 nested levels; reading must throw QvException rather than build the tree.
TEST(GraphicMapNode, TreeNestedBeyondAnyRealMapIsRefused)
{
    QByteArray xml;
    for (int i = 0; i < 300; ++i) {
        xml += "<node><childNodes>";
    }
    for (int i = 0; i < 300; ++i) {
        xml += "</childNodes></node>";
    }
    TTavrinGraphicMapNode read;
    EXPECT_THROW(ReadFrom(read, xml), QvException);
}

// The new root takes its name from string 1300 of the installed console's language, and the
// user-mode sound paths start with their defaults.
TEST(RealTimeInstallation, NewRootIsNamedInTheConsoleLanguage)
{
    ItalianConsole console;
    const ScopedCoreServices install(console);
    RealTimeInstallation data;
    EXPECT_EQ(data.graphicMapRoot().name, QStringLiteral("Nodo radice"));
    EXPECT_EQ(data.graphicMapRoot().ObjType, E_Gmap_Object_Type::gmotNODE);
    EXPECT_EQ(data.UserModeSettings.Sounds.PreAlarm, QStringLiteral("Sounds/UserMode/Prealarm.wav"));
    EXPECT_EQ(data.UserModeSettings.Sounds.Test, QStringLiteral("Sounds/UserMode/Fault.wav"));
}

TEST(RealTimeInstallation, RoundTripsAndKeepsWhatTheElementLacks)
{
    ItalianConsole console;
    const ScopedCoreServices install(console);
    RealTimeInstallation written;
    written.UserModeSettings.UserLockPwd = QStringLiteral("2580");
    written.UserModeSettings.Sounds.Alarm = QStringLiteral("/home/site/siren.wav");
    AddChild(written.graphicMapRoot(), E_Gmap_Object_Type::gmotAREA);
    pugi::xml_document document;
    written.ToXmlNode(document.append_child("rtData"));

    // Reading back gives equal user settings and identical map XML.
    RealTimeInstallation read;
    read.FromXmlNode(document.child("rtData"));
    EXPECT_EQ(read.UserModeSettings, written.UserModeSettings);
    EXPECT_EQ(XmlOf(read.graphicMapRoot()), XmlOf(written.graphicMapRoot()));

    // An empty rtData element leaves the existing child and the default alarm sound in place, so
    // elements missing from the file keep the current values.
    RealTimeInstallation untouched;
    AddChild(untouched.graphicMapRoot(), E_Gmap_Object_Type::gmotPOINT);
    pugi::xml_document bare;
    untouched.FromXmlNode(bare.append_child("rtData"));
    EXPECT_EQ(untouched.graphicMapRoot().ChildCount(), 1);
    EXPECT_EQ(untouched.UserModeSettings.Sounds.Alarm, QStringLiteral("Sounds/UserMode/Alarm.wav"));
}
