// The channel a real-time enable or disable names for a device and each kind of its channels.
#include "app/real_time/live_channel_code.h"
#include "panel_model/channels/qv_device_base_out.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

TEST(LiveChannelCode, TheDeviceItsInputsAndItsOutputsHaveCodesItsBaseAndLedOutputsNone)
{
    PanelTestServices services;
    const std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TQVLoopDevice& detector = AddLoopDevice(*panel, 0, 1, ELoopDevice_Type::dt326KM);
    TQVLoopDevice& module = AddLoopDevice(*panel, 0, 2, ELoopDevice_Type::dtJEV372);
    // A relay base gives the detector the base output asserted below.
    detector.SetBaseType(ELoopDeviceBase_Type::btRELAY);
    // These asserts make sure that each element the cases point at exists before it is used.
    ASSERT_NE(detector.GetInputChannel(0), nullptr);
    ASSERT_GE(module.MAX_OUT_CHANNELS(), 4);
    ASSERT_NE(module.GetOutputChannel(3), nullptr);
    ASSERT_NE(detector.BaseOutput(), nullptr);
    ASSERT_NE(detector.RemoteLedOutput(), nullptr);

    // The device itself gives 255. Inputs count from 1 and outputs from 5, so the fourth output
    // (index 3) gives 8. Base outputs, remote-LED outputs and the panel have no code.
    const struct {
        const char* what;
        const TNamed* element;
        std::optional<quint8> code;
    } cases[] = {
        {"device", &detector, 255},
        {"first input", detector.GetInputChannel(0), 1},
        {"first output", module.GetOutputChannel(0), 5},
        {"fourth output", module.GetOutputChannel(3), 8},
        {"base output", detector.BaseOutput(), std::nullopt},
        {"remote-LED output", detector.RemoteLedOutput(), std::nullopt},
        {"the panel", panel.get(), std::nullopt},
    };
    // Each element is passed as a TNamed, so one function serves devices, channels and panels.
    for (const auto& c : cases)
        EXPECT_EQ(LiveChannelCode(*c.element), c.code) << c.what;
}
