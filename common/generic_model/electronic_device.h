#pragma once
// A device that draws current and carries processor firmware: a panel, a loop device, a
// communicator. It has a fixed number of processor slots; its subclasses add one firmware
// entry per processor.
//
// XML: "hasOwnPsu", "almI_uA" and "stbyI_uA" (milliamperes × 1000; an absent one reads as 0),
// then, when the device has processor slots, "firmwares" with "num" (entries), "max" (slots)
// and one "firmware" per entry. Reading takes as many entries as the file holds: a file
// written when the device had fewer processors still opens.
#include "common/generic_model/mcu_firmware.h"
#include "common/xml/named_indexed.h"

#include <memory>
#include <vector>

class TElectronicDevice : public TNamedIndexed
{
public:
    TElectronicDevice(const QString& name, TNamed* owner, int index, quint8 numMcus);
    ~TElectronicDevice() override;

    bool HasOwnPwrSupply() const { return FHasOwnPwrSupply; }
    void SetHasOwnPwrSupply(bool value) { FHasOwnPwrSupply = value; }
    double AlarmCurrent_mA() const { return FalarmCurrent_mA; }
    void SetAlarmCurrent_mA(double value) { FalarmCurrent_mA = value; }
    double StbyCurrent_mA() const { return FstbyCurrent_mA; }
    void SetStbyCurrent_mA(double value) { FstbyCurrent_mA = value; }

    quint8 NUM_MCUS() const { return FNumMcus; }
    int FirmwareCount() const { return static_cast<int>(FFirmwares.size()); }
    // Adds the next entry; more entries than processor slots raise "Firmware index out of range".
    TMcuFirmware& AddFirmware(std::unique_ptr<TMcuFirmware> firmware);
    // A slot not below NUM_MCUS raises "Firmware index out of range", a slot without an entry
    // yet "List index out of bounds (<slot>)".
    TMcuFirmware& GetFirmware(quint8 slot) const;
    // The first entry of that processor, or nullptr.
    virtual TMcuFirmware* GetRawFirmware(quint8 mcuId) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    bool FHasOwnPwrSupply = false;
    double FalarmCurrent_mA = 0;
    double FstbyCurrent_mA = 0;
    quint8 FNumMcus;
    std::vector<std::unique_ptr<TMcuFirmware>> FFirmwares;
};
