/*
 * Runs the loop-device editor frame for the devices selected on a second-family panel. The
 * constructor points the option groups' hooks back at this manager's save, fill and enabling
 * steps, and binds the label across all devices. ComputeVisibility stores the tabs the devices
 * share in tabs_, sets the captions, shows the option groups and builds the sounder rows once.
 * DataToForm and FormToData then copy between the devices and the general controls, the option
 * groups and every channel editor built so far. Output editors are built only when their tab is
 * first shown. The handlers for the enabled box and the address list save the form before changing
 * devices and refill it afterwards.
 */
#include "pages/loop_zone/loop_device_editor/frame_loop_device_manager_qv736.h"

#include "app/page_framework/control_state.h"
#include "app/pictures/gui_shared.h"
#include "common/generic_model/device_ref.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/loop_zone/editor_host/display_label.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/input_channel/input_channel_tab.h"
#include "pages/loop_zone/loop_device_editor/device_sounder_rows.h"
#include "pages/loop_zone/loop_page/trigger_warning.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita_manager_qv736.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

// label_ gets the translated multi-source caption, which AttachHandlers later compares typed text
// against. groups_ builds its form into the Options page of the same frame.
TFrameLoopDeviceManagerQV736::TFrameLoopDeviceManagerQV736(TFrameLoopDevice* gui)
    : TGuiManager(gui, typeid(TFrameLoopDeviceManagerQV736)), label_(::Tr(gui->LinkedLang(), "Multiple Sources")), groups_(*gui)
{
    // The option groups cannot reach this manager directly. Their handlers save, refill and
    // re-enable the whole editor through these hooks, so a click in an option group runs through
    // FormToData and DataToForm here.
    groups_.hooks.editorFormToData = [this] { FormToData(); };
    groups_.hooks.editorDataToForm = [this] { DataToForm(); };
    groups_.hooks.editorComputeEnablings = [this] { ComputeEnablings(); };
    groups_.hooks.devicesChanged = [gui] { emit gui->devicesChanged(); };
    groups_.hooks.subtypeChanged = [this] { PaintDevicePicture(); };
    // Both sounder hooks do nothing until ComputeVisibility has built the rows.
    groups_.hooks.redisplaySounderRows = [this] {
        if (sounderRows_)
            sounderRows_->DataToForm();
    };
    groups_.hooks.setSounderRowsEnabled = [this](bool enabled) {
        if (sounderRows_)
            sounderRows_->SetEnabled(enabled);
    };
    // The chosen door input function reaches the In1 editor only if that editor has already been
    // built.
    groups_.hooks.inputFunctionChosen = [gui](EInputFunctionMode_Type mode) {
        if (TFrameCanaleIngresso* in1 = gui->inputChannel[0])
            in1->ApplyInputFunctionMode(static_cast<int>(mode));
    };
    // Each device's name is read without trailing blanks, so a padded name and the same name
    // unpadded count as equal across devices.
    label_.BindText(
        gui->eName, [](const TQVLoopDevice& d) { return WithoutTrailingBlanks(d.name()); },
        [](TQVLoopDevice& d, const QString& text) { d.SetName(text); }, TextKind::Display);
}

TFrameLoopDeviceManagerQV736::~TFrameLoopDeviceManagerQV736() = default;

// Translates into the language linked to the frame, which can differ from the application's.
QString TFrameLoopDeviceManagerQV736::Tr(const char* english) const
{
    return ::Tr(TheGui()->LinkedLang(), english);
}

// An editor that has not been built (null) or holds no linked objects is left out. This way saving
// and refilling never touch a tab that was never opened.
QList<TFrameSelectedObject*> TFrameLoopDeviceManagerQV736::ChannelEditors() const
{
    const TFrameLoopDevice* gui = TheGui();
    QList<TFrameSelectedObject*> editors;
    const auto add = [&editors](TFrameSelectedObject* editor) {
        if (editor != nullptr && !editor->linkedObjectsList().isEmpty())
            editors << editor;
    };
    for (int n = 0; n < 4; ++n) {
        add(gui->outputChannel[n]);
        add(gui->inputChannel[n]);
    }
    add(gui->BaseChannel);
    add(gui->RemoteLedChannel);
    return editors;
}

