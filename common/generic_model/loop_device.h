#pragma once
// An addressable device on a loop: its family and model, base, input and output channels,
// zones, address, LED, isolator and loop loading. The fire-panel model creates the channels,
// the base and the remote-LED output of each model.
//
// Enabling: a device without programmable channels is enabled through its own flag; otherwise
// its programmable channels carry the state (enabled: any of them, fullyEnabled: all of them).
//
// XML: "devFam", "typeCode", "typeVariant", "baseType", "addrOnLoop", "intIsol", "enabled",
// "hasAled", "needsBase", "ledBlnkg", "numActPts", "ldAc_mU", "ldDc_mU"; then, each only when
// it applies, "zones", "inChans" ("inCh" per channel), "outChans" ("outCh" per channel),
// "baseOutput", "theBase" and "remoteLedOutput". "devFam" is not read: the class fixes it.
#include "common/generic_model/electronic_device.h"
#include "common/generic_model/input_channel.h"
#include "common/generic_model/loop_device_base.h"
#include "common/generic_model/output_channel.h"
#include "common/generic_model/zone_list.h"

#include <memory>
#include <vector>

class TLoopDevice : public TElectronicDevice
{
public:
    // No processor slots, every channel slot empty, zones 0, no base, no remote-LED output.
    TLoopDevice(const QString& name, TNamed* owner, int index, quint8 dFamilyType, quint8 dTypeCode, quint8 dSubTypeCode,
                quint8 nZones, quint8 nInputChan, quint8 nOutputChan);
    ~TLoopDevice() override;

    quint8 RawDeviceFamily() const { return FdeviceFamily; }
    quint8 RawTypeCode() const { return FtypeCode; }
    void SetRawTypeCode(quint8 value) { FtypeCode = value; }
    quint8 RawTypeVariant() const { return FTypeVariant; }
    void SetRawTypeVariant(quint8 value) { FTypeVariant = value; }

    TLoopDeviceBase* RawBase() const { return FRawBase.get(); }
    // The base's model, 0 without a base; setting it without a base does nothing.
    quint8 RawBaseType() const { return FRawBase ? FRawBase->RawType() : 0; }
    void SetRawBaseType(quint8 type);

    quint8 MAX_INP_CHANNELS() const { return static_cast<quint8>(FInputChannels.size()); }
    quint8 MAX_OUT_CHANNELS() const { return static_cast<quint8>(FOutputChannels.size()); }
    quint8 numZones() const { return static_cast<quint8>(Fzones.Count()); }
    // The channel in a slot; nullptr for an empty slot or one outside the device.
    TInputChannel* GetInputChannel(quint8 idx) const;
    TOutputChannel* GetOutputChannel(quint8 idx) const;
    TOutputChannel* RemoteLedOutput() const { return FRemoteLedOutput.get(); }
    TZoneList& zones() { return Fzones; }
    const TZoneList& zones() const { return Fzones; }

    bool integratedIsolator() const { return FintegratedIsolator; }
    void SetIntegratedIsolator(bool value) { FintegratedIsolator = value; }
    bool needsAbase() const { return FneedsABase; }
    void SetNeedsAbase(bool value) { FneedsABase = value; }
    bool hasALed() const { return FhasALed; }
    void SetHasALed(bool value) { FhasALed = value; }
    qint32 NumActivationPoints() const { return FnumActivationPoints; }
    void SetNumActivationPoints(qint32 value) { FnumActivationPoints = value; }
    double LoadingUnitsAc() const { return FloadingUnitsAc; }
    void SetLoadingUnitsAc(double value) { FloadingUnitsAc = value; }
    double LoadingUnitsDc() const { return FloadingUnitsDc; }
    void SetLoadingUnitsDc(double value) { FloadingUnitsDc = value; }
    // The address on the loop, from 1.
    quint16 addressOnLoop() const { return FaddressOnLoop; }
    void SetAddressOnLoop(quint16 value) { FaddressOnLoop = value; }
    bool LedBlinking() const { return FledBlinking; }
    void SetLedBlinking(bool value) { FledBlinking = value; }

    bool enabled() const;
    // Sets every programmable channel; a device without any sets its own flag.
    void SetEnabled(bool value);
    virtual bool fullyEnabled() const;

    // The absolute number of the physical loop that lists this device, 0 when none does. The
    // device must sit in a logical loop of a panel; otherwise raises "Invalid class typecast".
    quint8 GetPhisicalLoopAbsIdx() const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // The fire-panel models fit their parts once; a slot outside the device raises an exception.
    void SetInputChannel(quint8 idx, std::unique_ptr<TInputChannel> channel);
    void SetOutputChannel(quint8 idx, std::unique_ptr<TOutputChannel> channel);
    void SetRawBase(std::unique_ptr<TLoopDeviceBase> base) { FRawBase = std::move(base); }
    void SetRemoteLedOutput(std::unique_ptr<TOutputChannel> output) { FRemoteLedOutput = std::move(output); }

private:
    // Whether any channel is programmable, and then whether any or all of those are enabled.
    struct ProgrammableState {
        bool anyProgrammable = false;
        bool anyEnabled = false;
        bool allEnabled = true;
    };
    ProgrammableState ProgrammableChannels() const;

    quint8 FdeviceFamily;
    quint8 FtypeCode;
    quint8 FTypeVariant;
    std::unique_ptr<TLoopDeviceBase> FRawBase;
    bool FintegratedIsolator = false;
    bool FneedsABase = false;
    bool FhasALed = false;
    qint32 FnumActivationPoints = 0;
    double FloadingUnitsAc = 0;
    double FloadingUnitsDc = 0;
    std::vector<std::unique_ptr<TInputChannel>> FInputChannels;
    std::vector<std::unique_ptr<TOutputChannel>> FOutputChannels;
    TZoneList Fzones;
    quint16 FaddressOnLoop = 0;
    bool Fenabled = false;
    bool FledBlinking = false;
    std::unique_ptr<TOutputChannel> FRemoteLedOutput;
};

// Orders loop devices by address on the loop.
struct TLoopDeviceComparer {
    static int Compare(const TLoopDevice& left, const TLoopDevice& right);
};
