/*
 * Carries out the loop page's add, remove, copy and paste on the page's logic loop. Add, remove
 * and paste change the loop's device list directly and then call AfterDeviceListChange, which
 * reloads the list, the toolbar and the tree caption; copy only updates the toolbar. Add runs the
 * add-device dialog and creates one device per chosen address through TQVStuffFactory, while paste
 * builds a device from the clipboard's XML and places it at a free slot. Remove runs inside a
 * TPanelOperation: it asks once about the whole selection, then again for each device that outputs
 * use as a trigger point.
 */
#include "pages/loop_zone/loop_page/loop_page_edits.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/generic_model/device_ref.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/add_device/frm_add_device.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "pages/loop_zone/loop_page/trigger_warning.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"

namespace {
TVersionNumber MainFirmware(const TQVPanel& panel)
{
    // The main controller's firmware version, which the factory receives together with the panel
    // type whenever it builds a device.
    return panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
}

// A panel has one key safe and one activation unit: a pasted copy of a holder gives its role
// up when the panel already has one (the role setter reshapes its channels back).
void KeepOneDoriHolder(TQVLoopDevice& pasted, const TQVPanel& panel)
{
    // Only a device that can be a holder and currently is one is checked.
    if (!pasted.isDoriIf() || !pasted.DoriIf())
        return;
    // dtROF322 is checked against the panel's key safe; every other holder type is checked against
    // the activation unit.
    const TQVLoopDevice* holder = pasted.DeviceType() == ELoopDevice_Type::dtROF322 ? panel.GetDoriKeySafeDevice()
                                                                                      : panel.GetDoriActivationUnitDevice();
    // The pasted device is not on the loop yet, so any holder found here is a different device.
    if (holder != nullptr)
        pasted.SetDoriIf(false);
}

void PlainMessage(const QString& text)
{
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

// The question before a device that triggers outputs goes: Yes, No or closed (nothing).
std::optional<MsgDlgBtn> AskAboutTriggeredOutputs(const QString& text, const TlanguageMngr* language)
{
    MsgDlgRequest request;
    request.kind = MsgDlgType::Warning;
    request.caption = Tr(language, "Warning");
    // Each & is doubled so the dialog shows it as text rather than taking it as a shortcut marker.
    request.message = QString(text).replace(u'&', QStringLiteral("&&"));
    request.buttons = {{MsgDlgBtn::Yes, QString()}, {MsgDlgBtn::No, QString()}};
    request.defaultButton = MsgDlgBtn::Yes;
    return DialogService().ShowModal(request);
}
} // namespace

void TLoopPageEdits::AfterDeviceListChange()
{
    page_.CaricaLista();
    page_.UpdateToolbar();
    if (IPageHost* host = page_.Host())
        host->AggiornaTestoLoopSuAlbero();
}

void TLoopPageEdits::AddNewDevice(int address, int type, int subtype, const QString& label, bool enabled)
{
    TQVPanel& panel = *page_.LinkedPanel();
    TQVLogicLoop& loop = *page_.LogicLoop();
    std::unique_ptr<TQVLoopDevice> device =
        TQVStuffFactory::CreateLoopDevice(label, &loop, address - 1, address, static_cast<ELoopDevice_Type>(type),
                                          panel.PanelType(), MainFirmware(panel));
    if (device == nullptr)
        return;
    device->SetSubtype(static_cast<ELoopDeviceSub_Type>(subtype));
    // A new device starts enabled; only the dialog's option turns it off.
    if (!enabled)
        device->SetEnabled(false);
    loop.AddDevice(device, page_.PhiLoopRelIdx());
}

void TLoopPageEdits::tbtn1AddClick()
{
    TQVLogicLoop* loop = page_.LogicLoop();
    // With no loop or a full loop, no dialog opens.
    if (loop == nullptr || loop->AvailableSlots() == 0)
        return;
    TFrmAddDevice dialog(page_.window());
    dialog.LinkLangMngr(page_.LinkedLang());
    dialog.LinkLoop(loop);
    dialog.preferredStartAddress = page_.GridCurrentAddress();
    if (DialogService().ExecModal(dialog) != QDialog::Accepted)
        return;
    // One device per chosen address, all with the same type, subtype, label and enabling; an
    // address where the factory builds no device is skipped and the rest are still added.
    for (const int address : dialog.chosenAddress)
        AddNewDevice(address, EnumOrdinal(dialog.chosenDeviceType), EnumOrdinal(dialog.chosenSubType), dialog.chosenLabel,
                     dialog.chosenEnabled);
    page_.FormToData();
    AfterDeviceListChange();
}

void TLoopPageEdits::tbtn2RemoveClick()
{
    IPageHost* host = page_.Host();
    TQVLogicLoop* loop = page_.LogicLoop();
    if (host == nullptr || loop == nullptr)
        return;
    // The operation is held for the whole removal; if it is not acquired, the click does nothing.
    TPanelOperation operation(*host, -1);
    if (!operation.Acquired())
        return;
    const QList<quint16> chosen = page_.SelectedSlots();
    if (chosen.isEmpty())
        return;
    const TlanguageMngr* language = page_.LinkedLang();
    if (TranslatedMessageDlg(MsgDlgType::Confirmation, Tr(language, "Confirmation"),
                             Tr(language, "Remove selected devices from the configuration?"), {MsgDlgBtn::Yes, MsgDlgBtn::No},
                             MsgDlgBtn::No, language)
        != ModalResult::Yes)
        return;
    // The editor's pending edits are stored and the editor is freed before any device it may be
    // showing is removed.
    page_.EditorHost().StoreEdits();
    page_.FreeDeviceEditor();
    const TQVPanel& panel = *page_.LinkedPanel();
    for (const quint16 slot : chosen) {
        const TQVLoopDevice* device = loop->GetDevice(slot);
        // A selected slot with no device is passed over.
        if (device == nullptr)
            continue;
        // Trigger points are keyed by loop number and address, both counted from 1: slot 4 of the
        // logic loop with Idx 0 is looked up as loop 1, address 5.
        const QList<SDeviceRef> outputs = panel.GetOutputsTriggeredByThePoint(
            {static_cast<quint8>(loop->Idx() + 1), static_cast<quint16>(slot + 1), SDeviceRef::kPanelOutputChannel});
        if (!outputs.isEmpty()) {
            const std::optional<MsgDlgBtn> answer =
                AskAboutTriggeredOutputs(TriggerWarningText(*device, outputs, panel, language), language);
            if (!answer)
                break;  // closed: the whole removal stops, what went so far stays gone
            // No keeps this device and moves on to the next selected one.
            if (*answer != MsgDlgBtn::Yes)
                continue;
        }
        loop->RemoveDevice(slot);
    }
    // This also runs after a stop caused by closing the box, so the devices removed before it show
    // as gone.
    AfterDeviceListChange();
}

void TLoopPageEdits::tbtn3CopyClick()
{
    const QList<TQVLoopDevice*> selected = page_.SelectedDevices();
    if (selected.isEmpty())
        return;
    page_.FormToData();
    // Only the first selected device is copied, even when several rows are selected; FormToData
    // first writes the form's edits into it.
    if (!CoreServices().AppClipboard().CopyToClipboard(*selected.first(), kLoopDeviceCopyTag))
        TranslatedMessageDlg(MsgDlgType::Information, QStringLiteral("Information"), QStringLiteral("Copy Failed"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    page_.UpdateToolbar();
}

void TLoopPageEdits::tbtn4PasteClick()
{
    TQVLogicLoop* loop = page_.LogicLoop();
    if (loop == nullptr)
        return;
    const QList<quint16> free = loop->GetAvailableAddressesList();
    const std::unique_ptr<pugi::xml_document> copy = CoreServices().AppClipboard().GetClipboardAsXmlNode();
    // On a full loop or an empty clipboard nothing is pasted, but the list is still reloaded.
    if (!free.isEmpty() && copy != nullptr) {
        // In the grid the focused cell takes the copy when its slot is free.
        const int focused = page_.GridCurrentAddress() - 1;
        // For example, focused address 7 gives slot 6, which is used when 6 is free; otherwise, or
        // with no focused address, the first slot in the free list is used.
        const quint16 slot = focused >= 0 && free.contains(static_cast<quint16>(focused)) ? static_cast<quint16>(focused) : free.first();
        page_.FormToData();
        const TQVPanel& panel = *page_.LinkedPanel();
        std::unique_ptr<TQVLoopDevice> device =
            TQVStuffFactory::CreateLoopDeviceFromXml(copy->first_child(), panel.PanelType(), MainFirmware(panel));
        // When the factory cannot build a device from the clipboard, the list is only reloaded.
        if (device == nullptr)
            return AfterDeviceListChange();
        device->SetParent(loop);
        device->SetIdx(slot);
        // The copy keeps nothing of its old place: its parent, index and address are all set from
        // the chosen slot, with the address being slot + 1.
        device->SetAddressOnLoop(static_cast<quint16>(slot + 1));
        KeepOneDoriHolder(*device, panel);
        loop->AddDevice(device, page_.PhiLoopRelIdx());
        // A slot that is still empty after AddDevice is how a refused paste is detected here.
        if (loop->GetDevice(slot) == nullptr) {
            PlainMessage(QStringLiteral("Impossible to paste the copied ")
                         + TQVLoopDevice::GetDeviceTypeString(device->DeviceType()) + QStringLiteral(" device to the selected loop"));
        }
    }
    AfterDeviceListChange();
}
