#pragma once
// What the message manager reads and writes of the panel that owns it. The manager works
// through this view only, so it can be tested without a whole panel; the fire panel answers
// it from its own model.
#include "panel_link/ip_board_settings.h"

#include <optional>

class IMessageManagerPanel
{
public:
    virtual ~IMessageManagerPanel() = default;

    // The board port of the panel's IP communicator; nothing when the panel has none.
    virtual std::optional<int> IpCommunicatorBoardPort() const = 0;
    // The settings of the panel's IP interface board (its IP communicator); nothing when the
    // panel has none. The board operations take a copy and give it back whole.
    virtual std::optional<SIpBoardSettings> IpBoardSettings() const = 0;
    virtual void SetIpBoardSettings(const SIpBoardSettings& settings) = 0;
};
