// The zones page offline: the zone list's marks, the assigned lists of every kind of assigned
// object, copy and paste, the label typed into the editor, the toolbar, and the CSV export read
// back by Python's csv module.
#include "common/generic_model/generic_panel_types.h"
#include "pages/loop_zone/tests/python_csv_fixture.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"
#include "pages/loop_zone/zones/zones_page_commands.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {
// First-column text of each top-level row of the view's model.
QStringList Rows(const QTreeView& list)
{
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        rows << list.model()->index(row, 0).data().toString();
    return rows;
}

// "L[1]A[n] - {type}" of a channel of a device on the first loop.
QString Prefix(const TQVLoopDevice& device)
{
    // Channel rows show the address unpadded.
    return u"L[1]A[%1] - {%2}"_s.arg(device.addressOnLoop()).arg(TQVLoopDevice::GetDeviceTypeString(device.DeviceType()));
}

// "L[1]A[00n] - {type}" of the device itself: its address takes three digits.
QString DeviceRowPrefix(const TQVLoopDevice& device)
{
    // The address is zero-padded to three digits, so address 7 reads "A[007]".
    return u"L[1]A[%1] - {%2}"_s.arg(device.addressOnLoop(), 3, 10, QLatin1Char('0'))
        .arg(TQVLoopDevice::GetDeviceTypeString(device.DeviceType()));
}

class ZonesPage : public ZonesPageTest
{
protected:
    // Each test gets its own directory for the CSV, removed with the fixture.
    QTemporaryDir dir;
};
} // namespace

