/*
 * Turns the physical and logic loop figures into the texts, bar fills and status pictures of the
 * loop loading view. CalculateLoopLoading first derives three shared values: the physical alarm
 * drain, weighting standby and alarm current by the alarm percentage; the logic wire, this loop's
 * length plus the other loops'; and a signal capacity in AC units from the spare wire length. The
 * load, wiring and global fill functions then each write their own fields of one view, mostly
 * through Bar, which adds the warning and over words to a percentage and clamps the bar to 0-100.
 * The load tab's warnings come above 75 and 100 percent, the global tab's mostly at them on
 * integer percentages.
 */
#include "pages/loop_zone/loop_loading/loop_loading_calc.h"

#include "common/text/translated.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// 384 is 75 % of the 512 activation points.
constexpr int kMaxActivationPoints = 512;
constexpr int kWarningActivationPoints = 384;
constexpr int kWarningPercent = 75;
constexpr int kFullPercent = 100;
constexpr int kCapacityBase_AC = 250;
// Shown instead of a percentage when no maximum current is known.
const QString kNoValue = QStringLiteral("-");

// Nearest integer, halves to the even neighbour (the default rounding mode).
qint64 Nint(double value)
{
    // E.g. 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(value));
}

QString Fixed(double value, int decimals)
{
    // Grouping is off, so 1234.5 reads "1234.50" rather than "1,234.50"; the decimal sign still
    // follows the default locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString Milliamps(double value)
{
    return Fixed(value, 2) + QStringLiteral(" mA @ 40V");
}

// A percentage with the words its limits add; the bar stays within 0-100.
SLoadingBar Bar(QString value, qint64 percent, bool warning, bool over, const QString& overWord,
                const TlanguageMngr* language)
{
    // E.g. 105 with both flags reads "105% Warning: Overload", words translated, and fills the bar
    // to 100; -5 fills it to 0.
    QString text = QString::number(percent) + QLatin1Char('%');
    if (warning)
        text += QLatin1Char(' ') + Tr(language, "Warning");
    if (over)
        text += QStringLiteral(": ") + Tr(language, overWord);
    return {std::move(value), static_cast<int>(std::clamp<qint64>(percent, 0, kFullPercent)), text};
}

// Limits tested on the integer percentage (the logic loop's figures).
SLoadingBar IntegerLimitBar(QString value, qint64 percent, const QString& overWord, const TlanguageMngr* language)
{
    // Both limits are inclusive: 75 warns and 100 is over.
    return Bar(std::move(value), percent, percent >= kWarningPercent, percent >= kFullPercent, overWord, language);
}

// The signal percentage against the capacity; a capacity of 0 or less is full.
qint64 SignalPercent(double acUnits, qint64 capacity)
{
    // Rounds units times 100, then divides with truncation: 187.6 AC units at capacity 250 gives
    // 18760 / 250 = 75.
    return capacity > 0 ? Nint(acUnits * 100) / capacity : kFullPercent;
}

SLoadingBar SignalBar(double acUnits, qint64 capacity, QString unit, bool integerLimits, const TlanguageMngr* language)
{
    const QString value = Fixed(acUnits, 1) + QLatin1Char(' ') + unit;
    const qint64 percent = SignalPercent(acUnits, capacity);
    // On the load tab (integerLimits false) 75 % is no warning yet and 100 % not yet over; on the
    // global tab both are. Over always implies warning.
    const bool over = capacity <= 0 || (integerLimits ? percent >= kFullPercent : percent > kFullPercent);
    const bool warning = over || (integerLimits ? percent >= kWarningPercent : percent > kWarningPercent);
    return Bar(value, percent, warning, over, QStringLiteral("Overload"), language);
}

// A wire length against the maximum; a maximum of 0 or less is full.
double WireRatio(double length_m, int maxLength_m)
{
    // -1 marks a missing maximum; callers treat a negative ratio as full.
    return maxLength_m > 0 ? length_m * 100 / maxLength_m : -1;
}

SLoadingBar CurrentBar(double current_mA, std::optional<int> maxCurrent, const TlanguageMngr* language)
{
    // Without a positive maximum the bar is empty with "-"; otherwise e.g. 300 mA of 400 gives 75,
    // a warning.
    if (!maxCurrent || *maxCurrent <= 0)
        return {Milliamps(current_mA), 0, kNoValue};
    return IntegerLimitBar(Milliamps(current_mA), Nint(current_mA * 100 / *maxCurrent), QStringLiteral("Overload"),
                           language);
}

SLoopLoadResult Result(double wire, const SLoopFigures& f, double drain)
{
    // Narrows the doubles to float in SLoopLoadResult's member order.
    return {static_cast<float>(wire),         static_cast<float>(f.alarmCurrent_mA), static_cast<float>(drain),
            static_cast<float>(f.stbyCurrent_mA), f.activationPoints, static_cast<float>(f.acUnits),
            static_cast<float>(f.dcUnits)};
}

void FillLoadTab(const SLoopLoadingInputs& in, double drain, qint64 capacity, const TlanguageMngr* language,
                 SLoopLoadingView& view)
{
    const SLoopFigures& k = in.phisical;
    const QString percent = QString::number(in.alarmPercentage) + QLatin1Char('%');
    view.activationPoints = QString::number(k.activationPoints);
    view.alarmCaption = Tr(language, "Drain in Alarm") + QStringLiteral(" (") + percent + QStringLiteral("): ");
    view.signal = SignalBar(k.acUnits, capacity, Tr(language, "AC Units"), false, language);
    const qint64 signal = SignalPercent(k.acUnits, capacity);
    // The picture is error if any limit is passed, fine only if every figure is within 75 %,
    // otherwise warning; without a maximum current the currents do not count.
    bool error = capacity <= 0 || signal > kFullPercent || k.activationPoints > kMaxActivationPoints;
    bool fine = capacity > 0 && signal <= kWarningPercent && k.activationPoints <= kWarningActivationPoints;
    if (in.maxLoopCurrent_mA && *in.maxLoopCurrent_mA > 0) {
        const double maxI = *in.maxLoopCurrent_mA;
        // Warnings test the unrounded ratio, so 75.4 % warns though the text shows 75 %.
        view.standby = Bar(Milliamps(k.stbyCurrent_mA), Nint(k.stbyCurrent_mA * 100 / maxI),
                           k.stbyCurrent_mA * 100 / maxI > kWarningPercent, k.stbyCurrent_mA > maxI,
                           QStringLiteral("Overload"), language);
        view.alarm = Bar(Milliamps(drain), Nint(drain * 100) / *in.maxLoopCurrent_mA,
                         drain * 100 / maxI > kWarningPercent, drain > maxI, QStringLiteral("Overload"), language);
        error = error || k.stbyCurrent_mA > maxI || drain > maxI;
        fine = fine && drain <= 0.75 * maxI && k.stbyCurrent_mA <= 0.75 * maxI;
    } else {
        view.standby = {Milliamps(k.stbyCurrent_mA), 0, kNoValue};
        view.alarm = {Milliamps(drain), 0, kNoValue};
    }
    view.loadPicture = error ? kLoadingPictureError : fine ? kLoadPictureFine : kLoadingPictureWarning;
}

void FillWiringTab(const SLoopLoadingInputs& in, double drain, SLoopLoadingView& view, const TlanguageMngr* language)
{
    const double ratio = WireRatio(in.wireLength_m, in.maxWireLength_m);
    const bool noMax = ratio < 0;
    // Without a maximum the bar reads 100 % with a warning and "Oversized"; otherwise 900 m of
    // 1000 gives 90, a warning, and 1010 m gives 101, oversized.
    view.wireLength = Bar(QString(), noMax ? kFullPercent : Nint(ratio), noMax || ratio > kWarningPercent,
                          noMax || ratio > kFullPercent, QStringLiteral("Oversized"), language);
    view.wireResCaption = QStringLiteral("Max. Wire Res. (") + QString::number(in.alarmPercentage) + QStringLiteral("%):");
    // Uses the alarm drain and the out-and-back wire length in km; the +1 and +0.1 keep both
    // divisors above zero: drain 0 and length 0 give 13 / 0.001 / 0.0002 = 65,000,000.
    const double resistance = 13 / ((drain + 1) / 1000) / ((in.wireLength_m + 0.1) * 2 / 1000);
    // Short or lightly loaded loops give huge values, capped at kMaxShownWireRes_Ohm_Km.
    view.maxWireRes_Ohm_Km = std::min(resistance, kMaxShownWireRes_Ohm_Km);
    view.maxWireRes = Fixed(view.maxWireRes_Ohm_Km, 2) + QStringLiteral(" ") + QChar(0x03A9) + QStringLiteral("/Km");
}

void FillGlobalTab(const SLoopLoadingInputs& in, double logicWire, qint64 capacity, const TlanguageMngr* language,
                   SLoopLoadingView& view)
{
    const SLoopFigures& l = in.logic;
    // E.g. 400 points gives 40000 / 512 = 78.125, rounded to 78, a warning; 512 gives 100 with
    // "EN54".
    const qint64 points = Nint(static_cast<double>(l.activationPoints) * 100 / kMaxActivationPoints);
    view.globalActivationPoints = IntegerLimitBar(QString::number(l.activationPoints) + QStringLiteral("/512"), points,
                                                  QStringLiteral("EN54"), language);
    // Standby comes from the logic figures, alarm from the given logic drain, both against the
    // same maximum.
    view.globalStandby = CurrentBar(l.stbyCurrent_mA, in.maxLoopCurrent_mA, language);
    view.globalAlarm = CurrentBar(in.logicAlarmDrain_mA, in.maxLoopCurrent_mA, language);
    const double ratio = WireRatio(logicWire, in.maxWireLength_m);
    const bool noMax = ratio < 0;
    const qint64 wire = noMax ? kFullPercent : Nint(ratio);
    view.globalWireLength =
        IntegerLimitBar(Fixed(logicWire, 0) + QStringLiteral(" m"), wire, QStringLiteral("Oversized"), language);
    view.globalSignal = SignalBar(l.acUnits, capacity, QStringLiteral("AC Units"), true, language);
    const qint64 signal = SignalPercent(l.acUnits, capacity);
    // Unlike the load tab, a missing wire maximum is an error here, and a fine picture needs the
    // wire strictly under 75 %.
    bool error = noMax || capacity <= 0 || l.activationPoints > kMaxActivationPoints || wire > kFullPercent ||
                 signal > kFullPercent;
    bool fine = l.activationPoints <= kWarningActivationPoints && wire < kWarningPercent && signal <= kWarningPercent;
    if (in.maxLoopCurrent_mA && *in.maxLoopCurrent_mA > 0) {
        error = error || in.logicAlarmDrain_mA > *in.maxLoopCurrent_mA;
        fine = fine && in.logicAlarmDrain_mA <= 0.75 * *in.maxLoopCurrent_mA;
    }
    view.globalPicture = error ? kLoadingPictureError : fine ? kGlobalPictureFine : kLoadingPictureWarning;
}

} // namespace

