// The graphic maps page in real time: the state of points, areas and map pages from the live
// status objects, the overlays in their order, the pop-up menu's enabling and commands, the
// blinking tree mark, and the design controls hidden while real time runs.
#include "app/pictures/jpeg_saving.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/map_object_state.h"
#include "pages/maintenance/graphic_maps/map_point_target.h"
#include "pages/maintenance/graphic_maps/map_popup_items.h"
#include "pages/maintenance/graphic_maps/map_state_overlays.h"
#include "pages/maintenance/graphic_maps/tests/graphic_maps_fixture.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/installation_view_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

using enum E_RTSts_Type;
using enum E_Gmap_Object_Type;

TTavrinGraphicMapNode& AddBoundPoint(TTavrinGraphicMapNode& page, SLinkedObject link, QPoint position = {60, 60})
{
    TTavrinGraphicMapNode& point = page.AddChildNode();
    point.ObjType = gmotPOINT;
    point.ObjData = link;
    point.position = position;
    return point;
}

// A bound point showing a plain white 20x20 picture, so its state overlays are easy to see.
TTavrinGraphicMapNode& AddWhitePoint(TTavrinGraphicMapNode& page, SLinkedObject link, QPoint position)
{
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    TTavrinGraphicMapNode& point = AddBoundPoint(page, link, position);
    point.ImgData = SaveJpegToBytes(white);
    point.ImgSize = white.size();
    return point;
}

// Points bound to devices of every kind on physical loop 1 of the master.
class LiveMap : public GraphicMapsPage
{
protected:
    LiveMap()
        : detector(AddLoopDevice(Master(), 0, 1, ELoopDevice_Type::dt326KM, 0)),
          callPoint(AddLoopDevice(Master(), 0, 2, ELoopDevice_Type::dtQV182KF, 0)),
          outputModule(AddLoopDevice(Master(), 0, 3, ELoopDevice_Type::dtKEW322, 0)),
          module(AddLoopDevice(Master(), 0, 4, ELoopDevice_Type::dtPAX322, 0))
    {
    }

    static SLinkedObject Link(quint8 devIdx, quint8 chanIdx = 0) { return {.PanelId = 0, .PLoopIdx = 1, .DevIdx = devIdx, .ChanIdx = chanIdx, .ZoneIdx = 255}; }
    S_RTStsSet_Type State(const TTavrinGraphicMapNode& node) const { return GetMapObjectState(&node, *installation); }

    TQVLoopDevice& detector;
    TQVLoopDevice& callPoint;
    TQVLoopDevice& outputModule;
    TQVLoopDevice& module;
};

