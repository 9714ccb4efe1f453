#pragma once
// A fire panel as its message manager sees it: the IP interface board's settings are those of
// the panel's IP communicator (board settings, receivers, supervision).
#include "panel_link/message_manager_panel.h"

class TQVPanel;

class TQVPanelMmView : public IMessageManagerPanel
{
public:
    explicit TQVPanelMmView(TQVPanel& panel) : panel_(panel) {}

    std::optional<int> IpCommunicatorBoardPort() const override;
    std::optional<SIpBoardSettings> IpBoardSettings() const override;
    // Ignored when the panel has no IP communicator.
    void SetIpBoardSettings(const SIpBoardSettings& settings) override;

private:
    TQVPanel& panel_;
};
