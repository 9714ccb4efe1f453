// The progress area: bar, bold and normal lines, showing and hiding, and the progress handler
// that long operations call.
#include "app/installation_view/installation_progress.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Expected snapshot after one step: bar position and maximum, the bold and normal label texts, and
// whether the progress area is visible.
struct State {
    int position;
    int maximum;
    const char* bold;
    const char* normal;
    bool shown;
};

// Checks both Position() and the bar's own value, so the stored position and the widget cannot
// drift apart unnoticed; the step index tags every failure.
void ExpectState(const TInstallationProgress& progress, const State& state, int step)
{
    EXPECT_EQ(progress.Position(), state.position) << "step " << step;
    EXPECT_EQ(progress.pbInstallation->value(), state.position) << "step " << step;
    EXPECT_EQ(progress.Maximum(), state.maximum) << "step " << step;
    EXPECT_EQ(progress.lblProgressInfo1->text(), QString::fromUtf8(state.bold)) << "step " << step;
    EXPECT_EQ(progress.lblProgressInfo2->text(), QString::fromUtf8(state.normal)) << "step " << step;
    EXPECT_EQ(!progress.isHidden(), state.shown) << "step " << step;
}
} // namespace

TEST(InstallationProgress, StepsTextsAndVisibility)
{
    QWidget window;
    // The window owns the progress area as its Qt parent and deletes it when the window goes out
    // of scope.
    auto* progress = new TInstallationProgress(&window);
    window.show();
    struct Step {
        std::function<void(TInstallationProgress&)> act;
        State after;
    };
    // Empty text arguments leave a label unchanged. IncrementPb(5) from 1 with maximum 3 ends at
    // 3, so the position is capped at the maximum. ResetPb(0) clears the maximum, the position and
    // both labels. A later increment still sets text while the bar stays at 0 and hidden.
    const Step steps[] = {
        {[](auto&) {}, {0, 0, "", "", false}},
        {[](auto& p) { p.ResetPb(3); }, {0, 3, "", "", false}},
        {[](auto& p) { p.ShowPb(); }, {0, 3, "", "", true}},
        {[](auto& p) { p.IncrementPb(0, QStringLiteral("Reading"), {}); }, {0, 3, "Reading", "", true}},
        {[](auto& p) { p.IncrementPb(1, {}, QStringLiteral("Zone #1")); }, {1, 3, "Reading", "Zone #1", true}},
        {[](auto& p) { p.IncrementPb(0, {}, {}); }, {1, 3, "Reading", "Zone #1", true}},
        {[](auto& p) { p.IncrementPb(5, {}, QStringLiteral("Zone #2")); }, {3, 3, "Reading", "Zone #2", true}},
        {[](auto& p) { p.HidePb(); }, {3, 3, "Reading", "Zone #2", false}},
        {[](auto& p) { p.ResetPb(0); }, {0, 0, "", "", false}},
        {[](auto& p) { p.IncrementPb(1, QStringLiteral("Unable to play sound"), {}); },
         {0, 0, "Unable to play sound", "", false}},
    };
    // Starts at 0 so the first row checks the state before any action.
    int index = 0;
    for (const Step& step : steps) {
        step.act(*progress);
        ExpectState(*progress, step.after, index++);
    }
}

// A queued call posted just before IncrementPb, ShowPb or HidePb has run by the time each returns,
// so each of them processes pending events.
TEST(InstallationProgress, EveryStepLetsPendingEventsRun)
{
    TInstallationProgress progress;
    int ran = 0;
    // With no event loop running, the queued lambda can only run if the method under test
    // processes events.
    auto post = [&progress, &ran] { QMetaObject::invokeMethod(&progress, [&ran] { ++ran; }, Qt::QueuedConnection); };
    post();
    progress.IncrementPb(0);
    EXPECT_EQ(ran, 1);
    post();
    progress.ShowPb();
    EXPECT_EQ(ran, 2);
    post();
    progress.HidePb();
    EXPECT_EQ(ran, 3);
}

// The handler takes the position as an absolute value: 1 then 2 gives 2, not 3. A negative maximum
// makes it ignore the whole call. The first call with a maximum sets it and shows the bar.
TEST(InstallationProgress, ProgressEventOpensAndAdvancesTheBar)
{
    QWidget window;
    auto* progress = new TInstallationProgress(&window);
    window.show();
    const TProgressEvent onProgress = progress->ProgressEvent();

    // A maximum of -1 changes nothing, so both texts are dropped and the bar stays hidden.
    onProgress(0, -1, QStringLiteral("ignored"), QStringLiteral("ignored"));
    ExpectState(*progress, {0, 0, "", "", false}, 0);
    onProgress(0, 251, QStringLiteral("Reading Panel Log"), QStringLiteral("Page"));
    ExpectState(*progress, {0, 251, "Reading Panel Log", "Page", true}, 1);
    onProgress(1, 251, {}, QStringLiteral("Page 1"));
    onProgress(2, 251, QStringLiteral("Still reading"), {});
    ExpectState(*progress, {2, 251, "Still reading", "Page 1", true}, 2);
    // A maximum of -1 is ignored even after the bar is open, so position 3 is never applied.
    onProgress(3, -1, QStringLiteral("ignored"), {});
    ExpectState(*progress, {2, 251, "Still reading", "Page 1", true}, 3);
}
