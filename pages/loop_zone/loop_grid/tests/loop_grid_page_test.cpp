// The loop page's address grid with real widgets offscreen: its rows and cells, the single
// selection a click makes, the list/grid button, the focused cell as the add dialog's start and
// the paste target, the hints, the real-time menu, and the live colours where it draws them.
#include "app/pictures/gui_shared.h"
#include "pages/loop_zone/add_device/frm_add_device.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum E_RTSts_Type;

namespace {
// Each test gets a fresh installation with its master panel, scripted dialogs and a bare host; the
// page is linked and shown only in Open(), so devices added before it are there when the grid
// first fills.
class LoopGridPage : public ::testing::Test
{
protected:
    // Adds to logic loop 0; a non-zero phisicalLoop puts the device on another physical loop, e.g.
    // 1 shows as "L2".
    TQVLoopDevice& Add(int address, ELoopDevice_Type type = ELoopDevice_Type::dt326KM, quint8 phisicalLoop = 0)
    {
        return AddLoopDevice(panel, 0, address, type, phisicalLoop);
    }
    // Links and shows the page as the installation view does; in grid view unless real time
    // already shows it.
    void Open()
    {
        // Sized before showing so cells get their width; the pixel test needs cells at least 70
        // pixels wide.
        page.resize(1200, 800);
        page.LinkHost(&host);
        page.LinkPanel(&panel, installation.get());
        page.LinkLangMngr(&services.langMngr());
        page.ComputeVisibility();
        page.CaricaLingua();
        page.DataToForm();
        page.show();
        // The list/grid button toggles, so it is triggered only when the page opened on the list.
        if (!page.IsGridShown())
            page.tbtnListGrid->trigger();
    }
    TLoopGridModel& Grid() { return page.pnlGridView->Model(); }
    // Addresses are 1-based, ten to a row: address 15 is row 1, column 4; address 1 is row 0,
    // column 0.
    QModelIndex Cell(int address) { return Grid().index((address - 1) / 10, (address - 1) % 10); }
    // Goes through the model's cell state and the look function, so a test reads what would be
    // drawn without painting.
    SLoopCellLook LookOf(int address) { return LoopCellLook(Grid().CellState(Cell(address))); }
    QList<int> SelectedAddresses() const
    {
        QList<int> addresses;
        for (const TQVLoopDevice* device : page.SelectedDevices())
            addresses << device->addressOnLoop();
        return addresses;
    }
    // Slots are 0-based, so Click(5) selects slot 4, the fifth cell.
    void Click(int address) { page.pnlGridView->SelectSlot(address - 1); }
    // The real-time menu's enabled items, as it opens.
    QStringList MenuEnabled()
    {
        // Emitting aboutToShow runs the panel's enabling handler as opening the menu would.
        emit page.pnlGridView->pumRtGrid->aboutToShow();
        QStringList enabled;
        // Object names are collected in the menu's action order, which the expected lists follow.
        for (QAction* item : page.pnlGridView->pumRtGrid->actions()) {
            if (item->isEnabled())
                enabled << item->objectName();
        }
        return enabled;
    }

    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    TFrameLoopPage page{nullptr, 1};
};
} // namespace

TEST_F(LoopGridPage, EveryAddressHasACellTenToARowAndCellsBeyondTheLoopStayBlank)
{
    Open();
    // 128 addresses at ten a row need 13 rows; the last row spans 121 to 130, so 129 and 130 are
    // cells with no flags and nothing drawn.
    ASSERT_EQ(panel.GetQvLogicLoop(0)->MAX_DEVICES_NUM(), 128);
    EXPECT_EQ(Grid().rowCount(), 13);
    EXPECT_EQ(Grid().columnCount(), 10);
    EXPECT_EQ(LookOf(121).address, u"121"_s);
    EXPECT_EQ(LookOf(128).address, u"128"_s);
    // Address 128 exists but holds no device, so its address is grey.
    EXPECT_TRUE(LookOf(128).addressGrey);
    EXPECT_FALSE(LookOf(129).drawn);
    EXPECT_FALSE(LookOf(130).drawn);
    EXPECT_EQ(Grid().flags(Cell(129)), Qt::NoItemFlags);
}

