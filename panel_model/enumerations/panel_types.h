#pragma once
// The enumerations and sets that the fire-panel model, its XML, the catalogue, the
// programming pages and the pages share. Ordinals are stored in installation files and in
// the panel's programming pages, so the order of every list below is fixed. Value 0 means
// none in every enumeration except EWorkingMode.
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/enumerations/enum_set.h"

#include <QString>
#include <cstdint>

// Electrical kind of a panel output.
#define QV_EPANELOUTPUT_TYPE(X) X(potNONE) X(potNAC) X(potSOC) X(potOC) X(potDRY_RELAY)
QV_DECLARE_ENUM(EpanelOutput_Type, QV_EPANELOUTPUT_TYPE)

// Kind of output channel.
#define QV_EOUTPUT_TYPE(X)                                                                    \
    X(otNONE) X(otPANEL) X(otOUTPUT_MODULE) X(otMULTI_IO_MODULE) X(otBASE) X(otREMOTE_LED)
QV_DECLARE_ENUM(EOutput_Type, QV_EOUTPUT_TYPE)

// Panel type: 2 is the first family, 3 the second.
#define QV_EPANEL_TYPE(X) X(ptNONE) X(ptRESERVED) X(ptQV733) X(ptQV736)
QV_DECLARE_ENUM(Epanel_Type, QV_EPANEL_TYPE)

// Panel variant: 1 to 3 belong to the second family, 4 and 5 to the first.
#define QV_EPANEL_VARIANT(X)                                                                  \
    X(pvNONE) X(pvQV736E) X(pvQV736G) X(pvQV736NE) X(pvQV763) X(pvQV783)
QV_DECLARE_ENUM(Epanel_Variant, QV_EPANEL_VARIANT)

// A processor of a panel or of a peripheral.
#define QV_EMCUID_TYPE(X)                                                                     \
    X(mfNONE) X(mfMAIN_CTRL) X(mfLOOP_CTRL) X(mfUSER_IF) X(mfAUX) X(mfREPEATER) X(mfMFI)      \
    X(mfPSTN) X(mfGSM) X(mfIP)
QV_DECLARE_ENUM(EMcuId_Type, QV_EMCUID_TYPE)

// Power supply model.
#define QV_EPANELPSU_TYPE(X) X(pstNONE) X(pstVEM46R62) X(pstVEM72R62) X(pstVEM183R62)
QV_DECLARE_ENUM(EpanelPsu_Type, QV_EPANELPSU_TYPE)

#define QV_EINPUTCHANNEL_TYPE(X)                                                              \
    X(ictNONE) X(ictSMOKE) X(ictHEAT) X(ictCARBON_MONOXIDE) X(ictANALOG) X(ictDIGITAL)
QV_DECLARE_ENUM(EInputChannel_Type, QV_EINPUTCHANNEL_TYPE)

// Detection algorithm.
#define QV_EINPUTALGORITHM_TYPE(X)                                                            \
    X(atNONE) X(atA1R) X(atA2S) X(atCR) X(atDISABLED) X(atDEFAULT) X(atENHANCED)              \
    X(atUNIVERSAL) X(atHIGH_IMMUNITY)
QV_DECLARE_ENUM(EInputAlgorithm_Type, QV_EINPUTALGORITHM_TYPE)

#define QV_EINPUTSENSITIVITY_TYPE(X) X(isNONE) X(isLOW) X(isNORMAL) X(isHIGH) X(isKORVEXAL)
QV_DECLARE_ENUM(EInputSensitivity_Type, QV_EINPUTSENSITIVITY_TYPE)

#define QV_ELOOPDEVICEFAMILY_TYPE(X)                                                          \
    X(dfNONE) X(dfDETECTOR) X(dfINPUT_MOD) X(dfOUTPUT_MOD) X(dfIO_MOD) X(dfCALL_POINT)
QV_DECLARE_ENUM(ELoopDeviceFamily_Type, QV_ELOOPDEVICEFAMILY_TYPE)

// Base fitted under a loop device.
#define QV_ELOOPDEVICEBASE_TYPE(X)                                                            \
    X(btNONE) X(btNORMAL) X(btISOLATOR) X(btRELAY) X(btSOUNDER) X(btADDRESSABLE)
QV_DECLARE_ENUM(ELoopDeviceBase_Type, QV_ELOOPDEVICEBASE_TYPE)

// Input wiring or module configuration.
#define QV_EINPUTCONNECTION_TYPE(X)                                                           \
    X(icctNONE) X(icctBNO) X(icctCNO) X(icctCNC) X(icctKEYSAFE) X(icctCONVENTIONAL)           \
    X(icctGAS_SRC) X(icctGAS_SNK)
QV_DECLARE_ENUM(EInputConnection_Type, QV_EINPUTCONNECTION_TYPE)

// Function of the door module's inputs.
#define QV_EINPUTFUNCTIONMODE_TYPE(X)                                                         \
    X(ifmNONE) X(ifmNORMAL) X(ifmDOOR_ACTIVATION) X(ifmDOOR_MONITORING)
