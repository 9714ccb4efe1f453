#pragma once
// The installation view's link to a panel whose link-layer parts the link layer made: its
// polling thread, its channel, and the whole-panel link over its message manager.
#include "app/installation_view/panel_view_link.h"
#include "app/panel_commands/message_manager_whole_panel_link.h"
#include "app/real_time/real_time_poller.h"

class TCommunicationChannel;
class TQVMessageManager;
class TQVPanel;

class TQVPanelViewLink : public IPanelViewLink
{
public:
    explicit TQVPanelViewLink(TQVPanel& panel);
    ~TQVPanelViewLink() override;

    IRealTimePoller& Poller() override { return poller_; }
    IWholePanelLink& WholePanelLink() override { return wholePanelLink_; }
    void CloseChannel() override;
    bool ReachedOverTcp() const override;
    bool SendEnaDisabLoopDeviceCommand(bool enable, const QString& code, quint8 loopIdx, quint8 address, quint8 channel,
                                       EmmErrorCode& errorCode) override;

private:
    TCommunicationChannel& channel_;
    TQVMessageManager& manager_;
    TPollingThreadPoller poller_;
    TMessageManagerWholePanelLink wholePanelLink_;
};