TEST_F(ZonesPage, AZoneWithAssignedObjectsIsBoldAndADisabledZoneGrey)
{
    // Device 1's first zone slot is set to zone 2, which makes row 1 bold. Zone 1 has nothing
    // assigned and stays regular.
    AddDevice(1).zones().SetZone(0, 2);
    Zone(3).SetEnabled(false);
    Open();
    const QAbstractItemModel& list = *page->lvZones->model();
    EXPECT_FALSE(list.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(list.index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(list.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(80, 80, 80));
    EXPECT_EQ(list.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // The number is right-aligned to the digit count of ZONES_NUM. With 100 to 999 zones, zone 2's
    // caption starts "  2 - ".
    const int width = static_cast<int>(QString::number(panel.ZONES_NUM()).size());
    EXPECT_EQ(Captions().at(1), u"%1 - %2"_s.arg(2, width).arg(Zone(2).name()));
}

// Assigns zone 5 to the device itself, its remote LED, its base output if it has one, an input
// channel, an output channel and a panel output. It then checks that the lists name each one and
// are empty when two zones are selected.
TEST_F(ZonesPage, TheAssignedListsNameEveryKindOfAssignedObjectForOneSelectedZone)
{
    TQVLoopDevice& detector = AddDevice(1);
    detector.SetBaseType(ELoopDeviceBase_Type::btRELAY);
    detector.zones().SetZone(0, 5);
    ASSERT_NE(detector.RemoteLedOutput(), nullptr);
    detector.RemoteLedOutput()->zones().SetZone(0, 5);
    QStringList devices{DeviceRowPrefix(detector) + u" - Device 1"_s, Prefix(detector) + u" Remote LED"_s};
    if (detector.BaseOutput() != nullptr) {
        detector.BaseOutput()->zones().SetZone(0, 5);
        // The base row goes right after the device's own row, before the remote LED.
        devices.insert(1, Prefix(detector) + u" Base"_s);
    }
    // The first accepted types of the IO and output module families, placed at addresses 2 and 3.
    TQVLoopDevice* io = DeviceOfFamily(2, ELoopDeviceFamily_Type::dfIO_MOD);
    ASSERT_NE(io, nullptr);
    io->GetInputChannel(0)->SetName(u"Door"_s);
    io->GetInputChannel(0)->zones().SetZone(0, 5);
    devices << Prefix(*io) + u" Input 1 - Door"_s;
    TQVLoopDevice* module = DeviceOfFamily(3, ELoopDeviceFamily_Type::dfOUTPUT_MOD);
    ASSERT_NE(module, nullptr);
    auto* output = dynamic_cast<TQVOutChannel*>(module->GetOutputChannel(0));
    ASSERT_NE(output, nullptr);
    output->SetName(u"Shutter"_s);
    output->zones().SetZone(0, 5);
    // The row names a sounder or beacon output by that kind, and any other output reads "Shutter".
    const QString what = output->IsSounderOut ? u"Sounder"_s : output->IsBeaconOut ? u"Beacon"_s : u"Shutter"_s;
    devices << Prefix(*module) + u" Output 1 - "_s + what;
    TQVPanelOut& panelOutput = *panel.GetOutputBySlot(1);
    panelOutput.SetName(u"Bell"_s);
    panelOutput.zones().SetZone(0, 5);
    Open();

    Select({5});
    EXPECT_EQ(Rows(*page->lvAssDevices), devices);
    EXPECT_EQ(Rows(*page->lvAssOutputs),
              QStringList{PanelOutputTypeAsString(panelOutput.PanelOutputType) + u"[%1] - Bell"_s.arg(panelOutput.OutputTerminal)});
    Select({5, 6});
    EXPECT_EQ(Rows(*page->lvAssDevices), QStringList());
    EXPECT_EQ(Rows(*page->lvAssOutputs), QStringList());
}

// Paste copies the name and settings into zones 4, 6 and 7. Each keeps its own ZoneId, zone 5
// between them is untouched, and no dialog appears.
TEST_F(ZonesPage, PasteGivesThreeZonesTheCopiedSettingsAndNameEachKeepingItsNumber)
{
    Zone(2).SetName(u"Copied"_s);
    Zone(2).Prealarm = true;
    Zone(2).PrealarmDuration_s = 90;
    Zone(2).SmokeDelay = true;
    Open();
    Select({2});
    page->tbtn3Copy->trigger();
    Select({4, 6, 7});
    ASSERT_TRUE(page->tbtn4Paste->isEnabled());
    page->tbtn4Paste->trigger();
    for (const int number : {4, 6, 7}) {
        EXPECT_EQ(Zone(number).name(), u"Copied"_s) << number;
        EXPECT_EQ(Zone(number).ZoneId(), number);
        EXPECT_TRUE(Zone(number).Prealarm && Zone(number).SmokeDelay) << number;
        EXPECT_EQ(Zone(number).PrealarmDuration_s, 90) << number;
        EXPECT_TRUE(Captions().at(number - 1).endsWith(u" - Copied"_s)) << number;
    }
    EXPECT_NE(Zone(5).name(), u"Copied"_s);
    EXPECT_EQ(dialogs.Messages(), QStringList());
}

TEST_F(ZonesPage, TypingALabelRewritesTheSelectedRowsAtOnceAndSavingKeepsIt)
{
    Open();
    Select({3, 4});
    ASSERT_NE(Editor(), nullptr);
    QLineEdit& label = *Editor()->eName;
    // selectAll makes the typed text replace the whole label.
    label.selectAll();
    QTest::keyClicks(&label, u"Lab"_s);
    // Rows 3 and 4 show the label as it is typed, before anything is saved, and row 5 is
    // unchanged.
    EXPECT_TRUE(Captions().at(2).endsWith(u" - Lab"_s)) << Captions().at(2).toStdString();
    EXPECT_TRUE(Captions().at(3).endsWith(u" - Lab"_s));
    EXPECT_FALSE(Captions().at(4).endsWith(u" - Lab"_s));
    // Deselecting commits the typed label to both zones.
    Select({});
    EXPECT_EQ(Zone(3).name(), u"Lab"_s);
    EXPECT_EQ(Zone(4).name(), u"Lab"_s);
}

TEST_F(ZonesPage, WithNothingSelectedTheRightPanelAsksForAZone)
{
    Open();
    // The prompt is found by object name inside the right scroll area.
    const auto* prompt = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), u"Select a zone to edit it"_s);
    EXPECT_TRUE(prompt->isVisible());
    Select({2});
    EXPECT_FALSE(prompt->isVisible()) << "the editor takes its place";
}

TEST_F(ZonesPage, TheEditorFollowsTheSelectionWhileAnotherCommandIsBusy)
{
    Open();
    Select({2});
    // Simulates another command holding the host busy. The editor must still follow the selection
    // without the page toggling the busy flag.
    host.busy = true;
    host.busyChanges.clear();
    Select({3});
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->eName->text(), Zone(3).name());
    EXPECT_EQ(host.busyChanges, QList<bool>{});
    EXPECT_TRUE(host.busy);
}

