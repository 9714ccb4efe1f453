// The loop page's edits with real widgets: the toolbar in and out of real time, Remove with its
// trigger-point warning and its three answers, Copy and Paste through the copy buffer, Add
// through the add-device dialog.
#include "common/generic_model/device_ref.h"
#include "common/settings/core_services.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/add_device/frm_add_device.h"
#include "pages/loop_zone/loop_page/loop_toolbar_rules.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "pages/loop_zone/loop_page/trigger_warning.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Enabled actions of the page by name, in toolbar order.
QStringList EnabledActions(const TFrameLoopPage& page)
{
    QStringList names;
    // The actions are listed in toolbar order, so the expected lists below must keep that order.
    for (QAction* action : {page.tbtn1Add, page.tbtn2Remove, page.tbtn3Copy, page.tbtn4Paste, page.tbtn5Upload,
                            page.UploadSelection1, page.tbtn6Download, page.DownloadSelection1, page.tbtn7Selection,
                            page.tbtn8Details, page.tbtn9Print}) {
        // The objectName of each enabled action serves as its name in the result.
        if (action->isEnabled())
            names << action->objectName();
    }
    return names;
}

// The first programmable panel output.
TQVPanelOut& ProgrammableOutput(const TQVPanel& panel)
{
    // Output slots are scanned from 0, and the first programmable one found is returned.
    for (quint8 slot = 0; slot < panel.OUTPUTS_NUM(); ++slot) {
        if (TQVPanelOut* output = panel.GetOutputBySlot(slot); output != nullptr && output->IsProgrammable())
            return *output;
    }
    // If the panel has no programmable output, the exception fails the test that asked for one.
    throw std::runtime_error("no programmable panel output");
}
} // namespace

// Each case sets some state fields and lists the enablings expected from them. Fields left out
// keep their defaults: nothing selected, not in real time, not pastable, list shown.
TEST(LoopToolbarRules, EnablingsFollowTheSelectionTheFreeSlotsAndRealTime)
{
    using E = SLoopToolbarEnablings;
    // With no free slot (third case), Add and Paste stay off even though the buffer is pastable.
    // With real time on (fifth case), only Selection, Details and Print remain. With the grid
    // shown (last case), Selection goes off.
    const struct {
        SLoopPageState state;
        SLoopToolbarEnablings expected;
    } cases[] = {
        {{.freeSlot = true, .wired = true, .selected = 0, .pastable = true},
         E{.add = true, .paste = true, .read = true, .send = true, .selection = true, .print = true}},
        {{.freeSlot = true, .wired = true, .selected = 1},
         E{.add = true, .remove = true, .copy = true, .read = true, .readSelection = true, .send = true,
           .sendSelection = true, .selection = true, .details = true, .print = true}},
        {{.freeSlot = false, .wired = true, .selected = 2, .pastable = true},
         E{.remove = true, .read = true, .readSelection = true, .send = true, .sendSelection = true, .selection = true,
           .print = true}},
        {{.freeSlot = true, .wired = false, .selected = 0}, E{.read = true, .send = true, .selection = true, .print = true}},
        {{.freeSlot = true, .wired = true, .selected = 1, .realTime = true, .pastable = true},
         E{.selection = true, .details = true, .print = true}},
        {{.freeSlot = true, .wired = true, .selected = 1, .listView = false},
         E{.add = true, .remove = true, .copy = true, .read = true, .readSelection = true, .send = true,
           .sendSelection = true, .details = true, .print = true}},
    };
    // The case index in the message names the failing row.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(LoopToolbarEnablings(cases[i].state), cases[i].expected) << "case " << i;
}

TEST_F(LoopPageTest, RealTimeDisablesEditingAndPanelCommandsAndFoldsThePanels)
{
    Add(1);
    Add(2);
    Open();
    Select({1});
    // Paste is the one action missing here, since nothing has been copied in this test.
    EXPECT_EQ(EnabledActions(*page), (QStringList{u"tbtn1Add"_s, u"tbtn2Remove"_s, u"tbtn3Copy"_s, u"tbtn5Upload"_s,
                                                   u"UploadSelection1"_s, u"tbtn6Download"_s, u"DownloadSelection1"_s,
                                                   u"tbtn7Selection"_s, u"tbtn8Details"_s, u"tbtn9Print"_s}));
    EXPECT_EQ(page->tbtn5Upload->statusTip(), u"Reads loop configuration from Panel"_s);

    TPollingThread& thread = PollingThreadOf(panel);
    // Starting the polling thread puts the page in real time. The ASSERT stops the test if the
    // thread refuses the command.
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    // The page does not re-read its state on its own here, so visibility and toolbar are
    // recomputed by hand.
    page->ComputeVisibility();
    page->UpdateToolbar();
    // Real time shows the address grid, where nothing is selected yet and Selection is off.
    EXPECT_TRUE(page->IsGridShown());
    // Only Print remains. Selection needs the list view and Details needs exactly one selected
    // device, and the grid shows neither.
    EXPECT_EQ(EnabledActions(*page), (QStringList{u"tbtn9Print"_s}));
    EXPECT_EQ(page->tbtn5Upload->statusTip(), u"Operation not possible during Real Time"_s);
    EXPECT_EQ(page->tbtn6Download->statusTip(), u"Operation not possible during Real Time"_s);
    EXPECT_TRUE(page->pnlBottom->isHidden());
    // The right panel is folded to a width of 0.
    EXPECT_EQ(page->RightPanelWidth(), 0);
    // Pausing the thread ends real time, so the next test does not start in it.
    ASSERT_TRUE(thread.SetCommand(tcPAUSE));
}

