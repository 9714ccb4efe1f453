// The loop-device editor in the loop page's right panel: the tabs the selected devices share
// and their pictures, the general group for one and for several devices, the address move and
// the labels under the multi-object rule; viewing devices and closing the page saves the
// installation unchanged.
#include "app/pictures/gui_shared.h"
#include "common/generic_model/device_ref.h"
#include "common/settings/version_number.h"
#include "pages/loop_zone/loop_device_editor/device_tab_rules.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;

class LoopDeviceEditor : public LoopPageTest
{
protected:
    // static_cast of a null editor yields null, which tests check before use. A non-null host
    // editor is assumed to be a TFrameLoopDevice.
    TFrameLoopDevice* Editor() const { return static_cast<TFrameLoopDevice*>(page->EditorHost().Editor()); }
    // Devices take addresses 1, 2, … in list order.
    QList<TQVLoopDevice*> AddAll(const QList<ELoopDevice_Type>& types)
    {
        QList<TQVLoopDevice*> devices;
        for (qsizetype i = 0; i < types.size(); ++i)
            devices << &Add(static_cast<int>(i) + 1, types[i]);
        return devices;
    }
    // Objects scheduled with deleteLater are deleted now, so later lookups see only live widgets
    // and devices.
    void Forget() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Brings every shown tab of the editor forward, as a user looking through them.
    static void LookThroughTabs(TFrameLoopDevice& editor)
    {
        // Only visible tabs are brought forward. Bringing an input or output tab forward is what
        // builds its channel editor.
        for (int page = 0; page < editor.pcDevProg->count(); ++page) {
            if (editor.pcDevProg->isTabVisible(page))
                editor.pcDevProg->setCurrentIndex(page);
        }
    }
};
} // namespace

TEST_F(LoopDeviceEditor, TabsAreThoseEveryDeviceHasAndOutTabsShowTheirOutputKinds)
{
    struct SCase {
        QList<ELoopDevice_Type> types;
        QStringList tabs;
        QList<int> outImages;
    };
    const SCase cases[] = {
        {{dt326KM}, {u"TabDevOptions"_s, u"Base"_s, u"RemoteLed"_s}, {}},
        {{dt326KM, dtKEW322}, {u"TabDevOptions"_s}, {}},
        {{dtLH346}, {u"TabDevOptions"_s}, {}},
        {{dtJEV372, dtJUK372}, {u"TabDevOptions"_s, u"Out1"_s, u"Out2"_s, u"Out3"_s, u"Out4"_s}, {19, 19, 19, 19}},
        {{dtVRNO3nn}, {u"TabDevOptions"_s, u"Out1"_s, u"Out2"_s}, {53, 81}},
        {{dtVRGE3nn, dtVRNO3nn}, {u"TabDevOptions"_s, u"Out1"_s}, {53}},
        {{dtKEW322, dtHOQ322}, {u"TabDevOptions"_s, u"Out1"_s}, {82}},
        {{dtHAX322, dtVKH322}, {u"TabDevOptions"_s, u"In1"_s, u"Out1"_s}, {19}},
        {{dtPAX322, dtJAX372}, {u"TabDevOptions"_s, u"In1"_s, u"In2"_s, u"In3"_s, u"Out1"_s, u"Out2"_s, u"Out3"_s, u"Out4"_s},
         {19, 19, 19, 19}},
    };
    for (const SCase& c : cases) {
        // The loop is emptied before each case. Removal takes the slot, which is the address minus
        // one.
        for (TLoopDevice* device : Loop().OccupiedSlots())
            Loop().RemoveDevice(static_cast<quint16>(device->addressOnLoop() - 1));
        const SDeviceTabs tabs = DeviceTabs(AddAll(c.types), panel);
        EXPECT_EQ(TabsShown(tabs), c.tabs) << c.tabs.join(u',').toStdString();
        QList<int> images;
        // All four output slots are checked, and only those present add a picture.
        for (int n = 0; n < 4; ++n) {
            if (tabs.outChanPres[n])
                images << OutTabImage(tabs.outputMode[n]);
        }
        EXPECT_EQ(images, c.outImages) << c.tabs.join(u',').toStdString();
    }
}

TEST_F(LoopDeviceEditor, BelowMainFirmware110NoDeviceShowsTheRemoteLedTab)
{
    const QList<TQVLoopDevice*> devices = AddAll({dt326KM});
    for (const auto& [version, shown] : {std::pair{"1.9.0.0", false}, std::pair{"1.10.0.0", true}}) {
        panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QString::fromLatin1(version)));
        EXPECT_EQ(DeviceTabs(devices, panel).RemoteLedTabAvailable, shown) << version;
    }
}

