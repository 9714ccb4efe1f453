#pragma once
// The enumerations carried by the panel's application messages; every ordinal is the byte
// on the wire. The page ids have a header of their own.
#include "panel_link/page_codec/programming_page_type.h"
#include "panel_model/enumerations/enum_names.h"

// State of a logic loop in the real-time loop reply.
#define QV_EQVRTLOOPSTS_TYPE(X)                                                               \
    X(rtlsUNKNOWN) X(rtlsSCANSIONE) X(rtlsRIARMO) X(rtlsPROGRAMMAZIONE_LOCALE)                \
    X(rtlsPROGRAMMAZIONE_REMOTA) X(rtlsINIZIALIZZAZIONE) X(rtlsVERIFICA) X(rtlsCANCELLAZIONE_LOG)
QV_DECLARE_ENUM(EqvRtLoopSts_Type, QV_EQVRTLOOPSTS_TYPE)

// Which value of every device the real-time loop request asks for.
#define QV_EQVRTLOOPSTSPARAM_TYPE(X)                                                          \
    X(rtlscSTATO_DISPOSITIVO) X(rtlscINP1) X(rtlscINP2) X(rtlscINP3) X(rtlscDIRTY_LEVEL)      \
    X(rtlscINP4) X(rtlscSTATO_ATTIVAZIONE_CANALI_INOUT) X(rtlscSTATO_ABILITAZIONE_DISPOSITIVO)
QV_DECLARE_ENUM(EqvRtLoopStsParam_Type, QV_EQVRTLOOPSTSPARAM_TYPE)

// Keys of the remote keypad.
#define QV_EQVRTKEYBOARDCOMMAND_TYPE(X)                                                       \
    X(rtkcNONE) X(rtkcTACITAZIONE) X(rtkcRICOGNIZIONE) X(rtkcTACITA_BUZZER) X(rtkcRIARMO)     \
    X(rtkcEVACUAZIONE)
QV_DECLARE_ENUM(EqvRtKeyboardCommand_Type, QV_EQVRTKEYBOARDCOMMAND_TYPE)

// Processors reachable through the panel (firmware upgrade, bridge mode, PSTN programming).
#define QV_EQVPERIPHERAL_TYPE(X)                                                              \
    X(ptMAIN_CTRLR) X(ptLOOP_CTRLR) X(ptUSER_INTERFACE) X(ptEXPANSION_1) X(ptEXPANSION_2)     \
    X(ptEXPANSION_3) X(ptPSTN) X(ptGSM) X(ptETHERNET) X(ptAUXILIARY) X(ptREPEATER) X(ptMFI)
QV_DECLARE_ENUM(EqvPeripheral_Type, QV_EQVPERIPHERAL_TYPE)

// Codes of the panel's error reply.
#define QV_EQVERRORMESSAGECODE_TYPE(X)                                                        \
    X(emcWRONG_FRAME_START) X(emcFIRST_LENGTH_BYTE_NOT_ZERO) X(emcWRONG_LENGTH)               \
    X(emcNOT_A_BE_CMD) X(emcWRONG_PLEXA_CKSUM) X(emcWRONG_PAGE_CKSUM) X(emcWRONG_LOOP_IDX)    \
    X(emcWRONG_DEVICE_IDX) X(emcWRONG_ZONE_IDX) X(emcWRONG_1STB_KPT2PNL)                      \
    X(emcWRONG_2NDB_KPT2PNL) X(emcWRONG_PERI_IDX_FW_UPGRADE) X(emcNO_ANSWER_FROM_PERIPHERAL)  \
    X(emcPANEL_ALREADY_AT_LEVEL_3) X(emcWRONG_OUTPUT_IDX) X(emcWRONG_LANGUAGE_IDX)            \
    X(emcWRONG_STRINGS_PAGE_IDX) X(emcPERI_FW_UPGRADE_NOT_STARTED)                            \
    X(emcWRONG_OPTIONS_PAGE_IDX) X(emcWRONG_RT_DATA_IDX) X(emcWRONG_PANEL_IDX)                \
    X(emcWRONG_BAUD_RATE) X(emcWRONG_DAYLIGHT_SAVING_TIME_PAGE_IDX)                           \
    X(emcWRONG_USER_INTERFACE_COMMAND_CODE) X(emcWRONG_INSTALLER_CODE) X(emcWRONG_COMMAND)    \
    X(emcPANEL_ALREADY_AT_LEVEL_2)
QV_DECLARE_ENUM(EQvErrorMessageCode_Type, QV_EQVERRORMESSAGECODE_TYPE)
