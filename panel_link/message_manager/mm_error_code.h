#pragma once
// The result code of every message-manager operation and the texts the user reads about a
// failure: the code's own text, and the detail text made of the code in the panel's error
// reply. Texts go through the console's language manager by their English wording; without
// an installed core (a tool, a test) the English text stands.
#include <QString>
#include <cstdint>

// The ordinals are the codes callers compare and log; a code outside the list is still held.
enum EmmErrorCode : std::uint8_t {
    mmeNONE,
    mmeWRONG_PAGE_CHECKSUM,
    mmeRX_ERROR,
    mmeTIMED_OUT,
    mmeNO_DATA_RECEIVED,
    mmeTX_ERROR,
    mmeWRONG_PLEXA_QV_MESSAGE_FORMAT,
    mmeNO_COMM_CHANNEL_LINKED,
    mmeCHANNEL_TO_USE_NOT_SET,
    mmeCHANNEL_INITIALIZATION_FAILURE,
    mmeCHANNEL_OPEN_FAILURE,
    mmeERROR_MESSAGE_RECEIVED,
    mmeWRONG_PANEL_BRAND,
    mmeWRONG_PANEL_TYPE,
    mmePARAMETER_OUT_OF_RANGE,
    mmeWRONG_DATE_TIME,
    mmeWRONG_DATA_RECEIVED,
    mmeUNKNOWN_PANEL_TYPE,
    mmePERIPHERAL_PROGRAMMING_ERROR,
    mmeWRONG_CHANNEL_TYPE,
    mmeSECTION_ERROR,
    mmeNACK_RECEIVED,
    mmeWRONG_FIRMWARE_VERSION,
    mmeWRONG_PANEL_NET_TYPE,
    mmeWRONG_INSTALLER_PASSWORD,
    mmeLANGUAGE_FILE_NOT_FOUND,
    mmeLANGUAGE_FILE_OVERSIZED,
    mmeWRONG_ACTIVE_LANGUAGE,
    mmeWRONG_PANEL_ID,
    mmeWRONG_TCP_PARAMETERS,
};

constexpr int kMmErrorCodeCount = mmeWRONG_TCP_PARAMETERS + 1;

// The translated text of the code; for a code outside the list the translated "Unknown Error"
// followed by " (code: ", the code in decimal and ")".
QString MmErrorCodeText(EmmErrorCode code);

// What the error dialog of a failed operation shows: the code's text, CR LF and the detail.
QString MmErrorMessage(EmmErrorCode code, const QString& detail);

// The detail text of the panel's error reply with this code, translated; for a code that
// names no error the translated "Unknown Error" followed by " [0x", two upper-case hex digits
// and "]". Unlike the panel's own text, all eight bits count.
QString PanelErrorCodeToText(std::uint8_t code);
