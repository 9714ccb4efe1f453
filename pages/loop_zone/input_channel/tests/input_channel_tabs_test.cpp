// The input-channel editors on the In tabs of the loop-device editor in the loop page: built
// when their tab shows, linked to that input of every selected device, saved with the page;
// viewing inputs and closing the page saves the installation unchanged.
#include "common/generic_model/processing.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;

class InputTabs : public LoopPageTest
{
protected:
    // The host's current editor, taken to be the loop-device editor while devices are selected.
    TFrameLoopDevice* Editor() const { return static_cast<TFrameLoopDevice*>(page->EditorHost().Editor()); }
    // Runs the pending deleteLater deletions, so the closed page's widgets are gone before the
    // installation is compared.
    void Forget() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
} // namespace

TEST_F(InputTabs, TheIn1TabOfAnInputModuleGetsItsEditorWhenShown)
{
    Add(3, dtTOF322);
    Add(4, dtTOF322);
    Open();
    Select({3, 4});
    TFrameLoopDevice* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputChannel[0], nullptr);
    // Showing the first In page is what builds input editor 0; until then the slot is null.
    editor->pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstInPage);
    TFrameCanaleIngresso* input = editor->inputChannel[0];
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->objectName(), u"InputChannel1"_s);
    EXPECT_EQ(input->linkedInpChannelsCount(), 2);
    EXPECT_TRUE(input->isVisible());
    EXPECT_FALSE(input->gbGeneral->isVisible());
    input->cmbZone1->setCurrentIndex(2);
    page->FormToData();
    // GetDevice(2) and GetDevice(3) are the devices added at addresses 3 and 4; both receive the
    // shared zone.
    EXPECT_EQ(Loop().GetDevice(2)->GetInputChannel(0)->zones().Zone(0), 2);
    EXPECT_EQ(Loop().GetDevice(3)->GetInputChannel(0)->zones().Zone(0), 2);
}

TEST_F(InputTabs, ViewingInputsAndClosingThePageSavesTheInstallationUnchanged)
{
    // The one normalisation allowed: a channel stored with both warning and delay to alarm
    // keeps warning once shown with both boxes. Labels are shown without trailing blanks and
    // written back only when edited.
    const ELoopDevice_Type types[] = {dtTOF322, dtZOF322, dtNXB322, dtVKH322, dtHAX322, dtPAX322, dtROF322, dtJAX372};
    // A fixed seed, so every run builds the same installation and makes the same picks.
    std::mt19937 generator(26);
    const auto coin = [&generator] { return generator() % 2 == 0; };
    for (int address = 1; address <= 16; ++address) {
        // address % 8 cycles through the types: address 1 is the zone module and address 8 the
        // input module.
        TQVLoopDevice& device = Add(address, types[address % std::size(types)]);
        for (int n = 0; n < device.MAX_INP_CHANNELS(); ++n) {
            TQVInputChannel* input = device.GetInputChannel(n);
            if (input == nullptr || !input->isProgrammable())
                continue;
            // The trailing blanks test that a label shown trimmed is not written back unless it is
            // edited.
            input->SetName(u"Input %1.%2  "_s.arg(address).arg(n + 1));
            input->SetEnabled(coin());
            input->zones().SetZone(0, static_cast<quint16>(generator() % 40));
            const std::vector<EInputConnection_Type> offered = input->AvailableConnections().values();
            input->SetConnection(offered[generator() % offered.size()]);
            TProcessing& processing = *input->Processing();
            processing.UseZoneSettings = coin();
            processing.EventDriven().Warning = coin();
            processing.EventDriven().Prealarm = coin();
            // Restorable is stored only together with warning, matching what the editor allows.
            processing.RestorableWarning = processing.EventDriven().Warning && coin();
            processing.Fast = coin();
        }
    }
    int normalised = 0;
    for (int round = 0; round < 12; ++round) {
        const QString before = InstallationXml(*installation);
        // Collected before the round, so that the dropped delay to alarm can be put back
        // afterwards.
        QList<TQVInputChannel*> both;
        for (TLoopDevice* slot : Loop().OccupiedSlots()) {
            auto* device = static_cast<TQVLoopDevice*>(slot);
            for (int n = 0; n < device->MAX_INP_CHANNELS(); ++n) {
                TQVInputChannel* input = device->GetInputChannel(n);
                if (input != nullptr && input->Processing() != nullptr && input->Processing()->EventDriven().Warning
                    && input->Processing()->EventDriven().Prealarm)
                    both << input;
            }
        }
        // A fresh page stands in for this round; the swap at the end restores the fixture's own
        // page.
        auto shown = std::make_unique<TFrameLoopPage>(nullptr, 1);
        std::swap(page, shown);
        Open();
        QList<int> picked;
        const int count = std::uniform_int_distribution<int>(1, 3)(generator);
        for (int i = 0; i < count; ++i)
            picked << std::uniform_int_distribution<int>(1, 16)(generator);
        Select(picked);
        ASSERT_NE(Editor(), nullptr);
        // Visits every visible In tab, so every input editor the selection shares is built and
        // filled.
        for (int tab = TFrameLoopDevice::kFirstInPage; tab < TFrameLoopDevice::kFirstOutPage; ++tab) {
            if (Editor()->pcDevProg->isTabVisible(tab))
                Editor()->pcDevProg->setCurrentIndex(tab);
        }
        // Saving happens before hiding and unlinking, so the compared data is what the editors
        // wrote.
        page->FormToData();
        page->hide();
        page->UnlinkModel();
        page.reset();
        std::swap(page, shown);
        Forget();
        // Only channels that really lost delay to alarm are restored and counted.
        for (TQVInputChannel* input : both) {
            if (input->Processing()->EventDriven().Warning && !input->Processing()->EventDriven().Prealarm) {
                input->Processing()->EventDriven().Prealarm = true;  // the allowed normalisation undone
                ++normalised;
            }
        }
        EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString()) << "round " << round;
    }
    // Shows that at least one round met the normalisation, so the exemption above was exercised.
    EXPECT_GT(normalised, 0) << "no round met a channel stored with both";
}
