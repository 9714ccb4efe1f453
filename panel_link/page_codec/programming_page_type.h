#pragma once
// Page ids of the programming pages: the panel keeps its configuration as fixed-size pages,
// each named by one of these ids (one byte on the wire) and, where it has many, by two
// parameter bytes. Sizes and checksum rules of each page are in the page catalogue.
#include "panel_model/enumerations/enum_names.h"

#define QV_EQVPROGRAMMINGPAGE_TYPE(X)                                                         \
    X(ppNONE) X(ppLOOP_DEVICE) X(ppZONE) X(ppPANEL_OUTPUT) X(ppPANEL_OPTIONS) X(ppDATE_TIME)  \
    X(ppSTRINGS_MAIN_CTRLR) X(ppLABELS) X(ppPERIPHERAL) X(ppSTRINGS_UI_REP)                   \
    X(ppLABELS_ADDRESS_BOOK_PSTN) X(ppLABELS_MESSAGES_PSTN) X(ppEVENT_CODE_SIA)               \
    X(ppEVENT_CODE_CID) X(ppPHONE_NUM_PANEL_EVENTS) X(ppMESSAGES_PANEL_EVENTS)                \
    X(ppPROGRAMMING_EVENTS_NETWORK_PANELS) X(ppDAYLIGHT_SAVING_TIME_TABLE)                    \
    X(ppDATE_TIME_PERIOD_OF_PERIODIC_TEST) X(ppIP_COMMUNICATOR_EVENTS)                        \
    X(ppNXB_THRESHOLDS_SETS) X(ppSCREEN_SAVER) X(ppSTRINGS_QV736)
QV_DECLARE_ENUM(EqvProgrammingPage_Type, QV_EQVPROGRAMMINGPAGE_TYPE)
