#pragma once
// The link command of a panel-link frame; the ordinal is the 16-bit value on the wire.
// A received frame may carry any 16-bit value, which the enumeration holds unchanged.
#include <cstdint>

enum class EplexaProtocolCmd_Type : std::uint16_t {
    POLL_RQST = 0,
    POLL_REPLY = 1,
    SIA_TO_RCVR = 2,
    PANEL_TO_PC = 3,        // every application reply of the panel
    ACK = 4,                // the IP board acknowledges an EEPROM write
    NACK = 5,               // the IP board refuses a request
    SIA_TO_PANEL = 6,
    PC_TO_PANEL = 7,        // every application request to the panel
    PROG_DATA_RQST = 8,     // section request to the IP board or, bridged, to the PSTN board
    PROG_DATA_REPLY = 9,
    EEPROM_READ_RQST = 10,
    EEPROM_READ_REPLY = 11,
    EEPROM_WRITE = 12,      // answered with ACK or NACK
};