TEST_F(LoopGridPage, AClickSelectsTheOneDeviceOfThisLoopUnderTheMouseAndOpensItsEditor)
{
    Add(3);
    Add(5);
    Add(6, ELoopDevice_Type::dt326KM, 1);
    Open();
    // With nothing selected in grid view the selection button is off; the list view turns it on.
    EXPECT_FALSE(page.tbtn7Selection->isEnabled());
    Click(5);
    EXPECT_EQ(SelectedAddresses(), QList<int>{5});
    EXPECT_NE(page.EditorHost().Editor(), nullptr);
    EXPECT_TRUE(page.tbtn3Copy->isEnabled());
    Click(3);
    EXPECT_EQ(SelectedAddresses(), QList<int>{3});

    // Another physical loop's device shows its loop, no address, and selects nothing.
    EXPECT_EQ(LookOf(6).loopMark, u"L2"_s);
    EXPECT_TRUE(LookOf(6).address.isEmpty());
    // Clicking the other loop's device or an empty cell clears the selection and the editor, yet
    // focus still moves: empty cell 9 becomes the current address.
    Click(6);
    EXPECT_TRUE(SelectedAddresses().isEmpty());
    EXPECT_EQ(page.EditorHost().Editor(), nullptr);
    Click(9);
    EXPECT_TRUE(SelectedAddresses().isEmpty());
    EXPECT_EQ(page.GridCurrentAddress(), 9);
}

TEST_F(LoopGridPage, ADeviceTheEditorMovesStaysSelectedInItsNewCell)
{
    Add(3).SetName(u"Hall"_s);
    Open();
    Click(3);
    auto* editor = dynamic_cast<TFrameLoopDevice*>(page.EditorHost().Editor());
    ASSERT_NE(editor, nullptr);
    // Emitting activated makes the editor move the device as a user pick would; setCurrentIndex
    // alone does not emit activated.
    const int item = editor->cmbAddress->findData(10);
    editor->cmbAddress->setCurrentIndex(item);
    emit editor->cmbAddress->activated(item);
    // The selection follows the device to 10, and cell 3 turns into an empty slot with a grey
    // address.
    EXPECT_EQ(SelectedAddresses(), QList<int>{10});
    EXPECT_EQ(page.GridCurrentAddress(), 10);
    EXPECT_EQ(LookOf(10).typeName, TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM));
    EXPECT_TRUE(LookOf(3).addressGrey);
}

TEST_F(LoopGridPage, TheListGridButtonSwitchesViewsAndItsPictureAndHint)
{
    Add(2);
    Open();
    EXPECT_TRUE(page.pnlGridView->isVisible());
    EXPECT_FALSE(page.lvDevices->isVisible());
    EXPECT_TRUE(page.tbtnListGrid->toolTip().contains(u"Switch to List view"_s));
    // Input and output buttons only in real time.
    EXPECT_FALSE(page.pnlGridView->tbtnShowInputChannels->isVisible());
    EXPECT_TRUE(page.pnlGridView->tbtnShowImages->isChecked());
    // In list view the grid reports no focused address, read as 0.
    page.tbtnListGrid->trigger();
    EXPECT_FALSE(page.pnlGridView->isVisible());
    EXPECT_TRUE(page.lvDevices->isVisible());
    EXPECT_TRUE(page.tbtn7Selection->isEnabled());
    EXPECT_TRUE(page.tbtnListGrid->toolTip().contains(u"Switch to Grid view"_s));
    EXPECT_EQ(page.GridCurrentAddress(), 0);
}