QV_DECLARE_ENUM(EInputFunctionMode_Type, QV_EINPUTFUNCTIONMODE_TYPE)

// Day/night working mode of the panel.
#define QV_EPANELWORKINGMODE_TYPE(X) X(pwmNONE) X(pwmDAY) X(pwmNIGHT) X(pwmAUTO)
QV_DECLARE_ENUM(EpanelWorkingMode_Type, QV_EPANELWORKINGMODE_TYPE)

// What an address-book entry of a communicator does.
#define QV_EADDBKENTRYBEHAVIOUR_TYPE(X) X(pbNONE) X(pbVOICE_MESSAGE) X(pbTELEMONITORING) X(pbSMS)
QV_DECLARE_ENUM(EAddBkEntryBehaviour_Type, QV_EADDBKENTRYBEHAVIOUR_TYPE)

// When a PSTN voice message starts.
#define QV_E_MESSAGEPLAYTRIGGER_TYPE(X)                                                       \
    X(mptNONE) X(mptSELECTION) X(mptVOICE_ON_LINE) X(mptDELAY)
QV_DECLARE_ENUM(E_MessagePlayTrigger_Type, QV_E_MESSAGEPLAYTRIGGER_TYPE)

// Telemonitoring protocol: Contact-ID or SIA.
#define QV_E_TELEMONITORINGPROTOCOL_TYPE(X) X(tmpNONE) X(tmpCID) X(tmpSIA)
QV_DECLARE_ENUM(E_TelemonitoringProtocol_Type, QV_E_TELEMONITORINGPROTOCOL_TYPE)

// Class of a log event: restore, alarm, prealarm, warning, fault, generic, test,
// disablement, enablement, warning restore (the panel's own Italian names).
#define QV_E_LOGEVTCLASS_TYPE(X)                                                              \
    X(evcNONE) X(evcRIPRISTINO) X(evcALLARME) X(evcPREALLARME) X(evcAVVISO) X(evcGUASTO)      \
    X(evcGENERICO) X(evcPROVA) X(evcDISABILITAZIONE) X(evcABILITAZIONE)                       \
    X(evcRIPRISTINO_AVVISO)
QV_DECLARE_ENUM(E_LogEvtClass_Type, QV_E_LOGEVTCLASS_TYPE)

// Source of a log event.
#define QV_E_LOGEVTSOURCE_TYPE(X)                                                             \
    X(evsNONE) X(evsZONE) X(evsOUTPUT) X(evsNETWORK) X(evsLOOPDEV) X(evsSYSTEM)               \
    X(evsCOMMUNICATOR) X(evsOPTION) X(evsPANEL) X(evsCONVENTIONAL_ZONE) X(evsNAC_FIRE)        \
    X(evsUSER) X(evsRELAY_FIRE)
QV_DECLARE_ENUM(E_LogEvtSource_Type, QV_E_LOGEVTSOURCE_TYPE)

// Effect of a screen-saver line.
#define QV_ELINEFX_TYPE(X) X(lfxNONE) X(lfxSCROLL) X(lfxBLINK)
QV_DECLARE_ENUM(ELineFX_Type, QV_ELINEFX_TYPE)

// Working mode of an installation; here 0 is a real mode.
#define QV_EWORKINGMODE(X) X(wmINSTALLER_MODE) X(wmUSER_MODE)
QV_DECLARE_ENUM(EWorkingMode, QV_EWORKINGMODE)

// Re-activation of silenced outputs on a new alarm.
#define QV_ERESOUNDMODEONNEWALARM(X) X(rmNONE) X(rmALARM_ON_OTHER_ZONE) X(rmANY_ALARM)
QV_DECLARE_ENUM(EResoundModeOnNewAlarm, QV_ERESOUNDMODEONNEWALARM)

// Panel events that communicator events report; 1 to 3 are the communicator's own.
#define QV_EPANELEVENT_TYPE(X)                                                                \
    X(peNONE) X(peAUTO_ALARM) X(peAUTO_FAULT) X(peAUTO_LOGIC_FAULT) X(pePANEL_ALARM)          \
    X(pePANEL_PREALARM) X(pePANEL_WARNING) X(pePANEL_FAULT) X(pePANEL_TEST)                   \
    X(peAC_MAINS_FAULT) X(peLOW_BATTERY) X(peNO_BATTERY) X(pePANEL_OUTPUT_FAULT)              \
    X(peLOOP_FAULT) X(peEARTH_FAULT) X(peNETWORK_FAULT) X(pePERIODIC_REPORT)
QV_DECLARE_ENUM(EPanelEvent_Type, QV_EPANELEVENT_TYPE)

// Tone of a loop sounder or of the panel's sounder settings.
#define QV_ESONAVIRETONE_TYPE(X)                                                              \
    X(stNONE) X(stDUTCH_SLOW_WHOOP) X(st7HZ_FAST_SWEEP) X(stBS_1HZ_SWEEP) X(st2TONE)          \
    X(stTEMPORAL_4) X(stTEMPORAL_3) X(stMARCH_TIME_BEEP) X(stCONTINUOUS_970)                  \
    X(stCONTINUOUS_850) X(stDIN_1HZ_SWEEP) X(stBANSHEE_LF_FUZZER)                             \
    X(st3HZ_BANSHEE_FAST_SWEEP) X(st9HZ_BANSHEE_FAST_SWEEP) X(stALTERNATING) X(stYODALARM)    \
    X(stCONVENTIONAL_BELL) X(stAUSTRALIAN_SOUND)