// A device set as NAC fire shows the enabled state of the panel's output in slot 0 rather than its
// own. With no panel or no such output it shows as disabled.
bool TFrameLoopDeviceManagerQV736::ShownEnabled(const TQVLoopDevice& device)
{
    if (device.SetAsNacFire()) {
        const auto* panel = dynamic_cast<const TQVPanel*>(device.GetPanel());
        const TQVPanelOut* first = panel != nullptr ? panel->GetOutputBySlot(0) : nullptr;
        return first != nullptr && first->enabled();
    }
    return device.enabled();
}

bool TFrameLoopDeviceManagerQV736::NacFire() const
{
    const QList<TQVLoopDevice*> devices = TheGui()->LinkedDevices();
    return std::ranges::any_of(devices, [](const TQVLoopDevice* d) { return d->SetAsNacFire(); });
}

// Every binding uses the frame as context, so the handlers stop when the frame is destroyed.
void TFrameLoopDeviceManagerQV736::AttachHandlers()
{
    TFrameLoopDevice* gui = TheGui();
    Bind(gui->chkEnabled, &QCheckBox::clicked, gui, [this] { chkEnabledClick(); });
    Bind(gui->cmbAddress, &QComboBox::activated, gui, [this](int item) { cmbAddressChange(item); });
    // Switching tabs first builds the Out, Base or Remote LED editor of the new page if it is
    // missing, then the input editor. The height is refitted last, to the page now shown.
    Bind(gui->pcDevProg, &QTabWidget::currentChanged, gui, [this](int page) {
        ShowTabEditor(page);
        ShowInputTabEditor(*TheGui(), tabs_, page);
        FitHeight();
    });
    // Typed text that equals the LCD-validated multi-source caption is not reported, so the
    // placeholder is never taken as a new label.
    Bind(gui->eName, &QLineEdit::textEdited, gui, [this, gui](const QString& text) {
        const QString shown = KeepAsDisplayText(*gui->eName, text);
        if (shown != TguiShared::ValidateLCDString(label_.MultipleSources()))
            emit gui->labelEdited(shown);
    });
    groups_.AttachHandlers();
}

// The editor is a child of the tab page, so Qt frees it with the page. It shares the frame's
// real-time test and language.
TFrameCanaleUscita* TFrameLoopDeviceManagerQV736::NewOutputEditor(int page, const QString& name, const QString& title)
{
    TFrameLoopDevice* gui = TheGui();
    auto* editor = new TFrameCanaleUscita(gui->tabPages[page]);
    editor->setObjectName(name);
    editor->InitBehaviour(false, 0, false);
    editor->parentFrame = gui;
    editor->realTimeRuns = gui->realTimeRuns;
    editor->SetTitle(title);
    editor->LinkLangMngr(gui->LinkedLang());
    // Inserting at index 0 puts the channel editor above anything else in the page's layout.
    gui->TabLayout(page)->insertWidget(0, editor);
    editor->show();
    return editor;
}

void TFrameLoopDeviceManagerQV736::ComputeVisibility()
{
    TFrameLoopDevice* gui = TheGui();
    const QList<TQVLoopDevice*> devices = gui->LinkedDevices();
    // With no devices or no panel this returns early, so tabs_ keeps the previous selection's
    // values.
    if (devices.isEmpty() || gui->ThePanel() == nullptr)
        return;
    // tabs_ must be set here because ComputeEnablings at the end reads it to show or hide the
    // Base, Out and In tabs.
    tabs_ = DeviceTabs(devices, *gui->ThePanel());
    CaricaLingua();
    groups_.ComputeVisibility();
    // The sounder rows are built once, the first time a selection shows the sounder group, with
    // that selection's devices and the sounder panel of the Options form.
    if (!sounderRows_ && groups_.GroupsShown().contains(u"gbSounder"_s)) {
        sounderRows_ = std::make_unique<TDeviceSounderRows>(devices, *gui->ThePanel(), gui->LinkedLang(),
                                                            groups_.Form().pnlSounderBeaconEvents, gui->AudioPlayer());
        sounderRows_->Link();
    }
    const TguiShared* shared = guiShared();
    for (int n = 0; n < 4; ++n) {
        gui->pcDevProg->setTabVisible(TFrameLoopDevice::kFirstInPage + n, tabs_.inChanPres[n]);
        gui->pcDevProg->setTabVisible(TFrameLoopDevice::kFirstOutPage + n, tabs_.outChanPres[n]);
        // An Out tab's icon depends on its output mode and needs the shared picture store. Without
        // the store the tab keeps its current icon.
        if (tabs_.outChanPres[n] && shared != nullptr)
            gui->pcDevProg->setTabIcon(TFrameLoopDevice::kFirstOutPage + n, shared->img20x20.Icon(OutTabImage(tabs_.outputMode[n])));
    }
    gui->pcDevProg->setTabVisible(TFrameLoopDevice::kRemoteLedPage, tabs_.RemoteLedTabAvailable);
    ComputeEnablings();
}

