// The graphic maps page as the installer draws a map: map pages added, renamed and deleted,
// backgrounds, areas drawn corner by corner, hit tests, moving points, points dropped from the
// installation tree, point pictures, and a drawn map saved and read back unchanged.
#include "app/widgets/clamping_spin_box.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/installation_map_tree.h"
#include "pages/maintenance/graphic_maps/map_hit_test.h"
#include "pages/maintenance/graphic_maps/tests/graphic_maps_fixture.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace {

using enum E_Gmap_Object_Type;

// Builds a point straight in the model, without the page's tools; its size matters because hit
// tests take the point's box from it (the first test hits a 20 x 20 point at 50,50 anywhere from
// 40 to 60).
TTavrinGraphicMapNode& AddPoint(TTavrinGraphicMapNode& page, QPoint position, QSize size)
{
    TTavrinGraphicMapNode& point = page.AddChildNode();
    point.ObjType = gmotPOINT;
    point.position = position;
    point.ImgSize = size;
    return point;
}

// Each corner becomes a point child in the order given, and that order is what GetPolygon hands
// back, so the polygon keeps its winding.
TTavrinGraphicMapNode& AddArea(TTavrinGraphicMapNode& page, const QString& name, const QList<QPoint>& corners)
{
    TTavrinGraphicMapNode& area = page.AddChildNode();
    area.ObjType = gmotAREA;
    area.name = name;
    for (const QPoint corner : corners) {
        TTavrinGraphicMapNode& vertex = area.AddChildNode();
        vertex.ObjType = gmotPOINT;
        vertex.position = corner;
    }
    return area;
}

// Reads the page's list of map-page targets; the tests expect it to open with None and the root,
// then the other pages.
QStringList PageNames(const TFrameGraphicMaps& page)
{
    QStringList names;
    for (const auto& entry : page.GmPagesList())
        names << entry.name;
    return names;
}

// Searches every depth for an exact match of the text and gives the first one, or null when none
// matches.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Drags the installation tree's item over the map and drops it there; false when the map
// refuses it or places nothing.
bool Drop(TFrameGraphicMaps& page, QTreeWidgetItem* item, QPoint at)
{
    // The drag is taken from the tree's current item, so the item is made current first; the &&
    // leaves the drop untried when DragOver refuses.
    page.tvInstallation->setCurrentItem(item);
    return page.pbxMappaDragOver() && page.pbxMappaDragDrop(at);
}

} // namespace

