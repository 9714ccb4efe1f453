#pragma once
// The sections of the IP board's EEPROM that the console reads and writes, and how each maps
// onto the board settings: one table, read by the whole read and the whole write alike.
// Numbers are big-endian; an IPv4 address is four bytes, one per dotted part.
#include "panel_link/boards/ip_board_settings.h"

#include <QByteArray>
#include <cstdint>
#include <span>

struct SIpBoardSection {
    std::uint16_t number;
    // Bytes the decoding takes: a read that yields fewer is refused (given fewer, the decoding
    // reads the missing bytes as zeros).
    int size;
    // Bytes asked for by a read; 0 asks for the whole section as the board reports it.
    std::uint8_t readCount;
    void (*decode)(const QByteArray& bytes, SIpBoardSettings& settings);
    // Null for the sections the console never writes (addresses and versions from the board).
    QByteArray (*encode)(const SIpBoardSettings& settings);
};

namespace IpBoardSections {
// Sections with a job of their own: a check byte that must hold 5, the restart command, the
// first firmware block, the firmware block size, the board code.
constexpr std::uint16_t kCheck = 712;
constexpr std::uint8_t kCheckValue = 5;
constexpr std::uint16_t kCommand = 700;
constexpr std::uint16_t kFirmwareStart = 709;
constexpr std::uint16_t kBlockSize = 711;
constexpr std::uint16_t kBoardCode = 6;
// The two LED sections, as numbered by board firmware above 0.9.12.
constexpr std::uint16_t kLedTroublePlexa = 716;
constexpr std::uint16_t kLedTroubleNoNetwork = 717;

// The whole read, after the check section, in the order the board expects.
std::span<const std::uint16_t> ReadOrder();
// The whole write, after the check section; the board code goes last and only when it changes.
std::span<const std::uint16_t> WriteOrder();

// Null for a section outside the table.
const SIpBoardSection* Find(std::uint16_t number);

// The LED sections exist only on a board whose firmware is known and not 0.0.0.0; up to
// 0.9.12 they are 35 and 36. Every other section stands as it is. Nothing: skip it.
std::optional<std::uint16_t> ForFirmware(std::uint16_t number, const std::optional<TVersionNumber>& firmware);

// What the write sends: the bytes 0x55 four times restart the board, 0x96 four times restore
// its factory settings.
QByteArray RestartCommand();
QByteArray FactorySettingsCommand();
} // namespace IpBoardSections