// Returns the address of the frame field that holds the page's editor, so ShowTabEditor can store
// a new editor in place. For example, the third Out page (kFirstOutPage + 2) gives
// &outputChannel[2]. In and Options pages give nullptr.
TFrameCanaleUscita** TFrameLoopDeviceManagerQV736::EditorSlot(int page) const
{
    TFrameLoopDevice* gui = TheGui();
    // The four Out pages are contiguous from kFirstOutPage.
    if (page >= TFrameLoopDevice::kFirstOutPage && page < TFrameLoopDevice::kFirstOutPage + 4)
        return &gui->outputChannel[page - TFrameLoopDevice::kFirstOutPage];
    if (page == TFrameLoopDevice::kBasePage)
        return &gui->BaseChannel;
    if (page == TFrameLoopDevice::kRemoteLedPage)
        return &gui->RemoteLedChannel;
    return nullptr;
}

// Base and Remote LED follow their own flags. An Out page is available only if its channel is
// present in tabs_. Any other page is never available here.
bool TFrameLoopDeviceManagerQV736::TabAvailable(int page) const
{
    if (page == TFrameLoopDevice::kBasePage)
        return tabs_.BaseTabAvailable;
    if (page == TFrameLoopDevice::kRemoteLedPage)
        return tabs_.RemoteLedTabAvailable;
    return page >= TFrameLoopDevice::kFirstOutPage && page < TFrameLoopDevice::kFirstOutPage + 4
           && tabs_.outChanPres[page - TFrameLoopDevice::kFirstOutPage];
}

// A channel that is not programmable gives nullptr on every page, so no editor ever links it.
TQVOutChannel* TFrameLoopDeviceManagerQV736::ChannelOnPage(TQVLoopDevice& device, int page)
{
    TQVOutChannel* channel = nullptr;
    if (page == TFrameLoopDevice::kBasePage) {
        // The Base page edits the base output only for a device that offers a relay or sounder
        // base and that needs a base.
        const bool outputBase = device.AvailableBases().contains(ELoopDeviceBase_Type::btRELAY)
                                || device.AvailableBases().contains(ELoopDeviceBase_Type::btSOUNDER);
        channel = outputBase && device.needsAbase() ? device.BaseOutput() : nullptr;
    } else if (page == TFrameLoopDevice::kRemoteLedPage) {
        channel = device.RemoteLedOutput();
    } else {
        const int n = page - TFrameLoopDevice::kFirstOutPage;
        // Detectors and call points have no output channels. Any other device gives none for an
        // index at or beyond MAX_OUT_CHANNELS.
        const bool noChannels = dynamic_cast<TQVDetectorDevice*>(&device) != nullptr || dynamic_cast<TQVCallPointDevice*>(&device) != nullptr;
        channel = !noChannels && n < device.MAX_OUT_CHANNELS() ? device.GetOutputChannel(n) : nullptr;
    }
    return channel != nullptr && channel->IsProgrammable() ? channel : nullptr;
}