TEST_F(LoopDeviceEditor, OneDeviceGetsItsTitleAddressesAndOutputEditors)
{
    Add(3, dtJEV372);
    Add(5, dt326KM);
    Open();
    Select({3});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Title(), u"Device #3 - ["_s + TQVLoopDevice::GetDeviceTypeString(dtJEV372) + u']');
    EXPECT_TRUE(editor->cmbAddress->isEnabled());
    // The address list starts with the device's own address, then lists the free ones.
    EXPECT_EQ(editor->cmbAddress->itemText(0), u"3"_s);
    EXPECT_EQ(editor->cmbAddress->itemText(1), u"1"_s);  // then the free addresses, ascending
    // The list holds the own address 3 plus every address except 3 and the occupied 5. That comes
    // to MAX_DEVICES_NUM − 1 entries.
    EXPECT_EQ(editor->cmbAddress->count(), Loop().MAX_DEVICES_NUM() - 1);
    EXPECT_EQ(editor->outputChannel[0], nullptr);  // built when its tab shows
    for (int n = 0; n < 4; ++n) {
        // Each output page is brought forward in turn, which builds output editor n.
        editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstOutPage + n);
        ASSERT_NE(editor->outputChannel[n], nullptr) << n;
        EXPECT_EQ(editor->outputChannel[n]->linkedOutChannelsCount(), 1);
    }
    // A JEV372 has no base, so its base tab stays hidden.
    EXPECT_FALSE(editor->pcDevProg->isTabVisible(TFrameLoopDevice::kBasePage));
}

TEST_F(LoopDeviceEditor, SeveralDevicesShowWhatTheyShareAndKeepTheirOwnLabels)
{
    Add(2, dtJEV372).SetName(u"North"_s);
    Add(4, dtJEV372).SetName(u"South"_s);
    // The zone on address 4 differs from address 2's, so the shared zone list shows no entry.
    Loop().GetDevice(3)->GetOutputChannel(0)->zones().SetZone(0, 5);
    Open();
    Select({2, 4});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Title(), u"Multiple Selection  [2]"_s);
    EXPECT_FALSE(editor->cmbAddress->isEnabled());
    EXPECT_EQ(editor->cmbAddress->currentIndex(), -1);
    EXPECT_EQ(editor->eName->text(), TguiShared::ValidateLCDString(u"Multiple Sources"_s));
    editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstOutPage);
    EXPECT_EQ(editor->outputChannel[0]->cmbZone[0]->currentIndex(), -1);
    // The selection is cleared before saving, and mixed values must not overwrite either device.
    page->ClearSelection();
    page->FormToData();
    EXPECT_EQ(Loop().GetDevice(1)->name(), u"North"_s);
    EXPECT_EQ(Loop().GetDevice(3)->name(), u"South"_s);
    EXPECT_EQ(Loop().GetDevice(3)->GetOutputChannel(0)->zones().Zone(0), 5);
}

TEST_F(LoopDeviceEditor, ALabelTypedForTwentyDevicesGoesToEveryOneAndShowsInTheListAtOnce)
{
    QList<int> addresses;
    for (int address = 1; address <= 20; ++address) {
        Add(address, dtJEV372);
        addresses << address;
    }
    Open();
    Select(addresses);
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // The label is typed into a twenty-device selection. The list column is read before any
    // FormToData, so the label must reach the list on the edit signal alone.
    editor->eName->setFocus();
    editor->eName->selectAll();
    editor->eName->insert(u"Floor 2"_s);
    emit editor->eName->textEdited(editor->eName->text());
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colLabel).count(u"Floor 2"_s), 20);
    editor->chkEnabled->click();  // every device off
    page->FormToData();
    for (const int address : addresses) {
        // Address n lives in slot n − 1.
        EXPECT_EQ(Loop().GetDevice(static_cast<quint16>(address - 1))->name(), u"Floor 2"_s) << address;
        EXPECT_FALSE(Loop().GetDevice(static_cast<quint16>(address - 1))->enabled()) << address;
    }
}

// A key the panel display lacks is dropped from the label, not turned into a blank.
TEST_F(LoopDeviceEditor, AKeyTheDisplayLacksIsDroppedFromTheLabel)
{
    // The backslash is a key the panel display lacks.
    TQVLoopDevice& device = Add(1, dt326KM);
    Open();
    Select({1});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->eName->clear();
    QTest::keyClicks(editor->eName, u"A\\B"_s);
    EXPECT_EQ(editor->eName->text(), u"AB"_s);
    page->FormToData();
    EXPECT_EQ(device.name(), u"AB"_s);
}

