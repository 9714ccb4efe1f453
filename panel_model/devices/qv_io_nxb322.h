#pragma once
// The dual-detector module: both inputs work as a conventional zone (32 activation points) or
// as a gas detector, source or sink (2 points). It uses one of the panel's dual-detector
// threshold sets, resets its detectors for a period and may verify alarms.
//
// XML, after the loop device's: "conf", "thrSetIdx", "rstPeriod", "almVerActive", "inhChMask"
// and "availConnections" with one "conn" ("type") per configuration. Reading widens the
// configurations with those listed and applies "conf" last through its setter. The inhibit
// mask is read when present: files written before it was kept lack it, and the mask then
// stays as it is.
#include "panel_model/devices/qv_in_out_device.h"

class TQVIONXB322 : public TQVInOutDevice
{
public:
    // Configurations CONVENTIONAL, GAS_SRC and GAS_SNK; starts as CONVENTIONAL.
    TQVIONXB322(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    const SInputConnectionSet_Type& AvailableConfigurations() const { return FconfigAvailableTypes; }
    EInputConnection_Type Configuration() const { return FConfiguration; }
    // A configuration the module does not offer is ignored. Otherwise both inputs take it as
    // their only connection; the conventional one gives 32 activation points and switches off
    // the event-driven and restorable warning of inputs out of their zone's settings, the
    // others give 2.
    void SetConfiguration(EInputConnection_Type configuration);

    // The module's defaults, then no channel inhibited, a 10 s reset period, the gas-source
    // configuration.
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    std::uint8_t ThresholdsSetIdx = 0;
    std::uint8_t ResetPeriod_s = 0;
    bool AlarmVerificationActive = false;
    // One bit per inhibited channel.
    std::uint8_t InhibitChannelsMask = 0;

private:
    SInputConnectionSet_Type FconfigAvailableTypes;
    EInputConnection_Type FConfiguration = EInputConnection_Type::icctCONVENTIONAL;
};