TEST_F(LoopGridPage, TheFocusedCellIsTheAddDialogsStartAndThePasteTarget)
{
    Add(1).SetName(u"Kitchen"_s);
    Add(2);
    Open();
    Click(1);
    // Pasting on empty cell 15 puts the copy at address 15, read back as GetDevice(14), so
    // GetDevice takes a 0-based index.
    page.tbtn3Copy->trigger();
    Click(15);
    page.tbtn4Paste->trigger();
    ASSERT_NE(panel.GetQvLogicLoop(0)->GetDevice(14), nullptr);
    EXPECT_EQ(panel.GetQvLogicLoop(0)->GetDevice(14)->name(), u"Kitchen"_s);
    // On an occupied cell the copy takes the lowest free address.
    Click(2);
    // Addresses 1, 2 and 15 are taken, so the lowest free is 3, read back as GetDevice(2).
    page.tbtn4Paste->trigger();
    ASSERT_NE(panel.GetQvLogicLoop(0)->GetDevice(2), nullptr);
    EXPECT_EQ(panel.GetQvLogicLoop(0)->GetDevice(2)->name(), u"Kitchen"_s);

    Click(40);
    // The scripted form reads the dialog's start address and rejects, so nothing is added.
    int preferred = -1;
    dialogs.forms.push_back([&](QDialog& dialog) {
        preferred = static_cast<TFrmAddDevice&>(dialog).preferredStartAddress;
        return int(QDialog::Rejected);
    });
    page.tbtn1Add->trigger();
    EXPECT_EQ(preferred, 40);
}

TEST_F(LoopGridPage, TheHintNamesTheDeviceAndTheLabelsButtonSwitchesItOff)
{
    Add(4).SetName(u"Hall"_s);
    Open();
    // The hint is "address: name"; an empty cell has none.
    EXPECT_EQ(Cell(4).data(Qt::ToolTipRole).toString(), u"4: Hall"_s);
    EXPECT_TRUE(Cell(5).data(Qt::ToolTipRole).isNull());
    // Triggering turns labels off from their default on; then no cell gives a hint.
    page.pnlGridView->tbtnShowLabels->trigger();
    EXPECT_FALSE(Grid().Options().ShowLabels);
    EXPECT_TRUE(Cell(4).data(Qt::ToolTipRole).isNull());
}

TEST_F(LoopGridPage, ADirtyReadingAboveThePanelsRangeDrawsAFullBarNotMore)
{
    auto& detector = dynamic_cast<TQVDetectorDevice&>(Add(7));
    ASSERT_NE(detector.SmokeChannel(), nullptr);
    Open();
    detector.RtStatus().SetDirtyLevelValue(56);  // (56 - 20) / 35 = 103 %
    // The model keeps the raw percentage; only the look clamps it to 100.
    EXPECT_EQ(Grid().CellState(Cell(7)).dirtyLevel, 103);
    EXPECT_EQ(LookOf(7).dirtyLevel, 100);
    // 91 % is at or above 90, so the bar turns red.
    detector.RtStatus().SetDirtyLevelValue(52);  // 91 %
    EXPECT_EQ(LookOf(7).dirtyColor, QColor(Qt::red));
    page.pnlGridView->tbtnShowDirtyLevels->trigger();
    EXPECT_FALSE(LookOf(7).dirtyBar);
}

TEST_F(LoopGridPage, OutOfRealTimeOnlyTheDetailsOfOneSelectedDeviceAreOffered)
{
    Add(3);
    Open();
    // No selection offers nothing; one selected device out of real time enables only details.
    EXPECT_TRUE(MenuEnabled().isEmpty());
    Click(3);
    EXPECT_EQ(MenuEnabled(), QStringList{u"DeviceDetails1"_s});
}