TEST(MapHitTest, PointsBeforeAreasBeforeLabels)
{
    TTavrinGraphicMapNode page;
    page.ObjType = gmotNODE;
    TTavrinGraphicMapNode& area = AddArea(page, u"Hall"_s, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    TTavrinGraphicMapNode& point = AddPoint(page, {50, 50}, {20, 20});
    // A thin area whose label box (40 x 10 around its centre) reaches beyond its polygon.
    TTavrinGraphicMapNode& thin = AddArea(page, u"Stair"_s, {{200, 200}, {202, 200}, {202, 210}, {200, 210}});
    // Every label measures 40 x 10 whatever its text, so label boxes do not depend on fonts.
    const MapTextSize textSize = [](const QString&) { return QSize(40, 10); };
    struct Case {
        QPoint click;
        const TTavrinGraphicMapNode* hit;
    };
    // The thin area's centre is 201,205, so its label box spans x 181 to 221 and y 200 to 210:
    // 181,205 and 221,210 hit it through the label, 222,205 misses, and 39,50 lies one pixel left
    // of the point and falls to the Hall polygon.
    const Case cases[] = {
        {{50, 50}, &point}, {{40, 40}, &point}, {{60, 60}, &point}, // the point's edges are inside
        {{39, 50}, &area},  {{99, 1}, &area},   {{150, 150}, nullptr},
        {{181, 205}, &thin}, {{221, 210}, &thin}, {{222, 205}, nullptr},
    };
    // The click is streamed so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(HitMapObject(page, c.click, textSize), c.hit) << c.click.x() << "," << c.click.y();
}

TEST_F(GraphicMapsPage, PagesAreAddedRenamedAndDeletedWithTheirSubPages)
{
    Open();
    // A freshly opened page shows the root, so the delete button starts disabled.
    EXPECT_EQ(page->CurrentGraphicMapNode(), &Root());
    EXPECT_FALSE(page->tbtnDeleteNode->isEnabled());
    page->tbtnAddNodeClick();
    ASSERT_EQ(Root().ChildCount(), 1);
    TTavrinGraphicMapNode& floor = *Root().ChildNode(0);
    EXPECT_EQ(floor.ObjType, gmotNODE);
    EXPECT_EQ(floor.name, u"New Node");

    // Renaming in the tree renames the page and its entry of the target list.
    QTreeWidgetItem* floorItem = page->TreeItemOf(&floor);
    ASSERT_NE(floorItem, nullptr);
    // Editing the item text is enough: the page picks up the change and writes the model's name.
    floorItem->setText(0, u"Ground floor"_s);
    EXPECT_EQ(floor.name, u"Ground floor");
    page->tvGraphicMaps->setCurrentItem(floorItem);
    EXPECT_EQ(page->CurrentGraphicMapNode(), &floor);
    // With the floor current, the new page goes under the floor, not under the root.
    page->tbtnAddNodeClick();
    floor.ChildNode(0)->name = u"Room"_s;
    // Room was set straight in the model, not through the tree, so its entry still reads New Node.
    EXPECT_EQ(PageNames(*page), (QStringList{u"None"_s, Root().name, u"Ground floor"_s, u"New Node"_s}));

    // No keeps the page; Yes removes it with its sub-page, from the tree and the target list.
    dialogs.answers = {MsgDlgBtn::No, MsgDlgBtn::Yes};
    page->tbtnDeleteNodeClick();
    EXPECT_EQ(Root().ChildCount(), 1);
    // The floor is still current from above, so this removes it together with Room, and the root
    // becomes current.
    page->tbtnDeleteNodeClick();
    EXPECT_EQ(dialogs.shown.last().message, u"This operation will remove the element\nAre you sure you want to continue?");
    EXPECT_EQ(Root().ChildCount(), 0);
    EXPECT_EQ(page->CurrentGraphicMapNode(), &Root());
    EXPECT_EQ(PageNames(*page), (QStringList{u"None"_s, Root().name}));
    EXPECT_EQ(page->tvGraphicMaps->topLevelItem(0)->childCount(), 0);

    // The root stays.
    dialogs.answers = {MsgDlgBtn::Yes};
    // With the root current, delete answers with a message rather than removing anything.
    page->tbtnDeleteNodeClick();
    EXPECT_EQ(dialogs.shown.last().message, u"Impoossible to remove the root node");
    EXPECT_EQ(dialogs.shown.last().caption, u"Root Node");
}

TEST_F(GraphicMapsPage, IdsStayUniqueAfterOpeningAFileAndAddingPages)
{
    // An installation file whose map ids lie far above any made so far.
    TTavrinGraphicMapNode& stored = Root().AddChildNode();
    stored.ObjType = gmotNODE;
    stored.name = u"Stored"_s;
    stored.Id = 900000;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(InstallationXml(*installation).toUtf8().constData()));
    auto opened = NewInstallation(Epanel_Variant::pvQV736E);
    opened->FromXmlNode(document.first_child());
    // The fixture's installation is replaced so Open shows the one read back.
    installation = std::move(opened);
    Open();
    ASSERT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(Root().ChildNode(0)->Id, 900000u);
    page->tbtnAddNodeClick();
    page->tbtnAddNodeClick();
    // Pages added after opening get ids above the highest one read, each above the last.
    EXPECT_GT(Root().ChildNode(1)->Id, 900000u);
    EXPECT_GT(Root().ChildNode(2)->Id, Root().ChildNode(1)->Id);
}

TEST_F(GraphicMapsPage, AreasAreDrawnCornerByCornerAndNamedByTheirCount)
{
    Open();
    AddBackground({400, 300});
    ASSERT_TRUE(page->tbtnAddArea->isEnabled());
    // Two corners are dropped as no area, and drawing ends anyway.
    DrawArea({{10, 10}, {100, 10}});
    EXPECT_EQ(Root().ChildCount(), 0) << "two corners make no area";
    EXPECT_EQ(page->DrawingMode(), EDrawingMode::dmNONE);

    DrawArea({{10, 10}, {100, 10}, {50, 80}});
    ASSERT_EQ(Root().ChildCount(), 1);
    const TTavrinGraphicMapNode& first = *Root().ChildNode(0);
    EXPECT_EQ(first.ObjType, gmotAREA);
    // Names count in three digits from 000; the second area below becomes Area 001.
    EXPECT_EQ(first.name, u"Area 000");
    EXPECT_EQ(first.color, 255u);
    EXPECT_EQ(first.ObjData.PanelId, 255);
    EXPECT_EQ(first.GetPolygon(), (QList<QPoint>{{10, 10}, {100, 10}, {50, 80}}));
    // Corners are named pt and their index, so the third is pt2.
    EXPECT_EQ(first.ChildNode(2)->name, u"pt2");
    DrawArea({{200, 200}, {300, 200}, {300, 290}, {200, 290}});
    EXPECT_EQ(Root().ChildNode(1)->name, u"Area 001");
    EXPECT_EQ(page->lvAreas->topLevelItemCount(), 2);
    EXPECT_EQ(page->lvAreas->headerItem()->text(0), u"Area Name");

    // A click inside selects the area and shows its options; naming it renames the list row.
    Click({250, 250});
    EXPECT_EQ(page->SelectedItem(), Root().ChildNode(1));
    EXPECT_EQ(page->pcEditOptions->currentWidget(), page->tsArea);
    page->edtAreaName->setFocus();
    // Selecting all first makes the typed text replace the old name.
    page->edtAreaName->selectAll();
    QTest::keyClicks(page->edtAreaName, u"Hall"_s);
    EXPECT_EQ(Root().ChildNode(1)->name, u"Hall");
    EXPECT_EQ(page->lvAreas->topLevelItem(1)->text(0), u"Hall");

    // Deleting the selection takes the area with its corners.
    page->tbtnDeleteObjectClick();
    EXPECT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(page->lvAreas->topLevelItemCount(), 1);
}

