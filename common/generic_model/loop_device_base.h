#pragma once
// The base fitted under a loop device, with its loading and, on a relay or sounder base, its
// own output. The fire-panel model creates the concrete bases.
// XML: "rawType" and, when the base has an output, "baseOutChannel" holding it. The loading
// units are not written by the base.
#include "common/generic_model/electronic_device.h"
#include "common/generic_model/output_channel.h"

#include <memory>

class TLoopDeviceBase : public TElectronicDevice
{
public:
    using TElectronicDevice::TElectronicDevice;
    ~TLoopDeviceBase() override;

    // The base model, an ordinal of the fire-panel model.
    quint8 RawType() const { return FRawType; }
    void SetRawType(quint8 type) { FRawType = type; }
    double LoadingUnitsAc() const { return FloadingUnitsAc; }
    void SetLoadingUnitsAc(double value) { FloadingUnitsAc = value; }
    double LoadingUnitsDc() const { return FloadingUnitsDc; }
    void SetLoadingUnitsDc(double value) { FloadingUnitsDc = value; }

    // The base's own output, or nullptr.
    TOutputChannel* Output() const { return FOutput.get(); }
    void SetOutput(std::unique_ptr<TOutputChannel> output) { FOutput = std::move(output); }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    double FloadingUnitsAc = 0;
    double FloadingUnitsDc = 0;
    quint8 FRawType = 0;
    std::unique_ptr<TOutputChannel> FOutput;
};