TEST_F(LoopGridPage, InRealTimeThePageOpensOnTheGridAndARefreshRepaintsWithoutRebuilding)
{
    TQVLoopDevice& device = Add(3);
    // The host's poller reporting running makes the page open as in real time.
    host.poller.status = tsRUNNING;
    Open();
    EXPECT_TRUE(page.IsGridShown());
    EXPECT_FALSE(page.pnlBottom->isVisible());
    EXPECT_TRUE(page.pnlGridView->tbtnShowInputChannels->isVisible());
    Click(3);
    EXPECT_EQ(MenuEnabled(), (QStringList{u"DeviceDetails1"_s, u"DeviceGraph1"_s, u"DisableDevice1"_s, u"EnableDevice1"_s}));

    // Spies start after opening so only the refresh counts: one dataChanged and no reset means the
    // cells repaint in place, and the selection at 3 survives.
    QSignalSpy resets(&Grid(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&Grid(), &QAbstractItemModel::dataChanged);
    device.RtStatus().SetStatus({rtsFAULT, rtsALARM});
    page.CaricaGriglia();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(LookOf(3).background, QColor(Qt::red));
    EXPECT_EQ(SelectedAddresses(), QList<int>{3});
}

TEST_F(LoopGridPage, TheGridDrawsEachLiveStateColourBesideTheDevicePicture)
{
    const struct {
        int address;
        S_RTStsSet_Type status;
        QColor colour;
    } cases[] = {
        {1, {}, QColor(0x90, 0xEE, 0x90)},
        {2, {rtsNOT_SCANNED}, Qt::white},
        {3, {rtsFAULT}, QColor(0xFF, 0xFF, 0x00)},
        {4, {rtsWALK_TEST_EVENT}, QColor(0x87, 0xCE, 0xFA)},
        {5, {rtsWARNING}, QColor(0xFF, 0xA5, 0x00)},
        {6, {rtsPREALARM}, QColor(0xFF, 0x63, 0x47)},
        {7, {rtsFAULT, rtsALARM}, Qt::red},
    };
    // Statuses are set before Open so the first load sees them; address 8 is on another physical
    // loop.
    for (const auto& c : cases)
        Add(c.address).RtStatus().SetStatus(c.status);
    Add(8, ELoopDevice_Type::dt326KM, 1);
    host.poller.status = tsRUNNING;
    Open();
    page.CaricaGriglia();
    QTableView& grid = *page.pnlGridView->sgGridView;
    // Grabbing the viewport paints it into an image in viewport coordinates, the same ones
    // visualRect returns.
    const QImage image = grid.viewport()->grab().toImage();
    for (const auto& c : cases) {
        const QRect cell = grid.visualRect(Cell(c.address));
        // The cell must be wide enough for x + 55 to fall inside it.
        ASSERT_GE(cell.width(), 70);
        // Right of the 48-pixel picture, left of the dirty-level frame, below the address.
        EXPECT_EQ(image.pixelColor(cell.left() + 55, cell.top() + 30), c.colour) << "address " << c.address;
        // The picture sits at the cell's left edge, above the type name: something there is
        // not the state colour.
        bool pictured = false;
        // Scans the picture's 48-pixel square starting 12 pixels down; any pixel unlike the state
        // colour counts as the picture.
        for (int x = cell.left(); x < cell.left() + 48 && !pictured; ++x) {
            for (int y = cell.top() + 12; y < cell.top() + 48 && !pictured; ++y)
                pictured = image.pixelColor(x, y) != c.colour;
        }
        EXPECT_TRUE(pictured) << "address " << c.address;
    }
    // Another physical loop's device: a light grey hatch, no state colour.
    const QRect other = grid.visualRect(Cell(8));
    bool hatched = false;
    // Scans a short run of row 10, as the hatch lines cross only some pixels.
    for (int x = other.left() + 4; x < other.left() + 20 && !hatched; ++x)
        hatched = image.pixelColor(x, other.top() + 10) == QColor(0xD3, 0xD3, 0xD3);
    EXPECT_TRUE(hatched);
}

namespace {
// Counts the paint events of the object it filters.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts each paint and never consumes it, so the viewport still paints.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

TEST_F(LoopGridPage, ARefreshPaintsTheShownGridAtOnce)
{
    Add(3);
    host.poller.status = tsRUNNING;
    Open();
    // Waits for exposure so paints really happen; the counter goes in after it so only paints from
    // the refresh count, and exactly one means the refresh painted at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    PaintCounter counter;
    page.pnlGridView->sgGridView->viewport()->installEventFilter(&counter);
    page.CaricaGriglia();
    EXPECT_EQ(counter.paints, 1);
}
