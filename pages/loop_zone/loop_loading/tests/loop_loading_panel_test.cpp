// The loading panel on a real loop page: the spins take and write back the physical loop's
// settings, a typed value above the maximum is set back, the texts follow the devices, and
// in real time nothing is written back.
#include "app/widgets/clamping_spin_box.h"
#include "common/generic_model/phisical_loop.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device_manager_qv736.h"
#include "pages/loop_zone/loop_loading/loop_loading_panel.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTableView>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

TEST_F(LoopPageTest, LoadingPanelWritesTheSpinsBackAndClampsTheWireLength)
{
    TPhisicalLoop& loop = *Loop().GetRawPhisicalLoop(0);
    loop.WireLength_m = 800;
    loop.AlarmPercentage = 30;
    Open();
    TLoopLoadingPanel& loading = *page->loadingPanel;
    EXPECT_EQ(loading.seWireLength->value(), 800);
    EXPECT_EQ(loading.seAlarmPercentage->value(), 30);
    EXPECT_EQ(page->PhiLoopLoadCalculation.WireLength_m, 800.0F);

    int beeps = 0;
    for (TClampingSpinBox* spin : {loading.seWireLength, loading.seAlarmPercentage})
        spin->Beep = [&beeps] { ++beeps; };
    const auto type = [](QSpinBox* spin, const QString& digits) {
        spin->selectAll();
        QTest::keyClicks(spin, digits);
        QTest::keyClick(spin, Qt::Key_Return);
    };
    EXPECT_EQ(loading.seWireLength->maximum(), Loop().MAX_WIRE_LENGTH_m());
    type(loading.seWireLength, QString::number(Loop().MAX_WIRE_LENGTH_m() + 500));
    EXPECT_EQ(loading.seWireLength->value(), Loop().MAX_WIRE_LENGTH_m());
    EXPECT_EQ(loop.WireLength_m, Loop().MAX_WIRE_LENGTH_m());
    EXPECT_EQ(beeps, 1);
    type(loading.seAlarmPercentage, u"140"_s);
    EXPECT_EQ(loop.AlarmPercentage, 100);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(loading.seAlarmPercentage->maximum(), 100);  // the arrows stop there
    loading.seRemoteLedsNumber->setValue(7);
    EXPECT_EQ(loop.RemoteLedsNumber, 7);
    EXPECT_EQ(loading.lblSuggestedWire->text(), "None");

    const float drainBefore = page->PhiLoopLoadCalculation.StbyCurrent_ma;
    Add(5);
    page->CaricaLista();
    EXPECT_GT(page->PhiLoopLoadCalculation.StbyCurrent_ma, drainBefore);
    EXPECT_EQ(page->PhiLoopLoadCalculation.ActivPointsNum, Loop().CalculateActivationPointsNumber(0));
}

TEST_F(LoopPageTest, LoadingPanelWritesNothingBackInRealTime)
{
    Open();
    TPhisicalLoop& loop = *page->PhisicalLoop();
    TPollingThread& thread = PollingThreadOf(panel);
    ASSERT_TRUE(thread.SetCommand(tcRUN));
    page->ComputeVisibility();
    const QSignalBlocker quiet(page->loadingPanel->seWireLength);
    page->loadingPanel->seWireLength->setValue(loop.WireLength_m == 100 ? 200 : 100);
    page->FormToData();
    EXPECT_NE(loop.WireLength_m, page->loadingPanel->seWireLength->value());
    EXPECT_TRUE(page->pnlBottom->isHidden());
    ASSERT_TRUE(thread.SetCommand(tcPAUSE));
}

// A sounder base adds 7.04 mA to the 3.72 mA of a 326KM in alarm: the loading shows it as soon
// as the editor's edits are stored, also when clearing the selection stores them.
TEST_F(LoopPageTest, LoadingFollowsTheEditorsEditsWhenTheSelectionIsCleared)
{
    TQVLoopDevice& device = Add(1);
    Open();
    EXPECT_NEAR(page->PhiLoopLoadCalculation.AlarmCurrent_ma, 3.72, 0.005);
    Select({1});
    auto* editor = static_cast<TFrameLoopDevice*>(page->EditorHost().Editor());
    ASSERT_NE(editor, nullptr);
    QComboBox* bases = editor->Manager()->OptionGroups().Form().cmbBase;
    const int sounder = bases->findData(static_cast<int>(ELoopDeviceBase_Type::btSOUNDER));
    ASSERT_GE(sounder, 0);
    bases->setCurrentIndex(sounder);
    emit bases->activated(sounder);

    page->lvDevices->clearSelection();
    EXPECT_EQ(page->EditorHost().Editor(), nullptr);
    EXPECT_EQ(device.BaseType(), ELoopDeviceBase_Type::btSOUNDER);
    EXPECT_NEAR(page->PhiLoopLoadCalculation.AlarmCurrent_ma, 10.76, 0.005);
}

// The page as wide as at the pictures' window size: a wire name longer than the bottom panel is
// wide wraps between its words, so its end ("PH120", not "PH1") stays on screen.
TEST_F(LoopPageTest, ALongSuggestedWireNameShowsWhole)
{
    page->resize(977, 754);
    Open();
    TLoopLoadingPanel& loading = *page->loadingPanel;
    loading.tabs->setCurrentIndex(1);
    const QString name = u"Fire-resistant screened twisted pair cable 2x1.5 mm2 PH120"_s;
    loading.lblSuggestedWire->setText(name);
    QCoreApplication::processEvents();

    const QLabel& label = *loading.lblSuggestedWire;
    const QRect shown(label.mapTo(page->pnlBottom, QPoint(0, 0)), label.size());
    EXPECT_TRUE(page->pnlBottom->rect().contains(shown)) << "the label reaches past the panel";
    const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect text = QFontMetrics(label.font()).boundingRect(label.contentsRect(), Qt::AlignLeft | wrap, name);
    EXPECT_TRUE(label.contentsRect().contains(text)) << "the name needs " << text.width() << "x" << text.height()
                                                     << " px, the label has " << label.contentsRect().width() << "x"
                                                     << label.contentsRect().height();
}