TFrameCanaleUscita* TFrameLoopDeviceManagerQV736::ShowTabEditor(int page)
{
    TFrameCanaleUscita** slot = EditorSlot(page);
    // An editor that already exists is returned as it is, so showing its tab again neither
    // rebuilds nor refills it. A page with no slot gives nullptr, and so does a missing editor
    // whose tab the devices do not share.
    if (slot == nullptr || *slot != nullptr || !TabAvailable(page))
        return slot != nullptr ? *slot : nullptr;
    // n is 1-based for Out pages; for example, the third Out page gives n = 3 and the name
    // OutputChannel3. It is not used for Base or Remote LED.
    const int n = page - TFrameLoopDevice::kFirstOutPage + 1;
    const QString name = page == TFrameLoopDevice::kBasePage        ? u"BaseChannel"_s
                         : page == TFrameLoopDevice::kRemoteLedPage ? u"RemoteLedChannel"_s
                                                                    : u"OutputChannel"_s + QString::number(n);
    const QString title = page == TFrameLoopDevice::kBasePage        ? Tr("Base Channel")
                          : page == TFrameLoopDevice::kRemoteLedPage ? Tr("Remote Led Channel")
                                                                     : Tr("Output Channel #") + QString::number(n);
    TFrameCanaleUscita* editor = NewOutputEditor(page, name, title);
    *slot = editor;
    // Each device adds the channel it has on this page. Devices without one add nothing, so the
    // editor can hold fewer channels than there are selected devices.
    for (TQVLoopDevice* device : TheGui()->LinkedDevices()) {
        if (TQVOutChannel* channel = ChannelOnPage(*device, page))
            editor->LinkOutputChannel(channel);
    }
    editor->ComputeVisibility();
    // An editor with no linked channel is not filled.
    if (editor->linkedOutChannelsCount() > 0)
        editor->DataToForm();
    return editor;
}

void TFrameLoopDeviceManagerQV736::FitHeight()
{
    // The hosting scroll area may shrink its content to fit; the editor keeps the height its
    // general group and the shown tab need, and the area scrolls instead.
    TFrameLoopDevice* gui = TheGui();
    // Widgets whose controls just showed or hid, or that just got an editor, are still held in
    // their layouts with their old size hints.
    gui->ensurePolished();  // the style sets the final margins and fonts
    // Every child recomputes its size hint and every layout drops its cached geometry. Without
    // this, sizeHint would still report the height from before the last show or hide.
    for (QWidget* widget : gui->findChildren<QWidget*>())
        widget->updateGeometry();
    for (QLayout* layout : gui->findChildren<QLayout*>())
        layout->invalidate();
    // The minimum, not the fixed height, is set, so the frame can still grow beyond it.
    gui->setMinimumHeight(gui->sizeHint().height());
}

void TFrameLoopDeviceManagerQV736::CaricaLingua()
{
    TFrameLoopDevice* gui = TheGui();
    gui->gbGeneral->setTitle(Tr("General"));
    gui->lblAddress->setText(Tr("Address"));
    gui->chkEnabled->setText(Tr("Enabled"));
    gui->lblName->setText(Tr("Label"));
    gui->pcDevProg->setTabText(TFrameLoopDevice::kOptionsPage, Tr("Options"));
    // In and Out tabs are numbered 1 to 4 even while hidden, so a tab that shows later already has
    // its caption.
    for (int n = 0; n < 4; ++n) {
        gui->pcDevProg->setTabText(TFrameLoopDevice::kFirstInPage + n, Tr("In") + QString::number(n + 1));
        gui->pcDevProg->setTabText(TFrameLoopDevice::kFirstOutPage + n, Tr("Out") + QString::number(n + 1));
    }
    gui->pcDevProg->setTabText(TFrameLoopDevice::kBasePage, Tr("Base"));
    gui->pcDevProg->setTabText(TFrameLoopDevice::kRemoteLedPage, Tr("Remote LED"));
    // The option groups also rebuild their zone list here, which the zone binding reads later.
    groups_.CaricaLingua();
}

// Shows the picture only when every selected device has the same type; a mixed selection leaves it
// empty.
void TFrameLoopDeviceManagerQV736::PaintDevicePicture()
{
    TFrameLoopDevice* gui = TheGui();
    const QList<TQVLoopDevice*> devices = gui->LinkedDevices();
    const TguiShared* shared = guiShared();
    // Cleared first, so every early return below leaves no stale picture.
    gui->pbxSmallDeviceImage->clear();
    if (devices.isEmpty() || shared == nullptr)
        return;
    const ELoopDevice_Type type = devices.first()->DeviceType();
    if (!std::ranges::all_of(devices, [type](const TQVLoopDevice* d) { return d->DeviceType() == type; }))
        return;
    // The sub-type as chosen in the options when the list shows one.
    const QComboBox* subtypes = groups_.Form().cmbSubtype;
    // Uses the subtype list when it is shown and decided. Otherwise it uses the first device's
    // stored subtype, for example while the list is undecided because the devices' subtypes
    // differ.
    const int subtype = IsShownOnForm(subtypes) && ChoiceDecided(subtypes) ? ChoiceValue(subtypes) : static_cast<int>(devices.first()->Subtype());
    gui->pbxSmallDeviceImage->setPixmap(shared->imgDev48x48.Pixmap(shared->Get48x48DeviceImageIdx(static_cast<int>(type), subtype)));
}