TEST_F(GraphicMapsPage, AMovedPointStopsAtThePictureLessTheGrabOffset)
{
    Open();
    AddBackground({200, 100});
    TTavrinGraphicMapNode& point = AddPoint(Root(), {50, 50}, {20, 20});
    // Pressing at 55,52 on the point at 50,50 grabs it 5,2 from its position, so the release at
    // 120,70 puts it at 115,68.
    QTest::mousePress(page->pbxMappa, Qt::LeftButton, {}, {55, 52});
    EXPECT_EQ(page->DrawingMode(), EDrawingMode::dmMOVING_SELECTION);
    QTest::mouseRelease(page->pbxMappa, Qt::LeftButton, {}, {120, 70});
    EXPECT_EQ(point.position, QPoint(115, 68));
    // Beyond the right and top edges the release is clamped first.
    QTest::mousePress(page->pbxMappa, Qt::LeftButton, {}, {118, 65});
    QTest::mouseRelease(page->pbxMappa, Qt::LeftButton, {}, {500, -40});
    EXPECT_EQ(point.position, QPoint(197, 3));
    EXPECT_EQ(page->DrawingMode(), EDrawingMode::dmNONE);
}

TEST_F(GraphicMapsPage, ADroppedDeviceOrChannelBecomesALinkedPoint)
{
    // Devices sit at addresses 7 and 9; a dropped device's DevIdx is its address less one, 6 and 8
    // below.
    AddLoopDevice(Master(), 0, 7, ELoopDevice_Type::dt326KM, 1);
    auto& module = dynamic_cast<TQVInOutDevice&>(AddLoopDevice(Master(), 0, 9, ELoopDevice_Type::dtPAX322, 1));
    Open();
    QTreeWidgetItem* detector = FindItem(*page->tvInstallation, u"[007]-%1-Device 7"_s.arg(TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM)));
    ASSERT_NE(detector, nullptr);

    // Without a background nothing is placed.
    EXPECT_FALSE(Drop(*page, detector, {30, 40}));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last().message, u"Add a background to the map nod before dropping objects");
    EXPECT_EQ(Root().ChildCount(), 0);

    AddBackground({300, 200});
    EXPECT_TRUE(Drop(*page, detector, {30, 40}));
    ASSERT_NE(module.GetOutputChannel(0), nullptr);
    QTreeWidgetItem* output = FindItem(*page->tvInstallation, u"OUT[1]-"_s + module.GetOutputChannel(0)->name());
    ASSERT_NE(output, nullptr);
    // 400,250 lies past the 300 x 200 picture; the point is clamped to its corner 300,200.
    EXPECT_TRUE(Drop(*page, output, {400, 250}));
    // A loop carries nothing to drop.
    EXPECT_FALSE(Drop(*page, FindItem(*page->tvInstallation, u"Loop 2"_s), {10, 10}));

    ASSERT_EQ(Root().ChildCount(), 2);
    const TTavrinGraphicMapNode& devicePoint = *Root().ChildNode(0);
    EXPECT_EQ(devicePoint.ObjType, gmotPOINT);
    EXPECT_EQ(devicePoint.name, u"Device 7");
    EXPECT_EQ(devicePoint.position, QPoint(30, 40));
    // A dropped point gets a 48 x 48 picture of its own.
    EXPECT_EQ(devicePoint.ImgSize, QSize(48, 48));
    EXPECT_FALSE(devicePoint.ImgData.isEmpty());
    EXPECT_EQ(devicePoint.ObjData, (SLinkedObject{.PanelId = 0, .PLoopIdx = 2, .DevIdx = 6, .ChanIdx = 0, .ZoneIdx = 255}));
    const TTavrinGraphicMapNode& outputPoint = *Root().ChildNode(1);
    EXPECT_EQ(outputPoint.name, module.GetOutputChannel(0)->name());
    EXPECT_EQ(outputPoint.position, QPoint(300, 200)) << "placed inside the picture";
    // The module's first output channel links as ChanIdx 5, where the detector's whole device had
    // ChanIdx 0.
    EXPECT_EQ(outputPoint.ObjData, (SLinkedObject{.PanelId = 0, .PLoopIdx = 2, .DevIdx = 8, .ChanIdx = 5, .ZoneIdx = 255}));

    // The point's tab shows its link; a channel the module lacks is flagged.
    Click({30, 40});
    EXPECT_EQ(page->pcEditOptions->currentWidget(), page->tsPoint);
    EXPECT_EQ(page->lblPointedDeviceLabel->text(),
              u"[%1] Device 7"_s.arg(TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM)));
    Root().ChildNode(0)->ObjData.ChanIdx = 3;
    page->cmbChannel->setCurrentIndex(-1);
    Click({30, 40});
    EXPECT_EQ(page->lblPointedDeviceLabel->text(), u"No Channel");
    // A DevIdx of 40 matches no device, which the label reports on the next click.
    Root().ChildNode(0)->ObjData.DevIdx = 40;
    Click({30, 40});
    EXPECT_EQ(page->lblPointedDeviceLabel->text(), u"Device not present in configuration");
}

