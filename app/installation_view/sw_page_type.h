#pragma once
// The kinds of page the installation view can show in its body. The order is fixed: the
// pages and the main window compare against these values.
#include <cstdint>

enum class EswPage_Type : std::uint8_t {
    ptNONE,
    ptLOGO,
    ptLOOP,
    ptZONE,
    ptOUTPUTS,
    ptOPTIONS,
    ptCOMMUNICATORS,
    ptPSTN,
    ptIP,
    ptEVENTS,
    ptCLOCK,
    ptLOG,
    ptUTILS,
    ptACCOUNT,
    ptPANEL_DETAILS,
    ptUSER_MODE,
    ptGRAPHIC_MAPS,
    ptDISABLE,
};