QV_DECLARE_ENUM(ESonavireTone_Type, QV_ESONAVIRETONE_TYPE)

// The console's own numbering of loop-device models (not the panel's type code: the
// catalogue maps the panel's type id and sub id to these and back). dtUNKNOWN stands for a
// panel-side device type that the catalogue does not know.
#define QV_ELOOPDEVICE_TYPE(X)                                                                \
    X(dtNONE) X(dt326KM) X(dt365K) X(dt326M) X(dt326WM) X(dt326KW) X(dtKEW322) X(dtKEZ322)    \
    X(dtKEZ326) X(dtTOF322) X(dtLH346) X(dtLH356) X(dtROF322) X(dtZOF322) X(dtHAX322)         \
    X(dtNXB322) X(dtYOF322) X(dtVKH322) X(dtJEV372) X(dtJUK372) X(dtHOQ322) X(dtWUZ322)       \
    X(dtVRGE3nn) X(dtVRNO3nn) X(dtVRGT5k) X(dtVRNO5k) X(dtPAX322) X(dtJAX372) X(dtVRTG322)    \
    X(dtVRTG397) X(dtVRTG5k) X(dtQV122KM) X(dtQV122K) X(dtQV122M) X(dtQV122KW) X(dtQV182KF)   \
    X(dtQV112FG) X(dtQV112Fn) X(dtQV112UEG) X(dtQV112UEn) X(dtQV112UOG) X(dtQV116UOG)         \
    X(dtQV112UOn) X(dtQV117UOD) X(dt372KM) X(dt372K) X(dt372M) X(dt372KW) X(dtUNKNOWN)
QV_DECLARE_ENUM(ELoopDevice_Type, QV_ELOOPDEVICE_TYPE)

// Sub-model of a device family: 1-3 of dtVRGE3nn, 4-6 of dtVRNO3nn, 7-8 of dtVRTG322,
// 9-11 of dtQV112Fn, 12-14 of dtQV112UEn, 15-16 of dtQV112UOn.
#define QV_ELOOPDEVICESUB_TYPE(X)                                                             \
    X(dstNONE) X(dstVRGE322D) X(dstVRGE322Y) X(dstVRGE372) X(dstVRNO322D) X(dstVRNO322Y)      \
    X(dstVRNO372) X(dstVRTG322D) X(dstVRTG322Y) X(dst112FD) X(dst112FY) X(dst117FD)           \
    X(dst112UED) X(dst112UEY) X(dst117UED) X(dst112UOD) X(dst112UOY)
QV_DECLARE_ENUM(ELoopDeviceSub_Type, QV_ELOOPDEVICESUB_TYPE)

// Battery type numbers 0 to 38 (the number is the capacity in ampere-hours).
constexpr std::uint8_t kMaxBatteryTypeNumber = 38;

using SPanelVariant_Type = EnumSet<Epanel_Variant>;
using SPanelSet_Type = EnumSet<Epanel_Type>;
using SQVPsuSet_Type = EnumSet<EpanelPsu_Type>;
using SQVBatterySet_Type = EnumSet<std::uint8_t>;
using EInputAlgorithmSet_Type = EnumSet<EInputAlgorithm_Type>;
using EInputSensitivitySet_Type = EnumSet<EInputSensitivity_Type>;
using SLoopDeviceBaseSet_Type = EnumSet<ELoopDeviceBase_Type>;
using SLoopDeviceSet_Type = EnumSet<ELoopDevice_Type>;
using SLoopDeviceSubSet_Type = EnumSet<ELoopDeviceSub_Type>;
using SInputConnectionSet_Type = EnumSet<EInputConnection_Type>;
using SInpuFunctionModeSet_Type = EnumSet<EInputFunctionMode_Type>;
using SPanelEventSet_Type = EnumSet<EPanelEvent_Type>;
using SDeviceTonesSet_Type = EnumSet<ESonavireTone_Type>;
using SByteSet = EnumSet<std::uint8_t>;

// Fixed English display texts (never translated); a value without a text gives
// "ENUM not set(n)".
QString PanelOutputTypeAsString(EpanelOutput_Type value);
QString McuIdAsString(EMcuId_Type value);
QString LoopDeviceBaseTypeAsString(ELoopDeviceBase_Type value);
QString PanelPsuTypeAsString(EpanelPsu_Type value);
QString InputConnectionAsString(EInputConnection_Type value);
QString SonavireToneAsString(ESonavireTone_Type value);
QString InputFunctionModeAsString(EInputFunctionMode_Type value);

// The panel type of a variant's family; raises "GetRelevantPanelType: Unexpected Panel
// Variant:n" for a byte that names no variant.
Epanel_Type GetRelevantPanelType(Epanel_Variant variant);