TEST_F(ZonesPage, CopyNeedsOneZonePasteACopyAndTheSendSelectionItemASelection)
{
    Open();
    // Nothing is selected, so copy and send selection are disabled.
    EXPECT_FALSE(page->tbtn3Copy->isEnabled());
    EXPECT_FALSE(page->DownloadSelection1->isEnabled());
    Select({1, 2});
    // Copy needs exactly one zone, while send selection accepts two.
    EXPECT_FALSE(page->tbtn3Copy->isEnabled());
    EXPECT_TRUE(page->DownloadSelection1->isEnabled());
    Select({1});
    EXPECT_TRUE(page->tbtn3Copy->isEnabled());
    EXPECT_TRUE(page->tbtn5Upload->isEnabled());
    EXPECT_TRUE(page->tbtn6Download->isEnabled());
    // In this mode the list and editor are shown, not the grid.
    EXPECT_FALSE(page->GridShown());
}

TEST_F(ZonesPage, InUserModeThePageShowsTheGridWithoutEditor)
{
    // User mode is set before Open, so the page is built with the grid in place of the list and
    // editor.
    installation->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    Open();
    Select({1});
    EXPECT_TRUE(page->GridShown());
    EXPECT_TRUE(page->lvZones->isHidden());
    EXPECT_FALSE(page->sgGridView->isHidden());
    EXPECT_TRUE(page->pnlRight->isHidden());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(page->tbtn7Selection->isEnabled());
}

TEST_F(ZonesPage, TheCsvHoldsTheSummaryOfEveryZoneAndTheDetailsOfZonesWithAssignedObjects)
{
    installation->SetName(u"Harbour"_s);
    panel.SetName(u"Main"_s);
    // The comma in the label checks that the export quotes fields Python's reader splits back
    // correctly.
    Zone(1).SetName(u"Hall, east"_s);
    Zone(2).SetEnabled(false);
    TQVLoopDevice& device = AddDevice(1);
    device.zones().SetZone(0, 2);
    TQVPanelOut& bell = *panel.GetOutputBySlot(1);
    bell.SetName(u"Bell"_s);
    bell.zones().SetZone(0, 2);
    Open();
    const QString file = dir.filePath(u"zones.csv"_s);
    TZonesPageCommands commands(*page);
    ASSERT_TRUE(commands.ExportZonesCsv(file, u","_s));

    QList<QStringList> expected = {
        {u"Installation:"_s, u"Harbour"_s},
        {u"Panel:"_s, u"Main"_s, PanelNetTypeToText(panel.PanelNetType())},
        {},
        {u"Zones:"_s},
        {u"#"_s, u"Label"_s, u"Enabled"_s, u"# Assigned devices/Assigned panel outputs"_s},
    };
    for (int number = 1; number <= panel.ZONES_NUM(); ++number)
        expected << QStringList{QString::number(number), Zone(number).name(), number == 2 ? u"No"_s : u"Yes"_s,
                                number == 2 ? u"2"_s : u"None"_s};
    // Only zones with assigned objects get a details block, here zone 2 alone.
    expected << QStringList() << QStringList{u"Details:"_s}
             << QStringList{u"Zone 2"_s, Zone(2).name(), u"Disabled"_s} << QStringList{QString(), u"Assigned devices"_s}
             << QStringList{QString(), QString(), DeviceRowPrefix(device) + u" - Device 1"_s}
             << QStringList{QString(), u"Assigned panel outputs"_s}
             << QStringList{QString(), QString(),
                            PanelOutputTypeAsString(bell.PanelOutputType) + u"[%1] - Bell"_s.arg(bell.OutputTerminal)}
             << QStringList();
    // Python's reader gives an empty line as no fields.
    EXPECT_EQ(PythonCsvRows(file, u","_s), expected);
    // The success message ends with the exported path.
    EXPECT_EQ(dialogs.Messages().last(), u"Successfully exported to file\n"_s + file);
}
