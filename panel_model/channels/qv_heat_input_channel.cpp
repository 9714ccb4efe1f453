/*
 * Maps each accepted heat algorithm to a fixed threshold table for its period. Each setter hands
 * the value to the base, which keeps it only if it is available, and only then looks the table up.
 * Algorithms without a row in kHeatThresholds leave the table as it was.
 */
#include "panel_model/channels/qv_heat_input_channel.h"

#include <optional>

namespace {

struct HeatThresholds {
    EInputAlgorithm_Type algorithm;
    TQVInputChannel::ThresholdTable table;
};

constexpr HeatThresholds kHeatThresholds[] = {
    {EInputAlgorithm_Type::atA1R, {120, 27, 157, 138, 12, 0}},
    {EInputAlgorithm_Type::atA2S, {120, 157, 0, 0, 0, 0}},
    {EInputAlgorithm_Type::atCR, {140, 213, 192, 22, 0, 0}},
    {EInputAlgorithm_Type::atDISABLED, {0, 0, 0, 0, 0, 0}},
};

// Linear search returning std::nullopt for an algorithm with no row.
std::optional<TQVInputChannel::ThresholdTable> ThresholdsOf(EInputAlgorithm_Type algorithm)
{
    for (const HeatThresholds& row : kHeatThresholds) {
        if (row.algorithm == algorithm)
            return row.table;
    }
    return std::nullopt;
}

} // namespace

TQVHeatInputChannel::TQVHeatInputChannel(const QString& name, TNamed* owner, int index)
    : TQVInputChannel(name, owner, index, 0, EInputChannel_Type::ictHEAT, true, false)
{
    TQVHeatInputChannel::SetAtDefault();
}

void TQVHeatInputChannel::SetIcAlgorithmDay(EInputAlgorithm_Type value)
{
    TQVInputChannel::SetIcAlgorithmDay(value);
    // The base refused an unavailable algorithm, so the table stays matched to the algorithm still
    // held.
    if (IcAlgorithmDay() != value)
        return;
    if (const auto table = ThresholdsOf(value))
        SetThresholdsDay(*table);
}

void TQVHeatInputChannel::SetIcAlgorithmNight(EInputAlgorithm_Type value)
{
    TQVInputChannel::SetIcAlgorithmNight(value);
    if (IcAlgorithmNight() != value)
        return;
    if (const auto table = ThresholdsOf(value))
        SetThresholdsNight(*table);
}

void TQVHeatInputChannel::SetAtDefault()
{
    TQVInputChannel::SetAtDefault();
    // A2S, and its table, apply only if A2S is among the available algorithms.
    SetIcAlgorithmDay(EInputAlgorithm_Type::atA2S);
    SetIcAlgorithmNight(EInputAlgorithm_Type::atA2S);
}
