#pragma once
// The link-layer objects a fire panel owns: its communication channel, its message manager and
// its polling thread. The message manager and the polling thread use the channel and do not
// own it; they are destroyed first (the thread stops, closing the channel when it was running).
// The panel reaches them through IPanelLinkParts; the link layer and the GUI take the concrete
// objects from here (PanelLinkParts).
#include "panel_link/live/polling_thread.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/panel/panel_link_parts.h"

#include <memory>

class IPortListService;
class TQVPanelMmView;
class TQVPanel;

class TQVPanelLinkParts : public IPanelLinkParts
{
public:
    // A channel with its defaults that finds ports through the service, the panel's message
    // manager ("MessageManager") and its polling thread, started at once with a 5000 ms period.
    TQVPanelLinkParts(TQVPanel& panel, const IPortListService& ports);
    ~TQVPanelLinkParts() override;

    void SelectDefaultPort(const QString& usbDriverName) override;
    void SetInstallerPassword(const QString& code) override;
    quint16 PollingErrorCode() const override;
    bool RequestPollingStop() override;
    bool WaitPollingStopped() override;
    void ToXmlNode(pugi::xml_node panelNode) const override;
    void FromXmlNode(const pugi::xml_node& panelNode) override;

    TCommunicationChannel& Channel() const { return *FChannel; }
    TQVMessageManager& MessageMngr() const { return *FMsgManager; }
    TPollingThread& PollerThread() const { return *FRtPollerThread; }

private:
    // Declared in the order of creation: destroyed the other way round, the channel last.
    std::unique_ptr<TCommunicationChannel> FChannel;
    std::unique_ptr<TQVPanelMmView> FPanelView;
    std::unique_ptr<TQVMessageManager> FMsgManager;
    std::unique_ptr<TPollingThread> FRtPollerThread;
};

// The link-layer parts of a panel whose parts the link layer made.
TQVPanelLinkParts& PanelLinkParts(const TQVPanel& panel);
