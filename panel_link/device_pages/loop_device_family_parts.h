#pragma once
// Loop-device page code both families share over page records whose members have the same
// names: a detector's own fields, and the walk over a device's input and output channels.
#include "panel_link/device_pages/loop_device_fields.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_loop_device.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Calls visit(channel, slot) for each input channel the device has among its first `most`.
template <class Visit>
void ForEachInput(const TQVLoopDevice& device, int most, Visit visit)
{
    for (int i = 0; i < std::min<int>(device.MAX_INP_CHANNELS(), most); ++i) {
        if (TQVInputChannel* input = device.GetInputChannel(i))
            visit(*input, static_cast<std::size_t>(i));
    }
}

// Calls visit(channel, slot) for each output channel the device has among its first `most`.
template <class Visit>
void ForEachOutput(const TQVLoopDevice& device, int most, Visit visit)
{
    for (int i = 0; i < std::min<int>(device.MAX_OUT_CHANNELS(), most); ++i) {
        if (TQVOutChannel* output = device.GetOutputChannel(i))
            visit(*output, static_cast<std::size_t>(i));
    }
}

// A detector's zone, processing, algorithms, verification counts and thresholds into the page.
template <class Page>
void DetectorFieldsOf(const TQVDetectorDevice& detector, EPageFamily family, Page& page)
{
    page.deviceZone = detector.DevZone();
    page.processing = ProcessingOf(detector);
    page.algorithms = AlgorithmsOf(detector, family);
    page.alarmVerifications = detector.NumVerificheAllarme();
    page.warningVerifications = detector.NumVerificheAvviso();
    const SDetectorThresholds thresholds = ThresholdsOf(detector);
    page.smokeThresholds = thresholds.smoke;
    page.heatThresholds = thresholds.heat;
    page.coThresholds = thresholds.co;
}

// The same back into the detector; false when a sensitivity byte is one the family does not know.
template <class Page>
bool ApplyDetectorFields(TQVDetectorDevice& detector, EPageFamily family, const Page& page)
{
    detector.SetDevZone(static_cast<std::uint16_t>(page.deviceZone));
    ApplyProcessing(detector, page.processing);
    detector.SetNumVerificheAllarme(static_cast<std::uint8_t>(page.alarmVerifications));
    detector.SetNumVerificheAvviso(static_cast<std::uint8_t>(page.warningVerifications));
    ApplyAlgorithms(detector, family, page.algorithms);
    return ApplyThresholds(detector, family, {page.smokeThresholds, page.heatThresholds, page.coThresholds});
}
