// The threshold-set group with real widgets: the ascending cascade of the four limits, the
// stored tenths of a milliampere, the band warnings and the selector, which stores the shown
// set whenever it moves but not when a read resets it.
#include "app/widgets/tspin_edit.h"
#include "pages/options_comm_log/general_options/frame_threshold_sets.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using Limits = std::array<double, TFrameThresholdSets::kLimits>;

class ThresholdSets : public ::testing::Test
{
protected:
    // Two sets are needed because the selector tests move between set 0 and set 1. Set 0 is shown
    // as 5.0, 10.0, 15.0, 20.0 and set 1 as 2.0, 4.0, 6.0, 8.0.
    void SetUp() override
    {
        ASSERT_GE(panel->Num_NxbThresholdSets(), 2);
        SetStored(0, {50, 100, 150, 200});
        SetStored(1, {20, 40, 60, 80});
        frame.LinkPanel(panel.get());
        frame.DataToForm();
    }
    // Only the first four stored bytes are overwritten, and the rest of Thresholds keeps its
    // values.
    void SetStored(int set, std::array<quint8, 4> tenths)
    {
        std::copy(tenths.begin(), tenths.end(), panel->GetNxbThreshold(static_cast<quint8>(set))->Thresholds.begin());
    }
    std::vector<quint8> Stored(int set) const
    {
        const auto& all = panel->GetNxbThreshold(static_cast<quint8>(set))->Thresholds;
        return {all.begin(), all.begin() + TFrameThresholdSets::kLimits};
    }
    Limits Shown() const
    {
        Limits shown{};
        for (int k = 0; k < TFrameThresholdSets::kLimits; ++k)
            shown[k] = frame.seMax[k]->Value();
        return shown;
    }

    PanelTestServices services;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TFrameThresholdSets frame;
};

// One edit of a single limit, with all four limits expected afterwards.
struct CascadeCase {
    const char* name;
    int band;  // from 0
    double value;
    Limits expected;
};

TEST_F(ThresholdSets, ALimitMovesItsNeighboursOnlyWhenOutOfOrderInBothDirections)
{
    // Raising a limit pulls any later limit that is lower up to it, and lowering one pulls any
    // earlier limit that is higher down to it. For example, limit 2 set to 17 lifts limit 3 from
    // 15 to 17 but leaves limit 4 at 20.
    const CascadeCase cases[] = {
        {"limit 2 above limit 3", 1, 17.0, {5.0, 17.0, 17.0, 20.0}},
        {"limit 2 above limits 3 and 4", 1, 22.0, {5.0, 22.0, 22.0, 22.0}},
        {"limit 3 below limits 2 and 1", 2, 3.0, {3.0, 3.0, 3.0, 20.0}},
        {"limit 4 below limit 3 only", 3, 12.0, {5.0, 10.0, 12.0, 12.0}},
        {"limit 1 to the top", 0, 25.5, {25.5, 25.5, 25.5, 25.5}},
        {"limit 3 within order", 2, 12.0, {5.0, 10.0, 12.0, 20.0}},
    };
    for (const CascadeCase& c : cases) {
        // Nothing is stored between cases, so refilling restores set 0 as 5, 10, 15, 20 before
        // each edit.
        frame.DataToForm();
        frame.seMax[c.band]->SetValue(c.value);
        EXPECT_EQ(Shown(), c.expected) << c.name;
        // The edited limit also appears, with one decimal, as the lower bound label of the next
        // band.
        EXPECT_EQ(frame.lblMin[c.band + 1]->text(), QString::number(c.value, 'f', 1)) << c.name;
    }
}

TEST_F(ThresholdSets, LimitsAreStoredInTenthsOfAMilliampere)
{
    const Limits typed = {1.2, 3.4, 5.6, 7.8};
    for (int k = 0; k < TFrameThresholdSets::kLimits; ++k)
        frame.seMax[k]->SetValue(typed[k]);
    frame.eThresholdsSetName->setText(u"HALL"_s);
    frame.FormToData();
    // Each shown milliampere value is multiplied by ten when stored, so 1.2 is stored as 12.
    EXPECT_EQ(Stored(0), (std::vector<quint8>{12, 34, 56, 78}));
    EXPECT_EQ(panel->GetNxbThreshold(0)->name(), u"HALL"_s);
}