// The channel tabs looked at before the click show the new state and save it: none writes the
// old one back.
TEST_F(LoopDeviceEditor, UntickingEnabledReachesTheInputAndOutputTabsOpenedBefore)
{
    // An HAX322 has one input tab and one output tab.
    TQVLoopDevice& device = Add(1, dtHAX322);
    ASSERT_TRUE(device.enabled());
    Open();
    Select({1});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Both channel tabs are opened before the click, so their editors already exist and hold the
    // enabled state.
    editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstInPage);
    editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstOutPage);
    ASSERT_NE(editor->inputChannel[0], nullptr);
    ASSERT_NE(editor->outputChannel[0], nullptr);
    ASSERT_TRUE(editor->inputChannel[0]->chkEnabled->isChecked());

    // The device-level click must reach both channel editors that are already open, and saving
    // must store the cleared state on the channels and the device.
    editor->chkEnabled->click();
    EXPECT_FALSE(editor->inputChannel[0]->chkEnabled->isChecked());
    EXPECT_FALSE(editor->outputChannel[0]->chkEnabled->isChecked());
    page->FormToData();
    EXPECT_FALSE(device.GetInputChannel(0)->Enabled());
    EXPECT_FALSE(device.GetOutputChannel(0)->enabled());
    EXPECT_FALSE(device.enabled());
}

TEST_F(LoopDeviceEditor, AMovedDeviceStaysSelectedWithOneEditorAndIsWhatCopyTakes)
{
    Add(3, dtJEV372).SetName(u"Mover"_s);
    Add(5, dt326KM);
    Open();
    Select({3});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // The combo item carrying address 10 is chosen. activated is emitted by hand, because
    // setCurrentIndex alone does not emit it.
    const int item = editor->cmbAddress->findData(10);
    editor->cmbAddress->setCurrentIndex(item);
    emit editor->cmbAddress->activated(item);
    // The editor replaced by the move is deleted here, so the child count below sees only live
    // editors.
    Forget();

    // Address 10 is slot 9, and the old slot 2 (address 3) must now be empty.
    ASSERT_NE(Loop().GetDevice(9), nullptr);
    EXPECT_EQ(Loop().GetDevice(9)->name(), u"Mover"_s);
    EXPECT_EQ(Loop().GetDevice(2), nullptr);
    EXPECT_EQ(page->SelectedSlots(), (QList<quint16>{9}));
    EXPECT_EQ(page->findChildren<TFrameLoopDevice*>().size(), 1);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->cmbAddress->itemText(0), u"10"_s);
    EXPECT_TRUE(ColumnTexts(TLoopDevicesModel::colAddress).contains(u"10"_s));
    // Copy must work on the moved device without raising any message.
    page->tbtn3Copy->trigger();
    EXPECT_EQ(dialogs.Messages(), QStringList());
}

TEST_F(LoopDeviceEditor, MovingATriggerPointWarnsAndNoKeepsItsAddress)
{
    Add(3, dtJEV372);
    // Panel output slot 2 gets a trigger that refers to the device at address 3, so moving that
    // device must warn.
    panel.GetOutputBySlot(2)->SetTriggerDevice(0, {1, 3, SDeviceRef::kPanelOutputChannel});
    Open();
    Select({3});
    // The single prepared answer No refuses the move. The device stays in slot 2, and the combo
    // returns to its own address at index 0.
    dialogs.answers = {MsgDlgBtn::No};
    TFrameLoopDevice* editor = Editor();
    const int item = editor->cmbAddress->findData(10);
    editor->cmbAddress->setCurrentIndex(item);
    emit editor->cmbAddress->activated(item);

    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"is set as trigger point for the following outputs"_s));
    EXPECT_TRUE(dialogs.Messages().first().contains(u"Panel output: OC1"_s));
    EXPECT_NE(Loop().GetDevice(2), nullptr);
    EXPECT_EQ(editor->cmbAddress->currentIndex(), 0);
}