SLoopLoadingView CalculateLoopLoading(const SLoopLoadingInputs& in, const TlanguageMngr* language)
{
    // E.g. p 20, standby 10 mA, alarm 50 mA: 80 * 10 / 100 + 20 * 50 / 100 = 8 + 10 = 18 mA.
    const int p = in.alarmPercentage;
    const double drain = (100 - p) * in.phisical.stbyCurrent_mA / 100 + p * in.phisical.alarmCurrent_mA / 100;
    // Capacity example: maximum 2000 m and logic wire 1234.5 m, truncated to 1234, give (2000 -
    // 1234) / 10 + 250 = 76 + 250 = 326; it reaches 0 once the wire exceeds the maximum by 2500 m.
    const double logicWire = static_cast<double>(in.otherLoopsLength_m) + in.wireLength_m;
    // Truncating division, as the design's integer division.
    const qint64 capacity = (static_cast<qint64>(in.maxWireLength_m) - static_cast<qint64>(logicWire)) / 10 + kCapacityBase_AC;

    SLoopLoadingView view;
    // The physical result uses this loop's wire and computed drain; the logic result uses the
    // combined wire and the given logic drain.
    view.phisicalResult = Result(in.wireLength_m, in.phisical, drain);
    view.logicResult = Result(logicWire, in.logic, in.logicAlarmDrain_mA);
    // Each tab only reads the inputs and shared values and writes its own fields, so their order
    // does not change the view.
    FillLoadTab(in, drain, capacity, language, view);
    FillWiringTab(in, drain, view, language);
    FillGlobalTab(in, logicWire, capacity, language, view);
    return view;
}
