/*
 * Checks CalculateLoopLoading in two ways: against a Python reference run at test time over a grid
 * of more than ten thousand input rows, and against hand-picked cases with worked numbers. It also
 * checks SuggestedWireName against a small wire list. SetUp sets the C locale so that number texts
 * match the reference's.
 */
#include "pages/loop_zone/loop_loading/loop_loading_calc.h"
#include "pages/loop_zone/loop_loading/loop_loading_inputs.h"

#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The reference's lines: inputs, then the expected texts.
QStringList ReferenceLines()
{
    // The script path comes from QV_SOURCE_DIR. If python3 or the script cannot run, stdout is
    // empty and the size assertion in the test fails.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {qEnvironmentVariable("QV_SOURCE_DIR") + QStringLiteral("/pages/loop_zone/loop_loading/tests/loop_loading_reference.py")});
    // The test waits up to 120 s for the script to finish.
    python.waitForFinished(120000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList BarTexts(const SLoadingBar& bar)
{
    return {bar.value, QString::number(bar.bar), bar.percent};
}

QStringList ShownTexts(const SLoopLoadingView& v)
{
    // The order of these texts must match the reference's columns after the ten input fields. The
    // activation point text and the wire length value are not compared.
    QStringList texts = {v.standby.value, QString::number(v.standby.bar), v.standby.percent, v.alarmCaption};
    texts << BarTexts(v.alarm) << BarTexts(v.signal) << QString::number(v.loadPicture);
    texts << QString::number(v.wireLength.bar) << v.wireLength.percent << v.wireResCaption << v.maxWireRes;
    for (const SLoadingBar* bar :
         {&v.globalActivationPoints, &v.globalStandby, &v.globalAlarm, &v.globalWireLength, &v.globalSignal})
        texts << BarTexts(*bar);
    texts << QString::number(v.globalPicture);
    return texts;
}

SLoopLoadingInputs Inputs(const QStringList& f)
{
    SLoopLoadingInputs in;
    // Fields 0 to 3 give the physical loop's points, AC units, stand-by and alarm current, and its
    // DC units are 0.
    in.phisical = {f[0].toInt(), f[1].toDouble(), 0, f[2].toDouble(), f[3].toDouble()};
    // The logic loop is derived from the physical one: 10 more points, twice the AC units and 20
    // mA more stand-by.
    in.logic = {in.phisical.activationPoints + 10, in.phisical.acUnits * 2, 0, in.phisical.stbyCurrent_mA + 20, 0};
    in.alarmPercentage = f[4].toInt();
    in.wireLength_m = f[5].toInt();
    in.otherLoopsLength_m = f[6].toInt();
    in.maxWireLength_m = f[7].toInt();
    // A current is always set here, so the grid never reaches the "-" path.
    // DegenerateLimitsShowFullOrNoValue covers it instead.
    in.maxLoopCurrent_mA = f[8].toInt();
    in.logicAlarmDrain_mA = f[9].toDouble();
    return in;
}

constexpr int kInputFields = 10;

class LoopLoadingCalc : public ::testing::Test
{
protected:
    // The C locale makes QString::number and the calculation's texts use "." as the decimal point.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(LoopLoadingCalc, TextsMatchThePythonReferenceOverAGridOfInputs)
{
    const QStringList lines = ReferenceLines();
    // This guard stops an empty or cut-off reference from passing with no rows compared.
    ASSERT_GT(lines.size(), 10000);
    int mismatches = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'|');
        const QStringList expected = fields.mid(kInputFields);
        const QStringList shown = ShownTexts(CalculateLoopLoading(Inputs(fields), nullptr));
        // Every mismatch is counted, but only the first five are printed.
        if (shown != expected && ++mismatches <= 5)
            ADD_FAILURE() << qPrintable(line) << "\n shown: " << qPrintable(shown.join(u'|'));
    }
    EXPECT_EQ(mismatches, 0);
}

namespace {

// One physical loop that is the whole logic loop.
SLoopLoadingInputs SingleLoop(SLoopFigures figures, int alarmPercentage, int wire, int maxWire = 2000, int maxCurrent = 200)
{
    SLoopLoadingInputs in;
    in.phisical = figures;
    in.logic = figures;
    in.alarmPercentage = alarmPercentage;
    // This is LogicAlarmDrain's formula for a single loop carrying p.
    in.logicAlarmDrain_mA =
        (100 - alarmPercentage) * figures.stbyCurrent_mA / 100 + alarmPercentage * figures.alarmCurrent_mA / 100;
    in.wireLength_m = wire;
    in.maxWireLength_m = maxWire;
    in.maxLoopCurrent_mA = maxCurrent;
    return in;
}

} // namespace

TEST_F(LoopLoadingCalc, EmptyLoopAtTheFullWireLength)
{
    // With no devices and the wire at its full 2000 m, only the wire figures reach their limits.
    const SLoopLoadingView v = CalculateLoopLoading(SingleLoop({}, 50, 2000), nullptr);
    EXPECT_EQ(v.activationPoints, "0");
    for (const SLoadingBar* bar : {&v.standby, &v.alarm, &v.signal, &v.globalActivationPoints, &v.globalStandby,
                                   &v.globalAlarm, &v.globalSignal}) {
        EXPECT_EQ(bar->bar, 0);
        EXPECT_EQ(bar->percent, "0%");
    }
    EXPECT_EQ(v.standby.value, "0.00 mA @ 40V");
    EXPECT_EQ(v.signal.value, "0.0 AC Units");
    EXPECT_EQ(v.globalActivationPoints.value, "0/512");
    EXPECT_EQ(v.wireLength.bar, 100);
    EXPECT_EQ(v.wireLength.percent, "100% Warning");
    EXPECT_EQ(v.globalWireLength.value, "2000 m");
    EXPECT_EQ(v.globalWireLength.percent, "100% Warning: Oversized");
    EXPECT_DOUBLE_EQ(v.maxWireRes_Ohm_Km, 999.99); // 13000 / 4.0002 before the limit
    EXPECT_EQ(v.maxWireRes, QStringLiteral("999.99 \u03A9/Km"));
    EXPECT_EQ(v.wireResCaption, "Max. Wire Res. (50%):");
    EXPECT_EQ(v.alarmCaption, "Drain in Alarm (50%): ");
    EXPECT_EQ(v.loadPicture, kLoadPictureFine);
    EXPECT_EQ(v.globalPicture, kLoadingPictureWarning);
    EXPECT_EQ(v.phisicalResult.WireLength_m, 2000.0F);
    EXPECT_EQ(v.logicResult.WireLength_m, 2000.0F);
}

TEST_F(LoopLoadingCalc, AlarmPercentageWeighsStandbyAgainstAlarm)
{
    const SLoopFigures figures{10, 5, 1, 40, 120};
    struct Case { int p; float drain; const char* text; };
    // Each case weighs stand-by against alarm by p. For p = 25 that is 0.75 × 40 + 0.25 × 120 = 30
    // + 30 = 60 mA, while 0 and 100 give the pure stand-by and alarm figures.
    for (const Case& c : {Case{0, 40, "40.00 mA @ 40V"}, Case{100, 120, "120.00 mA @ 40V"}, Case{25, 60, "60.00 mA @ 40V"}}) {
        const SLoopLoadingView v = CalculateLoopLoading(SingleLoop(figures, c.p, 100), nullptr);
        EXPECT_EQ(v.phisicalResult.AlarmCurrentWithAlarmPercentage_mA, c.drain) << c.p;
        EXPECT_EQ(v.alarm.value, c.text) << c.p;
    }
}

TEST_F(LoopLoadingCalc, StandbyAtThreeQuartersWarnsOnlyOnTheLogicLoop)
{
    // With the default 200 mA limit, 150 mA is exactly 75 %. The physical loop tests above 75 %
    // and stays fine, while the logic loop warns from 75 %.
    const SLoopLoadingView v = CalculateLoopLoading(SingleLoop({0, 0, 0, 150, 150}, 50, 100), nullptr);
    EXPECT_EQ(v.standby.percent, "75%");
    EXPECT_EQ(v.globalStandby.percent, "75% Warning");
}

TEST_F(LoopLoadingCalc, ActivationPointsSetTheLoadPicture)
{
    struct Case { int points; int picture; const char* global; };
    // 384 of 512 points is exactly 75 %, which the physical loop does not yet flag. 385 points is
    // 75.2 %, which warns. 513 points goes over the limit, is an error, and its percent text reads
    // 100.
    for (const Case& c : {Case{384, kLoadPictureFine, "75% Warning"}, Case{385, kLoadingPictureWarning, "75% Warning"},
                          Case{513, kLoadingPictureError, "100% Warning: EN54"}}) {
        const SLoopLoadingView v = CalculateLoopLoading(SingleLoop({c.points, 0, 0, 0, 0}, 50, 100), nullptr);
        EXPECT_EQ(v.loadPicture, c.picture) << c.points;
        EXPECT_EQ(v.globalActivationPoints.percent, c.global) << c.points;
    }
}

TEST_F(LoopLoadingCalc, ShortWireAndTinyDrainShowTheResistanceLimit)
{
    // At 1 m with 0.1 mA the computed resistance runs past the limit, so the text shows the 999.99
    // cap.
    const SLoopLoadingView v = CalculateLoopLoading(SingleLoop({0, 0, 0, 0.1, 0.1}, 50, 1), nullptr);
    EXPECT_EQ(v.maxWireRes, QStringLiteral("999.99 \u03A9/Km"));
}

// Limits the calculation meets without dividing by zero: no maximum wire length, a signal
// capacity used up, a panel that cannot tell its current.
TEST_F(LoopLoadingCalc, DegenerateLimitsShowFullOrNoValue)
{
    // A maximum wire length of 0 cannot be divided by, so it reads full and oversized, and the
    // global picture turns to error.
    const SLoopLoadingView noMaxWire = CalculateLoopLoading(SingleLoop({}, 50, 0, 0), nullptr);
    EXPECT_EQ(noMaxWire.wireLength.percent, "100% Warning: Oversized");
    EXPECT_EQ(noMaxWire.globalWireLength.percent, "100% Warning: Oversized");
    EXPECT_EQ(noMaxWire.globalPicture, kLoadingPictureError);

    SLoopLoadingInputs used = SingleLoop({0, 10, 0, 0, 0}, 50, 2000);
    used.otherLoopsLength_m = 2500; // capacity (2000 - 4500) div 10 + 250 = 0
    const SLoopLoadingView noCapacity = CalculateLoopLoading(used, nullptr);
    EXPECT_EQ(noCapacity.signal.percent, "100% Warning: Overload");
    EXPECT_EQ(noCapacity.globalSignal.percent, "100% Warning: Overload");
    EXPECT_EQ(noCapacity.loadPicture, kLoadingPictureError);

    // With no current limit the current figures show "-" and an empty bar. The value text stays,
    // and 500 mA no longer affects the load picture.
    SLoopLoadingInputs noSupply = SingleLoop({0, 0, 0, 500, 900}, 50, 100);
    noSupply.maxLoopCurrent_mA.reset();
    const SLoopLoadingView noCurrent = CalculateLoopLoading(noSupply, nullptr);
    for (const SLoadingBar* bar : {&noCurrent.standby, &noCurrent.alarm, &noCurrent.globalStandby, &noCurrent.globalAlarm}) {
        EXPECT_EQ(bar->percent, "-");
        EXPECT_EQ(bar->bar, 0);
    }
    EXPECT_EQ(noCurrent.standby.value, "500.00 mA @ 40V");
    EXPECT_EQ(noCurrent.loadPicture, kLoadPictureFine);
}

TEST_F(LoopLoadingCalc, SuggestedWireFollowsEachCalculation)
{
    TWireList wires;
    for (const auto& [name, resistance] : {std::pair{"2x1.5", 24.0}, std::pair{"2x2.5", 15.0}}) {
        wires.push_back(std::make_unique<TWire>(QString::fromLatin1(name)));
        wires.back()->SetResistance_Ohm_per_Km(resistance);
    }
    // The test expects the 24 Ω/Km wire for 30 Ω/Km, the 15 Ω/Km wire for 20 Ω/Km (24 is too
    // high), and "None" for 10 Ω/Km, where neither fits.
    EXPECT_EQ(SuggestedWireName(wires, 30, nullptr), "2x1.5");
    EXPECT_EQ(SuggestedWireName(wires, 20, nullptr), "2x2.5");
    EXPECT_EQ(SuggestedWireName(wires, 10, nullptr), "None"); // a later calculation finding none
}
