#pragma once
// What the installation view uses of the link-layer parts of its selected panel: the polling
// thread that real time steers, the message manager as the whole-panel runs call it, and the
// channel (closed after a send; a TCP channel opens the IP page without an IP communicator).
class IRealTimePoller;
class IWholePanelLink;

class IPanelViewLink
{
public:
    virtual ~IPanelViewLink() = default;

    virtual IRealTimePoller& Poller() = 0;
    virtual IWholePanelLink& WholePanelLink() = 0;
    virtual void CloseChannel() = 0;
    virtual bool ReachedOverTcp() const = 0;
};
