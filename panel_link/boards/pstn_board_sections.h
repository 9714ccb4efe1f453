#pragma once
// The PSTN board's own memory as the console reads it back through the panel's bridge: numbered
// sections of the board's EEPROM, whose place and length the board gives on request. The table
// lists the sections read, in the order they are asked, with the bytes asked for (0: the
// board's own length) and the bytes the console takes from each.
#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

struct SPstnBoardSection {
    quint16 number;
    quint8 bytesAsked;
    quint8 bytesUsed;
};

inline constexpr std::array<SPstnBoardSection, 22> kPstnBoardSections{{
    {300, 0, 1},                                              // dialling option flags
    {320, 0, 1}, {321, 0, 1}, {322, 0, 1}, {323, 0, 1},       // attempts, play delay, iterations, rings
    {611, 0, 4}, {612, 0, 4}, {613, 0, 4},                    // internal events 1-3: targets
    {621, 0, 2}, {622, 0, 2}, {623, 0, 2},                    // voice message (byte 1 of 3)
    {631, 0, 3}, {632, 0, 3}, {633, 0, 3},                    // Contact-ID code
    {641, 0, 2}, {642, 0, 2}, {643, 0, 2},                    // SIA code
    {101, 220, 220}, {112, 220, 220}, {123, 200, 200},        // numbers of entries 0-10, 11-21, 22-31
    {141, 32, 32},                                            // behaviour codes
    {181, 160, 160},                                          // customer codes, 5 bytes each
}};

class TQVPanel;

// Fills the panel's PSTN communicator, its internal events 1 to 3 (those the panel has) and its
// 32 address-book entries from the sections read, one per entry of kPstnBoardSections, each at
// least as long as the table says. A panel without a PSTN communicator is left alone.
void ImportPstnBoardSections(TQVPanel& panel, const std::vector<QByteArray>& sections);
