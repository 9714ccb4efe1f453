#pragma once
// Application commands of the panel: the first two data bytes of every request (link command
// PC_TO_PANEL) and reply (PANEL_TO_PC). 0xBE5A is the panel's error reply.
#include <QString>
#include <cstdint>

enum class QvCmd : std::uint16_t {
    READ = 0xBE00,
    READ_VERSION = 0xBE01,
    READ_PARAMETERS = 0xBE02,
    WRITE_SINGLE_PAGE = 0xBE03,
    WRITE_BLOCK_PAGE = 0xBE04,
    WRITING_END = 0xBE05,
    STATUS_REQUEST = 0xBE06,
    USER_ACTION = 0xBE07,
    READ_LOG = 0xBE08,
    FW_UPGRADE = 0xBE09,
    ACTIVATE_BRIDGE_PERIPHERAL = 0xBE0A,
    START_UPGRADE_FW_PERIPHERAL_PHASE_1 = 0xBE0B,
    STOP_UPGRADE_FW_PERIPHERAL = 0xBE0C,
    FACTORY_DEFAULTS = 0xBE0D,
    START_BRIDGE_READ = 0xBE0E,
    PACKET_BRIDGE_READ = 0xBE0F,
    STOP_BRIDGE_READ = 0xBE10,
    PERIPHERAL_PROGRAMMING = 0xBE11,
    UPDATE_DISPLAY_LANGUAGE = 0xBE12,
    RT_LOOP = 0xBE13,
    RT_LOOP_DEVICE = 0xBE14,
    RT_PANEL = 0xBE15,
    RT_ZONE = 0xBE16,
    BAUD_RATE_CHANGE = 0xBE17,
    SESSION_CODE_WRITING = 0xBE18,
    SESSION_CODE_READING = 0xBE19,
    KEYBOARD_COMMAND_SIMULATE = 0xBE1A,
    START_BRIDGE_PERIPHERAL_PHASE_2 = 0xBE1B,
    START_BRIDGE_MODE = 0xBE1C,
    BRIDGE_MODE_DATA = 0xBE1D,
    STOP_BRIDGE_MODE = 0xBE1E,
    RT_ACTION = 0xBE1F,
    ERROR_MSG = 0xBE5A,
};

// The range of application commands a frame may carry.
constexpr std::uint16_t kQvFirstCmd = 0xBE00;
constexpr std::uint16_t kQvLastCmd = 0xBE5A;

// The command's name as error texts show it; "Unknown Message" for any other value.
QString QvCommandName(std::uint16_t command);
