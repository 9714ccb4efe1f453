#pragma once
// The loop-device editor on a second-family panel: which tabs the selected devices share and
// their output-channel editors, the title, the address list with the move of a single device,
// the label under the multi-object rule and the enabled box. Real time makes it read-only.
#include "app/page_framework/gui_manager.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/loop_zone/loop_device_editor/device_tab_rules.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"

class TQVLoopDevice;

class TFrameLoopDeviceManagerQV736 : public TGuiManager<TFrameLoopDevice>
{
public:
    explicit TFrameLoopDeviceManagerQV736(TFrameLoopDevice* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    const SDeviceTabs& Tabs() const { return tabs_; }
    // The shown output-channel editors: Out1-Out4, Base, Remote LED (those that exist).
    QList<TFrameCanaleUscita*> OutputEditors() const;

    void chkEnabledClick();
    // Moves the single linked device to the address of the list item.
    void cmbAddressChange(int item);

private:
    QString Tr(const char* english) const;
    TFrameCanaleUscita* NewOutputEditor(int page, const QString& name, const QString& title);
    void LinkChannels();
    void PaintDevicePicture();
    // Any linked device works as a NAC fire output.
    bool NacFire() const;
    static bool ShownEnabled(const TQVLoopDevice& device);

    SDeviceTabs tabs_;
    TMultiObjectBinding<TQVLoopDevice> label_;
};
