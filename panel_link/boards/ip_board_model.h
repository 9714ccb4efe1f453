#pragma once
// The IP communicator of the fire-panel model seen as the board settings the message manager
// reads from and writes to the IP interface board, and back: the panel's view of the manager
// hands these out and takes them back whole.
#include "panel_link/boards/ip_board_settings.h"

class TQV733IP;

SIpBoardSettings IpBoardSettingsOf(const TQV733IP& communicator);

// Every field the settings carry; the receivers by position, as many as both have.
void ApplyIpBoardSettings(const SIpBoardSettings& settings, TQV733IP& communicator);
