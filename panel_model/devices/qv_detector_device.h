#pragma once
// An automatic detector: one to three analog sensing channels (smoke, heat, carbon monoxide),
// a zone, a base with its base output, a remote-LED output and its own event processing. It
// reports a dirty level and tells which algorithms a channel may take given the others.
//
// XML: the loop device's, then "processing" holding the processing settings.
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_heat_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/qv_loop_device.h"

#include "common/generic_model/processing.h"

class TQVDetectorDevice : public TQVLoopDevice
{
public:
    TQVDetectorDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);
    ~TQVDetectorDevice() override;

    TProcessing& Processing() { return FProcessing; }
    const TProcessing& Processing() const { return FProcessing; }

    // The first channel of the kind; nullptr when the detector has none.
    TQVSmokeInputChannel* SmokeChannel() const;
    TQVHeatInputChannel* HeatChannel() const;
    TQVCoInputChannel* CoChannel() const;

    // From the live dirty level byte: 0 below 20, else (level - 20) / 35; always 0 without a
    // smoke channel.
    virtual float GetDirtyLevelPercentage() const;
    // The algorithms to offer for a channel kind (empty for a kind the detector lacks). On the
    // smoke-and-heat and carbon-monoxide-and-heat models the heat channel and its partner
    // exclude each other: heat may not be DISABLED while the partner is DISABLED or ENHANCED
    // in that period; the partner may not be DISABLED or ENHANCED while heat is DISABLED (by
    // day) or DISABLED or ENHANCED (by night).
    virtual EInputAlgorithmSet_Type GetChannelAvailableAlgorithms(EInputChannel_Type chanType, bool day) const;

    // Normal base, enabled, LED blinking when it has one, zone 0, processing from the zone,
    // drift compensation off, every channel and output to its defaults, then the model's
    // algorithm and sensitivity choices.
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    template <class Channel>
    Channel* FirstChannel() const;

    TProcessing FProcessing;
};
