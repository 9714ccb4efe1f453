/*
 * Writes what the Korvexalon lists choose for one period, day or night, into a detector's smoke
 * and carbon-monoxide channels through their setters, which may rework the channels' other
 * settings.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/detection_writes.h"

#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/qv_detector_device.h"

// A detector without a smoke channel still gets its CO channel written. One without a CO channel
// stops after the smoke part. Each write goes to the day setters when day is true and to the night
// setters otherwise.
void WriteKorvexalon(TQVDetectorDevice& detector, EInputAlgorithm_Type smokeAlgorithm, bool day)
{
    TQVSmokeInputChannel* smoke = detector.SmokeChannel();
    TQVCoInputChannel* co = detector.CoChannel();
    const auto setAlgorithm = [day](TQVInputChannel& channel, EInputAlgorithm_Type value) {
        day ? channel.SetIcAlgorithmDay(value) : channel.SetIcAlgorithmNight(value);
    };
    const auto setSensitivity = [day](TQVInputChannel& channel, EInputSensitivity_Type value) {
        day ? channel.SetSensitivityDay(value) : channel.SetSensitivityNight(value);
    };
    // The algorithm is written before the sensitivity on each channel, since the sensitivity is
    // the one chosen for that algorithm.
    if (smoke != nullptr) {
        setAlgorithm(*smoke, smokeAlgorithm);
        setSensitivity(*smoke, EInputSensitivity_Type::isKORVEXAL);
    }
    if (co == nullptr)
        return;
    setAlgorithm(*co, EInputAlgorithm_Type::atDEFAULT);
    if (smokeAlgorithm == EInputAlgorithm_Type::atUNIVERSAL)
        setSensitivity(*co, EInputSensitivity_Type::isKORVEXAL);
    else if (smokeAlgorithm == EInputAlgorithm_Type::atHIGH_IMMUNITY)
        setSensitivity(*co, EInputSensitivity_Type::isLOW);
}
