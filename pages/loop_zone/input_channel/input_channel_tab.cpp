/*
 * Builds an In tab's input-channel editor the first time its page is asked for and keeps it in the
 * host's inputChannel slot, so later calls return the same editor. Linking happens only after the
 * editor is placed and shown. The form is filled only when at least one device offered a
 * programmable input.
 */
#include "pages/loop_zone/input_channel/input_channel_tab.h"

#include "common/text/translated.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/loop_device_editor/device_tab_rules.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_call_point_device.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_loop_device.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
TQVInputChannel* ProgrammableInput(const TQVLoopDevice& device, int n)
{
    // Detectors and call points contribute no input; an n beyond MAX_INP_CHANNELS or a
    // non-programmable channel also gives nullptr.
    if (dynamic_cast<const TQVDetectorDevice*>(&device) != nullptr || dynamic_cast<const TQVCallPointDevice*>(&device) != nullptr)
        return nullptr;
    TQVInputChannel* input = n < device.MAX_INP_CHANNELS() ? device.GetInputChannel(n) : nullptr;
    return input != nullptr && input->isProgrammable() ? input : nullptr;
}
} // namespace

TFrameCanaleIngresso* ShowInputTabEditor(TFrameLoopDevice& host, const SDeviceTabs& tabs, int page)
{
    // The input index is the page's offset from kFirstInPage: the page kFirstInPage + 1 is input
    // 1, titled "#2".
    const int n = page - TFrameLoopDevice::kFirstInPage;
    if (n < 0 || n >= static_cast<int>(host.inputChannel.size()))
        return nullptr;
    // An editor already built is returned as it is; a tab the devices do not all have returns
    // whatever the slot holds, nullptr when nothing was built.
    if (host.inputChannel[n] != nullptr || !tabs.inChanPres[n])
        return host.inputChannel[n];
    const QString number = QString::number(n + 1);
    auto* editor = new TFrameCanaleIngresso(host.tabPages[page]);
    editor->setObjectName(u"InputChannel"_s + number);
    editor->InitBehaviour(false, 0, false);
    editor->parentFrame = &host;
    editor->SetTitle(Tr(host.LinkedLang(), "Input Channel #") + number);
    editor->LinkLangMngr(host.LinkedLang());
    host.TabLayout(page)->insertWidget(0, editor);
    editor->show();
    host.inputChannel[n] = editor;
    for (const TQVLoopDevice* device : host.LinkedDevices()) {
        if (TQVInputChannel* input = ProgrammableInput(*device, n))
            editor->LinkInputChannel(input);
    }
    // With no linked channel, visibility and form filling are skipped and the editor stays blank.
    if (editor->linkedInpChannelsCount() > 0) {
        editor->ComputeVisibility();
        editor->DataToForm();
    }
    return editor;
}
