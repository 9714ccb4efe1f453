/*
 * Gives the smoke sensor its sensitivity-driven threshold tables. When a day or night sensitivity
 * is accepted, that period's table is rewritten from the first row of kSmokeThresholds that
 * matches the sensitivity and the period's current algorithm. The base setter decides whether the
 * value is accepted.
 */
#include "panel_model/channels/qv_smoke_input_channel.h"

#include <algorithm>

namespace {

using Alg = EInputAlgorithm_Type;
using Sens = EInputSensitivity_Type;

struct SmokeThresholds {
    Sens sensitivity;
    Alg algorithm;  // atNONE: whatever the algorithm
    std::uint8_t entry0;
    std::uint8_t entry1;
};

constexpr SmokeThresholds kSmokeThresholds[] = {
    {Sens::isLOW, Alg::atNONE, 145, 180},
    {Sens::isNORMAL, Alg::atNONE, 112, 145},
    {Sens::isHIGH, Alg::atNONE, 80, 112},
    {Sens::isKORVEXAL, Alg::atUNIVERSAL, 109, 144},
    {Sens::isKORVEXAL, Alg::atHIGH_IMMUNITY, 35, 180},
};

} // namespace

TQVSmokeInputChannel::TQVSmokeInputChannel(const QString& name, TNamed* owner, int index)
    : TQVInputChannel(name, owner, index, 0, EInputChannel_Type::ictSMOKE, true, false)
{
    TQVSmokeInputChannel::SetAtDefault();
}

TQVInputChannel::ThresholdTable TQVSmokeInputChannel::Rewritten(ThresholdTable table, EInputSensitivity_Type sensitivity,
                                                                EInputAlgorithm_Type algorithm)
{
    // Example: KORVEXAL under DEFAULT matches no row, so entries 0 and 1 keep their old values,
    // while entries 2 to 5 are still zeroed.
    for (const SmokeThresholds& row : kSmokeThresholds) {
        if (row.sensitivity == sensitivity && (row.algorithm == Alg::atNONE || row.algorithm == algorithm)) {
            table[0] = row.entry0;
            table[1] = row.entry1;
            break;
        }
    }
    std::fill(table.begin() + 2, table.end(), std::uint8_t{0});
    return table;
}

void TQVSmokeInputChannel::SetSensitivityDay(EInputSensitivity_Type value)
{
    TQVInputChannel::SetSensitivityDay(value);
    // The check after the call shows whether the base setter stored the value; a refused value
    // leaves the table untouched.
    if (SensitivityDay() == value)
        SetThresholdsDay(Rewritten(ThresholdsDay(), value, IcAlgorithmDay()));
}

void TQVSmokeInputChannel::SetSensitivityNight(EInputSensitivity_Type value)
{
    TQVInputChannel::SetSensitivityNight(value);
    if (SensitivityNight() == value)
        SetThresholdsNight(Rewritten(ThresholdsNight(), value, IcAlgorithmNight()));
}

void TQVSmokeInputChannel::SetAtDefault()
{
    TQVInputChannel::SetAtDefault();
    SetIcAlgorithmDay(Alg::atDEFAULT);
    SetIcAlgorithmNight(Alg::atDEFAULT);
}
