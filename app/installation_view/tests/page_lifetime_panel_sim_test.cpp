// A page closed by a Global Read lives on until control is back in the main event loop, while
// the read replaces the device objects in the nested event loops of its exchanges. The page's
// timer keeps running meanwhile; it must find no device to read. Against the simulated panel,
// whose loops are empty, so the read removes every device of the console's panel (a device
// freed under the page shows as a use after free under the address sanitizer).
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_page_factories.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/qv_panel_view_link.h"
#include "app/page_framework/frame_empty_page.h"
#include "app/page_framework/frame_selected_object.h"
#include "common/generic_model/loop_device.h"
#include "common/settings/core_services.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/fake_audio_player.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class DeviceEditor : public TFrameSelectedObject
{
public:
    using TFrameSelectedObject::TFrameSelectedObject;
    void CaricaLingua() override {}
    void DataToForm() override {}
    void FormToData() override {}
};

// A loop page as the later layers build them: its editor holds the devices of the first
// loop, and a timer of its own reads their names while the page lives.
class DeviceHoldingPage : public TFrameEmptyPage
{
public:
    explicit DeviceHoldingPage(QWidget* parent) : TFrameEmptyPage(parent), editor(new DeviceEditor(pnlClient))
    {
        connect(&refresh, &QTimer::timeout, this, [this] {
            ++ticks;
            for (const TNamed* device : editor->linkedObjectsList())
                namesRead += device->name().size();
        });
        refresh.start(0);
    }

    void DataToForm() override
    {
        const TQVLogicLoop& loop = *linkedPanel->GetQvLogicLoop(0);
        for (quint16 slot = 0; slot < loop.MAX_DEVICES_NUM(); ++slot) {
            if (TLoopDevice* device = loop.GetRawDevice(slot))
                editor->LinkObject(device);
        }
    }

    DeviceEditor* editor;
    QTimer refresh;
    int ticks = 0;
    qsizetype namesRead = 0;
};
} // namespace

TEST(PageLifetime, APageClosedForAGlobalReadReachesNoDeviceTheReadReplaces)
{
    PanelTestServices services;
    SimPanels panels;
    ASSERT_TRUE(panels.sim().Started());
    ScriptedDialogs dialogs;
    dialogs.answers = {MsgDlgBtn::Yes};  // read the whole panel
    TInstallationViewCore core;
    core.SetPanelViewLinkFactory([](TQVPanel& panel) { return std::make_unique<TQVPanelViewLink>(panel); });
    core.SetAudioPlayerFactory([] { return std::make_unique<FakeAudioPlayer>(); });
    PageFactoryOf(EswPage_Type::ptLOOP) = [](QWidget* parent, quint8) { return new DeviceHoldingPage(parent); };
    const std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    AddDevices(panel, 6);
    {
        TFrameInstallation view(core);
        view.resize(1000, 700);
        view.LinkInstall(installation.get());
        view.LinkLangMngr(&CoreServices().langMngr());
        view.CaricaLingua();
        view.ComputeVisibility();
        view.AggiornaPulsanti();
        view.tabPanelChange();
        ASSERT_TRUE(view.SelectNode(1));  // the first loop
        const QPointer<DeviceHoldingPage> page = dynamic_cast<DeviceHoldingPage*>(view.FrameShown());
        ASSERT_FALSE(page.isNull());
        ASSERT_EQ(page->editor->linkedObjectsList().size(), 6);
        const int ticksBefore = page->ticks;

        // The read starts from the main event loop, as a click on the view's button does.
        QEventLoop mainLoop;
        QTimer::singleShot(0, &mainLoop, [&] {
            view.actReadAllExecute();
            EXPECT_EQ(panel.GetQvLogicLoop(0)->CountDevices(), 0) << dialogs.Messages().join(u'\n').toStdString();
            EXPECT_FALSE(page.isNull());  // freed only once control is back in the main loop
            if (!page.isNull()) {
                EXPECT_GT(page->ticks, ticksBefore);  // it lived through the read
                EXPECT_TRUE(page->editor->linkedObjectsList().isEmpty());
                EXPECT_EQ(page->LinkedPanel(), nullptr);
                EXPECT_EQ(page->LinkedInstallation(), nullptr);
                EXPECT_EQ(page->Host(), nullptr);
                EXPECT_EQ(page->parentFrame, nullptr);
            }
            mainLoop.quit();
        });
        mainLoop.exec();
    }
    InstallationPageFactories() = {};
}
