// The loop-device models the fire panel supports: one row per model, with the channels,
// base, sound settings and defaults its layout gives.
#include "panel_model/devices/loop_device_model.h"

#include <algorithm>
#include <iterator>

namespace {

using Alg = EInputAlgorithm_Type;
using Sens = EInputSensitivity_Type;
using Conn = EInputConnection_Type;
using Sub = ELoopDeviceSub_Type;
using Fam = ELoopDeviceFamily_Type;
using Dt = ELoopDevice_Type;
using Base = ELoopDeviceBase_Type;
// Short names for the channel kinds and output kinds keep the model rows readable.
constexpr auto kSmoke = EInputChannel_Type::ictSMOKE;
constexpr auto kHeat = EInputChannel_Type::ictHEAT;
constexpr auto kCo = EInputChannel_Type::ictCARBON_MONOXIDE;
constexpr auto kDigital = EInputChannel_Type::ictDIGITAL;
constexpr auto kSingle = EModelOutputKind::Single;
constexpr auto kMulti = EModelOutputKind::Multi;
// Y and N fill the boolean columns of kModels, so each row reads as a line of flags.
constexpr bool Y = true;
constexpr bool N = false;

// ---- Detectors ----------------------------------------------------------------------------

constexpr SModelInput kSmokeOfSmokeHeat = {.kind = kSmoke,
                                           .name = "Smoke Channel",
                                           .algorithms = MaskOf({Alg::atDISABLED, Alg::atDEFAULT, Alg::atENHANCED}),
                                           .sensitivities = MaskOf({Sens::isLOW, Sens::isNORMAL, Sens::isHIGH}),
                                           .defaultAlgorithm = Alg::atDEFAULT,
                                           .defaultSensitivity = Sens::isNORMAL};
// Shared by the smoke-heat and heat-CO layouts. It has no sensitivity mask, so only its algorithm
// can be set, and that starts at A2S.
constexpr SModelInput kHeatBesideSmoke = {.kind = kHeat,
                                          .name = "Heat Channel",
                                          .algorithms = MaskOf({Alg::atA1R, Alg::atA2S, Alg::atDISABLED}),
                                          .defaultAlgorithm = Alg::atA2S};

// Input order decides channel order: smoke first, then heat.
constexpr SModelInput kSmokeHeatInputs[] = {kSmokeOfSmokeHeat, kHeatBesideSmoke};
// The smoke-only channel offers just atDEFAULT and sets no default algorithm, so only its
// sensitivity is set by default, to Normal.
constexpr SModelInput kSmokeInputs[] = {{.kind = kSmoke,
                                         .name = "Smoke Channel",
                                         .algorithms = MaskOf({Alg::atDEFAULT}),
                                         .sensitivities = MaskOf({Sens::isLOW, Sens::isNORMAL, Sens::isHIGH}),
                                         .defaultSensitivity = Sens::isNORMAL}};
// The standalone heat channel offers atCR where the heat channel beside smoke offers atDISABLED.
constexpr SModelInput kHeatInputs[] = {{.kind = kHeat,
                                        .name = "Heat Channel",
                                        .algorithms = MaskOf({Alg::atA1R, Alg::atA2S, Alg::atCR}),
                                        .defaultAlgorithm = Alg::atA2S}};
// Heat comes first, reusing kHeatBesideSmoke, followed by a CO channel with the same choices and
// defaults as the smoke channel of kSmokeOfSmokeHeat.
constexpr SModelInput kHeatCoInputs[] = {kHeatBesideSmoke,
                                         {.kind = kCo,
                                          .name = "CO Channel",
                                          .algorithms = MaskOf({Alg::atDISABLED, Alg::atDEFAULT, Alg::atENHANCED}),
                                          .sensitivities = MaskOf({Sens::isLOW, Sens::isNORMAL, Sens::isHIGH}),
                                          .defaultAlgorithm = Alg::atDEFAULT,
                                          .defaultSensitivity = Sens::isNORMAL}};
// The three-channel set fixes heat at A2S and gives smoke isKORVEXAL as its only sensitivity. CO
// may be isLOW or isKORVEXAL and starts at isKORVEXAL.
constexpr SModelInput kHeatSmokeCoInputs[] = {{.kind = kHeat,
                                               .name = "Heat Channel",
                                               .algorithms = MaskOf({Alg::atA2S}),
                                               .defaultAlgorithm = Alg::atA2S},
                                              {.kind = kSmoke,
                                               .name = "Smoke Channel",
                                               .algorithms = MaskOf({Alg::atUNIVERSAL, Alg::atHIGH_IMMUNITY}),
                                               .sensitivities = MaskOf({Sens::isKORVEXAL}),
                                               .defaultAlgorithm = Alg::atUNIVERSAL,
                                               .defaultSensitivity = Sens::isKORVEXAL},
                                              {.kind = kCo,
                                               .name = "CO Channel",
                                               .algorithms = MaskOf({Alg::atDEFAULT}),
                                               .sensitivities = MaskOf({Sens::isLOW, Sens::isKORVEXAL}),
                                               .defaultAlgorithm = Alg::atDEFAULT,
                                               .defaultSensitivity = Sens::isKORVEXAL}};

// narrowsAlgorithms is set only here and in kHeatCoDetector; the three-channel layout at
// kHeatSmokeCoDetector leaves it off.
constexpr SModelLayout kSmokeHeatDetector = {.inputs = kSmokeHeatInputs,
                                             .base = EModelBase::CatalogueWithOutput,
                                             .defaultBase = Base::btNORMAL,
                                             .narrowsAlgorithms = true,
                                             .remoteLed = true};
// The only detector layout whose base choices depend on the panel family.
constexpr SModelLayout kSmokeDetector = {.inputs = kSmokeInputs,
                                         .base = EModelBase::CatalogueWithOutputOnSecondFamily,
                                         .defaultBase = Base::btNORMAL,
                                         .remoteLed = true};
constexpr SModelLayout kHeatDetector = {.inputs = kHeatInputs,
                                        .base = EModelBase::CatalogueWithOutput,
                                        .defaultBase = Base::btNORMAL,
                                        .remoteLed = true};
constexpr SModelLayout kHeatCoDetector = {.inputs = kHeatCoInputs,
                                          .base = EModelBase::CatalogueWithOutput,
                                          .defaultBase = Base::btNORMAL,
                                          .narrowsAlgorithms = true,
                                          .remoteLed = true};
constexpr SModelLayout kHeatSmokeCoDetector = {.inputs = kHeatSmokeCoInputs,
                                               .base = EModelBase::CatalogueWithOutput,
                                               .defaultBase = Base::btNORMAL,
                                               .remoteLed = true};

// ---- Call points --------------------------------------------------------------------------

constexpr SModelInput kCallPointInputs[] = {{.kind = kDigital, .name = "Call Point Switch"}};
// A single digital input with the member defaults: no zone, not programmable, wiring not defined.
// The layout has no outputs and no base.
constexpr SModelLayout kCallPoint = {.inputs = kCallPointInputs};

// ---- Input and output modules -------------------------------------------------------------

constexpr ModelMask kContact = MaskOf({Conn::icctBNO, Conn::icctCNO, Conn::icctCNC});
// Fields in order: input, switch and end-of-line resistors in ohm, external supply in volts, the
// allowed connections, and the starting connection. Here that is no input resistor, a 100 Ω
// switch, a 200 Ω end of line and no external supply. The contact may be BNO, CNO or CNC and
// starts as CNO.
constexpr SModelInputWiring kContact100 = {-1, 100, 200, 0, kContact, Conn::icctCNO};
constexpr SModelInputWiring kContact150 = {-1, 150, 330, 0, kContact, Conn::icctCNO};
constexpr SModelInputWiring kContact680 = {-1, 680, 3300, 0, kContact, Conn::icctCNO};
// A conventional zone allows only the conventional connection, with a 4700 Ω end of line and no
// switch resistor.
constexpr SModelInputWiring kConventionalZone = {-1, -1, 4700, 0, MaskOf({Conn::icctCONVENTIONAL}), Conn::icctCONVENTIONAL};
// The dual-detector input is the conventional zone plus a 220 Ω input resistor.
constexpr SModelInputWiring kDualDetectorInput = {220, -1, 4700, 0, MaskOf({Conn::icctCONVENTIONAL}), Conn::icctCONVENTIONAL};

// A programmable contact input of one zone.
constexpr SModelInput ZoneInput(const char* name, const SModelInputWiring& wiring, bool secondFamilyOnly = false)
{
    // Designated initializers must follow declaration order. Members left out keep their defaults:
    // no algorithms, no sensitivities and no default choices.
    return {.kind = kDigital, .name = name, .zones = 1, .programmable = true, .wiring = &wiring, .secondFamilyOnly = secondFamilyOnly};
}
// A status input of the module itself: no zone, not programmable, wiring not defined.
constexpr SModelInput StatusInput(const char* name)
{
    // Only the kind and name are set, so the input has zero zones, is not programmable and has a
    // null wiring pointer.
    return {.kind = kDigital, .name = name};
}
// An output of a multi-output module: 4 zones on the second family, 2 on the first.
constexpr SModelOutput ModuleOutput(const char* name)
{
    // Multi outputs have 2 zones on the first family and 4 elsewhere, as twoZonesOnFirstFamily
    // describes.
    return {.kind = kMulti, .name = name, .twoZonesOnFirstFamily = true};
}

constexpr SModelInput kTofInputs[] = {ZoneInput("TOF Input", kContact100)};
constexpr SModelOutput kYofOutputs[] = {{.kind = kSingle, .name = "YOF Output"}};
// WUZ has only status inputs, so none of its channels takes a zone or wiring.
constexpr SModelInput kWuzInputs[] = {StatusInput("Beam status"), StatusInput("Supply status"), StatusInput("Supply command")};
constexpr SModelInput kPaxInputs[] = {ZoneInput("PAX Input 1", kContact150), ZoneInput("PAX Input 2", kContact150),
                                      ZoneInput("PAX Input 3", kContact150)};
constexpr SModelOutput kPaxOutputs[] = {ModuleOutput("PAX Output 1"), ModuleOutput("PAX Output 2"), ModuleOutput("PAX Output 3"),
                                        ModuleOutput("PAX Output 4")};
constexpr SModelInput kHoqInputs[] = {StatusInput("Output Supervision"), StatusInput("Ext.PSU Monitoring")};
constexpr SModelOutput kHoqOutputs[] = {ModuleOutput("HOQ Output 1")};
constexpr SModelInput kRofInputs[] = {ZoneInput("ROF Input 1", kContact100), ZoneInput("ROF Input 2", kContact100)};
constexpr SModelInput kZofInputs[] = {ZoneInput("ZOF Input 1", kConventionalZone), ZoneInput("ZOF Input 2", kConventionalZone)};
constexpr SModelInput kHaxInputs[] = {ZoneInput("HAX Input 1", kContact680)};
constexpr SModelOutput kHaxOutputs[] = {ModuleOutput("HAX Output 1")};
constexpr SModelInput kVkhInputs[] = {ZoneInput("VKH Input 1", kContact680),
                                      {.kind = kDigital, .name = "B Input", .zones = 1}};
constexpr SModelOutput kVkhOutputs[] = {ModuleOutput("VKH Output 1")};
constexpr SModelInput kNxbInputs[] = {ZoneInput("NXB Input 1", kDualDetectorInput), ZoneInput("NXB Input 2", kDualDetectorInput)};
constexpr SModelInput kJevInputs[] = {StatusInput("S1 Input"), StatusInput("S2 Input"), StatusInput("S3 Input"),
                                      StatusInput("S4 Input")};
constexpr SModelOutput kJevOutputs[] = {ModuleOutput("JEV Output 1"), ModuleOutput("JEV Output 2"), ModuleOutput("JEV Output 3"),
                                        ModuleOutput("JEV Output 4")};
constexpr SModelInput kJaxInputs[] = {ZoneInput("JAX Input 1", kContact680), ZoneInput("JAX Input 2", kContact680),
                                      ZoneInput("JAX Input 3", kContact680), ZoneInput("JAX Input 4", kContact680, true)};
constexpr SModelOutput kJaxOutputs[] = {ModuleOutput("JAX Output 1"), ModuleOutput("JAX Output 2"), ModuleOutput("JAX Output 3"),
                                        ModuleOutput("JAX Output 4")};
constexpr SModelOutput kJukOutputs[] = {ModuleOutput("JUK Output 1"), ModuleOutput("JUK Output 2"), ModuleOutput("JUK Output 3"),
                                        ModuleOutput("JUK Output 4")};

// TOF and YOF are the only layouts whose SetAtDefault also resets the channels.
constexpr SModelLayout kTof = {.inputs = kTofInputs, .resetsChannels = true};
constexpr SModelLayout kYof = {.outputs = kYofOutputs, .resetsChannels = true};
constexpr SModelLayout kWuz = {.inputs = kWuzInputs};
constexpr SModelLayout kPax = {.inputs = kPaxInputs, .outputs = kPaxOutputs, .behaviour = EModelBehaviour::ActivationUnit};
constexpr SModelLayout kHoq = {.inputs = kHoqInputs, .outputs = kHoqOutputs, .behaviour = EModelBehaviour::SounderNacModule};
constexpr SModelLayout kRof = {.inputs = kRofInputs, .behaviour = EModelBehaviour::KeySafe};
constexpr SModelLayout kZof = {.inputs = kZofInputs};
constexpr SModelLayout kHax = {.inputs = kHaxInputs, .outputs = kHaxOutputs};
constexpr SModelLayout kVkh = {.inputs = kVkhInputs, .outputs = kVkhOutputs, .behaviour = EModelBehaviour::DoorModule};
// NXB, JEV, JAX and JUK set the external supply on SetAtDefault.
constexpr SModelLayout kNxb = {.inputs = kNxbInputs, .behaviour = EModelBehaviour::DualDetector, .extPowerDefault = true};
constexpr SModelLayout kJev = {.inputs = kJevInputs, .outputs = kJevOutputs, .extPowerDefault = true};
constexpr SModelLayout kJax = {.inputs = kJaxInputs,
                               .outputs = kJaxOutputs,
                               .behaviour = EModelBehaviour::ActivationUnit,
                               .extPowerDefault = true};
// JUK has outputs only, so InputCount is 0 on every panel.
constexpr SModelLayout kJuk = {.outputs = kJukOutputs, .extPowerDefault = true};

// ---- Sounders, beacons and output modules -------------------------------------------------

constexpr std::uint8_t kVolumes90to103[] = {90, 103};
constexpr std::uint8_t kVolumes60to90[] = {60, 70, 80, 90};
constexpr std::uint8_t kVolumes60and90[] = {60, 90};

// A subtype mask of 0 offers no subtypes. Where a mask is set, its lowest-ordinal member is the
// default.
constexpr SModelSound kSonavire = {kSonavireDeviceTones, kVolumes90to103, 0};
constexpr SModelSound kAvBase = {kAvBaseDeviceTones, kVolumes60to90, 0};
constexpr SModelSound kAvBaseTwoSteps = {kAvBaseDeviceTones, kVolumes60and90, 0};
constexpr SModelSound kVrgeSound = {kSonavireDeviceTones, kVolumes90to103,
                                    MaskOf({Sub::dstVRGE322D, Sub::dstVRGE322Y, Sub::dstVRGE372})};
constexpr SModelSound kVrnoSound = {kSonavireDeviceTones, kVolumes90to103,
                                    MaskOf({Sub::dstVRNO322D, Sub::dstVRNO322Y, Sub::dstVRNO372})};
constexpr SModelSound kVrtg322Sound = {kSonavireDeviceTones, kVolumes90to103, MaskOf({Sub::dstVRTG322D, Sub::dstVRTG322Y})};
constexpr SModelSound k112FnSound = {kSonavireDeviceTones, kVolumes90to103, MaskOf({Sub::dst112FD, Sub::dst112FY, Sub::dst117FD})};
constexpr SModelSound k112UEnSound = {kSonavireDeviceTones, kVolumes90to103,
                                      MaskOf({Sub::dst112UED, Sub::dst112UEY, Sub::dst117UED})};
constexpr SModelSound k112UOnSound = {kSonavireDeviceTones, kVolumes90to103, MaskOf({Sub::dst112UOD, Sub::dst112UOY})};

// A single sounder output with 3 trigger points and no beacon.
constexpr SModelOutput SounderOutput(const char* name)
{
    return {.kind = kSingle, .name = name, .sounder = true};
}
constexpr SModelOutput CombinedOutput(const char* name)
{
    // Used as the one output of a gated layout while the gate is closed: a single output that is
    // both sounder and beacon.
    return {.kind = kSingle, .name = name, .sounder = true, .beacon = true};
}
// What a device with a sounder and a beacon output splits into: the sounder at 0, the beacon at 1.
struct SounderBeaconPair {
    SModelOutput outputs[2];
};
constexpr SounderBeaconPair SplitOutputs(const char* sounder, const char* beacon)
{
    // The split outputs are Multi kind, while the combined output is Single.
    return {{{.kind = kMulti, .name = sounder, .sounder = true}, {.kind = kMulti, .name = beacon, .beacon = true}}};
}

constexpr SModelOutput kKewOutputs[] = {SounderOutput("KEW Output")};
constexpr SModelOutput kKezOutputs[] = {{.kind = kSingle, .name = "KEZ Output", .beacon = true}};
constexpr SModelOutput kVrgeOutputs[] = {SounderOutput("VRGE Output")};
// Each gated model has a split pair and a combined output. Both go into its layout, and
// OutputCount decides which applies.
constexpr SounderBeaconPair kVrnoSplit = SplitOutputs("VRNO Sounder", "VRNO Beacon");
constexpr SModelOutput kVrnoCombined = CombinedOutput("VRNO Output");
constexpr SModelOutput kVrgtOutputs[] = {SounderOutput("VRGT Output")};
constexpr SounderBeaconPair kVrngtSplit = SplitOutputs("VRNGT Sounder", "VRNGT Beacon");
constexpr SModelOutput kVrngtCombined = CombinedOutput("VRNGT Output");
constexpr SounderBeaconPair kVrtgSplit = SplitOutputs("VRTG Sounder", "VRTG Beacon");
constexpr SModelOutput kVrtgCombined = CombinedOutput("VRTG Output");
constexpr SounderBeaconPair kVrtgtSplit = SplitOutputs("VRTGT Sounder", "VRTGT Beacon");
constexpr SModelOutput kVrtgtCombined = CombinedOutput("VRTGT Output");
constexpr SModelOutput k112FgOutputs[] = {SounderOutput("QV112FG Output")};
constexpr SModelOutput k112FnOutputs[] = {SounderOutput("QV112Fn Output")};
constexpr SounderBeaconPair k112UegOutputs = SplitOutputs("QV112UEG Sounder", "QV112UEG Beacon");
constexpr SounderBeaconPair k112UenOutputs = SplitOutputs("QV112UEn Sounder", "QV112UEn Beacon");
constexpr SounderBeaconPair k112UogOutputs = SplitOutputs("QV112UOG Sounder", "QV112UOG Beacon");
constexpr SounderBeaconPair k116UogOutputs = SplitOutputs("QV116UOG Sounder", "QV116UOG Beacon");
constexpr SounderBeaconPair k112UonOutputs = SplitOutputs("QV112UOn Sounder", "QV112UOn Beacon");
constexpr SounderBeaconPair k117UodOutputs = SplitOutputs("QV117UOD Sounder", "QV117UOD Beacon");

// KEW accepts only a sounder base and starts on it.
constexpr SModelLayout kKew = {.outputs = kKewOutputs, .base = EModelBase::SounderOnly, .defaultBase = Base::btSOUNDER};
// KEZ322 and KEZ326 share this layout. Their base output exists only while the output gate is
// open, and the beacon starts blinking.
constexpr SModelLayout kKez = {.outputs = kKezOutputs,
                               .base = EModelBase::CatalogueWithGatedOutput,
                               .defaultBase = Base::btNORMAL,
                               .beaconBlinksDefault = true};
constexpr SModelLayout kVrge = {.outputs = kVrgeOutputs, .sound = &kVrgeSound};
// With the gate open (ptQV736 from "1.10"), OutputCount gives the 2 split outputs. On any other
// panel type it gives 1, the combined output.
constexpr SModelLayout kVrno = {.outputs = kVrnoSplit.outputs, .combinedOutput = &kVrnoCombined, .sound = &kVrnoSound};
constexpr SModelLayout kVrgt = {.outputs = kVrgtOutputs, .sound = &kAvBase};
constexpr SModelLayout kVrngt = {.outputs = kVrngtSplit.outputs, .combinedOutput = &kVrngtCombined, .sound = &kAvBase};
constexpr SModelLayout kVrtg322 = {.outputs = kVrtgSplit.outputs, .combinedOutput = &kVrtgCombined, .sound = &kVrtg322Sound};
// VRTG397 shares VRTG322's outputs but takes the Sonavire sound without subtypes instead of the
// VRTG322 subtype set.
constexpr SModelLayout kVrtg397 = {.outputs = kVrtgSplit.outputs, .combinedOutput = &kVrtgCombined, .sound = &kSonavire};
constexpr SModelLayout kVrtgt = {.outputs = kVrtgtSplit.outputs, .combinedOutput = &kVrtgtCombined, .sound = &kAvBase};
constexpr SModelLayout k112Fg = {.outputs = k112FgOutputs, .sound = &kAvBase};
constexpr SModelLayout k112Fn = {.outputs = k112FnOutputs, .sound = &k112FnSound};
// The QV112U layouts have split outputs but no combined output, so they count 2 outputs on every
// panel.
constexpr SModelLayout k112Ueg = {.outputs = k112UegOutputs.outputs, .sound = &kAvBase};
constexpr SModelLayout k112Uen = {.outputs = k112UenOutputs.outputs, .sound = &k112UEnSound};
constexpr SModelLayout k112Uog = {.outputs = k112UogOutputs.outputs, .sound = &kAvBaseTwoSteps};
constexpr SModelLayout k116Uog = {.outputs = k116UogOutputs.outputs, .sound = &kAvBaseTwoSteps};
constexpr SModelLayout k112Uon = {.outputs = k112UonOutputs.outputs, .sound = &k112UOnSound};
constexpr SModelLayout k117Uod = {.outputs = k117UodOutputs.outputs, .sound = &kSonavire};

// ---- The models ---------------------------------------------------------------------------

constexpr auto kDet = Fam::dfDETECTOR;
// Short names for the four families used in the family column.
constexpr auto kCall = Fam::dfCALL_POINT;
constexpr auto kOut = Fam::dfOUTPUT_MOD;
constexpr auto kIo = Fam::dfIO_MOD;
// Rows must stay in strictly ascending type order for the lookup to work. Activation points of
// kPerInput mean the count comes from InputCount for the panel at hand.
constexpr auto kPerInput = kActivationPointPerInput;

// type, class, family, zones, needs base, LED, isolator, activation points, alarm mA,
// standby mA, AC units, DC units, own supply, Dori, warning and alarm verifications, layout.
constexpr SLoopDeviceModel kModels[] = {
    {Dt::dt326KM, "TQVD326KM", kDet, 1, Y, Y, N, 1, 3.72, 0.25, 1, 1, N, N, 3, 2, kSmokeHeatDetector},
    {Dt::dt365K, "TQVD365K", kDet, 1, Y, Y, N, 1, 3.72, 0.25, 1, 1, N, N, 3, 2, kSmokeDetector},
    {Dt::dt326M, "TQVD326M", kDet, 1, Y, Y, N, 1, 3.67, 0.2, 1, 1, N, N, 3, 2, kHeatDetector},
    {Dt::dt326WM, "TQVD326WM", kDet, 1, Y, Y, N, 1, 3.72, 0.25, 1, 1, N, N, 3, 2, kHeatCoDetector},
    {Dt::dt326KW, "TQVD326KW", kDet, 1, Y, Y, N, 1, 3.86, 0.39, 1, 1.2, N, N, 3, 2, kHeatSmokeCoDetector},
    {Dt::dtKEW322, "TQVOKEW322", kOut, 0, Y, N, N, 0, 0.25, 0.25, 1, 1, N, N, 0, 0, kKew},
    {Dt::dtKEZ322, "TQVOKEZ322", kOut, 0, Y, N, N, 0, 12.68, 0.19, 1, 48, N, N, 0, 0, kKez},
    {Dt::dtKEZ326, "TQVOKEZ326", kOut, 0, Y, N, N, 0, 3.26, 0.25, 1, 15, N, N, 0, 0, kKez},
    {Dt::dtTOF322, "TQVIOTOF322", kIo, 0, N, Y, N, 1, 3.77, 0.3, 1, 1.1, N, N, 0, 3, kTof},
    {Dt::dtLH346, "TQVLH346", kCall, 1, N, Y, N, 1, 4.5, 0.46, 1, 1.1, N, N, 0, 0, kCallPoint},
    {Dt::dtLH356, "TQVLH356", kCall, 1, N, Y, N, 1, 4.5, 0.46, 1, 1.1, N, N, 0, 0, kCallPoint},
    {Dt::dtROF322, "TQVIOROF322", kIo, 0, N, Y, N, 2, 3.01, 0.3, 1, 1, N, Y, 0, 3, kRof},
    {Dt::dtZOF322, "TQVIOZOF322", kIo, 0, N, Y, N, 32, 3.01, 0.1, 1, 1, N, N, 0, 3, kZof},
    {Dt::dtHAX322, "TQVIOHAX322", kIo, 0, N, Y, N, 1, 3.01, 0.3, 1, 1, N, N, 0, 3, kHax},
    // The dual-detector module starts at 32 points; its default configuration sets 2.
    {Dt::dtNXB322, "TQVIONXB322", kIo, 0, N, Y, Y, 32, 80, 11, 5, 1, Y, N, 0, 3, kNxb},
    {Dt::dtYOF322, "TQVOYOF322", kIo, 0, N, Y, N, 0, 3.01, 0.3, 1, 1.2, N, N, 0, 3, kYof},
    {Dt::dtVKH322, "TQVIOVKH322", kIo, 0, N, Y, Y, 1, 3.01, 0.43, 1.2, 1.7, Y, N, 0, 3, kVkh},
    {Dt::dtJEV372, "TQVIOJEV372", kIo, 0, N, Y, Y, 0, 6.7, 2.1, 2, 1.6, Y, N, 0, 3, kJev},
    {Dt::dtJUK372, "TQVIOJUK372", kIo, 0, N, Y, Y, 0, 5.9, 1.1, 2, 1.5, Y, N, 0, 3, kJuk},
    {Dt::dtHOQ322, "TQVIOHOQ322", kIo, 0, N, Y, N, 0, 3.01, 0.5, 1, 1.5, N, N, 0, 0, kHoq},
    {Dt::dtWUZ322, "TQVIOWUZ322", kIo, 1, N, Y, N, 1, 35, 5, 1, 140, N, N, 0, 3, kWuz},
    {Dt::dtVRGE3nn, "TQVOVRGE3nn", kOut, 0, N, N, Y, 0, 8.5, 0.45, 1, 32.4, N, N, 0, 0, kVrge},
    {Dt::dtVRNO3nn, "TQVOVRNO3nn", kOut, 0, N, N, Y, 0, 13, 0.45, 1, 52, N, N, 0, 0, kVrno},
    {Dt::dtVRGT5k, "TQVOVRGT5k", kOut, 0, N, N, Y, 0, 4.4, 0.35, 1, 16, N, N, 0, 0, kVrgt},
    {Dt::dtVRNO5k, "TQVOVRNO5k", kOut, 0, N, N, Y, 0, 8.6, 0.35, 1, 33, N, N, 0, 0, kVrngt},
    {Dt::dtPAX322, "TQVIOPAX322", kIo, 0, N, Y, N, 3, 6.25, 0.7, 1.2, 1.6, N, Y, 0, 3, kPax},
    {Dt::dtJAX372, "TQVIOJAX372", kIo, 0, N, Y, Y, kPerInput, 5.9, 1.1, 2, 1.5, Y, Y, 0, 3, kJax},
    {Dt::dtVRTG322, "TQVOVRTG322", kOut, 0, N, N, Y, 0, 15.3, 0.35, 1, 61, N, N, 0, 0, kVrtg322},
    {Dt::dtVRTG397, "TQVOVRTG397", kOut, 0, N, N, Y, 0, 15.3, 0.35, 1, 61, N, N, 0, 0, kVrtg397},
    {Dt::dtVRTG5k, "TQVOVRTG5k", kOut, 0, N, N, Y, 0, 11.3, 0.35, 1, 45, N, N, 0, 0, kVrtgt},
    {Dt::dtQV122KM, "TQVD122KM", kDet, 1, Y, Y, N, 1, 2.96, 0.25, 1, 1, N, N, 3, 2, kSmokeHeatDetector},
    {Dt::dtQV122M, "TQVD122M", kDet, 1, Y, Y, N, 1, 2.91, 0.2, 1, 1, N, N, 3, 2, kHeatDetector},
    {Dt::dtQV182KF, "TQVLH182KF", kCall, 1, N, N, N, 1, 0.46, 0.46, 1, 1.1, N, N, 0, 0, kCallPoint},
    {Dt::dtQV112FG, "TQVO112FG", kOut, 0, N, N, Y, 0, 8.35, 0.37, 1, 33, N, N, 0, 0, k112Fg, Dt::dtVRGT5k},
    {Dt::dtQV112Fn, "TQVO112Fn", kOut, 0, N, N, Y, 0, 8.5, 0.37, 1, 33, N, N, 0, 0, k112Fn, Dt::dtVRGE3nn},
    {Dt::dtQV112UEG, "TQVO112UEG", kOut, 0, N, N, Y, 0, 12.87, 0.37, 1, 51, N, N, 0, 0, k112Ueg, Dt::dtVRNO5k},
    {Dt::dtQV112UEn, "TQVO112UEn", kOut, 0, N, N, Y, 0, 12.87, 0.37, 1, 51, N, N, 0, 0, k112Uen, Dt::dtVRNO3nn},
    {Dt::dtQV112UOG, "TQVO112UOG", kOut, 0, N, N, Y, 0, 27.5, 0.62, 1, 110, N, N, 0, 0, k112Uog},
    {Dt::dtQV116UOG, "TQVO116UOG", kOut, 0, N, N, Y, 0, 27.5, 0.62, 1, 110, N, N, 0, 0, k116Uog},
    {Dt::dtQV112UOn, "TQVO112UOn", kOut, 0, N, N, Y, 0, 27.5, 0.62, 1, 110, N, N, 0, 0, k112Uon},
    {Dt::dtQV117UOD, "TQVO117UOD", kOut, 0, N, N, Y, 0, 27.5, 0.62, 1, 110, N, N, 0, 0, k117Uod},
    {Dt::dt372KM, "TQVD372KM", kDet, 1, Y, Y, Y, 1, 3.82, 0.35, 1, 1.3, N, N, 3, 2, kSmokeHeatDetector},
    {Dt::dt372K, "TQVD372K", kDet, 1, Y, Y, Y, 1, 3.82, 0.35, 1, 1.3, N, N, 3, 2, kSmokeDetector},
    {Dt::dt372M, "TQVD372M", kDet, 1, Y, Y, Y, 1, 3.78, 0.31, 1, 1.2, N, N, 3, 2, kHeatDetector},
    {Dt::dt372KW, "TQVD372KW", kDet, 1, Y, Y, Y, 1, 3.87, 0.4, 1, 1.5, N, N, 3, 2, kHeatSmokeCoDetector},
};

// Each type must be strictly greater than the one before, which also rules out duplicate types.
constexpr bool AscendingTypes()
{
    for (std::size_t i = 1; i < std::size(kModels); ++i) {
        if (kModels[i - 1].type >= kModels[i].type)
            return false;
    }
    return true;
}
// A misordered or duplicated row stops compilation instead of silently breaking the binary search
// in FindLoopDeviceModel.
static_assert(AscendingTypes());

} // namespace

