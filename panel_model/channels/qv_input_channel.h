#pragma once
// An input of a fire-panel loop device: the sensing element of a detector (smoke, heat, carbon
// monoxide) or a contact input of a call point or module. Beside the generic channel it holds
// the day and night algorithm and sensitivity, each limited to what the device model allows,
// the wiring of a contact input with its resistors, the event processing of a contact input,
// the two six-byte threshold tables (day, night) the device is programmed with, drift
// compensation and the live analog value.
//
// The setters of the algorithms, sensitivities and connection store a value only when it is
// in the matching available set and ignore any other; the analog kinds also rewrite their
// threshold tables. Reading XML stores every value as written, without those checks.
//
// XML, after the generic channel: "dAlgo", "nAlgo", "dSens", "nSens", "conn" (ordinals),
// "rEol", "rSwtc", "rInp", "vExt", "dc"; "processing" when the channel has one; "thrshlds"
// with six "thr" ("idx", "day", "night"); and, each only when its set is not empty,
// "availAlgos" ("algo"), "availSens" ("sens") and "availConns" ("conn"), each with "num" and
// one child per member carrying "value". Reading widens the available sets, never narrows them.
#include "common/generic_model/input_channel.h"
#include "common/generic_model/processing.h"
#include "common/real_time/real_time_analog_channel.h"
#include "panel_model/enumerations/panel_types.h"

#include <array>
#include <cstdint>
#include <memory>

class TTavrinPanel;

class TQVInputChannel : public TInputChannel
{
public:
    static constexpr int kThresholdCount = 6;
    using ThresholdTable = std::array<std::uint8_t, kThresholdCount>;

    ~TQVInputChannel() override;

    EInputChannel_Type InputType() const { return static_cast<EInputChannel_Type>(RawType()); }

    const EInputAlgorithmSet_Type& AvailableAlgorithms() const { return FAvailableAlgorithms; }
    void SetAvailableAlgorithms(const EInputAlgorithmSet_Type& set) { FAvailableAlgorithms = set; }
    EInputAlgorithm_Type IcAlgorithmDay() const { return FAlgorithmDay; }
    virtual void SetIcAlgorithmDay(EInputAlgorithm_Type value);
    EInputAlgorithm_Type IcAlgorithmNight() const { return FAlgorithmNight; }
    virtual void SetIcAlgorithmNight(EInputAlgorithm_Type value);

    const EInputSensitivitySet_Type& AvailableSensitivities() const { return FAvailableSensitivities; }
    void SetAvailableSensitivities(const EInputSensitivitySet_Type& set) { FAvailableSensitivities = set; }
    EInputSensitivity_Type SensitivityDay() const { return FSensitivityDay; }
    virtual void SetSensitivityDay(EInputSensitivity_Type value);
    EInputSensitivity_Type SensitivityNight() const { return FSensitivityNight; }
    virtual void SetSensitivityNight(EInputSensitivity_Type value);

    const SInputConnectionSet_Type& AvailableConnections() const { return FAvailableConnections; }
    void SetAvailableConnections(const SInputConnectionSet_Type& set) { FAvailableConnections = set; }
    EInputConnection_Type Connection() const { return FConnection; }
    virtual void SetConnection(EInputConnection_Type value);

    // Resistors in ohm, -1 where one does not apply to the channel; the supply in volts.
    std::int32_t ResistorEOl() const { return FEolR; }
    std::int32_t ResistorSwitch() const { return FSwitchResistor; }
    void SetResistorSwitch(std::int32_t ohm) { FSwitchResistor = ohm; }
    std::int32_t ResistorInput() const { return FInputResistor; }
    std::int32_t ExtPsuVoltage() const { return FExtPsuVoltage; }
    // Stores the resistors and supply and replaces the available connections; Connection stays.
    void DefineInputChannel(std::int32_t inputResValue_Ohm, std::int32_t switchResValue_Ohm, std::int32_t eolResValue_Ohm,
                            std::int32_t extPsuVoltage_V, const SInputConnectionSet_Type& possibleConnections);

    // Only digital channels process events; nullptr for the analog kinds.
    TProcessing* Processing() const { return FProcessing.get(); }

    // One entry (0 to 5) of a table; an index outside raises "Threshold index out of range".
    std::uint8_t GetThresholdDayElement(int idx) const;
    void SetThresholdDayElement(int idx, std::uint8_t value);
    std::uint8_t GetThresholdNightElement(int idx) const;
    void SetThresholdNightElement(int idx, std::uint8_t value);
    const ThresholdTable& ThresholdsDay() const { return FThresholdsDay; }
    const ThresholdTable& ThresholdsNight() const { return FThresholdsNight; }

    bool DriftCompensation() const { return FDriftCompensation; }
    void SetDriftCompensation(bool on) { FDriftCompensation = on; }

    TRealTimeAnalogChannel& RtStatus() { return FRtStatus; }
    const TRealTimeAnalogChannel& RtStatus() const { return FRtStatus; }

    // The panel of the device's logic loop; nullptr when the channel is not attached to one.
    TTavrinPanel* GetPanel() const;

    // Both sensitivities isNORMAL through the setters (so only when the set allows it).
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

protected:
    // Enabled and may be disabled; a live value that keeps its history. Only digital channels
    // pass withProcessing.
    TQVInputChannel(const QString& name, TNamed* owner, int index, std::uint8_t nZones, EInputChannel_Type inputType,
                    bool programmable, bool withProcessing);

    void SetThresholdsDay(const ThresholdTable& table) { FThresholdsDay = table; }
    void SetThresholdsNight(const ThresholdTable& table) { FThresholdsNight = table; }

private:
    EInputAlgorithmSet_Type FAvailableAlgorithms;
    EInputAlgorithm_Type FAlgorithmDay = EInputAlgorithm_Type::atNONE;
    EInputAlgorithm_Type FAlgorithmNight = EInputAlgorithm_Type::atNONE;
    EInputSensitivitySet_Type FAvailableSensitivities;
    EInputSensitivity_Type FSensitivityDay = EInputSensitivity_Type::isNONE;
    EInputSensitivity_Type FSensitivityNight = EInputSensitivity_Type::isNONE;
    EInputConnection_Type FConnection = EInputConnection_Type::icctNONE;
    std::int32_t FEolR = 0;
    std::int32_t FSwitchResistor = 0;
    std::int32_t FInputResistor = 0;
    std::int32_t FExtPsuVoltage = 0;
    SInputConnectionSet_Type FAvailableConnections;
    std::unique_ptr<TProcessing> FProcessing;
    ThresholdTable FThresholdsDay{};
    ThresholdTable FThresholdsNight{};
    bool FDriftCompensation = false;
    TRealTimeAnalogChannel FRtStatus;
};
