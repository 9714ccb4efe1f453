#pragma once
// A fire-panel loop device: the common base of the four families (detectors, call points,
// output devices, input and output modules). Beside the generic device it holds the bases and
// sub-types its model allows, the selected sub-type, the warning and alarm verification
// counts, the external-power flag, whether the model can serve as the panel's Dori interface
// and whether it is set as one, and the device's live status.
//
// Every device is built from its model's row (loop_device_model.h) through
// CreateLoopDeviceModel; "dt" in the XML is the model's class name (for example "TQVD326KM").
//
// XML, after the generic device: "deviceType" (the model, read by the factory, not here),
// "extPwrSet", "isDoriIf", "setAsDoriIf", "subType", "numWarnVer", "numAlmVer" and, when the
// model allows bases, "allowedBases" with one "base" ("value") per base. Reading stores the
// values without the setters' checks and replaces the allowed bases with those listed (none
// without "allowedBases").
#include "common/generic_model/loop_device.h"
#include "common/real_time/real_time_status.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/channels/qv_remote_led_out.h"
#include "panel_model/devices/loop_device_model.h"
#include "panel_model/devices/qv_loop_device_base.h"
#include "panel_model/enumerations/panel_types.h"

#include <cstdint>
#include <memory>

class TPanelCfg;
class TQVLoopDevice;
class TTavrinPanel;

// What a model constructor is given beside name, owner and index. Only CreateLoopDeviceModel
// makes one: it sets the device to its defaults after construction, so no device exists
// that has skipped them.
class SLoopDeviceBuild
{
public:
    std::uint8_t address;
    Epanel_Type panelType;
    TVersionNumber panelVersion;
    const TPanelCfg& catalogue;  // the catalogue entry of the panel type

private:
    SLoopDeviceBuild(std::uint8_t address_, Epanel_Type panelType_, const TVersionNumber& panelVersion_, const TPanelCfg& catalogue_)
        : address(address_), panelType(panelType_), panelVersion(panelVersion_), catalogue(catalogue_)
    {
    }
    friend std::unique_ptr<TQVLoopDevice> CreateLoopDeviceModel(const QString& name, TNamed* owner, int index, int address,
                                                                ELoopDevice_Type type, Epanel_Type panelType,
                                                                const TVersionNumber& panelVersion);
};

class TQVLoopDevice : public TLoopDevice
{
public:
    ~TQVLoopDevice() override;

    // The model's row; never null.
    const SLoopDeviceModel& Model() const { return FModel; }
    QString ClassName() const override;

    bool isDoriIf() const { return FIsDoriIf; }
    const SLoopDeviceBaseSet_Type& AvailableBases() const { return FAvailableBases; }
    const SLoopDeviceSubSet_Type& AvailableSubtypes() const { return FAvailableSubTypes; }
    std::uint8_t NumVerificheAvviso() const { return FNumVerificheAvviso; }
    void SetNumVerificheAvviso(std::uint8_t count) { FNumVerificheAvviso = count; }
    std::uint8_t NumVerificheAllarme() const { return FNumVerificheAllarme; }
    void SetNumVerificheAllarme(std::uint8_t count) { FNumVerificheAllarme = count; }
    bool ExtPwr() const { return FExtPower; }
    void SetExtPwr(bool on) { FExtPower = on; }
    bool DoriIf() const { return FDoriIF; }
    // Only the Dori-capable models take it (and reshape their channels); any other model
    // keeps the flag as it is.
    virtual void SetDoriIf(bool on);
    ELoopDeviceSub_Type Subtype() const { return FSubtype; }
    // Stored only when the model offers the sub-type.
    void SetSubtype(ELoopDeviceSub_Type subtype);

    TRealTimeStatus& RtStatus() { return FRtStatus; }
    const TRealTimeStatus& RtStatus() const { return FRtStatus; }

    ELoopDeviceFamily_Type DeviceFamily() const { return static_cast<ELoopDeviceFamily_Type>(RawDeviceFamily()); }
    // The fitted base as a fire-panel base; nullptr without one.
    TQVLoopDeviceBase* Base() const;
    // btNONE without a base; setting it without a base does nothing.
    ELoopDeviceBase_Type BaseType() const;
    void SetBaseType(ELoopDeviceBase_Type type);
    // The output of the fitted base; nullptr without a base or without a base output.
    TQVDeviceBaseOut* BaseOutput() const;
    // The remote-LED output; nullptr when the device has none.
    TQVRemoteLedOut* RemoteLedOutput() const;

    // The model as the catalogue of the device's panel names its type code and variant
    // (dtUNKNOWN for a code the catalogue does not list). A device outside a panel, or in a
    // panel whose type the catalogue lacks, reports its own model.
    ELoopDevice_Type DeviceType() const;
    // The model as the catalogue of that panel names it; the device's own model without a
    // panel or for a panel type the catalogue lacks.
    ELoopDevice_Type DeviceTypeOnPanel(const TTavrinPanel* panel) const;
    static QString GetDeviceTypeString(ELoopDevice_Type type);

    // The first zone; 0 (and a setter that does nothing) when the device has no zone.
    std::uint16_t DevZone() const;
    void SetDevZone(std::uint16_t zone);

    // The channel at an index as a fire-panel channel; nullptr outside the channels.
    TQVInputChannel* GetInputChannel(int idx) const;
    // Stores (and owns) the channel at an index; an index outside the channels does nothing.
    void SetInputChannel(int idx, std::unique_ptr<TQVInputChannel> channel);
    TQVOutChannel* GetOutputChannel(int idx) const;
    void SetOutputChannel(int idx, std::unique_ptr<TQVOutChannel> channel);

    // Whether any programmable output works as a NAC fire output.
    bool SetAsNacFire() const;
    // Sets the flag on every programmable output. Set on, each also takes the settings of the
    // panel's first terminal output (zones, trigger devices, the activating events and the
    // behaviour flags) when the panel has one; set off, only the flag changes.
    void SetSetAsNacFire(bool on);
    // The panel-settings flag of the first programmable sounder output; false without one,
    // and the setter then does nothing.
    virtual bool UsePanelSettings() const;
    virtual void SetUsePanelSettings(bool on);

    // The panel that owns the device's logic loop; nullptr when it has none.
    TTavrinPanel* GetPanel() const;

    // Every model sets its own defaults.
    void SetAtDefault() override = 0;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // The generic device with the model's family, the catalogue's type code and variant, the
    // model's zones and channel counts for this panel, then the model's constants.
    TQVLoopDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    void SetAvailableBases(const SLoopDeviceBaseSet_Type& bases) { FAvailableBases = bases; }
    void SetAvailableSubtypes(const SLoopDeviceSubSet_Type& subtypes) { FAvailableSubTypes = subtypes; }
    void StoreDoriIf(bool on) { FDoriIF = on; }
    // Whether a new sounder output follows the panel's sounder settings from the start: on an
    // E or G panel (variants 1 and 2) whose main firmware is 1.12 or later.
    bool PanelSoundsByDefault() const;
    // Fits a fire-panel base (without an output yet) and returns it.
    TQVLoopDeviceBase& FitBase();

private:
    const SLoopDeviceModel& FModel;
    bool FIsDoriIf;
    SLoopDeviceBaseSet_Type FAvailableBases;
    SLoopDeviceSubSet_Type FAvailableSubTypes;
    std::uint8_t FNumVerificheAvviso;
    std::uint8_t FNumVerificheAllarme;
    bool FExtPower = false;
    bool FDoriIF = false;
    ELoopDeviceSub_Type FSubtype = ELoopDeviceSub_Type::dstNONE;
    TRealTimeStatus FRtStatus;
};
