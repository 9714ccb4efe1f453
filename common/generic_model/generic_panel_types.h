#pragma once
// The small enumerations of the panel-independent model. Each is stored by ordinal in the
// installation file and kept in one byte, so an ordinal read from a file that names no value
// is held as it is (the XML readers store enumerations unchecked, the setters check).
#include <QString>
#include <QtGlobal>

// The kind of a panel communicator.
enum class EPanelCommunicator_Type : quint8 { pcNONE, pcPSTN, pcIP };

// Whether a communicator board is fitted and switched on.
enum class Epresence_Type : quint8 { prtNONE, prtNOT_PRESENT, prtPRESENT_NOT_ENABLED, prtPRESENT_AND_ENABLED };

// What raises a communicator event.
enum class EEventOwner_Type : quint8 { evoNONE, evoZONE, evoPANEL, evoCOMM_INTERNAL, evoNETWORK };

// The brand a panel is sold under; carried in bit 7 of the raw panel ID's last characters.
enum class EBrand_Type : quint8 { pbQUORVANTA, pbCORVANE, pbPELLWIN };

// A panel's role in a panel network.
enum class EpanelNet_Type : quint8 {
    pntMASTER,
    pntSLAVE_1,
    pntSLAVE_2,
    pntSLAVE_3,
    pntSLAVE_4,
    pntSLAVE_5,
    pntSLAVE_6,
    pntSLAVE_7,
};

enum class EPanelUser_Type : quint8 { puNORMAL, puSUPER, puINSTALLER };

enum class E_ZoneWalkTestMode_Type : quint8 { zwtmALL_DEVICES, zwtmCALL_POINTS_ONLY, zwtmALL_EXCEPT_CALL_POINTS };

enum class EPhisicalLoopWiringMode_Type : quint8 { lwNONE, lwmFOUR_WIRES, lwmTWO_WIRES };

// "NONE", "PSTN", "IP"; any other ordinal "ENUM not set(<n>)".
QString CommunicatorTypeToText(EPanelCommunicator_Type type);
// "MASTER", "SLAVE_1" ... "SLAVE_7"; any other ordinal "ENUM not set(<n>)".
QString PanelNetTypeToText(EpanelNet_Type type);