// The region of the paint events a widget receives.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// Paints what the ticks and edits asked to repaint (the tests give the blink ticks themselves).
void PaintAsked()
{
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(LiveMap, StatesOfPointsAreasAndPages)
{
    TTavrinGraphicMapNode& floor = Root().AddChildNode();
    floor.ObjType = gmotNODE;
    TTavrinGraphicMapNode& faulty = AddBoundPoint(floor, Link(0));
    detector.RtStatus().SetStatus({rtsFAULT, rtsWARNING});
    EXPECT_EQ(State(faulty), (S_RTStsSet_Type{rtsFAULT, rtsWARNING}));

    struct Case {
        const char* what;
        std::function<void()> arrange;
        SLinkedObject link;
        S_RTStsSet_Type expected;
    };
    const Case cases[] = {
        {"a call point in alarm shows its input active", [&] { callPoint.RtStatus().SetStatus({rtsALARM}); }, Link(1),
         {rtsINPUT_ACTIVE}},
        {"an output module in alarm shows its output active", [&] { outputModule.RtStatus().SetStatus({rtsALARM, rtsFAULT}); },
         Link(2), {rtsOUTPUT_ACTIVE, rtsFAULT}},
        {"a disabled device not scanned is fully disabled",
         [&] {
             detector.SetEnabled(false);
             detector.RtStatus().SetStatus({rtsNOT_SCANNED});
         },
         Link(0), {rtsNOT_SCANNED, rtsFULLY_DISABLED}},
        {"an input channel keeps only the device's fault",
         [&] {
             module.RtStatus().SetStatus({rtsFAULT, rtsALARM});
             module.GetInputChannel(0)->RtStatus().SetActive(true);
         },
         Link(3, 1), {rtsFAULT, rtsINPUT_ACTIVE}},
        {"a disabled output channel", [&] { module.GetOutputChannel(0)->SetEnabled(false); }, Link(3, 5), {rtsFAULT, rtsDISABLED}},
        {"a device partly disabled", [&] { module.GetOutputChannel(0)->SetEnabled(false); }, Link(3), {rtsFAULT, rtsALARM, rtsDISABLED}},
        {"no device at the index", [] {}, Link(40), {}},
        {"no panel", [] {}, {.PanelId = 255, .PLoopIdx = 1}, {}},
        {"a slave that is not present", [] {}, {.PanelId = 3, .PLoopIdx = 1}, {}},
    };
    for (const Case& c : cases) {
        c.arrange();
        TTavrinGraphicMapNode& point = AddBoundPoint(Root(), c.link);
        EXPECT_EQ(State(point).Bits(), c.expected.Bits()) << c.what;
    }

    // An area leads to the page's state; the page holds what is below it.
    detector.RtStatus().SetStatus({rtsFAULT});
    TTavrinGraphicMapNode& door = Root().AddChildNode();
    door.ObjType = gmotAREA;
    door.ObjData = {.PanelId = 255, .mapNodeRef = floor.Id};
    EXPECT_EQ(State(door), State(floor));
    EXPECT_TRUE(State(door).Contains(rtsFAULT));
    EXPECT_TRUE(State(Root()).Contains(rtsFAULT)) << "through its sub-page";
    door.ObjData.mapNodeRef = 0;
    EXPECT_TRUE(State(door).IsEmpty());

    // An area bound to a zone shows the zone and whether it is enabled.
    TQVZone* zone = Master().GetQVZone(0);
    ASSERT_NE(zone, nullptr);
    zone->RtStatus().SetStatus({rtsPREALARM});
    zone->SetEnabled(false);
    door.ObjData = {.PanelId = 0, .ZoneIdx = 1};
    EXPECT_EQ(State(door), (S_RTStsSet_Type{rtsPREALARM, rtsDISABLED}));
    door.ObjData.ZoneIdx = 0;
    EXPECT_TRUE(State(door).IsEmpty());
}

TEST(MapStateOverlays, DrawnInTheirOrder)
{
    PanelTestServices services;
    SharedPictures pictures;
    // Each overlay picture one solid colour: a probe tells which was drawn last.
    const auto solid = [](QSize size, QColor colour) {
        QPixmap picture(size);
        picture.fill(colour);
        return picture;
    };
    for (int image = 42; image <= 49; ++image)
        pictures.Shared().img48x48.Put(image, solid({48, 48}, QColor::fromHsv((image - 42) * 40, 255, 255)));
    pictures.Shared().img32x32.Put(1, solid({32, 32}, Qt::black));
    pictures.Shared().img32x32.Put(49, solid({32, 32}, Qt::darkGray));
    const auto colourOf48 = [](int image) { return QColor::fromHsv((image - 42) * 40, 255, 255).rgb(); };

    QImage plain(20, 20, QImage::Format_RGB32);
    plain.fill(Qt::white);
    struct Case {
        S_RTStsSet_Type state;
        QRgb corner; // only the 48 x 48 overlays reach the corner
        QRgb centre;
    };
    const Case cases[] = {
        {{rtsWALK_TEST_EVENT, rtsFAULT}, colourOf48(46), colourOf48(46)},
        {{rtsFAULT, rtsALARM}, colourOf48(43), colourOf48(43)},
        {{rtsPREALARM, rtsDOUBLE_ALARM}, colourOf48(43), colourOf48(43)},
        {{rtsALARM, rtsNOT_SCANNED}, colourOf48(42), colourOf48(42)},
        {{rtsNOT_SCANNED, rtsFULLY_DISABLED}, QColor(Qt::white).rgb(), QColor(Qt::black).rgb()},
        {{rtsALARM, rtsINPUT_ACTIVE}, colourOf48(49), colourOf48(49)},
        {{rtsINPUT_ACTIVE, rtsOUTPUT_ACTIVE, rtsDISABLED}, colourOf48(48), QColor(Qt::darkGray).rgb()},
    };
    for (const Case& c : cases) {
        const QImage overlaid = OverlaidPointPicture(plain, c.state);
        ASSERT_EQ(overlaid.size(), QSize(48, 48));
        EXPECT_EQ(overlaid.pixel(2, 2), c.corner) << c.state.Bits();
        EXPECT_EQ(overlaid.pixel(24, 24), c.centre) << c.state.Bits();
    }
}

TEST_F(LiveMap, PopUpItemsFollowTheLinkAndTheRealTime)
{
    module.GetInputChannel(1)->SetProgrammable(false);
    struct Case {
        const char* what;
        SLinkedObject link;
        bool polling;
        SMapPopupItems expected;
    };
    const Case cases[] = {
        {"a device while polling", Link(0), true, {true, true, true, true}},
        {"a device without real time", Link(0), false, {true, false, false, false}},
        {"a programmable input", Link(3, 1), true, {true, true, true, true}},
        {"an input that cannot be programmed", Link(3, 2), true, {true, true, false, false}},
        {"an output", Link(3, 5), true, {true, true, module.GetOutputChannel(0)->IsProgrammable(), true}},
        {"an output the detector lacks", Link(0, 8), true, {true, true, detector.GetOutputChannel(3) != nullptr, true}},
        {"no device there", Link(50), true, {}},
        {"no panel", {.PanelId = 255, .PLoopIdx = 1}, true, {}},
        {"a loop beyond the panel's", {.PanelId = 0, .PLoopIdx = 99}, true, {}},
    };
    for (const Case& c : cases) {
        const SMapPointTarget target = ResolvePointTarget(*installation, c.link);
        EXPECT_EQ(MapPopupItems(c.link, target, c.polling), c.expected) << c.what;
    }
    module.SetSetAsNacFire(true);
    if (module.SetAsNacFire()) {
        const SMapPointTarget target = ResolvePointTarget(*installation, Link(3));
        EXPECT_EQ(MapPopupItems(Link(3), target, true), (SMapPopupItems{true, true, false, false})) << "a NAC fire device";
    }
}

TEST_F(LiveMap, RealTimeBlinksStatesAndSendsTheDeviceCommands)
{
    AddWhitePoint(Root(), Link(3, 5), {60, 60});
    QPixmap grey(32, 32);
    grey.fill(Qt::darkGray);
    pictures.Shared().img32x32.Put(49, grey);
    module.GetOutputChannel(0)->SetEnabled(false);
    TTavrinGraphicMapNode& floor = Root().AddChildNode();
    floor.ObjType = gmotNODE;
    floor.name = u"Floor"_s;
    AddBoundPoint(floor, Link(0));
    Open();
    AddBackground({200, 150});
    EXPECT_FALSE(page->RtActive());
    EXPECT_TRUE(page->tbDesignActions->isVisibleTo(page.get()));
    EXPECT_FALSE(page->pcEditOptions->isTabVisible(page->pcEditOptions->indexOf(page->tsLegend)));

    host.polling = true;
    detector.RtStatus().SetStatus({rtsFAULT});
    page->tmpBlinkingObjectTimer();
    EXPECT_TRUE(page->RtActive());
    EXPECT_FALSE(page->tbDesignActions->isVisibleTo(page.get()));
    EXPECT_TRUE(page->pcEditOptions->isTabVisible(page->pcEditOptions->indexOf(page->tsLegend)));

    // The page with the faulty device blinks in the tree, one tick on, one off.
    QTreeWidgetItem* floorItem = page->TreeItemOf(&floor);
    QList<int> marks;
    for (int tick = 0; tick < 4; ++tick) {
        page->tmpBlinkingObjectTimer();
        marks << floorItem->data(0, Qt::UserRole + 1).toInt();
    }
    EXPECT_EQ(marks.count(4), 2);
    EXPECT_EQ(marks.count(-1), 2);
    EXPECT_NE(page->TreeItemOf(&Root())->data(0, Qt::UserRole + 1).toInt(), -1) << "the page shown keeps a mark";

    // A right click on the point offers its commands; they reach the view.
    QTest::mouseClick(page->pbxMappa, Qt::RightButton, {}, {60, 60});
    EXPECT_EQ(page->SelectedItem(), Root().ChildNode(0));
    page->pumGraphicMapPopup();
    EXPECT_TRUE(page->DeviceDetails1->isEnabled());
    EXPECT_TRUE(page->DeviceGraph1->isEnabled());
    EXPECT_TRUE(page->DisableDevice1->isEnabled());
    page->pumGraphicMap->hide();
    page->DisableDevice1->trigger();
    page->DeviceGraph1->trigger();
    page->DeviceDetails1->trigger();
    EXPECT_EQ(host.calls, (QStringList{u"Disable 1/4/5"_s, u"Graph 0/0/4"_s, u"Details Device 4"_s}));

    // Nothing is sent while another command holds the busy flag.
    host.calls.clear();
    host.busy = true;
    page->EnableDisablePiontClick(1);
    host.busy = false;
    EXPECT_TRUE(host.calls.isEmpty());

    // The map draws the point's "Disabled" overlay on alternate ticks only.
    QList<QRgb> centre;
    for (int tick = 0; tick < 2; ++tick) {
        page->tmpBlinkingObjectTimer();
        centre << page->pbxMappa->grab().toImage().pixel(60, 60);
    }
    EXPECT_EQ(QList<QRgb>(centre).count(QColor(Qt::darkGray).rgb()), 1);
    EXPECT_EQ(QList<QRgb>(centre).count(QColor(Qt::white).rgb()), 1);
}

// While another command holds the busy flag (a device command's code keypad is open) the map
// stays on screen and the ticks go on blinking the states over it.
TEST_F(LiveMap, WhileBusyTheMapStaysAndItsStatesGoOnBlinking)
{
    AddWhitePoint(Root(), Link(0), {60, 60});
    QPixmap red(48, 48);
    red.fill(Qt::red);
    pictures.Shared().img48x48.Put(43, red);  // the alarm overlay
    Open();
    AddBackground({200, 150});
    host.polling = true;
    detector.RtStatus().SetStatus({rtsALARM});
    page->tmpBlinkingObjectTimer();
    PaintAsked();

    const QRgb window = page->pbxMappa->palette().color(QPalette::Window).rgb();
    const QPoint inPoint(60, 60), onBackground(150, 120);
    host.busy = true;
    QList<QRgb> shown;
    for (int tick = 0; tick < 2; ++tick) {
        page->tmpBlinkingObjectTimer();
        const QImage map = page->pbxMappa->grab().toImage();
        shown << map.pixel(inPoint);
        EXPECT_NE(map.pixel(onBackground), window) << "tick " << tick;
    }
    host.busy = false;
    EXPECT_EQ(shown.count(QColor(Qt::red).rgb()), 1);
    EXPECT_EQ(shown.count(QColor(Qt::white).rgb()), 1);
}

// In a short window the legend scrolls: its pictures never lie over each other.
TEST_F(LiveMap, TheLegendsPicturesNeverOverlapInAShortWindow)
{
    Open();
    host.polling = true;
    page->tmpBlinkingObjectTimer();
    page->pcEditOptions->setCurrentWidget(page->tsLegend);
    page->setMinimumSize(1, 1);  // as inside the installation view, which gives the page what it has
    page->resize(930, 520);
    page->show();
    QCoreApplication::processEvents();
    QList<QRect> boxes;
    for (const SMapOverlay& overlay : MapOverlays()) {
        const auto* picture = page->gbLegend->findChild<QWidget*>(QLatin1StringView(overlay.legendBox));
        ASSERT_NE(picture, nullptr) << overlay.legendBox;
        boxes << QRect(picture->mapTo(page->gbLegend, QPoint(0, 0)), picture->size());
    }
    ASSERT_EQ(boxes.size(), 10);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
}

// A tick repaints the objects whose look changes, among them a point and an area whose state
// cleared just after an "on" tick, and leaves alone those whose look stays.
TEST_F(LiveMap, ATickRepaintsWhatChangesLookIncludingStatesJustCleared)
{
    AddWhitePoint(Root(), Link(0), {60, 60});
    AddWhitePoint(Root(), Link(3), {60, 140});  // never in any state
    Open();
    AddBackground({300, 200});
    DrawArea({{150, 20}, {280, 20}, {280, 100}, {150, 100}});
    TTavrinGraphicMapNode& area = *Root().ChildNode(Root().ChildCount() - 1);
    area.ObjData = {.PanelId = 0, .ZoneIdx = 1};
    TQVZone& zone = *Master().GetQVZone(0);
    const QPoint inPoint(60, 60), inArea(215, 80), inQuietPoint(60, 140);

    host.polling = true;
    detector.RtStatus().SetStatus({rtsFAULT});
    zone.RtStatus().SetStatus({rtsALARM});
    page->tmpBlinkingObjectTimer();
    if (!page->HighlightSignal())
        page->tmpBlinkingObjectTimer();
    ASSERT_TRUE(page->HighlightSignal());
    PaintAsked();

    PaintedRegion painted(*page->pbxMappa);
    detector.RtStatus().SetStatus({});
    zone.RtStatus().SetStatus({});
    page->tmpBlinkingObjectTimer();  // "off"
    PaintAsked();
    EXPECT_TRUE(painted.region.contains(inPoint));
    EXPECT_TRUE(painted.region.contains(inArea));
    EXPECT_FALSE(painted.region.contains(inQuietPoint));

    painted.region = {};
    page->tmpBlinkingObjectTimer();  // "on", nothing in any state
    PaintAsked();
    EXPECT_TRUE(painted.region.isEmpty());

    detector.RtStatus().SetStatus({rtsFAULT});
    page->tmpBlinkingObjectTimer();  // "off": the fault is not drawn yet
    PaintAsked();
    EXPECT_TRUE(painted.region.isEmpty());
    page->tmpBlinkingObjectTimer();  // "on"
    PaintAsked();
    EXPECT_TRUE(painted.region.contains(inPoint));
    EXPECT_FALSE(painted.region.contains(inArea));
    EXPECT_FALSE(painted.region.contains(inQuietPoint));
}