TEST_F(LoopPageTest, RemoveAsksOnceThenAboutEachDeviceThatTriggersOutputs)
{
    // Device 2 triggers a panel output and the output of device 4's base.
    TQVPanelOut& output = ProgrammableOutput(panel);
    output.TerminalLabel = u"NAC1"_s;
    // The reference names device 2 as the trigger of the panel output, as the comment above says.
    output.SetTriggerDevice(0, SDeviceRef{1, 2, 0});
    TQVLoopDevice* withBase = nullptr;
    // Each available type is tried at address 4 until one gets a programmable base output after a
    // relay or sounder base is set, where the type offers one.
    for (const ELoopDevice_Type type : Loop().AvailableDeviceTypes().values()) {
        TQVLoopDevice& candidate = Add(4, type);
        for (const ELoopDeviceBase_Type base : {ELoopDeviceBase_Type::btRELAY, ELoopDeviceBase_Type::btSOUNDER}) {
            if (candidate.AvailableBases().contains(base))
                candidate.SetBaseType(base);
        }
        if (candidate.BaseOutput() != nullptr && candidate.BaseOutput()->IsProgrammable()) {
            withBase = &candidate;
            break;
        }
    }
    ASSERT_NE(withBase, nullptr);
    withBase->BaseOutput()->SetTriggerDevice(0, SDeviceRef{1, 2, 0});

    // The warning lists the outputs that device 2 triggers, numbered in order: the panel output
    // first, then the base of device 4.
    const QString warning = TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM) + u" at address 2 [Device 2] \n"_s
                            + u"is set as trigger point for the following outputs:\n\n"_s + u"1) Panel output: NAC1\n"_s
                            + u"2) "_s + TQVLoopDevice::GetDeviceTypeString(withBase->DeviceType())
                            + u" at address 4 Base\n\nAre you sure you want to continue?"_s;
    // Each case gives the answer to the trigger warning and the addresses left after Remove.
    const struct {
        std::optional<MsgDlgBtn> answer;
        QList<int> left;
    } cases[] = {
        {MsgDlgBtn::Yes, {4}},
        {MsgDlgBtn::No, {2, 4}},
        {std::nullopt, {2, 3, 4}},  // closed: the removal stops at device 2
    };
    // Each case first adds back any of addresses 1 to 3 that an earlier case removed (slot is
    // address minus 1), so every case starts from 1, 2, 3, 4.
    for (const auto& c : cases) {
        for (const int address : {1, 2, 3})
            if (Loop().GetDevice(address - 1) == nullptr)
                Add(address);
        Open();
        Select({1, 2, 3});
        dialogs.shown.clear();
        // Yes answers the first confirmation. The second answer goes to the warning, and nullopt
        // stands for the warning box being closed.
        dialogs.answers = {MsgDlgBtn::Yes, c.answer};
        const int refreshes = host.treeCaptionRefreshes;
        page->tbtn2Remove->trigger();
        // Only device 2 triggers outputs, so there is exactly one warning after the confirmation.
        ASSERT_EQ(dialogs.shown.size(), 2);
        EXPECT_EQ(dialogs.shown[0].caption, u"Confirmation"_s);
        EXPECT_EQ(dialogs.shown[0].message, u"Remove selected devices from the configuration?"_s);
        EXPECT_EQ(dialogs.shown[0].defaultButton, MsgDlgBtn::No);
        EXPECT_EQ(dialogs.shown[1].caption, u"Warning"_s);
        EXPECT_EQ(dialogs.shown[1].message, warning);
        EXPECT_EQ(dialogs.shown[1].defaultButton, MsgDlgBtn::Yes);
        // Yes removes 1, 2 and 3, leaving 4. No skips device 2 but still removes 1 and 3, leaving
        // 2 and 4. Closing removes 1 and stops at 2, leaving 2, 3 and 4.
        EXPECT_EQ(ListedAddresses(), c.left);
        // Each Remove refreshes the tree captions exactly once, whatever the answer.
        EXPECT_EQ(host.treeCaptionRefreshes, refreshes + 1);
        EXPECT_FALSE(host.busy);
    }
}

TEST_F(LoopPageTest, NoToTheQuestionRemovesNothing)
{
    Add(1);
    Open();
    Select({1});
    // The only answer is No to the first question, so no warning is reached.
    dialogs.answers = {MsgDlgBtn::No};
    page->tbtn2Remove->trigger();
    EXPECT_EQ(ListedAddresses(), QList<int>{1});
}

