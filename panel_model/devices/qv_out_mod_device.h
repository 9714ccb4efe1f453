#pragma once
// A loop device that drives outputs: the output module with sounder base, the sounder bases
// with beacon, the loop-powered sounders, beacons and sounder-beacons, and the base sounders.
// It keeps the tones the model can play, its volume steps in dB, whether the beacon of a
// sounder base flashes, and one sound setting per event (alarm, prealarm, warning, fault,
// walk test) that the panel sends to the device.
//
// XML, after the loop device's: "KezBcnMode", "numVolumes"; "availTones" ("num", one "tone"
// with "value" per tone); "volTableDb" ("num", one "vol" with "value" per step); "sndAlm",
// "sndPralm", "sndWrn", "sndFlt", "sndWlktst". Reading replaces the tones and fills the volume
// steps the model has, by position; the table keeps its length.
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/options/sound.h"

#include <vector>

class TQVOutModDevice : public TQVLoopDevice
{
public:
    TQVOutModDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index, const SLoopDeviceBuild& build);

    bool BeaconBlinks() const { return FKezBeaconMode; }
    void SetBeaconBlinks(bool on) { FKezBeaconMode = on; }
    const SDeviceTonesSet_Type& availableTones() const { return FAvailableTones; }
    std::uint8_t NumVolumes() const { return FNumVolumes; }
    // The volume step in dB; 0 for an index above NumVolumes or beyond the table.
    std::uint8_t GetVolume_dB(std::uint8_t idx) const;
    SByteSet VolumeValues_db_Set() const;
    // The level in dB of each volume step, the lowest step first.
    const std::vector<std::uint8_t>& VolumesTable_dB() const { return FVolumesTable_dB; }

    // Whether any output drives a sounder, or a beacon.
    bool isSounder() const;
    bool isBeacon() const;

    // Every tone but NONE and the Australian sound; every tone but NONE, TEMPORAL_3 and
    // CONTINUOUS_850.
    static SDeviceTonesSet_Type SonavireDeviceTones();
    static SDeviceTonesSet_Type AvBaseDeviceTones();

    // Every sound the country's tone (the Dutch slow whoop in the Netherlands, the 7 Hz fast
    // sweep elsewhere); alarm, prealarm and warning at the loudest step, blinking when the
    // device has a beacon; the model's base, enabled, LED blinking when it has one; every output
    // to its defaults and activated by panel alarms.
    void SetAtDefault() override;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    TSound SndAlarm;
    TSound SndPrealarm;
    TSound SndWarning;
    TSound SndFault;
    TSound SndWalkTest;

private:
    bool FKezBeaconMode = false;
    SDeviceTonesSet_Type FAvailableTones;
    std::vector<std::uint8_t> FVolumesTable_dB;
    std::uint8_t FNumVolumes = 0;
};