void TFrameLoopDeviceManagerQV736::DataToForm()
{
    TFrameLoopDevice* gui = TheGui();
    const QList<TQVLoopDevice*> devices = gui->LinkedDevices();
    if (devices.isEmpty())
        return;
    const TQVLoopDevice& first = *devices.first();
    // For one device the title reads like "Device #12 - [type]". SelectedObjectsTitle gets the
    // device count and the multiple-selection caption for larger selections.
    gui->SetTitle(SelectedObjectsTitle(Tr("Device") + u" #"_s + QString::number(first.addressOnLoop()) + u" - ["_s
                                           + TQVLoopDevice::GetDeviceTypeString(first.DeviceType()) + u']',
                                       static_cast<int>(devices.size()), Tr("Multiple Selection")));
    {
        // Signals are blocked so refilling the list does not run cmbAddressChange.
        const QSignalBlocker quiet(gui->cmbAddress);
        gui->cmbAddress->clear();
        // Item 0 is always the first device's own address, which cmbAddressChange treats as no
        // move.
        gui->cmbAddress->addItem(QString::number(first.addressOnLoop()), int(first.addressOnLoop()));
        if (gui->TheLogicLoop() != nullptr) {
            // The loop's free addresses are listed 1-based, so slot 4 shows as and stores 5.
            for (const quint16 slot : gui->TheLogicLoop()->GetAvailableAddressesList())
                gui->cmbAddress->addItem(QString::number(slot + 1), int(slot + 1));
        }
        // With several devices no item is selected, because item 0 belongs to the first device
        // only.
        gui->cmbAddress->setCurrentIndex(devices.size() == 1 ? 0 : -1);
    }
    label_.DataToForm(devices);
    {
        const QSignalBlocker quiet(gui->chkEnabled);
        // The box shows checked or unchecked only when every device shows the same state, with
        // NAC-fire devices counting their panel output's state. Otherwise ShowCommonCheck gets
        // nullopt.
        const bool reference = ShownEnabled(first);
        const bool common = std::ranges::all_of(devices, [reference](const TQVLoopDevice* d) { return ShownEnabled(*d) == reference; });
        ShowCommonCheck(gui->chkEnabled, common ? std::optional<bool>(reference) : std::nullopt);
    }
    // The option groups are filled before PaintDevicePicture, which reads their subtype list.
    groups_.DataToForm();
    PaintDevicePicture();
    // Only editors already built and linked are refilled.
    for (TFrameSelectedObject* editor : ChannelEditors())
        editor->DataToForm();
    // Runs last so the enablings see the values just shown.
    ComputeEnablings();
}

void TFrameLoopDeviceManagerQV736::FormToData()
{
    TFrameLoopDevice* gui = TheGui();
    // Saves in this order: label, option groups, sounder rows, channel editors, then the NAC-fire
    // base rule below.
    label_.FormToData(gui->LinkedDevices());
    groups_.FormToData();
    if (sounderRows_)
        sounderRows_->FormToData();
    for (TFrameSelectedObject* editor : ChannelEditors())
        editor->FormToData();
    // A base output working as the NAC fire output is always enabled (also when its tab was
    // never opened).
    if (tabs_.BaseTabAvailable) {
        for (TQVLoopDevice* device : gui->LinkedDevices()) {
            if (TQVOutChannel* base = ChannelOnPage(*device, TFrameLoopDevice::kBasePage)) {
                if (base->SetAsNacFire)
                    base->SetEnabled(true);
                break;
            }
        }
    }
}

