/*
 * Keeps a carbon-monoxide channel's day and night threshold tables in step with its algorithm and
 * sensitivity. Each setter first hands the value to TQVInputChannel, which keeps it only if it is
 * available, and rewrites thresholds only when the getter then shows the new value. Rewritten
 * takes a copy of the period's table and fills entries 0 and 1 from the sensitivity's row. It
 * picks the tail through the rule passed in: TailOf for both algorithm setters and the day
 * sensitivity, NightSensitivityTailOf for the night sensitivity.
 */
#include "panel_model/channels/qv_co_input_channel.h"

#include <algorithm>
#include <optional>

namespace {

using Alg = EInputAlgorithm_Type;
using Sens = EInputSensitivity_Type;
using Table = TQVInputChannel::ThresholdTable;

// What entries 2 to 5 become.
enum class Tail { Zeros, Enhanced, Unchanged };

// One row per sensitivity that has CO thresholds; any other sensitivity leaves the table
// untouched.
struct CoThresholds {
    Sens sensitivity;
    std::uint8_t entry0;
    std::uint8_t entry1;
    bool tailFollowsAlgorithm;  // else always zeros
};

constexpr CoThresholds kCoThresholds[] = {
    {Sens::isLOW, 140, 200, false},
    {Sens::isNORMAL, 65, 93, true},
    {Sens::isHIGH, 45, 65, true},
    {Sens::isKORVEXAL, 65, 85, false},
};

constexpr std::uint8_t kEnhancedTail[] = {27, 157, 138, 12};

// Linear search returning nullptr when the sensitivity has no row, which Rewritten turns into
// std::nullopt.
const CoThresholds* RowOf(Sens sensitivity)
{
    const auto* row = std::find_if(std::begin(kCoThresholds), std::end(kCoThresholds),
                                   [sensitivity](const CoThresholds& r) { return r.sensitivity == sensitivity; });
    return row == std::end(kCoThresholds) ? nullptr : row;
}

// Two-way rule: only ENHANCED gives the enhanced tail, and every other algorithm gives zeros.
Tail TailOf(Alg algorithm)
{
    return algorithm == Alg::atENHANCED ? Tail::Enhanced : Tail::Zeros;
}

// Three-way rule. Under NORMAL with an algorithm other than DISABLED, DEFAULT or ENHANCED, the
// night table keeps its current entries 2 to 5, where the day rule would zero them.
Tail NightSensitivityTailOf(Alg algorithm)
{
    switch (algorithm) {
    case Alg::atDISABLED:
    case Alg::atDEFAULT:
        return Tail::Zeros;
    case Alg::atENHANCED:
        return Tail::Enhanced;
    default:
        return Tail::Unchanged;
    }
}

// The table for the sensitivity, its tail chosen by tailOfAlgorithm when the sensitivity's
// tail follows the algorithm; nothing for a sensitivity without thresholds.
template <class TailRule>
std::optional<Table> Rewritten(Table table, Sens sensitivity, Alg algorithm, TailRule tailOfAlgorithm)
{
    const CoThresholds* row = RowOf(sensitivity);
    if (!row)
        return std::nullopt;
    table[0] = row->entry0;
    table[1] = row->entry1;
    // Rows with tailFollowsAlgorithm false ignore the rule and always take zeros. Example: HIGH
    // under ENHANCED gives 45, 65, then the four kEnhancedTail bytes.
    switch (row->tailFollowsAlgorithm ? tailOfAlgorithm(algorithm) : Tail::Zeros) {
    case Tail::Zeros:
        std::fill(table.begin() + 2, table.end(), std::uint8_t{0});
        break;
    case Tail::Enhanced:
        std::copy(std::begin(kEnhancedTail), std::end(kEnhancedTail), table.begin() + 2);
        break;
    case Tail::Unchanged:
        break;
    }
    // The table came in by value, so the channel changes only when the caller stores this result.
    return table;
}

} // namespace

TQVCoInputChannel::TQVCoInputChannel(const QString& name, TNamed* owner, int index)
    : TQVInputChannel(name, owner, index, 0, EInputChannel_Type::ictCARBON_MONOXIDE, true, false)
{
    TQVCoInputChannel::SetAtDefault();
}

void TQVCoInputChannel::SetIcAlgorithmDay(EInputAlgorithm_Type value)
{
    // Refused before reaching the base, so neither the algorithm nor the thresholds change under
    // LOW.
    if (SensitivityDay() == Sens::isLOW && value == Alg::atENHANCED)
        return;
    TQVInputChannel::SetIcAlgorithmDay(value);
    // The base ignores an algorithm outside the available set, and then the thresholds must not
    // move either.
    if (IcAlgorithmDay() != value)
        return;
    // Uses the current day sensitivity; e.g. NORMAL with DEFAULT writes 65, 93 and four zeros.
    if (const auto table = Rewritten(ThresholdsDay(), SensitivityDay(), value, TailOf))
        SetThresholdsDay(*table);
}

void TQVCoInputChannel::SetIcAlgorithmNight(EInputAlgorithm_Type value)
{
    if (SensitivityNight() == Sens::isLOW && value == Alg::atENHANCED)
        return;
    TQVInputChannel::SetIcAlgorithmNight(value);
    if (IcAlgorithmNight() != value)
        return;
    if (const auto table = Rewritten(ThresholdsNight(), SensitivityNight(), value, TailOf))
        SetThresholdsNight(*table);
}

void TQVCoInputChannel::SetSensitivityDay(EInputSensitivity_Type value)
{
    TQVInputChannel::SetSensitivityDay(value);
    if (SensitivityDay() != value)
        return;
    // The new day sensitivity pairs with the current day algorithm through the two-way rule.
    if (const auto table = Rewritten(ThresholdsDay(), value, IcAlgorithmDay(), TailOf))
        SetThresholdsDay(*table);
}

void TQVCoInputChannel::SetSensitivityNight(EInputSensitivity_Type value)
{
    TQVInputChannel::SetSensitivityNight(value);
    if (SensitivityNight() != value)
        return;
    if (const auto table = Rewritten(ThresholdsNight(), value, IcAlgorithmNight(), NightSensitivityTailOf))
        SetThresholdsNight(*table);
}

void TQVCoInputChannel::SetAtDefault()
{
    // The base sets both sensitivities to NORMAL through the virtual setters, so these overrides
    // rewrite the tables, and the algorithm calls then settle the tails. Each step applies only to
    // values in the available sets.
    TQVInputChannel::SetAtDefault();
    SetIcAlgorithmDay(Alg::atDEFAULT);
    SetIcAlgorithmNight(Alg::atDEFAULT);
}