TEST_F(LoopPageTest, APastedCopyTakesTheLowestFreeAddressAndARefusedModelLeavesTheLoop)
{
    Add(1).SetName(u"Kitchen"_s);
    Add(2);
    Add(4);
    Open();
    Select({1});
    page->tbtn3Copy->trigger();
    EXPECT_TRUE(CoreServices().AppClipboard().ClipboardPastable(u"CpLoopDevice"_s));
    EXPECT_TRUE(page->tbtn4Paste->isEnabled());
    page->tbtn4Paste->trigger();
    // Addresses 1, 2 and 4 are taken, so the copy goes to 3, the lowest free one.
    EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 3, 4}));
    // Slot 2 holds address 3. The pasted device keeps the copied label.
    EXPECT_EQ(Loop().GetDevice(2)->name(), u"Kitchen"_s);
    EXPECT_EQ(Loop().GetDevice(2)->addressOnLoop(), 3);
    // A paste that succeeds shows no box.
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The loop no longer takes the copied model.
    SLoopDeviceSet_Type allowed = Loop().AvailableDeviceTypes();
    // Once dt326KM is taken out of the loop's allowed types, the buffer's device can no longer be
    // pasted.
    allowed.erase(ELoopDevice_Type::dt326KM);
    Loop().SetAvailableDeviceTypes(allowed);
    page->tbtn4Paste->trigger();
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Impossible to paste the copied "_s
                                              + TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM)
                                              + u" device to the selected loop"_s});
    // The refused paste leaves the list as it was.
    EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 3, 4}));
}

TEST_F(LoopPageTest, AddCreatesTheChosenQuantityAtConsecutiveFreeAddresses)
{
    Add(1);
    Add(2);
    Add(4);
    Open();
    const QString model = TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM);
    dialogs.forms.push_back([&](QDialog& dialog) {
        auto& add = static_cast<TFrmAddDevice&>(dialog);
        add.cmbDevChoice->setCurrentText(model);
        // setCurrentText does not emit activated, so the signal is sent by hand to let the dialog
        // react to the chosen model.
        emit add.cmbDevChoice->activated(add.cmbDevChoice->currentIndex());
        add.cmbAddress->setCurrentText(u"3"_s);
        add.seQuantity->setValue(3);
        add.tbtnOk->click();
        return add.result();
    });
    const int refreshes = host.treeCaptionRefreshes;
    page->tbtn1Add->trigger();
    EXPECT_EQ(dialogs.formsShown, QStringList{u"TFrmAddDevice"_s});
    // Three devices are asked for, starting at address 3. Address 4 is taken, so they go to 3, 5
    // and 6, giving 1 to 6.
    EXPECT_EQ(ListedAddresses(), (QList<int>{1, 2, 3, 4, 5, 6}));
    // Slot 5 is address 6. With no label typed, it gets the panel's default device label.
    EXPECT_EQ(Loop().GetDevice(5)->name(), panel.DataMapper().DeviceDefaultLabel);
    EXPECT_EQ(host.treeCaptionRefreshes, refreshes + 1);
}

TEST_F(LoopPageTest, TheAddDialogsOptionsReachTheAddedDevices)
{
    Add(1);
    Open();
    dialogs.forms.push_back([&](QDialog& dialog) {
        auto& add = static_cast<TFrmAddDevice&>(dialog);
        add.cmbDevChoice->setCurrentText(TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM));
        emit add.cmbDevChoice->activated(add.cmbDevChoice->currentIndex());
        add.seQuantity->setValue(2);
        add.eLabel->setText(u"Stair B"_s);
        add.chkEnabled->setChecked(false);
        add.tbtnOk->click();
        return add.result();
    });
    page->tbtn1Add->trigger();
    // Slots 1 and 2 are addresses 2 and 3, the first free ones after device 1.
    for (const int slot : {1, 2}) {
        ASSERT_NE(Loop().GetDevice(slot), nullptr) << slot;
        EXPECT_EQ(Loop().GetDevice(slot)->name(), u"Stair B"_s) << slot;
        EXPECT_FALSE(Loop().GetDevice(slot)->enabled()) << slot;
    }
    EXPECT_TRUE(Loop().GetDevice(0)->enabled()) << "the devices already there keep theirs";
}

TEST_F(LoopPageTest, SendWithNothingSelectedInAListShowsTheNoticeAndSendsNothing)
{
    Add(1);
    Open();
    // Triggering Send with no row selected must ask the panel nothing: no version read and no
    // device write.
    const SLoopAsked asked = AskedBy(*page->tbtn6Download);
    EXPECT_EQ(asked.versionReads, 0);
    EXPECT_TRUE(asked.deviceWrites.isEmpty());
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Select Item(s) to send to the panel or select Send All from the dropdown menu"_s});
    // The notice is shown as an information box.
    EXPECT_EQ(dialogs.shown.first().caption, u"Information"_s);
    EXPECT_FALSE(host.busy);
}