TEST_F(GraphicMapsPage, ANewBackgroundIsAskedForAndPullsObjectsInside)
{
    Open();
    AddBackground({400, 300});
    TTavrinGraphicMapNode& point = AddPoint(Root(), {350, 250}, {20, 20});
    TTavrinGraphicMapNode& area = AddArea(Root(), u"Hall"_s, {{10, 10}, {390, 20}, {200, 290}});

    // Cancel keeps the picture; OK replaces it.
    dialogs.answers = {MsgDlgBtn::Cancel};
    page->tbtnAddBckgroundImgClick();
    EXPECT_EQ(Root().ImgSize, QSize(400, 300));
    EXPECT_EQ(dialogs.shown.last().message,
              u"Node Has already a background Image.\nChoosing a new image will discard the actual one.\nAre you sure you want to continue?");
    dialogs.answers = {MsgDlgBtn::OK};
    // The new 200 x 150 picture is smaller, so each coordinate beyond it is clamped: the point
    // 350,250 becomes 200,150 and the corners 390,20 and 200,290 become 200,20 and 200,150.
    dialogs.fileAnswers = {PictureFile(u"small.bmp"_s, {200, 150})};
    page->tbtnAddBckgroundImgClick();
    EXPECT_EQ(dialogs.fileRequests.last().caption, u"Select Background Image");
    EXPECT_EQ(dialogs.fileRequests.last().selectedFilter, 2);
    EXPECT_EQ(Root().ImgSize, QSize(200, 150));
    EXPECT_EQ(point.position, QPoint(200, 150));
    EXPECT_EQ(area.GetPolygon(), (QList<QPoint>{{10, 10}, {200, 20}, {200, 150}}));

    // A file that is no picture is reported and changes nothing.
    QFile notPicture(folder.filePath(u"notes.png"_s));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();
    const QByteArray kept = Root().ImgData;
    dialogs.answers = {MsgDlgBtn::OK};
    dialogs.fileAnswers = {notPicture.fileName()};
    // Triggering the action reaches the same handler as the direct calls above, which the error
    // text names.
    page->tbtnAddBckgroundImg->trigger();
    EXPECT_TRUE(dialogs.shown.last().message.contains(u"TFrameGraphicMaps.tbtnAddBckgroundImgClick"_s)) << dialogs.shown.last().message.toStdString();
    EXPECT_EQ(Root().ImgData, kept);

    // A picture bigger than the map's box is fitted into it on Yes, keeping its proportions.
    const QSize box = page->sbBody->viewport()->size();
    dialogs.answers = {MsgDlgBtn::OK, MsgDlgBtn::Yes};
    // A picture four box widths wide and two high is fitted, on Yes, to the box width with its
    // height halved in step: box width by box width / 2.
    dialogs.fileAnswers = {PictureFile(u"big.png"_s, {box.width() * 4, box.width() * 2})};
    page->tbtnAddBckgroundImgClick();
    EXPECT_EQ(Root().ImgSize, QSize(box.width(), box.width() / 2));
}