TEST_F(LoopDeviceEditor, ViewingDevicesAndClosingThePageSavesTheInstallationByteIdentical)
{
    // Deliberate normalisations of the editors, none of which these devices meet: a label
    // shown without trailing blanks is written back only when edited; a NAC-fire output shows
    // and stores the enabled state of the panel's first output; a NAC-fire base output is
    // stored enabled; the click rules loading runs for stored NAC-fire, disablement and
    // backup-line flags.
    const ELoopDevice_Type types[] = {dtJEV372, dtVRNO3nn, dt326KM, dtHOQ322, dtKEZ322, dtPAX322, dtYOF322, dtVKH322};
    // The fixed seed 25 repeats the same installation and selections on every run.
    std::mt19937 generator(25);
    for (int address = 1; address <= 16; ++address) {
        // Models cycle by address modulo eight. Labels end in two blanks, so the display-trimmed
        // label must not be written back unedited.
        TQVLoopDevice& device = Add(address, types[address % std::size(types)]);
        device.SetName(u"Room %1  "_s.arg(address));
        for (int n = 0; n < device.MAX_OUT_CHANNELS(); ++n) {
            TQVOutChannel* output = device.GetOutputChannel(n);
            // Every output gets a random zone, a trigger and an alarm option, so the editors have
            // varied data to load and store.
            output->zones().SetZone(0, static_cast<quint16>(generator() % 32));
            output->SetTriggerDevice(0, {1, static_cast<quint16>(generator() % 20), static_cast<quint8>(generator() % 4)});
            output->OptionsZone().Alarm = generator() % 2 == 0;
        }
    }
    const QString before = InstallationXml(*installation);
    for (int round = 0; round < 12; ++round) {
        // Each round swaps a fresh page into page. The fixture's page is restored after the round.
        auto shown = std::make_unique<TFrameLoopPage>(nullptr, 1);
        std::swap(page, shown);
        Open();
        QList<int> picked;
        const int count = std::uniform_int_distribution<int>(1, 3)(generator);
        for (int i = 0; i < count; ++i)
            picked << std::uniform_int_distribution<int>(1, 16)(generator);
        Select(picked);
        ASSERT_NE(Editor(), nullptr);
        LookThroughTabs(*Editor());
        page->FormToData();
        // The round's page is hidden, unlinked and destroyed before the swap back. Forget then
        // flushes its deferred deletions before the XML is compared.
        page->hide();
        page->UnlinkModel();
        page.reset();
        std::swap(page, shown);
        Forget();
        EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString()) << "round " << round;
    }
}

// A first-family panel gets no manager: the editor keeps its empty design body, and linking,
// showing and storing it leave the devices as they were.
TEST(LoopDeviceEditorFirstFamily, ShowsItsEmptyBodyAndLeavesTheDevicesAlone)
{
    // The services and pictures objects stay alive for the whole test while the editor runs.
    PanelTestServices services;
    SharedPictures pictures;
    const std::unique_ptr<TQVInstallation> installation = FullFirstFamilyInstallation();
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    ASSERT_EQ(panel.PanelType(), Epanel_Type::ptQV733);
    // At least three occupied slots are required, because the first three are linked.
    const QList<TLoopDevice*> occupied = panel.GetQvLogicLoop(0)->OccupiedSlots();
    ASSERT_GE(occupied.size(), 3);
    const QString before = InstallationXml(*installation);

    TFrameLoopDevice editor;
    // Each occupied device is cast to TQVLoopDevice for linking, then the editor is put through
    // visibility, language loading, loading, showing and storing in that order.
    for (qsizetype i = 0; i < 3; ++i)
        editor.LinkLoopDevice(dynamic_cast<TQVLoopDevice*>(occupied[i]));
    editor.ComputeVisibility();
    editor.CaricaLingua();
    editor.DataToForm();
    editor.show();
    editor.FormToData();

    // With no manager, no channel editors are built and the address list stays empty, yet the
    // title still reads "Device".
    EXPECT_EQ(editor.Manager(), nullptr);
    EXPECT_EQ(editor.Title(), u"Device"_s) << "the title bar is never blank";
    EXPECT_EQ(editor.LinkedDevices().size(), 3);
    EXPECT_TRUE(editor.eName->text().isEmpty());
    EXPECT_EQ(editor.cmbAddress->count(), 0);
    EXPECT_TRUE(std::ranges::all_of(editor.inputChannel, [](const auto* channel) { return channel == nullptr; }));
    EXPECT_TRUE(std::ranges::all_of(editor.outputChannel, [](const auto* channel) { return channel == nullptr; }));
    EXPECT_EQ(editor.BaseChannel, nullptr);
    EXPECT_EQ(editor.RemoteLedChannel, nullptr);
    EXPECT_EQ(InstallationXml(*installation), before);
}