void TFrameLoopDeviceManagerQV736::ComputeEnablings()
{
    TFrameLoopDevice* gui = TheGui();
    const QList<TQVLoopDevice*> devices = gui->LinkedDevices();
    // The box is locked while any device is NAC fire, because such a device shows its panel
    // output's state and chkEnabledClick leaves it unchanged.
    gui->chkEnabled->setEnabled(!NacFire());
    // Only a single device can be moved to another address.
    gui->cmbAddress->setEnabled(devices.size() == 1);
    groups_.ComputeEnablings();
    // The Base tab shows for a relay or sounder base chosen in the options; while the devices'
    // bases differ it keeps its state.
    if (!tabs_.BaseTabAvailable)
        gui->pcDevProg->setTabVisible(TFrameLoopDevice::kBasePage, false);
    else if (const std::optional<bool> wanted = groups_.BaseTabWanted())
        gui->pcDevProg->setTabVisible(TFrameLoopDevice::kBasePage, *wanted);
    // A key safe or activation unit keeps Out2-Out4 and In4 for the panel.
    const bool keySafe = groups_.KeySafeState();
    for (int n = 1; n < 4; ++n)
        gui->pcDevProg->setTabVisible(TFrameLoopDevice::kFirstOutPage + n, tabs_.outChanPres[n] && !keySafe);
    gui->pcDevProg->setTabVisible(TFrameLoopDevice::kFirstInPage + 3, tabs_.inChanPres[3] && !keySafe);
    FitHeight();  // the rules show and hide option controls
    // realTimeRuns is a callable that may be empty and is called only when set. Read-only mode
    // disables the general group and every tab page.
    const bool readOnly = !devices.isEmpty() && gui->realTimeRuns && gui->realTimeRuns();
    if (readOnly) {
        gui->gbGeneral->setEnabled(false);
        for (QWidget* page : gui->tabPages)
            page->setEnabled(false);
    }
}

void TFrameLoopDeviceManagerQV736::chkEnabledClick()
{
    TFrameLoopDevice* gui = TheGui();
    // Every channel editor built so far, inputs too, keeps its edits and then shows the new
    // state: one left showing the old state would write it back on saving.
    const QList<TFrameSelectedObject*> editors = ChannelEditors();
    for (TFrameSelectedObject* editor : editors)
        editor->FormToData();
    const bool on = gui->chkEnabled->isChecked();
    for (TQVLoopDevice* device : gui->LinkedDevices()) {
        // NAC-fire devices keep their own enabled state.
        if (!device->SetAsNacFire())
            device->SetEnabled(on);
    }
    // Every editor that was saved above is refilled, so each one shows the new enabled state.
    for (TFrameSelectedObject* editor : editors)
        editor->DataToForm();
}

void TFrameLoopDeviceManagerQV736::cmbAddressChange(int item)
{
    TFrameLoopDevice* gui = TheGui();
    const QList<TQVLoopDevice*> devices = gui->LinkedDevices();
    TQVLogicLoop* loop = gui->TheLogicLoop();
    TQVPanel* panel = gui->ThePanel();
    // Item 0 is the device's current address (see DataToForm), so choosing it does nothing; the
    // same holds for a multiple selection.
    if (devices.size() != 1 || loop == nullptr || panel == nullptr || item <= 0)
        return;
    TQVLoopDevice& device = *devices.first();
    // The item data holds the 1-based address put there by DataToForm.
    const auto newAddress = static_cast<quint16>(gui->cmbAddress->itemData(item).toInt());
    const quint16 oldAddress = device.addressOnLoop();
    // Looks up the outputs triggered by the device at its old address. The loop is referred to as
    // Idx + 1, and the lookup is made on the panel output channel kind.
    const QList<SDeviceRef> outputs =
        panel->GetOutputsTriggeredByThePoint({static_cast<quint8>(loop->Idx() + 1), oldAddress, SDeviceRef::kPanelOutputChannel});
    if (!outputs.isEmpty()) {
        const ModalResult answer = TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                                                        TriggerWarningText(device, outputs, *panel, gui->LinkedLang()),
                                                        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::Yes, nullptr);
        // If the user declines, the list goes back to the current address without starting another
        // change.
        if (answer != ModalResult::Yes) {
            const QSignalBlocker quiet(gui->cmbAddress);
            gui->cmbAddress->setCurrentIndex(0);
            return;
        }
    }
    // The device takes the new address only when the loop swapped the two addresses. addressMoved
    // is emitted in either case.
    if (loop->SwapDevices(oldAddress, newAddress))
        device.SetAddressOnLoop(newAddress);
    // The host rebuilds its list and this editor (freed later, not under this handler).
    emit gui->addressMoved();
}