TEST_F(ThresholdSets, ASetOutOfOrderIsShownInOrderAndStoredSo)
{
    SetStored(0, {50, 30, 60, 70});
    frame.DataToForm();
    // The stored first limit, 5.0, is above the second, 3.0, so it is pulled down to 3.0 when
    // shown. Storing the form then writes the ordered values back.
    EXPECT_EQ(Shown(), (Limits{3.0, 3.0, 6.0, 7.0}));
    frame.FormToData();
    EXPECT_EQ(Stored(0), (std::vector<quint8>{30, 30, 60, 70}));
}

TEST_F(ThresholdSets, BandWarningsMarkEmptyBands)
{
    // There are five band warnings, one more than there are limits, covering the open-circuit band
    // below limit 1 and the band above limit 4.
    EXPECT_TRUE(frame.imgThr[0]->isHidden());
    frame.seMax[0]->SetValue(0.0);
    EXPECT_FALSE(frame.imgThr[0]->isHidden());
    frame.seMax[3]->SetValue(25.5);
    EXPECT_FALSE(frame.imgThr[4]->isHidden());
    EXPECT_TRUE(frame.imgThr[1]->isHidden());
    // The cascade leaves the limits at 0, 15, 15, 25.5, so band 2, between limits 2 and 3, has no
    // width.
    frame.seMax[1]->SetValue(15.0);  // equal to limit 3
    EXPECT_FALSE(frame.imgThr[2]->isHidden());
}

TEST_F(ThresholdSets, AFirstLimitShownAsZeroMarksTheOpenCircuitBandEmpty)
{
    QLineEdit* box = frame.seMax[0]->EditBox();
    box->setText(u"0.04"_s);
    QTest::keyClick(box, Qt::Key_Return);
    // Entering 0.04 and pressing Return shows the value as 0.0, and that value counts as zero for
    // the warning.
    EXPECT_EQ(box->text(), frame.seMax[0]->FormatValue(0.0));
    EXPECT_FALSE(frame.imgThr[0]->isHidden());
}

TEST_F(ThresholdSets, MovingToAnotherSetAndBackKeepsTheEditsByArrowsAndByTyping)
{
    const auto typeSet = [this](int number) {
        QLineEdit* box = frame.seNxbThresholdSetNew->EditBox();
        box->setText(QString::number(number));
        QTest::keyClick(box, Qt::Key_Return);
    };
    // The selector is one-based while ShownSet is zero-based, so moving to 2 shows set index 1.
    // Both ways must store the shown set before switching.
    const std::pair<const char*, std::function<void(int)>> ways[] = {
        {"arrows", [this](int number) { number > frame.seNxbThresholdSetNew->Value() ? frame.seNxbThresholdSetNew->StepUp() : frame.seNxbThresholdSetNew->StepDown(); }},
        {"typing", typeSet},
    };
    for (const auto& [way, moveTo] : ways) {
        // The previous way stored its edits into set 0, so set 0 is restored and the form refilled
        // first.
        SetStored(0, {50, 100, 150, 200});
        frame.DataToForm();
        frame.seMax[0]->SetValue(1.5);
        frame.eThresholdsSetName->setText(u"EDITED"_s);
        moveTo(2);
        EXPECT_EQ(frame.ShownSet(), 1) << way;
        EXPECT_EQ(Shown(), (Limits{2.0, 4.0, 6.0, 8.0})) << way;
        EXPECT_EQ(Stored(0), (std::vector<quint8>{15, 100, 150, 200})) << way;
        moveTo(1);
        // Coming back shows the limits and the name that were stored when the selector moved away.
        EXPECT_EQ(Shown(), (Limits{1.5, 10.0, 15.0, 20.0})) << way;
        EXPECT_EQ(frame.eThresholdsSetName->text(), u"EDITED"_s) << way;
    }
}

TEST_F(ThresholdSets, ARefillShowsTheSetAsStoredWithoutStoringTheFormFirst)
{
    // This form edit should be thrown away by the refill and must not be written to the stored
    // set.
    frame.seMax[0]->SetValue(0.7);
    SetStored(0, {11, 22, 33, 44});  // as a read would
    frame.DataToForm();
    EXPECT_EQ(Stored(0), (std::vector<quint8>{11, 22, 33, 44}));
    EXPECT_EQ(Shown(), (Limits{1.1, 2.2, 3.3, 4.4}));
}
}  // namespace
