#pragma once
// What both families' loop-device pages take alike out of a device and put back: the LED and
// base byte, a detector's algorithm bytes, sensitivities, thresholds and processing, the
// sounders' sound bytes and sub-model, an input's connection code and the module bytes of the
// door and dual-detector modules. The model type (the device's row) decides every layout.
#include "panel_link/device_pages/loop_device_page_parts.h"
#include "panel_link/page_codec/sound_byte_layout.h"
#include "panel_model/enumerations/panel_types.h"

#include <optional>
#include <span>

class TProcessing;
class TQVDetectorDevice;
class TQVInputChannel;
class TQVLoopDevice;
class TQVOutModDevice;
struct TSound;

enum class EPageFamily : quint8 { First, Second };

// LED, base and Dori bits; reading sets the LED of a device with one, the base of a device that
// needs one (the last set bit wins) and the Dori flag of a device that can be one.
SLedBaseBytePage LedBaseOf(const TQVLoopDevice& device);
void ApplyLedBase(TQVLoopDevice& device, const SLedBaseBytePage& byte);

// The three algorithm bytes (night code + 16 x day code) of a detector's channels, each at its
// model's place.
std::array<quint32, kAlgorithmBytes> AlgorithmsOf(const TQVDetectorDevice& detector, EPageFamily family);
void ApplyAlgorithms(TQVDetectorDevice& detector, EPageFamily family, std::span<const quint32> bytes);

// A detector's thresholds as the page lays them out (day and night entries by turns).
struct SDetectorThresholds {
    std::array<quint32, kSmokeThresholdBytes> smoke{};
    std::array<quint32, kHeatThresholdBytes> heat{};
    std::array<quint32, kCoThresholdBytes> co{};
};
SDetectorThresholds ThresholdsOf(const TQVDetectorDevice& detector);
// The sensitivities the thresholds stand for, through the setters, then every threshold entry
// into the tables. False when a sensitivity byte is none the family knows (that sensitivity is
// left as it was; the rest is still read).
bool ApplyThresholds(TQVDetectorDevice& detector, EPageFamily family, const SDetectorThresholds& thresholds);

SDetectorProcessingPage ProcessingOf(const TQVDetectorDevice& detector);
void ApplyProcessing(TQVDetectorDevice& detector, const SDetectorProcessingPage& processing);

// An input's connection: BNO 1, CNO 2, CNC 3; on the second family the conventional
// configuration also 2; any other 0. Reading takes 1 to 3 through the setter.
quint32 ConnectionCodeOf(const TQVInputChannel& channel, EPageFamily family);
void ApplyConnectionCode(TQVInputChannel& channel, quint32 code);

// The five sound bytes of a sounder (alarm, prealarm, fault, warning, walk test) and its
// sub-model byte; nothing for a model that has none on that family.
bool HasSoundBytes(ELoopDevice_Type type, EPageFamily family);
std::array<quint32, 5> SoundBytesOf(const TQVOutModDevice& device, EPageFamily family);
void ApplySoundBytes(TQVOutModDevice& device, EPageFamily family, std::span<const quint32> bytes);
bool HasSubModelByte(ELoopDevice_Type type, EPageFamily family);
quint32 SubModelCodeOf(const TQVLoopDevice& device);
void ApplySubModelCode(TQVLoopDevice& device, quint32 code);

// The door module's and the dual-detector module's byte, and on the second family the
// external-supply bit of the other modules that may have one; other models give 0 and read
// nothing. A door-module function mode 3 raises "Unhandled VKH Mode".
bool HasModuleBytes(ELoopDevice_Type type, EPageFamily family);
quint32 ModuleByteOf(const TQVLoopDevice& device);
void ApplyModuleByte(TQVLoopDevice& device, quint32 byte);
// The byte after it: the door supervision time, or the dual detector's inhibited channels.
quint32 ModuleSecondByteOf(const TQVLoopDevice& device, EPageFamily family);
void ApplyModuleSecondByte(TQVLoopDevice& device, EPageFamily family, quint32 byte);
