// A device disabled from the map while real time runs against the simulated panel: the page
// asks the installation view hosting it, which takes the level-2 code on its keypad, pauses
// real time around the command and sends the real-time action the map point names.
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_page_factories.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/qv_panel_view_link.h"
#include "app/real_time/form_pwd_keypad.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "pages/maintenance/maintenance_pages.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MapDeviceCommand, ADisableFromTheMapReachesTheSimulatedPanel)
{
    PanelTestServices services;
    // The simulated panel starts with user code 12345, the code the keypad script enters below.
    SimPanels panels({u"--user-code"_s, u"12345"_s});
    ASSERT_TRUE(panels.sim().Started());
    ScriptedDialogs dialogs;
    TInstallationViewCore core;
    // The view is given the real panel link and a fake audio player.
    core.SetPanelViewLinkFactory([](TQVPanel& panel) { return std::make_unique<TQVPanelViewLink>(panel); });
    core.SetAudioPlayerFactory([] { return std::make_unique<FakeAudioPlayer>(); });
    // Registers the maintenance pages, among them the graphic maps page the view shows.
    InstallMaintenancePages();
    const std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    AddLoopDevice(panel, 0, 5, ELoopDevice_Type::dt326KM, 0);
    TTavrinGraphicMapNode& point = installation->RtData().graphicMapRoot().AddChildNode();
    point.ObjType = E_Gmap_Object_Type::gmotPOINT;
    // The point is bound to the device at address 5 (DevIdx 4), the whole device as ChanIdx 0.
    point.ObjData = {.PanelId = 0, .PLoopIdx = 1, .DevIdx = 4, .ChanIdx = 0, .ZoneIdx = 255};
    point.position = {50, 50};
    point.ImgSize = {20, 20};
    {
        TFrameInstallation view(core);
        view.resize(1200, 800);
        LinkViewAsMainWindow(view, *installation);
        view.GoLive();
        ASSERT_TRUE(view.PanelPolling(panel));
        auto* page = dynamic_cast<TFrameGraphicMaps*>(view.FrameShown());
        ASSERT_NE(page, nullptr);
        // One tick lets the page see the polling and enter real time.
        page->tmpBlinkingObjectTimer();
        ASSERT_TRUE(page->RtActive());

        // A right-button press on the point selects it, and the popup call then enables the items
        // for it.
        page->pbxMappaMouseDown(Qt::RightButton, {50, 50});
        page->pumGraphicMapPopup();
        ASSERT_TRUE(page->DisableDevice1->isEnabled());
        QString keypadTitle;
        // The keypad is answered by this script: it records the title, enters the code and
        // accepts.
        dialogs.forms.push_back([&](QDialog& dialog) {
            auto& keypad = static_cast<TFormPwdKeypad&>(dialog);
            keypadTitle = keypad.windowTitle();
            keypad.SetPasswordValue(u"12345"_s);
            return int(QDialog::Accepted);
        });
        page->DisableDevice1->trigger();
        EXPECT_EQ(keypadTitle, u"Disable Device: Enter L2 Password");
        // Logic loop 0 + 1, address 5, the whole device.
        EXPECT_EQ(panels.sim().RealTimeActions(), (QList<SimAction>{{2, 1, QByteArray::fromHex("0105FF")}}))
            << dialogs.Messages().join(u'\n').toStdString();
        // After the command the view polls again.
        EXPECT_TRUE(view.PanelPolling(panel)) << "real time resumed";
        // Real time is switched off before the view is destroyed.
        view.tbtnRealTime->setChecked(false);
        view.tbtnRealTimeClick();
    }
    // The factories are global, so they are cleared for later tests.
    InstallationPageFactories() = {};
}