// Only ptQV736 can open the gate, and only from firmware "1.10" on.
bool SLoopDeviceModel::OutputGateOpen(Epanel_Type panelType, const TVersionNumber& panelVersion)
{
    return panelType == Epanel_Type::ptQV736 && panelVersion.compareTo(QStringLiteral("1.10")) >= 0;
}

// Counts every input unless it is second-family-only and the panel is not ptQV736. For example,
// JAX gives 4 on ptQV736 and 3 otherwise.
int SLoopDeviceModel::InputCount(Epanel_Type panelType) const
{
    return static_cast<int>(std::count_if(layout.inputs.begin(), layout.inputs.end(), [panelType](const SModelInput& input) {
        return !input.secondFamilyOnly || panelType == Epanel_Type::ptQV736;
    }));
}

// A combined output replaces all split outputs only while the gate is closed. Layouts without one
// always report their full output count.
int SLoopDeviceModel::OutputCount(Epanel_Type panelType, const TVersionNumber& panelVersion) const
{
    if (layout.combinedOutput && !OutputGateOpen(panelType, panelVersion))
        return 1;
    return static_cast<int>(layout.outputs.size());
}

// A view over the static table, valid for the life of the program.
std::span<const SLoopDeviceModel> LoopDeviceModels()
{
    return kModels;
}

const SLoopDeviceModel* FindLoopDeviceModel(ELoopDevice_Type type)
{
    // A binary search for the first row whose type is not below the requested one; it relies on
    // the order checked at compile time.
    const auto* row = std::lower_bound(std::begin(kModels), std::end(kModels), type,
                                       [](const SLoopDeviceModel& model, ELoopDevice_Type t) { return model.type < t; });
    // A search that runs past the end, or lands on a different type, means the type has no row, so
    // nullptr is returned.
    return row != std::end(kModels) && row->type == type ? row : nullptr;
}
