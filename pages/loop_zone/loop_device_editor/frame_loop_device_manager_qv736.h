#pragma once
// The loop-device editor on a second-family panel: which tabs the selected devices share and
// their output-channel editors, the title, the address list with the move of a single device,
// the label under the multi-object rule, the enabled box and the option groups of the Options
// tab. Real time makes it read-only.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/loop_device_editor/device_tab_rules.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_device_editor/option_groups/loop_device_option_groups.h"

#include <memory>

class TDeviceSounderRows;

class TQVLoopDevice;
class TQVOutChannel;

class TFrameLoopDeviceManagerQV736 : public TGuiManager<TFrameLoopDevice>
{
public:
    explicit TFrameLoopDeviceManagerQV736(TFrameLoopDevice* gui);
    ~TFrameLoopDeviceManagerQV736() override;

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    const SDeviceTabs& Tabs() const { return tabs_; }
    TLoopDeviceOptionGroups& OptionGroups() { return groups_; }
    // The editor of an Out, Base or Remote LED page, built and filled when missing; nullptr for
    // another page or a tab the devices do not share.
    TFrameCanaleUscita* ShowTabEditor(int page);
    // The channel editors built so far that hold linked channels, in the order they are saved
    // and filled: Out1, In1, ... Out4, In4, Base, Remote LED. An editor is built when its tab
    // is first shown (selection changes stay quick; a tab never opened holds no edits).
    QList<TFrameSelectedObject*> ChannelEditors() const;

    void chkEnabledClick();
    // Moves the single linked device to the address of the list item.
    void cmbAddressChange(int item);

private:
    QString Tr(const char* english) const;
    TFrameCanaleUscita* NewOutputEditor(int page, const QString& name, const QString& title);
    TFrameCanaleUscita** EditorSlot(int page) const;
    bool TabAvailable(int page) const;
    // The device's programmable channel that the page edits; nullptr when it has none.
    static TQVOutChannel* ChannelOnPage(TQVLoopDevice& device, int page);
    void PaintDevicePicture();
    void FitHeight();
    // Any linked device works as a NAC fire output.
    bool NacFire() const;
    static bool ShownEnabled(const TQVLoopDevice& device);

    SDeviceTabs tabs_;
    TMultiObjectBinding<TQVLoopDevice> label_;
    TLoopDeviceOptionGroups groups_;
    // The sounder group's event rows, built once when the group shows.
    std::unique_ptr<TDeviceSounderRows> sounderRows_;
};
