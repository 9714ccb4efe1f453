// A new sounder (and a new sounder/NAC module) follows the panel's sounder settings from the
// start on an E or G panel whose main firmware is 1.12 or later, and on no other panel.
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "test_support/panel_model/panel_fixture.h"

#include <gtest/gtest.h>

namespace {

using V = Epanel_Variant;

struct PanelCase {
    V variant;
    const char* firmware;
    bool followsPanel;
};

// Whether the design counts the device as a sounder for this default.
bool SoundsLikeASounder(const TQVLoopDevice& device)
{
    if (device.DeviceType() == ELoopDevice_Type::dtHOQ322)
        return true;
    const auto* output = dynamic_cast<const TQVOutModDevice*>(&device);
    return output != nullptr && output->isSounder();
}

} // namespace

TEST(NewSounderDefaults, FollowPanelSettingsOnlyOnEAndGPanelsFromFirmware1_12)
{
    const PanelTestServices services;
    const PanelCase cases[] = {
        {V::pvQV736E, "1.0.34.0", false},  {V::pvQV736E, "1.10.5.0", false}, {V::pvQV736E, "1.12.3.0", true},
        {V::pvQV736E, "1.13.2.0", true},   {V::pvQV736E, "1.14.2.0", true},  {V::pvQV736G, "1.10.5.0", false},
        {V::pvQV736G, "1.12.3.0", true},   {V::pvQV736G, "1.14.2.0", true},  {V::pvQV736NE, "1.14.2.0", false},
    };
    for (const PanelCase& c : cases) {
        const TFirmwareCfg* configuration =
            CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(c.variant, QLatin1StringView(c.firmware));
        ASSERT_NE(configuration, nullptr) << c.firmware;
        TQV736P panel(QStringLiteral("Panel"), nullptr, 0, c.variant, *configuration);
        TQVLogicLoop* loop = panel.GetQvLogicLoop(0);
        int sounders = 0;
        for (const ELoopDevice_Type type : loop->AvailableDeviceTypes().values()) {
            const std::unique_ptr<TQVLoopDevice> device =
                CreateLoopDeviceModel(QStringLiteral("New"), loop, 0, 1, type, Epanel_Type::ptQV736,
                                      panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
            if (device == nullptr)
                continue;
            const std::string what = EnumValueName(c.variant).toStdString() + ' ' + c.firmware + ' ' +
                                     EnumValueName(type).toStdString();
            if (!SoundsLikeASounder(*device)) {
                EXPECT_FALSE(device->UsePanelSettings()) << what;
                continue;
            }
            ++sounders;
            EXPECT_EQ(device->UsePanelSettings(), c.followsPanel) << what;
            EXPECT_EQ(device->GetOutputChannel(0)->UsePanelSettings, c.followsPanel) << what;
        }
        EXPECT_GE(sounders, 2) << c.firmware;  // the sounders and the sounder/NAC module at least
    }
}
