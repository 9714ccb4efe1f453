#pragma once
// What the installation view uses of the link-layer parts of its selected panel: the polling
// thread that real time steers, the message manager as the whole-panel runs call it, and the
// channel (closed after a send; a TCP channel opens the IP page without an IP communicator),
// and the enabling and disabling of loop devices that the pages ask for in real time.
#include "panel_link/message_manager/mm_error_code.h"

#include <QString>
#include <QtGlobal>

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
    // Enables or disables the device at the address of the logic loop, or one channel of it
    // (channel 255: the whole device), with the access code typed; the channel is closed after.
    virtual bool SendEnaDisabLoopDeviceCommand(bool enable, const QString& code, quint8 loopIdx, quint8 address,
                                               quint8 channel, EmmErrorCode& errorCode) = 0;
};