TEST_F(GraphicMapsPage, PointPicturesAreScaledToAHundredPixelsAndSized)
{
    Open();
    AddBackground({300, 200});
    AddPoint(Root(), {100, 100}, {20, 20});
    Click({100, 100});
    // A 200 x 100 picture is scaled so its longer side is 100, keeping its proportions: 100 x 50,
    // shown in both spins.
    dialogs.fileAnswers = {PictureFile(u"wide.png"_s, {200, 100})};
    page->btnBrowsePointImageClick();
    TTavrinGraphicMapNode& point = *Root().ChildNode(0);
    EXPECT_EQ(point.ImgSize, QSize(100, 50));
    EXPECT_EQ(page->sePtImgSizeX->value(), 100);
    EXPECT_EQ(page->sePtImgSizeY->value(), 50);

    // With keep square off, each spin sets its own side.
    page->sePtImgSizeY->setValue(30);
    EXPECT_EQ(point.ImgSize, QSize(100, 30));
    // Keep square disables the Y spin and makes X set both sides.
    page->chkKeepSquare->click();
    EXPECT_FALSE(page->sePtImgSizeY->isEnabled());
    page->sePtImgSizeX->setValue(60);
    EXPECT_EQ(point.ImgSize, QSize(60, 60));
    page->sePtImgSizeX->setValue(500);
    EXPECT_EQ(point.ImgSize, QSize(100, 100)) << "held at the spin's maximum";

    // Typed sizes beyond the range become its bounds with a beep; other keys only beep.
    int beeps = 0;
    // The spin's beep is replaced by a counter so the test can see it.
    page->sePtImgSizeX->Beep = [&beeps] { ++beeps; };
    page->sePtImgSizeX->selectAll();
    // 5 is below the minimum 10, so Return gives 10 x 10 (keep square is still on); that beep and
    // the one for a make two.
    QTest::keyClicks(page->sePtImgSizeX, u"5a"_s);
    QTest::keyClick(page->sePtImgSizeX, Qt::Key_Return);
    EXPECT_EQ(point.ImgSize, QSize(10, 10));
    EXPECT_EQ(beeps, 2);
}

TEST_F(GraphicMapsPage, AreasLeadToTheirTargetPageOnADoubleClick)
{
    Open();
    AddBackground({300, 200});
    // The sub-page is added before the area so the area's link box lists it.
    page->tbtnAddNodeClick();
    TTavrinGraphicMapNode& target = *Root().ChildNode(0);
    DrawArea({{10, 10}, {100, 10}, {100, 100}, {10, 100}});
    Click({50, 50});
    // Index 0 is None, so the target's entry lies above it.
    const int entry = page->cmbLinkedNode->findText(target.name);
    ASSERT_GT(entry, 0);
    page->cmbLinkedNode->setCurrentIndex(entry);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to make the page store the link.
    emit page->cmbLinkedNode->activated(entry);
    // Child 0 is the sub-page, so the area is child 1.
    EXPECT_EQ(Root().ChildNode(1)->ObjData.mapNodeRef, target.Id);

    // A double click inside the linked area shows its target page.
    QTest::mouseDClick(page->pbxMappa, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(page->CurrentGraphicMapNode(), &target);
}

TEST_F(GraphicMapsPage, ADrawnMapIsSavedAndReadBackUnchanged)
{
    AddLoopDevice(Master(), 0, 3, ELoopDevice_Type::dt326KM, 0);
    Open();
    AddBackground({320, 240});
    Drop(*page, page->tvInstallation->topLevelItem(0)->child(0)->child(0)->child(0), {40, 50});
    DrawArea({{100, 100}, {200, 100}, {150, 200}});
    page->tbtnAddNodeClick();
    // The new sub-page is child 2, after the point and the area, and gets its own background.
    page->tvGraphicMaps->setCurrentItem(page->TreeItemOf(Root().ChildNode(2)));
    AddBackground({64, 48});
    ASSERT_EQ(Root().ChildCount(), 3);

    const QString saved = InstallationXml(*installation);
    // Showing the drawn map again changes nothing.
    page->UnlinkModel();
    Open();
    EXPECT_EQ(InstallationXml(*installation), saved);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(saved.toUtf8().constData()));
    // Reading the saved text into a fresh installation and writing it again must give the same
    // text, so no map field is lost on the way.
    auto reopened = NewInstallation(Epanel_Variant::pvQV736E);
    reopened->FromXmlNode(document.first_child());
    EXPECT_EQ(InstallationXml(*reopened), saved);
}
